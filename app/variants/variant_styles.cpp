// Curve styles of the variants.
#include "app/variants/variant_styles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace orvik {
namespace {

// Okabe–Ito: vermillion, bluish green, orange, sky blue, reddish purple, black.
const QColor kVermillion(213, 94, 0);
const QColor kBluishGreen(0, 158, 115);
const QColor kOrange(230, 159, 0);
const QColor kSkyBlue(86, 180, 233);
const QColor kReddishPurple(204, 121, 167);
const QColor kBlack(0, 0, 0);

// The table is built once, on the first call: the first six styles are solid and filled, the
// second six dashed and open, with the same colour and marker order except the last, which has a
// plus instead of a cross.
const std::array<CurveStyle, kVariantStyleCount>& Styles() {
  static const std::array<CurveStyle, kVariantStyleCount> styles = {{
      {kVermillion, Qt::SolidLine, MarkerShape::Circle, true},
      {kBluishGreen, Qt::SolidLine, MarkerShape::Square, true},
      {kOrange, Qt::SolidLine, MarkerShape::TriangleUp, true},
      {kSkyBlue, Qt::SolidLine, MarkerShape::Diamond, true},
      {kReddishPurple, Qt::SolidLine, MarkerShape::TriangleDown, true},
      {kBlack, Qt::SolidLine, MarkerShape::Cross, true},
      {kVermillion, Qt::DashLine, MarkerShape::Circle, false},
      {kBluishGreen, Qt::DashLine, MarkerShape::Square, false},
      {kOrange, Qt::DashLine, MarkerShape::TriangleUp, false},
      {kSkyBlue, Qt::DashLine, MarkerShape::Diamond, false},
      {kReddishPurple, Qt::DashLine, MarkerShape::TriangleDown, false},
      {kBlack, Qt::DashLine, MarkerShape::Plus, false},
  }};
  return styles;
}

void DrawMarker(QPainter& p, const CurveStyle& s, QRectF box) {
  const double w = box.width();
  const QPointF c = box.center();
  // The stroke grows with the box but never drops below 1.5 pixels: a 9-pixel marker gets 1.5, an
  // 18-pixel marker gets 3.
  QPen pen(s.colour, std::max(1.5, w / 6));
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  // Open markers are filled with white, so the curve's line does not show through them.
  p.setBrush(s.filled ? QBrush(s.colour) : QBrush(Qt::white));
  // The half-size is half the box less half the stroke, so the outline stays inside the box: for 9
  // pixels, h = 4.5 − 0.75 = 3.75.
  const double h = w / 2 - pen.widthF() / 2;
  switch (s.marker) {
    case MarkerShape::Circle:
      p.drawEllipse(c, h, h);
      break;
    case MarkerShape::Square:
      // The square is drawn at 0.85 of the half-size so that it looks no bigger than the circle.
      p.drawRect(QRectF(c.x() - h * 0.85, c.y() - h * 0.85, h * 1.7, h * 1.7));
      break;
    case MarkerShape::TriangleUp:
      // The base sits 0.8 of the half-size below the centre, keeping the triangle's weight near
      // the centre.
      p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - h), QPointF(c.x() + h, c.y() + h * 0.8),
                               QPointF(c.x() - h, c.y() + h * 0.8)}));
      break;
    case MarkerShape::TriangleDown:
      p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() + h), QPointF(c.x() + h, c.y() - h * 0.8),
                               QPointF(c.x() - h, c.y() - h * 0.8)}));
      break;
    case MarkerShape::Diamond:
      p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - h), QPointF(c.x() + h, c.y()),
                               QPointF(c.x(), c.y() + h), QPointF(c.x() - h, c.y())}));
      break;
    case MarkerShape::Cross:
      // Cross and plus have no fill, so their strokes are made thicker to keep them as visible as
      // the filled shapes.
      pen.setWidthF(pen.widthF() * 1.3);
      p.setPen(pen);
      p.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
      p.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
      break;
    case MarkerShape::Plus:
      pen.setWidthF(pen.widthF() * 1.3);
      p.setPen(pen);
      p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
      p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
      break;
  }
}

}  // namespace

const CurveStyle& VariantStyle(int style) {
  // The double modulo keeps negative numbers in range: -1 gives the last style, and
  // kVariantStyleCount gives the first.
  const int i = ((style % kVariantStyleCount) + kVariantStyleCount) % kVariantStyleCount;
  return Styles()[static_cast<size_t>(i)];
}

QImage VariantMarker(int style, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // The background is transparent, so only the marker shows over the chart.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawMarker(p, VariantStyle(style), QRectF(0, 0, size, size));
  return image;
}

QIcon VariantSwatch(int style) {
  const CurveStyle& s = VariantStyle(style);
  // This matches the size of the icons in the Variants table.
  QPixmap pixmap(36, 14);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Flat caps stop the line at the pixmap's edges; the marker is then drawn over its middle.
  p.setPen(QPen(s.colour, 2, s.pen, Qt::FlatCap));
  p.drawLine(QPointF(0, 7), QPointF(36, 7));
  DrawMarker(p, s, QRectF(12.5, 2.5, 11, 11));
  return QIcon(pixmap);
}

namespace {

// A variant's curve: its line and marker, named in the legend of the variants only.
OverlayLook LookOf(const Variant& v) {
  OverlayLook o;
  o.name = v.name;
  const CurveStyle& s = VariantStyle(v.style);
  o.colour = s.colour;
  o.style = s.pen;
  o.marker = VariantMarker(v.style, 9);
  // Markers go on every third band, shifted by style, so styles 0, 1 and 2 mark different bands
  // and close curves do not hide each other's markers.
  o.markerEvery = 3;
  o.markerOffset = v.style % 3;
  // These curves are named in the legend of the variants instead of in the chart's own legend.
  o.inLegend = false;
  return o;
}

}  // namespace

std::vector<AbsorptionChart::Overlay> VariantOverlays(const VariantList& variants,
                                                      bool showNormal) {
  std::vector<AbsorptionChart::Overlay> overlays;
  for (const Variant& v : variants.items()) {
    AbsorptionChart::Overlay o;
    static_cast<OverlayLook&>(o) = LookOf(v);
    // Values are stored from the first screen band onwards, so the first screen band goes to slot
    // 0.
    for (int band : kScreenBands) o.values[band - kScreenBands.first] = v.results.AlphaRandom[band];
    overlays.push_back(o);
  }
  // Without normal incidence, only the random-incidence curves are returned; otherwise the
  // normal-incidence curves follow in the same variant order.
  if (!showNormal) return overlays;
  // The normal-incidence curves: thin dotted lines of the variants' colours.
  for (const Variant& v : variants.items()) {
    AbsorptionChart::Overlay o;
    o.name = v.name;
    o.colour = VariantStyle(v.style).colour;
    // These curves get no marker, only the variant's colour drawn as a dotted line.
    o.style = Qt::DotLine;
    o.inLegend = false;
    for (int band : kScreenBands) o.values[band - kScreenBands.first] = v.results.AlphaNormal[band];
    overlays.push_back(o);
  }
  return overlays;
}

std::vector<ImpedanceChart::Overlay> VariantImpedances(const VariantList& variants) {
  std::vector<ImpedanceChart::Overlay> overlays;
  for (const Variant& v : variants.items()) {
    ImpedanceChart::Overlay o;
    static_cast<OverlayLook&>(o) = LookOf(v);
    for (int band : kScreenBands) {
      // Each screen band gives one point, with the real part on x and the imaginary part on y.
      o.points.append(QPointF(v.results.SurfaceImpedance[band].Real,
                              v.results.SurfaceImpedance[band].Imaginary));
    }
    overlays.push_back(o);
  }
  return overlays;
}

}  // namespace orvik
