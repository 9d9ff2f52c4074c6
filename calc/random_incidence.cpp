// Random-incidence absorption: size weights, radiation impedance and the angle integral.
// The angle grid of the Simpson rule is fixed, so its sines, cosines and table columns are
// computed once; per band only the quantities that depend on ka are found, and per angle
// only the integrand.
#include "random_incidence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvik {

// clang-format off
const TComplex RadiationImpedanceTable[17][7] = {
#define Z(re, im) TComplex::Raw(re, im)
    {Z(0.04, 0.23), Z(0.04, 0.23), Z(0.04, 0.23), Z(0.04, 0.23), Z(0.04, 0.23), Z(0.04, 0.23), Z(0.04, 0.23)},
    {Z(0.08, 0.32), Z(0.08, 0.32), Z(0.08, 0.32), Z(0.08, 0.32), Z(0.08, 0.31), Z(0.07, 0.31), Z(0.07, 0.31)},
    {Z(0.15, 0.43), Z(0.15, 0.43), Z(0.15, 0.43), Z(0.14, 0.43), Z(0.14, 0.42), Z(0.14, 0.42), Z(0.14, 0.42)},
    {Z(0.28, 0.56), Z(0.28, 0.56), Z(0.27, 0.55), Z(0.26, 0.54), Z(0.25, 0.53), Z(0.25, 0.53), Z(0.24, 0.53)},
    {Z(0.51, 0.66), Z(0.50, 0.66), Z(0.48, 0.65), Z(0.44, 0.64), Z(0.41, 0.63), Z(0.39, 0.62), Z(0.38, 0.62)},
    {Z(0.82, 0.65), Z(0.80, 0.65), Z(0.73, 0.66), Z(0.65, 0.68), Z(0.58, 0.68), Z(0.53, 0.69), Z(0.52, 0.69)},
    {Z(1.07, 0.41), Z(1.04, 0.46), Z(0.96, 0.57), Z(0.84, 0.67), Z(0.74, 0.75), Z(0.66, 0.78), Z(0.64, 0.79)},
    {Z(1.02, 0.14), Z(1.06, 0.22), Z(1.11, 0.43), Z(1.06, 0.66), Z(0.94, 0.82), Z(0.84, 0.90), Z(0.80, 0.92)},
    {Z(0.94, 0.19), Z(1.01, 0.16), Z(1.19, 0.25), Z(1.28, 0.56), Z(1.18, 0.87), Z(1.03, 1.03), Z(0.97, 1.08)},
    {Z(1.02, 0.09), Z(1.03, 0.14), Z(1.14, 0.15), Z(1.43, 0.38), Z(1.46, 0.86), Z(1.27, 1.18), Z(1.17, 1.26)},
    {Z(1.01, 0.09), Z(1.03, 0.08), Z(1.14, 0.14), Z(1.43, 0.20), Z(1.75, 0.77), Z(1.56, 1.33), Z(1.41, 1.48)},
    {Z(1.01, 0.06), Z(1.04, 0.06), Z(1.15, 0.08), Z(1.38, 0.15), Z(1.98, 0.56), Z(1.92, 1.47), Z(1.69, 1.75)},
    {Z(0.99, 0.04), Z(1.03, 0.04), Z(1.16, 0.06), Z(1.42, 0.12), Z(2.04, 0.30), Z(2.36, 1.58), Z(2.02, 2.07)},
    {Z(1.00, 0.03), Z(1.04, 0.03), Z(1.16, 0.04), Z(1.41, 0.08), Z(1.96, 0.19), Z(2.88, 1.58), Z(2.41, 2.46)},
    {Z(1.00, 0.02), Z(1.04, 0.02), Z(1.15, 0.03), Z(1.41, 0.05), Z(2.00, 0.18), Z(3.43, 1.40), Z(2.87, 2.92)},
    {Z(1.00, 0.02), Z(1.04, 0.02), Z(1.15, 0.02), Z(1.41, 0.04), Z(1.99, 0.11), Z(3.84, 1.01), Z(3.42, 3.46)},
    {Z(1.00, 0.01), Z(1.04, 0.01), Z(1.15, 0.01), Z(1.41, 0.03), Z(2.00, 0.07), Z(3.94, 0.54), Z(4.08, 4.12)},
#undef Z
};
// clang-format on

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSimpsonHalfIntervals = 50;  // the rule uses 2n = 100 intervals
constexpr int kGridPoints = 2 * kSimpsonHalfIntervals + 1;

int TableRow(double ka) {
  return static_cast<int>(std::nearbyint(std::log(ka) / 0.346574)) + 3;
}
int TableColumn(double theta) {
  return static_cast<int>(std::nearbyint(theta * 12 / kPi));
}

// Regime 3, from cos²θ and 3.824·sin θ.
TComplex LargeSpecimenImpedance(double cosSquared, double scaledSine, double ka) {
  const double q = 1.912 / ka;
  return 1 / Sqrt(TComplex::From(cosSquared + q * q, -(scaledSine / ka)));
}

// The fixed angle grid x_k = k·h on [0, π/2] and what the integrand needs of each angle.
struct AngleGrid {
  double sine[kGridPoints];
  double cosSquared[kGridPoints];
  double scaledSine[kGridPoints];  // 3.824·sin θ
  int column[kGridPoints];
  double h;

  AngleGrid() {
    const double a = 0;
    const double b = kPi / 2;
    h = (b - a) / (2 * kSimpsonHalfIntervals);
    for (int k = 0; k < kGridPoints; ++k) {
      // The end point is b itself, not a + 2n·h.
      const double x = k == kGridPoints - 1 ? b : a + k * h;
      sine[k] = std::sin(x);
      const double c = std::cos(x);
      cosSquared[k] = c * c;
      scaledSine[k] = 3.824 * sine[k];
      column[k] = TableColumn(x);
    }
  }
};

// Built once when the program loads.
const AngleGrid kAngleGrid;

// Simpson rule over the grid for g(θ) = sin θ / |Zr(θ, ka) + Zn|².
double DiffuseIntegral(const TComplex& Zn, double ka) {
  const AngleGrid& grid = kAngleGrid;
  double g[kGridPoints];
  if (ka < 0.5) {
    const TComplex Zr = TComplex::From(ka * ka / (2 * kPi), 0.473 * ka);
    const double denominator = AbsSqr(Zr + Zn);
    for (int k = 0; k < kGridPoints; ++k) g[k] = grid.sine[k] / denominator;
  } else if (ka < 128) {
    // The table row has one value per 15°, so the grid's 101 angles share 7 denominators.
    const TComplex* row = RadiationImpedanceTable[TableRow(ka) - 1];
    double denominator[7];
    for (int m = 0; m < 7; ++m) denominator[m] = AbsSqr(row[m] + Zn);
    for (int k = 0; k < kGridPoints; ++k) g[k] = grid.sine[k] / denominator[grid.column[k]];
  } else {
    for (int k = 0; k < kGridPoints; ++k) {
      const TComplex Zr = LargeSpecimenImpedance(grid.cosSquared[k], grid.scaledSine[k], ka);
      g[k] = grid.sine[k] / AbsSqr(Zr + Zn);
    }
  }
  double odd = 0;
  double even = 0;
  for (int k = 1; k < kGridPoints - 1; ++k) {
    if (k % 2 == 1) {
      odd += g[k];
    } else {
      even += g[k];
    }
  }
  return grid.h * (g[0] + g[kGridPoints - 1] + 2 * even + 4 * odd) / 3;
}

void SizeWeightBump(int p, double (&W)[kBandCount]) {
  const double c = std::max(4.0, 1.75 * p - 14.5);
  for (int i : kCalculatedBands) {
    const double u = (i - p) / c;
    W[i] += std::exp(-0.5 * (u * u));
  }
}

}  // namespace

TComplex RadiationImpedance(double theta, double ka) {
  if (ka < 0.5) return TComplex::From(ka * ka / (2 * kPi), 0.473 * ka);
  if (ka < 128) return RadiationImpedanceTable[TableRow(ka) - 1][TableColumn(theta)];
  const double c = std::cos(theta);
  return LargeSpecimenImpedance(c * c, 3.824 * std::sin(theta), ka);
}

int PeakReactanceBand(const Cpx_Spectrum& Z) {
  int p = kCalculatedBands.first;
  for (int i = kCalculatedBands.first + 1; i <= kCalculatedBands.last; ++i) {
    if (std::fabs(Z[i].Imaginary) > std::fabs(Z[p].Imaginary)) p = i;
  }
  return p;
}

void RandomAbsorption(bool IsLightWeight, bool IsPanel, const Cpx_Spectrum& Zn,
                      const Cpx_Spectrum& ZWall, double Lx, double Ly, spectrum& AlphaR) {
  double W[kBandCount];
  for (double& w : W) w = 1.0;
  if (IsLightWeight) SizeWeightBump(PeakReactanceBand(ZWall), W);
  if (IsPanel) SizeWeightBump(PeakReactanceBand(Zn), W);

  for (int e : kCalculatedBands) {
    const double a = W[e] * Lx;
    const double b = W[e] * Ly;
    const double L = a * 2 * b / (a + b);
    const double ka = (2 * kPi * ThirdOctaveFrequencies[e] / 343) * L;
    const double I = DiffuseIntegral(Zn[e], ka);
    AlphaR[e] = 8 * Zn[e].Real * I;
  }
}

}  // namespace orvik
