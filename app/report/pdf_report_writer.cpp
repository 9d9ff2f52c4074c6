// The command-line tool's PDF reports.
#include "app/report/pdf_report_writer.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <cstdio>

#include "app/charts/charts.h"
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

AbsorptionChart::Values ChartValues(const spectrum& s) {
  AbsorptionChart::Values values{};
  for (int band : kScreenBands) values[band - kScreenBands.first] = s[band];
  return values;
}

}  // namespace

// What the first report starts: an application on the offscreen platform (unless the
// process already has one) and the chart the pages draw.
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

void PdfReportWriter::Write(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
                            const Construction& model, const CalculationResults& results,
                            Units units) {
  if (!session_) session_ = std::make_unique<Session>();
  AbsorptionChart::Curves curves;
  curves.random = ChartValues(results.AlphaRandom);
  if (model.ShowAlphaNormal()) curves.normal = ChartValues(results.AlphaNormal);
  if (model.ShowReference()) {
    spectrum reference{};
    for (int band : kScreenBands) reference[band] = model.Reference(band);
    curves.reference = ChartValues(reference);
  }
  session_->chart->setCurves(curves);
  i18n::TranslateAbsorptionChart(static_cast<int>(snapshot.language), *session_->chart);

  ReportSnapshot page = snapshot;
  if (page.panelMaterial.empty()) {
    if (const TPanelMaterial* board = MatchingBoard(session_->panels, model.Facing().ThePanel)) {
      page.panelMaterial = board->Name;
    }
  }
  const QByteArray bytes = ReportPdf(
      page,
      [this](QPainter& painter, const QRect& target) {
        RenderChart(*session_->chart, painter, target);
      },
      units);
  if (bytes.isEmpty()) {
    throw FileWriteError("The report " + pdf.string() + " could not be drawn.");
  }
  WriteFileReplacing(pdf, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace orvik
