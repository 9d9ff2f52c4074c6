// The tool's three output formats of a computed construction: readable text, CSV and one
// JSON object per line.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "driver/calculation_results.h"
#include "model/orvik_model.h"

namespace orvik {

enum class OutputFormat { Text, Csv, Json };

// `file` is the job file's path, or nothing for the default construction.
void WriteText(std::ostream& out, const std::optional<std::string>& file, const IOrvikModel& model,
               const CalculationResults& r);
void WriteCsv(std::ostream& out, const CalculationResults& r);
void WriteJson(std::ostream& out, const std::optional<std::string>& file,
               const CalculationResults& r);

// Shortest text that reads back to the same double ("." as decimal point).
std::string ShortestNumber(double x);

}  // namespace orvik
