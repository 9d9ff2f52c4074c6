// Open, Save, Save as and the prompt at closing.
#include "app/commands/file_commands.h"

#include <QToolButton>
#include <new>

#include "app/app_context.h"
#include "app/commands/curve_commands.h"
#include "app/document/document.h"
#include "app/inputs/input_pages.h"
#include "app/window/main_window.h"
#include "app/results/results_view.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "driver/job_io.h"
#include "i18n/qt_numbers.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {

const QString kOpenFilter = QStringLiteral("Absorber data files (*.abs)");
const QString kSaveFilter = QStringLiteral("Absorb data files (*.abs)");

}  // namespace

FileCommands::FileCommands(TfmOrvik& window) : QObject(&window), window_(window) {}

void FileCommands::SBOpenClick() {
  Document& document = window_.document();
  const std::optional<QString> chosen = window_.dialogs().openFileName(&window_, kOpenFilter);
  if (!chosen || !PromptToSave()) return;
  // A file that could not be read is never the save target: a Save must not replace it.
  if (!OpenJobFile(*chosen)) return;
  document.setFileName(*chosen);
  window_.Calculate();
  window_.MarkStored();
}

namespace {

// Why a file could not be opened, in a user's words.
QString OpenFailure(const QString& fileName, const JobOpenResult& result) {
  const QString name = QStringLiteral("\"%1\"").arg(fileName);
  switch (result.failure) {
    case JobOpenResult::Failure::NotAJobFile:
      return name + QStringLiteral(" is not a job file of this program.");
    case JobOpenResult::Failure::Damaged:
      return name + QStringLiteral(" is damaged: ") + QString::fromStdString(result.damage) +
             QLatin1Char('.');
    case JobOpenResult::Failure::Unreadable:
    case JobOpenResult::Failure::None:
      break;
  }
  return name + QStringLiteral(" could not be read: ") + QString::fromStdString(result.problem);
}

}  // namespace

bool FileCommands::OpenJobFile(const QString& fileName) {
  Document& document = window_.document();
  // The file is read into copies; the window takes them over only once the whole file has
  // been read, so a file that fails part-way changes nothing. Values the file does not
  // hold keep those of the job shown before.
  JobHeader header = document.header();
  Construction model = document.model();
  JobOpenEvents events;
  events.warning = [&](const std::string& message) {
    window_.dialogs().messageBox(&window_, QString::fromStdString(message),
                                 UserDialogs::Kind::Information);
  };
  JobOpenResult result;
  try {
    result =
        orvik::OpenJobFile(fileName.toStdString(), header, model, window_.app().version, events);
  } catch (const std::bad_alloc&) {
    window_.dialogs().errorBox(
        &window_,
        QStringLiteral("\"%1\" could not be read: there is not enough memory.").arg(fileName));
    return false;
  }
  if (!result.opened) {
    window_.dialogs().errorBox(&window_, OpenFailure(fileName, result));
    return false;
  }
  window_.setUpdatingFromCode(true);
  document.setHeader(header);
  window_.resultsView()->ShowJobHeader(header);
  document.setModel(model);
  window_.DisplayModelData();
  window_.ShowModelName();
  if (result.format == JobOpenResult::Format::Xml) {
    window_.toolButton("SBSetRef")->setChecked(model.ShowReference());
  } else {
    AfterLegacyRead(result.legacy);
  }
  window_.setUpdatingFromCode(false);
  return true;
}

void FileCommands::AfterLegacyRead(const LegacyJobResult& legacy) {
  if (!legacy.absorberLineRead) {
    window_.inputPages()->setCurrentIndex(0);
    window_.resultsView()->pages()->setCurrentIndex(0);
  } else {
    window_.resultsView()->pages()->setCurrentIndex(legacy.resultsPage);
  }
  // The file's two switches, with what their buttons do when clicked.
  window_.toolButton("SBSetRef")->setChecked(legacy.referenceSwitchDown);
  window_.curves().ControlReference();
  window_.app().state.setCriterion(legacy.ratingSwitchDown ? criteria::crASTM : criteria::crISO);
  window_.ShowRatingPanel();
}

bool FileCommands::SBSaveClick() {
  // The file holds what the window shows: a calculation that stops stops the save.
  if (!window_.Calculate()) return false;
  Document& document = window_.document();
  JobHeader header = document.header();
  window_.resultsView()->GetHeader(header);
  document.setHeader(header);
  if (document.saved()) return SaveJobFile(document.fileName());
  return SaveJobFileAs();
}

bool FileCommands::miSaveAsClick() {
  if (!window_.Calculate()) return false;
  Document& document = window_.document();
  JobHeader header = document.header();
  window_.resultsView()->GetHeader(header);
  document.setHeader(header);
  return SaveJobFileAs();
}

bool FileCommands::SaveJobFileAs() {
  Document& document = window_.document();
  const std::optional<QString> chosen =
      window_.dialogs().saveFileName(&window_, kSaveFilter, document.fileName());
  if (!chosen) return false;
  document.setFileName(*chosen);
  return SaveJobFile(*chosen);
}

bool FileCommands::SaveJobFile(const QString& fileName) {
  Document& document = window_.document();
  // The reference column is saved as it stands in the table.
  Construction model = document.model();
  for (int band : kFileBands) {
    try {
      model.SetReference(band, numbers::Parse(window_.resultsView()->refCell(band)));
    } catch (const ConversionError& e) {
      document.setModel(model);
      window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
      return false;
    }
  }
  document.setModel(model);
  try {
    SaveXmlJobFile(fileName.toStdString(), document.header(), model, window_.app().state,
                   window_.app().version);
  } catch (const FileWriteError& e) {
    window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
    return false;
  } catch (const std::bad_alloc&) {
    window_.dialogs().errorBox(
        &window_,
        QStringLiteral("\"%1\" could not be written: there is not enough memory.").arg(fileName));
    return false;
  }
  // Only a save that happened counts: closing asks again after a failed one.
  document.setSaved(true);
  window_.MarkStored();
  return true;
}

bool FileCommands::PromptToSave() {
  if (!window_.HasUnsavedChanges()) return true;
  switch (window_.dialogs().askYesNoCancel(&window_,
                                           QStringLiteral("Do you want to save the changes"))) {
    case UserDialogs::Answer::Yes:
      return SBSaveClick();
    case UserDialogs::Answer::No:
      return true;
    case UserDialogs::Answer::Cancel:
      break;
  }
  return false;
}

}  // namespace orvik
