// The main window: the menus and the tool bar made from the command registry, the
// construction input pages on the left, the results on the right, the status bar. It shows
// the document it is given and follows its one signal; the inputs the user types are read
// into the document when a calculation is asked for, and the commands of each family live in
// their own classes, which see the document and not the window.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/document/document.h"
#include "app/window/command_registry.h"
#include "calc/panel_material.h"

class QAction;
class QLabel;
class QScrollArea;
class QLineEdit;
class QToolButton;

namespace orvik {

struct AppContext;
class ClipboardCommands;
class CurveCommands;
class ExploreCommands;
class ExportCommands;
class FileCommands;
class FitCommands;
class InputBinder;
class InputPages;
class LayerCommands;
class LayersPage;
class PrintCommands;
class ResultsView;
class SpecimenCommands;
class TfmSplash;
class ToolCommands;
class UserDialogs;
class VariantCommands;
class WindowTitle;
namespace i18n {
class TDialogSetLanguage;
}

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  struct Options {
    // The pauses of the first show, for a person to see the start-up window.
    int firstShowPauseMs = 500;
  };
  MainWindow(AppContext& app, Document& document, UserDialogs& dialogs, Options options,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up window to close at the first show.
  void setSplash(TfmSplash* splash) { splash_ = splash; }

  // Reads the edited inputs into the document's construction and evaluates it; true when
  // the results are new. A field that is not a number or the complex division check stops it
  // with the error box.
  bool calculate();
  // Switches to the units of the application state, keeping the construction: edited fields
  // are read in the old units, and every field is shown in the new ones.
  void changeUnits();
  // The window was activated: the stored language and the status texts.
  void onActivate();
  // Applies the stored language to every window of the program.
  void applyLanguage();
  // Runs a command as its menu item or tool button does.
  void run(Command command);

  // Whether the job differs from the one last opened or saved: edits not yet read, the
  // construction, the Header page or the Ref column.
  bool hasUnsavedChanges() const;

  AppContext& app() const { return app_; }
  Document& document() const { return document_; }
  UserDialogs& dialogs() const { return dialogs_; }
  InputPages* inputPages() const { return inputs_; }
  LayersPage* layersPage() const { return layers_; }
  LayerCommands& layerCommands() const { return *layerCommands_; }
  ResultsView* resultsView() const { return results_; }
  FileCommands& files() const { return *files_; }
  CurveCommands& curves() const { return *curves_; }
  VariantCommands& variants() const { return *variants_; }
  SpecimenCommands& specimen() const { return *specimen_; }
  ExportCommands& exports() const { return *exports_; }
  PrintCommands& prints() const { return *prints_; }
  ClipboardCommands& clipboard() const { return *clipboard_; }
  ToolCommands& tools() const { return *tools_; }
  FitCommands& fits() const { return *fits_; }
  ExploreCommands& explore() const { return *explore_; }
  QToolButton* toolButton(const char* name) const;
  const PanelMaterialList& panelMaterials() const { return panelBoards_; }
  const PanelMaterialList& lightWallMaterials() const { return lightWallBoards_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BindCommands();
  // The keyboard's way through the window.
  void ChainFocus();
  void BuildStatusBar();
  // The views and the commands' states follow the document.
  void OnDocumentChanged(Document::Changes what);
  // What is checked, from the document, for every command's items and buttons.
  void UpdateCommandStates();
  void ShowModelName();
  void ShowSpecimen();
  void ShowFileName();
  // The document's reference values from the Ref column; false (said) when a cell is not a
  // number.
  bool ReadReference();
  bool UnreadEdits() const;
  // The first show: the construction of a new job in the unit system of the run.
  void ShowNewJob();
  void FirstShow();
  // Moves the window, as little as it takes, to lie within the screen's free area.
  void KeepOnScreen();
  void LoadMaterialLists();
  void SetLanguage();
  void Pause(int milliseconds);

  AppContext& app_;
  Document& document_;
  UserDialogs& dialogs_;
  Options options_;
  bool shown_ = false;
  // The field the last calculation reported, with its text then: clicks do not calculate
  // (and report it again) while the user corrects it.
  QPointer<QLineEdit> reportedField_;
  QString reportedText_;
  PanelMaterialList panelBoards_;
  PanelMaterialList lightWallBoards_;

  InputPages* inputs_ = nullptr;
  LayersPage* layers_ = nullptr;      // the sixth page of inputs_
  QScrollArea* inputArea_ = nullptr;  // the frame inputs_ scrolls in
  // Every control in the order the Tab key visits them.
  std::vector<QPointer<QWidget>> focusOrder_;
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
  std::unique_ptr<FitCommands> fits_;
  std::unique_ptr<LayerCommands> layerCommands_;
  std::unique_ptr<ExploreCommands> explore_;
  std::array<std::function<void()>, kCommandCount> handlers_;
  std::vector<std::pair<Command, QAction*>> menuItems_;
  std::vector<std::pair<Command, QToolButton*>> toolButtons_;
  // The keys of the commands, which win over a field's own.
  QList<QKeySequence> shortcuts_;
  QLabel* statusModel_ = nullptr;
  QLabel* statusFile_ = nullptr;
  QLabel* specimenLabel_ = nullptr;
  TfmSplash* splash_ = nullptr;
  WindowTitle* title_ = nullptr;
  i18n::TDialogSetLanguage* languageDialog_ = nullptr;
};

}  // namespace orvik
