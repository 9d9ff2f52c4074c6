// The two result charts, behind a small interface fed with plain band arrays, so that the
// rest of the window never deals with the chart library.
//   Chart1: absorption against frequency — random incidence, normal incidence, the frozen
//           comparison curve, the reference points and any number of further curves.
//   Chart2: the surface impedance in the complex plane with the circles of constant
//           normal-incidence absorption 0.1 ... 0.9.
// A click on a point puts a small tag on it (its value, or its label) until the chart is
// drawn anew.
#pragma once

#include <QChartView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "i18n/language.h"

class QGraphicsItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QCategoryAxis;
class QXYSeries;

namespace orvik {

// How a further curve is drawn: a line of its own colour and dash pattern with a legend entry
// (unless the curves are listed elsewhere), and a marker (when one is given) on every
// markerEvery-th point from markerOffset on.
struct OverlayLook {
  QString name;
  QColor colour;
  Qt::PenStyle style = Qt::SolidLine;
  QImage marker;
  int markerEvery = 1;
  int markerOffset = 0;
  bool inLegend = true;
};

class ChartBase : public QChartView, public i18n::TranslatableChart {
  Q_OBJECT

 public:
  explicit ChartBase(QWidget* parent);

  // The tag last drawn by a click, for tests: its text, empty when none is shown.
  QString tagText() const { return tagText_; }
  // Tags a series' point as a click on it does.
  void tagPoint(int series, int point);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void clearTag();
  // The series the translation tables count, by their index (null where none).
  virtual QXYSeries* seriesAt(int index) const = 0;
  // The text of the tag for a point.
  virtual QString tagFor(int series, int point) const = 0;
  void watchClicks(QXYSeries* series, int index);
  // Keeps as many further curves as `count`, on the given axes, their clicks counted from
  // series index `firstIndex`.
  void fitOverlays(std::vector<QLineSeries*>& series, size_t count, QAbstractAxis* x,
                   QAbstractAxis* y, int firstIndex);
  void drawOverlay(QLineSeries* series, const OverlayLook& look, const QList<QPointF>& points);

 private:
  void showTag(QPointF position, const QString& text);

  QList<QGraphicsItem*> tag_;
  QString tagText_;
};

class AbsorptionChart : public ChartBase {
  Q_OBJECT

 public:
  explicit AbsorptionChart(QWidget* parent = nullptr);

  void setTitleLine0(const QString&) override {}
  void setLeftAxisTitle(const QString& text) override;
  void setBottomAxisTitle(const QString& text) override;
  void setSeriesTitle(int index, const QString& text) override;

  // One value per band of kScreenBands (50 Hz to 10 kHz), drawn at x = 1 ... 24.
  using Values = std::array<double, 24>;
  // A further curve.
  struct Overlay : OverlayLook {
    Values values{};
  };
  struct Curves {
    Values random{};
    std::optional<Values> normal;      // while the normal-incidence curve is shown
    std::optional<Values> comparison;  // dashed, without a legend entry
    std::optional<Values> reference;   // points only
    std::vector<Overlay> overlays;
  };
  void setCurves(const Curves& curves);

  // The points of a series (0 random, 1 normal, 2 comparison, 3 reference, 4... the
  // overlays) and whether it is shown.
  QList<QPointF> points(int series) const;
  bool isSeriesActive(int series) const;
  int seriesCount() const { return 4 + static_cast<int>(overlays_.size()); }

 protected:
  QXYSeries* seriesAt(int index) const override;
  QString tagFor(int series, int point) const override;

 private:
  QLineSeries* random_;
  QLineSeries* normal_;
  QLineSeries* comparison_;
  QScatterSeries* reference_;
  std::vector<QLineSeries*> overlays_;
  QValueAxis* left_;
  QCategoryAxis* bottom_;
};

class ImpedanceChart : public ChartBase {
  Q_OBJECT

 public:
  explicit ImpedanceChart(QWidget* parent = nullptr);

  void setTitleLine0(const QString& text) override;
  void setLeftAxisTitle(const QString& text) override;
  void setBottomAxisTitle(const QString& text) override;
  void setSeriesTitle(int index, const QString& text) override;

  // Draws the constant-absorption circles (once).
  void PlotAlphaCircles();
  // The impedance points of bands 4..27 with their frequency labels, and the axis window.
  void setImpedance(const std::vector<QPointF>& points, const QStringList& labels, double xMax,
                    double yMin, double yMax);

  // Further impedance loci (one point per band of kScreenBands), drawn as lines through
  // their points; series 21 onwards.
  struct Overlay : OverlayLook {
    QList<QPointF> points;
  };
  void setOverlays(const std::vector<Overlay>& overlays);
  int seriesCount() const { return 21 + static_cast<int>(overlays_.size()); }

  QList<QPointF> points(int series) const;
  double axisMin(Qt::Orientation o) const;
  double axisMax(Qt::Orientation o) const;
  // Width ÷ height of the plot area in pixels.
  double plotAspect() const;

 protected:
  QXYSeries* seriesAt(int index) const override;
  QString tagFor(int series, int point) const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The axis window is square in data units; the plot area is kept square in pixels too, so
  // that a circle of constant absorption is drawn as a circle.
  void KeepPlotSquare();

  QScatterSeries* impedance_;
  QStringList labels_;
  std::array<QLineSeries*, 18> circles_{};  // series 3..11 upper halves, 12..20 lower
  std::vector<QLineSeries*> overlays_;
  QValueAxis* bottom_;
  QValueAxis* left_;
};

}  // namespace orvik
