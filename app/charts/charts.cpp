// Result charts on Qt Charts.
#include "app/charts/charts.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "calc/bands.h"
#include "i18n/qt_numbers.h"

namespace orvik {
namespace {

const QColor kRandomColour(0, 0, 255);
const QColor kNormalColour(255, 0, 0);
const QColor kComparisonColour(128, 0, 255);
const QColor kGrey(128, 128, 128);
const QColor kTagColour(0, 128, 0);
// The band around the random-incidence curve: that curve's blue, lighter.
const QColor kBandColour(90, 140, 235);

// A diamond marker for the normal-incidence points.
QImage Diamond(const QColor& colour, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  const double h = size / 2.0;
  p.drawPolygon(QPolygonF({QPointF(h, 0), QPointF(size, h), QPointF(h, size), QPointF(0, h)}));
  return image;
}

QValueAxis* ValueAxis(QChart* chart, Qt::Alignment alignment) {
  auto* axis = new QValueAxis;
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  chart->addAxis(axis, alignment);
  return axis;
}

void Attach(QChart* chart, QXYSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// A tick interval of 1 while labels have room, coarser steps otherwise.
void SetWholeNumberTicks(QValueAxis* axis, double span) {
  double interval = 1;
  if (span > 30) {
    interval = 5;
  } else if (span > 15) {
    interval = 2;
  }
  axis->setTickInterval(interval);
  axis->setLabelFormat(QStringLiteral("%.0f"));
}

}  // namespace

// The chart library's objects behind a chart widget: the view that fills it, the tag, and
// how the chart names its series and their tags.
struct ChartBase::Parts {
  QChartView* view = nullptr;
  QChart* chart = nullptr;
  QList<QGraphicsItem*> tag;
  QString tagText;
  std::function<QXYSeries*(int)> seriesAt;
  std::function<QString(int, int)> tagFor;

  void ShowTag(QPointF position, const QString& text);
  void ClearTag();
  // A click on a point of a series tags the nearest point of it.
  void WatchClicks(QObject* context, QXYSeries* series, int index);
  // Keeps as many further curves as `count`, on the given axes, their clicks counted from
  // series index `firstIndex`.
  void FitOverlays(QObject* context, std::vector<QLineSeries*>& series, size_t count,
                   QAbstractAxis* x, QAbstractAxis* y, int firstIndex);
  void DrawOverlay(QLineSeries* series, const OverlayLook& look, const QList<QPointF>& points);
  void TagPoint(int series, int point);
};

ChartBase::ChartBase(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  parts_->view = new QChartView(this);
  parts_->view->setFocusProxy(this);
  // The chart takes the room it is given: what its legend or titles would like never makes
  // the window larger.
  parts_->view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  parts_->view->setMinimumSize(0, 0);
  layout->addWidget(parts_->view);
  parts_->chart = parts_->view->chart();
  parts_->view->setRenderHint(QPainter::Antialiasing);
  parts_->chart->setBackgroundRoundness(0);
  // Axis numbers in the user's regional format, as everywhere else.
  parts_->chart->setLocale(QLocale());
  parts_->chart->setLocalizeNumbers(true);
  parts_->chart->setMargins(QMargins(4, 4, 4, 4));
}

ChartBase::~ChartBase() = default;

QSize ChartBase::minimumSizeHint() const {
  return QSize(16 * fontMetrics().averageCharWidth(), 8 * fontMetrics().height());
}

QString ChartBase::tagText() const {
  return parts_->tagText;
}

void ChartBase::setNumberLocale(const QLocale& locale) {
  parts_->chart->setLocale(locale);
}

QPointF ChartBase::positionOf(int series, QPointF value) const {
  QXYSeries* s = parts_->seriesAt(series);
  if (!s) return {};
  return parts_->view->mapFromScene(parts_->chart->mapToPosition(value, s)) + parts_->view->pos();
}

void ChartBase::Parts::WatchClicks(QObject* context, QXYSeries* series, int index) {
  QObject::connect(series, &QXYSeries::clicked, context,
                   [this, series, index](const QPointF& value) {
                     // The click comes as a value; tag the nearest point of the series on the
                     // screen.
                     const QPointF clicked = chart->mapToPosition(value, series);
                     int best = -1;
                     double bestDistance = std::numeric_limits<double>::infinity();
                     const QList<QPointF> pts = series->points();
                     for (int i = 0; i < pts.size(); ++i) {
                       const QPointF d = chart->mapToPosition(pts[i], series) - clicked;
                       const double distance = d.x() * d.x() + d.y() * d.y();
                       if (distance < bestDistance) {
                         bestDistance = distance;
                         best = i;
                       }
                     }
                     if (best >= 0) TagPoint(index, best);
                   });
}

void ChartBase::Parts::FitOverlays(QObject* context, std::vector<QLineSeries*>& series,
                                   size_t count, QAbstractAxis* x, QAbstractAxis* y,
                                   int firstIndex) {
  while (series.size() > count) {
    QLineSeries* s = series.back();
    series.pop_back();
    chart->removeSeries(s);
    delete s;
  }
  while (series.size() < count) {
    auto* s = new QLineSeries;
    Attach(chart, s, x, y);
    WatchClicks(context, s, firstIndex + static_cast<int>(series.size()));
    series.push_back(s);
  }
}

void ChartBase::Parts::DrawOverlay(QLineSeries* series, const OverlayLook& o,
                                   const QList<QPointF>& points) {
  series->setName(o.name);
  series->setPen(QPen(o.colour, 2, o.style));
  series->replace(points);
  series->clearPointsConfiguration();
  series->setLightMarker(o.marker);
  series->setPointsVisible(!o.marker.isNull());
  series->setMarkerSize(o.marker.width());
  for (int p = 0; p < series->count(); ++p) {
    if (o.markerEvery > 1 && (p - o.markerOffset) % o.markerEvery != 0) {
      series->setPointConfiguration(p, QXYSeries::PointConfiguration::Visibility, false);
    }
  }
  for (QLegendMarker* m : chart->legend()->markers(series)) m->setVisible(o.inLegend);
}

void ChartBase::tagPoint(int series, int point) {
  parts_->TagPoint(series, point);
}

void ChartBase::Parts::TagPoint(int series, int point) {
  QXYSeries* s = seriesAt(series);
  if (!s || point < 0 || point >= s->count()) return;
  ShowTag(chart->mapToPosition(s->at(point), s), tagFor(series, point));
}

void ChartBase::Parts::ShowTag(QPointF position, const QString& text) {
  ClearTag();
  const double x = position.x();
  const double y = position.y();
  auto* line = new QGraphicsLineItem(x, y, x, y - 13);
  line->setPen(QPen(kTagColour, 1));
  auto* label = new QGraphicsSimpleTextItem(text);
  label->setPos(x - 10, y - 25 - label->boundingRect().height() / 2);
  auto* box = new QGraphicsRectItem(label->sceneBoundingRect().adjusted(-2, -1, 2, 1));
  box->setBrush(Qt::white);
  box->setPen(QPen(kTagColour, 1));
  for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(line), static_cast<QGraphicsItem*>(box),
                              static_cast<QGraphicsItem*>(label)}) {
    item->setZValue(100);
    view->scene()->addItem(item);
    tag.append(item);
  }
  tagText = text;
}

void ChartBase::clearTag() {
  parts_->ClearTag();
}

void ChartBase::Parts::ClearTag() {
  for (QGraphicsItem* item : tag) {
    view->scene()->removeItem(item);
    delete item;
  }
  tag.clear();
  tagText.clear();
}

void ChartBase::resizeEvent(QResizeEvent* event) {
  clearTag();
  QWidget::resizeEvent(event);
}

void ChartBase::render(QPainter& painter, const QRect& target, double layoutWidth) {
  QChart* c = parts_->chart;
  QGraphicsScene* scene = c->scene();
  if (!scene || target.isEmpty()) return;
  const QSizeF shownSize = c->size();
  const QBrush shownBrush = c->backgroundBrush();
  // Anything else in the scene (a tag put on by a click) belongs to the screen only.
  QList<QGraphicsItem*> hidden;
  for (QGraphicsItem* item : scene->items()) {
    if (!item->parentItem() && item != c && item->isVisible()) {
      item->hide();
      hidden.append(item);
    }
  }
  // At this size the axis labels stand closer than their line height, which would make the
  // chart shorten them to "..."; they do not overlap.
  QList<QPair<QAbstractAxis*, bool>> truncation;
  for (QAbstractAxis* axis : c->axes()) {
    truncation.append({axis, axis->truncateLabels()});
    axis->setTruncateLabels(false);
  }
  c->resize(layoutWidth, layoutWidth * target.height() / target.width());
  if (c->layout()) c->layout()->activate();
  c->setBackgroundBrush(Qt::white);
  scene->render(&painter, QRectF(target), c->sceneBoundingRect(), Qt::IgnoreAspectRatio);
  c->setBackgroundBrush(shownBrush);
  for (const auto& [axis, truncate] : truncation) axis->setTruncateLabels(truncate);
  c->resize(shownSize);
  if (c->layout()) c->layout()->activate();
  for (QGraphicsItem* item : hidden) item->show();
}

// ---- absorption ---------------------------------------------------------------------

struct AbsorptionChart::Series {
  QAreaSeries* band_ = nullptr;
  QLineSeries* random_ = nullptr;
  QLineSeries* normal_ = nullptr;
  QLineSeries* comparison_ = nullptr;
  QScatterSeries* reference_ = nullptr;
  std::vector<QLineSeries*> overlays_;
  QValueAxis* left_ = nullptr;
  QCategoryAxis* bottom_ = nullptr;

  QXYSeries* At(int index) const;
};

AbsorptionChart::AbsorptionChart(QWidget* parent)
    : ChartBase(parent), series_(std::make_unique<Series>()) {
  setObjectName(QStringLiteral("Chart1"));
  i18n::SetAccessibleName(this, QStringLiteral("Absorption chart"));
  parts_->seriesAt = [this](int index) { return series_->At(index); };
  parts_->tagFor = [this](int series, int point) {
    return numbers::Fixed(series_->At(series)->at(point).y(), 2);
  };
  Series& d = *series_;
  auto& bottom_ = d.bottom_;
  auto& left_ = d.left_;
  auto& random_ = d.random_;
  auto& normal_ = d.normal_;
  auto& comparison_ = d.comparison_;
  auto& reference_ = d.reference_;
  QChart* c = parts_->chart;
  c->legend()->setAlignment(Qt::AlignBottom);

  bottom_ = new QCategoryAxis;
  bottom_->setRange(0, 25);
  bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  for (int i = 0; i < 8; ++i) {
    const int band = 5 + 3 * i;
    bottom_->append(numbers::Fixed(ThirdOctaveFrequencies[band], 0), 2 + 3 * i);
  }
  bottom_->setTitleText(QStringLiteral("frequency (Hz)"));
  c->addAxis(bottom_, Qt::AlignBottom);
  left_ = ValueAxis(c, Qt::AlignLeft);
  left_->setRange(0, 1.7);
  left_->setTickInterval(0.1);
  left_->setLabelFormat(QStringLiteral("%.1f"));
  left_->setTitleText(QStringLiteral("Sound Absorption Coefficient"));
  // A plot too low for a label every 0.1 (a window made small, or the room given to the
  // legend of many variants) labels every 0.2 and keeps the 0.1 lines as minor grid lines,
  // rather than cutting every label to "...".
  connect(c, &QChart::plotAreaChanged, this, [left_](const QRectF& area) {
    const double perStep = area.height() / 17;
    const bool roomy = perStep >= 1.5 * QFontMetricsF(left_->labelsFont()).height();
    const double interval = roomy ? 0.1 : 0.2;
    if (left_->tickInterval() == interval) return;
    left_->setTickInterval(interval);
    left_->setMinorTickCount(roomy ? 0 : 1);
  });

  // The band first, so that the curves are drawn over it.
  // An area series does not own its edges: they are its children, gone with it.
  d.band_ = new QAreaSeries;
  d.band_->setUpperSeries(new QLineSeries(d.band_));
  d.band_->setLowerSeries(new QLineSeries(d.band_));
  d.band_->setPen(QPen(kBandColour, 1));
  d.band_->setBrush(QColor(kBandColour.red(), kBandColour.green(), kBandColour.blue(), 70));
  c->addSeries(d.band_);
  d.band_->attachAxis(bottom_);
  d.band_->attachAxis(left_);
  d.band_->setVisible(false);

  random_ = new QLineSeries;
  random_->setName(QStringLiteral("random incidence"));
  random_->setPen(QPen(kRandomColour, 2));
  random_->setPointsVisible(true);
  random_->setMarkerSize(5);
  normal_ = new QLineSeries;
  normal_->setName(QStringLiteral("normal incidence"));
  normal_->setPen(QPen(kNormalColour, 1.5));
  normal_->setPointsVisible(true);
  // The marker image is drawn at the marker size, which must be set for it to show.
  normal_->setMarkerSize(8);
  normal_->setLightMarker(Diamond(kNormalColour, 8));
  comparison_ = new QLineSeries;
  comparison_->setName(QStringLiteral("comparison"));
  comparison_->setPen(QPen(kComparisonColour, 1.5, Qt::DashLine));
  reference_ = new QScatterSeries;
  reference_->setName(QStringLiteral("reference"));
  reference_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  reference_->setMarkerSize(7);
  reference_->setColor(kGrey);
  reference_->setBorderColor(kGrey);
  for (QXYSeries* s :
       std::initializer_list<QXYSeries*>{random_, normal_, comparison_, reference_}) {
    Attach(c, s, bottom_, left_);
  }
  for (int i = 0; i < 4; ++i) parts_->WatchClicks(this, d.At(i), i);
}

AbsorptionChart::~AbsorptionChart() = default;

int AbsorptionChart::seriesCount() const {
  return 4 + static_cast<int>(series_->overlays_.size());
}

QXYSeries* AbsorptionChart::Series::At(int index) const {
  switch (index) {
    case 0:
      return random_;
    case 1:
      return normal_;
    case 2:
      return comparison_;
    case 3:
      return reference_;
  }
  if (index >= 4 && index < 4 + static_cast<int>(overlays_.size())) return overlays_[index - 4];
  return nullptr;
}

void AbsorptionChart::setLeftAxisTitle(const QString& text) {
  series_->left_->setTitleText(text);
}
void AbsorptionChart::setBottomAxisTitle(const QString& text) {
  series_->bottom_->setTitleText(text);
}
void AbsorptionChart::setSeriesTitle(int index, const QString& text) {
  if (QXYSeries* s = series_->At(index)) s->setName(text);
}

namespace {

QList<QPointF> BandPoints(const AbsorptionChart::Values& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (size_t l = 0; l < values.size(); ++l) points.append(QPointF(double(l + 1), values[l]));
  return points;
}

// A series shows the curve when there is one, and nothing (hidden, no points) when not. A
// band without a value (NaN) has no point.
void ShowCurve(QXYSeries* series, const std::optional<AbsorptionChart::Values>& values) {
  QList<QPointF> points;
  if (values) {
    for (const QPointF& p : BandPoints(*values)) {
      if (std::isfinite(p.y())) points.append(p);
    }
  }
  series->replace(points);
  series->setVisible(values.has_value());
}

// The points of the bands that have a value: a measurement need not have every band.
QList<QPointF> MeasuredPoints(const AbsorptionChart::Values& values) {
  QList<QPointF> points = BandPoints(values);
  points.removeIf([](const QPointF& p) { return std::isnan(p.y()); });
  return points;
}

}  // namespace

void AbsorptionChart::setCurves(const Curves& curves) {
  clearTag();
  Series& d = *series_;
  auto& random_ = d.random_;
  auto& normal_ = d.normal_;
  auto& comparison_ = d.comparison_;
  auto& reference_ = d.reference_;
  random_->replace(BandPoints(curves.random));
  ShowCurve(normal_, curves.normal);
  ShowCurve(comparison_, curves.comparison);
  reference_->replace(curves.reference ? MeasuredPoints(*curves.reference) : QList<QPointF>());
  reference_->setVisible(curves.reference.has_value());

  if (curves.band) {
    d.band_->lowerSeries()->replace(BandPoints(curves.band->low));
    d.band_->upperSeries()->replace(BandPoints(curves.band->high));
    d.band_->setName(curves.band->name);
  }
  d.band_->setVisible(curves.band.has_value());

  // Series for the overlays, as many as there are curves.
  parts_->FitOverlays(this, d.overlays_, curves.overlays.size(), d.bottom_, d.left_, 4);
  for (size_t i = 0; i < d.overlays_.size(); ++i) {
    parts_->DrawOverlay(d.overlays_[i], curves.overlays[i], BandPoints(curves.overlays[i].values));
  }
  // Values outside the axis ranges are simply clipped.
  d.left_->setRange(0, 1.7);
  d.bottom_->setRange(0, 25);
}

std::optional<std::pair<QList<QPointF>, QList<QPointF>>> AbsorptionChart::bandPoints() const {
  const QAreaSeries* band = series_->band_;
  if (!band->isVisible()) return std::nullopt;
  return std::pair{band->lowerSeries()->points(), band->upperSeries()->points()};
}

QList<QPointF> AbsorptionChart::points(int series) const {
  QXYSeries* s = series_->At(series);
  return s ? s->points() : QList<QPointF>();
}

QFont AbsorptionChart::legendFont() const {
  return parts_->chart->legend()->font();
}

void AbsorptionChart::setOverlaysInLegend(bool shown) {
  for (QLineSeries* s : series_->overlays_) {
    for (QLegendMarker* m : parts_->chart->legend()->markers(s)) m->setVisible(shown);
  }
}

bool AbsorptionChart::isSeriesActive(int series) const {
  QXYSeries* s = series_->At(series);
  return s && s->isVisible();
}

// ---- impedance -----------------------------------------------------------------------

struct ImpedanceChart::Series {
  QScatterSeries* impedance_ = nullptr;
  // Labels that name no series of their own: the circles' α, and the octave bands on the locus.
  std::array<QScatterSeries*, 9> circleLabels_{};
  std::array<QScatterSeries*, 7> octaveMarks_{};
  QStringList labels_;
  std::array<QLineSeries*, 18> circles_{};  // series 3..11 upper halves, 12..20 lower
  std::vector<QLineSeries*> overlays_;
  QValueAxis* bottom_ = nullptr;
  QValueAxis* left_ = nullptr;

  QXYSeries* At(int index) const;
  QString TagFor(int series, int point) const;
};

ImpedanceChart::ImpedanceChart(QWidget* parent)
    : ChartBase(parent), series_(std::make_unique<Series>()) {
  setObjectName(QStringLiteral("Chart2"));
  i18n::SetAccessibleName(this, QStringLiteral("Impedance chart"));
  setToolTip(QStringLiteral("click on point to show freq or alpha"));
  parts_->seriesAt = [this](int index) { return series_->At(index); };
  parts_->tagFor = [this](int series, int point) { return series_->TagFor(series, point); };
  Series& d = *series_;
  auto& bottom_ = d.bottom_;
  auto& left_ = d.left_;
  auto& circles_ = d.circles_;
  auto& impedance_ = d.impedance_;
  QChart* c = parts_->chart;
  c->setTitle(QStringLiteral("Specific Acoustic Impedance"));
  c->legend()->setAlignment(Qt::AlignBottom);
  bottom_ = ValueAxis(c, Qt::AlignBottom);
  bottom_->setTitleText(QStringLiteral("real part"));
  left_ = ValueAxis(c, Qt::AlignLeft);
  left_->setTitleText(QStringLiteral("imaginary part"));
  SetWholeNumberTicks(bottom_, 10);
  SetWholeNumberTicks(left_, 10);

  for (int i = 0; i < 18; ++i) {
    circles_[i] = new QLineSeries;
    circles_[i]->setPen(QPen(QColor(160, 160, 160), 1));
    Attach(c, circles_[i], bottom_, left_);
    c->legend()->markers(circles_[i]).first()->setVisible(false);
    parts_->WatchClicks(this, circles_[i], i + 3);
  }
  impedance_ = new QScatterSeries;
  impedance_->setName(QStringLiteral("acoustic impedance"));
  impedance_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  impedance_->setMarkerSize(7);
  impedance_->setColor(kNormalColour);
  impedance_->setBorderColor(kNormalColour);
  Attach(c, impedance_, bottom_, left_);
  parts_->WatchClicks(this, impedance_, 0);

  const auto label = [&](QScatterSeries*& s, qreal markerSize, const QColor& colour) {
    s = new QScatterSeries;
    s->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    s->setMarkerSize(markerSize);
    s->setColor(Qt::transparent);
    s->setBorderColor(colour);
    s->setPointLabelsVisible(true);
    s->setPointLabelsColor(colour);
    s->setPointLabelsClipping(true);
    Attach(c, s, bottom_, left_);
    c->legend()->markers(s).first()->setVisible(false);
  };
  for (QScatterSeries*& s : d.circleLabels_) label(s, 1, QColor(110, 110, 110));
  for (QScatterSeries*& s : d.octaveMarks_) label(s, 11, kNormalColour);
  // Where the labels fall is known once the plot has its final place.
  connect(c, &QChart::plotAreaChanged, this, [this] { SpaceLabels(); });
}

ImpedanceChart::~ImpedanceChart() = default;

int ImpedanceChart::seriesCount() const {
  return 21 + static_cast<int>(series_->overlays_.size());
}

QXYSeries* ImpedanceChart::Series::At(int index) const {
  if (index == 0) return impedance_;
  if (index >= 3 && index <= 20) return circles_[index - 3];
  if (index >= 21 && index < 21 + static_cast<int>(overlays_.size())) return overlays_[index - 21];
  return nullptr;
}

QString ImpedanceChart::Series::TagFor(int series, int point) const {
  // Impedance points, and the further loci, are labelled with their band.
  if (series == 0 || series >= 21) return point < labels_.size() ? labels_[point] : QString();
  // The circles are labelled with their absorption coefficient.
  const int i = series <= 11 ? series - 2 : series - 11;
  Q_UNUSED(point);
  return numbers::Fixed(i / 10.0, 2);
}

void ImpedanceChart::setTitleLine0(const QString& text) {
  parts_->chart->setTitle(text);
}
void ImpedanceChart::setLeftAxisTitle(const QString& text) {
  series_->left_->setTitleText(text);
}
void ImpedanceChart::setBottomAxisTitle(const QString& text) {
  series_->bottom_->setTitleText(text);
}
void ImpedanceChart::setSeriesTitle(int index, const QString& text) {
  if (QXYSeries* s = series_->At(index)) s->setName(text);
}

void ImpedanceChart::PlotAlphaCircles() {
  // Each pair is the locus of normalised impedances with normal-incidence absorption a: a
  // circle of centre (2 - a)/a on the real axis and radius 2·sqrt(1 - a)/a.
  for (int i = 1; i <= 9; ++i) {
    const double a = i / 10.0;
    QList<QPointF> upper, lower;
    for (int j = 0; j <= 400; ++j) {
      const double x = j / 10.0;
      const double u = x - (2 - a) / a;
      const double r = 4 * (1 - a) / (a * a) - u * u;
      const double y = r > 0 ? std::sqrt(r) : 0;
      upper.append(QPointF(x, y));
      lower.append(QPointF(x, -y));
    }
    series_->circles_[i - 1]->replace(upper);
    series_->circles_[i + 8]->replace(lower);
    // The label where the circle meets the real axis on the right, where the nine stand apart.
    QScatterSeries* l = series_->circleLabels_[i - 1];
    l->replace({QPointF((2 - a) / a + 2 * std::sqrt(1 - a) / a, 0)});
    l->setPointLabelsFormat(QStringLiteral("\u03b1 ") + numbers::Fixed(a, 1));
  }
}

void ImpedanceChart::resizeEvent(QResizeEvent* event) {
  ChartBase::resizeEvent(event);
  KeepPlotSquare();
}

void ImpedanceChart::showEvent(QShowEvent* event) {
  ChartBase::showEvent(event);
  if (squarePending_) KeepPlotSquare();
}

void ImpedanceChart::KeepPlotSquare() {
  squarePending_ = !isVisible();
  if (squarePending_) return;
  // The layout places axes, title and legend inside the margins; the margins are widened on
  // the longer side until what is left for the plot is square.
  QChart* chart = parts_->chart;
  const QMargins base(4, 4, 4, 4);
  chart->setMargins(base);
  if (QGraphicsLayout* layout = chart->layout()) layout->activate();
  const QRectF area = chart->plotArea();
  const int excess = static_cast<int>(std::lround(area.width() - area.height()));
  if (excess == 0 || area.isEmpty()) {
    SpaceLabels();
    return;
  }
  QMargins m = base;
  if (excess > 0) {
    m.setLeft(m.left() + excess / 2);
    m.setRight(m.right() + excess - excess / 2);
  } else {
    m.setTop(m.top() - excess / 2);
    m.setBottom(m.bottom() - excess + excess / 2);
  }
  chart->setMargins(m);
  if (QGraphicsLayout* layout = chart->layout()) layout->activate();
  SpaceLabels();
}

void ImpedanceChart::SpaceLabels() {
  // The octave bands first, from 125 Hz up; then the circles from α 0.1 up, the large ones
  // standing apart on the right and the small ones crowding near the origin.
  QChart* chart = parts_->chart;
  std::vector<QRectF> taken;
  const auto place = [&](QScatterSeries* s) {
    if (s->points().isEmpty()) return;
    const QPointF at = chart->mapToPosition(s->points().first(), s);
    const QFontMetricsF metrics(s->pointLabelsFont());
    const QString text = s->pointLabelsFormat();
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    // Qt Charts centres a point's label above its marker.
    const QRectF rect(at.x() - size.width() / 2, at.y() - s->markerSize() / 2 - size.height(),
                      size.width(), size.height());
    const bool free = std::none_of(taken.begin(), taken.end(),
                                   [&rect](const QRectF& r) { return r.intersects(rect); });
    s->setPointLabelsVisible(free);
    if (free) taken.push_back(rect);
  };
  for (QScatterSeries* s : series_->octaveMarks_) place(s);
  for (QScatterSeries* s : series_->circleLabels_) place(s);
}

double ImpedanceChart::plotAspect() const {
  const QRectF area = parts_->chart->plotArea();
  return area.height() > 0 ? area.width() / area.height() : 0;
}

void ImpedanceChart::setImpedance(const std::vector<QPointF>& points, const QStringList& labels,
                                  double xMax, double yMin, double yMax) {
  clearTag();
  Series& d = *series_;
  d.impedance_->replace(QList<QPointF>(points.begin(), points.end()));
  d.labels_ = labels;
  // The octave bands' points, ringed and named: 125 Hz is the fifth band shown, then every
  // third.
  for (size_t k = 0; k < d.octaveMarks_.size(); ++k) {
    const size_t i = 4 + 3 * k;
    QScatterSeries* mark = d.octaveMarks_[k];
    if (i < points.size()) {
      mark->replace({points[i]});
      mark->setPointLabelsFormat(
          i < static_cast<size_t>(labels.size()) ? labels[static_cast<qsizetype>(i)] : QString());
    } else {
      mark->clear();
    }
  }
  d.bottom_->setRange(0, xMax);
  d.left_->setRange(yMin, yMax);
  SetWholeNumberTicks(d.bottom_, xMax);
  SetWholeNumberTicks(d.left_, yMax - yMin);
  // The tick labels may have changed width.
  KeepPlotSquare();
}

void ImpedanceChart::setOverlays(const std::vector<Overlay>& overlays) {
  clearTag();
  Series& d = *series_;
  parts_->FitOverlays(this, d.overlays_, overlays.size(), d.bottom_, d.left_, 21);
  for (size_t i = 0; i < d.overlays_.size(); ++i) {
    parts_->DrawOverlay(d.overlays_[i], overlays[i], overlays[i].points);
  }
}

QList<QPointF> ImpedanceChart::points(int series) const {
  QXYSeries* s = series_->At(series);
  return s ? s->points() : QList<QPointF>();
}

double ImpedanceChart::axisMin(Qt::Orientation o) const {
  return o == Qt::Horizontal ? series_->bottom_->min() : series_->left_->min();
}
double ImpedanceChart::axisMax(Qt::Orientation o) const {
  return o == Qt::Horizontal ? series_->bottom_->max() : series_->left_->max();
}

}  // namespace orvik
