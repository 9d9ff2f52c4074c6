// Measured spectra read from certificates' texts, files and the reference curve.
#include "model/measurement.h"

#include <gtest/gtest.h>

#include <limits>

#include <map>

#include "support/temp_dir.h"

namespace orvik {
namespace {

// Band index by nominal frequency.
int Band(double hz) {
  // Compares with exact equality, so the argument must be a nominal frequency exactly as the table
  // holds it. A miss records a non-fatal failure and returns index 0, so the test goes on, but
  // against band 0.
  for (int band = 0; band < kBandCount; ++band) {
    if (ThirdOctaveFrequencies[static_cast<size_t>(band)] == hz) return band;
  }
  ADD_FAILURE() << hz << " Hz is no band";
  return 0;
}

// Holds only the bands that Bands() reports, each keyed by its nominal frequency. Comparing with
// an expected map therefore checks which bands were read as well as their values. Because the map
// sorts by frequency, the order of lines in the text does not matter.
std::map<double, double> Values(const MeasuredSpectrum& m) {
  std::map<double, double> values;
  for (int band : m.Bands()) {
    values[ThirdOctaveFrequencies[static_cast<size_t>(band)]] = m.alpha[static_cast<size_t>(band)];
  }
  return values;
}

// The name becomes the gtest case name through the lambda at instantiation, so it must be a valid
// identifier that is unique in the suite.
struct TextCase {
  const char* name;
  const char* text;
  std::map<double, double> expected;
};

// Makes gtest print only the case name in failure output, instead of a byte dump of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.name;
}

class MeasuredText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MeasuredText, Reads) {
  std::string problem;
  // A failed read leaves the reason in problem, and the assertion prints it.
  const std::optional<MeasuredSpectrum> m = ReadMeasuredSpectrum(GetParam().text, problem);
  ASSERT_TRUE(m) << problem;
  EXPECT_EQ(Values(*m), GetParam().expected);
}

// The cases accept tab, comma, semicolon and blank separators, a trailing semicolon, and decimal
// commas wherever the separator is not a comma. Frequencies near a centre are taken as that band:
// 1995 becomes 2000, 3162.3 becomes 3150 and 50.12 becomes 50. Expected keys are nominal
// frequencies, and a coefficient above 1 (1.02) is kept.
INSTANTIATE_TEST_SUITE_P(
    Measured, MeasuredText,
    ::testing::Values(
        TextCase{"Tabs", "100\t0.12\n125\t0.2\n", {{100, 0.12}, {125, 0.2}}},
        TextCase{"Commas", "100,0.12\r\n125, 0.2\r\n", {{100, 0.12}, {125, 0.2}}},
        TextCase{"SemicolonsWithDecimalCommas", "100;0,12\n125;0,2;\n", {{100, 0.12}, {125, 0.2}}},
        TextCase{"Blanks", "  100   0.12\n125 0,2", {{100, 0.12}, {125, 0.2}}},
        TextCase{"CommentsAndEmptyLines",
                 "# Certificate 17-042\n\n  # f/Hz alpha\n3150\t0.95\n",
                 {{3150, 0.95}}},
        TextCase{"ExactCentreFrequencies",
                 "1995\t0.8\n3162.3\t0.9\n50.12\t0.01\n",
                 {{2000, 0.8}, {3150, 0.9}, {50, 0.01}}},
        TextCase{"AnyOrder", "5000\t1.02\n50\t0.01\n", {{50, 0.01}, {5000, 1.02}}},
        TextCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "800\t0.7\n",
                 {{800, 0.7}}}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return param.param.name; });

TEST(Measured, AColumnOfTwentyOneValuesIs50HzTo5kHz) {
  std::string text = "# alpha_s\n";
  // Appends "0.10" for i = 0 up to "0.30" for i = 20. The comment line does not count as a value.
  for (int i = 0; i < 21; ++i) text += "0." + std::to_string(10 + i) + "\n";
  std::string problem;
  const std::optional<MeasuredSpectrum> m = ReadMeasuredSpectrum(text, problem);
  ASSERT_TRUE(m) << problem;
  EXPECT_EQ(m->BandCount(), 21);
  // A column without frequencies is laid on the bands in order, so the first value goes to 50 Hz
  // and the twenty-first to 5000 Hz.
  EXPECT_EQ(m->alpha[static_cast<size_t>(Band(50))], 0.10);
  EXPECT_EQ(m->alpha[static_cast<size_t>(Band(5000))], 0.30);
  EXPECT_TRUE(m->Covers(kFileBands));
}

struct RefusalCase {
  const char* name;
  const char* text;
  const char* problem;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class MeasuredRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MeasuredRefusal, SaysWhy) {
  std::string problem;
  EXPECT_FALSE(ReadMeasuredSpectrum(GetParam().text, problem));
  EXPECT_EQ(problem, GetParam().problem);
}

// A heading needs a leading # to be skipped. 110 Hz is refused even though 1995 Hz is accepted. A
// short column reports how many values it holds, one file cannot mix the two line forms, and a
// text of only comments and empty lines is refused.
INSTANTIATE_TEST_SUITE_P(
    Measured, MeasuredRefusal,
    ::testing::Values(
        RefusalCase{"AHeadingThatIsNoComment", "Frequency\tAlpha\n100\t0.1\n",
                    "line 1: \"Frequency\tAlpha\" is neither a band frequency in Hz with its "
                    "absorption coefficient nor one absorption coefficient (comment lines start "
                    "with #)"},
        RefusalCase{"ThreeColumns", "100\t0.1\t0.2\n",
                    "line 1: \"100\t0.1\t0.2\" is neither a band frequency in Hz with its "
                    "absorption coefficient nor one absorption coefficient (comment lines start "
                    "with #)"},
        RefusalCase{"ABandAbove5kHz", "5000\t0.9\n6300\t0.9\n",
                    "line 2: 6300 Hz is not a third-octave band from 50 Hz to 5000 Hz"},
        RefusalCase{"NoBand", "# 110 Hz is between bands\n110\t0.3\n",
                    "line 2: 110 Hz is not a third-octave band from 50 Hz to 5000 Hz"},
        RefusalCase{"ABandTwice", "100\t0.1\n\n100\t0.2\n",
                    "line 3: the 100 Hz band is given a second time"},
        RefusalCase{"AShortColumn", "0.1\n0.2\n0.3\n",
                    "a column of values without frequencies must hold the 21 bands from 50 Hz "
                    "to 5000 Hz; this one holds 3"},
        RefusalCase{"MixedLines", "0.1\n100\t0.2\n",
                    "line 2: lines of one value and lines of a frequency and a value cannot be "
                    "mixed"},
        RefusalCase{"Nothing", "# empty\n\n", "no absorption coefficient in it"}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(Measured, Files) {
  testing::TempDir dir;
  // A file read gives the same spectrum as the same text read directly.
  const std::string path = dir.Write("certificate.txt", "250\t0.45\n500\t0.8\n").string();
  std::string problem;
  const std::optional<MeasuredSpectrum> m = ReadMeasuredSpectrumFile(path, problem);
  ASSERT_TRUE(m) << problem;
  EXPECT_EQ(Values(*m), (std::map<double, double>{{250, 0.45}, {500, 0.8}}));
  // One problem string serves every call, and each refused call overwrites it. A missing file and
  // a directory both give "cannot be read".
  EXPECT_FALSE(ReadMeasuredSpectrumFile((dir / "missing.txt").string(), problem));
  EXPECT_EQ(problem, "cannot be read");
  EXPECT_FALSE(ReadMeasuredSpectrumFile(dir.path().string(), problem));
  EXPECT_EQ(problem, "cannot be read");
}

// A pasted certificate from 100 Hz leaves the three bands below it without a value, and bands
// above 5 kHz are not the reference's; a measured 0 is a value.
TEST(Measured, TheReferenceCurveWithoutItsEmptyBands) {
  spectrum reference;
  // NaN marks a band without a value. Bands from 100 Hz to 10 kHz get 0.5.
  reference.fill(std::numeric_limits<double>::quiet_NaN());
  for (int band = Band(100); band <= Band(10000); ++band) {
    reference[static_cast<size_t>(band)] = 0.5;
  }
  const MeasuredSpectrum m = MeasuredFromReference(reference);
  // Of the bands from 100 Hz to 10 kHz, the 18 from 100 Hz to 5000 Hz are kept: 100, 125, 160 and
  // so on up to 4000 and 5000.
  EXPECT_EQ(m.BandCount(), 18);
  EXPECT_EQ(m.Bands().front(), Band(100));
  EXPECT_EQ(m.Bands().back(), Band(5000));
  EXPECT_FALSE(m.Covers(kFileBands));
  // A zero at 80 Hz counts as a value, so that band is added and the count becomes 19.
  reference[static_cast<size_t>(Band(80))] = 0;
  EXPECT_EQ(MeasuredFromReference(reference).BandCount(), 19);
}

}  // namespace
}  // namespace orvik
