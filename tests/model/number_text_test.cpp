// Number texts: general and fixed notation, table cells, the job file's real encoding, and
// reading numbers with a given decimal separator.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "calc/errors.h"
#include "model/number_text.h"
#include "support/case_names.h"

namespace orvik::numtext {
namespace {

// Pairs a double with the exact text the job file's real encoding must give for it; the text also
// names the generated test case.
struct FormatCase {
  double value;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.text;
}

class XmlReal : public ::testing::TestWithParam<FormatCase> {};

// The whole string is compared, so the switch between plain digits and E notation is fixed by the
// cases: 0.0001 stays plain while 0.00009 becomes 9E-5, and 999999999999999 stays plain while 1e15
// becomes 1E15.
TEST_P(XmlReal, Encoding) {
  EXPECT_EQ(XmlFloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, XmlReal,
    ::testing::Values(FormatCase{6.5e-9, "6.5E-9"}, FormatCase{0.08, "0.08"},
                      FormatCase{100, "100"}, FormatCase{0, "0"}, FormatCase{7000, "7000"},
                      FormatCase{-2.5, "-2.5"}, FormatCase{0.0001, "0.0001"},
                      FormatCase{0.00009, "9E-5"}, FormatCase{1e15, "1E15"},
                      FormatCase{999999999999999, "999999999999999"}, FormatCase{1.5e20, "1.5E20"},
                      FormatCase{3.5e-9, "3.5E-9"}, FormatCase{0.0254, "0.0254"},
                      FormatCase{1.0 / 3, "0.3333333333333333"},
                      FormatCase{0.1 + 0.2, "0.30000000000000004"}),
    [](const auto& param) { return testing::TestNameOf(param.param.text); });

TEST(XmlReal, EveryDoubleReadsBackExactly) {
  // A fixed seed makes the 20000 values the same on every run, so a failure can be repeated.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    // A mantissa in [1, 10) scaled by 10^-30 to 10^30, negated on odd i, so both signs and a wide
    // range of magnitudes are covered.
    const double x = mantissa(random) * std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
    const std::string text = XmlFloatToStr(x);
    // Exact equality: the text must carry enough digits to read back to the same double, not just
    // a close one. The text is streamed so a failure shows it.
    EXPECT_EQ(ParseReal(text), x) << text;
  }
  // NaN, both infinities and negative zero are read with the third argument true, which the
  // ParseReal test shows is needed to accept INF and NaN texts.
  for (double special : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, -0.0}) {
    const double back = ParseReal(XmlFloatToStr(special), ".", true);
    // NaN never compares equal to itself, so it is checked with isnan instead.
    if (std::isnan(special)) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      EXPECT_EQ(back, special);
      // -0.0 == 0.0 holds, so the sign bit is compared on its own to prove negative zero keeps its
      // sign.
      EXPECT_EQ(std::signbit(back), std::signbit(special));
    }
  }
}

// The shortest text is std::to_chars's, character for character, over doubles of every
// size, of few and of many digits, and at the points where the notation changes.
TEST(ShortestNumber, AsTheStandardLibraryWritesIt) {
  // Compares AppendShortest with std::to_chars called with no format, which writes the shortest
  // text that reads back to the same double.
  const auto expectSame = [](double x) {
    char expected[64];
    const std::string want(expected, std::to_chars(expected, expected + 64, x).ptr);
    std::string got;
    AppendShortest(got, x);
    // hexfloat shows the exact bits of a failing x, which a decimal print could round away.
    ASSERT_EQ(got, want) << std::hexfloat << x;
  };
  for (double x : {0.0,
                   -0.0,
                   1.0,
                   -1.0,
                   0.1,
                   0.0001,
                   0.00001,
                   1e-5,
                   1.5e-5,
                   12345e-9,
                   10000.0,
                   100000.0,
                   123456.0,
                   1e15,
                   1e16,
                   1e17,
                   1.25e16,
                   1e21,
                   1e22,
                   1e100,
                   1e-100,
                   1e-300,
                   5e-324,
                   1.7976931348623157e308,
                   0.30000000000000004,
                   31.5,
                   2.5e-7,
                   9007199254740993.0,
                   123456789012345678.0,
                   HUGE_VAL,
                   -HUGE_VAL}) {
    expectSame(x);
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-25, 25);
  std::uniform_int_distribution<int> digits(1, 17);
  for (int i = 0; i < 100000; ++i) {
    // Every bit pattern of a finite double, and decimals of few digits.
    std::uint64_t bits = random();
    double x;
    // memcpy turns the 64 random bits into a double without breaking aliasing rules. NaN and
    // infinity patterns are then skipped by the isfinite check.
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) expectSame(x);
    // scale is 10^(d-1) for d in 1..17. Rounding mantissa*scale and dividing back leaves d
    // significant digits; for example, d = 3 gives scale 100 and turns 3.14159 into 3.14. The
    // result is then shifted by 10^-25 to 10^25.
    const double scale = std::pow(10.0, digits(random) - 1);
    expectSame(std::round(mantissa(random) * scale) / scale * std::pow(10.0, exponent(random)));
  }
}

TEST(GeneralNotation, SignificantDigits) {
  // The second argument is the count of significant digits, and trailing zeros are dropped.
  // 0.08255*39.37 = 3.2499... rounds to "3.25", and 0.0508*39.37 = 2.000 becomes "2".
  EXPECT_EQ(FormatGeneral(0.08255 * 39.37, 4), "3.25");
  EXPECT_EQ(FormatGeneral(0.0508 * 39.37, 4), "2");
  EXPECT_EQ(FormatGeneral(50, 4), "50");
  EXPECT_EQ(FormatGeneral(13.5, 4), "13.5");
  EXPECT_EQ(FormatGeneral(12345, 4), "1.235E4");
  // 9999.5 at 4 digits carries to 10000, which takes E notation as "1E4", while 1250 stays plain.
  EXPECT_EQ(FormatGeneral(9999.5, 4), "1E4");
  EXPECT_EQ(FormatGeneral(0.000123456, 4), "0.0001235");
  // The third argument is the decimal separator written in place of the dot.
  EXPECT_EQ(FormatGeneral(6.5, 15, ","), "6,5");
  EXPECT_EQ(FormatGeneral(1250, 4), "1250");
  EXPECT_EQ(FormatGeneral(0.7, 7), "0.7");
  EXPECT_EQ(FormatGeneral(0.65, 7), "0.65");
  EXPECT_EQ(FormatGeneral(1, 7), "1");
  EXPECT_EQ(FormatGeneral(std::nan(""), 4), "NAN");
  EXPECT_EQ(FormatGeneral(-HUGE_VAL, 4), "-INF");
}

TEST(FixedNotation, PrecisionAndDecimals) {
  // Rounding to significant digits comes before the decimals are written. 15.7 at 2 digits is 16,
  // shown as "16.00". 0.8499999999999999 at 4 digits becomes 0.8500, so the result is "0.85"
  // rather than "0.84".
  EXPECT_EQ(FormatFixed(15.7, 2, 2), "16.00");
  EXPECT_EQ(FormatFixed(0.8499999999999999, 4, 2), "0.85");
  EXPECT_EQ(FormatFixed(0.25, 7, 2), "0.25");
  EXPECT_EQ(FormatFixed(1, 7, 2), "1.00");
  EXPECT_EQ(FormatDecimals(0.956, 2), "0.96");
  EXPECT_EQ(FormatDecimals(0.125, 2), "0.13");  // half away from zero
  EXPECT_EQ(FormatDecimals(-0.125, 2), "-0.13");
  // A value that rounds to zero is written without a minus sign.
  EXPECT_EQ(FormatDecimals(-0.001, 2), "0.00");
  // The carry from 9.996 adds an integer digit, giving "10.00".
  EXPECT_EQ(FormatDecimals(9.996, 2), "10.00");
  EXPECT_EQ(FormatDecimals(6.25, 1), "6.3");
  EXPECT_EQ(FormatDecimals(0.004, 2), "0.00");
  EXPECT_EQ(FormatDecimals(0.006, 2), "0.01");
  EXPECT_EQ(FormatDecimals(0.0004, 2), "0.00");
  EXPECT_EQ(FormatDecimals(1000, 0), "1000");
  EXPECT_EQ(FormatDecimals(31.5, 0), "32");
  EXPECT_EQ(FormatDecimals(2.45, 2, ","), "2,45");
  EXPECT_EQ(FormatDecimals(0, 2), "0.00");
}

struct CellCase {
  double value;
  int decimals;
  const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.value << " with " << c.decimals << " decimals";
}

class TableCells : public ::testing::TestWithParam<CellCase> {};

// Short cells are padded on the left to three characters ("  8", " 50"). Long ones are cut to five
// characters, not rounded again: 12.3456 at 3 decimals is 12.346, cut to "12.34".
TEST_P(TableCells, RightAlignedAndCutToFive) {
  EXPECT_EQ(TableCell(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, TableCells,
                         ::testing::Values(CellCase{50.0, 0, " 50"}, CellCase{0.956, 2, "0.96"},
                                           CellCase{12.3456, 3, "12.34"},
                                           CellCase{-0.1234, 3, "-0.12"},
                                           CellCase{123.456, 2, "123.4"},
                                           CellCase{10000.0, 0, "10000"}, CellCase{8.0, 0, "  8"}),
                         [](const auto& param) { return testing::TestNameOf(param.param.text); });

// Blanks around the number, a leading sign, a bare leading or trailing point and an exponent are
// accepted. Inner blanks, repeated signs, hex, overflow and special words are refused by default.
TEST(ParseReal, UserSeparatorAndBlanks) {
  EXPECT_EQ(ParseReal("0,5", ","), 0.5);
  EXPECT_EQ(ParseReal(" 7000 "), 7000);
  EXPECT_EQ(ParseReal("1e3"), 1000);
  EXPECT_EQ(ParseReal("3.5E-9"), 3.5e-9);
  EXPECT_EQ(ParseReal("-.5"), -0.5);
  EXPECT_EQ(ParseReal("+2."), 2);
  for (const char* bad :
       {"", " ", "abc", "1.2.3", "1,5", "1e", "--1", "0x10", "inf", "nan", "1e999", "5 5"}) {
    EXPECT_THROW(ParseReal(bad), ConversionError) << bad;
  }
  // With "," as the separator, a dot is refused, so only the given separator is read.
  EXPECT_THROW(ParseReal("0.5", ","), ConversionError);
  try {
    ParseReal("12a");
  } catch (const ConversionError& e) {
    // The message quotes the text, while text() returns it without quotes.
    EXPECT_STREQ(e.what(), "'12a' is not a valid floating point value");
    EXPECT_EQ(e.text(), "12a");
  }
  // With the third argument true, the INF and NaN words are accepted in either case.
  EXPECT_TRUE(std::isinf(ParseReal("-INF", ".", true)));
  EXPECT_TRUE(std::isnan(ParseReal("NaN", ".", true)));
}

TEST(ParseInteger, DecimalOnly) {
  EXPECT_EQ(ParseInteger("12"), 12);
  EXPECT_EQ(ParseInteger("-3"), -3);
  EXPECT_EQ(ParseInteger(" +4 "), 4);
  // "99999999999" is refused as outside the range of the integer ParseInteger returns.
  for (const char* bad : {"", "1.0", "abc", "0x1F", "99999999999", "+-1"}) {
    EXPECT_THROW(ParseInteger(bad), ConversionError) << bad;
  }
  try {
    ParseInteger("x");
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
  }
}

// AppendHundredths must give exactly what FormatDecimals(x, 2, separator) gives, for each of the
// differently rounded forms of each step.
TEST(Hundredths, AsFixedNotationWritesTheRatings) {
  // Ratings as the calculation makes them: steps of 0.05 reached by multiplication, by
  // division and by repeated subtraction (αw, a hair below its step), and hundredths.
  for (int k = -4; k <= 60; ++k) {
    double subtracted = 1.1;
    // Loops 22 - k times, so 1.1 - (22 - k)*0.05 lands on k*0.05 except for the rounding error the
    // subtractions add up.
    for (int i = 0; i < 22 - k; ++i) subtracted -= 0.05;
    for (double x : {k * 0.05, std::nearbyint(k * 0.05 / 0.05) * 0.05, k / 20.0, subtracted,
                     k / 100.0, std::floor(k * 1.0 + 0.5) / 100}) {
      for (char decimal : {'.', ','}) {
        std::string text;
        AppendHundredths(text, x, decimal);
        EXPECT_EQ(text, FormatDecimals(x, 2, std::string(1, decimal))) << x;
      }
    }
  }
  // The text is appended to what the string already holds, and the separator defaults to a dot.
  std::string text = "a";
  AppendHundredths(text, 123.456);
  EXPECT_EQ(text, "a123.46");
  text.clear();
  AppendHundredths(text, std::nan(""));
  EXPECT_EQ(text, "NAN");
}

TEST(ParseBoolean, NumbersAndWords) {
  // Words are read without regard to case. Any nonzero number is true, including -1 and 0.5, and
  // other words and the empty text throw.
  EXPECT_TRUE(ParseBoolean("True"));
  EXPECT_TRUE(ParseBoolean("TRUE"));
  EXPECT_TRUE(ParseBoolean("1"));
  EXPECT_TRUE(ParseBoolean("-1"));
  EXPECT_TRUE(ParseBoolean("0.5"));
  EXPECT_FALSE(ParseBoolean("false"));
  EXPECT_FALSE(ParseBoolean("0"));
  EXPECT_THROW(ParseBoolean("yes"), ConversionError);
  EXPECT_THROW(ParseBoolean(""), ConversionError);
}

}  // namespace
}  // namespace orvik::numtext
