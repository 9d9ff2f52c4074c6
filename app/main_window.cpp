// The main window.
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/app_context.h"
#include "app/artwork.h"
#include "app/charts.h"
#include "app/input_pages.h"
#include "app/qt_numbers.h"
#include "app/results_view.h"
#include "app/splash_window.h"
#include "app/user_dialogs.h"
#include "calc/errors.h"
#include "driver/job_io.h"
#include "i18n/language.h"
#include "i18n/language_dialog.h"
#include "i18n/localised_texts.h"
#include "model/atomic_file.h"
#include "model/model_names.h"

namespace orvik {
namespace {

// Bands 4..27 (50 Hz to 10 kHz): the bands the window shows.
constexpr int kFirstShown = 4;
constexpr int kLastShown = 27;
constexpr double kNoCurve = 10;  // above the chart's range: nothing is drawn

QString LoadText(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll());
}

}  // namespace

// Builds the window in a fixed order: the input pages and the results view first, because the tool
// bar, menus and signal connections below refer to them, then `FormCreate` to make the model and
// fill the pages, and only then the size and position. The absorber lambda reads `fModel`, which
// `FormCreate` creates after the connection, so it relies on the signal not firing before then.
TfmOrvik::TfmOrvik(AppContext& app, UserDialogs& dialogs, Options options, QWidget* parent)
    : QMainWindow(parent), app_(app), dialogs_(dialogs), options_(options) {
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
  // The input pages keep their own width (stretch 0) and stay at the top; the results view takes
  // all the width that is left over (stretch 1).
  layout->addWidget(inputs_, 0, Qt::AlignTop);
  layout->addWidget(results_, 1);
  setCentralWidget(central);

  BuildToolBar();
  BuildMenus();
  statusModel_ = new QLabel(this);
  statusModel_->setObjectName(QStringLiteral("StatusModel"));
  statusModel_->setMinimumWidth(300);
  statusModel_->setAccessibleName(tr("Propagation model"));
  statusFile_ = new QLabel(this);
  statusFile_->setObjectName(QStringLiteral("StatusFile"));
  statusFile_->setAccessibleName(tr("Job file"));
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->addWidget(statusModel_);
  statusBar()->addWidget(statusFile_, 1);

  languageDialog_ = new i18n::TDialogSetLanguage(this);

  connect(inputs_, &InputPages::calculateRequested, this, &TfmOrvik::Calculate);
  connect(inputs_, &InputPages::inputChanged, results_, &ResultsView::MarkStale);
  connect(inputs_, &InputPages::absorberChanged, this, [this](int page) {
    fModel->setAbsorber(static_cast<TAbsorber>(page));
    Calculate();
  });
  connect(results_, &ResultsView::octaveTableClicked, this, &TfmOrvik::Calculate);
  connect(results_, &ResultsView::ratingClicked, this, &TfmOrvik::ToggleCriterion);
  connect(results_, &ResultsView::clearReferenceClicked, this, &TfmOrvik::ClearReferenceFig);

  FormCreate();
  // The menu bar's height is added so that the area below it keeps 954 by 619 pixels.
  resize(954, 619 + menuBar()->sizeHint().height());
  if (const QScreen* screen = QApplication::primaryScreen()) {
    // Centres the window on the primary screen's free area; with no primary screen the window
    // stays where Qt put it.
    move(screen->availableGeometry().center() - rect().center());
  }
}

// Writing the settings must not throw out of the destructor, so any failure is only shown. The box
// gets no parent because the window is already being torn down.
TfmOrvik::~TfmOrvik() {
  // FormDestroy: the settings of this run are those of the next.
  try {
    app_.configuration.WriteIniFile();
  } catch (const std::exception& e) {
    dialogs_.errorBox(nullptr, QString::fromStdString(e.what()));
  }
}

// The hint text serves as both tooltip and accessible name. Auto-raise draws the button flat until
// the pointer is over it.
QToolButton* TfmOrvik::ToolButton(const char* name, const char* icon, const QString& hint,
                                  bool checkable) {
  auto* b = new QToolButton(this);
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
  // Returns the button it adds, so that a single expression can both place a button and connect or
  // disable it.
  const auto add = [&](QToolButton* b) {
    bar->addWidget(b);
    return b;
  };
  connect(add(ToolButton("SBOpen", "open", QStringLiteral("Open file"))), &QToolButton::clicked,
          this, &TfmOrvik::SBOpenClick);
  connect(add(ToolButton("SBSave", "save", QStringLiteral("Save"))), &QToolButton::clicked, this,
          &TfmOrvik::SBSaveClick);
  // A button that is added with no connection is disabled, so it shows but does nothing.
  add(ToolButton("SBPrint", "print", QStringLiteral("Print table")))->setEnabled(false);
  bar->addSeparator();
  QToolButton* calc =
      add(ToolButton("SBCalculate", "calculate", QStringLiteral("Calculate (=F9)")));
  connect(calc, &QToolButton::clicked, this, &TfmOrvik::Calculate);
  // The three checkable buttons are kept as members because their checked state is read and set
  // later, in `ShowRatingPanel`, `ControlComparison` and `ControlReference`.
  SBNRC_Aw_ = add(ToolButton("SBNRC_Aw", "nrc_aw", QStringLiteral("toggle NRC/Aw"), true));
  connect(SBNRC_Aw_, &QToolButton::clicked, this, &TfmOrvik::ToggleCriterion);
  add(ToolButton("SBModel", "model", QStringLiteral("Select absorber model")))->setEnabled(false);
  SBSetComp_ =
      add(ToolButton("SBSetComp", "comparison", QStringLiteral("Set/Clear Comparison"), true));
  connect(SBSetComp_, &QToolButton::clicked, this, &TfmOrvik::ControlComparison);
  SBSetRef_ = add(ToolButton("SBSetRef", "reference", QStringLiteral("Set/Clear Reference"), true));
  connect(SBSetRef_, &QToolButton::clicked, this, &TfmOrvik::ControlReference);
  bar->addSeparator();
  add(ToolButton("SBSettings", "settings", QStringLiteral("Change settings")))->setEnabled(false);
  add(ToolButton("SBCopy", "copy", QStringLiteral("Copy alpha spectrum to clipboard")))
      ->setEnabled(false);
  add(ToolButton("SBHelp", "help", QStringLiteral("help")))->setEnabled(false);
  add(ToolButton("SBAbout", "about", QStringLiteral("About")))->setEnabled(false);
}

QAction* TfmOrvik::MenuItem(QMenu* menu, const char* name, const QString& text,
                            const QKeySequence& shortcut) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  // An empty key sequence leaves the action with no shortcut at all.
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  return a;
}

void TfmOrvik::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  connect(MenuItem(file, "miOpen", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, &TfmOrvik::SBOpenClick);
  connect(MenuItem(file, "miSave", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &TfmOrvik::SBSaveClick);
  connect(MenuItem(file, "miSaveAs", QStringLiteral("Save as"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          &QAction::triggered, this, &TfmOrvik::miSaveAsClick);
  MenuItem(file, "miPrint", QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P))
      ->setEnabled(false);
  // F9 reaches `Calculate` through this menu action; the tool button only shows the key in its
  // hint.
  QAction* calc = MenuItem(file, "miCalculate", QStringLiteral("Calc"), QKeySequence(Qt::Key_F9));
  connect(calc, &QAction::triggered, this, &TfmOrvik::Calculate);
  MenuItem(file, "miHelp", QStringLiteral("Help"))->setEnabled(false);
  file->addSeparator();
  // Exit goes through `close()`, so `closeEvent` still gets its chance to offer a save.
  connect(MenuItem(file, "miExit", QStringLiteral("Exit")), &QAction::triggered, this,
          &QWidget::close);

  QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
  MenuItem(edit, "miCopy", QStringLiteral("Copy"))->setEnabled(false);
  MenuItem(edit, "miPaste", QStringLiteral("Paste"))->setEnabled(false);

  QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
  // "Set Comparison" only shows Ctrl+S: the key belongs to File ▸ Save.
  connect(MenuItem(tools, "miSetComparison", QStringLiteral("Set Comparison\tCtrl+S")),
          &QAction::triggered, this, &TfmOrvik::SetComparison);
  connect(MenuItem(tools, "miClearComparison", QStringLiteral("Clear Comparison")),
          &QAction::triggered, this, &TfmOrvik::ClearComparison);
  connect(MenuItem(tools, "miSetReference", QStringLiteral("Set Reference"),
                   QKeySequence(Qt::CTRL | Qt::Key_R)),
          &QAction::triggered, this, &TfmOrvik::SetReference);
  connect(MenuItem(tools, "miClearReference", QStringLiteral("Clear reference")),
          &QAction::triggered, this, &TfmOrvik::ClearReference);
  tools->addSeparator();
  MenuItem(tools, "miSettings", QStringLiteral("Settings..."))->setEnabled(false);
  MenuItem(tools, "miModel", QStringLiteral("Change propagation model..."))->setEnabled(false);
  connect(MenuItem(tools, "miSetLanguage", QStringLiteral("Set Language...")), &QAction::triggered,
          this, &TfmOrvik::SetLanguageCommand);
}

// Creates a fresh model and puts the window into its start state. `DisplayModelData` first fills
// reference cells 4 to 24 from the model, and the loop below then overwrites every shown band's
// cell with "0".
void TfmOrvik::FormCreate() {
  fModel = std::make_shared<TOrvikModel>();
  ChangeUnits();
  DisplayModelData();
  JobFileSaved = false;
  // For bands 4 to 27, the reference and comparison values are set to `kNoCurve` so that neither
  // curve is drawn, and each admittance starts at zero.
  for (int band = kFirstShown; band <= kLastShown; ++band) {
    fModel->setAlphaRef(band, kNoCurve);
    app_.results.AlphaComparison[band] = kNoCurve;
    results_->setRefCell(band, QStringLiteral("0"));
    app_.results.Admittance[band] = TComplex::Zero();
  }
  LoadMaterialLists();
  results_->impedanceChart()->PlotAlphaCircles();
  // The input page that is shown follows the absorber the new model starts with.
  inputs_->setCurrentIndex(static_cast<int>(fModel->getAbsorber()));
  results_->pages()->setCurrentIndex(0);
  // From here on `Calculate` does real work; until now it returned at once.
  fUpdatingFromCode = false;
  // Both thickness edits start at 50, in either unit system.
  inputs_->setText(InputField::EdInnerThickness, QStringLiteral("50"));
  inputs_->setText(InputField::EdThickness, QStringLiteral("50"));
}

void TfmOrvik::LoadMaterialLists() {
  // A resource that cannot be opened gives an empty text, so the list is loaded from an empty
  // string rather than failing here.
  LoadMaterialList(LoadText(QStringLiteral(":/data/panelMaterial")).toStdString(),
                   MaterialListKind::Panel, PanelMaterials);
  LoadMaterialList(LoadText(QStringLiteral(":/data/LWPanelMaterial")).toStdString(),
                   MaterialListKind::LightWall, LWPanelMaterials);
}

// Waits without blocking painting by running a nested event loop until the timer ends it. User
// input is held back during the wait, so clicks and keys cannot run commands in the middle of
// start-up. A zero or negative time returns at once.
void TfmOrvik::Pause(int milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TfmOrvik::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // `shown_` lets `FormShow` run once only, even if the window is hidden and shown again.
  if (!shown_) {
    shown_ = true;
    // After the window is on screen, so that the pause shows it with the start-up window.
    QTimer::singleShot(0, this, &TfmOrvik::FormShow);
  }
}

// The start-up sequence: the splash window stays in front for one pause, then closes. Pending
// events are processed so the window repaints without it, and after a second pause the first
// calculation and the rating panel are shown.
void TfmOrvik::FormShow() {
  if (splash_) splash_->raise();  // stays in front of the window until it closes
  Pause(options_.firstShowPauseMs);
  if (splash_) {
    splash_->close();
    splash_->deleteLater();
    // Cleared so that the `splash_` checks above skip the splash window from now on; `deleteLater`
    // frees it once control is back in the event loop.
    splash_ = nullptr;
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Pause(options_.firstShowPauseMs);
  results_->pages()->setCurrentIndex(0);
  Calculate();
  ShowRatingPanel();
  // Without a window manager there may be no activation to apply the language; the first
  // one is then made here.
  if (!isActiveWindow()) {
    activateWindow();
    FormActivate();
  }
}

bool TfmOrvik::event(QEvent* event) {
  // Each time the window becomes active, the language is applied again and the model name is
  // refreshed, before the base class handles the event.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

void TfmOrvik::FormActivate() {
  ApplyLanguage();
  ShowModelName();
}

void TfmOrvik::ApplyLanguage() {
  // Changes the texts of both this window and the language dialog, then refits the input tabs to
  // the new texts.
  i18n::ChangeLanguage(static_cast<int>(app_.state.getLanguage()), languageWindows());
  inputs_->FitTabs();
}

QList<QWidget*> TfmOrvik::languageWindows() const {
  // The list needs non-const pointers, and this method is const, so the cast is needed to put the
  // window itself in the list.
  return {const_cast<TfmOrvik*>(this), languageDialog_};
}

void TfmOrvik::DisplayModelData() {
  inputs_->DisplayModelData(*fModel);
  // Only bands 4 to 24 get a cell value here, each shown with two decimals.
  for (int band = kFirstShown; band <= 24; ++band) {
    results_->setRefCell(band, numbers::Fixed(fModel->getAlphaRef(band), 2));
  }
}

void TfmOrvik::ChangeUnits() {
  ChangeConversionFactors(app_.state, app_.conversion, *fModel);
  inputs_->ChangeUnits();
}

void TfmOrvik::ShowModelName() {
  statusModel_->setText(i18n::Texts().LangAbsorberModel + QStringLiteral(":  ") +
                        QString::fromStdString(PropagationModelName(fModel->getAbsorberModel())));
}

void TfmOrvik::ShowRatingPanel() {
  const criteria c = app_.state.getCriterion();
  // The button is checked exactly when the criterion is `crASTM`, so one click on it through
  // `ToggleCriterion` switches between the two criteria.
  SBNRC_Aw_->setChecked(c == criteria::crASTM);
  results_->ShowRatingPanel(c);
}

void TfmOrvik::ToggleCriterion() {
  app_.state.toggleCriterion();
  ShowRatingPanel();
}

void TfmOrvik::Calculate() {
  // While `fUpdatingFromCode` is set (during file loading and before `FormCreate` ends), the many
  // field changes made by code do not each start a calculation.
  if (fUpdatingFromCode) return;
  try {
    // The window itself is passed in as the driver's view of the inputs; the driver reads and
    // writes fields through `text`, `setText` and the other methods at the end of this file.
    orvik::Calculate(*this, *fModel, app_.conversion, app_.results);
  } catch (const std::exception& e) {
    // A text that is not a number, or the complex division check: the user sees the
    // message and keeps working; what was read before stays in the model.
    dialogs_.errorBox(this, QString::fromStdString(e.what()));
    return;
  }
  // Reached only after a calculation that succeeded; after an error, the results from before stay
  // on screen.
  results_->Present(app_.results, *fModel);
}

// ---- job files -----------------------------------------------------------------------

namespace {

const QString kOpenFilter = QStringLiteral("Absorber data files (*.abs)");
const QString kSaveFilter = QStringLiteral("Absorb data files (*.abs)");

}  // namespace

void TfmOrvik::SBOpenClick() {
  const std::optional<QString> chosen = dialogs_.openFileName(this, kOpenFilter);
  if (!chosen) return;
  // The old target and status text are kept so that they can be put back if the file cannot be
  // read.
  const QString previousTarget = saveTarget_;
  const QString previousStatus = statusFile_->text();
  fUpdatingFromCode = true;
  saveTarget_ = *chosen;
  statusFile_->setText(QStringLiteral("File: ") + *chosen);
  if (OpenJobFile(*chosen)) {
    // `OpenJobFile` has already cleared `fUpdatingFromCode`, so this calculation does run.
    Calculate();
  } else {
    // A Save must never silently replace a file that could not be read.
    saveTarget_ = previousTarget;
    statusFile_->setText(previousStatus);
  }
}

bool TfmOrvik::OpenJobFile(const QString& fileName) {
  fUpdatingFromCode = true;
  JobOpenEvents events;
  // These callbacks are called by the reader while the file is being read: once the header is in,
  // for each warning, when a legacy file starts, and when a legacy model has been read.
  events.headerRead = [this] { results_->ShowJobHeader(fHeader); };
  events.warning = [this](const std::string& message) {
    dialogs_.messageBox(this, QString::fromStdString(message), UserDialogs::Kind::Information);
  };
  events.legacyStarted = [this] { results_->MarkStale(); };
  events.legacyModelRead = [this] { DisplayModelData(); };
  const JobOpenResult result =
      orvik::OpenJobFile(fileName.toStdString(), fHeader, *fModel, app_.version, events);
  // The window is brought up to date for whichever format was detected, whether or not the read
  // then finished.
  if (result.format == JobOpenResult::Format::Xml) {
    DisplayModelData();
    ShowModelName();
    SBSetRef_->setChecked(fModel->getShowAlphaRef());
  } else if (result.format == JobOpenResult::Format::Legacy) {
    AfterLegacyRead(result.legacy);
  }
  // Cleared before the error box, so that calculations are allowed again while the message is
  // showing.
  fUpdatingFromCode = false;
  if (!result.opened) {
    QString message = QStringLiteral("\"%1\" could not be read: %2")
                          .arg(fileName, QString::fromStdString(result.problem));
    if (result.partlyRead) {
      message += QStringLiteral(
          "\nThe values read before the problem have been taken over; the others are as "
          "they were.");
    }
    dialogs_.errorBox(this, message);
  }
  return result.opened;
}

void TfmOrvik::AfterLegacyRead(const LegacyJobResult& legacy) {
  // A legacy file with no absorber line puts both the input pages and the result pages back on
  // their first page.
  if (!legacy.absorberLineRead) {
    inputs_->setCurrentIndex(0);
    results_->pages()->setCurrentIndex(0);
  } else {
    results_->pages()->setCurrentIndex(legacy.resultsPage);
  }
  // The file's two switches, with what their buttons do when clicked.
  SBSetRef_->setChecked(legacy.referenceSwitchDown);
  // `fUpdatingFromCode` is still set at this point, so the `Calculate` that `ControlReference`
  // ends with returns at once; the caller calculates after the load.
  ControlReference();
  app_.state.setCriterion(legacy.ratingSwitchDown ? criteria::crASTM : criteria::crISO);
  ShowRatingPanel();
}

void TfmOrvik::SBSaveClick() {
  // Calculates first so that the model holds the current inputs before they are saved; the header
  // is taken from the results view.
  Calculate();
  results_->GetHeader(fHeader);
  // `JobFileSaved` becomes true only after a save that succeeded, so the first Save of a run, even
  // after opening a file, asks for a name, with the current target proposed.
  if (JobFileSaved) {
    SaveJobFile(saveTarget_);
  } else {
    SaveJobFileAs();
  }
}

void TfmOrvik::miSaveAsClick() {
  Calculate();
  results_->GetHeader(fHeader);
  SaveJobFileAs();
}

void TfmOrvik::SaveJobFileAs() {
  const std::optional<QString> chosen = dialogs_.saveFileName(this, kSaveFilter, saveTarget_);
  // A cancelled dialog leaves both the target and the saved flag as they were.
  if (!chosen) return;
  saveTarget_ = *chosen;
  SaveJobFile(*chosen);
}

bool TfmOrvik::SaveJobFile(const QString& fileName) {
  // Copies reference cells 4 to 24 into the model first. A cell that is not a number stops the
  // save with its message, and nothing is written.
  for (int band = kFirstShown; band <= 24; ++band) {
    try {
      fModel->setAlphaRef(band, numbers::Parse(results_->refCell(band)));
    } catch (const ConversionError& e) {
      dialogs_.errorBox(this, QString::fromStdString(e.what()));
      return false;
    }
  }
  try {
    SaveXmlJobFile(fileName.toStdString(), fHeader, *fModel, app_.state, app_.version);
  } catch (const FileWriteError& e) {
    dialogs_.errorBox(this, QString::fromStdString(e.what()));
    return false;
  }
  // Only a save that happened counts: closing asks again after a failed one.
  JobFileSaved = true;
  return true;
}

void TfmOrvik::closeEvent(QCloseEvent* event) {
  // The question is asked only while no save has succeeded in this run. The window closes in every
  // case, whether the save was done, cancelled or failed.
  if (!JobFileSaved && dialogs_.askYesNo(this, QStringLiteral("Do you want to save the changes"))) {
    SBSaveClick();
  }
  event->accept();
}

// ---- comparison and reference --------------------------------------------------------

void TfmOrvik::ControlComparison() {
  // When checked, the most recent random-incidence alpha of each band becomes the comparison
  // curve. When unchecked, every band gets `kNoCurve`, so the curve disappears. `Calculate` then
  // redraws.
  for (int band = kFirstShown; band <= kLastShown; ++band) {
    app_.results.AlphaComparison[band] =
        SBSetComp_->isChecked() ? app_.results.AlphaRandom[band] : kNoCurve;
  }
  Calculate();
}

void TfmOrvik::SetComparison() {
  // The button state is set first because `ControlComparison` reads it to decide what to do.
  SBSetComp_->setChecked(true);
  ControlComparison();
}

void TfmOrvik::ClearComparison() {
  SBSetComp_->setChecked(false);
  ControlComparison();
}

void TfmOrvik::ControlReference() {
  const bool shown = SBSetRef_->isChecked();
  fModel->setShowAlphaRef(shown);
  // When the reference is hidden, each band gets -1. When shown, each cell from 4 to 27 is parsed.
  // A bad cell stops the loop with a message: the bands before it keep their new values and no
  // calculation follows.
  for (int band = kFirstShown; band <= kLastShown; ++band) {
    if (!shown) {
      fModel->setAlphaRef(band, -1);
      continue;
    }
    try {
      fModel->setAlphaRef(band, numbers::Parse(results_->refCell(band)));
    } catch (const ConversionError& e) {
      dialogs_.errorBox(this, QString::fromStdString(e.what()));
      return;
    }
  }
  Calculate();
}

void TfmOrvik::SetReference() {
  SBSetRef_->setChecked(true);
  fModel->setShowAlphaRef(true);
  ControlReference();
}

void TfmOrvik::ClearReference() {
  SBSetRef_->setChecked(false);
  fModel->setShowAlphaRef(false);
  ControlReference();
}

void TfmOrvik::ClearReferenceFig() {
  // The cells are zeroed before clearing, so that the next Set Reference starts from zeros.
  for (int band = kFirstShown; band <= kLastShown; ++band) {
    results_->setRefCell(band, QStringLiteral("0"));
  }
  ClearReference();
}

// ---- language ----------------------------------------------------------------------

void TfmOrvik::SetLanguageCommand() {
  languageDialog_->setItemIndex(static_cast<int>(app_.state.getLanguage()));
  // The selection is read back however the dialog was closed.
  dialogs_.exec(*languageDialog_);  // whichever button closed it, the selection counts
  const int index = languageDialog_->itemIndex();
  // An index outside the known languages leaves the language unchanged, but the texts are applied
  // again anyway.
  if (index >= 0 && index < kLanguageCount) app_.state.setLanguage(static_cast<Language>(index));
  ApplyLanguage();
  ShowModelName();
}

// ---- the driver's view of the window -------------------------------------------------

std::string TfmOrvik::text(InputField field) {
  // Converts the input page's field text to a `std::string` for the driver.
  return inputs_->text(field).toStdString();
}

void TfmOrvik::setText(InputField field, const std::string& text) {
  inputs_->setText(field, QString::fromStdString(text));
}

bool TfmOrvik::checked(InputCheck check) {
  return inputs_->checked(check);
}

int TfmOrvik::perfPatternIndex() {
  return inputs_->perfPatternIndex();
}

// Asks for a missing value through an input box, with the question built from the localised texts
// and the field's name. Fields not listed in the switch get an empty name, so the question is just
// the two texts joined. The same text serves as title and prompt; a cancel gives `std::nullopt`.
std::optional<std::string> TfmOrvik::askForValue(InputField field, const std::string& defaultText) {
  const i18n::LocalisedTexts& t = i18n::Texts();
  QString name;
  switch (field) {
    case InputField::EdLWThickness:
      name = t.LangLightWallThickness;
      break;
    case InputField::EdLWMass:
      name = t.LangLightWallMass;
      break;
    case InputField::EdInnerThickness:
      name = t.LangLayer1Thickness;
      break;
    case InputField::EdInnerR1:
      name = t.LangLayer1FlowRes;
      break;
    case InputField::EdThickness:
      name = t.LangLayer2Thickness;
      break;
    case InputField::TxtR1:
      name = t.LangLayer2FlowRes;
      break;
    case InputField::EdClothFRes:
      name = t.LangClothFlowRes;
      break;
    default:
      break;
  }
  const QString question = t.LangNoValueFor + name + t.LangEnterOne;
  const std::optional<QString> answer =
      dialogs_.inputBox(this, question, question, QString::fromStdString(defaultText));
  if (!answer) return std::nullopt;
  return answer->toStdString();
}

void TfmOrvik::showOpenArea(OpenAreaLabel label, double fraction) {
  // The fraction is written with the localised label and the current decimal separator, so it
  // matches the numbers shown elsewhere in the window.
  inputs_->openAreaLabel(label)->setText(QString::fromStdString(
      OpenAreaText(i18n::Texts().LangOpenArea.toStdString(), fraction, decimalSeparator())));
}

std::string TfmOrvik::decimalSeparator() {
  return numbers::DecimalSeparator().toStdString();
}

}  // namespace orvik
