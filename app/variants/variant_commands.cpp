// Variants: keep, add from files, restore, rename, remove, move, save.
#include "app/variants/variant_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>

#include "app/app_context.h"
#include "app/commands/command_placement.h"
#include "app/document/document.h"
#include "app/inputs/input_pages.h"
#include "app/window/main_window.h"
#include "app/results/results_view.h"
#include "app/window/user_dialogs.h"
#include "app/variants/variant_legend.h"
#include "app/variants/variant_names.h"
#include "app/variants/variants_page.h"
#include "calc/errors.h"
#include "driver/job_io.h"
#include "i18n/variant_texts.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {

const QString kJobFilter = QStringLiteral("Absorber data files (*.abs)");

QString FullMessage() {
  return QStringLiteral("At most %1 variants can be kept side by side; remove one first.")
      .arg(VariantList::kMaxVariants);
}

// A file name made of a variant's name: the characters a file name cannot hold replaced.
QString FileNameOf(const QString& name) {
  QString file = name;
  for (const QChar c : QStringLiteral("/\\:*?\"<>|")) file.replace(c, QLatin1Char('-'));
  return file.trimmed() + QStringLiteral(".abs");
}

}  // namespace

VariantCommands::VariantCommands(TfmOrvik& window) : QObject(&window), window_(window) {
  page_ = new VariantsPage;
  window_.resultsView()->pages()->addTab(page_, QStringLiteral("Variants"));
  legend_ = new VariantLegend;
  window_.resultsView()->addBelowAbsorptionChart(legend_);

  QToolButton* keep = placement::AddToolButtonAfter(
      window_, "SBSetRef", "SBKeepVariant", "variant",
      QStringLiteral("Keep the construction and its results as a variant"));
  connect(keep, &QToolButton::clicked, this, &VariantCommands::KeepVariant);
  connect(placement::AddMenuItemAfter(window_, "miClearReference", "miKeepVariant",
                                      QStringLiteral("Keep as variant"),
                                      QKeySequence(Qt::CTRL | Qt::Key_K)),
          &QAction::triggered, this, &VariantCommands::KeepVariant);
  connect(placement::AddMenuItemAfter(window_, "miSaveAs", "miAddJobAsVariant",
                                      QStringLiteral("Add job as variant\u2026"), {}),
          &QAction::triggered, this, &VariantCommands::AddJobAsVariant);

  connect(page_, &VariantsPage::restoreRequested, this, &VariantCommands::Restore);
  connect(page_, &VariantsPage::renameRequested, this, &VariantCommands::Rename);
  connect(page_, &VariantsPage::removeRequested, this, &VariantCommands::Remove);
  connect(page_, &VariantsPage::moveRequested, this, &VariantCommands::Move);
  connect(page_, &VariantsPage::saveRequested, this, &VariantCommands::SaveAsJob);
  Document& document = window_.document();
  connect(&document.variants(), &VariantList::changed, this, &VariantCommands::ShowVariants);
  // The legend goes and comes with the chart above it.
  connect(&document, &Document::resultsStale, legend_, &QWidget::hide);
  connect(&document, &Document::resultsChanged, this,
          [this] { legend_->setVisible(window_.document().variants().size() > 0); });
  ShowVariants();
}

void VariantCommands::ShowVariants() {
  Document& document = window_.document();
  page_->Show(document.variants());
  legend_->Show(document.variants());
  if (!document.resultsCurrent()) legend_->hide();
  // The chart follows at once when it shows current results; otherwise the next
  // calculation draws it.
  if (document.resultsCurrent()) window_.resultsView()->Present(document);
}

bool VariantCommands::KeepVariant() {
  Document& document = window_.document();
  if (document.variants().full()) {
    window_.dialogs().messageBox(&window_, FullMessage(), UserDialogs::Kind::Information);
    return false;
  }
  if (!window_.Calculate()) return false;
  const QString name = VariantName(document.model(), document.variants().items(),
                                   window_.app().conversion, window_.app().state.getLanguage());
  return document.variants().add(name, document.model(), document.results());
}

void VariantCommands::AddJobAsVariant() {
  AddJobFiles(window_.dialogs().openFileNames(&window_, kJobFilter));
}

void VariantCommands::AddJobFiles(const QStringList& files) {
  VariantList& variants = window_.document().variants();
  QStringList problems;
  for (const QString& file : files) {
    if (variants.full()) {
      problems.append(FullMessage() + QStringLiteral(" Not added: \"%1\".").arg(file));
      continue;
    }
    JobHeader job;
    Construction model;
    JobOpenEvents events;
    events.warning = [&](const std::string& message) {
      problems.append(QStringLiteral("\"%1\": %2").arg(file, QString::fromStdString(message)));
    };
    const JobOpenResult opened =
        OpenJobFile(file.toStdString(), job, model, window_.app().version, events);
    if (!opened.opened) {
      problems.append(QStringLiteral("\"%1\" could not be read: %2")
                          .arg(file, QString::fromStdString(opened.problem)));
      continue;
    }
    CalculationResults results;
    try {
      Evaluate(model, results);
    } catch (const DivisionByZero& e) {
      problems.append(QStringLiteral("\"%1\" could not be calculated: %2")
                          .arg(file, QString::fromStdString(e.what())));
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
    for (int n = 2; taken(name); ++n) {
      name = QFileInfo(file).completeBaseName() + QStringLiteral(" (%1)").arg(n);
    }
    variants.add(name, model, results);
  }
  if (!problems.isEmpty()) window_.dialogs().errorBox(&window_, problems.join(QLatin1Char('\n')));
}

void VariantCommands::Restore(int index) {
  Document& document = window_.document();
  if (index < 0 || index >= document.variants().size()) return;
  // The construction only: the reference curve and the display switches belong to the
  // comparison being made, not to the variant.
  Construction model = document.variants().at(index).model;
  const Construction& now = document.model();
  model.SetShowAlphaNormal(now.ShowAlphaNormal());
  model.SetShowReference(now.ShowReference());
  for (int band = 0; band < kBandCount; ++band) model.SetReference(band, now.Reference(band));

  window_.setUpdatingFromCode(true);
  document.setModel(model);
  window_.inputPages()->DisplayModelData(model);
  window_.setUpdatingFromCode(false);
  window_.ShowModelName();
  document.markStale();
}

void VariantCommands::Rename(int index) {
  VariantList& variants = window_.document().variants();
  if (index < 0 || index >= variants.size()) return;
  const i18n::VariantWords& words = i18n::WordsOf(window_.app().state.getLanguage());
  const std::optional<QString> answer =
      window_.dialogs().inputBox(&window_, QString::fromUtf8(words.renameTitle),
                                 QString::fromUtf8(words.namePrompt), variants.at(index).name);
  if (!answer || answer->trimmed().isEmpty()) return;
  variants.rename(index, answer->trimmed());
}

void VariantCommands::Remove(int index) {
  window_.document().variants().remove(index);
}

void VariantCommands::Move(int from, int to) {
  VariantList& variants = window_.document().variants();
  if (to < 0 || to >= variants.size()) return;
  variants.move(from, to);
  page_->setCurrent(to);
}

void VariantCommands::SaveAsJob(int index) {
  Document& document = window_.document();
  if (index < 0 || index >= document.variants().size()) return;
  const Variant& variant = document.variants().at(index);
  const QString folder = document.fileName().isEmpty()
                             ? QString()
                             : QFileInfo(document.fileName()).absolutePath() + QLatin1Char('/');
  const std::optional<QString> file =
      window_.dialogs().saveFileName(&window_, kJobFilter, folder + FileNameOf(variant.name));
  if (!file) return;
  // The header as the Header page shows it: the variant belongs to the same job.
  JobHeader header = document.header();
  window_.resultsView()->GetHeader(header);
  try {
    SaveXmlJobFile(file->toStdString(), header, variant.model, window_.app().state,
                   window_.app().version);
  } catch (const FileWriteError& e) {
    window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
  }
}

}  // namespace orvik
