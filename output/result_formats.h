// The result formats of a computed construction, as texts for a file or a terminal:
// readable text, CSV, and one JSON object per line. Each construction is written into a
// buffer of its own, so a run over many files costs one write per construction.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "driver/calculation_results.h"
#include "model/construction.h"

namespace orvik {

enum class OutputFormat { Text, Csv, Json };

// Appends one construction in `format` to `out`. `file` is the job file's path, or nothing
// for the default construction.
void AppendResults(std::string& out, OutputFormat format, const std::optional<std::string>& file,
                   const Construction& model, const CalculationResults& r);

// The file name (control characters escaped), the construction in words, absorption from
// 50 Hz to 10 kHz (random and normal incidence), the octave values rounded to 0.05, NRC, SAA
// and αw.
void AppendText(std::string& out, const std::optional<std::string>& file, const Construction& model,
                const CalculationResults& r);
// A header row, then one row per band from 50 Hz to 10 kHz: frequency, random- and
// normal-incidence absorption, real and imaginary part of the surface impedance; then the
// ratings (a header row and a row of values).
void AppendCsv(std::string& out, const CalculationResults& r);
// With several job files, each construction's CSV block opens with a line that names its
// file ("file" and the name, control characters escaped), and a job that was not computed
// leaves a block of that line and one that says why ("error" and the problem), so that the
// blocks stay in the order of the files.
void AppendCsvFileLine(std::string& out, std::string_view file);
void AppendCsvProblemLine(std::string& out, std::string_view problem);
// One JSON object on one line, numbers as the shortest text that reads back to the same
// double and the values JSON has no number for as the strings "NaN", "Infinity",
// "-Infinity".
void AppendJson(std::string& out, const std::optional<std::string>& file,
                const CalculationResults& r);

// Shortest text that reads back to the same double ("." as decimal point).
std::string ShortestNumber(double x);

}  // namespace orvik
