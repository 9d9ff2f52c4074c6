// The tool and information commands: the propagation-model and settings dialogs, the
// flow-resistivity and surface-mass calculators beside their inputs, the about box, the
// update check (at start-up when the user has switched it on, and from the about box), and
// the help (the start page from the help command, a control's topic on F1). The dialogs that
// live for the whole run are made here, once, after the main window.
#pragma once

#include <functional>

#include "app/commands/command_context.h"
#include "calc/panel_material.h"
#include "model/parameters.h"

#include <QObject>
#include <QUrl>

#include "model/orvik_types.h"
#include "settings/update_check.h"

namespace orvik {

class TCalcLWMSurfForm;
class TCalcMSurfForm;
class TFmCalculator;
class TModelDialog;
class TOKBottomDlgSettings;

class ToolCommands : public QObject {
  Q_OBJECT

 public:
  // `enterValue` types a calculator's result into an input, as the user would; `changeUnits`
  // switches the window to the units of the application state, keeping the construction.
  struct Hooks {
    std::function<void(Parameter, const QString&)> enterValue;
    std::function<void()> changeUnits;
  };
  ToolCommands(const CommandContext& context, const PanelMaterialList& panelBoards,
               const PanelMaterialList& lightWallBoards, Hooks hooks, QObject* parent = nullptr);

  // At window creation: the automatic update check, when the user has switched it on.
  void StartUpCheck();

  void chooseModel();
  void settings();
  // `layer` 0 fills the inner layer's flow resistivity, 1 the outer layer's.
  void openFlowResistivityCalculator(int layer);
  void openLightWallMassCalculator();
  void openPanelMassCalculator();
  void about();
  void help();
  // F1: the topic of the control's help context.
  void ShowContextHelp(const QWidget* focused);
  // Asks the web site for the latest version and tells the user as the mode has it.
  void CheckForUpdates(updates::CheckMode mode);

  TModelDialog& modelDialog() const { return *modelDialog_; }
  TOKBottomDlgSettings& settingsDialog() const { return *settings_; }
  TFmCalculator& flowResistivityCalculator() const { return *flowResistivity_; }
  TCalcLWMSurfForm& lightWallMassCalculator() const { return *lightWallMass_; }
  // The panel calculator; its selected board is the one the panel facing was given.
  TCalcMSurfForm& panelMassCalculator() const { return *panelMass_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseUnits(Units units);
  void OpenHelp(int context);
  void OpenUrl(const QUrl& url);

  CommandContext context_;
  Hooks hooks_;
  TModelDialog* modelDialog_ = nullptr;
  TOKBottomDlgSettings* settings_ = nullptr;
  TCalcLWMSurfForm* lightWallMass_ = nullptr;
  TCalcMSurfForm* panelMass_ = nullptr;
  TFmCalculator* flowResistivity_ = nullptr;
};

}  // namespace orvik
