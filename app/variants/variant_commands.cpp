// Variants: keep, add from files, restore, rename, remove, move, save.
#include "app/variants/variant_commands.h"

#include <QDir>
#include <QFileInfo>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/variants/variant_names.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "driver/job_io.h"
#include "i18n/message_texts.h"
#include "i18n/variant_texts.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {

// A file name made of a variant's name: the characters a file name cannot hold replaced.
QString FileNameOf(const QString& name) {
  // Each character listed here becomes a hyphen and blanks at either end are dropped, so a variant
  // named "Slats 96/6" is offered as "Slats 96-6.abs".
  QString file = name;
  for (const QChar c : QStringLiteral("/\\:*?\"<>|")) file.replace(c, QLatin1Char('-'));
  return file.trimmed() + QStringLiteral(".abs");
}

}  // namespace

QString VariantsFullMessage() {
  // The list's capacity fills the message's placeholder, so the user learns how many variants the
  // list holds.
  return i18n::Say(i18n::Message::VariantsFull).arg(VariantList::kMaxVariants);
}

// The context is kept as a member copy; selectRow is called by move so that the page's selection
// follows the moved variant.
VariantCommands::VariantCommands(const CommandContext& context, std::function<void(int)> selectRow,
                                 QObject* parent)
    : QObject(parent), context_(context), selectRow_(std::move(selectRow)) {}

bool VariantCommands::keep() {
  Document& document = context_.document;
  // Fullness is checked before calculating, so a full list costs no calculation and is reported in
  // an information box.
  if (document.variants().full()) {
    context_.dialogs.messageBox(&context_.window, VariantsFullMessage(),
                                UserDialogs::Kind::Information);
    return false;
  }
  // The results kept must be those of the construction kept, hence the calculation first; when it
  // fails nothing is added.
  if (!context_.calculate()) return false;
  // The name is built against the variants already kept, so it carries only the details that tell
  // it apart and gets a number when it is still taken.
  const QString name = VariantName(document.construction(), document.variants().items(),
                                   context_.app.conversion, context_.app.state.getLanguage());
  return document.variants().add(name, document.construction(), document.results(),
                                 document.header());
}

void VariantCommands::addJobs() {
  addJobFiles(
      context_.dialogs.openFileNames(&context_.window, i18n::Say(i18n::Message::JobFileFilter)));
}

void VariantCommands::addJobFiles(const QStringList& files) {
  VariantList& variants = context_.document.variants();
  QStringList problems;
  // Problems from all files are gathered and shown in one box at the end; a file that fails is
  // skipped and the other files are still tried.
  for (const QString& file : files) {
    // Once the list is full, each remaining file gets its own "not added" line instead of ending
    // the loop.
    if (variants.full()) {
      problems.append(VariantsFullMessage() + i18n::Say(i18n::Message::NotAdded).arg(file));
      continue;
    }
    JobHeader job;
    Construction model;
    JobOpenEvents events;
    // Warnings from opening are collected together with the file's name; the handler refers to
    // locals of this pass and is used only while OpenJobFile runs.
    events.warning = [&](const std::string& message) {
      problems.append(
          i18n::Say(i18n::Message::NamedProblem).arg(file, QString::fromStdString(message)));
    };
    const JobOpenResult opened =
        OpenJobFile(file.toStdString(), job, model, context_.app.version, events);
    if (!opened.opened) {
      problems.append(
          i18n::Say(i18n::Message::CouldNotRead).arg(file, QString::fromStdString(opened.problem)));
      continue;
    }
    CalculationResults results;
    // A job whose calculation divides by zero is reported and skipped, so no variant is added
    // without results.
    try {
      Evaluate(model, results);
    } catch (const DivisionByZero& e) {
      problems.append(i18n::Say(i18n::Message::CouldNotCalculate).arg(file, i18n::ErrorText(e)));
      continue;
    }
    // A file is known by its name; a name already taken gets a number.
    QString name = QFileInfo(file).completeBaseName();
    const auto taken = [&](const QString& candidate) {
      for (const Variant& v : variants.items()) {
        if (v.name == candidate) return true;
      }
      return false;
    };
    // The check also covers variants added earlier in this same loop, so two files that are both
    // named wall.abs become "wall" and "wall (2)".
    for (int n = 2; taken(name); ++n) {
      name = QFileInfo(file).completeBaseName() + QStringLiteral(" (%1)").arg(n);
    }
    variants.add(name, model, results, job);
  }
  if (!problems.isEmpty())
    context_.dialogs.errorBox(&context_.window, problems.join(QLatin1Char('\n')));
}

void VariantCommands::restore(int index) {
  Document& document = context_.document;
  // An index outside the list does nothing.
  if (index < 0 || index >= document.variants().size()) return;
  // The construction only: the reference curve and the display switches belong to the
  // comparison being made, not to the variant.
  Construction model = document.variants().at(index).model;
  const Construction& now = document.construction();
  model.SetShowAlphaNormal(now.ShowAlphaNormal());
  model.SetShowReference(now.ShowReference());
  for (int band = 0; band < kBandCount; ++band) model.SetReference(band, now.Reference(band));
  document.replaceConstruction(model);
}

void VariantCommands::rename(int index) {
  VariantList& variants = context_.document.variants();
  if (index < 0 || index >= variants.size()) return;
  const i18n::VariantWords& words = i18n::WordsOf(context_.app.state.getLanguage());
  const std::optional<QString> answer =
      context_.dialogs.inputBox(&context_.window, QString::fromUtf8(words.renameTitle),
                                QString::fromUtf8(words.namePrompt), variants.at(index).name);
  // A cancelled dialog or a blank answer leaves the name as it was; otherwise the surrounding
  // blanks are trimmed away.
  if (!answer || answer->trimmed().isEmpty()) return;
  variants.rename(index, answer->trimmed());
}

void VariantCommands::remove(int index) {
  context_.document.variants().remove(index);
}

void VariantCommands::move(int from, int to) {
  VariantList& variants = context_.document.variants();
  // Only the target is checked here: Move up on the first row asks for row -1 and nothing happens.
  if (to < 0 || to >= variants.size()) return;
  variants.move(from, to);
  // The moved variant stays selected at its new row.
  selectRow_(to);
}

void VariantCommands::saveAsJob(int index) {
  Document& document = context_.document;
  if (index < 0 || index >= document.variants().size()) return;
  const Variant& variant = document.variants().at(index);
  // Without a document file name, the dialog gets the bare suggested name; otherwise the
  // suggestion sits in the document's folder, such as /jobs/Slats 96-6.abs.
  const QString folder = document.fileName().isEmpty()
                             ? QString()
                             : QFileInfo(document.fileName()).absolutePath() + QLatin1Char('/');
  const std::optional<QString> file = context_.dialogs.saveFileName(
      &context_.window, i18n::Say(i18n::Message::JobFileFilter), folder + FileNameOf(variant.name));
  // Cancelling the dialog writes nothing.
  if (!file) return;
  // The header of the job the variant came from: it keeps its job name.
  const JobHeader& header = variant.header;
  try {
    SaveXmlJobFile(file->toStdString(), header, variant.model, context_.app.state,
                   context_.app.version);
  } catch (const FileWriteError& e) {
    context_.dialogs.errorBox(&context_.window, i18n::WriteFailure(*file, e));
  }
}

}  // namespace orvik
