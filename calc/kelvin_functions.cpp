// Kelvin-function polynomials and the Bessel-function ratio.
#include "kelvin_functions.h"

#include <cmath>

namespace orvik {
namespace {

// Powers t^1 ... t^28 by repeated multiplication.
struct Powers {
  // p[k] holds t^k for k from 0 to 28, so an index equals its exponent; p[0] is 1 and 29 slots
  // reach t^28, the highest power KelvinBer reads.
  double p[29];
  explicit Powers(double t) {
    p[0] = 1;
    for (int i = 1; i < 29; ++i) p[i] = p[i - 1] * t;
  }
};

}  // namespace

double KelvinBer(double x) {
  // t = x/8, so t runs from 0 to 1 over the range the header gives; at x = 0 every power term
  // vanishes and the result is exactly 1, while KelvinBei gives 0.
  const Powers t(x / 8);
  return 1 - 64 * t.p[4] + 113.77777774 * t.p[8] - 32.36345652 * t.p[12] + 2.64191397 * t.p[16] -
         0.08349609 * t.p[20] + 0.00122552 * t.p[24] - 0.00000901 * t.p[28];
}

double KelvinBei(double x) {
  const Powers t(x / 8);
  return 16 * t.p[2] - 113.77777774 * t.p[6] + 72.81777742 * t.p[10] - 10.56765779 * t.p[14] +
         0.52185615 * t.p[18] - 0.01103667 * t.p[22] + 0.00011346 * t.p[26];
}

double KelvinDerivDiff(double x) {
  const Powers t(x / 8);
  return -2.828427125 * t.p[1] - 22.627417 * t.p[3] + 60.33977877 * t.p[5] + 80.45303811 * t.p[7] -
         64.3624309 * t.p[9] - 34.32662974 * t.p[11] + 13.07681141 * t.p[13] +
         3.736231816 * t.p[15];
}

double KelvinDerivSum(double x) {
  const Powers t(x / 8);
  return 2.828427125 * t.p[1] - 22.627417 * t.p[3] - 60.33977877 * t.p[5] + 80.45303811 * t.p[7] +
         64.3624309 * t.p[9] - 34.32662974 * t.p[11] - 13.07681141 * t.p[13] +
         3.736231816 * t.p[15];
}

// Below 8 the ratio is (-KelvinDerivDiff, -KelvinDerivSum) over (ber, bei); the complex division
// throws DivisionByZero if |ber + i·bei|² is at most 1e-12. At x = 0 the numerator is zero, so the
// result is zero.
TComplex BesselRatio(double x) {
  if (x < 8) {
    return TComplex::From(-KelvinDerivDiff(x), -KelvinDerivSum(x)) /
           TComplex::From(KelvinBer(x), KelvinBei(x));
  }
  // The modulus is negative, so the fitted value points opposite to the angle theta; at x = 8, m ≈
  // -0.957 and theta ≈ 1.620.
  const double m = -(0.999655 - 0.33898 / x);
  const double theta = 1.569845 + 0.397443 / x;
  return TComplex::From(m * std::cos(theta), m * std::sin(theta));
}

}  // namespace orvik
