// The CSV writer: both dialects read back by a CSV parser to the same numbers, fields that
// need quoting, and the ratings rows.
#include "output/csv_table.h"

#include <gtest/gtest.h>

#include <string_view>

#include "driver/calculation.h"
#include "support/csv_reader.h"

namespace orvik {
namespace {

using testing::CsvNumber;
using testing::ReadCsv;

// An evaluated slat construction gives results with full-precision values, not hand-picked ones.
CalculationResults Results() {
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  CalculationResults r;
  Evaluate(model, r);
  return r;
}

TEST(CsvDialect, FollowsTheDecimalSeparator) {
  // A comma decimal separator moves the field separator to ';' so the two never clash.
  EXPECT_EQ(CsvDialectFor(",").separator, ';');
  EXPECT_EQ(CsvDialectFor(",").decimal, ',');
  EXPECT_EQ(CsvDialectFor(".").separator, ',');
  EXPECT_EQ(CsvDialectFor(".").decimal, '.');
  // Any other decimal separator, such as U+066B here, keeps ',' as the field separator.
  EXPECT_EQ(CsvDialectFor("\u066b").separator, ',');  // Arabic decimal separator
}

class CsvBothDialects : public ::testing::TestWithParam<const char*> {};

TEST_P(CsvBothDialects, BandTableReadsBackToTheSameNumbers) {
  const CsvDialect dialect = CsvDialectFor(GetParam());
  const CalculationResults r = Results();
  std::vector<CsvColumn> columns = ResultColumns(r);
  // The extra column's header holds ';', ',' and quotes, so it needs quoting in both dialects. Its
  // values repeat alpha_normal, so column 5 can be checked against r.AlphaNormal.
  columns.push_back({"Slats 96/6 · 2×50 mm; \"light\" wall, 3", r.AlphaNormal});
  std::string out;
  AppendCsvBandTable(out, dialect, columns);

  const testing::CsvRows rows = ReadCsv(out, dialect.separator);
  // Row 0 is the header and band b is read from row b - 3. With the count of 25, this ties the
  // table to the screen bands in order.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"frequency_hz", "alpha_random", "alpha_normal",
                                               "impedance_re", "impedance_im",
                                               "Slats 96/6 · 2×50 mm; \"light\" wall, 3"}));
  for (int band : kScreenBands) {
    const std::vector<std::string>& row = rows[band - 3];
    ASSERT_EQ(row.size(), 6u);
    // Exact equality requires every number to be written with enough digits to read back to the
    // same double, in either decimal form.
    EXPECT_EQ(CsvNumber(row[0], dialect.decimal), ThirdOctaveFrequencies[band]);
    EXPECT_EQ(CsvNumber(row[1], dialect.decimal), r.AlphaRandom[band]);
    EXPECT_EQ(CsvNumber(row[2], dialect.decimal), r.AlphaNormal[band]);
    EXPECT_EQ(CsvNumber(row[3], dialect.decimal), r.SurfaceImpedance[band].Real);
    EXPECT_EQ(CsvNumber(row[4], dialect.decimal), r.SurfaceImpedance[band].Imaginary);
    EXPECT_EQ(CsvNumber(row[5], dialect.decimal), r.AlphaNormal[band]);
  }
}

TEST_P(CsvBothDialects, RatingsRowsNameTheirConstructions) {
  const CsvDialect dialect = CsvDialectFor(GetParam());
  const CalculationResults r = Results();
  std::string out;
  // The first header column is named by the caller.
  AppendCsvRatingsHeader(out, dialect, "construction");
  // The construction name holds both separators and quotes, so it must survive quoting in both
  // dialects.
  AppendCsvRatingsRow(out, dialect, r, "a; b, \"c\"");
  const testing::CsvRows rows = ReadCsv(out, dialect.separator);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"construction", "alpha_w", "shape_indicator",
                                               "absorption_class", "nrc", "saa", "octave_125_hz",
                                               "octave_250_hz", "octave_500_hz", "octave_1000_hz",
                                               "octave_2000_hz", "octave_4000_hz"}));
  const std::vector<std::string>& row = rows[1];
  ASSERT_EQ(row.size(), 12u);
  EXPECT_EQ(row[0], "a; b, \"c\"");
  // Alpha_w is only compared to within 1e-12, not for exact equality.
  EXPECT_NEAR(CsvNumber(row[1], dialect.decimal), r.AlphaWValue, 1e-12);
  EXPECT_EQ(row[2], r.ShapeIndicator);
  // The absorption class is a single character written as its own field.
  EXPECT_EQ(row[3], std::string(1, r.AbsorptionClass));
  EXPECT_EQ(CsvNumber(row[4], dialect.decimal), r.NRCValue);
  EXPECT_EQ(CsvNumber(row[5], dialect.decimal), r.SAAValue);
  // Column 3 + i holds octave index i, so octave_125_hz in column 6 belongs to index 3 and
  // octave_4000_hz in column 11 to index 8.
  for (int i : kRatedOctaves) {
    EXPECT_NEAR(CsvNumber(row[3 + i], dialect.decimal), r.OctaveRounded[i], 1e-12) << i;
  }
  // Rated values keep their two decimals: 0.50 is not written as 0.5.
  EXPECT_EQ(row[4].size(), 4u) << row[4];
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, CsvBothDialects, ::testing::Values(".", ","),
                         [](const auto& param) {
                           // Gives the instances readable names instead of indices.
                           return std::string_view(param.param) == "." ? "Point" : "Comma";
                         });

TEST(CsvFields, QuotedOnlyWhenNeeded) {
  const CsvDialect comma = CsvDialectFor(".");
  const CsvDialect semicolon = CsvDialectFor(",");
  const auto field = [](const CsvDialect& d, const char* text) {
    std::string out;
    AppendCsvField(out, d, text);
    return out;
  };
  // A space or a point alone does not cause quoting.
  EXPECT_EQ(field(comma, "plain 1.5"), "plain 1.5");
  EXPECT_EQ(field(comma, "a,b"), "\"a,b\"");
  // A comma is only special in the comma dialect. Under ';' it is written as it stands.
  EXPECT_EQ(field(semicolon, "a,b"), "a,b");
  EXPECT_EQ(field(semicolon, "a;b"), "\"a;b\"");
  // A field with quotes is quoted and each inner quote doubled.
  EXPECT_EQ(field(comma, "say \"hi\""), "\"say \"\"hi\"\"\"");
  // A line break also forces quoting, so the field stays one record when read back.
  EXPECT_EQ(field(comma, "two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace orvik
