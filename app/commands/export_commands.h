// File ▸ "Export results (CSV)…": the third-octave table (frequency, random- and
// normal-incidence absorption, surface impedance, the reference and comparison curves while
// they are shown, each variant's random-incidence absorption) and the ratings of the
// construction and of each variant, through the same CSV writer as orvik-calc. Where the
// user's decimal separator is a comma the file has semicolons and decimal commas, so that a
// spreadsheet of that locale reads numbers.
#pragma once

#include "app/commands/command_context.h"

#include <QObject>
#include <QString>
#include <string>

namespace orvik {

class Document;

// The export's text (UTF-8, without a byte-order mark) for a decimal separator;
// `currentName` names the construction being edited in the ratings rows.
std::string ResultsCsv(const Document& document, const QString& decimalSeparator,
                       const QString& currentName);

class ExportCommands : public QObject {
  Q_OBJECT

 public:
  explicit ExportCommands(const CommandContext& context, QObject* parent = nullptr);

  // Recalculates, asks for a file name and writes the export; true when it was written.
  bool exportCsv();

 private:
  CommandContext context_;
};

}  // namespace orvik
