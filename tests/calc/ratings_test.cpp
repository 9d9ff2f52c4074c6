// Octave rounding, αw with shape indicators and class, NRC, SAA.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/ratings.h"
#include "support/case_names.h"

namespace orvik {
namespace {

using testing::PrintTo;

// Sets only indices 4 to 8, the five bands 250 Hz to 4 kHz. Every other entry keeps whatever
// OctSpectra starts with.
OctSpectra Octaves(double a250, double a500, double a1k, double a2k, double a4k) {
  OctSpectra s;
  s.level[4] = a250;
  s.level[5] = a500;
  s.level[6] = a1k;
  s.level[7] = a2k;
  s.level[8] = a4k;
  return s;
}

// Holds the five coefficients 250 Hz to 4 kHz, then the expected rounded αw, the shape-indicator
// letters, and the class letter, with '-' meaning no class.
struct AlphaWCase {
  const char* name;
  double levels[5];
  double nominal;
  const char* shape;
  char klass;
};

class AlphaW : public ::testing::TestWithParam<AlphaWCase> {};

// aw, shape and klass start as junk so the test can see AlphaW_Evaluate overwrite all three,
// including setting shape to "" when no indicator applies.
TEST_P(AlphaW, Evaluate) {
  const AlphaWCase& c = GetParam();
  const OctSpectra s = Octaves(c.levels[0], c.levels[1], c.levels[2], c.levels[3], c.levels[4]);
  double aw = -1;
  std::string shape = "junk";
  char klass = '?';
  s.AlphaW_Evaluate(aw, shape, klass);
  EXPECT_NEAR(aw, c.nominal, 1e-12);
  EXPECT_EQ(shape, c.shape);
  EXPECT_EQ(klass, c.klass);
}

// Coefficients of 1.2 rate exactly 1.00 with no shape. All zeros give '-'. When all three
// indicators apply they come out in the order L, M, H.
INSTANTIATE_TEST_SUITE_P(
    Iso11654, AlphaW,
    ::testing::Values(
        AlphaWCase{"HighShapeClassC", {0.45, 0.75, 0.90, 0.95, 0.95}, 0.75, "H", 'C'},
        AlphaWCase{"MediumHighShapeClassD", {0.25, 0.50, 0.90, 0.90, 0.60}, 0.50, "MH", 'D'},
        AlphaWCase{"AboveOneRatesOne", {1.2, 1.2, 1.2, 1.2, 1.2}, 1.00, "", 'A'},
        AlphaWCase{"AllThreeShapes", {0.808, 0.29, 1.043, 0.996, 0.082}, 0.30, "LMH", 'D'},
        AlphaWCase{"NoAbsorptionNoClass", {0, 0, 0, 0, 0}, 0.00, "", '-'},
        AlphaWCase{"FlatClassE", {0.2, 0.2, 0.2, 0.2, 0.2}, 0.20, "", 'E'}),
    testing::CaseName());

// Every nominal αw from 0 to 1 gets its ISO 11654 class, although the value reached by
// repeated subtraction lies just below the nominal multiple of 0.05.
TEST(AlphaWClass, ClassTableForEveryStep) {
  // A flat spectrum at n·0.05 rates that value, and the branches below give the class bounds: A
  // from 0.90, B for 0.80–0.85, C for 0.60–0.75, D for 0.30–0.55, E for 0.15–0.25, and '-' below
  // 0.15.
  for (int n = 0; n <= 20; ++n) {
    const double v = n * 0.05;
    const OctSpectra s = Octaves(v, v, v, v, v);
    double aw = 0;
    std::string shape;
    char klass = 0;
    s.AlphaW_Evaluate(aw, shape, klass);
    ASSERT_NEAR(aw, v, 1e-9) << n;
    char expected = '-';
    if (n >= 18) {
      expected = 'A';
    } else if (n >= 16) {
      expected = 'B';
    } else if (n >= 12) {
      expected = 'C';
    } else if (n >= 6) {
      expected = 'D';
    } else if (n >= 3) {
      expected = 'E';
    }
    EXPECT_EQ(klass, expected) << "αw " << v;
  }
}

// The reference curve is stepped down 0.05 at a time from 1.1, which leaves the value a
// little below its grid point; every output shows the grid point, and never a negative 0.
TEST(AlphaWClass, TheValueIsOnItsGridAndNeverNegative) {
  // Each level must come back as exactly its literal, not merely close to it. The 0.0 row, checked
  // with signbit, also catches a -0.
  const struct {
    double level;
    double aw;
    char klass;
  } cases[] = {
      {0.85, 0.85, 'B'}, {0.65, 0.65, 'C'}, {0.25, 0.25, 'E'}, {0.3, 0.3, 'D'}, {0.0, 0.0, '-'}};
  for (const auto& c : cases) {
    const OctSpectra s = Octaves(c.level, c.level, c.level, c.level, c.level);
    double aw = -1;
    std::string shape;
    char klass = 0;
    s.AlphaW_Evaluate(aw, shape, klass);
    EXPECT_EQ(aw, c.aw) << c.level;
    EXPECT_FALSE(std::signbit(aw)) << c.level;
    EXPECT_EQ(klass, c.klass) << c.level;
  }
}

TEST(AlphaWClass, SpectraWithoutARatingEndWithNaN) {
  // A NaN, minus infinity or -1e300 in the 500 Hz band leaves no rating: aw is NaN, the shape is
  // cleared from "x" to "", and the class is '-'.
  for (double bad : {std::nan(""), -HUGE_VAL, -1e300}) {
    const OctSpectra s = Octaves(0.5, bad, 0.5, 0.5, 0.5);
    double aw = 0;
    std::string shape = "x";
    char klass = 0;
    s.AlphaW_Evaluate(aw, shape, klass);
    EXPECT_TRUE(std::isnan(aw)) << bad;
    EXPECT_EQ(shape, "");
    EXPECT_EQ(klass, '-');
  }
  // Slightly negative coefficients still rate.
  const OctSpectra s = Octaves(-0.05, -0.05, -0.05, -0.05, -0.05);
  double aw = 0;
  std::string shape;
  char klass = 0;
  s.AlphaW_Evaluate(aw, shape, klass);
  // The tolerance accepts anything from about -0.1 up to 0, so the test fixes only that a rating
  // exists, not which step it lands on.
  EXPECT_NEAR(aw, -0.05 + 0.0, 0.051);
  EXPECT_FALSE(std::isnan(aw));
}

TEST(Rounding, TiesGoToTheEvenStep) {
  EXPECT_NEAR(RoundTo005(0.125), 0.10, 1e-15);
  EXPECT_NEAR(RoundTo005(0.375), 0.40, 1e-15);
  EXPECT_NEAR(RoundTo005(0.625), 0.60, 1e-15);
  EXPECT_EQ(RoundTo005(0.025), 0);
  EXPECT_NEAR(RoundTo005(0.075), 0.05, 1e-15);  // 0.075/0.05 is just below 1.5
  OctSpectra s;
  for (int i = 0; i < kOctaveCount; ++i) s.level[i] = 0.375;
  OctSpectrum rounded;
  rounded.fill(9);
  s.round005(rounded);
  // round005 writes only indices 1 to 9, so the ends keep the fill value 9.
  EXPECT_EQ(rounded[0], 9);
  EXPECT_EQ(rounded[10], 9);
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(rounded[i], 0.40, 1e-15) << i;
}

// With alpha[i] = i, level i is the mean of band indices 3i-2..3i: level 3 averages 7, 8 and 9 to
// get 8, and level 9 averages 25, 26 and 27 to get 26. Levels 2 and 10 are expected to stay 0.
TEST(OctaveAverages, BandsThreeIMinusTwoToThreeI) {
  spectrum alpha{};
  for (int i = 0; i < kBandCount; ++i) alpha[i] = i;
  OctSpectra s;
  OctaveAverages(alpha, s);
  EXPECT_EQ(s.level[2], 0);
  EXPECT_EQ(s.level[3], 8);   // 7, 8, 9: 100, 125, 160 Hz
  EXPECT_EQ(s.level[9], 26);  // 25, 26, 27: 6.3, 8, 10 kHz
  EXPECT_EQ(s.level[10], 0);
}

struct NrcCase {
  const char* name;
  double levels[4];
  double nrc;
};

class Nrc : public ::testing::TestWithParam<NrcCase> {};

// The 4 kHz level is 0, and the expected results match the mean of the four bands 250 Hz to 2 kHz
// alone. For example, (0.1+0.1+0.15+0.15)/4 = 0.125 is 2.5 steps, which goes to even 2 and gives
// 0.10, while 0.675 is 13.5 steps, which goes to 14 and gives 0.70.
TEST_P(Nrc, MeanRoundedTiesToEven) {
  const NrcCase& c = GetParam();
  const OctSpectra s = Octaves(c.levels[0], c.levels[1], c.levels[2], c.levels[3], 0);
  EXPECT_NEAR(NoiseReductionCoefficient(s), c.nrc, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Astm, Nrc,
    ::testing::Values(NrcCase{"TieDownToEven", {0.1, 0.1, 0.15, 0.15}, 0.10},
                      NrcCase{"OnAStep", {0.2, 0.3, 0.2, 0.3}, 0.25},
                      NrcCase{"TieDownToEvenAt060", {0.625, 0.625, 0.625, 0.625}, 0.60},
                      NrcCase{"TieUpToEven", {0.675, 0.675, 0.675, 0.675}, 0.70},
                      NrcCase{"BelowATie", {0.6374, 0.6374, 0.6374, 0.6374}, 0.65},
                      NrcCase{"AboveOne", {1.3, 1.3, 1.3, 1.3}, 1.30}),
    testing::CaseName());

// The twelve SAA bands, 200 Hz to 2500 Hz, with every other band far off so that a band
// outside them would show.
spectrum SaaSpectrum(std::initializer_list<double> twelve) {
  spectrum alpha;
  // 50 lies far from any real coefficient, so a band outside the twelve that got into the mean
  // would move the result visibly.
  alpha.fill(50);
  int band = kSAABands.first;
  for (double v : twelve) alpha[band++] = v;
  return alpha;
}

struct SaaCase {
  const char* name;
  spectrum alpha;
  double saa;
};

class Saa : public ::testing::TestWithParam<SaaCase> {};

TEST_P(Saa, MeanOfTwelveBandsToTheNearestHundredthHalvesUp) {
  EXPECT_NEAR(SoundAbsorptionAverage(GetParam().alpha), GetParam().saa, 1e-15);
}

// Hand-checked means.
INSTANTIATE_TEST_SUITE_P(
    AstmC423, Saa,
    ::testing::Values(
        // 0.05 + 0.10 + ... + 0.60 = 3.90; / 12 = 0.325 → 0.33.
        SaaCase{
            "Rising",
            SaaSpectrum({0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60}),
            0.33},
        // 6 × 0.29 / 12 = 0.145, computed as 14.4999... hundredths: still a half, so 0.15.
        SaaCase{"HalfBelowInBinary",
                SaaSpectrum({0, 0.29, 0, 0.29, 0, 0.29, 0, 0.29, 0, 0.29, 0, 0.29}), 0.15},
        // 0.125 exactly: halves go up (ties to even would give 0.12).
        SaaCase{"ExactHalf",
                SaaSpectrum({0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125,
                             0.125, 0.125}),
                0.13},
        // (0.2 + 0.21 + ... + 0.30 + 0.245) / 12 = 2.995 / 12 = 0.24958 → 0.25.
        SaaCase{
            "BelowAHalf",
            SaaSpectrum({0.2, 0.21, 0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.30, 0.245}),
            0.25},
        // 11 × 0.444 + 0.4 = 5.284; / 12 = 0.44033 → 0.44.
        SaaCase{"RoundsDown",
                SaaSpectrum({0.444, 0.444, 0.444, 0.444, 0.444, 0.444, 0.444, 0.444, 0.444, 0.444,
                             0.444, 0.4}),
                0.44},
        // Values above 1 are used as they are.
        SaaCase{"NotLimitedToOne",
                SaaSpectrum({1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2}), 1.2}),
    testing::CaseName());

// Band 21 is 2500 Hz, the last of the twelve SAA bands, so one NaN inside the range turns the
// whole average into NaN.
TEST(Saa, ABandWithoutAValueGivesNone) {
  spectrum alpha = SaaSpectrum({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  alpha[21] = std::nan("");
  EXPECT_TRUE(std::isnan(SoundAbsorptionAverage(alpha)));
}

TEST(Saa, BandsAre200To2500Hz) {
  EXPECT_EQ(ThirdOctaveFrequencies[kSAABands.first], 200);
  EXPECT_EQ(ThirdOctaveFrequencies[kSAABands.last], 2500);
  EXPECT_EQ(kSAABands.size(), 12);
}

}  // namespace
}  // namespace orvik
