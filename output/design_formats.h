// The texts of design studies: the inputs a construction has by machine name (text and
// JSON), the rows of a sweep (CSV and JSON: the varied inputs' values, then αw, shape
// indicators, class, NRC, SAA and the octave values from 125 Hz to 4 kHz as the window shows
// them), and the outcome of a tolerance run (text and JSON).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "csv_table.h"
#include "driver/design_point.h"
#include "driver/tolerance_run.h"
#include "model/named_inputs.h"

namespace orvik {

// One input a line: name, value in SI units (15 significant digits) and unit, in aligned
// columns.
void AppendParameterListText(std::string& out, std::span<const NamedInput> inputs);
// [{"name": ..., "unit": "m", "value": 0.05}, ...] and a line break; the values exact.
void AppendParameterListJson(std::string& out, std::span<const NamedInput> inputs);

// "NAME[,NAME2],alpha_w,shape,class,nrc,saa,a125,a250,a500,a1000,a2000,a4000".
void AppendSweepCsvHeader(std::string& out, const CsvDialect& dialect,
                          std::span<const std::string> names);
// The values as the shortest text that reads back to the same double; αw, NRC, SAA and the
// octave values with two decimals; "NaN" for a point whose calculation stopped.
void AppendSweepCsvRow(std::string& out, const CsvDialect& dialect, std::span<const double> values,
                       const PointRatings& point);
// The inputs' names as JSON keys, quoted and escaped once for all the points of a sweep.
std::vector<std::string> SweepJsonKeys(std::span<const std::string> names);
// One object with the keys of the CSV header (the inputs' keys made by SweepJsonKeys); the
// ratings as the numbers of two decimals that the CSV shows. The caller writes the enclosing
// array.
void AppendSweepJsonObject(std::string& out, std::span<const std::string> keys,
                           std::span<const double> values, const PointRatings& point);

// {"samples": N, "class_probability": {"A": ..., "-": ...}, "alpha_w": {"p5": ..., "p50":
// ..., "p95": ...}, "nrc": {...}, "saa": {...}, "octave": {"125": {...}, ... "4000": {...}}}
// on one line.
void AppendToleranceJson(std::string& out, const ToleranceSummary& summary);
// The same for a person: the samples, the class probabilities in per cent, and a table of
// the 5 %, 50 % and 95 % values.
void AppendToleranceText(std::string& out, const ToleranceSummary& summary);

}  // namespace orvik
