// Tool and information commands.
#include "app/commands/tool_commands.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/help.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "i18n/message_texts.h"
#include "i18n/update_texts.h"
#include "tools/about_box.h"
#include "tools/flow_resistivity_calculator.h"
#include "tools/model_dialog.h"
#include "tools/settings_dialog.h"
#include "tools/surface_mass_calculator.h"
#include "tools/update_client.h"
#include "tools/version_window.h"

namespace orvik {

ToolCommands::ToolCommands(const CommandContext& context, const PanelMaterialList& panelBoards,
                           const PanelMaterialList& lightWallBoards, Hooks hooks, QObject* parent)
    : QObject(parent), context_(context), hooks_(std::move(hooks)) {
  AppContext& app = context_.app;
  QWidget* window = &context_.window;
  // The dialogs of the whole run, in the order the program has always made them.
  modelDialog_ = new TModelDialog(window);
  settings_ = new TOKBottomDlgSettings(window);
  lightWallMass_ = new TCalcLWMSurfForm(lightWallBoards, app.conversion, window);
  panelMass_ = new TCalcMSurfForm(panelBoards, app.conversion, window);
  flowResistivity_ = new TFmCalculator(app.state, app.conversion, window);

  const auto report = [this](QWidget* dialog) {
    return [this, dialog](const QString& message) { context_.dialogs.errorBox(dialog, message); };
  };
  connect(flowResistivity_, &TFmCalculator::errorOccurred, this, report(flowResistivity_));
  connect(lightWallMass_, &SurfaceMassCalculator::errorOccurred, this, report(lightWallMass_));
  connect(panelMass_, &SurfaceMassCalculator::errorOccurred, this, report(panelMass_));
  connect(settings_, &TOKBottomDlgSettings::unitsChosen, this, &ToolCommands::ChooseUnits);
  // F1 reaches the program from whichever window has the focus, dialogs included.
  qApp->installEventFilter(this);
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

void ToolCommands::chooseModel() {
  Document& document = context_.document;
  modelDialog_->setItemIndex(static_cast<int>(document.construction().PropagationModel()));
  if (context_.dialogs.exec(*modelDialog_) != QDialog::Accepted) return;
  const int index = modelDialog_->itemIndex();
  if (index < 0 || index >= kAbsorberModelCount) return;
  Construction model = document.construction();
  model.SetPropagationModel(static_cast<TAbsorberModel>(index));
  document.setConstruction(model);
  context_.calculate();
}

void ToolCommands::settings() {
  Document& document = context_.document;
  const Units before = context_.app.state.getUnits();
  settings_->SetShowAlphaNormal(document.construction().ShowAlphaNormal());
  settings_->FormShow(before);
  if (context_.dialogs.exec(*settings_) != QDialog::Accepted) return;
  document.setShowAlphaNormal(settings_->showAlphaNormal());
  context_.calculate();
  // The units switched at the click; once the dialog is closed, one sentence tells what
  // changed with them.
  const Units now = context_.app.state.getUnits();
  if (now != before) {
    context_.dialogs.messageBox(
        &context_.window,
        i18n::Say(now == Units::inches ? i18n::Message::UnitsNowInches
                                       : i18n::Message::UnitsNowMillimetres),
        UserDialogs::Kind::Information);
  }
}

void ToolCommands::ChooseUnits(Units units) {
  // At once, whatever button closes the dialog: the factors and unit labels switch, and the
  // inputs show the same construction in the new units.
  context_.app.state.setUnits(units);
  hooks_.changeUnits();
}

// ---- calculators ---------------------------------------------------------------------------

void ToolCommands::openFlowResistivityCalculator(int layer) {
  flowResistivity_->FormShow();
  if (context_.dialogs.exec(*flowResistivity_) == QDialog::Accepted) {
    hooks_.enterValue(
        layer == 0 ? Parameter::InnerFlowResistivity : Parameter::OuterFlowResistivity,
        flowResistivity_->flowResistivityText());
  }
  context_.calculate();
}

void ToolCommands::openLightWallMassCalculator() {
  lightWallMass_->FormShow();
  if (context_.dialogs.exec(*lightWallMass_) == QDialog::Accepted) {
    try {
      lightWallMass_->CalcMSurf();
    } catch (const ConversionError& e) {
      context_.dialogs.errorBox(&context_.window, i18n::ErrorText(e));
      return;
    }
    hooks_.enterValue(Parameter::LightWallMass, lightWallMass_->GetsurfaceMassString());
  }
  context_.calculate();
}

void ToolCommands::openPanelMassCalculator() {
  panelMass_->FormShow();
  if (context_.dialogs.exec(*panelMass_) == QDialog::Accepted) {
    try {
      panelMass_->CalcMSurf();
    } catch (const ConversionError& e) {
      context_.dialogs.errorBox(&context_.window, i18n::ErrorText(e));
      return;
    }
    hooks_.enterValue(Parameter::PanelMass, panelMass_->GetsurfaceMassString());
    // The board's listed stiffness data, not scaled to the entered thickness: the thickness
    // reaches the panel only through its surface mass.
    if (const TPanelMaterial* board = panelMass_->selectedMaterial()) {
      Construction model = context_.document.construction();
      model.UpdateFacing([board](TFacingParameter& f) {
        f.ThePanel.EI = board->EI;
        f.ThePanel.Rbeam = board->Rbeam;
        f.ThePanel.Ccore = board->Ccore;
        f.ThePanel.Rcore = board->Rcore;
        f.ThePanel.MaterialType = board->MaterialType;
      });
      context_.document.setConstruction(model);
    }
  }
  context_.calculate();
}

// ---- about box and updates -----------------------------------------------------------------

void ToolCommands::about() {
  AppContext& app = context_.app;
  // The main window's content is covered while the box is open.
  QWidget& window = context_.window;
  auto cover = std::make_unique<QWidget>(&window);
  cover->setObjectName(QStringLiteral("AboutCover"));
  cover->setGeometry(window.rect());
  cover->setAutoFillBackground(true);
  cover->raise();
  cover->show();
  auto about = std::make_unique<TfmAbout>(app.updates, &window);
  connect(about.get(), &TfmAbout::checkForUpdatesRequested, this,
          [this] { CheckForUpdates(updates::CheckMode::OnRequest); });
  connect(about.get(), &TfmAbout::contactLinkActivated, this, &ToolCommands::OpenUrl);
  about->FormShow();
  const int result = context_.dialogs.exec(*about);
  about.reset();
  cover.reset();
  // "Exit Orvik": the program ends through the window's close, which asks about unsaved
  // changes as it always does.
  if (result != QDialog::Accepted) window.close();
}

void ToolCommands::StartUpCheck() {
  if (context_.app.updates.AutoCheckUpdates) CheckForUpdates(updates::CheckMode::Automatic);
}

void ToolCommands::CheckForUpdates(updates::CheckMode mode) {
  AppContext& app = context_.app;
  UpdateClient client(UpdateClient::Default());
  const std::string latest = client.GetLatestVersion().toStdString();
  // On request the about box is open; the answer goes in front of it.
  QWidget* parent = QApplication::activeModalWidget();
  // The user who asked is told that no answer came; at start-up nobody asked.
  if (updates::IsError(latest) && mode == updates::CheckMode::OnRequest) {
    context_.dialogs.messageBox(parent ? parent : &context_.window,
                                i18n::UpdateServerUnreachable(app.state.getLanguage()),
                                UserDialogs::Kind::Warning);
    return;
  }
  const std::optional<updates::VersionNotice> notice =
      updates::NoticeFor(mode, latest, app.version.getVersionString(), app.updates);
  if (!notice) return;
  TfmVersion version(*notice, parent ? parent : &context_.window);
  // At start-up it must not hide behind the start-up window.
  if (!context_.window.isVisible()) version.setWindowFlag(Qt::WindowStaysOnTopHint);
  const bool ok = context_.dialogs.exec(version) == QDialog::Accepted;
  updates::ApplyAnswer(mode, latest, ok, version.doNotShowAgain(), app.updates);
}

// ---- help ----------------------------------------------------------------------------------

void ToolCommands::help() {
  OpenHelp(help::kStartContext);
}

void ToolCommands::ShowContextHelp(const QWidget* focused) {
  OpenHelp(help::ContextOf(focused));
}

void ToolCommands::OpenHelp(int context) {
  const QUrl url = help::TopicUrl(context);
  if (!url.isValid()) {
    context_.dialogs.errorBox(&context_.window, i18n::Say(i18n::Message::HelpNotFound)
                                                    .arg(QApplication::applicationDirPath() +
                                                         QStringLiteral("/../share/orvik/help")));
    return;
  }
  OpenUrl(url);
}

void ToolCommands::OpenUrl(const QUrl& url) {
  if (!context_.dialogs.openUrl(url)) {
    context_.dialogs.messageBox(
        &context_.window, i18n::Say(i18n::Message::NoProgramToOpen).arg(url.toDisplayString()),
        UserDialogs::Kind::Warning);
  }
}

}  // namespace orvik
