// The report commands of the main window: File ▸ Print and the Print tool button (the
// platform's print dialog, then the one-page report on the chosen printer) and
// File ▸ Export PDF… (the same page as a PDF file, without a printer).
#pragma once

#include <QObject>
#include <QString>

#include "output/report_snapshot.h"

class QPainter;
class QRect;

namespace orvik {

class TfmOrvik;

class PrintCommands : public QObject {
  Q_OBJECT

 public:
  // Wires itself to the Print tool button and menu item and adds Export PDF… after Print.
  explicit PrintCommands(TfmOrvik& window);

  // Recalculates, asks for a printer and prints the page. A cancelled dialog, or a
  // calculation that stopped, prints nothing.
  void PrintPage();
  // Recalculates, asks for a file name and writes the page as a PDF file.
  void ExportPdf();

  // What the page shows: the inputs as typed, the rating as the rating panel shows it, the
  // results, the job header as last stored and the job file's name.
  ReportSnapshot snapshot() const;
  // The panel board the page names: the one the panel surface-mass calculator starts with.
  QString panelMaterialName() const;

 private:
  void DrawChart(QPainter& painter, const QRect& target) const;

  TfmOrvik& window_;
};

}  // namespace orvik
