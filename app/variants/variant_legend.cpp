// The legend of the variants.
#include "app/variants/variant_legend.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

#include "app/document/variant_list.h"
#include "app/variants/variant_styles.h"

namespace orvik {
namespace {

constexpr int kMaxColumns = 3;
// The row limit decides how far Arrange may reduce the columns: twelve names fit in two columns of
// six, but never in one column of twelve.
constexpr int kMaxRows = 6;  // twelve names in two columns at most
// The size of each sample pixmap beside a name; its width is also subtracted from each column's
// room.
constexpr QSize kSample(28, 12);

}  // namespace

VariantLegend::VariantLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VariantLegend"));
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(6, 0, 6, 2);
  grid_->setHorizontalSpacing(4);
  grid_->setVerticalSpacing(0);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  // However long the names, the legend takes the chart's width and no more: the names are
  // shortened to it, so a long one never widens the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The legend stays hidden until Show is given at least one variant.
  hide();
}

void VariantLegend::Show(const VariantList& variants) {
  while (QLayoutItem* item = grid_->takeAt(0)) delete item;
  qDeleteAll(samples_);
  qDeleteAll(names_);
  samples_.clear();
  names_.clear();
  for (int i = 0; i < variants.size(); ++i) {
    const Variant& v = variants.at(i);
    auto* sample = new QLabel(this);
    sample->setPixmap(VariantSwatch(v.style).pixmap(kSample));
    auto* name = new QLabel(this);
    name->setFont(font_);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The full name lives in the tool tip; Arrange elides from it and names() reads it back, while
    // the label text is set only by Arrange.
    name->setToolTip(v.name);
    samples_.append(sample);
    names_.append(name);
  }
  // Zero matches no column count that Arrange can compute, so the new labels are always laid out
  // afresh.
  columns_ = 0;
  Arrange();
  setVisible(variants.size() > 0);
}

void VariantLegend::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void VariantLegend::Arrange() {
  const int count = static_cast<int>(names_.size());
  if (count == 0) return;
  // While the legend is hidden or has zero width, the layout is worked out for 520 pixels.
  const int available = (width() > 0 && isVisible()) ? width() : 520;
  // A column's share of the width, less the sample beside the name.
  const auto room = [&](int columns) {
    // At 520 pixels, three columns give each name 520/3 − 28 − 14 = 131 pixels and two columns
    // give 218; the floor of 70 keeps very narrow legends readable.
    return std::max(70, available / columns - kSample.width() - 14);
  };
  const QFontMetrics metrics(names_.first()->font());
  int widest = 0;
  for (const QLabel* name : names_) {
    widest = std::max(widest, metrics.horizontalAdvance(name->toolTip()));
  }
  int columns = std::min(kMaxColumns, count);
  while (columns > 1 && widest > room(columns) &&
         (count + columns - 2) / (columns - 1) <= kMaxRows) {
    --columns;
  }
  // The grid is rebuilt only when the column count changes; a resize that keeps the count only
  // re-elides the names.
  if (columns != columns_) {
    while (QLayoutItem* item = grid_->takeAt(0)) delete item;
    for (int i = 0; i < count; ++i) {
      grid_->addWidget(samples_[i], i / columns, (i % columns) * 2);
      grid_->addWidget(names_[i], i / columns, (i % columns) * 2 + 1);
    }
    // Only the name columns in use stretch; resetting the others clears any stretch left by an
    // earlier, wider layout.
    for (int c = 0; c < kMaxColumns; ++c) grid_->setColumnStretch(c * 2 + 1, c < columns ? 1 : 0);
    columns_ = columns;
  }
  for (QLabel* name : names_) {
    name->setText(metrics.elidedText(name->toolTip(), Qt::ElideRight, room(columns)));
  }
}

void VariantLegend::setNameFont(const QFont& font) {
  font_ = font;
  for (QLabel* name : names_) name->setFont(font);
  // A new font changes the width of every name, so the layout is forced to be worked out again.
  columns_ = 0;
  Arrange();
}

QStringList VariantLegend::names() const {
  QStringList names;
  // These are the full names from the tool tips, not the label texts, which may be elided.
  for (const QLabel* l : names_) names.append(l->toolTip());
  return names;
}

QStringList VariantLegend::shownNames() const {
  QStringList names;
  for (const QLabel* l : names_) names.append(l->text());
  return names;
}

}  // namespace orvik
