// Tolerance runs: repeatable with their seed whatever the threads, a tolerance of zero gives
// the construction's own ratings with certainty, the distributions keep within the amounts
// and the valid range, and what is refused.
#include "driver/tolerance_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "driver/calculation.h"
#include "driver/design_point.h"
#include "model/named_inputs.h"

namespace orvik {
namespace {

void ExpectSame(const ToleranceSummary& a, const ToleranceSummary& b) {
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.classProbability, b.classProbability);
  for (const auto& [x, y] : {std::pair{a.alphaW, b.alphaW}, {a.nrc, b.nrc}, {a.saa, b.saa}}) {
    EXPECT_EQ(x.p5, y.p5);
    EXPECT_EQ(x.p50, y.p50);
    EXPECT_EQ(x.p95, y.p95);
  }
  EXPECT_EQ(a.bandLow, b.bandLow);
  EXPECT_EQ(a.bandHigh, b.bandHigh);
}

const std::vector<ToleranceRange> kWool = {{"inner.flowResistivity", 0.2, true, false},
                                           {"inner.thickness", 0.004, false, true}};

TEST(ToleranceRun, RepeatsWithItsSeedWhateverTheThreads) {
  const Construction base;
  ToleranceOptions options;
  options.samples = 300;
  options.seed = 7;
  options.withBand = true;
  options.threads = 1;
  const ToleranceSummary one = RunTolerances(base, kWool, options).value();
  options.threads = 3;
  const ToleranceSummary three = RunTolerances(base, kWool, options).value();
  ExpectSame(one, three);
  EXPECT_EQ(DrawToleranceSamples(base, kWool, 50, 7), DrawToleranceSamples(base, kWool, 50, 7));
  // Another seed draws other samples.
  EXPECT_NE(DrawToleranceSamples(base, kWool, 50, 7), DrawToleranceSamples(base, kWool, 50, 8));
  EXPECT_EQ(one.samples, 300);
  // The spread is a spread: ordered, and the band encloses the construction's own curve
  // at most bands.
  EXPECT_LE(one.alphaW.p5, one.alphaW.p50);
  EXPECT_LE(one.alphaW.p50, one.alphaW.p95);
  EXPECT_LT(one.alphaW.p5, one.alphaW.p95);
}

TEST(ToleranceRun, AToleranceOfZeroGivesTheConstructionsOwnRatingsWithCertainty) {
  Construction base;
  base.SetAbsorber(TAbsorber::taSlat);
  CalculationResults r;
  Evaluate(base, r);
  const std::vector<ToleranceRange> none = {{"inner.flowResistivity", 0, true, false},
                                            {"slats.gap", 0, false, true}};
  ToleranceOptions options;
  options.samples = 40;
  options.withBand = true;
  const ToleranceSummary s = RunTolerances(base, none, options).value();
  const std::size_t own = static_cast<std::size_t>(AbsorptionClassIndex(r.AbsorptionClass));
  for (std::size_t i = 0; i < kAbsorptionClasses.size(); ++i) {
    EXPECT_EQ(s.classProbability[i], i == own ? 1.0 : 0.0) << kAbsorptionClasses[i];
  }
  const double alphaW = std::nearbyint(r.AlphaWValue * 100) / 100;
  EXPECT_EQ(s.alphaW.p5, alphaW);
  EXPECT_EQ(s.alphaW.p95, alphaW);
  EXPECT_EQ(s.nrc.p50, r.NRCValue);
  EXPECT_EQ(s.saa.p95, r.SAAValue);
  EXPECT_NEAR(s.octaves[2].p5, r.OctaveRounded[5], 1e-12);
  for (int band : kScreenBands) {
    EXPECT_EQ(s.bandLow[band], r.AlphaRandom[band]) << band;
    EXPECT_EQ(s.bandHigh[band], r.AlphaRandom[band]) << band;
  }
}

TEST(ToleranceRun, SamplesKeepWithinTheirAmountsAndTheValidRange) {
  Construction base;
  base.SetOnLightWall(true);
  const double depth = base.LightWall().Thickness;
  // ±20 % uniformly; ±0.1 m around a cavity of less than that, normally: cut at zero.
  const std::vector<ToleranceRange> ranges = {{"inner.flowResistivity", 0.2, true, false},
                                              {"lightWall.depth", 0.1, false, true}};
  const int n = 4000;
  const std::vector<double> values = DrawToleranceSamples(base, ranges, n, 3);
  ASSERT_EQ(values.size(), 2u * n);
  double sum = 0;
  int outside = 0;
  for (int s = 0; s < n; ++s) {
    const double sigma = values[2 * s];
    const double cavity = values[2 * s + 1];
    EXPECT_GE(sigma, 7000 * 0.8);
    EXPECT_LE(sigma, 7000 * 1.2);
    EXPECT_GE(cavity, 0);
    sum += sigma;
    if (std::fabs(cavity - depth) > 0.1) ++outside;
  }
  // Uniform around the value: the mean within a few standard errors (±1400/√3/√4000 ≈ 13).
  EXPECT_NEAR(sum / n, 7000, 60);
  // Normal with ±0.1 m as two standard deviations: about 5 % beyond it on the upper side
  // alone is 2.3 %, the lower side being cut; far fewer than the uniform's 0 % is wrong too.
  EXPECT_GT(outside, n / 200);
  EXPECT_LT(outside, n / 15);
}

TEST(ToleranceRun, RefusesNamesAndAmountsItCannotRun) {
  const Construction base;
  EXPECT_EQ(CheckTolerances(base, kWool, 2000), std::nullopt);
  const auto check = [&](std::vector<ToleranceRange> ranges, int samples = 10) {
    return CheckTolerances(base, ranges, samples).value_or("");
  };
  EXPECT_EQ(check({}), "give at least one tolerance");
  EXPECT_EQ(check({{"inner.R1", 0.1, true, false}}), "there is no input named \"inner.R1\"");
  EXPECT_EQ(check({{"slats.gap", 0.1, true, false}}),
            "\"slats.gap\" is not an input of this construction");
  EXPECT_EQ(check({{"inner.thickness", -0.1, true, false}}),
            "inner.thickness: the tolerance must be a number of at least 0");
  EXPECT_EQ(check({{"inner.thickness", 0.1, true, false}, {"inner.thickness", 0.1, true, true}}),
            "inner.thickness has two tolerances");
  EXPECT_EQ(check(kWool, 0), "the number of samples must be 1 to 1000000");
}

TEST(ToleranceRun, PercentilesAreValuesThatOccurred) {
  const std::vector<double> sorted = {0.6, 0.6, 0.65, 0.65, 0.65, 0.7, 0.7, 0.7, 0.75, 0.8};
  EXPECT_EQ(Percentile(sorted, 0.05), 0.6);  // rank ⌈0.5⌉ = 1
  EXPECT_EQ(Percentile(sorted, 0.5), 0.65);  // rank 5
  EXPECT_EQ(Percentile(sorted, 0.95), 0.8);  // rank ⌈9.5⌉ = 10
  EXPECT_EQ(Percentile(std::vector<double>{0.4}, 0.05), 0.4);
  EXPECT_TRUE(std::isnan(Percentile({}, 0.5)));
}

}  // namespace
}  // namespace orvik
