// The section drawing of a stack.
#include "app/layers/stack_section.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "output/construction_text.h"

namespace orvik {
namespace {

// The share of the width the backing takes: the rigid wall, or the light wall's cavity with
// its lining; and the room left free in front of the last element.
constexpr double kRigidWallShare = 0.09;
constexpr double kLightWallShare = 0.15;
constexpr double kRoomShare = 0.03;

// A text above or below an element, on a row counted from the drawing outwards.
struct PlacedText {
  QString text;
  double left = 0;
  double width = 0;
  double anchor = 0;  // the centre of the element it belongs to
  int row = 0;
};

// Puts each text on the first row, from the drawing outwards, where it clears the texts
// already there; texts come from left to right. Returns the number of rows.
int PlaceRows(std::vector<PlacedText>& texts, double gap, double left, double right) {
  std::vector<double> rowEnds;
  for (PlacedText& t : texts) {
    if (t.text.isEmpty()) continue;
    t.left = std::clamp(t.anchor - t.width / 2, left, std::max(left, right - t.width));
    size_t row = 0;
    while (row < rowEnds.size() && t.left < rowEnds[row] + gap) ++row;
    if (row == rowEnds.size()) rowEnds.push_back(-std::numeric_limits<double>::infinity());
    rowEnds[row] = t.left + t.width;
    t.row = static_cast<int>(row);
  }
  return static_cast<int>(rowEnds.size());
}

struct FullLayout {
  SectionLayout parts;
  std::vector<PlacedText> numbers;
  std::vector<PlacedText> depths;
  double line = 0;
};

FullLayout LayOut(const QRectF& rect, const SectionContent& content, const QFont& font,
                  QPaintDevice* device) {
  FullLayout out;
  const QFontMetricsF metrics(font, device);
  out.line = metrics.height();
  const auto elements = content.stack.Elements();
  const size_t n = elements.size();
  const double backing =
      rect.width() * (content.stack.lightWall ? kLightWallShare : kRigidWallShare);
  const double room = rect.width() * kRoomShare;
  const double available = std::max(1.0, rect.width() - backing - room);
  // At least this wide: a sheet of half a millimetre stays a visible strip.
  const double least = std::max(4.0, metrics.height() * 0.45);

  // One scale for every element at least `least` wide; the thinner ones are drawn that wide.
  std::vector<double> depth(n);
  for (size_t k = 0; k < n; ++k) depth[k] = ElementDepth(elements[k]);
  std::vector<bool> thin(n, false);
  double scale = 0;
  for (size_t pass = 0; pass <= n; ++pass) {
    double thick = 0;
    size_t thinCount = 0;
    for (size_t k = 0; k < n; ++k) {
      if (thin[k] || !(depth[k] > 0)) {
        thin[k] = true;
        ++thinCount;
      } else {
        thick += depth[k];
      }
    }
    const double rest = available - static_cast<double>(thinCount) * least;
    scale = thick > 0 ? std::max(0.0, rest) / thick : 0;
    bool changed = false;
    for (size_t k = 0; k < n; ++k) {
      if (!thin[k] && depth[k] * scale < least) {
        thin[k] = true;
        changed = true;
      }
    }
    if (!changed) break;
  }
  std::vector<double> widths(n);
  double total = 0;
  for (size_t k = 0; k < n; ++k) {
    widths[k] = thin[k] ? least : depth[k] * scale;
    total += widths[k];
  }
  // Only elements without a depth, or more of them than fit: shared out or squeezed alike.
  if (total > 0 && (scale == 0 || total > available)) {
    const double factor = std::min(available / total, scale == 0 ? 4.0 : 1.0);
    for (double& w : widths) w *= factor;
  }

  double x = rect.left() + backing;
  std::vector<std::pair<double, double>> spans(n);
  for (size_t k = 0; k < n; ++k) {
    spans[k] = {x, widths[k]};
    x += widths[k];
  }

  // The numbers above and the depths below, each on the rows they need.
  const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
  for (size_t k = 0; k < n; ++k) {
    const double centre = spans[k].first + spans[k].second / 2;
    const QString number = QString::number(k + 1);
    out.numbers.push_back({number, 0, metrics.horizontalAdvance(number), centre, 0});
    const QString d = k < content.depths.size() ? content.depths[k] : QString();
    out.depths.push_back({d, 0, metrics.horizontalAdvance(d), centre, 0});
  }
  const int numberRows = PlaceRows(out.numbers, gap, rect.left(), rect.right());
  const int depthRows = PlaceRows(out.depths, gap, rect.left(), rect.right());
  const double top = rect.top() + numberRows * out.line + (numberRows > 0 ? 3 : 0);
  const double bottom = rect.bottom() - depthRows * out.line - (depthRows > 0 ? 3 : 0);
  out.parts.body = QRectF(rect.left(), top, rect.width(), std::max(1.0, bottom - top));
  out.parts.backing = QRectF(rect.left(), top, backing, out.parts.body.height());
  for (size_t k = 0; k < n; ++k) {
    out.parts.elements.emplace_back(spans[k].first, top, spans[k].second, out.parts.body.height());
  }
  return out;
}

// ---- textures --------------------------------------------------------------------------------

const QColor kOutline(40, 40, 40);

// Textures are drawn in units of `u`, a twentieth of a text line, so that they look the same
// on the screen and on a printer of 1200 dpi.

// Wavy strands across a porous material.
void PaintWool(QPainter& p, const QRectF& r, const QColor& ground, double u) {
  p.fillRect(r, ground);
  p.setPen(QPen(QColor(170, 130, 40), std::max(1.0, u / 3)));
  const double step = 9 * u;
  for (double y = r.top() + step / 2; y < r.bottom(); y += step) {
    QPainterPath path;
    path.moveTo(r.left(), y);
    for (double x = r.left(); x <= r.right(); x += u) {
      path.lineTo(x, y + 2.5 * u * std::sin((x - r.left()) / (4 * u) + y / u));
    }
    p.drawPath(path);
  }
}

// Parallel diagonal lines, `spacing` apart.
void PaintHatch(QPainter& p, const QRectF& r, const QColor& colour, double spacing, double u) {
  p.setPen(QPen(colour, std::max(1.0, u / 3)));
  for (double x = r.left() - r.height(); x < r.right(); x += spacing) {
    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  }
}

// A board interrupted along its height by openings: a share `open` of each period of
// `period` pixels.
void PaintOpenBoard(QPainter& p, const QRectF& r, const QColor& board, double period, double open) {
  p.fillRect(r, board);
  const double gap = std::clamp(open, 0.08, 0.6) * period;
  for (double y = r.top() + (period - gap) / 2; y < r.bottom(); y += period) {
    p.fillRect(QRectF(r.left(), y, r.width(), std::min(gap, r.bottom() - y)), Qt::white);
  }
}

void PaintElement(QPainter& p, const QRectF& r, const LayerElement& element, double u) {
  p.save();
  p.setClipRect(r);
  const double h = r.height();
  switch (KindOf(element)) {
    case LayerKind::Porous:
      PaintWool(p, r, QColor(243, 220, 140), u);
      break;
    case LayerKind::Air:
      p.fillRect(r, QColor(240, 247, 255));
      break;
    case LayerKind::Cloth:
      p.fillRect(r, QColor(120, 80, 160));
      break;
    case LayerKind::Membrane:
      p.fillRect(r, QColor(50, 110, 180));
      break;
    case LayerKind::Slats: {
      const auto& s = std::get<TSlatDimensions>(element);
      PaintOpenBoard(p, r, QColor(190, 135, 75), h / 6, s.D2 > 0 ? s.d1 / s.D2 : 0.1);
      break;
    }
    case LayerKind::Slots: {
      const auto& s = std::get<TSlotDimensions>(element);
      PaintOpenBoard(p, r, QColor(150, 150, 150), h / 8, s.Dy2 > 0 ? s.dy1 / s.Dy2 : 0.1);
      break;
    }
    case LayerKind::Perforated: {
      const auto& s = std::get<TPerfDimensions>(element);
      PaintOpenBoard(p, r, QColor(205, 205, 205), h / 14, s.D > 0 ? 2 * s.R / s.D : 0.2);
      break;
    }
    case LayerKind::Mpp:
      PaintOpenBoard(p, r, QColor(100, 135, 170), 5 * u, 0.25);
      break;
    case LayerKind::Panel:
      p.fillRect(r, QColor(180, 130, 90));
      PaintHatch(p, r, QColor(120, 80, 50), 6 * u, u);
      break;
  }
  p.restore();
  p.setPen(QPen(kOutline, std::max(1.0, u / 4)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

void PaintBacking(QPainter& p, const QRectF& r, const LayerStack& stack, double u) {
  p.save();
  p.setClipRect(r);
  if (!stack.lightWall) {
    p.fillRect(r, QColor(190, 190, 190));
    PaintHatch(p, r, QColor(110, 110, 110), 6 * u, u);
  } else {
    // The cavity, empty or filled, behind the lining the stack stands on.
    const double lining = std::max(3.0, r.width() * 0.18);
    const QRectF cavity(r.left(), r.top(), r.width() - lining, r.height());
    if (stack.lightWall->IsPorous) {
      PaintWool(p, cavity, QColor(243, 220, 140), u);
    } else {
      p.fillRect(cavity, Qt::white);
    }
    p.fillRect(QRectF(r.left(), r.top(), 2, r.height()), QColor(150, 150, 150));
    p.fillRect(QRectF(cavity.right(), r.top(), lining, r.height()), QColor(215, 205, 185));
    PaintHatch(p, QRectF(cavity.right(), r.top(), lining, r.height()), QColor(160, 150, 130), 3 * u,
               u);
  }
  p.restore();
  p.setPen(QPen(kOutline, std::max(1.0, u / 4)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// The texts of one side: rows from the drawing outwards, a leader where a text is not on the
// row next to the drawing or does not stand over its element.
void PaintTexts(QPainter& p, const std::vector<PlacedText>& texts, const FullLayout& layout,
                bool above, int selected, const QFont& font) {
  const QRectF body = layout.parts.body;
  for (size_t k = 0; k < texts.size(); ++k) {
    const PlacedText& t = texts[k];
    if (t.text.isEmpty()) continue;
    QFont f = font;
    f.setBold(static_cast<int>(k) == selected);
    p.setFont(f);
    const double y = above ? body.top() - 3 - (t.row + 1) * layout.line
                           : body.bottom() + 3 + t.row * layout.line;
    const QRectF box(t.left, y, t.width + 2, layout.line);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, t.text);
    const bool over = std::abs(t.left + t.width / 2 - t.anchor) < 1;
    if (t.row > 0 || !over) {
      p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, layout.line / 80)));
      const double textEdge = above ? y + layout.line : y;
      const double bodyEdge = above ? body.top() : body.bottom();
      const double x = std::clamp(t.anchor, t.left, t.left + t.width);
      p.drawLine(QPointF(x, textEdge), QPointF(t.anchor, bodyEdge));
    }
  }
}

}  // namespace

SectionLayout LayOutSection(const QRectF& rect, const SectionContent& content, const QFont& font,
                            QPaintDevice* device) {
  return LayOut(rect, content, font, device).parts;
}

void PaintStackSection(QPainter& painter, const QRectF& rect, const SectionContent& content,
                       const QFont& font) {
  const FullLayout layout = LayOut(rect, content, font, painter.device());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const double u = layout.line / 20;
  PaintBacking(painter, layout.parts.backing, content.stack, u);
  const auto elements = content.stack.Elements();
  for (size_t k = 0; k < elements.size(); ++k) {
    PaintElement(painter, layout.parts.elements[k], elements[k], u);
  }
  if (content.selected >= 0 && static_cast<size_t>(content.selected) < elements.size()) {
    painter.setPen(QPen(QColor(0, 90, 200), std::max(3.0, u / 2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        layout.parts.elements[static_cast<size_t>(content.selected)].adjusted(-1, -1, 1, 1));
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintTexts(painter, layout.numbers, layout, true, content.selected, font);
  PaintTexts(painter, layout.depths, layout, false, -1, font);
  painter.restore();
}

// ---- the view ----------------------------------------------------------------------------

StackSectionView::StackSectionView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StackSectionView::setContent(const SectionContent& content) {
  content_ = content;
  update();
}

QSize StackSectionView::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.averageCharWidth() * 40, metrics.height() * 12};
}

QSize StackSectionView::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.averageCharWidth() * 30, metrics.height() * 9};
}

void StackSectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintStackSection(painter, QRectF(rect()).adjusted(2, 2, -2, -2), content_, font());
}

void StackSectionView::mousePressEvent(QMouseEvent* event) {
  const SectionLayout layout =
      LayOutSection(QRectF(rect()).adjusted(2, 2, -2, -2), content_, font(), this);
  const QPointF at = event->position();
  for (size_t k = 0; k < layout.elements.size(); ++k) {
    // Thin elements are hit a little beside them too.
    if (layout.elements[k].adjusted(-2, 0, 2, 0).contains(at)) {
      emit elementClicked(static_cast<int>(k));
      return;
    }
  }
  if (layout.backing.contains(at)) emit elementClicked(-1);
}

}  // namespace orvik
