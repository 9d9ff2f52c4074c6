// TfmOrvik, the main window: tool bar and menus, the construction input pages on the left,
// the results on the right, the status bar. It owns the job header and the construction
// model and runs the calculation on every trigger.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "calc/panel_material.h"
#include "driver/calculation.h"
#include "model/job.h"
#include "model/legacy_job_file.h"
#include "model/orvik_model.h"

class QAction;
class QLabel;
class QMenuBar;
class QToolButton;

namespace orvik {

struct AppContext;
class InputPages;
class ResultsView;
class TfmSplash;
class UserDialogs;
namespace i18n {
class TDialogSetLanguage;
}

class TfmOrvik : public QMainWindow, private CalculationInputs {
  Q_OBJECT

 public:
  struct Options {
    // The pauses of the first show, for a person to see the start-up window.
    int firstShowPauseMs = 500;
  };
  TfmOrvik(AppContext& app, UserDialogs& dialogs, Options options, QWidget* parent = nullptr);
  ~TfmOrvik() override;

  // The start-up window to close at the first show.
  void setSplash(TfmSplash* splash) { splash_ = splash; }

  void Calculate();
  void ChangeUnits();
  // Model → input controls and the reference column of the spectral table.
  void DisplayModelData();
  void ShowModelName();
  void ShowRatingPanel();
  void FormActivate();

  // File commands.
  void SBOpenClick();
  void SBSaveClick();
  void miSaveAsClick();
  // Reads a job file of either kind; true when one of the readers finished.
  bool OpenJobFile(const QString& fileName);
  // Writes the job; true when the file was written.
  bool SaveJobFile(const QString& fileName);
  bool jobFileSaved() const { return JobFileSaved; }
  const QString& saveTarget() const { return saveTarget_; }

  void SetComparison();
  void ClearComparison();
  void SetReference();
  void ClearReference();
  void ClearReferenceFig();

  IOrvikModel& model() { return *fModel; }
  TJob& header() { return fHeader; }
  InputPages* inputPages() const { return inputs_; }
  ResultsView* resultsView() const { return results_; }
  const PanelMaterialList& panelMaterials() const { return PanelMaterials; }
  const PanelMaterialList& lightWallMaterials() const { return LWPanelMaterials; }
  // The windows a language is applied to.
  QList<QWidget*> languageWindows() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // CalculationInputs: the driver reads the window through these.
  std::string text(InputField field) override;
  void setText(InputField field, const std::string& text) override;
  bool checked(InputCheck check) override;
  int perfPatternIndex() override;
  std::optional<std::string> askForValue(InputField field, const std::string& defaultText) override;
  void showOpenArea(OpenAreaLabel label, double fraction) override;
  std::string decimalSeparator() override;

  void FormCreate();
  void FormShow();
  void BuildToolBar();
  void BuildMenus();
  QToolButton* ToolButton(const char* name, const char* icon, const QString& hint,
                          bool checkable = false);
  QAction* MenuItem(QMenu* menu, const char* name, const QString& text,
                    const QKeySequence& shortcut = {});
  void LoadMaterialLists();
  void ControlComparison();
  void ControlReference();
  void ToggleCriterion();
  void SetLanguageCommand();
  void SaveJobFileAs();
  void AfterLegacyRead(const LegacyJobResult& legacy);
  void ApplyLanguage();
  void Pause(int milliseconds);

  AppContext& app_;
  UserDialogs& dialogs_;
  Options options_;
  TJob fHeader;
  std::shared_ptr<IOrvikModel> fModel;
  bool fUpdatingFromCode = false;
  bool JobFileSaved = false;
  bool shown_ = false;
  QString saveTarget_;  // the file a Save writes to, as the save dialog holds it
  PanelMaterialList PanelMaterials;
  PanelMaterialList LWPanelMaterials;

  InputPages* inputs_ = nullptr;
  ResultsView* results_ = nullptr;
  QToolButton* SBNRC_Aw_ = nullptr;
  QToolButton* SBSetComp_ = nullptr;
  QToolButton* SBSetRef_ = nullptr;
  QLabel* statusModel_ = nullptr;
  QLabel* statusFile_ = nullptr;
  TfmSplash* splash_ = nullptr;
  i18n::TDialogSetLanguage* languageDialog_ = nullptr;
};

}  // namespace orvik
