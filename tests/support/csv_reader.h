// CSV texts read back the way a spreadsheet reads them (libcsv, strict quoting), for tests
// of what the program writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik::testing {

using CsvRows = std::vector<std::vector<std::string>>;

// The rows of `text` with fields separated by `separator`; empty lines give no row. Fails
// the calling test (and returns what was read) when the text is not well-formed CSV.
CsvRows ReadCsv(std::string_view text, char separator);

// A number of a CSV field written with the given decimal separator.
double CsvNumber(const std::string& field, char decimal);

}  // namespace orvik::testing
