// The chart and map of a sweep.
#include "app/explore/sweep_plot.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>

#include "calc/ratings.h"
#include "i18n/qt_numbers.h"

namespace orvik {
namespace {

// Contour lines and their labels: every 0.05 of the rating.
constexpr double kContourStep = 0.05;
// kInk is the colour of text, frames and the curve; kGrid is the colour of the value grid lines.
const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kGrid(0xd0, 0xd0, 0xd0);
// The limits of the colour steps of a rating other than αw: the values above which the
// classes begin, taken from the classes themselves.
constexpr std::array<double, 5> kStepLimits = {0.85, 0.75, 0.55, 0.25, 0.10};

// The 1e-3 slack keeps a value a hair under a step on that step: 0.3499999 / 0.05 = 6.999998, plus
// 0.001 floors to 7 (the 0.35 level) rather than 6.
int ContourLevel(double value) {
  // Ratings lie on their steps or a hair below them.
  return static_cast<int>(std::floor(value / kContourStep + 1e-3));
}

// Shorthand for fixed-decimal text in the user's number format.
QString Number(double value, int decimals) {
  return numbers::Fixed(value, decimals);
}

// Tick values between two display values: steps of 1, 2 or 5 times a power of ten, or on a
// geometric axis of a wide range the 1-2-5 values of each decade.
std::vector<double> Ticks(double from, double to, bool geometric) {
  // Worked example, linear from 0.1 to 0.5: raw = 0.08, so power = 0.01. Steps 0.01, 0.02 and 0.05
  // give more than 6 intervals, and 0.1 gives 4, so the ticks are 0.1, 0.2, 0.3, 0.4 and 0.5.
  std::vector<double> ticks;
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  // Equal bounds, or a NaN bound, yield a single tick at lo.
  if (!(hi > lo)) return {lo};
  // Example: from 10 to 1000 gives 10, 20, 50, 100, 200, 500 and 1000, which is seven ticks and
  // kept. From 1 to 10000 gives thirteen, which are cut to 1, 10, 100, 1000 and 10000.
  if (geometric && lo > 0 && hi / lo >= 8) {
    for (double decade = std::pow(10, std::floor(std::log10(lo))); decade <= hi; decade *= 10) {
      for (double m : {1.0, 2.0, 5.0}) {
        const double v = m * decade;
        if (v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9)) ticks.push_back(v);
      }
    }
    if (ticks.size() > 7) {  // decades only
      std::erase_if(ticks, [](double v) {
        const double m = v / std::pow(10, std::floor(std::log10(v) + 1e-9));
        return std::fabs(m - 1) > 1e-6;
      });
    }
    // Fewer than two geometric ticks fall through to the linear steps below.
    if (ticks.size() >= 2) return ticks;
    ticks.clear();
  }
  const double raw = (hi - lo) / 5;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  double step = power;
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    step = m * power;
    if ((hi - lo) / step <= 6) break;
  }
  // The 1e-9 slack keeps floating error from dropping the first or last tick. The next line snaps
  // a sum that lands a hair off zero to exactly 0, so its label reads 0.
  for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + step * 1e-9; v += step) {
    ticks.push_back(std::fabs(v) < step * 1e-9 ? 0 : v);
  }
  return ticks;
}

// The symbol of the marked point: white with a black outline.
void DrawDiamond(QPainter& painter, QPointF centre, double radius) {
  QPainterPath path;
  path.moveTo(centre + QPointF(0, -radius));
  path.lineTo(centre + QPointF(radius, 0));
  path.lineTo(centre + QPointF(0, radius));
  path.lineTo(centre + QPointF(-radius, 0));
  path.closeSubpath();
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(Qt::white);
  painter.drawPath(path);
}

// A black ring over a wider white one, so it shows on dark and light cells alike.
void DrawRing(QPainter& painter, QPointF centre, double radius) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 4));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawEllipse(centre, radius, radius);
}

// alpha lets the chart lay translucent class bands (70), while the map and legend use opaque
// fills. Unclassified areas get the same grey hatching as in ProbabilityBars.
void FillClass(QPainter& painter, const QRectF& rect, char absorptionClass, int alpha = 255) {
  QColor colour = ClassColour(absorptionClass);
  colour.setAlpha(alpha);
  painter.fillRect(rect, colour);
  if (absorptionClass == '-') {
    QColor hatch(0x80, 0x80, 0x80, alpha);
    painter.fillRect(rect, QBrush(hatch, Qt::BDiagPattern));
  }
}

}  // namespace

// The octave measures must follow Octave125 in the enum's order: Octave125 reads octaves[0], the
// next enumerator octaves[1], and so on.
double MeasureOf(const PointRatings& p, PlotMeasure measure) {
  switch (measure) {
    case PlotMeasure::AlphaW:
      return p.alphaW;
    case PlotMeasure::Nrc:
      return p.nrc;
    case PlotMeasure::Saa:
      return p.saa;
    default:
      return p.octaves[static_cast<std::size_t>(static_cast<int>(measure) -
                                                static_cast<int>(PlotMeasure::Octave125))];
  }
}

// Any character other than 'A' to 'E', including '-', gives white.
QColor ClassColour(char absorptionClass) {
  // Five steps of the viridis scale, dark to light: apart for every kind of colour vision and
  // in greyscale; the unclassified cells white and hatched.
  switch (absorptionClass) {
    case 'A':
      return QColor(0x44, 0x01, 0x54);
    case 'B':
      return QColor(0x3b, 0x52, 0x8b);
    case 'C':
      return QColor(0x21, 0x91, 0x8c);
    case 'D':
      return QColor(0x5e, 0xc9, 0x62);
    case 'E':
      return QColor(0xfd, 0xe7, 0x25);
    default:
      return QColor(Qt::white);
  }
}

// The areas of one drawing: the whole target, the plot inside its margins, the legend (map only),
// and line, the font's line height that sizes every margin.
struct SweepPlot::Frame {
  QRectF target;
  QRectF plot;
  QRectF legend;
  double line = 0;
};

// Mouse tracking delivers move events without a button held, which the hover and the pointHovered
// signal need.
SweepPlot::SweepPlot(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ExplorePlot"));
  setMouseTracking(true);
  setMinimumSize(360, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAutoFillBackground(false);
}

// One axis gives a line chart and two give a map. Each new sweep must start here: all points
// become not computed, computed_ is zeroed, and any mark or hover is dropped. addPoints ignores
// indexes beyond the grid set here.
void SweepPlot::setGrid(const std::vector<Axis>& axes) {
  axes_ = axes;
  SweepGrid grid;
  for (const Axis& a : axes_) grid.axes.push_back(a.grid);
  // Points not yet computed reach no target.
  PointRatings missing;
  missing.stopped = true;
  points_.assign(grid.PointCount(), missing);
  computedFlags_.assign(points_.size(), false);
  computed_ = 0;
  marked_.reset();
  hovered_.reset();
  update();
}

// first is the grid index of points[0]. Points past the grid's end are dropped, and computed_
// counts each index once even when it is sent twice.
void SweepPlot::addPoints(std::size_t first, std::span<const PointRatings> points) {
  for (std::size_t i = 0; i < points.size() && first + i < points_.size(); ++i) {
    points_[first + i] = points[i];
    if (!computedFlags_[first + i]) ++computed_;
    computedFlags_[first + i] = true;
  }
  update();
}

void SweepPlot::setMeasure(PlotMeasure measure) {
  measure_ = measure;
  update();
}

void SweepPlot::setTexts(const Texts& texts) {
  texts_ = texts;
  update();
}

void SweepPlot::setCurrent(const std::optional<std::array<double, 2>>& values) {
  current_ = values;
  update();
}

void SweepPlot::setMarked(std::optional<std::size_t> point) {
  marked_ = point;
  update();
}

// Indexes outside the grid count as not computed.
bool SweepPlot::Computed(std::size_t index) const {
  return index < computedFlags_.size() && computedFlags_[index];
}

// Gives null for a point not yet computed. The pointer stays valid only until setGrid replaces the
// points.
const PointRatings* SweepPlot::point(std::size_t index) const {
  return Computed(index) ? &points_[index] : nullptr;
}

double SweepPlot::ValueTop() const {
  double top = 1.0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (Computed(i)) top = std::max(top, MeasureOf(points_[i], measure_));
  }
  return std::min(std::ceil(top * 10 - 1e-6) / 10, 2.0);
}

// The left margin fits "0.000" or the widest tick label of the second axis, plus 2.2 lines for the
// rotated title. The right margin holds the legend on a map or the class letters on a chart. The
// bottom 2.8 lines take tick labels and the axis title. The plot keeps at least 10 px each way.
SweepPlot::Frame SweepPlot::FrameOf(const QRectF& target) const {
  const QFontMetricsF fm(font());
  Frame f;
  f.target = target;
  f.line = fm.height();
  const bool map = axes_.size() == 2;
  double left = fm.horizontalAdvance(QStringLiteral("0.000")) + 2.2 * f.line;
  if (map) {
    for (double v : Ticks(axes_[1].grid.from * axes_[1].shownPerSi,
                          axes_[1].grid.to * axes_[1].shownPerSi, axes_[1].grid.logarithmic)) {
      left = std::max(left, fm.horizontalAdvance(numbers::General(v, 6)) + 2.2 * f.line);
    }
  }
  double right = f.line;
  if (map) {
    double widest = fm.horizontalAdvance(texts_.legendClass);
    // The widest legend text, plus room for its swatch, sets the legend's width; "≤ 0.00" stands
    // for the step labels.
    for (const QString& t : {texts_.notClassified, texts_.current, texts_.marked, texts_.measure,
                             QStringLiteral("\u2264 0.00")}) {
      widest = std::max(widest, fm.horizontalAdvance(t) + 2 * f.line);
    }
    right = widest + 1.5 * f.line;
  } else {
    right = 1.5 * f.line;  // the class letters
  }
  const double top = f.line;
  const double bottom = 2.8 * f.line;
  f.plot = QRectF(target.left() + left, target.top() + top,
                  std::max(10.0, target.width() - left - right),
                  std::max(10.0, target.height() - top - bottom));
  if (map) {
    f.legend = QRectF(f.plot.right() + f.line, f.plot.top(), right - 1.5 * f.line, f.plot.height());
  }
  return f;
}

// Returns widget coordinates measured in the current rect rather than a render target; an empty
// point when there are no axes or the index is out of range.
QPointF SweepPlot::positionOf(std::size_t index) const {
  const Frame f = FrameOf(rect());
  if (axes_.empty() || index >= points_.size()) return {};
  if (axes_.size() == 2) {
    const int n0 = axes_[0].grid.count;
    const int n1 = axes_[1].grid.count;
    // Grid order puts the first axis outermost: index = i·n1 + j, with j rising from the bottom.
    // With n1 = 20, index 45 is i = 2, j = 5.
    const auto i = static_cast<int>(index / static_cast<std::size_t>(n1));
    const auto j = static_cast<int>(index % static_cast<std::size_t>(n1));
    return {f.plot.left() + (i + 0.5) * f.plot.width() / n0,
            f.plot.bottom() - (j + 0.5) * f.plot.height() / n1};
  }
  return ChartPosition(f, index, ValueTop());
}

// The n points span the plot from its left edge to its right edge; with one point the divisor is 1
// and it sits at the left. Values are scaled by top and clamped to the plot, and points not yet
// computed lie on the baseline.
QPointF SweepPlot::ChartPosition(const Frame& f, std::size_t index, double top) const {
  const int n = axes_[0].grid.count;
  const double value = Computed(index) ? MeasureOf(points_[index], measure_) : 0;
  return {f.plot.left() + f.plot.width() * static_cast<double>(index) / std::max(n - 1, 1),
          f.plot.bottom() - std::clamp(value / top, 0.0, 1.0) * f.plot.height()};
}

// The inverse of positionOf. On a map it finds the cell under the position. On a chart it finds
// the nearest point by x, accepting half a step beyond either end. For n = 11 over 500 px the step
// is 50, so x = left + 130 rounds 2.6 to point 3.
std::optional<std::size_t> SweepPlot::pointAt(QPointF position) const {
  if (axes_.empty()) return std::nullopt;
  const Frame f = FrameOf(rect());
  if (axes_.size() == 2) {
    if (!f.plot.contains(position)) return std::nullopt;
    const int n0 = axes_[0].grid.count;
    const int n1 = axes_[1].grid.count;
    // The clamp catches positions on the right or bottom edge, where the division reaches n0 or
    // n1.
    const int i = std::clamp(static_cast<int>((position.x() - f.plot.left()) / f.plot.width() * n0),
                             0, n0 - 1);
    const int j = std::clamp(
        static_cast<int>((f.plot.bottom() - position.y()) / f.plot.height() * n1), 0, n1 - 1);
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(n1) + static_cast<std::size_t>(j);
  }
  const int n = axes_[0].grid.count;
  const double step = f.plot.width() / std::max(n - 1, 1);
  if (position.x() < f.plot.left() - step / 2 || position.x() > f.plot.right() + step / 2 ||
      position.y() < f.plot.top() || position.y() > f.plot.bottom()) {
    return std::nullopt;
  }
  const int i =
      std::clamp(static_cast<int>(std::lround((position.x() - f.plot.left()) / step)), 0, n - 1);
  return static_cast<std::size_t>(i);
}

// Draws into any painter and rectangle, for export as well as the widget. With no axes, only the
// white background is drawn.
void SweepPlot::render(QPainter& painter, const QRectF& target) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(target, Qt::white);
  painter.setFont(font());
  if (!axes_.empty()) {
    const Frame f = FrameOf(target);
    if (axes_.size() == 2) {
      DrawMap(painter, f);
    } else {
      DrawChart(painter, f);
    }
  }
  painter.restore();
}

void SweepPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  render(painter, rect());
}

// Tick values are in display units (SI × shownPerSi). place turns a value into a fraction along
// the axis, on a log scale when the grid is logarithmic.
void SweepPlot::DrawAxis(QPainter& painter, const Frame& f, int axis, bool horizontal) const {
  const Axis& a = axes_[static_cast<std::size_t>(axis)];
  const double from = a.grid.from * a.shownPerSi;
  const double to = a.grid.to * a.shownPerSi;
  const bool cells = axes_.size() == 2;
  const int n = a.grid.count;
  // Where a display value lies along the axis, 0 to 1: the grid's spacing decides the scale,
  // and on a map the first and last values are the middles of the end cells.
  const auto place = [&](double v) {
    double t =
        a.grid.logarithmic ? std::log(v / from) / std::log(to / from) : (v - from) / (to - from);
    // On a map with n = 5 cells, t = 0 becomes 0.1 and t = 1 becomes 0.9, the centres of the end
    // cells.
    if (cells) t = (t * (n - 1) + 0.5) / n;
    return t;
  };
  const std::vector<double> ticks = Ticks(from, to, a.grid.logarithmic);
  const QFontMetricsF fm(painter.font());
  painter.setPen(kInk);
  for (double v : ticks) {
    const double t = place(v);
    // A tick whose place falls outside the axis is not drawn.
    if (!(t >= -1e-9 && t <= 1 + 1e-9)) continue;
    const QString label = numbers::General(v, 6);
    if (horizontal) {
      const double x = f.plot.left() + t * f.plot.width();
      painter.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + f.line / 3));
      const double w = fm.horizontalAdvance(label);
      painter.drawText(QPointF(x - w / 2, f.plot.bottom() + f.line / 3 + fm.ascent()), label);
    } else {
      const double y = f.plot.bottom() - t * f.plot.height();
      painter.drawLine(QPointF(f.plot.left() - f.line / 3, y), QPointF(f.plot.left(), y));
      const double w = fm.horizontalAdvance(label);
      painter.drawText(QPointF(f.plot.left() - f.line / 2 - w, y + fm.ascent() / 2 - 1), label);
    }
  }
  if (horizontal) {
    const double w = fm.horizontalAdvance(a.title);
    painter.drawText(
        QPointF(f.plot.center().x() - w / 2, f.plot.bottom() + 1.4 * f.line + fm.ascent()),
        a.title);
  } else {
    painter.save();
    painter.translate(f.target.left() + f.line * 0.2 + fm.ascent(), f.plot.center().y());
    painter.rotate(-90);
    const double w = fm.horizontalAdvance(a.title);
    painter.drawText(QPointF(-w / 2, 0), a.title);
    painter.restore();
  }
}

// Grid lines come every 0.1 when such a gap is at least 1.4 lines tall, else every 0.2. With top =
// 1 and a 16 px line, a 300 px plot gives 30 px gaps, so 0.1 steps; a 200 px plot gives 20 px, so
// 0.2 steps.
void SweepPlot::DrawValueAxis(QPainter& painter, const Frame& f, double top) const {
  const QFontMetricsF fm(painter.font());
  const double step = f.plot.height() / (top / 0.1) >= 1.4 * f.line ? 0.1 : 0.2;
  for (double v = 0; v <= top + 1e-9; v += step) {
    const double y = f.plot.bottom() - v / top * f.plot.height();
    painter.setPen(QPen(kGrid, 1));
    painter.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
    painter.setPen(kInk);
    const QString label = Number(v, 1);
    painter.drawText(
        QPointF(f.plot.left() - f.line / 2 - fm.horizontalAdvance(label), y + fm.ascent() / 2 - 1),
        label);
  }
  painter.save();
  painter.translate(f.target.left() + f.line * 0.2 + fm.ascent(), f.plot.center().y());
  painter.rotate(-90);
  painter.drawText(QPointF(-fm.horizontalAdvance(texts_.measure) / 2, 0), texts_.measure);
  painter.restore();
}

// Layers in order: class bands (αw only), value axis, sweep axis, frame, the current value's line,
// the curve, the dots, then the marked and hovered points.
void SweepPlot::DrawChart(QPainter& painter, const Frame& f) const {
  const double top = ValueTop();
  const QFontMetricsF fm(painter.font());
  // The classes behind αw: each step of 0.05 in the colour of the class it gives.
  if (measure_ == PlotMeasure::AlphaW) {
    // For each class, the lowest and highest value its bands cover. Its letter goes at the middle
    // of that span in the right margin. Each band reaches ±0.025 around a multiple of 0.05: the
    // first starts at 0 and the last is cut at top.
    std::map<char, std::pair<double, double>> spans;
    for (int k = 0; k * 0.05 <= top + 1e-9; ++k) {
      const double v = k * 0.05;
      const char c = AbsorptionClassOf(v);
      const double lo = std::max(0.0, v - 0.025);
      const double hi = std::min(top, v + 0.025);
      const QRectF band(f.plot.left(), f.plot.bottom() - hi / top * f.plot.height(), f.plot.width(),
                        (hi - lo) / top * f.plot.height());
      FillClass(painter, band, c, 70);
      auto [it, added] = spans.try_emplace(c, lo, hi);
      if (!added) it->second = {std::min(it->second.first, lo), std::max(it->second.second, hi)};
    }
    painter.setPen(kInk);
    for (const auto& [c, span] : spans) {
      const double y = f.plot.bottom() - (span.first + span.second) / 2 / top * f.plot.height();
      // '-' is given a blank label.
      painter.drawText(QPointF(f.plot.right() + f.line / 3, y + fm.ascent() / 2 - 1),
                       QString(QChar::fromLatin1(c == '-' ? ' ' : c)));
    }
  }
  DrawValueAxis(painter, f, top);
  DrawAxis(painter, f, 0, true);
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(f.plot);

  // The construction the sweep started from.
  const Axis& a = axes_[0];
  if (current_) {
    // current_ holds SI values, so it is placed against the unscaled grid bounds, without the
    // map's half-cell offset.
    const double from = a.grid.from;
    const double to = a.grid.to;
    const double v = (*current_)[0];
    const double t =
        a.grid.logarithmic ? std::log(v / from) / std::log(to / from) : (v - from) / (to - from);
    if (t >= 0 && t <= 1) {
      const double x = f.plot.left() + t * f.plot.width();
      painter.setPen(QPen(kInk, 1.5, Qt::DashLine));
      painter.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
      painter.setPen(kInk);
      const double w = fm.horizontalAdvance(texts_.current);
      // The label sits right of the line but is pushed left to stay inside the plot.
      const double tx = std::clamp(x + 4, f.plot.left(), f.plot.right() - w - 4);
      painter.fillRect(QRectF(tx - 2, f.plot.top() + 2, w + 4, f.line), QColor(255, 255, 255, 210));
      painter.drawText(QPointF(tx, f.plot.top() + 2 + fm.ascent()), texts_.current);
    }
  }

  // The curve, broken where points are still missing.
  painter.setClipRect(f.plot.adjusted(-8, -8, 8, 8));
  const auto at = [&](std::size_t i) { return ChartPosition(f, i, top); };
  QPainterPath path;
  bool open = false;
  // Missing or stopped points lift the pen: with 0–2 and 4–5 computed, the curve is drawn in two
  // pieces.
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (!Computed(i) || points_[i].stopped) {
      open = false;
      continue;
    }
    if (open) {
      path.lineTo(at(i));
    } else {
      path.moveTo(at(i));
      open = true;
    }
  }
  painter.setPen(QPen(kInk, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setBrush(kInk);
  painter.setPen(Qt::NoPen);
  // Sweeps of more than 60 points get smaller dots.
  const double dot = a.grid.count <= 60 ? 2.5 : 1.5;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (Computed(i) && !points_[i].stopped) painter.drawEllipse(at(i), dot, dot);
  }
  if (marked_ && Computed(*marked_)) DrawDiamond(painter, at(*marked_), 7);
  if (hovered_ && Computed(*hovered_)) DrawRing(painter, at(*hovered_), 6);
  painter.setClipping(false);
}

// Layers in order: cells, hatching, contour lines, their labels, frame, axes, the current point,
// the marked cell, the hovered cell, and the legend.
void SweepPlot::DrawMap(QPainter& painter, const Frame& f) const {
  const int n0 = axes_[0].grid.count;
  const int n1 = axes_[1].grid.count;
  const double cw = f.plot.width() / n0;
  const double ch = f.plot.height() / n1;
  const auto index = [n1](int i, int j) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(n1) + static_cast<std::size_t>(j);
  };
  const auto cell = [&](int i, int j) {
    return QRectF(f.plot.left() + i * cw, f.plot.bottom() - (j + 1) * ch, cw, ch);
  };
  // Cells on whole pixels, each from its own left edge to its neighbour's, so that no seam
  // shows between cells of one colour.
  const auto pixels = [&](int i, int j) {
    const int x0 = static_cast<int>(std::lround(f.plot.left() + i * cw));
    const int x1 = static_cast<int>(std::lround(f.plot.left() + (i + 1) * cw));
    const int y0 = static_cast<int>(std::lround(f.plot.bottom() - (j + 1) * ch));
    const int y1 = static_cast<int>(std::lround(f.plot.bottom() - j * ch));
    return QRect(x0, y0, x1 - x0, y1 - y0);
  };
  // For αw the point's own class is used. Any other measure is classed by its value through
  // AbsorptionClassOf, matching the legend's step limits.
  const auto classOf = [&](const PointRatings& p) {
    if (p.stopped) return '-';
    return measure_ == PlotMeasure::AlphaW ? p.absorptionClass
                                           : AbsorptionClassOf(MeasureOf(p, measure_));
  };
  // The cells as one picture of a pixel each, drawn enlarged: a map of 40 000 cells is
  // painted within a frame while it computes. Unclassified cells are hatched over it.
  QImage image(n0, n1, QImage::Format_RGB32);
  // Cells not yet computed stay light grey.
  image.fill(QColor(0xf2, 0xf2, 0xf2));
  std::vector<std::pair<int, int>> unclassified;
  for (int i = 0; i < n0; ++i) {
    for (int j = 0; j < n1; ++j) {
      const std::size_t k = index(i, j);
      if (!Computed(k)) continue;
      const char c = classOf(points_[k]);
      // Image row 0 is the top, so j is flipped: j = 0 goes to the bottom row n1 − 1.
      image.setPixel(i, n1 - 1 - j, ClassColour(c).rgb());
      if (c == '-') unclassified.emplace_back(i, j);
    }
  }
  // Smoothing is off so each enlarged pixel stays one flat cell.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(f.plot, image);
  for (const auto& [i, j] : unclassified) FillClass(painter, pixels(i, j), '-');

  // Contour lines where the rating passes a multiple of 0.05: along the cells' edges.
  const auto level = [&](int i, int j) -> std::optional<int> {
    const std::size_t k = index(i, j);
    if (!Computed(k) || points_[k].stopped) return std::nullopt;
    return ContourLevel(MeasureOf(points_[k], measure_));
  };
  QPainterPath contours;
  for (int i = 0; i < n0; ++i) {
    for (int j = 0; j < n1; ++j) {
      const std::optional<int> here = level(i, j);
      if (!here) continue;
      // Each cell is compared only with its right and upper neighbours, so every shared edge is
      // tested once. The vertical line is drawn at the right cell's left edge, the horizontal one
      // at this cell's top.
      if (i + 1 < n0) {
        const std::optional<int> right = level(i + 1, j);
        if (right && *right != *here) {
          const QRect c = pixels(i + 1, j);
          contours.moveTo(c.left(), c.top());
          contours.lineTo(c.left(), c.top() + c.height());
        }
      }
      if (j + 1 < n1) {
        const std::optional<int> above = level(i, j + 1);
        if (above && *above != *here) {
          const QRect c = pixels(i, j);
          contours.moveTo(c.left(), c.top());
          contours.lineTo(c.left() + c.width(), c.top());
        }
      }
    }
  }
  // Dark on a light edge: seen on every colour of the map.
  painter.setPen(QPen(QColor(255, 255, 255, 170), 3));
  painter.drawPath(contours);
  painter.setPen(QPen(QColor(0, 0, 0, 200), 1));
  painter.drawPath(contours);
  painter.setRenderHint(QPainter::Antialiasing, true);

  // One label per level, on the cell nearest the middle of its cells.
  struct Cells {
    double si = 0, sj = 0;
    int count = 0;
  };
  // Per level, the sums of i and j and the cell count, which give the mean cell.
  std::map<int, Cells> levels;
  for (int i = 0; i < n0; ++i) {
    for (int j = 0; j < n1; ++j) {
      if (const std::optional<int> l = level(i, j)) {
        Cells& c = levels[*l];
        c.si += i;
        c.sj += j;
        ++c.count;
      }
    }
  }
  const QFontMetricsF fm(painter.font());
  std::vector<QRectF> labels;
  for (const auto& [l, c] : levels) {
    const double mi = c.si / c.count;
    const double mj = c.sj / c.count;
    int bi = -1, bj = -1;
    double best = 0;
    // The cell of that level nearest its mean carries the label, so the label stays on its own
    // level even when the mean falls outside it. Ties go to the first cell scanned.
    for (int i = 0; i < n0; ++i) {
      for (int j = 0; j < n1; ++j) {
        const std::optional<int> here = level(i, j);
        if (!here || *here != l) continue;
        const double d = (i - mi) * (i - mi) + (j - mj) * (j - mj);
        if (bi < 0 || d < best) {
          best = d;
          bi = i;
          bj = j;
        }
      }
    }
    // The level times the step: level 7 reads "0.35".
    const QString text = Number(l * kContourStep, 2);
    const double w = fm.horizontalAdvance(text) + 4;
    const QPointF centre = cell(bi, bj).center();
    const QRectF box(centre.x() - w / 2, centre.y() - f.line / 2, w, f.line);
    // A label is skipped when its box leaves the plot or comes within 2 px of an earlier one.
    // Levels run in ascending order, so lower levels win.
    if (!f.plot.contains(box)) continue;
    if (std::any_of(labels.begin(), labels.end(),
                    [&](const QRectF& r) { return r.intersects(box.adjusted(-2, -2, 2, 2)); })) {
      continue;
    }
    labels.push_back(box);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
  }

  painter.setPen(QPen(kInk, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(f.plot);
  DrawAxis(painter, f, 0, true);
  DrawAxis(painter, f, 1, false);

  // The construction the map started from, where it lies on the map.
  if (current_) {
    // The same placement as DrawAxis uses for cells, here taking SI values against the grid.
    const auto fraction = [](const SweepAxis& a, double v) {
      const double t = a.logarithmic ? std::log(v / a.from) / std::log(a.to / a.from)
                                     : (v - a.from) / (a.to - a.from);
      return (t * (a.count - 1) + 0.5) / a.count;
    };
    const double tx = fraction(axes_[0].grid, (*current_)[0]);
    const double ty = fraction(axes_[1].grid, (*current_)[1]);
    // A start point off the map is not drawn.
    if (tx >= 0 && tx <= 1 && ty >= 0 && ty <= 1) {
      DrawRing(painter,
               QPointF(f.plot.left() + tx * f.plot.width(), f.plot.bottom() - ty * f.plot.height()),
               std::max(5.0, f.line / 3));
    }
  }
  if (marked_ && Computed(*marked_)) {
    const auto i = static_cast<int>(*marked_ / static_cast<std::size_t>(n1));
    const auto j = static_cast<int>(*marked_ % static_cast<std::size_t>(n1));
    DrawDiamond(painter, cell(i, j).center(), std::max(6.0, f.line / 2.5));
  }
  if (hovered_ && Computed(*hovered_)) {
    const auto i = static_cast<int>(*hovered_ / static_cast<std::size_t>(n1));
    const auto j = static_cast<int>(*hovered_ % static_cast<std::size_t>(n1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(cell(i, j));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(cell(i, j));
  }
  DrawLegend(painter, f);
}

// Item k pairs the colour of kAbsorptionClasses[k] with a class letter for αw, or with ">
// kStepLimits[k]" for other measures. The item past the limits reads "≤" the last limit.
void SweepPlot::DrawLegend(QPainter& painter, const Frame& f) const {
  const QFontMetricsF fm(painter.font());
  double y = f.legend.top();
  painter.setPen(kInk);
  const QString title = measure_ == PlotMeasure::AlphaW ? texts_.legendClass : texts_.measure;
  painter.drawText(QPointF(f.legend.left(), y + fm.ascent()), title);
  y += 1.4 * f.line;
  const double swatch = f.line;
  for (std::size_t k = 0; k < kAbsorptionClasses.size(); ++k) {
    const char c = kAbsorptionClasses[k];
    const QRectF box(f.legend.left(), y, 1.6 * swatch, swatch);
    FillClass(painter, box, c);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    QString text;
    if (measure_ == PlotMeasure::AlphaW) {
      text = c == '-' ? texts_.notClassified : QString(QChar::fromLatin1(c));
    } else {
      text = k < kStepLimits.size() ? QStringLiteral("> ") + Number(kStepLimits[k], 2)
                                    : QStringLiteral("\u2264 ") + Number(kStepLimits.back(), 2);
    }
    painter.setPen(kInk);
    painter.drawText(QPointF(box.right() + swatch / 2, y + fm.ascent()), text);
    y += 1.3 * f.line;
  }
  y += 0.6 * f.line;
  // The current and marked entries appear only while the map shows them.
  if (current_) {
    DrawRing(painter, QPointF(f.legend.left() + 0.8 * swatch, y + swatch / 2), swatch / 3);
    painter.setPen(kInk);
    painter.drawText(QPointF(f.legend.left() + 2.1 * swatch, y + fm.ascent()), texts_.current);
    y += 1.3 * f.line;
  }
  if (marked_) {
    DrawDiamond(painter, QPointF(f.legend.left() + 0.8 * swatch, y + swatch / 2), swatch / 2.5);
    painter.setPen(kInk);
    painter.drawText(QPointF(f.legend.left() + 2.1 * swatch, y + fm.ascent()), texts_.marked);
  }
}

// Only computed points can be hovered. The signal and repaint come only on a change, so moving
// within one cell does nothing.
void SweepPlot::mouseMoveEvent(QMouseEvent* event) {
  std::optional<std::size_t> p = pointAt(event->position());
  if (p && !Computed(*p)) p.reset();
  if (p != hovered_) {
    hovered_ = p;
    update();
    emit pointHovered(p);
  }
  QWidget::mouseMoveEvent(event);
}

// A click counts on release of the left button. Points not yet computed, or stopped, emit nothing.
void SweepPlot::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const std::optional<std::size_t> p = pointAt(event->position());
    if (p && Computed(*p) && !points_[*p].stopped) emit pointClicked(*p);
  }
  QWidget::mouseReleaseEvent(event);
}

// Leaving the widget clears the hover and tells listeners with nullopt.
void SweepPlot::leaveEvent(QEvent* event) {
  if (hovered_) {
    hovered_.reset();
    update();
    emit pointHovered(std::nullopt);
  }
  QWidget::leaveEvent(event);
}

}  // namespace orvik
