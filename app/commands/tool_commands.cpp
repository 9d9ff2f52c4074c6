// Tool and information commands.
#include "app/commands/tool_commands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <memory>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/help.h"
#include "app/inputs/input_pages.h"
#include "app/window/main_window.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "tools/about_box.h"
#include "tools/flow_resistivity_calculator.h"
#include "tools/model_dialog.h"
#include "tools/settings_dialog.h"
#include "tools/surface_mass_calculator.h"
#include "tools/update_client.h"
#include "tools/version_window.h"

namespace orvik {

ToolCommands::ToolCommands(TfmOrvik& window) : QObject(&window), window_(window) {
  AppContext& app = window.app();
  // The dialogs of the whole run, in the order the program has always made them.
  modelDialog_ = new TModelDialog(&window);
  settings_ = new TOKBottomDlgSettings(&window);
  lightWallMass_ = new TCalcLWMSurfForm(window.lightWallMaterials(), app.conversion, &window);
  panelMass_ = new TCalcMSurfForm(window.panelMaterials(), app.conversion, &window);
  flowResistivity_ = new TFmCalculator(app.state, app.conversion, &window);

  const auto report = [this](QWidget* dialog) {
    return [this, dialog](const QString& message) { window_.dialogs().errorBox(dialog, message); };
  };
  connect(flowResistivity_, &TFmCalculator::errorOccurred, this, report(flowResistivity_));
  connect(lightWallMass_, &SurfaceMassCalculator::errorOccurred, this, report(lightWallMass_));
  connect(panelMass_, &SurfaceMassCalculator::errorOccurred, this, report(panelMass_));
  connect(settings_, &TOKBottomDlgSettings::unitsChosen, this, &ToolCommands::ChooseUnits);
  connect(settings_, &TOKBottomDlgSettings::unitsGroupLeft, this, [this] {
    window_.dialogs().messageBox(settings_,
                                 QStringLiteral("Please restart Orvik after changing units"),
                                 UserDialogs::Kind::Warning);
  });

  WireCommand("SBModel", "miModel", &ToolCommands::SBModelClick);
  WireCommand("SBSettings", "miSettings", &ToolCommands::SBSettingsClick);
  WireCommand("SBHelp", "miHelp", &ToolCommands::SBHelpClick);
  WireCommand("SBAbout", nullptr, &ToolCommands::SBAboutClick);
  InputPages* inputs = window.inputPages();
  connect(inputs, &InputPages::flowResistivityCalculatorRequested, this,
          &ToolCommands::SBFlowResClick);
  connect(inputs, &InputPages::lightWallMassCalculatorRequested, this,
          &ToolCommands::SBLWCalcMsurfClick);
  connect(inputs, &InputPages::panelMassCalculatorRequested, this, &ToolCommands::SBCalcMSurfClick);
  // F1 reaches the program from whichever window has the focus, dialogs included.
  qApp->installEventFilter(this);
}

void ToolCommands::WireCommand(const char* button, const char* menuItem,
                               void (ToolCommands::*command)()) {
  if (QToolButton* b = window_.toolButton(button)) {
    b->setEnabled(true);
    connect(b, &QToolButton::clicked, this, command);
  }
  if (!menuItem) return;
  if (auto* a = window_.findChild<QAction*>(QString::fromLatin1(menuItem))) {
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, command);
  }
}

bool ToolCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      // The key goes to the focused control; seen on its way to a window, it is the focus
      // widget's.
      const QWidget* focused = qobject_cast<QWidget*>(watched);
      if (!focused) focused = QApplication::focusWidget();
      ShowContextHelp(focused);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---- propagation model and settings ------------------------------------------------------

void ToolCommands::SBModelClick() {
  Document& document = window_.document();
  modelDialog_->setItemIndex(static_cast<int>(document.model().PropagationModel()));
  if (window_.dialogs().exec(*modelDialog_) != QDialog::Accepted) return;
  const int index = modelDialog_->itemIndex();
  if (index < 0 || index >= kAbsorberModelCount) return;
  Construction model = document.model();
  model.SetPropagationModel(static_cast<TAbsorberModel>(index));
  document.setModel(model);
  window_.ShowModelName();
  window_.Calculate();
}

void ToolCommands::SBSettingsClick() {
  Document& document = window_.document();
  settings_->SetShowAlphaNormal(document.model().ShowAlphaNormal());
  settings_->FormShow(window_.app().state.getUnits());
  if (window_.dialogs().exec(*settings_) != QDialog::Accepted) return;
  Construction model = document.model();
  model.SetShowAlphaNormal(settings_->showAlphaNormal());
  document.setModel(model);
  window_.Calculate();
}

void ToolCommands::ChooseUnits(Units units) {
  // At once, whatever button closes the dialog: the factors and unit labels switch, and the
  // inputs show the same construction in the new units.
  window_.app().state.setUnits(units);
  window_.ChangeUnits();
}

// ---- calculators ---------------------------------------------------------------------------

void ToolCommands::SBFlowResClick(int layer) {
  flowResistivity_->FormShow();
  if (window_.dialogs().exec(*flowResistivity_) == QDialog::Accepted) {
    window_.inputPages()->setText(
        layer == 0 ? Parameter::InnerFlowResistivity : Parameter::OuterFlowResistivity,
        flowResistivity_->flowResistivityText());
  }
  window_.Calculate();
}

void ToolCommands::SBLWCalcMsurfClick() {
  lightWallMass_->FormShow();
  if (window_.dialogs().exec(*lightWallMass_) == QDialog::Accepted) {
    try {
      lightWallMass_->CalcMSurf();
    } catch (const ConversionError& e) {
      window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
      return;
    }
    window_.inputPages()->setText(Parameter::LightWallMass, lightWallMass_->GetsurfaceMassString());
  }
  window_.Calculate();
}

void ToolCommands::SBCalcMSurfClick() {
  panelMass_->FormShow();
  if (window_.dialogs().exec(*panelMass_) == QDialog::Accepted) {
    try {
      panelMass_->CalcMSurf();
    } catch (const ConversionError& e) {
      window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
      return;
    }
    window_.inputPages()->setText(Parameter::PanelMass, panelMass_->GetsurfaceMassString());
    // The board's listed stiffness data, not scaled to the entered thickness: the thickness
    // reaches the panel only through its surface mass.
    if (const TPanelMaterial* board = panelMass_->selectedMaterial()) {
      Construction model = window_.document().model();
      model.UpdateFacing([board](TFacingParameter& f) {
        f.ThePanel.EI = board->EI;
        f.ThePanel.Rbeam = board->Rbeam;
        f.ThePanel.Ccore = board->Ccore;
        f.ThePanel.Rcore = board->Rcore;
        f.ThePanel.MaterialType = board->MaterialType;
      });
      window_.document().setModel(model);
    }
  }
  window_.Calculate();
}

// ---- about box and updates -----------------------------------------------------------------

void ToolCommands::SBAboutClick() {
  AppContext& app = window_.app();
  // The main window's content is covered while the box is open.
  auto cover = std::make_unique<QWidget>(&window_);
  cover->setObjectName(QStringLiteral("AboutCover"));
  cover->setGeometry(window_.rect());
  cover->setAutoFillBackground(true);
  cover->raise();
  cover->show();
  auto about = std::make_unique<TfmAbout>(app.updates, &window_);
  connect(about.get(), &TfmAbout::checkForUpdatesRequested, this,
          [this] { CheckForUpdates(updates::CheckMode::OnRequest); });
  connect(about.get(), &TfmAbout::contactLinkActivated, this, &ToolCommands::OpenUrl);
  about->FormShow();
  const int result = window_.dialogs().exec(*about);
  about.reset();
  cover.reset();
  // "Exit Orvik": the program ends through the window's close, which asks about unsaved
  // changes as it always does.
  if (result != QDialog::Accepted) window_.close();
}

void ToolCommands::StartUpCheck() {
  if (window_.app().updates.AutoCheckUpdates) CheckForUpdates(updates::CheckMode::Automatic);
}

void ToolCommands::CheckForUpdates(updates::CheckMode mode) {
  AppContext& app = window_.app();
  UpdateClient client(UpdateClient::Default());
  const std::string latest = client.GetLatestVersion().toStdString();
  const std::optional<updates::VersionNotice> notice =
      updates::NoticeFor(mode, latest, app.version.getVersionString(), app.updates);
  if (!notice) return;
  // On request the about box is open; the answer goes in front of it.
  QWidget* parent = QApplication::activeModalWidget();
  TfmVersion version(*notice, parent ? parent : &window_);
  // At start-up it must not hide behind the start-up window.
  if (!window_.isVisible()) version.setWindowFlag(Qt::WindowStaysOnTopHint);
  const bool ok = window_.dialogs().exec(version) == QDialog::Accepted;
  updates::ApplyAnswer(mode, latest, ok, version.doNotShowAgain(), app.updates);
}

// ---- help ----------------------------------------------------------------------------------

void ToolCommands::SBHelpClick() {
  OpenHelp(help::kStartContext);
}

void ToolCommands::ShowContextHelp(const QWidget* focused) {
  OpenHelp(help::ContextOf(focused));
}

void ToolCommands::OpenHelp(int context) {
  const QUrl url = help::TopicUrl(context);
  if (!url.isValid()) {
    window_.dialogs().errorBox(
        &window_,
        QStringLiteral("The help pages were not found: they belong in %1.")
            .arg(QApplication::applicationDirPath() + QStringLiteral("/../share/orvik/help")));
    return;
  }
  OpenUrl(url);
}

void ToolCommands::OpenUrl(const QUrl& url) {
  if (!window_.dialogs().openUrl(url)) {
    window_.dialogs().messageBox(
        &window_, QStringLiteral("No program to open %1 was found.").arg(url.toDisplayString()),
        UserDialogs::Kind::Warning);
  }
}

}  // namespace orvik
