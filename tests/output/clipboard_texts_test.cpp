// The clipboard texts: the two copies byte for byte, and reading a pasted reference spectrum.
#include "output/clipboard_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driver/calculation.h"
#include "support/case_names.h"

namespace orvik {
namespace {
using testing::PrintTo;

// Results with values chosen to show each number format: 1 as "1.00", an NRC of 0.70 as
// "0.7".
CalculationResults Results() {
  CalculationResults r;
  // The band index minus 3 times 0.05 gives band 4 the value 0.05 and band 24 the value 1.05, so
  // each line of the copy is easy to predict.
  for (int band : kFileBands) r.AlphaRandom[band] = (band - 3) * 0.05;  // 0.05 ... 1.05
  // Band 22 becomes 1.0 so that its line shows a whole number printed with two decimals ("1.00")
  // instead of 0.95.
  r.AlphaRandom[22] = 1.0;
  r.AlphaRandom[25] = 0.99;  // beyond 5 kHz: not copied
  // The NRC of 0.70 must come out as "0.7" while Aw 0.65 keeps "0.65": the ratings lines drop a
  // trailing zero that the band lines keep.
  r.NRCValue = 0.70;
  r.AlphaWValue = 0.65;
  return r;
}

TEST(AbsorptionCopy, TwentyThreeLinesByteForByte) {
  // Each line is frequency, tab, value, CRLF: 21 band lines from 50 Hz to 5000 Hz, then the NRC
  // and Aw lines, 23 in all, with CRLF after the last one as well.
  const std::string expected =
      "50\t0.05\r\n63\t0.10\r\n80\t0.15\r\n100\t0.20\r\n125\t0.25\r\n160\t0.30\r\n"
      "200\t0.35\r\n250\t0.40\r\n315\t0.45\r\n400\t0.50\r\n500\t0.55\r\n630\t0.60\r\n"
      "800\t0.65\r\n1000\t0.70\r\n1250\t0.75\r\n1600\t0.80\r\n2000\t0.85\r\n2500\t0.90\r\n"
      "3150\t1.00\r\n4000\t1.00\r\n5000\t1.05\r\nNRC\t0.7\r\nAw\t0.65\r\n";
  EXPECT_EQ(AbsorptionCopyText(Results(), "."), expected);
}

TEST(AbsorptionCopy, UsesTheUsersDecimalSeparator) {
  // With "," the separator replaces the point in the band values and in both rating lines.
  const std::string text = AbsorptionCopyText(Results(), ",");
  EXPECT_EQ(text.substr(0, 9), "50\t0,05\r\n");
  // The leading CRLF in the searched text pins "NRC" to the start of a line, right after the 5000
  // Hz line.
  EXPECT_NE(text.find("\r\nNRC\t0,7\r\nAw\t0,65\r\n"), std::string::npos);
}

TEST(AdmittanceCopy, TwentyOneLinesWithoutFrequencies) {
  CalculationResults r;
  const auto set = [&](int band, double re, double im) {
    r.Admittance[band].Real = re;
    r.Admittance[band].Imaginary = im;
  };
  // Every band first gets 0.5 and -0.25, then bands 4 and 5, the first two lines of the copy, get
  // values that show the rounding.
  for (int band : kFileBands) set(band, 0.5, -0.25);
  set(4, 0.123456, 0.126);
  set(5, 12.3456, -0.126);
  const std::string text = AdmittanceCopyText(r, ".");
  // The first 37 bytes are the three lines of bands 4, 5 and 6: 0.123456 becomes "0.1235", 12.3456
  // becomes "12.35", 0.126 and -0.126 become "0.13" and "-0.13", and 0.5 is written with no
  // trailing zero.
  EXPECT_EQ(text.substr(0, 37), "0.1235\t0.13\r\n12.35\t-0.13\r\n0.5\t-0.25\r\n");
  size_t lines = 0;
  // Counts each CRLF pair. Exactly 21 means one line per file band and no NRC or Aw lines.
  for (size_t i = 0; i + 1 < text.size(); ++i) lines += text.compare(i, 2, "\r\n") == 0;
  EXPECT_EQ(lines, 21u);
  // The last 13 bytes show that the copy ends with a band line and its own CRLF, not with an empty
  // line.
  EXPECT_EQ(text.substr(text.size() - 13), "\r\n0.5\t-0.25\r\n");
}

// A column of the 21 values 0.01 ... 0.21, each on its own line.
std::string Column(std::string_view lineEnd = "\n") {
  std::string text;
  for (int i = 1; i <= 21; ++i) {
    // Values below 10 get a padding zero, so line i reads "0.0i" for i < 10 ("0.07") and "0.i"
    // from 10 on ("0.21").
    text += "0." + std::string(i < 10 ? "0" : "") + std::to_string(i) + std::string(lineEnd);
  }
  return text;
}

struct PasteCase {
  const char* name;
  std::string text;
  std::string separator;
  // The number of bands the reader reports as converted.
  int converted;
  // Expected values by band index 0..20 (NaN: no value); missing entries are i·0.01 + 0.01.
  std::vector<std::pair<int, double>> exceptions;
};

// Each PasteCase runs the same check below, named after its `name` field.
class ReferencePasteCases : public ::testing::TestWithParam<PasteCase> {};

TEST_P(ReferencePasteCases, ReadsOneBandPerLine) {
  const PasteCase& c = GetParam();
  const ReferencePaste paste = ReadReferenceText(c.text, c.separator);
  EXPECT_EQ(paste.converted, c.converted);
  for (int i = 0; i < ReferencePaste::kBands; ++i) {
    // Band i defaults to (i + 1) · 0.01, the value on line i + 1 of Column().
    double expected = (i + 1) * 0.01;
    for (const auto& [band, value] : c.exceptions) {
      // A later matching entry overrides an earlier one.
      if (band == i) expected = value;
    }
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(paste.values[i])) << "band " << i;
    } else {
      // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a parsed "0.07" must match
      // 7 · 0.01 almost exactly.
      EXPECT_DOUBLE_EQ(paste.values[i], expected) << "band " << i;
    }
  }
}

// NaN marks a band the paste gave no value.
const double kNone = std::numeric_limits<double>::quiet_NaN();

// No value from band `first` on, but where `values` name one.
std::vector<std::pair<int, double>> NoneFrom(int first,
                                             std::vector<std::pair<int, double>> values) {
  // Bands from `first` to the last one that `values` does not already name are added as kNone. For
  // example, NoneFrom(2, {{0, 0.5}, {1, 0.6}}) adds bands 2 to 20 as having no value.
  for (int i = first; i < ReferencePaste::kBands; ++i) {
    bool named = false;
    for (const auto& v : values) named = named || v.first == i;
    if (!named) values.push_back({i, kNone});
  }
  return values;
}

std::string WithoutLastLineEnd(std::string text) {
  // Removes one character, which is the whole line end only for Column()'s default "\n".
  text.pop_back();
  return text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. If `from` is absent, find returns npos and
  // std::string::replace throws std::out_of_range, so each `from` must be in the text.
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string TwoColumns() {
  std::string text;
  for (int i = 1; i <= 21; ++i) {
    // Indices i + 3 run from 4 to 24, so each line reads like a line of the absorption copy
    // ("50\t0.01\r\n"). The reader must take the value and not the frequency.
    text += std::to_string(static_cast<int>(ThirdOctaveFrequencies[i + 3])) + "\t0." +
            (i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
  }
  return text;
}

// Together these cases pin the reader's rules. The last number on a line wins ("63 Hz 0.5 0.07"
// gives 0.07), trailing words are ignored, a line without a number leaves its band empty but still
// uses up a band, and lines after the 21st are dropped. With "," as separator only the "0,04" line
// converts, because the other lines use a point, so `converted` is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferencePasteCases,
    ::testing::Values(
        PasteCase{"ColumnWithLineFeeds", Column(), ".", 21, {}},
        PasteCase{"ColumnWithCarriageReturns", Column("\r\n"), ".", 21, {}},
        PasteCase{"LastNumberWithoutLineEnd", WithoutLastLineEnd(Column()), ".", 21, {}},
        PasteCase{"BlanksAroundNumbers", Replace(Column(), "0.05\n", "  0.05 \t\n"), ".", 21, {}},
        PasteCase{"MoreThan21LinesIgnored", Column() + "0.99\n0.98\n", ".", 21, {}},
        PasteCase{"FrequencyBesideValue", TwoColumns(), ".", 21, {}},
        PasteCase{"SeveralFieldsGiveTheLast",
                  Replace(Column(), "0.07\n", "63 Hz 0.5 0.07\n"),
                  ".",
                  21,
                  {}},
        PasteCase{
            "TextAfterTheNumber", Replace(Column(), "0.07\n", "0.07 measured\n"), ".", 21, {}},
        PasteCase{"LineWithoutNumberHasNoValue",
                  Replace(Column(), "0.03\n", "n/a\n"),
                  ".",
                  20,
                  {{2, kNone}}},
        PasteCase{"BlankLineHasNoValue", Replace(Column(), "0.10\n", "\n"), ".", 20, {{9, kNone}}},
        PasteCase{"ShortTextLeavesTheRestWithoutValues", "0.5\n0.6", ".", 2,
                  NoneFrom(2, {{0, 0.5}, {1, 0.6}})},
        PasteCase{"CommaAsUsersSeparator", Replace(Column(), "0.04\n", "0,04\n"), ",", 1,
                  NoneFrom(0, {{3, 0.04}})}),
    testing::CaseName());

TEST(ReferencePaste, NothingReadFromTextWithoutNumbers) {
  // The cases are an empty text, blank lines only, words only, and comma decimals read with "." as
  // the separator. None of them may give a value.
  for (const char* text : {"", "\n\n", "frequency\talpha\nfifty\tlow\n", "0,5\n0,6\n"}) {
    const ReferencePaste paste = ReadReferenceText(text, ".");
    EXPECT_EQ(paste.converted, 0) << text;
    for (double v : paste.values) EXPECT_TRUE(std::isnan(v)) << text;
  }
}

TEST(ReferencePaste, TheProgramsOwnCopyReadsBackAsItsValues) {
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  CalculationResults r;
  // A slat construction evaluated for real gives values with more digits than the copy prints.
  Evaluate(model, r);
  for (const char* separator : {".", ","}) {
    // The copy has 23 lines. The NRC and Aw lines come after the 21st, so they are ignored and
    // exactly 21 bands convert.
    const ReferencePaste paste = ReadReferenceText(AbsorptionCopyText(r, separator), separator);
    EXPECT_EQ(paste.converted, 21);
    for (int band : kFileBands) {
      // Subtracting kFileBands.first maps band 4 to value index 0. The copy rounds to two
      // decimals, so each value may differ by up to 0.005, and the extra 1e-12 allows for rounding
      // ties.
      EXPECT_NEAR(paste.values[band - kFileBands.first], r.AlphaRandom[band], 0.005 + 1e-12)
          << band;
    }
  }
}

}  // namespace
}  // namespace orvik
