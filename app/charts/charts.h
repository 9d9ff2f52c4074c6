// The two result charts, behind a small interface fed with plain band arrays, so that the
// rest of the program never deals with the chart library: the widgets keep it behind a
// private implementation, and no header of it is seen outside this library.
//   Chart1: absorption against frequency — random incidence, normal incidence, the frozen
//           comparison curve, the reference points and any number of further curves.
//   Chart2: the surface impedance in the complex plane with the circles of constant
//           normal-incidence absorption 0.1 ... 0.9, each labelled with its α where it meets
//           the real axis, and the octave bands marked on the impedance's locus.
// A click on a point puts a small tag on it (its value, or its label) until the chart is
// drawn anew.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "i18n/language.h"

class QLocale;
class QPainter;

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

class ChartBase : public QWidget, public i18n::TranslatableChart {
  Q_OBJECT

 public:
  ~ChartBase() override;

  // Small: a chart draws in whatever room the window has for it.
  QSize minimumSizeHint() const override;

  // The tag last drawn by a click, for tests: its text, empty when none is shown.
  QString tagText() const;
  // Tags a series' point as a click on it does.
  void tagPoint(int series, int point);
  // Where a value of a series' axes is drawn, in the widget's pixels.
  QPointF positionOf(int series, QPointF value) const;
  // The numbers of the axes in this locale's format (the user's, unless set).
  void setNumberLocale(const QLocale& locale);
  // Draws the chart into a rectangle on a white ground. The chart is laid out at the given
  // width in the rectangle's proportions, so a page does not depend on the size of the
  // window; the widget itself is left as it was.
  void render(QPainter& painter, const QRect& target, double layoutWidth);

  struct Parts;  // the chart library's objects, known only to the implementation

 protected:
  explicit ChartBase(QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;
  void clearTag();

  std::unique_ptr<Parts> parts_;
};

class AbsorptionChart : public ChartBase {
  Q_OBJECT

 public:
  explicit AbsorptionChart(QWidget* parent = nullptr);
  ~AbsorptionChart() override;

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
  // A band between two curves, filled lightly behind the others, with a legend entry.
  struct Band {
    Values low{};
    Values high{};
    QString name;
  };
  struct Curves {
    Values random{};
    std::optional<Values> normal;      // while the normal-incidence curve is shown
    std::optional<Values> comparison;  // dashed
    std::optional<Values> reference;   // points only; none at a band whose value is NaN
    std::vector<Overlay> overlays;
    std::optional<Band> band;
  };
  void setCurves(const Curves& curves);
  // The band's lower and upper edges while one is drawn.
  std::optional<std::pair<QList<QPointF>, QList<QPointF>>> bandPoints() const;

  // The points of a series (0 random, 1 normal, 2 comparison, 3 reference, 4... the
  // overlays) and whether it is shown.
  QList<QPointF> points(int series) const;
  bool isSeriesActive(int series) const;
  int seriesCount() const;
  // The font of the chart's legend.
  QFont legendFont() const;
  // Whether the chart's own legend names the further curves (a printed page has no other
  // legend for them; the window lists them under the chart).
  void setOverlaysInLegend(bool shown);

  struct Series;

 private:
  std::unique_ptr<Series> series_;
};

class ImpedanceChart : public ChartBase {
  Q_OBJECT

 public:
  explicit ImpedanceChart(QWidget* parent = nullptr);
  ~ImpedanceChart() override;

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
  int seriesCount() const;

  QList<QPointF> points(int series) const;
  double axisMin(Qt::Orientation o) const;
  double axisMax(Qt::Orientation o) const;
  // Width ÷ height of the plot area in pixels.
  double plotAspect() const;

  struct Series;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The axis window is square in data units; the plot area is kept square in pixels too, so
  // that a circle of constant absorption is drawn as a circle. Laying the chart out is most
  // of a calculation's redisplay: a hidden chart does it when it is shown.
  void KeepPlotSquare();
  bool squarePending_ = false;
  // Shows each circle's and octave band's label only where it overlaps no other.
  void SpaceLabels();

  std::unique_ptr<Series> series_;
};

}  // namespace orvik
