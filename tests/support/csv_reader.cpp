// CSV texts read back with libcsv.
#include "csv_reader.h"

#include <csv.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace orvik::testing {
namespace {

// The state libcsv's callbacks share through their data pointer: the finished rows and the fields
// of the row being read.
struct Reading {
  CsvRows rows;
  std::vector<std::string> row;
};

// libcsv hands over each field already unquoted, with its length, so separators, quotes and line
// ends inside a field are kept.
void OnField(void* text, size_t length, void* data) {
  auto* r = static_cast<Reading*>(data);
  r->row.emplace_back(static_cast<const char*>(text), length);
}

void OnRowEnd(int, void* data) {
  auto* r = static_cast<Reading*>(data);
  // A moved-from vector is valid but unspecified, so clear makes the row empty for the next one.
  r->rows.push_back(std::move(r->row));
  r->row.clear();
}

}  // namespace

CsvRows ReadCsv(std::string_view text, char separator) {
  csv_parser parser;
  // The strict flags make malformed quoting an error. They also make csv_fini report a quoted
  // field left open at the end.
  EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  Reading reading;
  const size_t parsed = csv_parse(&parser, text.data(), text.size(), OnField, OnRowEnd, &reading);
  EXPECT_EQ(parsed, text.size()) << csv_strerror(csv_error(&parser));
  // csv_fini hands over the last row when the text does not end with a line end. Without it, that
  // row would be lost.
  EXPECT_EQ(csv_fini(&parser, OnField, OnRowEnd, &reading), 0) << csv_strerror(csv_error(&parser));
  csv_free(&parser);
  return reading.rows;
}

double CsvNumber(const std::string& field, char decimal) {
  std::string text = field;
  if (decimal != '.') {
    EXPECT_EQ(text.find('.'), std::string::npos) << "a point in " << field;
    // With a comma as decimal separator, a point in the field would be ambiguous, so it fails the
    // test. For example, "1,5" becomes "1.5".
    std::replace(text.begin(), text.end(), decimal, '.');
  }
  size_t used = 0;
  const double value = std::stod(text, &used);
  // stod stops at the first character it cannot use, so "1.5x" would give 1.5. Comparing the used
  // length with the size catches that.
  EXPECT_EQ(used, text.size()) << "not a number: " << field;
  return value;
}

}  // namespace orvik::testing
