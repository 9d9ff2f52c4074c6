// The main window.
#include "app/window/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/app_context.h"
#include "app/window/artwork.h"
#include "app/charts/charts.h"
#include "app/commands/clipboard_commands.h"
#include "app/commands/curve_commands.h"
#include "app/document/document.h"
#include "app/commands/export_commands.h"
#include "app/commands/file_commands.h"
#include "app/inputs/input_binder.h"
#include "app/inputs/input_pages.h"
#include "app/commands/print_commands.h"
#include "app/results/results_view.h"
#include "app/commands/specimen_commands.h"
#include "app/window/splash_window.h"
#include "app/commands/tool_commands.h"
#include "app/window/user_dialogs.h"
#include "app/variants/variant_commands.h"
#include "calc/errors.h"
#include "i18n/language.h"
#include "i18n/language_dialog.h"
#include "i18n/localised_texts.h"
#include "i18n/qt_numbers.h"
#include "model/model_names.h"
#include "model/number_text.h"
#include "model/stored_fields.h"

namespace orvik {
namespace {

// Gives every menu of the bar and every item of a menu an Alt-letter of its own: the first
// letter of its caption that no earlier one in the same menu has.
void AssignMnemonics(const QList<QAction*>& actions) {
  QSet<QChar> used;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    QString text = a->text().remove(QLatin1Char('&'));
    for (int i = 0; i < text.size(); ++i) {
      const QChar key = text[i].toLower();
      if (!key.isLetterOrNumber() || used.contains(key)) continue;
      used.insert(key);
      text.insert(i, QLatin1Char('&'));
      break;
    }
    a->setText(text);
    if (QMenu* menu = a->menu()) AssignMnemonics(menu->actions());
  }
}

void AssignMnemonics(QMenuBar* bar) {
  AssignMnemonics(bar->actions());
}

QString LoadText(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll());
}

}  // namespace

TfmOrvik::TfmOrvik(AppContext& app, Document& document, UserDialogs& dialogs, Options options,
                   QWidget* parent)
    : QMainWindow(parent), app_(app), document_(document), dialogs_(dialogs), options_(options) {
  setObjectName(QStringLiteral("TfmOrvik"));
  setWindowTitle(QStringLiteral("Orvik   3.0") + QString(10, QLatin1Char(' ')) +
                 QStringLiteral("Tavrenor"));
  setWindowIcon(artwork::ProgramIcon());

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(8);
  inputs_ = new InputPages(app_.conversion, central);
  results_ = new ResultsView(central);
  layout->addWidget(inputs_, 0, Qt::AlignTop);
  layout->addWidget(results_, 1);
  setCentralWidget(central);

  binder_ = std::make_unique<InputBinder>(*inputs_, dialogs_, app_.conversion);
  files_ = std::make_unique<FileCommands>(*this);
  curves_ = std::make_unique<CurveCommands>(*this);
  BuildToolBar();
  BuildMenus();
  // These families place their own buttons and items beside the ones built above.
  variants_ = std::make_unique<VariantCommands>(*this);
  specimen_ = std::make_unique<SpecimenCommands>(*this);
  exports_ = std::make_unique<ExportCommands>(*this);
  prints_ = std::make_unique<PrintCommands>(*this);
  clipboard_ = std::make_unique<ClipboardCommands>(*this);
  statusModel_ = new QLabel(this);
  statusModel_->setObjectName(QStringLiteral("StatusModel"));
  statusModel_->setMinimumWidth(300);
  i18n::SetAccessibleName(statusModel_, QStringLiteral("Propagation model"));
  statusFile_ = new QLabel(this);
  statusFile_->setObjectName(QStringLiteral("StatusFile"));
  i18n::SetAccessibleName(statusFile_, QStringLiteral("Job file"));
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->addWidget(statusModel_);
  statusBar()->addWidget(statusFile_, 1);

  languageDialog_ = new i18n::TDialogSetLanguage(this);

  // Inputs → document → views.
  connect(inputs_, &InputPages::calculateRequested, this, &TfmOrvik::Calculate);
  connect(inputs_, &InputPages::clickedIntoField, this, [this](QLineEdit*) {
    if (reportedField_ && reportedField_->text() == reportedText_) return;
    Calculate();
  });
  connect(inputs_, &InputPages::inputChanged, this, [this] {
    document_.markStale();
    if (!showingModel_) inputsEdited_ = true;
  });
  connect(inputs_, &InputPages::absorberChanged, this, [this](int page) {
    Construction model = document_.model();
    model.SetAbsorber(static_cast<TAbsorber>(page));
    document_.setModel(model);
    Calculate();
  });
  connect(&document_, &Document::resultsChanged, this, [this] { results_->Present(document_); });
  connect(&document_, &Document::resultsStale, results_, &ResultsView::MarkStale);
  connect(&document_, &Document::fileChanged, this, [this] {
    const QString& name = document_.fileName();
    statusFile_->setText(name.isEmpty() ? QString() : QStringLiteral("File: ") + name);
  });
  connect(results_, &ResultsView::octaveTableClicked, this, &TfmOrvik::Calculate);
  connect(results_, &ResultsView::ratingClicked, this, &TfmOrvik::ToggleCriterion);
  connect(results_, &ResultsView::clearReferenceClicked, curves_.get(),
          &CurveCommands::ClearReferenceFig);

  FormCreate();
  // The dialogs of the run, the tool commands, and the update check of the start-up.
  tools_ = std::make_unique<ToolCommands>(*this);
  tools_->StartUpCheck();
  resize(954, 619 + menuBar()->sizeHint().height());
  // Centred at the size the layout will give it: its inputs and results need more than the
  // size asked for above.
  resize(size().expandedTo(minimumSizeHint()));
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TfmOrvik::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A window that grows because its layout needs more room (longer captions of another
  // language, a larger font) stays on the screen where it was placed; one the user makes
  // larger is left as the user made it.
  const QSize old = event->oldSize();
  const QSize now = event->size();
  const QSize needed = minimumSizeHint();
  const bool forced = (now.width() > old.width() && now.width() <= needed.width()) ||
                      (now.height() > old.height() && now.height() <= needed.height());
  if (isVisible() && old.isValid() && forced) KeepOnScreen();
}

void TfmOrvik::KeepOnScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  // No larger than the screen, as far as the layout lets it shrink.
  const QSize border = frameGeometry().size() - size();
  const QSize fitting = size().boundedTo(available.size() - border).expandedTo(minimumSizeHint());
  if (fitting != size()) resize(fitting);
  const QRect frame = frameGeometry();
  // Left and top edges win when the window is still larger than the screen: the menus stay
  // reachable.
  const int x =
      std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
  const int y =
      std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) move(x, y);
}

TfmOrvik::~TfmOrvik() {
  // FormDestroy: the settings of this run are those of the next.
  try {
    app_.configuration.WriteIniFile();
  } catch (const std::exception& e) {
    dialogs_.errorBox(nullptr, QString::fromStdString(e.what()));
  }
}

QToolButton* TfmOrvik::ToolButton(const char* name, const char* icon, const QString& hint,
                                  bool checkable) {
  auto* b = new QToolButton(this);
  // The keyboard reaches these commands through the menus and their short-cuts.
  b->setFocusPolicy(Qt::NoFocus);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(artwork::Icon(QString::fromLatin1(icon)));
  b->setIconSize(QSize(24, 24));
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  b->setCheckable(checkable);
  b->setAutoRaise(true);
  return b;
}

void TfmOrvik::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Tools"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(24, 24));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  const auto add = [&](QToolButton* b) {
    bar->addWidget(b);
    return b;
  };
  connect(add(ToolButton("SBOpen", "open", QStringLiteral("Open file"))), &QToolButton::clicked,
          files_.get(), &FileCommands::SBOpenClick);
  connect(add(ToolButton("SBSave", "save", QStringLiteral("Save"))), &QToolButton::clicked,
          files_.get(), &FileCommands::SBSaveClick);
  add(ToolButton("SBPrint", "print", QStringLiteral("Print table")))->setEnabled(false);
  bar->addSeparator();
  QToolButton* calc =
      add(ToolButton("SBCalculate", "calculate", QStringLiteral("Calculate (=F9)")));
  connect(calc, &QToolButton::clicked, this, &TfmOrvik::Calculate);
  SBNRC_Aw_ = add(ToolButton("SBNRC_Aw", "nrc_aw", QStringLiteral("toggle NRC/Aw"), true));
  connect(SBNRC_Aw_, &QToolButton::clicked, this, &TfmOrvik::ToggleCriterion);
  add(ToolButton("SBModel", "model", QStringLiteral("Select absorber model")))->setEnabled(false);
  QToolButton* comparison =
      add(ToolButton("SBSetComp", "comparison", QStringLiteral("Set/Clear Comparison"), true));
  connect(comparison, &QToolButton::clicked, curves_.get(), &CurveCommands::ControlComparison);
  QToolButton* reference =
      add(ToolButton("SBSetRef", "reference", QStringLiteral("Set/Clear Reference"), true));
  connect(reference, &QToolButton::clicked, curves_.get(), &CurveCommands::ControlReference);
  bar->addSeparator();
  add(ToolButton("SBSettings", "settings", QStringLiteral("Change settings")))->setEnabled(false);
  add(ToolButton("SBCopy", "copy", QStringLiteral("Copy alpha spectrum to clipboard")))
      ->setEnabled(false);
  add(ToolButton("SBHelp", "help", QStringLiteral("help")))->setEnabled(false);
  add(ToolButton("SBAbout", "about", QStringLiteral("About")))->setEnabled(false);
}

QToolButton* TfmOrvik::toolButton(const char* name) const {
  return findChild<QToolButton*>(QString::fromLatin1(name));
}

QAction* TfmOrvik::MenuItem(QMenu* menu, const char* name, const QString& text,
                            const QKeySequence& shortcut) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  return a;
}

void TfmOrvik::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  connect(MenuItem(file, "miOpen", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, files_.get(), &FileCommands::SBOpenClick);
  connect(MenuItem(file, "miSave", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, files_.get(), &FileCommands::SBSaveClick);
  connect(MenuItem(file, "miSaveAs", QStringLiteral("Save as"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          &QAction::triggered, files_.get(), &FileCommands::miSaveAsClick);
  MenuItem(file, "miPrint", QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P))
      ->setEnabled(false);
  QAction* calc = MenuItem(file, "miCalculate", QStringLiteral("Calc"), QKeySequence(Qt::Key_F9));
  connect(calc, &QAction::triggered, this, &TfmOrvik::Calculate);
  MenuItem(file, "miHelp", QStringLiteral("Help"))->setEnabled(false);
  file->addSeparator();
  connect(MenuItem(file, "miExit", QStringLiteral("Exit")), &QAction::triggered, this,
          &QWidget::close);

  QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
  MenuItem(edit, "miCopy", QStringLiteral("Copy"))->setEnabled(false);
  MenuItem(edit, "miPaste", QStringLiteral("Paste"))->setEnabled(false);

  QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
  // "Set Comparison" only shows Ctrl+S: the key belongs to File ▸ Save. Bound to the menu
  // alone, it never reaches the window.
  QAction* setComparison = MenuItem(tools, "miSetComparison", QStringLiteral("Set Comparison"),
                                    QKeySequence(Qt::CTRL | Qt::Key_S));
  setComparison->setShortcutContext(Qt::WidgetShortcut);
  connect(setComparison, &QAction::triggered, curves_.get(), &CurveCommands::SetComparison);
  connect(MenuItem(tools, "miClearComparison", QStringLiteral("Clear Comparison")),
          &QAction::triggered, curves_.get(), &CurveCommands::ClearComparison);
  connect(MenuItem(tools, "miSetReference", QStringLiteral("Set Reference"),
                   QKeySequence(Qt::CTRL | Qt::Key_R)),
          &QAction::triggered, curves_.get(), &CurveCommands::SetReference);
  connect(MenuItem(tools, "miClearReference", QStringLiteral("Clear reference")),
          &QAction::triggered, curves_.get(), &CurveCommands::ClearReference);
  tools->addSeparator();
  MenuItem(tools, "miSettings", QStringLiteral("Settings..."))->setEnabled(false);
  MenuItem(tools, "miModel", QStringLiteral("Change propagation model..."))->setEnabled(false);
  connect(MenuItem(tools, "miSetLanguage", QStringLiteral("Set Language...")), &QAction::triggered,
          this, &TfmOrvik::SetLanguageCommand);
}

void TfmOrvik::FormCreate() {
  showingModel_ = true;
  ApplyUnits();
  DisplayModelData();
  for (int band : kScreenBands) results_->setRefCell(band, QStringLiteral("0"));
  LoadMaterialLists();
  results_->impedanceChart()->PlotAlphaCircles();
  inputs_->setCurrentIndex(static_cast<int>(document_.model().Absorber()));
  results_->pages()->setCurrentIndex(0);
  fUpdatingFromCode = false;
  // Both thickness edits start at 50 mm, or 2 in in the inch system (50 there would be
  // layers 1.27 m thick).
  const QString start =
      app_.state.getUnits() == Units::inches ? QStringLiteral("2") : QStringLiteral("50");
  inputs_->setText(Parameter::InnerThickness, start);
  inputs_->setText(Parameter::OuterThickness, start);
  showingModel_ = false;
}

void TfmOrvik::LoadMaterialLists() {
  LoadMaterialList(LoadText(QStringLiteral(":/data/panelMaterial")).toStdString(),
                   MaterialListKind::Panel, PanelMaterials);
  LoadMaterialList(LoadText(QStringLiteral(":/data/LWPanelMaterial")).toStdString(),
                   MaterialListKind::LightWall, LWPanelMaterials);
}

void TfmOrvik::Pause(int milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TfmOrvik::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    // After the window is on screen, so that the pause shows it with the start-up window.
    QTimer::singleShot(0, this, &TfmOrvik::FormShow);
  }
}

void TfmOrvik::FormShow() {
  if (splash_) splash_->raise();  // stays in front of the window until it closes
  Pause(options_.firstShowPauseMs);
  if (splash_) {
    splash_->close();
    splash_->deleteLater();
    splash_ = nullptr;
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Pause(options_.firstShowPauseMs);
  results_->pages()->setCurrentIndex(0);
  // The stored language before the first results, so that they are shown in it.
  ApplyLanguage();
  KeepOnScreen();
  Calculate();
  MarkStored();
  ShowRatingPanel();
  // Without a window manager there may be no activation to apply the language; the first
  // one is then made here.
  if (!isActiveWindow()) {
    activateWindow();
    FormActivate();
  }
}

bool TfmOrvik::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

void TfmOrvik::FormActivate() {
  ApplyLanguage();
  ShowModelName();
}

void TfmOrvik::ApplyLanguage() {
  i18n::ChangeLanguage(static_cast<int>(app_.state.getLanguage()), QApplication::topLevelWidgets());
  AssignMnemonics(menuBar());
  inputs_->FitTabs();
  // The tables set the open-area labels to their bare caption; the percentages stay.
  binder_->ShowOpenAreas(document_.model());
}

void TfmOrvik::DisplayModelData() {
  const bool showing = showingModel_;
  showingModel_ = true;
  inputs_->DisplayModelData(document_.model());
  showingModel_ = showing;
  for (int band : kFileBands) {
    results_->setRefCell(band, numbers::Fixed(document_.model().Reference(band), 2));
  }
}

void TfmOrvik::ChangeUnits() {
  // The construction stays what it is: the numbers are read in the units they were typed in
  // and shown again in the new ones (50 mm becomes 1.969 in, not 50 in, nor the inch
  // system's start value of 2 in). A field that holds no number keeps its text for the next
  // calculation to report.
  Construction model = document_.model();
  const QList<Parameter> unread = binder_->ReadNumbers(model);
  QList<QString> unreadTexts;
  for (Parameter p : unread) unreadTexts.append(inputs_->text(p));
  document_.setModel(model);
  // Only the factors and labels: the inch system's own start values are for a new run.
  app_.conversion = ConversionFor(app_.state.getUnits());
  inputs_->ChangeUnits();
  const bool edited = inputsEdited_;
  DisplayModelData();
  for (qsizetype i = 0; i < unread.size(); ++i) inputs_->setText(unread[i], unreadTexts[i]);
  inputsEdited_ = edited;
  binder_->ShowOpenAreas(document_.model());
}

void TfmOrvik::ApplyUnits() {
  Construction model = document_.model();
  ChangeConversionFactors(app_.state, app_.conversion, model);
  document_.setModel(model);
  inputs_->ChangeUnits();
}

void TfmOrvik::ShowModelName() {
  statusModel_->setText(
      i18n::Texts().LangAbsorberModel + QStringLiteral(":  ") +
      QString::fromStdString(PropagationModelName(document_.model().PropagationModel())));
}

void TfmOrvik::ShowRatingPanel() {
  const criteria c = app_.state.getCriterion();
  SBNRC_Aw_->setChecked(c == criteria::crASTM);
  results_->ShowRatingPanel(c);
}

void TfmOrvik::ToggleCriterion() {
  app_.state.toggleCriterion();
  ShowRatingPanel();
}

void TfmOrvik::MarkStored() {
  JobHeader header = document_.header();
  results_->GetHeader(header);
  document_.setStored(document_.model(), header);
  inputsEdited_ = false;
}

bool TfmOrvik::HasUnsavedChanges() const {
  if (inputsEdited_ || !SameStoredFields(document_.model(), document_.storedModel())) {
    return true;
  }
  JobHeader header = document_.header();
  results_->GetHeader(header);
  if (!SameStoredFields(header, document_.storedHeader())) return true;
  // The Ref column is saved as it stands; it is shown with two decimals.
  for (int band : kFileBands) {
    double cell = 0;
    if (!numtext::TryParseReal(results_->refCell(band).toStdString(), cell,
                               numbers::DecimalSeparator().toStdString()) ||
        cell != numbers::Parse(numbers::Fixed(document_.model().Reference(band), 2))) {
      return true;
    }
  }
  return false;
}

bool TfmOrvik::Calculate() {
  if (fUpdatingFromCode) return false;
  // Edits → model: what was read before a field that is not a number stays in the model.
  Construction model = document_.model();
  reportedField_ = nullptr;
  try {
    binder_->Read(model, this);
  } catch (const InputError& e) {
    document_.setModel(model);
    dialogs_.errorBox(this, QString::fromStdString(e.what()));
    // Into the field to correct it, where it can be seen.
    QLineEdit* field = inputs_->edit(e.field());
    reportedField_ = field;
    reportedText_ = field->text();
    if (field->isVisibleTo(inputs_->currentWidget()) ||
        field->parentWidget() == inputs_->currentWidget()) {
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
    }
    return false;
  }
  document_.setModel(model);
  inputsEdited_ = false;  // from here on the model holds them
  binder_->ShowOpenAreas(model);
  // Model → results → views (through the document's signal).
  try {
    document_.evaluate();
  } catch (const std::exception& e) {
    dialogs_.errorBox(this, QString::fromStdString(e.what()));
    return false;
  }
  return true;
}

void TfmOrvik::closeEvent(QCloseEvent* event) {
  // Closing never drops changes without asking; Cancel, or a save that does not happen,
  // keeps the window open.
  if (files_->PromptToSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// ---- language ----------------------------------------------------------------------

void TfmOrvik::SetLanguageCommand() {
  languageDialog_->setItemIndex(static_cast<int>(app_.state.getLanguage()));
  dialogs_.exec(*languageDialog_);  // whichever button closed it, the selection counts
  const int index = languageDialog_->itemIndex();
  if (index >= 0 && index < kLanguageCount) app_.state.setLanguage(static_cast<Language>(index));
  ApplyLanguage();
  ShowModelName();
}

}  // namespace orvik
