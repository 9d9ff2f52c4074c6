// The legend of the variants.
#include "variant_legend.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

#include "app/variant_list.h"
#include "app/variant_styles.h"

namespace orvik {
namespace {

// Entries per row; each entry takes two grid columns, the sample and then the name.
constexpr int kColumns = 3;
// Size of each curve's swatch; ElideNames subtracts its width from a column's room.
constexpr QSize kSample(28, 12);

}  // namespace

// Filled white behind the entries and hidden until Show is given at least one variant.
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
  hide();
}

void VariantLegend::Show(const VariantList& variants) {
  // Takes and deletes every earlier widget and layout item, so repeated calls replace the entries
  // instead of adding to them.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  names_.clear();
  for (int i = 0; i < variants.size(); ++i) {
    const Variant& v = variants.at(i);
    auto* sample = new QLabel(this);
    sample->setPixmap(VariantSwatch(v.style).pixmap(kSample));
    auto* name = new QLabel(this);
    QFont font = name->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    name->setFont(font);
    // The tool tip holds the full name: ElideNames elides from it and names() reads it back.
    name->setToolTip(v.name);
    names_.append(name);
    // For example, i = 4 lands in row 1, grid columns 2 and 3.
    const int row = i / kColumns;
    const int column = (i % kColumns) * 2;
    grid_->addWidget(sample, row, column);
    grid_->addWidget(name, row, column + 1);
  }
  // Only the name columns (1, 3, 5) take extra width; the samples keep their size.
  for (int c = 0; c < kColumns; ++c) grid_->setColumnStretch(c * 2 + 1, 1);
  ElideNames();
  setVisible(variants.size() > 0);
}

void VariantLegend::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ElideNames();
}

void VariantLegend::ElideNames() {
  // A column's share of the width, less the sample beside the name.
  const int available = (width() > 0 && isVisible()) ? width() : 520;
  // For example, a width of 520 gives 520/3 − 28 − 14 = 131 pixels per name; narrow legends never
  // go below 70.
  const int room = std::max(70, available / kColumns - kSample.width() - 14);
  for (QLabel* name : names_) {
    name->setText(QFontMetrics(name->font()).elidedText(name->toolTip(), Qt::ElideRight, room));
  }
}

// The full names from the tool tips, not the elided label texts.
QStringList VariantLegend::names() const {
  QStringList names;
  for (const QLabel* l : names_) names.append(l->toolTip());
  return names;
}

}  // namespace orvik
