// CSV export of the results.
#include "app/commands/export_commands.h"

#include <QFileInfo>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/user_dialogs.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/atomic_file.h"
#include "output/csv_table.h"

namespace orvik {

std::string ResultsCsv(const Document& document, const QString& decimalSeparator,
                       const QString& currentName) {
  // The field and decimal characters follow from the separator alone, not from the locale.
  const CsvDialect dialect = CsvDialectFor(decimalSeparator.toStdString());
  const CalculationResults& r = document.results();
  // Column order: the result columns, the reference and comparison curves when the document has
  // them, then one curve per variant in list order.
  std::vector<CsvColumn> columns = ResultColumns(r);
  if (const std::optional<spectrum> reference = document.reference()) {
    columns.push_back({"alpha_reference", *reference});
  }
  if (const std::optional<spectrum>& comparison = document.comparison()) {
    columns.push_back({"alpha_comparison", *comparison});
  }
  for (const Variant& v : document.variants().items()) {
    columns.push_back({"alpha_random (" + v.name.toStdString() + ")", v.results.AlphaRandom});
  }
  std::string out;
  AppendCsvBandTable(out, dialect, columns);
  // The ratings header comes after the band table, then a row for the construction and a row for
  // each variant, in the same order as the variant columns.
  AppendCsvRatingsHeader(out, dialect, "construction");
  AppendCsvRatingsRow(out, dialect, r, currentName.toStdString());
  for (const Variant& v : document.variants().items()) {
    AppendCsvRatingsRow(out, dialect, v.results, v.name.toStdString());
  }
  return out;
}

ExportCommands::ExportCommands(const CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

bool ExportCommands::exportCsv() {
  // Calculating first makes the file match what the window shows; when the calculation stops,
  // nothing is asked or written.
  if (!context_.calculate()) return false;
  const Document& document = context_.document;
  QString suggestion = QStringLiteral("results.csv");
  if (!document.fileName().isEmpty()) {
    const QFileInfo job(document.fileName());
    // The suggestion sits next to the job file: dir/wall.job becomes dir/wall.csv.
    // completeBaseName drops only the last suffix, so wall.v2.job becomes wall.v2.csv.
    suggestion =
        job.absolutePath() + QLatin1Char('/') + job.completeBaseName() + QStringLiteral(".csv");
  }
  const std::optional<QString> file = context_.dialogs.saveFileName(
      &context_.window, i18n::Say(i18n::Message::CsvFileFilter), suggestion);
  if (!file) return false;
  // The construction's row is named in the user's language, as the window names the current
  // construction.
  const i18n::VariantWords& words = i18n::WordsOf(context_.app.state.getLanguage());
  // A byte-order mark tells spreadsheets that the names are UTF-8.
  const std::string text = "\xEF\xBB\xBF" + ResultsCsv(document, numbers::DecimalSeparator(),
                                                       QString::fromUtf8(words.current));
  try {
    // On a write failure the error is shown and false is returned.
    WriteFileReplacing(file->toStdString(), text);
  } catch (const FileWriteError& e) {
    context_.dialogs.errorBox(&context_.window, i18n::WriteFailure(*file, e));
    return false;
  }
  return true;
}

}  // namespace orvik
