// The main window.
#include "app/window/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/app_context.h"
#include "app/charts/charts.h"
#include "app/commands/clipboard_commands.h"
#include "app/commands/curve_commands.h"
#include "app/commands/export_commands.h"
#include "app/commands/file_commands.h"
#include "app/commands/print_commands.h"
#include "app/commands/sample_size_commands.h"
#include "app/commands/tool_commands.h"
#include "app/document/document.h"
#include "app/explore/explore_command.h"
#include "app/fit/fit_commands.h"
#include "app/inputs/input_binder.h"
#include "app/inputs/input_pages.h"
#include "app/layers/layer_commands.h"
#include "app/layers/layers_page.h"
#include "app/report/report_painter.h"
#include "app/results/results_view.h"
#include "app/variants/variant_commands.h"
#include "app/variants/variants_page.h"
#include "app/window/artwork.h"
#include "app/window/splash_window.h"
#include "app/window/user_dialogs.h"
#include "app/window/window_title.h"
#include "calc/errors.h"
#include "i18n/language.h"
#include "i18n/language_dialog.h"
#include "i18n/localised_texts.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/model_names.h"
#include "model/number_text.h"
#include "model/parameters.h"
#include "tools/caption_fit.h"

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

// The scrolling frame of the input pages: as large as the pages when there is room, down to a
// part of them when there is not.
class InputArea : public QScrollArea {
 public:
  InputArea(QWidget* pages, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("InputArea"));
    // A frame, not a control: the Tab key passes it by.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(pages);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override {
    return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
  }
  QSize minimumSizeHint() const override {
    // Enough to see the pages' tabs and a field or two; the scroll bars give the rest.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return QSize(std::min(widget()->sizeHint().width(), 20 * fontMetrics().averageCharWidth()),
                 std::min(widget()->sizeHint().height(), 10 * fontMetrics().height())) +
           QSize(bar, bar);
  }
};

}  // namespace

MainWindow::MainWindow(AppContext& app, Document& document, UserDialogs& dialogs, Options options,
                       QWidget* parent)
    : QMainWindow(parent), app_(app), document_(document), dialogs_(dialogs), options_(options) {
  setObjectName(QStringLiteral("TfmOrvik"));
  setWindowIcon(artwork::ProgramIcon());
  LoadMaterialLists();
  // The unit system of the run, before anything shows a value or makes a calculator.
  app_.conversion = ConversionFor(app_.state.getUnits());

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(8);
  inputs_ = new InputPages(app_.conversion);
  layers_ = new LayersPage(app_.conversion, app_.state);
  inputs_->addTab(layers_, QStringLiteral("Layers"));
  inputs_->FitTabs();
  results_ = new ResultsView(central);
  // The input pages keep the size their font gives them; on a screen too small for them and
  // the results side by side, they scroll rather than push the window off the screen.
  inputArea_ = new InputArea(inputs_, central);
  layout->addWidget(inputArea_, 0);
  layout->addWidget(results_, 1);
  setCentralWidget(central);
  binder_ = std::make_unique<InputBinder>(*inputs_, dialogs_, app_.conversion);

  // The commands see the document, the dialog seam and "calculate now".
  const CommandContext context{document_,
                               app_,
                               dialogs_,
                               *this,
                               [this] { return calculate(); },
                               [this] { return ReadReference(); }};
  files_ = std::make_unique<FileCommands>(
      context, [this] { return UnreadEdits(); },
      [this](int page) { results_->pages()->setCurrentIndex(page); });
  curves_ = std::make_unique<CurveCommands>(context);
  variants_ = std::make_unique<VariantCommands>(
      context, [this](int row) { results_->variantsPage()->setCurrent(row); });
  specimen_ = std::make_unique<SpecimenCommands>(context);
  exports_ = std::make_unique<ExportCommands>(context);
  prints_ = std::make_unique<PrintCommands>(
      context,
      [this](QPainter& painter, const QRect& target) {
        // The page names the variants' curves in the chart's legend.
        AbsorptionChart& chart = *results_->absorptionChart();
        chart.setOverlaysInLegend(true);
        RenderChart(chart, painter, target);
        chart.setOverlaysInLegend(false);
      },
      panelBoards_);
  clipboard_ = std::make_unique<ClipboardCommands>(context);
  tools_ = std::make_unique<ToolCommands>(
      context, panelBoards_, lightWallBoards_,
      ToolCommands::Hooks{[this](Parameter p, const QString& text) { inputs_->setText(p, text); },
                          [this] { changeUnits(); }});
  fits_ = std::make_unique<FitCommands>(context);
  layerCommands_ = std::make_unique<LayerCommands>(
      context, [this] { inputs_->setCurrentIndex(static_cast<int>(TAbsorber::taLayers)); });
  title_ = new WindowTitle(*this, document_, [this] { return files_->unsavedChanges(); });
  explore_ = std::make_unique<ExploreCommands>(context);
  BindCommands();
  BuildToolBar();
  BuildMenus();
  BuildStatusBar();
  languageDialog_ = new i18n::TDialogSetLanguage(this);
  tools::FitCaption(languageDialog_);  // wide enough for its title in every language

  // The user's edits go to the document; the views follow the document.
  connect(&document_, &Document::changed, this, &MainWindow::OnDocumentChanged);
  connect(inputs_, &InputPages::calculateRequested, this, &MainWindow::calculate);
  connect(inputs_, &InputPages::clickedIntoField, this, [this](QLineEdit*) {
    if (reportedField_ && reportedField_->text() == reportedText_) return;
    calculate();
  });
  connect(inputs_, &InputPages::inputChanged, &document_, &Document::markStale);
  connect(inputs_, &InputPages::inputChanged, title_, &WindowTitle::update);
  connect(layers_, &LayersPage::calculateRequested, this, &MainWindow::calculate);
  connect(layers_, &LayersPage::clickedIntoField, this, [this](QLineEdit*) {
    if (reportedField_ && reportedField_->text() == reportedText_) return;
    calculate();
  });
  connect(layers_, &LayersPage::inputChanged, &document_, &Document::markStale);
  connect(layers_, &LayersPage::constructionChanged, &document_, &Document::setConstruction);
  connect(layers_, &LayersPage::inputChanged, title_, &WindowTitle::update);
  connect(inputs_, &InputPages::choicesChanged, this, [this](const ConstructionChoices& choices) {
    Construction model = document_.construction();
    ApplyChoices(choices, model);
    document_.setConstruction(model);
  });
  // A page chosen by the keyboard brings its tab into view where the pages scroll.
  connect(inputs_, &QTabWidget::currentChanged, this, [this](int page) {
    const QRect tab = inputs_->tabBar()->tabRect(page);
    const QPoint centre = inputs_->tabBar()->mapTo(inputs_, tab.center());
    inputArea_->ensureVisible(centre.x(), centre.y(), tab.width() / 2 + 8, tab.height() / 2);
  });
  connect(inputs_, &InputPages::absorberChanged, this, [this](int page) {
    Construction model = document_.construction();
    model.SetAbsorber(static_cast<TAbsorber>(page));
    document_.setConstruction(model);
    // A stack still being built is not reported on opening its page: the results wait.
    if (model.Absorber() == TAbsorber::taLayers && FirstStackProblem(model.Stack())) return;
    calculate();
  });
  connect(inputs_, &InputPages::flowResistivityCalculatorRequested, tools_.get(),
          &ToolCommands::openFlowResistivityCalculator);
  connect(inputs_, &InputPages::lightWallMassCalculatorRequested, tools_.get(),
          &ToolCommands::openLightWallMassCalculator);
  connect(inputs_, &InputPages::panelMassCalculatorRequested, tools_.get(),
          &ToolCommands::openPanelMassCalculator);
  connect(results_, &ResultsView::octaveTableClicked, this, &MainWindow::calculate);
  connect(results_, &ResultsView::ratingClicked, &document_, &Document::toggleCriterion);
  connect(results_, &ResultsView::clearReferenceClicked, curves_.get(),
          &CurveCommands::clearReferenceValues);
  connect(results_, &ResultsView::copyAdmittanceClicked, clipboard_.get(),
          &ClipboardCommands::copyAdmittance);
  connect(results_, &ResultsView::pasteClicked, clipboard_.get(), &ClipboardCommands::paste);
  connect(results_, &ResultsView::headerEdited, this, [this] {
    JobHeader header = document_.header();
    results_->GetHeader(header);
    document_.setHeader(header);
  });
  VariantsPage* page = results_->variantsPage();
  connect(page, &VariantsPage::restoreRequested, variants_.get(), &VariantCommands::restore);
  connect(page, &VariantsPage::renameRequested, variants_.get(), &VariantCommands::rename);
  connect(page, &VariantsPage::removeRequested, variants_.get(), &VariantCommands::remove);
  connect(page, &VariantsPage::moveRequested, variants_.get(), &VariantCommands::move);
  connect(page, &VariantsPage::saveRequested, variants_.get(), &VariantCommands::saveAsJob);

  ChainFocus();
  qApp->installEventFilter(this);
  ShowNewJob();
  // The update check of the start-up.
  tools_->StartUpCheck();
  // The input pages whole beside the results at their least, or more; never more than the
  // screen's free area (less a window frame), where the pages then scroll.
  const QSize whole = minimumSizeHint() + inputArea_->sizeHint() - inputArea_->minimumSizeHint();
  QSize opening = QSize(954, 619 + menuBar()->sizeHint().height()).expandedTo(whole);
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QSize frame(8, 40);  // a window manager's border and title bar, until one is known
    opening =
        opening.boundedTo(screen->availableGeometry().size() - frame).expandedTo(minimumSizeHint());
    resize(opening);
    move(screen->availableGeometry().center() - rect().center());
  } else {
    resize(opening);
  }
}

MainWindow::~MainWindow() {
  // The settings of this run are those of the next.
  try {
    app_.configuration.WriteIniFileAtExit();
  } catch (const std::exception& e) {
    dialogs_.errorBox(nullptr, QString::fromStdString(e.what()));
  }
}

// ---- commands ------------------------------------------------------------------------

void MainWindow::BindCommands() {
  using C = Command;
  const auto bind = [this](C command, std::function<void()> handler) {
    handlers_[static_cast<size_t>(command)] = std::move(handler);
  };
  bind(C::Open, [this] { files_->open(); });
  bind(C::Save, [this] { files_->save(); });
  bind(C::SaveAs, [this] { files_->saveAs(); });
  bind(C::AddJobAsVariant, [this] { variants_->addJobs(); });
  bind(C::ExportCsv, [this] { exports_->exportCsv(); });
  bind(C::Print, [this] { prints_->print(); });
  bind(C::ExportPdf, [this] { prints_->exportPdf(); });
  bind(C::Calculate, [this] { calculate(); });
  bind(C::Help, [this] { tools_->help(); });
  bind(C::Exit, [this] { close(); });
  bind(C::Copy, [this] { clipboard_->copy(); });
  bind(C::Paste, [this] { clipboard_->paste(); });
  bind(C::SetComparison, [this] { curves_->setComparison(); });
  bind(C::ClearComparison, [this] { curves_->clearComparison(); });
  bind(C::SetReference, [this] { curves_->setReference(); });
  bind(C::ClearReference, [this] { curves_->clearReference(); });
  bind(C::KeepVariant, [this] { variants_->keep(); });
  bind(C::Settings, [this] { tools_->settings(); });
  bind(C::Model, [this] { tools_->chooseModel(); });
  bind(C::SpecimenSize, [this] { specimen_->setSpecimenSize(); });
  bind(C::FitToMeasurement, [this] { fits_->fitToMeasurement(); });
  bind(C::SetLanguage, [this] { SetLanguage(); });
  bind(C::Explore, [this] { explore_->open(); });
  bind(C::ToggleComparison, [this] { curves_->toggleComparison(); });
  bind(C::ToggleReference, [this] { curves_->toggleReference(); });
  bind(C::ToggleCriterion, [this] { document_.toggleCriterion(); });
  bind(C::About, [this] { tools_->about(); });
  bind(C::EditAsLayers, [this] { layerCommands_->editAsLayers(); });
}

void MainWindow::run(Command command) {
  if (const std::function<void()>& handler = handlers_[static_cast<size_t>(command)]) handler();
  // A latch that was clicked shows what the document now holds, whatever the command did.
  UpdateCommandStates();
}

void MainWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Tools"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(24, 24));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  for (const ToolButtonEntry& entry : ToolButtons()) {
    if (entry.separatorBefore) bar->addSeparator();
    auto* b = new QToolButton(this);
    // The keyboard reaches these commands through the menus and their short-cuts.
    b->setFocusPolicy(Qt::NoFocus);
    b->setObjectName(QString::fromLatin1(entry.objectName));
    b->setIcon(artwork::Icon(QString::fromLatin1(entry.icon)));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(QString::fromLatin1(entry.hint));
    b->setAccessibleName(QString::fromLatin1(entry.hint));
    b->setCheckable(entry.checkable);
    b->setAutoRaise(true);
    bar->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, command = entry.command] { run(command); });
    toolButtons_.emplace_back(entry.command, b);
  }
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  std::array<QMenu*, kMenuCount> menus{};
  for (int i = 0; i < kMenuCount; ++i) {
    menus[static_cast<size_t>(i)] =
        bar->addMenu(QString::fromUtf8(MenuTitles()[static_cast<size_t>(i)]));
  }
  for (const MenuItemEntry& entry : MenuItems()) {
    QMenu* menu = menus[static_cast<size_t>(entry.menu)];
    if (entry.separatorBefore) menu->addSeparator();
    QAction* a = menu->addAction(QString::fromUtf8(entry.text));
    a->setObjectName(QString::fromLatin1(entry.objectName));
    if (*entry.shortcut) {
      a->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
      // Whichever control has the focus: a field's own keys (Ctrl+E moves to its end) give
      // way to the window's commands, see eventFilter.
      a->setShortcutContext(Qt::WindowShortcut);
      shortcuts_.append(a->shortcut());
    }
    if (entry.command == Command::ToggleCriterion) a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, command = entry.command] { run(command); });
    menuItems_.emplace_back(entry.command, a);
  }
}

void MainWindow::ChainFocus() {
  // Every control in drawing order, the left half then the right half.
  focusOrder_ = {inputs_->tabBar()};
  for (QWidget* w : inputs_->focusOrder()) focusOrder_.push_back(w);
  for (QWidget* w : layers_->focusOrder()) focusOrder_.push_back(w);
  focusOrder_.push_back(results_->pages()->tabBar());
  for (QWidget* w : results_->focusOrder()) focusOrder_.push_back(w);
  // The chain as screen readers and Qt's own look-ups see it.
  for (size_t i = 1; i < focusOrder_.size(); ++i) {
    QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
  }
}

bool MainWindow::focusNextPrevChild(bool next) {
  // The Tab key follows the order above and nothing else: Qt's own walk would also stop at
  // each tab widget (which hands the focus to its tab bar a second time) and lose the ring
  // where the chain runs through the hidden pages.
  const QWidget* focus = QApplication::focusWidget();
  const auto at = std::find_if(focusOrder_.begin(), focusOrder_.end(), [focus](const QWidget* w) {
    return w && (w == focus || w->focusProxy() == focus);
  });
  if (!focus || at == focusOrder_.end()) return QMainWindow::focusNextPrevChild(next);
  const auto count = static_cast<std::ptrdiff_t>(focusOrder_.size());
  const std::ptrdiff_t from = at - focusOrder_.begin();
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    const std::ptrdiff_t i = ((next ? from + step : from - step) % count + count) % count;
    QWidget* w = focusOrder_[static_cast<size_t>(i)];
    if (!w || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled()) {
      continue;
    }
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (inputArea_->isAncestorOf(w)) inputArea_->ensureWidgetVisible(w);
    return true;
  }
  return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::UpdateCommandStates() {
  const auto checked = [this](Command command) {
    switch (command) {
      case Command::ToggleComparison:
        return document_.comparison().has_value();
      case Command::ToggleReference:
        return document_.construction().ShowReference();
      case Command::ToggleCriterion:
        return document_.criterion() == criteria::crASTM;
      default:
        return false;
    }
  };
  for (const auto& [command, button] : toolButtons_) {
    if (button->isCheckable()) button->setChecked(checked(command));
  }
  for (const auto& [command, item] : menuItems_) {
    if (item->isCheckable()) item->setChecked(checked(command));
  }
}

QToolButton* MainWindow::toolButton(const char* name) const {
  return findChild<QToolButton*>(QString::fromLatin1(name));
}

// ---- the document's views --------------------------------------------------------------

void MainWindow::OnDocumentChanged(Document::Changes what) {
  using C = Document::Change;
  const Construction& construction = document_.construction();
  if (what & C::Construction) {
    inputs_->ShowConstruction(construction, what.testFlag(C::Replaced));
    layers_->ShowConstruction(construction, what.testFlag(C::Replaced));
    binder_->ShowOpenAreas(construction);
    results_->ShowReferenceValues(construction.ReferenceSpectrum(), what.testFlag(C::Replaced));
    ShowModelName();
    ShowSpecimen();
  }
  if (what & C::Header) results_->ShowJobHeader(document_.header());
  if (what & C::File) ShowFileName();
  if (what & C::Criterion) results_->ShowRatingPanel(document_.criterion());
  if (what & (C::Results | C::Curves | C::Variants)) results_->ShowResults(document_);
  UpdateCommandStates();
}

void MainWindow::ShowModelName() {
  const Construction& model = document_.construction();
  QString name = QString::fromStdString(PropagationModelName(model.PropagationModel()));
  // A stack names the models of its porous layers, each layer having its own.
  if (model.Absorber() == TAbsorber::taLayers) {
    QStringList names;
    for (const LayerElement& e : model.LayerElements()) {
      if (const auto* layer = std::get_if<PorousLayer>(&e)) {
        const QString own = QString::fromStdString(PropagationModelName(layer->model));
        if (!names.contains(own)) names.append(own);
      }
    }
    name = names.join(QStringLiteral(", "));
  }
  // A stack without a porous layer has no model to name.
  statusModel_->setText(
      name.isEmpty() ? QString() : i18n::Texts().LangAbsorberModel + QStringLiteral(":  ") + name);
}

void MainWindow::ShowSpecimen() {
  const SpecimenSize size = document_.construction().Specimen();
  specimenLabel_->setVisible(!size.isStandard());
  if (size.isStandard()) return;
  const ConversionState& conversion = app_.conversion;
  const auto side = [&](double metres) {
    return numbers::General(ToShown(UnitKind::Span, metres, conversion), 4);
  };
  const i18n::VariantWords& words = i18n::WordsOf(app_.state.getLanguage());
  specimenLabel_->setText(QString::fromUtf8(words.specimen) + QLatin1Char(' ') + side(size.width) +
                          QStringLiteral(" \u00d7 ") + side(size.length) + QLatin1Char(' ') +
                          QString::fromStdString(UnitText(UnitKind::Span, conversion)));
  specimenLabel_->setToolTip(QString::fromUtf8(words.specimen));
}

void MainWindow::ShowFileName() {
  const QString& name = document_.fileName();
  statusFile_->setText(name.isEmpty() ? QString() : i18n::Say(i18n::Message::FileStatus).arg(name));
}

void MainWindow::BuildStatusBar() {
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
  // The specimen's size, when it is not the standard one; a click on it opens its dialog.
  specimenLabel_ = new QLabel(this);
  specimenLabel_->setObjectName(QStringLiteral("LbSpecimen"));
  specimenLabel_->setStyleSheet(QStringLiteral(
      "QLabel { color: white; background: #800000; border-radius: 3px; padding: 1px 6px; }"));
  specimenLabel_->setCursor(Qt::PointingHandCursor);
  i18n::SetAccessibleName(specimenLabel_, QStringLiteral("Test specimen"));
  specimenLabel_->installEventFilter(this);
  statusBar()->addPermanentWidget(specimenLabel_);
  specimenLabel_->hide();
}

// ---- start-up ------------------------------------------------------------------------

void MainWindow::ShowNewJob() {
  Construction model = document_.construction();
  ChangeConversionFactors(app_.state, app_.conversion, model);
  inputs_->ChangeUnits();
  // Both thickness fields start at 50 mm, or 2 in in the inch system (50 there would be
  // layers 1.27 m thick).
  const double start =
      ToSI(UnitKind::Length, app_.state.getUnits() == Units::inches ? 2 : 50, app_.conversion);
  model.SetLayerThickness(0, start);
  model.SetLayerThickness(1, start);
  document_.replaceConstruction(model);
  // A new job's header: the Header page's empty fields.
  JobHeader header = document_.header();
  results_->GetHeader(header);
  document_.setHeader(header);
  results_->impedanceChart()->PlotAlphaCircles();
  inputs_->setCurrentIndex(static_cast<int>(document_.construction().Absorber()));
  results_->pages()->setCurrentIndex(0);
  results_->ShowRatingPanel(document_.criterion());
}

void MainWindow::LoadMaterialLists() {
  LoadMaterialList(LoadText(QStringLiteral(":/data/panelMaterial")).toStdString(),
                   MaterialListKind::Panel, panelBoards_);
  LoadMaterialList(LoadText(QStringLiteral(":/data/LWPanelMaterial")).toStdString(),
                   MaterialListKind::LightWall, lightWallBoards_);
}

void MainWindow::Pause(int milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    // After the window is on screen, so that the pause shows it with the start-up window.
    QTimer::singleShot(0, this, &MainWindow::FirstShow);
  }
}

void MainWindow::FirstShow() {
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
  applyLanguage();
  KeepOnScreen();
  calculate();
  document_.markStored();
  // Without a window manager there may be no activation to apply the language; the first
  // one is then made here.
  if (!isActiveWindow()) {
    activateWindow();
    onActivate();
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) onActivate();
  return QMainWindow::event(event);
}

void MainWindow::onActivate() {
  applyLanguage();
  ShowModelName();
  ShowSpecimen();
}

void MainWindow::applyLanguage() {
  i18n::ChangeLanguage(static_cast<int>(app_.state.getLanguage()), QApplication::topLevelWidgets());
  AssignMnemonics(menuBar());
  layers_->ApplyLanguage();
  inputs_->FitTabs();
  // The tables set the open-area labels to their bare caption; the percentages stay.
  binder_->ShowOpenAreas(document_.construction());
  ShowFileName();
  title_->update();
  // Texts the results view makes from the language's words ("Class B").
  results_->ShowResults(document_);
}

void MainWindow::SetLanguage() {
  languageDialog_->setItemIndex(static_cast<int>(app_.state.getLanguage()));
  dialogs_.exec(*languageDialog_);  // whichever button closed it, the selection counts
  const int index = languageDialog_->itemIndex();
  if (index >= 0 && index < kLanguageCount) app_.state.setLanguage(static_cast<Language>(index));
  applyLanguage();
  ShowModelName();
  ShowSpecimen();
}

// ---- the window on the screen ---------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* event) {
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

void MainWindow::KeepOnScreen() {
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

// ---- reading the inputs --------------------------------------------------------------

void MainWindow::changeUnits() {
  // The construction stays what it is: edited numbers are read in the units they were typed
  // in, and every field is shown again in the new ones (50 mm becomes 1.969 in, not 50 in,
  // nor the inch system's start value of 2 in). A field that holds no number keeps its text
  // for the next calculation to report.
  Construction model = document_.construction();
  binder_->ReadNumbers(model);
  layers_->ReadNumbers(model);
  // Only the factors and labels: the inch system's own start values are for a new run.
  app_.conversion = ConversionFor(app_.state.getUnits());
  inputs_->ChangeUnits();
  layers_->ChangeUnits();
  document_.setConstruction(model);
}

bool MainWindow::UnreadEdits() const {
  return inputs_->hasEdits() || layers_->hasEdits() ||
         results_->ReferenceColumnDiffers(document_.construction().ReferenceSpectrum());
}

bool MainWindow::hasUnsavedChanges() const {
  return files_->unsavedChanges();
}

bool MainWindow::ReadReference() {
  spectrum values = document_.construction().ReferenceSpectrum();
  if (const std::optional<QString> problem = results_->ReadReferenceColumn(values)) {
    dialogs_.errorBox(this, *problem);
    return false;
  }
  document_.setReferenceValues(values);
  return true;
}

bool MainWindow::calculate() {
  // Edits → construction: what was read before a field that is not a number is kept.
  Construction model = document_.construction();
  reportedField_ = nullptr;
  try {
    binder_->Read(model, this);
  } catch (const InputError& e) {
    document_.setConstruction(model);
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
  // The Layers page's edits; its values and stack are checked on a Layers construction.
  try {
    layers_->Read(model, model.Absorber() == TAbsorber::taLayers);
  } catch (const LayerInputError& e) {
    document_.setConstruction(model);
    dialogs_.errorBox(this, QString::fromStdString(e.what()));
    if (inputs_->currentWidget() == layers_) {
      reportedField_ = layers_->FocusField(e.position(), e.field());
      if (reportedField_) reportedText_ = reportedField_->text();
    }
    return false;
  }
  document_.setConstruction(model);
  // Construction → results → views (through the document's signal).
  try {
    document_.evaluate();
  } catch (const std::exception& e) {
    dialogs_.errorBox(this, i18n::ErrorText(e));
    return false;
  }
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == specimenLabel_ && event->type() == QEvent::MouseButtonRelease) {
    run(Command::SpecimenSize);
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    // A field would take a command's key for its own editing; the command wins.
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this && shortcuts_.contains(pressed)) {
      event->ignore();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    // Ctrl+PgUp and Ctrl+PgDn turn the pages of the page control the focus is in, as
    // Ctrl+Tab and Ctrl+Shift+Tab do.
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this && key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
      for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
          const int step = key->key() == Qt::Key_PageDown ? 1 : tabs->count() - 1;
          tabs->setCurrentIndex((tabs->currentIndex() + step) % tabs->count());
          return true;
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing never drops changes without asking; Cancel, or a save that does not happen,
  // keeps the window open.
  if (files_->promptToSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace orvik
