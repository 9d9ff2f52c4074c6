// The Variants page.
#include "app/variants/variants_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/document/variant_list.h"
#include "app/variants/variant_styles.h"
#include "i18n/language.h"
#include "i18n/qt_numbers.h"

namespace orvik {
namespace {

constexpr int kNameColumn = 0;
// The name comes first and four single-figure ratings follow, so the octave values start at column
// 5.
constexpr int kFirstOctaveColumn = 5;
// Below this width the name column stops shrinking and the table scrolls sideways instead.
constexpr int kMinNameWidth = 120;
const char* const kOctaveTitles[] = {"125", "250", "500", "1k", "2k", "4k"};

// Cells can be selected but not edited; numbers default to right alignment.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

VariantsPage::VariantsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VariantsPage"));
  // Opaque, like the pages beside it: nothing behind the page shows through its gaps.
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  // This label is shown only while the list is empty; see Show.
  empty_ = new QLabel(QStringLiteral("No variants yet. Keep as variant (Ctrl+K) keeps the "
                                     "construction and its results here, to compare them with "
                                     "others on the absorption chart."),
                      this);
  empty_->setObjectName(QStringLiteral("LbVariantsEmpty"));
  empty_->setWordWrap(true);
  empty_->setStyleSheet(QStringLiteral("color: #505050;"));
  layout->addWidget(empty_);

  // Five columns hold the name and the ratings, followed by one column per octave title.
  table_ = new QTableWidget(0, kFirstOctaveColumn + 6, this);
  table_->setObjectName(QStringLiteral("VariantsTable"));
  i18n::SetAccessibleName(table_, QStringLiteral("Variants"));
  QStringList titles = {QStringLiteral("Variant"), QStringLiteral("\u03b1w"), QStringLiteral("Cl."),
                        QStringLiteral("NRC"), QStringLiteral("SAA")};
  for (const char* t : kOctaveTitles) titles.append(QString::fromLatin1(t));
  table_->setHorizontalHeaderLabels(titles);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setIconSize(QSize(36, 14));
  table_->setWordWrap(false);
  table_->setMinimumWidth(200);
  // The filter watches resizes and shows so that the name column can be refitted.
  table_->installEventFilter(this);
  // Tab leaves the table for the buttons instead of moving between cells, matching focusOrder.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->setDefaultSectionSize(22);
  // Compact numbers, so that the names keep what room there is.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  table_->setFont(font);
  table_->horizontalHeader()->setFont(font);
  table_->setStyleSheet(
      QStringLiteral("QTableWidget::item { padding: 0px 1px; } "
                     "QHeaderView::section { padding: 0px 2px; }"));
  QHeaderView* header = table_->horizontalHeader();
  // Column widths are set by FitNameColumn, not by the user or the header.
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(false);
  layout->addWidget(table_, 1);

  // Two rows, so that the captions of every language fit beside the inputs.
  restore_ = Button("BtnRestoreVariant", QStringLiteral("Restore"));
  rename_ = Button("BtnRenameVariant", QStringLiteral("Rename\u2026"));
  remove_ = Button("BtnRemoveVariant", QStringLiteral("Remove"));
  up_ = Button("BtnVariantUp", QStringLiteral("Move up"));
  down_ = Button("BtnVariantDown", QStringLiteral("Move down"));
  save_ = Button("BtnSaveVariant", QStringLiteral("Save as job\u2026"));
  auto* first = new QHBoxLayout;
  for (QPushButton* b : {restore_, rename_, remove_}) first->addWidget(b);
  first->addStretch();
  first->addWidget(save_);
  auto* second = new QHBoxLayout;
  for (QPushButton* b : {up_, down_}) second->addWidget(b);
  second->addStretch();
  layout->addLayout(first);
  layout->addLayout(second);

  // Each button acts on the selected row; EnableButtons disables them while no row is selected, so
  // they never emit -1.
  connect(restore_, &QPushButton::clicked, this, [this] { emit restoreRequested(current()); });
  connect(rename_, &QPushButton::clicked, this, [this] { emit renameRequested(current()); });
  connect(remove_, &QPushButton::clicked, this, [this] { emit removeRequested(current()); });
  // The target is the row above; EnableButtons disables this button on the first row.
  connect(up_, &QPushButton::clicked, this,
          [this] { emit moveRequested(current(), current() - 1); });
  connect(down_, &QPushButton::clicked, this,
          [this] { emit moveRequested(current(), current() + 1); });
  connect(save_, &QPushButton::clicked, this, [this] { emit saveRequested(current()); });
  // Double-clicking a row renames it, just as the Rename button does.
  connect(table_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { emit renameRequested(row); });
  // Every selection change updates which buttons are available.
  connect(table_, &QTableWidget::itemSelectionChanged, this, &VariantsPage::EnableButtons);
  EnableButtons();
}

std::vector<QWidget*> VariantsPage::focusOrder() const {
  // The table comes first, then the buttons in the order they appear, first row before second.
  return {table_, restore_, rename_, remove_, save_, up_, down_};
}

QPushButton* VariantsPage::Button(const char* name, const QString& text) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(QString::fromLatin1(name));
  // This keeps Enter from pressing the button as if it were a default button.
  b->setAutoDefault(false);
  return b;
}

void VariantsPage::EnableButtons() {
  const int row = current();
  const bool chosen = row >= 0;
  for (QPushButton* b : {restore_, rename_, remove_, save_}) b->setEnabled(chosen);
  // Moving is offered only where a neighbour exists: never up from the first row, never down from
  // the last.
  up_->setEnabled(chosen && row > 0);
  down_->setEnabled(chosen && row < table_->rowCount() - 1);
}

bool VariantsPage::eventFilter(QObject* watched, QEvent* event) {
  // After the table has laid out its viewport for the new size.
  if (watched == table_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    // The call is queued, so the fit runs after the table has finished handling the event and its
    // viewport has the new width.
    QMetaObject::invokeMethod(this, &VariantsPage::FitNameColumn, Qt::QueuedConnection);
  }
  // The event is always passed on; the filter only watches.
  return QWidget::eventFilter(watched, event);
}

void VariantsPage::FitNameColumn() {
  // The name takes the room the numbers leave, but never less than a readable width; the
  // table scrolls sideways when the window is narrower than that.
  int numbers = 0;
  // Every column except the name is fitted to its contents first, and their widths are summed.
  for (int c = 1; c < table_->columnCount(); ++c) {
    table_->resizeColumnToContents(c);
    numbers += table_->columnWidth(c);
  }
  // With a 600-pixel viewport and number columns taking 400, the name gets 200; at 450 it stays at
  // 120 and the table scrolls.
  table_->setColumnWidth(kNameColumn,
                         std::max(kMinNameWidth, table_->viewport()->width() - numbers));
}

int VariantsPage::current() const {
  const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
  // With single selection, the first range's top row is the selected row; -1 means no row is
  // selected.
  return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void VariantsPage::setCurrent(int row) {
  // An out-of-range row, such as -1 for an empty list, clears the selection.
  if (row < 0 || row >= table_->rowCount()) {
    table_->clearSelection();
  } else {
    table_->selectRow(row);
  }
  // The buttons are updated here too, because the row count may change while the selected row
  // stays the same.
  EnableButtons();
}

void VariantsPage::Show(const VariantList& variants) {
  // The selection is remembered before the rows change, so it can be restored afterwards.
  const int chosen = current();
  // Rows beyond the new size are dropped; the remaining rows get new cells below.
  table_->setRowCount(variants.size());
  for (int row = 0; row < variants.size(); ++row) {
    const Variant& v = variants.at(row);
    const CalculationResults& r = v.results;
    auto* name = Cell(v.name, Qt::AlignLeft);
    name->setIcon(VariantSwatch(v.style));
    name->setToolTip(v.name);
    table_->setItem(row, kNameColumn, name);
    QString aw = numbers::FixedPrecision(r.AlphaWValue, 4, 2);
    // A shape indicator, when present, follows αw in brackets.
    if (!r.ShapeIndicator.empty()) {
      aw += QStringLiteral(" (") + QString::fromStdString(r.ShapeIndicator) + QLatin1Char(')');
    }
    table_->setItem(row, 1, Cell(aw));
    // The absorption class is a single character.
    table_->setItem(row, 2, Cell(QString(QChar::fromLatin1(r.AbsorptionClass)), Qt::AlignCenter));
    table_->setItem(row, 3, Cell(numbers::Fixed(r.NRCValue, 2)));
    table_->setItem(row, 4, Cell(numbers::Fixed(r.SAAValue, 2)));
    int column = kFirstOctaveColumn;
    // One column per rated octave, in the order of kRatedOctaves and the column titles.
    for (int i : kRatedOctaves)
      table_->setItem(row, column++, Cell(numbers::Fixed(r.OctaveRounded[i], 2)));
  }
  empty_->setVisible(variants.size() == 0);
  // New texts change the widths of the number columns, so the name column is refitted.
  FitNameColumn();
  // The selection stays on the same row, or moves to the last row when the list got shorter:
  // removing the third of three variants leaves the second selected, and an empty list gives -1
  // and clears the selection.
  setCurrent(std::min(chosen, variants.size() - 1));
}

}  // namespace orvik
