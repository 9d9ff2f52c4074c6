// Open, Save, Save as and the prompt at closing.
#include "app/commands/file_commands.h"

#include <QStringList>
#include <new>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "driver/job_io.h"
#include "i18n/message_texts.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {

using i18n::Message;
using i18n::Say;

// Why a file could not be opened, in a user's words.
QString OpenFailure(const QString& fileName, const JobOpenResult& result) {
  switch (result.failure) {
    case JobOpenResult::Failure::NotAJobFile:
      return Say(Message::NotAJobFile).arg(fileName);
    case JobOpenResult::Failure::Damaged:
      return Say(Message::JobFileDamaged).arg(fileName, QString::fromStdString(result.damage));
    case JobOpenResult::Failure::Unreadable:
    case JobOpenResult::Failure::None:
      break;
  }
  return Say(Message::CouldNotRead).arg(fileName, QString::fromStdString(result.problem));
}

}  // namespace

FileCommands::FileCommands(const CommandContext& context, std::function<bool()> unreadEdits,
                           std::function<void(int)> showResultsPage, QObject* parent)
    : QObject(parent),
      context_(context),
      unreadEdits_(std::move(unreadEdits)),
      showResultsPage_(std::move(showResultsPage)) {}

void FileCommands::open() {
  const std::optional<QString> chosen =
      context_.dialogs.openFileName(&context_.window, Say(Message::JobFileFilter));
  if (!chosen || !promptToSave()) return;
  // A file that could not be read is never the save target: a Save must not replace it.
  if (!openFile(*chosen)) return;
  context_.document.setFileName(*chosen);
  context_.calculate();
  context_.document.markStored();
}

bool FileCommands::openFile(const QString& fileName) {
  Document& document = context_.document;
  // The file is read into copies; the document takes them over only once the whole file has
  // been read, so a file that fails part-way changes nothing. Values the file does not
  // hold keep those of the job shown before.
  JobHeader header = document.header();
  Construction model = document.construction();
  std::vector<KeptVariant> kept;
  JobOpenEvents events;
  events.warning = [&](const std::string& message) {
    context_.dialogs.messageBox(&context_.window, QString::fromStdString(message),
                                UserDialogs::Kind::Information);
  };
  JobOpenResult result;
  try {
    result =
        OpenJobFile(fileName.toStdString(), header, model, context_.app.version, events, &kept);
  } catch (const std::bad_alloc&) {
    context_.dialogs.errorBox(&context_.window, Say(Message::NoMemoryToRead).arg(fileName));
    return false;
  }
  if (!result.opened) {
    context_.dialogs.errorBox(&context_.window, OpenFailure(fileName, result));
    return false;
  }
  document.setHeader(header);
  document.replaceConstruction(model);
  // The variants kept with the job, with their results computed again; one that cannot be
  // computed is said and left out.
  std::vector<Variant> variants;
  QStringList problems;
  for (const KeptVariant& k : kept) {
    Variant v;
    v.name = QString::fromStdString(k.name);
    v.model = k.model;
    v.header = k.header;
    try {
      Evaluate(v.model, v.results);
    } catch (const DivisionByZero& e) {
      problems.append(Say(Message::CouldNotCalculate).arg(v.name, i18n::ErrorText(e)));
      continue;
    }
    variants.push_back(std::move(v));
  }
  document.variants().replace(std::move(variants));
  if (!problems.isEmpty()) {
    context_.dialogs.errorBox(&context_.window, problems.join(QLatin1Char('\n')));
  }
  if (result.format == JobOpenResult::Format::Legacy) AfterLegacyRead(result.legacy);
  return true;
}

void FileCommands::AfterLegacyRead(const LegacyJobResult& legacy) {
  Document& document = context_.document;
  if (!legacy.absorberLineRead) {
    Construction model = document.construction();
    model.SetAbsorber(TAbsorber::taPlain);
    document.setConstruction(model);
    showResultsPage_(0);
  } else {
    showResultsPage_(legacy.resultsPage);
  }
  // The file's two switches.
  document.setShowReference(legacy.referenceSwitchDown);
  document.setCriterion(legacy.ratingSwitchDown ? criteria::crASTM : criteria::crISO);
}

bool FileCommands::save() {
  // The file holds what the window shows: a calculation that stops stops the save.
  if (!context_.calculate() || !context_.readReference()) return false;
  if (context_.document.saved()) return saveTo(context_.document.fileName());
  return SaveAsChosen();
}

bool FileCommands::saveAs() {
  if (!context_.calculate() || !context_.readReference()) return false;
  return SaveAsChosen();
}

bool FileCommands::SaveAsChosen() {
  Document& document = context_.document;
  const std::optional<QString> chosen = context_.dialogs.saveFileName(
      &context_.window, Say(Message::JobFileFilter), document.fileName());
  if (!chosen) return false;
  document.setFileName(*chosen);
  return saveTo(*chosen);
}

bool FileCommands::saveTo(const QString& fileName) {
  Document& document = context_.document;
  try {
    SaveXmlJobFile(fileName.toStdString(), document.header(), document.construction(),
                   context_.app.state, context_.app.version, document.keptVariants());
  } catch (const FileWriteError& e) {
    context_.dialogs.errorBox(&context_.window, i18n::WriteFailure(fileName, e));
    return false;
  } catch (const std::bad_alloc&) {
    context_.dialogs.errorBox(&context_.window, Say(Message::NoMemoryToWrite).arg(fileName));
    return false;
  }
  // Only a save that happened counts: closing asks again after a failed one.
  document.setSaved(true);
  document.markStored();
  return true;
}

bool FileCommands::unsavedChanges() const {
  return unreadEdits_() || context_.document.modified();
}

bool FileCommands::promptToSave() {
  if (!unsavedChanges()) return true;
  switch (context_.dialogs.askYesNoCancel(&context_.window, Say(Message::SaveChanges))) {
    case UserDialogs::Answer::Yes:
      return save();
    case UserDialogs::Answer::No:
      return true;
    case UserDialogs::Answer::Cancel:
      break;
  }
  return false;
}

}  // namespace orvik
