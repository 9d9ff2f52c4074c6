// The report painter.
#include "app/report/report_painter.h"

#include "app/layers/stack_section.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <variant>

namespace orvik {
namespace {

// The width the chart is laid out at: about its size in the window, so its texts come out
// at a size readable beside the table.
constexpr double kChartLayoutWidth = 460;

// A printer cannot print to the edge of the sheet; the PDF keeps the same border.
constexpr double kPdfMarginMm = 5;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Converts the layout's edge coordinates to Qt's corner-and-size form; for example, left 10 and
// right 110 give a width of 100.
QRectF RectF(const PageRect& r) {
  return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The name is lowered before it names the resource, so "Panel" and "panel" both become
// ":/report/panel.svg".
QString PictureResource(const std::string& name) {
  return QStringLiteral(":/report/%1.svg").arg(Q(name).toLower());
}

// The size of the section's numbers and depths on an A4 page.
constexpr double kSectionPoints = 8;

// Visited with std::visit, once per item of the laid-out page, with one operator for each kind of
// item. It holds references to the painter, chart and snapshot, so it lives only inside
// DrawReport, while they do.
class PageDrawer {
 public:
  PageDrawer(QPainter& painter, const ChartPainter& chart, const ReportSnapshot& snapshot,
             double fontScale)
      : painter_(painter), chart_(chart), snapshot_(snapshot), fontScale_(fontScale) {}

  void operator()(const ReportText& t) {
    const QFont font = ReportFont(t.points, t.underline);
    painter_.setFont(font);
    painter_.setPen(QPen(Qt::black));
    // Positions name the text's top-left corner; Qt draws from the baseline.
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(QPointF(t.at.x, t.at.y + metrics.ascent()), Q(t.text));
  }

  void operator()(const ReportPicture& p) {
    QSvgRenderer renderer(PictureResource(p.name));
    // A picture whose resource is missing or unreadable is skipped, and the rest of the page is
    // still drawn.
    if (renderer.isValid()) renderer.render(&painter_, RectF(p.rect));
  }

  void operator()(const ReportLine& l) {
    painter_.setPen(QPen(Qt::black, l.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPolygonF line;
    for (const PagePoint& p : l.points) line << QPointF(p.x, p.y);
    painter_.drawPolyline(line);
  }

  void operator()(const ReportFrame& f) {
    painter_.setPen(QPen(Qt::black, f.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(RectF(f.rect));
  }

  void operator()(const ReportChart& c) {
    // An empty chart function draws nothing. The save and restore keep the chart's pen, brush and
    // transform from reaching the items drawn after it.
    if (!chart_) return;
    painter_.save();
    chart_(painter_, RectF(c.rect).toRect());
    painter_.restore();
  }

  void operator()(const ReportSection& section) {
    SectionContent content;
    content.stack = snapshot_.stack;
    // The section gets its depths from the snapshot and its font scaled like the page's texts, so
    // on a smaller page the numbers shrink with the rest.
    for (const std::string& depth : snapshot_.elementDepths) content.depths.push_back(Q(depth));
    PaintStackSection(painter_, RectF(section.rect), content,
                      ReportFont(kSectionPoints * fontScale_));
  }

 private:
  QPainter& painter_;
  const ChartPainter& chart_;
  const ReportSnapshot& snapshot_;
  double fontScale_;
};

}  // namespace

QFont ReportFont(double points, bool underline) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPointSizeF(points);
  font.setUnderline(underline);
  return font;
}

ReportPage DrawReport(QPainter& painter, const ReportSnapshot& snapshot,
                      const ChartPainter& chart) {
  QPaintDevice* device = painter.device();
  // Widths are measured with the device's own metrics and rounded to whole device units, so the
  // layout's sizes match what the painter draws on that device.
  const TextWidth width = [device](std::string_view text, double points) {
    const QFontMetricsF metrics(ReportFont(points), device);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return static_cast<int>(std::lround(metrics.horizontalAdvance(s)));
  };
  // A page smaller than A4 (US Letter) keeps the page's proportions: its texts shrink with it.
  const double heightMm = device->height() * 25.4 / device->physicalDpiY();
  // The minimum with 1.0 means a page taller than the design height never enlarges the texts; only
  // shorter pages scale them down.
  const double fontScale = std::min(1.0, heightMm / kReportDesignHeightMm);
  ReportPage page = LayOutReport(snapshot, device->width(), device->height(), width, fontScale);
  // The painter's state is saved and restored around the antialiasing hint, so the caller gets its
  // painter back as it was.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PageDrawer draw(painter, chart, snapshot, fontScale);
  for (const ReportItem& item : page.items) std::visit(draw, item);
  painter.restore();
  return page;
}

void RenderChart(ChartBase& chart, QPainter& painter, const QRect& target) {
  chart.render(painter, target, kChartLayoutWidth);
}

QByteArray ReportPdf(const ReportSnapshot& snapshot, const ChartPainter& chart, Units units) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(
        QPageSize(units == Units::inches ? QPageSize::Letter : QPageSize::A4),
        QPageLayout::Portrait, QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
        QPageLayout::Millimeter));
    // At 1200 dpi one device unit is 1/1200 inch, and the layout and text widths are computed in
    // those units.
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("Orvik ") + Q(snapshot.version));
    const QString job = Q(snapshot.jobName).trimmed();
    pdf.setTitle(job.isEmpty() ? QStringLiteral("Sound Absorption Prediction")
                               : QStringLiteral("Sound Absorption Prediction: ") + job);
    QPainter painter;
    // When the painter cannot start on the writer, the result is an empty array, which callers
    // take as a page that could not be drawn.
    if (!painter.begin(&pdf)) return {};
    DrawReport(painter, snapshot, chart);
    painter.end();
  }
  buffer.close();
  return bytes;
}

}  // namespace orvik
