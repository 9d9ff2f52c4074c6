// TfmOrvik, the main window: tool bar and menus, the construction input pages on the left,
// the results on the right, the status bar. It shows the document it is given and runs the
// calculation on every trigger: the inputs are read into the document's model through the
// binder, the document evaluates it, and the views follow the document's signals. The
// commands of each family (files, comparison and reference) live in their own classes.
#pragma once

#include <QMainWindow>
#include <memory>

#include "calc/panel_material.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QToolButton;

namespace orvik {

struct AppContext;
class ClipboardCommands;
class CurveCommands;
class Document;
class ExportCommands;
class FileCommands;
class InputBinder;
class InputPages;
class PrintCommands;
class ResultsView;
class SpecimenCommands;
class TfmSplash;
class ToolCommands;
class UserDialogs;
class VariantCommands;
namespace i18n {
class TDialogSetLanguage;
}

class TfmOrvik : public QMainWindow {
  Q_OBJECT

 public:
  struct Options {
    // The pauses of the first show, for a person to see the start-up window.
    int firstShowPauseMs = 500;
  };
  TfmOrvik(AppContext& app, Document& document, UserDialogs& dialogs, Options options,
           QWidget* parent = nullptr);
  ~TfmOrvik() override;

  // The start-up window to close at the first show.
  void setSplash(TfmSplash* splash) { splash_ = splash; }

  // Reads the inputs into the document's model and evaluates it; true when the results are
  // new. A field that is not a number or the complex division check stops it with the
  // error box. Does nothing while a job file is being loaded.
  bool Calculate();
  // Switches to the units of the application state, keeping the construction: the fields
  // are read in the old units and shown in the new ones.
  void ChangeUnits();
  // Model → input controls and the reference column of the spectral table.
  void DisplayModelData();
  void ShowModelName();
  void ShowRatingPanel();
  void FormActivate();
  // Applies the stored language to every window of the program.
  void ApplyLanguage();

  // While set, Calculate does nothing (a job file is being loaded).
  void setUpdatingFromCode(bool on) { fUpdatingFromCode = on; }

  // The job as the window now shows it becomes the one last opened or saved.
  void MarkStored();
  // Whether the job the window shows differs from the one last opened or saved: edits not
  // yet read, the construction, the Header page or the Ref column.
  bool HasUnsavedChanges() const;

  AppContext& app() const { return app_; }
  Document& document() const { return document_; }
  UserDialogs& dialogs() const { return dialogs_; }
  InputPages* inputPages() const { return inputs_; }
  ResultsView* resultsView() const { return results_; }
  FileCommands& files() const { return *files_; }
  CurveCommands& curves() const { return *curves_; }
  VariantCommands& variants() const { return *variants_; }
  SpecimenCommands& specimen() const { return *specimen_; }
  ExportCommands& exports() const { return *exports_; }
  PrintCommands& prints() const { return *prints_; }
  ClipboardCommands& clipboard() const { return *clipboard_; }
  ToolCommands& tools() const { return *tools_; }
  QToolButton* toolButton(const char* name) const;
  const PanelMaterialList& panelMaterials() const { return PanelMaterials; }
  const PanelMaterialList& lightWallMaterials() const { return LWPanelMaterials; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The conversion factors and unit labels of the application state's units.
  void ApplyUnits();
  // Moves the window, as little as it takes, to lie within the screen's free area.
  void KeepOnScreen();
  void FormCreate();
  void FormShow();
  void BuildToolBar();
  void BuildMenus();
  QToolButton* ToolButton(const char* name, const char* icon, const QString& hint,
                          bool checkable = false);
  QAction* MenuItem(QMenu* menu, const char* name, const QString& text,
                    const QKeySequence& shortcut = {});
  void LoadMaterialLists();
  void ToggleCriterion();
  void SetLanguageCommand();
  void Pause(int milliseconds);

  AppContext& app_;
  Document& document_;
  UserDialogs& dialogs_;
  Options options_;
  bool fUpdatingFromCode = false;
  bool shown_ = false;
  // The user changed an input since the inputs were last read into the model.
  bool inputsEdited_ = false;
  // The window is writing the model into the inputs: their changes are not the user's.
  bool showingModel_ = false;
  // The field the last calculation reported, with its text then: clicks do not calculate
  // (and report it again) while the user corrects it.
  QLineEdit* reportedField_ = nullptr;
  QString reportedText_;
  PanelMaterialList PanelMaterials;
  PanelMaterialList LWPanelMaterials;

  InputPages* inputs_ = nullptr;
  ResultsView* results_ = nullptr;
  std::unique_ptr<InputBinder> binder_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<CurveCommands> curves_;
  std::unique_ptr<VariantCommands> variants_;
  std::unique_ptr<SpecimenCommands> specimen_;
  std::unique_ptr<ExportCommands> exports_;
  std::unique_ptr<PrintCommands> prints_;
  std::unique_ptr<ClipboardCommands> clipboard_;
  std::unique_ptr<ToolCommands> tools_;
  QToolButton* SBNRC_Aw_ = nullptr;
  QLabel* statusModel_ = nullptr;
  QLabel* statusFile_ = nullptr;
  TfmSplash* splash_ = nullptr;
  i18n::TDialogSetLanguage* languageDialog_ = nullptr;
};

}  // namespace orvik
