// The command-line tool's PDF reports.
#include "app/report/pdf_report_writer.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/charts/charts.h"
#include "app/report/child_process.h"
#include "app/report/report_painter.h"
#include "calc/panel_material.h"
#include "i18n/language.h"
#include "model/atomic_file.h"

namespace orvik {
namespace {

// The tool's own messages are its output on stderr; Qt's notes about the session it starts
// (no runtime folder, no window manager) are not for its users.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "orvik-calc: %s\n", message.toLocal8Bit().constData());
  }
}

// About what drawing and writing a page takes beyond the tool itself (measured: 38 MiB at
// the peak, most of it the PDF engine's buffers at 1200 dpi).
constexpr size_t kPageMemory = 40 * 1024 * 1024;

// Memory that runs out part-way through a page often ends the drawing in Qt's code without
// a word (a crash, not an exception). Asked for before anything is drawn, it is missed where
// it can still be told.
void CheckMemoryForAPage() {
  void* reserve = std::malloc(kPageMemory);
  if (!reserve) throw std::bad_alloc();
  std::free(reserve);
}

AbsorptionChart::Values ChartValues(const spectrum& s) {
  AbsorptionChart::Values values{};
  for (int band : kScreenBands) values[band - kScreenBands.first] = s[band];
  return values;
}

}  // namespace

// What a report's drawing starts: an application on the offscreen platform (unless the
// process already has one) and the chart the page draws.
struct PdfReportWriter::Session {
  Session() {
    if (!QCoreApplication::instance()) {
      qInstallMessageHandler(QuietQtMessages);
      application = std::make_unique<QApplication>(argc, argv);
    }
    chart = std::make_unique<AbsorptionChart>();
    // The tool writes its numbers with "." whatever the user's regional settings.
    chart->setNumberLocale(QLocale::c());
    QFile file(QStringLiteral(":/data/panelMaterial"));
    if (file.open(QIODevice::ReadOnly)) {
      LoadMaterialList(file.readAll().toStdString(), MaterialListKind::Panel, panels);
    }
  }

  char arg0[11] = "orvik-calc";
  char arg1[10] = "-platform";
  char arg2[10] = "offscreen";
  char* argv[4] = {arg0, arg1, arg2, nullptr};
  int argc = 3;
  std::unique_ptr<QApplication> application;
  std::unique_ptr<AbsorptionChart> chart;  // made once the application exists
  PanelMaterialList panels;
};

PdfReportWriter::PdfReportWriter() = default;
PdfReportWriter::~PdfReportWriter() = default;

// Memory that runs out inside Qt's PDF engine would end the tool: each page is drawn and
// written by a process of its own, so that it fails that report only.
void PdfReportWriter::Write(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
                            const Construction& model, const CalculationResults& results,
                            Units units) {
  RunInChildProcess([&] { Draw(pdf, snapshot, model, results, units); },
                    "The report " + pdf.string());
}

void PdfReportWriter::Draw(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
                           const Construction& model, const CalculationResults& results,
                           Units units) {
  CheckMemoryForAPage();
  Session session;
  AbsorptionChart::Curves curves;
  curves.random = ChartValues(results.AlphaRandom);
  if (model.ShowAlphaNormal()) curves.normal = ChartValues(results.AlphaNormal);
  if (model.ShowReference()) {
    spectrum reference{};
    for (int band : kScreenBands) reference[band] = model.Reference(band);
    curves.reference = ChartValues(reference);
  }
  session.chart->setCurves(curves);
  i18n::TranslateAbsorptionChart(static_cast<int>(snapshot.language), *session.chart);

  ReportSnapshot page = snapshot;
  if (page.panelMaterial.empty()) {
    if (const TPanelMaterial* board = MatchingBoard(session.panels, model.Facing().ThePanel)) {
      page.panelMaterial = board->Name;
    }
  }
  const QByteArray bytes = ReportPdf(
      page,
      [&session](QPainter& painter, const QRect& target) {
        RenderChart(*session.chart, painter, target);
      },
      units);
  if (bytes.isEmpty()) {
    throw FileWriteError("The report " + pdf.string() + " could not be drawn.");
  }
  WriteFileReplacing(pdf, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace orvik
