// The report writer of the command-line tool: the one-page report drawn without a display
// (Qt's offscreen platform) and written as a PDF file, each page by a process of its own. Its
// header holds no Qt, so that the tool's sources stay free of it.
#pragma once

#include <memory>

#include "output/report_writer.h"

namespace orvik {

class PdfReportWriter final : public ReportWriter {
 public:
  PdfReportWriter();
  ~PdfReportWriter() override;

  // The panel material is the board of the built-in list whose data the panel has; the
  // chart shows the random-incidence curve and the model's normal-incidence and reference
  // curves where it has them switched on.
  void Write(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
             const Construction& model, const CalculationResults& results, Units units) override;

 private:
  struct Session;
  // The page drawn and written in this process.
  static void Draw(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
                   const Construction& model, const CalculationResults& results, Units units);
};

}  // namespace orvik
