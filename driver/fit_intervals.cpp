// Intervals and correlations of fitted inputs.
#include "fit_intervals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace orvik {
namespace {

using Matrix = std::vector<std::vector<double>>;

// A pivot of the unit-diagonal matrix below this is taken for linear dependence: the
// columns' residual directions then differ by less than the finite differences resolve.
constexpr double kSingularPivot = 1e-12;

// The inverse of a symmetric positive definite matrix by its Cholesky factor; false when a
// pivot is not clearly positive.
bool InvertSymmetric(const Matrix& a, Matrix& inverse) {
  const size_t n = a.size();
  Matrix l(n, std::vector<double>(n, 0.0));
  for (size_t j = 0; j < n; ++j) {
    double d = a[j][j];
    for (size_t k = 0; k < j; ++k) d -= l[j][k] * l[j][k];
    if (!(d > kSingularPivot)) return false;
    l[j][j] = std::sqrt(d);
    for (size_t i = j + 1; i < n; ++i) {
      double s = a[i][j];
      for (size_t k = 0; k < j; ++k) s -= l[i][k] * l[j][k];
      l[i][j] = s / l[j][j];
    }
  }
  // L⁻¹ column by column, then A⁻¹ = L⁻ᵀ L⁻¹.
  Matrix li(n, std::vector<double>(n, 0.0));
  for (size_t c = 0; c < n; ++c) {
    for (size_t i = c; i < n; ++i) {
      double s = i == c ? 1.0 : 0.0;
      for (size_t k = c; k < i; ++k) s -= l[i][k] * li[k][c];
      li[i][c] = s / l[i][i];
    }
  }
  inverse.assign(n, std::vector<double>(n, 0.0));
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      double s = 0;
      for (size_t k = std::max(i, j); k < n; ++k) s += li[k][i] * li[k][j];
      inverse[i][j] = s;
    }
  }
  return true;
}

}  // namespace

double StudentT975(int degreesOfFreedom) {
  static constexpr std::array<double, 30> kQuantiles = {
      12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
      2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
      2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
  if (degreesOfFreedom < 1) return std::nan("");
  if (degreesOfFreedom <= static_cast<int>(kQuantiles.size())) {
    return kQuantiles[static_cast<size_t>(degreesOfFreedom - 1)];
  }
  return 1.960;
}

IntervalEstimate EstimateIntervals(const Matrix& columns, double sumOfSquares) {
  const size_t n = columns.size();
  const size_t bands = n > 0 ? columns[0].size() : 0;
  IntervalEstimate estimate;
  estimate.halfWidth.assign(n, std::nullopt);
  estimate.correlation.assign(n, std::vector<double>(n, 0.0));

  // JᵀJ scaled to a unit diagonal, over the inputs that change a residual at all.
  std::vector<size_t> active;
  std::vector<double> norm(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    double s = 0;
    for (double d : columns[i]) s += d * d;
    norm[i] = std::sqrt(s);
    estimate.correlation[i][i] = 1;
    if (norm[i] > 0 && std::isfinite(norm[i])) active.push_back(i);
  }
  const size_t m = active.size();
  Matrix scaled(m, std::vector<double>(m, 0.0));
  for (size_t a = 0; a < m; ++a) {
    for (size_t b = 0; b < m; ++b) {
      const std::vector<double>& ca = columns[active[a]];
      const std::vector<double>& cb = columns[active[b]];
      double s = 0;
      for (size_t k = 0; k < bands; ++k) s += ca[k] * cb[k];
      scaled[a][b] = a == b ? 1.0 : s / (norm[active[a]] * norm[active[b]]);
    }
  }

  Matrix inverse;
  if (!InvertSymmetric(scaled, inverse)) {
    for (size_t a = 0; a < m; ++a) {
      for (size_t b = 0; b < m; ++b) {
        if (a != b) estimate.correlation[active[a]][active[b]] = -scaled[a][b];
      }
    }
    return estimate;
  }
  for (size_t a = 0; a < m; ++a) {
    for (size_t b = 0; b < m; ++b) {
      if (a != b) {
        estimate.correlation[active[a]][active[b]] =
            inverse[a][b] / std::sqrt(inverse[a][a] * inverse[b][b]);
      }
    }
  }
  // Only a spectrum with more bands than inputs shows the scatter the residuals have.
  if (bands <= n) return estimate;
  const int freedom = static_cast<int>(bands - n);
  const double variance = sumOfSquares / freedom;
  const double t = StudentT975(freedom);
  for (size_t a = 0; a < m; ++a) {
    const double sigma = std::sqrt(variance * inverse[a][a]) / norm[active[a]];
    estimate.halfWidth[active[a]] = t * sigma;
  }
  return estimate;
}

}  // namespace orvik
