// Print and Export PDF.
#include "app/commands/print_commands.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

#include "app/app_context.h"
#include "app/charts/charts.h"
#include "app/document/document.h"
#include "app/inputs/input_pages.h"
#include "app/window/main_window.h"
#include "app/report/report_painter.h"
#include "app/results/results_view.h"
#include "app/commands/tool_commands.h"
#include "app/window/user_dialogs.h"
#include "i18n/localised_texts.h"
#include "i18n/qt_numbers.h"
#include "model/atomic_file.h"
#include "tools/surface_mass_calculator.h"

namespace orvik {
namespace {

const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)");

// The menu an action stands in.
QMenu* MenuOf(QAction* action) {
  for (QObject* o : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
  }
  return nullptr;
}

}  // namespace

PrintCommands::PrintCommands(TfmOrvik& window) : QObject(&window), window_(window) {
  if (QToolButton* button = window_.toolButton("SBPrint")) {
    button->setEnabled(true);
    connect(button, &QToolButton::clicked, this, &PrintCommands::PrintPage);
  }
  QAction* print = window_.findChild<QAction*>(QStringLiteral("miPrint"));
  if (!print) return;
  print->setEnabled(true);
  connect(print, &QAction::triggered, this, &PrintCommands::PrintPage);
  if (QMenu* menu = MenuOf(print)) {
    auto* exportPdf = new QAction(QStringLiteral("Export PDF\u2026"), menu);
    exportPdf->setObjectName(QStringLiteral("miExportPdf"));
    const QList<QAction*> actions = menu->actions();
    const qsizetype next = actions.indexOf(print) + 1;
    menu->insertAction(next < actions.size() ? actions[next] : nullptr, exportPdf);
    connect(exportPdf, &QAction::triggered, this, &PrintCommands::ExportPdf);
  }
}

QString PrintCommands::panelMaterialName() const {
  // The board last chosen in the panel's surface-mass calculator (its first board until then).
  return window_.tools().panelMassCalculator().selectedMaterialName();
}

ReportSnapshot PrintCommands::snapshot() const {
  const Document& document = window_.document();
  const AppContext& app = window_.app();
  const Construction& model = document.model();
  const CalculationResults& results = document.results();
  const InputPages& inputs = *window_.inputPages();

  ReportSnapshot s;
  s.version = app.version.getVersionString();
  s.build = app.version.getVersionBuildString();
  // The header as last stored: Header-page edits since then are not on the page.
  SetJobHeader(s, document.header());
  s.date = QLocale().toString(QDate::currentDate(), QStringLiteral("d MMM yy")).toStdString();
  s.fileName = QFileInfo(document.fileName()).fileName().toStdString();

  const ConstructionChoices choices = inputs.choices();
  s.absorber = model.Absorber();
  s.perfPattern = choices.perfPattern;
  s.twoLayers = choices.twoLayers;
  s.lightWall = choices.lightWall;
  s.cavityInsulated = choices.cavityInsulated;
  s.porousCloth = model.Facing().IsPorCloth;
  for (const ParameterInfo& p : Parameters()) {
    s.fields[static_cast<size_t>(p.id)] = inputs.text(p.id).toStdString();
  }
  const TFacingParameter& facing = model.Facing();
  s.slatOpenArea = facing.Slats.OpenArea();
  s.perfOpenArea = facing.Perfs.OpenArea();
  s.slotOpenArea = facing.Slots.OpenArea();
  s.openAreaCaption = i18n::Texts().LangOpenArea.toStdString();
  s.panelMaterial = panelMaterialName().toStdString();
  s.lengthSuffix = app.conversion.LengthUnitSuffix;
  s.surfaceMassSuffix = app.conversion.SurfaceMassUnitLabel;
  s.specimen = SpecimenText(model.Specimen());

  s.showNRC = window_.toolButton("SBNRC_Aw")->isChecked();
  s.nrc = results.NRCValue;
  s.alphaWCaption = window_.findChild<QLabel*>(QStringLiteral("LbAw"))->text().toStdString();
  s.alphaRandom = results.AlphaRandom;
  s.octaveRounded = results.OctaveRounded;
  s.decimalSeparator = numbers::DecimalSeparator().toStdString();
  return s;
}

void PrintCommands::DrawChart(QPainter& painter, const QRect& target) const {
  RenderChart(*window_.resultsView()->absorptionChart(), painter, target);
}

void PrintCommands::PrintPage() {
  if (!window_.Calculate()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, &window_);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  if (window_.dialogs().exec(dialog) != QDialog::Accepted) return;
  const auto failed = [&] {
    const QString where =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    window_.dialogs().errorBox(
        &window_, QStringLiteral("The report could not be printed on \"%1\".").arg(where));
  };
  QPainter painter;
  if (!painter.begin(&printer)) {
    failed();
    return;
  }
  DrawReport(painter, snapshot(),
             [this](QPainter& p, const QRect& target) { DrawChart(p, target); });
  if (!painter.end()) failed();
}

void PrintCommands::ExportPdf() {
  if (!window_.Calculate()) return;
  const QString jobFile = window_.document().fileName();
  const QString suggested = jobFile.isEmpty() ? QStringLiteral("report.pdf")
                                              : QFileInfo(jobFile).path() + QLatin1Char('/') +
                                                    QFileInfo(jobFile).completeBaseName() +
                                                    QStringLiteral(".pdf");
  const std::optional<QString> chosen =
      window_.dialogs().saveFileName(&window_, kPdfFilter, suggested);
  if (!chosen) return;
  const QByteArray pdf = ReportPdf(
      snapshot(), [this](QPainter& p, const QRect& target) { DrawChart(p, target); },
      window_.app().state.getUnits());
  try {
    if (pdf.isEmpty()) throw FileWriteError("The report could not be drawn as a PDF.");
    WriteFileReplacing(chosen->toStdString(),
                       std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
  } catch (const FileWriteError& e) {
    window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
  }
}

}  // namespace orvik
