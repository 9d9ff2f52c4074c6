// The class probabilities' bars.
#include "app/explore/probability_bars.h"

#include <QFontMetricsF>
#include <QPainter>

#include "app/explore/sweep_plot.h"
#include "i18n/qt_numbers.h"

namespace orvik {

ProbabilityBars::ProbabilityBars(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ToleranceBars"));
  setMinimumSize(300, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The bars are only repainted here; with nothing set, the class names and baseline are still drawn
// but no bars.
void ProbabilityBars::setProbabilities(const std::optional<std::array<double, 6>>& probabilities) {
  probabilities_ = probabilities;
  update();
}

void ProbabilityBars::setTexts(const QString& title, const QString& notClassified) {
  title_ = title;
  notClassified_ = notClassified;
  update();
}

void ProbabilityBars::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  render(painter, rect());
}

// Everything is sized in font line heights: the title sits at the top, the bars start 2.6 lines
// down, and 1.8 lines stay free below the baseline for the class names. save and restore leave the
// caller's painter as it was, so the same drawing can go to the widget or to another painter.
void ProbabilityBars::render(QPainter& painter, const QRectF& target) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(target, Qt::white);
  painter.setFont(font());
  const QFontMetricsF fm(painter.font());
  const double line = fm.height();
  const QColor ink(0x2b, 0x3a, 0x4a);
  painter.setPen(ink);
  painter.drawText(QPointF(target.left() + line / 2, target.top() + fm.ascent() + line / 4),
                   title_);
  const QRectF plot(target.left() + line, target.top() + 2.6 * line, target.width() - 2 * line,
                    target.height() - 4.4 * line);
  painter.setPen(QPen(ink, 1));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  // Slot k shows class kAbsorptionClasses[k] with probability entry k, so the array must follow
  // the same class order.
  const std::size_t n = kAbsorptionClasses.size();
  const double slot = plot.width() / static_cast<double>(n);
  for (std::size_t k = 0; k < n; ++k) {
    const char c = kAbsorptionClasses[k];
    const double x = plot.left() + static_cast<double>(k) * slot;
    const QString name = c == '-' ? notClassified_ : QString(QChar::fromLatin1(c));
    painter.setPen(ink);
    painter.drawText(QRectF(x, plot.bottom() + line / 4, slot, line),
                     Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(name, Qt::ElideRight, slot));
    if (!probabilities_) continue;
    const double p = (*probabilities_)[k];
    // A probability of 1 fills the whole plot height, and the bar takes the middle 70 % of its
    // slot.
    const double h = p * plot.height();
    const QRectF bar(x + slot * 0.15, plot.bottom() - h, slot * 0.7, h);
    painter.fillRect(bar, ClassColour(c));
    if (c == '-') painter.fillRect(bar, QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
    painter.setPen(ink);
    painter.drawText(QRectF(x, bar.top() - line * 1.1, slot, line),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     numbers::Fixed(p * 100, p > 0 && p < 0.1 ? 1 : 0) + QStringLiteral(" %"));
  }
  painter.restore();
}

}  // namespace orvik
