// Open, Save, Save as and the prompt at closing.
#include "file_commands.h"

#include <QToolButton>

#include "app/app_context.h"
#include "app/curve_commands.h"
#include "app/document.h"
#include "app/input_pages.h"
#include "app/main_window.h"
#include "app/qt_numbers.h"
#include "app/results_view.h"
#include "app/user_dialogs.h"
#include "calc/errors.h"
#include "driver/job_io.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {

const QString kOpenFilter = QStringLiteral("Absorber data files (*.abs)");
const QString kSaveFilter = QStringLiteral("Absorb data files (*.abs)");

}  // namespace

FileCommands::FileCommands(TfmOrvik& window) : QObject(&window), window_(window) {}

// The file is chosen before the unsaved-changes question, so cancelling either dialog leaves the
// document and its file name untouched; a Yes in PromptToSave saves under the old name.
void FileCommands::SBOpenClick() {
  Document& document = window_.document();
  const std::optional<QString> chosen = window_.dialogs().openFileName(&window_, kOpenFilter);
  if (!chosen || !PromptToSave()) return;
  // The old name is kept so that it can be put back if reading fails.
  const QString previousTarget = document.fileName();
  window_.setUpdatingFromCode(true);
  document.setFileName(*chosen);
  // After a successful read the results are recalculated from what was read, and the window is
  // marked as stored so the opened job does not count as changed.
  if (OpenJobFile(*chosen)) {
    window_.Calculate();
    window_.MarkStored();
  } else {
    // A Save must never silently replace a file that could not be read.
    document.setFileName(previousTarget);
  }
}

bool FileCommands::OpenJobFile(const QString& fileName) {
  Document& document = window_.document();
  ResultsView& results = *window_.resultsView();
  window_.setUpdatingFromCode(true);
  // The reader fills these copies; the callbacks below capture them by reference, so each one sees
  // the values read up to that moment.
  TJob header = document.header();
  TOrvikModel model = document.model();
  JobOpenEvents events;
  events.headerRead = [&] { results.ShowJobHeader(header); };
  events.warning = [&](const std::string& message) {
    window_.dialogs().messageBox(&window_, QString::fromStdString(message),
                                 UserDialogs::Kind::Information);
  };
  events.legacyStarted = [&] { document.markStale(); };
  // The legacy reader hands over its model before it finishes, so the document and the inputs show
  // it while reading goes on.
  events.legacyModelRead = [&] {
    document.setModel(model);
    window_.DisplayModelData();
  };
  const JobOpenResult result =
      orvik::OpenJobFile(fileName.toStdString(), header, model, window_.app().version, events);
  // What a reader stored stays, also when it stopped part-way.
  document.setHeader(header);
  document.setModel(model);
  // An XML file updates the display here; a legacy file goes through AfterLegacyRead; any other
  // format only stores the header and model above.
  if (result.format == JobOpenResult::Format::Xml) {
    window_.DisplayModelData();
    window_.ShowModelName();
    window_.toolButton("SBSetRef")->setChecked(model.getShowAlphaRef());
  } else if (result.format == JobOpenResult::Format::Legacy) {
    AfterLegacyRead(result.legacy);
  }
  // Cleared whatever the outcome, before any error box is shown.
  window_.setUpdatingFromCode(false);
  if (!result.opened) {
    QString message = QStringLiteral("\"%1\" could not be read: %2")
                          .arg(fileName, QString::fromStdString(result.problem));
    if (result.partlyRead) {
      message += QStringLiteral(
          "\nThe values read before the problem have been taken over; the others are as "
          "they were.");
    }
    window_.dialogs().errorBox(&window_, message);
  }
  return result.opened;
}

void FileCommands::AfterLegacyRead(const LegacyJobResult& legacy) {
  // Without the absorber line the input pages and the results go back to their first page;
  // otherwise the results open on the page the file names.
  if (!legacy.absorberLineRead) {
    window_.inputPages()->setCurrentIndex(0);
    window_.resultsView()->pages()->setCurrentIndex(0);
  } else {
    window_.resultsView()->pages()->setCurrentIndex(legacy.resultsPage);
  }
  // The file's two switches, with what their buttons do when clicked.
  window_.toolButton("SBSetRef")->setChecked(legacy.referenceSwitchDown);
  window_.curves().ControlReference();
  // A pressed rating switch selects ASTM, a released one ISO.
  window_.app().state.setCriterion(legacy.ratingSwitchDown ? criteria::crASTM : criteria::crISO);
  window_.ShowRatingPanel();
}

bool FileCommands::SBSaveClick() {
  // The file holds what the window shows: a calculation that stops stops the save.
  if (!window_.Calculate()) return false;
  Document& document = window_.document();
  TJob header = document.header();
  // Header fields edited in the results view are copied in, so the file holds them.
  window_.resultsView()->GetHeader(header);
  document.setHeader(header);
  // Only a document already written by SaveJobFile goes straight to its name; any other asks for
  // one.
  if (document.saved()) return SaveJobFile(document.fileName());
  return SaveJobFileAs();
}

// Same steps as SBSaveClick, but a name is always asked for.
bool FileCommands::miSaveAsClick() {
  if (!window_.Calculate()) return false;
  Document& document = window_.document();
  TJob header = document.header();
  window_.resultsView()->GetHeader(header);
  document.setHeader(header);
  return SaveJobFileAs();
}

bool FileCommands::SaveJobFileAs() {
  Document& document = window_.document();
  const std::optional<QString> chosen =
      window_.dialogs().saveFileName(&window_, kSaveFilter, document.fileName());
  // A cancelled dialog returns false and keeps the old name.
  if (!chosen) return false;
  // The new name stays even if the write below fails.
  document.setFileName(*chosen);
  return SaveJobFile(*chosen);
}

bool FileCommands::SaveJobFile(const QString& fileName) {
  Document& document = window_.document();
  // The reference column is saved as it stands in the table.
  TOrvikModel model = document.model();
  // The first cell that does not parse stops the save; the bands parsed before it still reach the
  // document's model, but nothing is written.
  for (int band : kFileBands) {
    try {
      model.setAlphaRef(band, numbers::Parse(window_.resultsView()->refCell(band)));
    } catch (const ConversionError& e) {
      document.setModel(model);
      window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
      return false;
    }
  }
  document.setModel(model);
  try {
    // The job is always written as XML, also when it was opened from a legacy file.
    SaveXmlJobFile(fileName.toStdString(), document.header(), model, window_.app().state,
                   window_.app().version);
  } catch (const FileWriteError& e) {
    window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
    return false;
  }
  // Only a save that happened counts: closing asks again after a failed one.
  document.setSaved(true);
  window_.MarkStored();
  return true;
}

bool FileCommands::PromptToSave() {
  // With nothing unsaved the caller may go on without a question.
  if (!window_.HasUnsavedChanges()) return true;
  switch (window_.dialogs().askYesNoCancel(&window_,
                                           QStringLiteral("Do you want to save the changes"))) {
    case UserDialogs::Answer::Yes:
      // Yes lets the caller go on only when the save succeeded; a failed or cancelled save stops
      // it, like Cancel.
      return SBSaveClick();
    case UserDialogs::Answer::No:
      return true;
    case UserDialogs::Answer::Cancel:
      break;
  }
  return false;
}

}  // namespace orvik
