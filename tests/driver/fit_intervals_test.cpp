// Intervals and correlations from a Jacobian, checked against the textbook formulas of the
// straight-line fit, and the cases where the data give no interval.
#include "driver/fit_intervals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvik {
namespace {

// y = a + b·x: the residuals' derivatives are 1 for a and x for b.
TEST(FitIntervals, AStraightLineAsTheTextbookHasIt) {
  const std::vector<double> x = {1, 2, 3, 4, 5, 7.5};
  const double sumOfSquares = 0.5;
  const auto n = static_cast<double>(x.size());
  const IntervalEstimate estimate =
      EstimateIntervals({std::vector<double>(x.size(), 1.0), x}, sumOfSquares);

  double mean = 0;
  for (double v : x) mean += v / n;
  double sxx = 0;
  for (double v : x) sxx += (v - mean) * (v - mean);
  const double variance = sumOfSquares / (n - 2);
  const double t = 2.776;  // Student's t, 4 degrees of freedom, 97.5 %
  const double slope = t * std::sqrt(variance / sxx);
  const double intercept = t * std::sqrt(variance * (1 / n + mean * mean / sxx));
  const double correlation = -mean / std::sqrt(sxx / n + mean * mean);

  ASSERT_TRUE(estimate.halfWidth[0] && estimate.halfWidth[1]);
  EXPECT_NEAR(*estimate.halfWidth[0], intercept, 1e-12 * intercept);
  EXPECT_NEAR(*estimate.halfWidth[1], slope, 1e-12 * slope);
  EXPECT_NEAR(estimate.correlation[0][1], correlation, 1e-12);
  EXPECT_NEAR(estimate.correlation[1][0], correlation, 1e-12);
  EXPECT_EQ(estimate.correlation[0][0], 1);
}

TEST(FitIntervals, AnInputThatChangesNothingHasNoInterval) {
  const IntervalEstimate estimate =
      EstimateIntervals({{1, 1, 1, 1}, {0, 0, 0, 0}, {1, 2, 3, 4}}, 0.1);
  EXPECT_TRUE(estimate.halfWidth[0]);
  EXPECT_FALSE(estimate.halfWidth[1]);
  EXPECT_TRUE(estimate.halfWidth[2]);
  EXPECT_EQ(estimate.correlation[0][1], 0);
  EXPECT_EQ(estimate.correlation[1][2], 0);
}

TEST(FitIntervals, ParallelColumnsTradeOffCompletely) {
  const IntervalEstimate estimate = EstimateIntervals({{1, 2, 3, 4}, {2, 4, 6, 8}}, 0.1);
  EXPECT_FALSE(estimate.halfWidth[0]);
  EXPECT_FALSE(estimate.halfWidth[1]);
  EXPECT_NEAR(estimate.correlation[0][1], -1, 1e-12);
}

TEST(FitIntervals, AsManyBandsAsInputsShowNoScatter) {
  const IntervalEstimate estimate = EstimateIntervals({{1, 0}, {1, 1}}, 0);
  EXPECT_FALSE(estimate.halfWidth[0]);
  EXPECT_FALSE(estimate.halfWidth[1]);
  // The correlation does not depend on the scatter: inputs a and b of r = (a + b, b).
  EXPECT_NEAR(estimate.correlation[0][1], -1 / std::sqrt(2.0), 1e-12);
}

TEST(FitIntervals, StudentsFactor) {
  EXPECT_EQ(StudentT975(1), 12.706);
  EXPECT_EQ(StudentT975(16), 2.120);
  EXPECT_EQ(StudentT975(1000), 1.960);
  EXPECT_TRUE(std::isnan(StudentT975(0)));
}

}  // namespace
}  // namespace orvik
