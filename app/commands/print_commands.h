// The report commands: File ▸ Print and the Print tool button (the platform's print dialog,
// then the one-page report on the chosen printer) and File ▸ Export PDF… (the same page as a
// PDF file, without a printer). The page is made from the document alone.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "app/commands/command_context.h"
#include "calc/panel_material.h"
#include "output/report_snapshot.h"

class QPainter;
class QRect;

namespace orvik {

class PrintCommands : public QObject {
  Q_OBJECT

 public:
  // `drawChart` paints the absorption chart as the window shows it into a rectangle of the
  // page; `boards` are the panel boards a panel may be made of.
  using ChartPainter = std::function<void(QPainter&, const QRect&)>;
  PrintCommands(const CommandContext& context, ChartPainter drawChart,
                const PanelMaterialList& boards, QObject* parent = nullptr);

  // Recalculates, asks for a printer and prints the page. A cancelled dialog, or a
  // calculation that stopped, prints nothing.
  void print();
  // Recalculates, asks for a file name and writes the page as a PDF file.
  void exportPdf();

  // What the page shows: the construction as the inputs show it, the rating the document
  // shows, the results, the job header as the Header page holds it and the job file's name.
  ReportSnapshot snapshot() const;
  // The panel board the page names: the board of the list whose data the panel has, if any.
  QString panelMaterialName() const;

 private:
  CommandContext context_;
  ChartPainter drawChart_;
  const PanelMaterialList& boards_;
};

}  // namespace orvik
