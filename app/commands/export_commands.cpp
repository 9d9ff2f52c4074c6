// CSV export of the results.
#include "app/commands/export_commands.h"

#include <QAction>
#include <QFileInfo>

#include "app/app_context.h"
#include "app/commands/command_placement.h"
#include "app/document/document.h"
#include "app/window/main_window.h"
#include "app/window/user_dialogs.h"
#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/atomic_file.h"
#include "output/csv_table.h"

namespace orvik {

std::string ResultsCsv(const Document& document, const QString& decimalSeparator,
                       const QString& currentName) {
  const CsvDialect dialect = CsvDialectFor(decimalSeparator.toStdString());
  const CalculationResults& r = document.results();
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
  AppendCsvRatingsHeader(out, dialect, "construction");
  AppendCsvRatingsRow(out, dialect, r, currentName.toStdString());
  for (const Variant& v : document.variants().items()) {
    AppendCsvRatingsRow(out, dialect, v.results, v.name.toStdString());
  }
  return out;
}

ExportCommands::ExportCommands(TfmOrvik& window) : QObject(&window), window_(window) {
  connect(placement::AddMenuItemAfter(window_, "miAddJobAsVariant", "miExportCsv",
                                      QStringLiteral("Export results (CSV)\u2026"),
                                      QKeySequence(Qt::CTRL | Qt::Key_E)),
          &QAction::triggered, this, &ExportCommands::ExportCsv);
}

bool ExportCommands::ExportCsv() {
  if (!window_.Calculate()) return false;
  const Document& document = window_.document();
  QString suggestion = QStringLiteral("results.csv");
  if (!document.fileName().isEmpty()) {
    const QFileInfo job(document.fileName());
    suggestion =
        job.absolutePath() + QLatin1Char('/') + job.completeBaseName() + QStringLiteral(".csv");
  }
  const std::optional<QString> file =
      window_.dialogs().saveFileName(&window_, QStringLiteral("CSV files (*.csv)"), suggestion);
  if (!file) return false;
  const i18n::VariantWords& words = i18n::WordsOf(window_.app().state.getLanguage());
  // A byte-order mark tells spreadsheets that the names are UTF-8.
  const std::string text = "\xEF\xBB\xBF" + ResultsCsv(document, numbers::DecimalSeparator(),
                                                       QString::fromUtf8(words.current));
  try {
    WriteFileReplacing(file->toStdString(), text);
  } catch (const FileWriteError& e) {
    window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
    return false;
  }
  return true;
}

}  // namespace orvik
