// CSV texts of results, for orvik-calc and for the window's export alike: the dialect (commas
// and decimal points, or, where the decimal separator is a comma, semicolons and decimal
// commas, so that a spreadsheet of that locale reads the numbers as numbers), the
// third-octave table with any number of value columns, and the rows of ratings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/calculation_results.h"

namespace orvik {

struct CsvDialect {
  char separator = ',';
  char decimal = '.';
};

// Semicolons and decimal commas for a comma as decimal separator; commas and points
// otherwise.
CsvDialect CsvDialectFor(std::string_view decimalSeparator);

// One field: quoted (with doubled quotes) when it holds the separator, a quote or a line
// break. A text that a spreadsheet would take for a formula (one that starts with "=", "+",
// "-", "@", a tab or a carriage return) is led by an apostrophe and quoted, so that it is
// shown as the text it is and never run.
void AppendCsvField(std::string& out, const CsvDialect& dialect, std::string_view text);

// A value column of the band table: a title and one value per band index.
struct CsvColumn {
  std::string title;
  spectrum values{};
};

// The columns of a construction's own results: random- and normal-incidence absorption,
// real and imaginary part of the surface impedance.
std::vector<CsvColumn> ResultColumns(const CalculationResults& r);

// A header row ("frequency_hz" and the column titles), then one row per band from 50 Hz to
// 10 kHz. Numbers are the shortest text that reads back to the same double.
void AppendCsvBandTable(std::string& out, const CsvDialect& dialect,
                        const std::vector<CsvColumn>& columns);

// The ratings columns: αw, shape indicator, class, NRC, SAA and the six octave values from
// 125 Hz to 4 kHz rounded to 0.05 (numbers with two decimals). A header row, led by
// `nameTitle` unless it is empty, and one row per construction, led by its name.
void AppendCsvRatingsHeader(std::string& out, const CsvDialect& dialect,
                            std::string_view nameTitle);
void AppendCsvRatingsRow(std::string& out, const CsvDialect& dialect, const CalculationResults& r,
                         std::optional<std::string_view> name);

}  // namespace orvik
