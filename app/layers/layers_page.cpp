// The Layers page.
#include "app/layers/layers_page.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/layers/stack_line.h"
#include "app/layers/stack_section.h"
#include "calc/errors.h"
#include "calc/layer_fields.h"
#include "i18n/qt_numbers.h"
#include "model/model_names.h"
#include "model/parameters.h"
#include "model/stored_layers.h"
#include "output/construction_text.h"
#include "output/layer_words.h"

namespace orvik {
namespace {

// Significant digits of a shown value: lengths as the other pages show them, the rest with
// the digits a value of the field table needs.
constexpr int kLengthDigits = 4;
// Digits of every shown value that is not a length, in the element editors.
constexpr int kOtherDigits = 6;

// The index of the editor of the backing in the stack of editors, after the kinds'.
constexpr int kBackingEditor = kLayerKindCount;

// Widths in characters: of a field, and of a chooser when closed.
constexpr int kFieldCharacters = 9;
constexpr int kChooserCharacters = 12;
// The width a caption may take before it wraps, unless one of its words is longer (see the fit in
// ApplyLanguage).
constexpr int kCaptionCharacters = 18;

// The list of elements: as wide as an element's row needs, not as wide as any list.
class ElementList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // Sized by the font, not the content. With an average character width of 7 px and a line height
  // of 16 px, this asks for 168 × 128 px.
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 24, metrics.height() * 8};
  }
  // The list can shrink to 18 characters by 5 lines, e.g. 126 × 80 px with the font above.
  QSize minimumSizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 18, metrics.height() * 5};
  }
};

// The choices of a code field, in the language given: one per whole number of its range.
QStringList CodeItems(LayerKind kind, const QString& field, Language language) {
  // The item index equals the code: an upper bound of 2 gives the items for codes 0, 1 and 2.
  // ShowEditor and ChooseCode rely on this to turn codes into indices and back. An unknown field,
  // or one without an upper bound, gives no items.
  QStringList items;
  const std::string name = field.toStdString();
  const LayerFieldInfo* info = FindLayerField(kind, name);
  if (!info || !info->upper) return items;
  for (int code = 0; code <= static_cast<int>(info->upper->value); ++code) {
    items << QString::fromStdString(LayerCodeName(language, kind, name, code));
  }
  return items;
}

// The value an element's list row shows besides its kind: its depth, or the value that makes
// it what it is.
QString MainValue(const LayerElement& element, const ConversionState& c) {
  // A depth text wins when there is one. Otherwise cloth, membranes and panels show their flow
  // resistance or surface mass, and any other kind shows nothing besides its name.
  const std::string depth =
      DescribeElementDepth(element, c, numbers::DecimalSeparator().toStdString());
  if (!depth.empty()) return QString::fromStdString(depth);
  // A value in the shown unit, with four significant digits, a space and the unit's text.
  const auto shown = [&](UnitKind unit, double si) {
    return numbers::General(ToShown(unit, si, c), kLengthDigits) + QLatin1Char(' ') +
           QString::fromStdString(UnitText(unit, c));
  };
  switch (KindOf(element)) {
    case LayerKind::Cloth:
      return shown(UnitKind::FlowResistance, std::get<TAPorousCloth>(element).FlowRes);
    case LayerKind::Membrane:
      return shown(UnitKind::SurfaceMass, std::get<Membrane>(element).mass);
    case LayerKind::Panel:
      return shown(UnitKind::SurfaceMass, std::get<TAPanel>(element).MSurf);
    default:
      return {};
  }
}

}  // namespace

LayersPage::LayersPage(const ConversionState& conversion, const IOrvikState& state, QWidget* parent)
    : QWidget(parent), conversion_(conversion), state_(state) {
  setObjectName(QStringLiteral("TabLayers"));
  setAutoFillBackground(true);

  // The stack as one wrapped line of text, which the user can select to copy.
  line_ = new QLabel(this);
  line_->setObjectName(QStringLiteral("LbLayersLine"));
  line_->setWordWrap(true);
  line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  section_ = new StackSectionView(this);
  section_->setObjectName(QStringLiteral("LayersSection"));

  list_ = new ElementList(this);
  list_->setObjectName(QStringLiteral("LayersList"));
  // The filter gives the list its Insert, Delete and Ctrl+arrow commands (see eventFilter).
  list_->installEventFilter(this);
  newKind_ = new QComboBox(this);
  newKind_->setObjectName(QStringLiteral("CbLayerKind"));
  const auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  add_ = button("BtnLayerAdd");
  remove_ = button("BtnLayerRemove");
  // Arrows, named by their tool tips: the row of buttons stays as narrow as the list.
  const auto arrow = [this](const char* name, Qt::ArrowType type) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(type);
    // Tool buttons take focus from a click as well as from Tab, like the push buttons beside them
    // in the tab chain.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
  };
  up_ = arrow("BtnLayerUp", Qt::UpArrow);
  down_ = arrow("BtnLayerDown", Qt::DownArrow);
  // Choosers as wide as a short item; their lists show every item whole.
  newKind_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  newKind_->setMinimumContentsLength(kChooserCharacters);

  fields_ = new QGroupBox(this);
  fields_->setObjectName(QStringLiteral("GbLayerFields"));
  editors_ = new QStackedWidget(fields_);
  auto* fieldsLayout = new QVBoxLayout(fields_);
  fieldsLayout->addWidget(editors_);
  fieldsLayout->addStretch(1);
  // The editors are built before ApplyLanguage runs, because it fills their captions and choosers.
  BuildEditors();

  // The line and the drawing across the top; under them the list with its buttons, and the
  // chosen element's fields beside it.
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(list_, 1);
  auto* addRow = new QHBoxLayout;
  addRow->addWidget(newKind_, 1);
  addRow->addWidget(add_);
  listColumn->addLayout(addRow);
  auto* moveRow = new QHBoxLayout;
  moveRow->addWidget(remove_, 1);
  moveRow->addWidget(up_);
  moveRow->addWidget(down_);
  listColumn->addLayout(moveRow);
  auto* lower = new QHBoxLayout;
  // The list column takes two parts of the width and the fields take three.
  lower->addLayout(listColumn, 2);
  lower->addWidget(fields_, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(line_);
  layout->addWidget(section_, 1);
  layout->addLayout(lower);

  // Row 0 is the backing, so row n selects element n − 1 and row 0 gives −1. The showing_ flag
  // keeps rows set by ShowList and select from running this a second time. A row of −1 comes from
  // a cleared list.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    selected_ = row - 1;
    ShowEditor();
    ShowSection();
  });
  // A click in the drawing gives an element index, or −1 for the backing, as select takes it.
  connect(section_, &StackSectionView::elementClicked, this, [this](int index) { select(index); });
  connect(add_, &QPushButton::clicked, this, &LayersPage::Add);
  connect(remove_, &QPushButton::clicked, this, &LayersPage::Remove);
  connect(up_, &QPushButton::clicked, this, [this] { MoveBy(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { MoveBy(1); });

  // Tab runs from the list through the adding and moving controls to the chosen element's fields.
  QWidget::setTabOrder(list_, newKind_);
  QWidget::setTabOrder(newKind_, add_);
  QWidget::setTabOrder(add_, remove_);
  QWidget::setTabOrder(remove_, up_);
  QWidget::setTabOrder(up_, down_);
  QWidget::setTabOrder(down_, editors_);
  ApplyLanguage();
  // The constructor shows the empty default construction, dropping any pending texts, so the list,
  // drawing and editor are filled before the first real construction arrives.
  ShowConstruction(model_, true);
}

std::vector<QWidget*> LayersPage::focusOrder() const {
  // The fixed controls come first, then the backing's rows, then every kind's rows in kind order.
  // Rows on editor pages not shown at the moment are included. Each row contributes its edit, or
  // its chooser when it has no edit.
  std::vector<QWidget*> order = {list_, newKind_, add_, remove_, up_, down_};
  const auto addRows = [&order](const Editor& editor) {
    for (const FieldRow& row : editor.rows) {
      order.push_back(row.edit ? static_cast<QWidget*>(row.edit) : row.choice);
    }
  };
  addRows(backingEditor_);
  for (const Editor& editor : kindEditors_) addRows(editor);
  return order;
}

// ---- the editors -------------------------------------------------------------------------

LayersPage::FieldRow LayersPage::MakeRow(QWidget* page, const QString& prefix, const QString& name,
                                         UnitKind unit, bool choice) {
  // The page must already carry a QGridLayout, since each row is appended below the rows already
  // in it. Object names join prefix and name: prefix "s" and name "Backing" give
  // "CbLayersBacking".
  FieldRow row;
  row.name = name;
  row.unitKind = unit;
  row.caption = new QLabel(page);
  row.caption->setObjectName(QStringLiteral("LbLayer") + prefix + name);
  // A long caption takes two lines rather than widen the page (ApplyLanguage sets the width).
  row.caption->setWordWrap(true);
  if (choice) {
    row.choice = new QComboBox(page);
    row.choice->setObjectName(QStringLiteral("CbLayer") + prefix + name);
    row.choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row.choice->setMinimumContentsLength(kChooserCharacters);
    row.caption->setBuddy(row.choice);
  } else {
    row.edit = new QLineEdit(page);
    row.edit->setObjectName(QStringLiteral("EdLayer") + prefix + name);
    // As wide as a value with its digits needs ("0.00012", "6.5e-09").
    row.edit->setMaximumWidth(
        row.edit->fontMetrics().horizontalAdvance(QString(kFieldCharacters, QLatin1Char('0'))) +
        12);
    row.edit->installEventFilter(this);
    row.caption->setBuddy(row.edit);
    // Typing is only recorded, keyed by field name, for the selected element or for the backing
    // when nothing is selected. The construction takes the text in Read or ReadNumbers. Texts set
    // from the construction run while showing_ is set, so they are not counted as edits.
    connect(row.edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
      if (showing_) return;
      if (selected_ < 0) {
        backingEdits_[name] = text;
      } else {
        edits_[static_cast<size_t>(selected_)][name] = text;
      }
      emit inputChanged();
    });
  }
  // Only numeric fields have a unit label, so row.unit stays null for choosers; ShowUnits and
  // ShowEditor check it.
  if (!choice) {
    row.unit = new QLabel(page);
    row.unit->setObjectName(QStringLiteral("LbLayerUnit") + prefix + name);
  }
  auto* grid = static_cast<QGridLayout*>(page->layout());
  const int r = grid->rowCount();
  grid->addWidget(row.caption, r, 0);
  // A chooser reaches over the units' column: a field's unit stands right beside it.
  if (choice) {
    // A chooser has no unit, so it spans columns 1 and 2.
    grid->addWidget(row.choice, r, 1, 1, 2);
  } else {
    grid->addWidget(row.edit, r, 1);
    grid->addWidget(row.unit, r, 2);
  }
  return row;
}

// Each kind gets one page with a row for every field in the kind's field table. Fields with code
// units become choosers. Column 2 stretches, which keeps each field and its unit at the left.
LayersPage::Editor LayersPage::BuildEditor(LayerKind kind) {
  Editor e;
  e.page = new QWidget(editors_);
  auto* grid = new QGridLayout(e.page);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(2, 1);
  const QString prefix =
      QLatin1Char('_') + QString::fromLatin1(LayerKindName(kind)) + QLatin1Char('_');
  for (const LayerFieldInfo& f : LayerFields(kind)) {
    const QString name = QString::fromLatin1(f.name.data(), static_cast<qsizetype>(f.name.size()));
    FieldRow row = MakeRow(e.page, prefix, name, UnitKindOf(f.unit), f.unit == LayerUnit::Code);
    if (row.choice) {
      // activated fires only for the user's choices, so the indices ShowEditor sets do not change
      // the construction.
      connect(row.choice, &QComboBox::activated, this,
              [this, name](int index) { ChooseCode(name, index); });
    }
    e.rows.push_back(row);
  }
  // The rows stand together at the top.
  grid->setRowStretch(grid->rowCount(), 1);
  // Pages join the stack in the order they are built; BuildEditors builds them so a kind's page
  // index equals the kind's value.
  editors_->addWidget(e.page);
  return e;
}

LayersPage::Editor LayersPage::BuildBackingEditor() {
  Editor e;
  e.page = new QWidget(editors_);
  auto* grid = new QGridLayout(e.page);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(2, 1);
  FieldRow backing =
      MakeRow(e.page, QStringLiteral("s"), QStringLiteral("Backing"), UnitKind::Code, true);
  // Backing choices: 0 is not a light wall, 1 a light wall, 2 an insulated light wall. ShowList
  // and ShowEditor use the same mapping.
  connect(backing.choice, &QComboBox::activated, this, &LayersPage::ChooseBacking);
  e.rows.push_back(backing);
  e.rows.push_back(MakeRow(e.page, QStringLiteral("s_"), QString::fromLatin1(kCavityDepth),
                           ParameterOf(Parameter::LightWallDepth).unit, false));
  e.rows.push_back(MakeRow(e.page, QStringLiteral("s_"), QString::fromLatin1(kLiningMass),
                           ParameterOf(Parameter::LightWallMass).unit, false));
  grid->setRowStretch(grid->rowCount(), 1);
  editors_->addWidget(e.page);
  return e;
}

void LayersPage::BuildEditors() {
  // Kinds come first, in their numeric order, so the backing's page lands at kLayerKindCount,
  // which is kBackingEditor.
  for (int k = 0; k < kLayerKindCount; ++k) {
    kindEditors_[static_cast<size_t>(k)] = BuildEditor(static_cast<LayerKind>(k));
  }
  backingEditor_ = BuildBackingEditor();
}

// A search by name. Null for an unknown name and for a chooser row, whose edit is null.
QLineEdit* LayersPage::edit(LayerKind kind, const char* field) const {
  for (const FieldRow& row : kindEditors_[static_cast<size_t>(kind)].rows) {
    if (row.name == QLatin1String(field)) return row.edit;
  }
  return nullptr;
}

QLineEdit* LayersPage::backingEdit(const char* field) const {
  for (const FieldRow& row : backingEditor_.rows) {
    if (row.name == QLatin1String(field)) return row.edit;
  }
  return nullptr;
}

// ---- texts ---------------------------------------------------------------------------------

QString LayersPage::ElementTitle(int position, LayerKind kind) const {
  return QString::fromStdString(LayerElementTitle(state_.getLanguage(), position, kind));
}

QString LayersPage::FieldCaption(LayerKind kind, const QString& field) const {
  const std::string name = field.toStdString();
  const std::string_view caption = LayerFieldCaption(state_.getLanguage(), kind, name);
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// Choosers lose their current item when refilled, so each index is saved first and restored
// afterwards.
void LayersPage::ApplyLanguage() {
  const LayerWords& words = LayerWordsOf(state_.getLanguage());
  const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
  add_->setText(text(words.add));
  remove_->setText(text(words.remove));
  for (auto [b, name] : {std::pair{up_, words.up}, std::pair{down_, words.down}}) {
    b->setToolTip(text(name));
    b->setAccessibleName(text(name));
  }
  newKind_->setAccessibleName(text(words.newKind));
  newKind_->setToolTip(text(words.newKind));
  list_->setAccessibleName(text(words.list));
  section_->setAccessibleName(text(words.section));
  line_->setAccessibleName(text(words.line));
  const int kind = newKind_->currentIndex();
  newKind_->clear();
  for (const char* k : words.kinds) newKind_->addItem(text(k));
  // On the first call the chooser is still empty (index −1), so Porous becomes the kind preset for
  // adding.
  newKind_->setCurrentIndex(kind < 0 ? static_cast<int>(LayerKind::Porous) : kind);

  for (int k = 0; k < kLayerKindCount; ++k) {
    for (FieldRow& row : kindEditors_[static_cast<size_t>(k)].rows) {
      const QString caption = FieldCaption(static_cast<LayerKind>(k), row.name);
      row.caption->setText(caption);
      if (row.edit) row.edit->setAccessibleName(caption);
      if (row.choice) {
        row.choice->setAccessibleName(caption);
        const int index = row.choice->currentIndex();
        row.choice->clear();
        row.choice->addItems(CodeItems(static_cast<LayerKind>(k), row.name, state_.getLanguage()));
        // A code chooser whose items come back empty keeps no valid index; ShowConstruction below
        // sets the model's codes again.
        row.choice->setCurrentIndex(index);
      }
    }
  }
  FieldRow& backing = backingEditor_.rows[0];
  backing.caption->setText(text(words.backing));
  backing.choice->setAccessibleName(text(words.backing));
  const int index = backing.choice->currentIndex();
  backing.choice->clear();
  for (const char* b : words.backings) backing.choice->addItem(text(b));
  backing.choice->setCurrentIndex(index);
  // The backing's number rows are matched by name. Their accessible names follow the captions just
  // set.
  for (FieldRow& row : backingEditor_.rows) {
    if (row.name == QLatin1String(kCavityDepth)) row.caption->setText(text(words.cavityDepth));
    if (row.name == QLatin1String(kLiningMass)) row.caption->setText(text(words.liningMass));
    if (row.edit) row.edit->setAccessibleName(row.caption->text());
  }
  // Captions as wide as a normal one, or as the longest word of a longer one.
  const auto fit = [](QLabel* caption) {
    const QFontMetrics metrics(caption->font());
    int width = metrics.averageCharWidth() * kCaptionCharacters;
    for (const QString& word : caption->text().split(QLatin1Char(' '))) {
      width = std::max(width, metrics.horizontalAdvance(word) + 4);
    }
    caption->setMaximumWidth(width);
    // One that fits stays on one line.
    caption->setMinimumWidth(std::min(width, metrics.horizontalAdvance(caption->text()) + 4));
  };
  for (Editor& e : kindEditors_) {
    for (FieldRow& row : e.rows) fit(row.caption);
  }
  for (FieldRow& row : backingEditor_.rows) fit(row.caption);
  // Values are shown again so that names and codes follow the new language. Pending texts are
  // kept.
  ShowUnits();
  ShowConstruction(model_, false);
}

void LayersPage::ShowUnits() {
  const auto label = [this](FieldRow& row) {
    // Choosers have no unit label to set.
    if (row.unit) row.unit->setText(QString::fromStdString(UnitText(row.unitKind, conversion_)));
  };
  for (Editor& e : kindEditors_) {
    for (FieldRow& row : e.rows) label(row);
  }
  for (FieldRow& row : backingEditor_.rows) label(row);
}

void LayersPage::ChangeUnits() {
  ShowUnits();
  // Values from the construction are converted into the new units. Pending texts stay exactly as
  // typed.
  ShowConstruction(model_, false);
}

QString LayersPage::Shown(UnitKind unit, double si, int digits) const {
  return numbers::General(ToShown(unit, si, conversion_), digits);
}

// ---- showing the construction ------------------------------------------------------------

void LayersPage::ShowConstruction(const Construction& model, bool replaced) {
  // When replaced is true, every pending text is dropped. Otherwise the texts are kept only while
  // the element count is unchanged, which holds after Add, Remove and MoveBy because those already
  // resized edits_.
  model_ = model;
  const size_t count = model.LayerElements().size();
  if (replaced) {
    backingEdits_.clear();
    edits_.assign(count, {});
  }
  // The edits follow the elements the page moved itself; a stack of another length comes
  // from elsewhere, and its edits no longer belong to any element.
  if (edits_.size() != count) edits_.assign(count, {});
  // A selection past the end falls back to the last element: with 3 elements, 5 becomes 2. An
  // empty stack selects the backing (−1). A replaced, non-empty stack always starts on its last
  // element.
  if (selected_ >= static_cast<int>(count) || (replaced && count > 0)) {
    selected_ = static_cast<int>(count) - 1;
  }
  const LayerWords& words = LayerWordsOf(state_.getLanguage());
  const QString line = StackLine(model, conversion_, state_.getLanguage());
  // An empty stack shows the words' empty text in place of the stack line.
  line_->setText(count == 0 ? QString::fromUtf8(words.empty) : line);
  ShowList();
  ShowSection();
  ShowEditor();
  // Adding is disabled once the stack holds kMaxLayerElements elements.
  add_->setEnabled(count < static_cast<size_t>(kMaxLayerElements));
  // Laid out now, shown or not: the page has its size whenever the others do.
  layout()->activate();
}

void LayersPage::ShowList() {
  // The flag is set while the list is rebuilt and its row is set, so the row handler does not run.
  showing_ = true;
  const LayerWords& words = LayerWordsOf(state_.getLanguage());
  const auto elements = model_.LayerElements();
  list_->clear();
  QString backing = QString::fromUtf8(words.backing) + QStringLiteral(": ");
  // 0 for a backing that is not a light wall, 2 for a porous light wall, 1 for any other light
  // wall; this is the same order as the backing chooser.
  const int backingChoice = !model_.OnLightWall() ? 0 : model_.LightWall().IsPorous ? 2 : 1;
  backing += QString::fromUtf8(words.backings[backingChoice]);
  list_->addItem(backing);
  for (size_t k = 0; k < elements.size(); ++k) {
    const QString value = MainValue(elements[k], conversion_);
    // A row such as "2  kind, value": positions count from 1, and list rows sit one below the
    // element indices because of the backing row.
    list_->addItem(QStringLiteral("%1  %2%3")
                       .arg(k + 1)
                       .arg(QString::fromUtf8(words.kinds[static_cast<int>(KindOf(elements[k]))]))
                       .arg(value.isEmpty() ? QString() : QStringLiteral(", ") + value));
  }
  list_->setCurrentRow(selected_ + 1);
  remove_->setEnabled(selected_ >= 0);
  up_->setEnabled(selected_ > 0);
  // Moving down needs an element below the selected one.
  down_->setEnabled(selected_ >= 0 && selected_ + 1 < static_cast<int>(elements.size()));
  showing_ = false;
}

void LayersPage::ShowSection() {
  SectionContent content;
  content.stack = model_.Stack();
  const std::string separator = numbers::DecimalSeparator().toStdString();
  for (const LayerElement& e : model_.LayerElements()) {
    // One depth text per element, in stack order; the drawing marks the selected element, or −1
    // for the backing.
    content.depths.push_back(
        QString::fromStdString(DescribeElementDepth(e, conversion_, separator)));
  }
  content.selected = selected_;
  section_->setContent(content);
}

void LayersPage::ShowEditor() {
  showing_ = true;
  const LayerWords& words = LayerWordsOf(state_.getLanguage());
  const auto elements = model_.LayerElements();
  // The button states are set here too, because select and the row handler reach this without
  // ShowList.
  remove_->setEnabled(selected_ >= 0);
  up_->setEnabled(selected_ > 0);
  down_->setEnabled(selected_ >= 0 && selected_ + 1 < static_cast<int>(elements.size()));
  if (selected_ < 0) {
    fields_->setTitle(QString::fromUtf8(words.backing));
    editors_->setCurrentIndex(kBackingEditor);
    // The cavity and lining rows are shown only on a light wall. Their texts are still filled, so
    // switching the backing shows current values.
    const bool light = model_.OnLightWall();
    for (FieldRow& row : backingEditor_.rows) {
      if (row.choice) {
        row.choice->setCurrentIndex(!light ? 0 : model_.LightWall().IsPorous ? 2 : 1);
        continue;
      }
      const bool depth = row.name == QLatin1String(kCavityDepth);
      const ParameterInfo& p =
          ParameterOf(depth ? Parameter::LightWallDepth : Parameter::LightWallMass);
      const auto edited = backingEdits_.constFind(row.name);
      // A pending text is shown over the construction's value.
      row.edit->setText(
          edited != backingEdits_.cend() ? *edited : Shown(p.unit, p.read(model_), kLengthDigits));
      row.edit->setCursorPosition(0);
      for (QWidget* w : {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.edit),
                         static_cast<QWidget*>(row.unit)}) {
        w->setVisible(light);
      }
    }
    showing_ = false;
    return;
  }
  const LayerElement& element = elements[static_cast<size_t>(selected_)];
  const LayerKind kind = KindOf(element);
  fields_->setTitle(ElementTitle(selected_ + 1, kind));
  editors_->setCurrentIndex(static_cast<int>(kind));
  const QHash<QString, QString>& edits = edits_[static_cast<size_t>(selected_)];
  for (FieldRow& row : kindEditors_[static_cast<size_t>(kind)].rows) {
    // A row shows only when its field is found and the element stores it. Rows of an unknown field
    // are hidden and skipped.
    const LayerFieldInfo* field = FindLayerField(kind, row.name.toStdString());
    // The frame of a porous layer only for the model that reads it, as files keep it.
    const bool shown = field && IsStoredLayerField(element, *field);
    for (QWidget* w : {static_cast<QWidget*>(row.caption),
                       row.edit ? static_cast<QWidget*>(row.edit) : row.choice,
                       static_cast<QWidget*>(row.unit)}) {
      if (w) w->setVisible(shown);
    }
    if (!field) continue;
    const double value = field->get(element);
    if (row.choice) {
      // The code is the chooser's index, as CodeItems numbers them.
      row.choice->setCurrentIndex(static_cast<int>(value));
      continue;
    }
    const auto edited = edits.constFind(row.name);
    const int digits = row.unitKind == UnitKind::Length ? kLengthDigits : kOtherDigits;
    row.edit->setText(edited != edits.cend() ? *edited : Shown(row.unitKind, value, digits));
    // A field being typed in keeps its cursor; the others show the start of their values.
    if (!row.edit->hasFocus()) row.edit->setCursorPosition(0);
  }
  showing_ = false;
}

void LayersPage::select(int index) {
  // Indices run from −1 (the backing) to the last element; any other index is ignored.
  if (index < -1 || index >= static_cast<int>(model_.LayerElements().size())) return;
  selected_ = index;
  // The flag stops the row handler, so the editor and drawing are shown once, just below.
  showing_ = true;
  list_->setCurrentRow(index + 1);
  showing_ = false;
  ShowEditor();
  ShowSection();
}

// ---- changes of the stack ------------------------------------------------------------------

void LayersPage::Hand(const Construction& model) {
  // Only the changed copy is handed on. model_ changes when the construction comes back through
  // ShowConstruction.
  emit constructionChanged(model);
}

void LayersPage::Add() {
  Construction m = model_;
  // New elements go just after the selection: with the backing selected at the bottom of the stack
  // (index 0), after element 2 at index 3.
  const int at = selected_ + 1;
  // Porous becomes the default kind when nothing in the chooser is chosen (index −1).
  const auto kind = static_cast<LayerKind>(std::max(0, newKind_->currentIndex()));
  if (!m.InsertLayerElement(at, NewLayerElement(kind))) return;
  // The pending texts are shifted to match, so each stays with its element when the construction
  // comes back.
  edits_.insert(edits_.begin() + at, QHash<QString, QString>());
  selected_ = at;
  Hand(m);
  // On to the new element's first field that takes a number.
  for (const FieldRow& row : kindEditors_[static_cast<size_t>(kind)].rows) {
    if (row.edit && row.edit->isVisibleTo(this)) {
      row.edit->setFocus(Qt::OtherFocusReason);
      row.edit->selectAll();
      break;
    }
  }
}

void LayersPage::Remove() {
  // The backing cannot be removed.
  if (selected_ < 0) return;
  Construction m = model_;
  m.RemoveLayerElement(selected_);
  edits_.erase(edits_.begin() + selected_);
  // Removing the last of 3 elements (index 2) selects index 1. Removing the only element selects
  // the backing (−1).
  selected_ = std::min(selected_, static_cast<int>(m.LayerElements().size()) - 1);
  Hand(m);
}

void LayersPage::MoveBy(int step) {
  const int to = selected_ + step;
  // Moving is possible only for a selected element within the stack: with 3 elements, index 2
  // cannot move down.
  if (selected_ < 0 || to < 0 || to >= static_cast<int>(model_.LayerElements().size())) return;
  Construction m = model_;
  m.MoveLayerElement(selected_, to);
  // The pending texts swap with the elements, and the selection follows the moved element.
  std::swap(edits_[static_cast<size_t>(selected_)], edits_[static_cast<size_t>(to)]);
  selected_ = to;
  Hand(m);
}

void LayersPage::ChooseBacking(int index) {
  Construction m = model_;
  // Choice 0 leaves the light wall's insulation setting unchanged. Choice 1 gives a bare light
  // wall, and choice 2 an insulated one.
  m.SetOnLightWall(index > 0);
  if (index > 0) m.SetLightWallInsulated(index == 2);
  Hand(m);
}

void LayersPage::ChooseCode(const QString& field, int value) {
  // The backing has no codes on this page.
  if (selected_ < 0) return;
  Construction m = model_;
  const LayerKind kind = KindOf(m.LayerElements()[static_cast<size_t>(selected_)]);
  const LayerFieldInfo* info = FindLayerField(kind, field.toStdString());
  if (!info) return;
  m.UpdateLayerElement(selected_, [&](LayerElement& e) { info->set(e, value); });
  Hand(m);
}

// ---- reading -------------------------------------------------------------------------------

void LayersPage::Read(Construction& model, bool check) {
  // A parse error is prefixed with the field's caption, e.g. "Backing, cavity depth: …".
  const auto number = [](const QString& text, const QString& where) {
    try {
      return numbers::Parse(text);
    } catch (const ConversionError& e) {
      throw std::runtime_error(where.toStdString() + ": " + e.what());
    }
  };
  const LayerWords& words = LayerWordsOf(state_.getLanguage());
  // The backing's cavity and lining, held to the parameter table's rules.
  for (const char* name : {kCavityDepth, kLiningMass}) {
    const QString key = QString::fromLatin1(name);
    const auto text = backingEdits_.constFind(key);
    if (text == backingEdits_.cend()) continue;
    const QString caption =
        QString::fromUtf8(words.backing) + QStringLiteral(", ") +
        QString::fromUtf8(key == QLatin1String(kCavityDepth) ? words.cavityDepth
                                                             : words.liningMass);
    const ParameterInfo& p = ParameterOf(
        key == QLatin1String(kCavityDepth) ? Parameter::LightWallDepth : Parameter::LightWallMass);
    double value = 0;
    try {
      value = number(*text, caption);
    } catch (const std::runtime_error& e) {
      throw LayerInputError(0, key, QString::fromStdString(e.what()));
    }
    if (check && model.OnLightWall()) {
      // A refused value is reported as caption, typed text and reason.
      if (const std::optional<std::string> reason = Refusal(p, value)) {
        throw LayerInputError(0, key,
                              QStringLiteral("%1: %2 %3.")
                                  .arg(caption, text->trimmed(), QString::fromStdString(*reason)));
      }
    }
    p.write(model, ToSI(p.unit, value, conversion_));
    backingEdits_.remove(key);
  }
  // The elements' fields, element by element from the backing.
  const size_t count = std::min(edits_.size(), model.LayerElements().size());
  for (size_t k = 0; k < count; ++k) {
    const LayerKind kind = KindOf(model.LayerElements()[k]);
    const int position = static_cast<int>(k) + 1;
    const QStringList names = edits_[k].keys();
    // Fields are read in their table's order, so the first bad field of the lowest element is
    // reported.
    for (const LayerFieldInfo& field : LayerFields(kind)) {
      const QString name =
          QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
      if (!names.contains(name)) continue;
      const QString text = edits_[k].value(name);
      const QString where =
          ElementTitle(position, kind) + QStringLiteral(", ") + FieldCaption(kind, name);
      double shown = 0;
      try {
        shown = number(text, where);
      } catch (const std::runtime_error& e) {
        throw LayerInputError(position, name, QString::fromStdString(e.what()));
      }
      // The check sees the value in SI, after conversion from the shown unit.
      const double value = ToSI(UnitKindOf(field.unit), shown, conversion_);
      if (check) {
        if (const std::optional<StackProblem> problem = CheckLayerField(field, value, position)) {
          throw LayerInputError(
              position, name,
              QStringLiteral("%1: %2 \u2013 %3.")
                  .arg(where, text.trimmed(), QString::fromStdString(problem->reason)));
        }
      }
      model.UpdateLayerElement(static_cast<int>(k), [&](LayerElement& e) { field.set(e, value); });
      edits_[k].remove(name);
    }
  }
  if (!check) return;
  if (const std::optional<StackProblem> problem = FirstStackProblem(model.Stack())) {
    const QString reason = QString::fromStdString(problem->reason);
    // A problem with no element position or kind belongs to the whole stack: it is reported at
    // position 0 with no field.
    if (problem->position == 0 || !problem->kind) throw LayerInputError(0, QString(), reason);
    QString where = ElementTitle(problem->position, *problem->kind);
    const QString field =
        QString::fromLatin1(problem->field.data(), static_cast<qsizetype>(problem->field.size()));
    if (!field.isEmpty()) where += QStringLiteral(", ") + FieldCaption(*problem->kind, field);
    // The error carries the same position and field name that FocusField takes.
    throw LayerInputError(problem->position, field, where + QStringLiteral(": ") + reason + '.');
  }
}

// The lenient counterpart of Read: nothing is checked and nothing is thrown. Texts that parse are
// written and dropped; the others stay pending, as do names the element's kind does not know.
void LayersPage::ReadNumbers(Construction& model) {
  for (const char* name : {kCavityDepth, kLiningMass}) {
    const QString key = QString::fromLatin1(name);
    if (!backingEdits_.contains(key)) continue;
    const ParameterInfo& p = ParameterOf(
        key == QLatin1String(kCavityDepth) ? Parameter::LightWallDepth : Parameter::LightWallMass);
    try {
      p.write(model, ToSI(p.unit, numbers::Parse(backingEdits_.value(key)), conversion_));
      backingEdits_.remove(key);
    } catch (const ConversionError&) {
    }
  }
  const size_t count = std::min(edits_.size(), model.LayerElements().size());
  for (size_t k = 0; k < count; ++k) {
    const LayerKind kind = KindOf(model.LayerElements()[k]);
    // keys() returns a copy, so removing entries inside the loop is harmless.
    for (const QString& name : edits_[k].keys()) {
      const LayerFieldInfo* field = FindLayerField(kind, name.toStdString());
      if (!field) continue;
      try {
        const double value =
            ToSI(UnitKindOf(field->unit), numbers::Parse(edits_[k].value(name)), conversion_);
        model.UpdateLayerElement(static_cast<int>(k),
                                 [&](LayerElement& e) { field->set(e, value); });
        edits_[k].remove(name);
      } catch (const ConversionError&) {
      }
    }
  }
}

bool LayersPage::hasEdits() const {
  // True while any text of the backing or of an element has not reached the construction.
  if (!backingEdits_.isEmpty()) return true;
  for (const auto& e : edits_) {
    if (!e.isEmpty()) return true;
  }
  return false;
}

QLineEdit* LayersPage::FocusField(int position, const QString& field) {
  QWidget* target = nullptr;
  QLineEdit* edit = nullptr;
  // Position 0 with no field is a problem of the whole stack, which leads to the kind chooser.
  if (position == 0 && field.isEmpty()) {
    target = newKind_;
  } else {
    // Position 0 selects the backing; position n selects element n − 1.
    select(position - 1);
    const Editor& editor =
        position == 0 ? backingEditor_
                      : kindEditors_[static_cast<size_t>(
                            KindOf(model_.LayerElements()[static_cast<size_t>(position - 1)]))];
    for (const FieldRow& row : editor.rows) {
      if (row.name != field) continue;
      edit = row.edit;
      target = row.edit ? static_cast<QWidget*>(row.edit) : row.choice;
    }
    // A field not found in the editor leaves focus on the list.
    if (!target) target = list_;
  }
  // Hidden controls, such as the backing's rows on a heavy wall, get no focus.
  if (target && target->isVisibleTo(this)) target->setFocus(Qt::OtherFocusReason);
  if (edit) edit->selectAll();
  return edit;
}

// ---- keys ------------------------------------------------------------------------------------

bool LayersPage::eventFilter(QObject* watched, QEvent* event) {
  // The list's command keys are consumed, so the list does not also move its row. Enter in an edit
  // asks for a calculation but still reaches the edit.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == list_) {
      // The list's own keys for its commands: Insert adds, Delete removes, Ctrl with an arrow
      // moves.
      if (key->key() == Qt::Key_Insert) {
        Add();
        return true;
      }
      if (key->key() == Qt::Key_Delete) {
        Remove();
        return true;
      }
      if (key->modifiers() & Qt::ControlModifier) {
        if (key->key() == Qt::Key_Up) {
          MoveBy(-1);
          return true;
        }
        if (key->key() == Qt::Key_Down) {
          MoveBy(1);
          return true;
        }
      }
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      emit calculateRequested();
    }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // Only line edits report clicks; the list is watched too but is not one.
    if (auto* e = qobject_cast<QLineEdit*>(watched)) emit clickedIntoField(e);
  } else if (event->type() == QEvent::FocusOut) {
    // Leaving a field shows the start of its value again.
    if (auto* e = qobject_cast<QLineEdit*>(watched)) e->setCursorPosition(0);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvik
