// The test specimen's size.
#include "app/commands/specimen_commands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/commands/command_placement.h"
#include "app/document/document.h"
#include "app/window/main_window.h"
#include "app/results/results_view.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "i18n/language.h"
#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/parameters.h"

namespace orvik {
namespace {

// Converts a side from metres into the display span unit and formats it with numbers::General at
// 4. The dialog and the status label both use it, so they show the same text.
QString Side(double metres, const ConversionState& conversion) {
  return numbers::General(ToShown(UnitKind::Span, metres, conversion), 4);
}

// The span unit's label without surrounding spaces, as it stands after a number.
QString Unit(const ConversionState& conversion) {
  return QString::fromStdString(conversion.SpanUnitLabel).trimmed();
}

}  // namespace

TDialogSpecimen::TDialogSpecimen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TDialogSpecimen"));
  setWindowTitle(QStringLiteral("Test specimen"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Builds one grid row: the label in column 0, the edit in 1, the unit in 2. The label takes the
  // edit as its buddy, and the unit label is named after the edit plus Unit.
  const auto row = [&](int r, const char* labelName, const char* text, const char* editName,
                       const char* accessible, QLineEdit*& edit, QLabel*& unit) {
    edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setMaximumWidth(90);
    i18n::SetAccessibleName(edit, QString::fromLatin1(accessible));
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setBuddy(edit);
    unit = new QLabel(this);
    unit->setObjectName(QString::fromLatin1(editName) + QStringLiteral("Unit"));
    grid->addWidget(label, r, 0);
    grid->addWidget(edit, r, 1);
    grid->addWidget(unit, r, 2);
  };
  row(0, "LbSpecimenWidth", "Width", "EdSpecimenWidth", "Specimen width", width_, widthUnit_);
  row(1, "LbSpecimenLength", "Length", "EdSpecimenLength", "Specimen length", length_, lengthUnit_);
  // The empty fourth column takes the spare width, which keeps the three used columns packed at
  // the left.
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);
  auto* note = new QLabel(QStringLiteral("The random-incidence absorption is that of a specimen "
                                         "of this size in a reverberation room (standard: "
                                         "3.6 m \u00d7 3.6 m)."),
                          this);
  note->setObjectName(QStringLiteral("LbSpecimenNote"));
  note->setWordWrap(true);
  note->setMinimumWidth(320);
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* standard =
      buttons->addButton(QStringLiteral("Standard size"), QDialogButtonBox::ResetRole);
  standard->setObjectName(QStringLiteral("BtnSpecimenStandard"));
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("OKBtn"));
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Standard size refills the edits from a default SpecimenSize in the current units and leaves
  // the dialog open. It also replaces shown_, so those values count as untouched when OK is
  // pressed.
  connect(standard, &QPushButton::clicked, this, [this] { setSize({}, conversion_); });
}

void TDialogSpecimen::setSize(const SpecimenSize& size, const ConversionState& conversion) {
  // Kept because size() converts typed text back to metres with this same state.
  conversion_ = conversion;
  // The exact values, and the texts made from them, let size() recognise a side the user left
  // alone.
  shown_ = size;
  shownWidth_ = Side(size.width, conversion);
  shownLength_ = Side(size.length, conversion);
  width_->setText(shownWidth_);
  length_->setText(shownLength_);
  widthUnit_->setText(Unit(conversion));
  lengthUnit_->setText(Unit(conversion));
}

std::optional<SpecimenSize> TDialogSpecimen::size(QString& problem) const {
  SpecimenSize result;
  // One entry per side, width first: the edit, what it was filled with, and a reference to the
  // result field it fills, so the loop writes straight into `result`.
  const struct {
    const QLineEdit* edit;
    const QString& shownText;
    double shownValue;
    double& side;
    const char* name;
  } sides[] = {{width_, shownWidth_, shown_.width, result.width, "width"},
               {length_, shownLength_, shown_.length, result.length, "length"}};
  for (const auto& s : sides) {
    const QString text = s.edit->text().trimmed();
    // Untouched text gives back the exact shown value. If 2.4 m were shown as 7.874 ft, reading
    // that text back would give 7.874 × 0.3048 = 2.3999952 m instead.
    if (text == s.shownText) {
      s.side = s.shownValue;
      continue;
    }
    double shown = 0;
    try {
      shown = numbers::Parse(text);
    } catch (const ConversionError&) {
      // Text that does not parse becomes -1 and then goes through the same conversion, check and
      // message as a typed number.
      shown = -1;
    }
    s.side = ToSI(UnitKind::Span, shown, conversion_);
    // The first side that fails the check ends the reading, width before length. `problem` names
    // that side and quotes the trimmed text.
    if (!IsValidSpecimenSide(s.side)) {
      problem = QStringLiteral("The specimen's %1 must be a positive length: '%2' is not one.")
                    .arg(QString::fromLatin1(s.name), text);
      return std::nullopt;
    }
  }
  return result;
}

// Adds the menu item after miModel and wires it to the dialog; the dialog is made once for the
// window's lifetime.
SpecimenCommands::SpecimenCommands(TfmOrvik& window) : QObject(&window), window_(window) {
  dialog_ = new TDialogSpecimen(&window_);
  connect(placement::AddMenuItemAfter(window_, "miModel", "miSpecimenSize",
                                      QStringLiteral("Specimen size\u2026"), {}),
          &QAction::triggered, this, &SpecimenCommands::SetSpecimenSize);

  // Made without a parent; addPermanentWidget below hands it to the status bar.
  label_ = new QLabel;
  label_->setObjectName(QStringLiteral("LbSpecimen"));
  label_->setStyleSheet(QStringLiteral(
      "QLabel { color: white; background: #800000; border-radius: 3px; padding: 1px 6px; }"));
  label_->setCursor(Qt::PointingHandCursor);
  i18n::SetAccessibleName(label_, QStringLiteral("Test specimen"));
  // Clicks on the label reach eventFilter, which opens the dialog.
  label_->installEventFilter(this);
  window_.statusBar()->addPermanentWidget(label_);

  // The size lives in the construction; its unit and words follow the settings of the run.
  Document& document = window_.document();
  connect(&document, &Document::constructionChanged, this, &SpecimenCommands::ShowLabel);
  connect(&document, &Document::resultsChanged, this, &SpecimenCommands::ShowLabel);
  window_.installEventFilter(this);
  ShowLabel();
}

bool SpecimenCommands::eventFilter(QObject* watched, QEvent* event) {
  // A mouse release on the label opens the dialog, and the event is consumed.
  if (watched == label_ && event->type() == QEvent::MouseButtonRelease) {
    SetSpecimenSize();
    return true;
  }
  // Window activation only refreshes the label; the event is passed on unchanged.
  if (watched == &window_ && event->type() == QEvent::WindowActivate) ShowLabel();
  return QObject::eventFilter(watched, event);
}

void SpecimenCommands::ShowLabel() {
  const SpecimenSize size = window_.document().model().Specimen();
  // The label is hidden for the standard size. Otherwise it reads the language's specimen word and
  // both sides with the unit, e.g. "2.4 × 2.7 m" after the word.
  label_->setVisible(!size.isStandard());
  if (size.isStandard()) return;
  const ConversionState& conversion = window_.app().conversion;
  const i18n::VariantWords& words = i18n::WordsOf(window_.app().state.getLanguage());
  label_->setText(QString::fromUtf8(words.specimen) + QLatin1Char(' ') +
                  Side(size.width, conversion) + QStringLiteral(" \u00d7 ") +
                  Side(size.length, conversion) + QLatin1Char(' ') + Unit(conversion));
  label_->setToolTip(QString::fromUtf8(words.specimen));
}

void SpecimenCommands::SetSpecimenSize() {
  Document& document = window_.document();
  dialog_->setSize(document.model().Specimen(), window_.app().conversion);
  if (window_.dialogs().exec(*dialog_) != QDialog::Accepted) return;
  QString problem;
  const std::optional<SpecimenSize> size = dialog_->size(problem);
  if (!size) {
    window_.dialogs().errorBox(&window_, problem);
    return;
  }
  // An unchanged size returns before anything is stored or recalculated.
  if (*size == document.model().Specimen()) return;
  Construction model = document.model();
  model.SetSpecimen(*size);
  document.setModel(model);
  // Flags the current results as out of date before Calculate runs.
  document.markStale();
  window_.Calculate();
}

}  // namespace orvik
