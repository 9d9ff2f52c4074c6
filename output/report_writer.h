// Writing the one-page report of a computed construction to a PDF file. The page is drawn by
// the desktop program's painter, a layer above this one, so a front end without a window is
// handed a writer by whoever can draw.
#pragma once

#include <filesystem>

#include "driver/calculation_results.h"
#include "model/construction.h"
#include "model/orvik_types.h"
#include "output/report_snapshot.h"

namespace orvik {

class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  // Writes the page of `snapshot` (the date and file name filled in) with the absorption
  // chart of `results` and the model's curves, on A4 for millimetres and US Letter for
  // inches. An existing file is replaced only once the new one is complete; raises
  // FileWriteError when it cannot be written.
  virtual void Write(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
                     const Construction& model, const CalculationResults& results, Units units) = 0;
};

}  // namespace orvik
