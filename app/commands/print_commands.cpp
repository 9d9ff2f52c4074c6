// Print and Export PDF.
#include "app/commands/print_commands.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/report/report_painter.h"
#include "app/window/user_dialogs.h"
#include "i18n/localised_texts.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {}  // namespace

// Only a reference to `boards` is kept, so that list must outlive this object; the context and the
// chart painter are held as copies.
PrintCommands::PrintCommands(const CommandContext& context, ChartPainter drawChart,
                             const PanelMaterialList& boards, QObject* parent)
    : QObject(parent), context_(context), drawChart_(std::move(drawChart)), boards_(boards) {}

QString PrintCommands::panelMaterialName() const {
  // Looks for the board in the list that matches the facing panel's data. When none matches, the
  // page names no board and the name stays empty.
  const TPanelMaterial* board =
      MatchingBoard(boards_, context_.document.construction().Facing().ThePanel);
  return board ? QString::fromStdString(board->Name) : QString();
}

ReportSnapshot PrintCommands::snapshot() const {
  const Document& document = context_.document;
  const AppContext& app = context_.app;
  // The snapshot's numbers are written with the same decimal separator that the user interface
  // uses.
  const std::string separator = numbers::DecimalSeparator().toStdString();
  ReportSnapshot s = SnapshotOf(document.construction(), document.header(), document.results(),
                                app.conversion, app.version, separator);
  // The printing date: the day, the month abbreviated in the current locale's language, and a
  // two-digit year.
  s.date = QLocale().toString(QDate::currentDate(), QStringLiteral("d MMM yy")).toStdString();
  // Only the job file's name, without its folder; an unsaved job gives an empty name.
  s.fileName = QFileInfo(document.fileName()).fileName().toStdString();
  s.panelMaterial = panelMaterialName().toStdString();
  // The NRC appears on the page only under the ASTM criterion.
  s.showNRC = document.criterion() == criteria::crASTM;
  s.language = app.state.getLanguage();
  return s;
}

void PrintCommands::print() {
  // A calculation that stops leaves nothing current to print, so no dialog opens.
  if (!context_.calculate()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, &context_.window);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  if (context_.dialogs.exec(dialog) != QDialog::Accepted) return;
  // Names where the page was going: the output file when printing to a file, otherwise the
  // printer.
  const auto failed = [&] {
    const QString where =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    context_.dialogs.errorBox(&context_.window, i18n::Say(i18n::Message::PrintFailed).arg(where));
  };
  QPainter painter;
  if (!painter.begin(&printer)) {
    failed();
    return;
  }
  DrawReport(painter, snapshot(), drawChart_);
  // end() reports whether the job was finished; false is shown as the same failure as a failed
  // begin().
  if (!painter.end()) failed();
}

void PrintCommands::exportPdf() {
  if (!context_.calculate()) return;
  const QString jobFile = context_.document.fileName();
  // The suggestion sits beside the job file with its last extension swapped for .pdf, e.g.
  // /jobs/wall.ovk becomes /jobs/wall.pdf; an unsaved job suggests report.pdf.
  const QString suggested = jobFile.isEmpty() ? QStringLiteral("report.pdf")
                                              : QFileInfo(jobFile).path() + QLatin1Char('/') +
                                                    QFileInfo(jobFile).completeBaseName() +
                                                    QStringLiteral(".pdf");
  const std::optional<QString> chosen = context_.dialogs.saveFileName(
      &context_.window, i18n::Say(i18n::Message::PdfFileFilter), suggested);
  if (!chosen) return;
  // The whole PDF is drawn into memory first, in the current units, so a drawing failure never
  // touches the chosen file.
  const QByteArray pdf = ReportPdf(snapshot(), drawChart_, context_.app.state.getUnits());
  if (pdf.isEmpty()) {
    context_.dialogs.errorBox(&context_.window, i18n::Say(i18n::Message::PdfNotDrawn));
    return;
  }
  try {
    // A failed write throws FileWriteError, which is reported with the chosen path; the document
    // itself is not changed.
    WriteFileReplacing(chosen->toStdString(),
                       std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
  } catch (const FileWriteError& e) {
    context_.dialogs.errorBox(&context_.window, i18n::WriteFailure(*chosen, e));
  }
}

}  // namespace orvik
