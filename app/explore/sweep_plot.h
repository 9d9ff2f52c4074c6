// SweepPlot: a sweep drawn as it arrives — over one input, a chart of the chosen rating with
// the absorption classes shaded behind it; over two, a map of cells coloured by absorption
// class (a sequence of colours from dark to light that colour-blind readers and greyscale
// print tell apart, the unclassified cells hatched) with contour lines every 0.05 of the
// rating and a label on each, a legend, the construction the sweep started from and a
// marked point. Pointing at a point tells which it is; clicking it asks for it.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "driver/design_point.h"
#include "driver/sweep.h"

namespace orvik {

// What a plot shows of each point: αw (with the class), NRC, SAA, or the rounded octave value
// of 125 Hz ... 4 kHz.
enum class PlotMeasure {
  AlphaW,
  Nrc,
  Saa,
  Octave125,
  Octave250,
  Octave500,
  Octave1k,
  Octave2k,
  Octave4k
};
inline constexpr int kPlotMeasureCount = 9;
double MeasureOf(const PointRatings& point, PlotMeasure measure);

// The colour of an absorption class ('A' ... 'E', '-') on maps and bars.
QColor ClassColour(char absorptionClass);

class SweepPlot : public QWidget {
  Q_OBJECT

 public:
  struct Axis {
    SweepAxis grid;     // SI values
    QString title;      // the input in the user's words, with the unit
    double shownPerSi;  // display units per SI unit
  };
  struct Texts {
    QString measure;      // the rating's name ("αw")
    QString legendClass;  // "Absorption class"
    QString notClassified;
    QString current;  // "current construction"
    QString marked;   // the marked point's label
  };

  explicit SweepPlot(QWidget* parent = nullptr);

  // A new sweep: its axes (one or two), no points yet.
  void setGrid(const std::vector<Axis>& axes);
  // Points computed, from the index of the first.
  void addPoints(std::size_t first, std::span<const PointRatings> points);
  void setMeasure(PlotMeasure measure);
  void setTexts(const Texts& texts);
  // The values (SI, in the order of the axes) of the construction the sweep started from.
  void setCurrent(const std::optional<std::array<double, 2>>& values);
  void setMarked(std::optional<std::size_t> point);

  const std::vector<Axis>& axes() const { return axes_; }
  std::size_t pointCount() const { return points_.size(); }
  // A point, when it has been computed.
  const PointRatings* point(std::size_t index) const;
  std::span<const PointRatings> points() const { return points_; }
  std::size_t computedCount() const { return computed_; }
  std::optional<std::size_t> marked() const { return marked_; }

  // The point drawn at a position of the widget, and where a point is drawn.
  std::optional<std::size_t> pointAt(QPointF position) const;
  QPointF positionOf(std::size_t point) const;
  // Draws the plot into a rectangle (for the widget, and for pictures of it).
  void render(QPainter& painter, const QRectF& target) const;

 signals:
  void pointHovered(std::optional<std::size_t> point);
  void pointClicked(std::size_t point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct Frame;  // where the parts go in a rectangle
  Frame FrameOf(const QRectF& target) const;
  void DrawChart(QPainter& painter, const Frame& frame) const;
  void DrawMap(QPainter& painter, const Frame& frame) const;
  void DrawAxis(QPainter& painter, const Frame& frame, int axis, bool horizontal) const;
  void DrawValueAxis(QPainter& painter, const Frame& frame, double top) const;
  void DrawLegend(QPainter& painter, const Frame& frame) const;
  double ValueTop() const;
  QPointF ChartPosition(const Frame& frame, std::size_t index, double top) const;
  bool Computed(std::size_t index) const;

  std::vector<Axis> axes_;
  std::vector<PointRatings> points_;
  std::vector<bool> computedFlags_;
  std::size_t computed_ = 0;
  PlotMeasure measure_ = PlotMeasure::AlphaW;
  Texts texts_;
  std::optional<std::array<double, 2>> current_;
  std::optional<std::size_t> marked_;
  std::optional<std::size_t> hovered_;
};

}  // namespace orvik
