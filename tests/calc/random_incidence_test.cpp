// Random-incidence absorption of the 3.6 m × 3.6 m specimen.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/layers.h"
#include "calc/random_incidence.h"
#include "support/case_names.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;
using testing::PrintTo;

// One row of the radiation-impedance check: an incidence angle theta in radians, a ka value, the
// expected real and imaginary parts, and the allowed difference, where 0 demands the stored value
// bit for bit.
struct RadiationCase {
  const char* name;
  double theta, ka, re, im, tolerance;
};

class RadiationLookup : public ::testing::TestWithParam<RadiationCase> {};

// Each case makes one RadiationImpedance call and compares both parts within the case's own
// tolerance.
TEST_P(RadiationLookup, Regimes) {
  const RadiationCase& c = GetParam();
  EXPECT_TRUE(ComplexNear(RadiationImpedance(c.theta, c.ka), c.re, c.im, c.tolerance));
}

// The cases cover three regimes: a closed form for small ka, direct table entries, and a closed
// form for large ka. The two small-ka cases share one expected value although their angles differ
// (0 and 1.2 rad), so the angle does not change the result at ka 0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, RadiationLookup,
    ::testing::Values(
        RadiationCase{"SmallKaClosedFormNormal", 0, 0.3, 0.0143, 0.1419, DigitsTolerance(4)},
        RadiationCase{"SmallKaClosedFormOblique", 1.2, 0.3, 0.0143, 0.1419, DigitsTolerance(4)},
        RadiationCase{"TableKa1Normal", 0, 1.0, 0.15, 0.43, 0},
        RadiationCase{"TableKa1At45Degrees", M_PI / 4, 1.0, 0.14, 0.43, 0},
        RadiationCase{"TableKa3Normal", 0, 3.0, 0.82, 0.65, 0},
        RadiationCase{"TableKa100Grazing", M_PI / 2, 100, 3.42, 3.46, 0},
        RadiationCase{"TableJustBelow128Grazing", M_PI / 2, 127.99, 4.08, 4.12, 0},
        RadiationCase{"TableFromKaHalf", 0, 0.5, 0.04, 0.23, 0},
        RadiationCase{"LargeKaClosedFormGrazing", M_PI / 2, 200, 5.1259, 5.1015,
                      DigitsTolerance(4)}),
    testing::CaseName());

// Row n sits at ka = 2^((n-3)/2), so row 1 is ka 0.5, row 3 is ka 1 and row 17 is ka 128, which
// the check below skips. Columns m = 0..6 step the angle by π/12 from 0 to π/2. Exact equality
// shows that a grid point returns the stored entry with nothing added.
TEST(RadiationLookup, EveryRowAndColumnIsReachedWithinBounds) {
  for (int n = 1; n <= 17; ++n) {
    const double ka = std::pow(2.0, (n - 3) / 2.0);
    if (ka >= 128) continue;
    for (int m = 0; m <= 6; ++m) {
      const TComplex z = RadiationImpedance(m * M_PI / 12, ka);
      EXPECT_EQ(z.Real, RadiationImpedanceTable[n - 1][m].Real) << n << "," << m;
      EXPECT_EQ(z.Imaginary, RadiationImpedanceTable[n - 1][m].Imaginary) << n << "," << m;
    }
  }
}

// Bands 4 and 9 have reactances of equal size and opposite sign. The expected band 4 is the lower
// of the two, and index 0, which holds the largest value, is passed over.
TEST(PeakReactance, TiesKeepTheLowerBand) {
  Cpx_Spectrum z{};
  z[0] = TComplex::From(0, 100);  // index 0 is not looked at
  z[4] = TComplex::From(0, -5);
  z[9] = TComplex::From(0, 5);
  EXPECT_EQ(PeakReactanceBand(z), 4);
}

// Builds the surface impedance of 50 mm of 7000 Rayl/m under Delany-Bazley, either on the light
// wall or on a rigid backing. zWall is written only on the light-wall path, so in the rigid case
// it keeps whatever the caller passed in.
Cpx_Spectrum FiftyMmOf7000(bool lightWall, Cpx_Spectrum& zWall) {
  TModelParameters layer;
  layer.Init(0.05, 7000);
  Cpx_Spectrum zc{}, gamma{}, zn{};
  DelanyBazleyModel(layer, zc, gamma);
  if (lightWall) {
    TLightWall wall;
    wall.Init();
    // zn already holds the wall impedance when it goes to LayerOnBacking, and the function then
    // returns zn as the layer's surface impedance.
    wall.Impedance(zn);
    wall.Impedance(zWall);
    LayerOnBacking(zc, gamma, layer, zn);
  } else {
    RigidBackedLayer(zc, gamma, layer, zn);
  }
  return zn;
}

// Expected values at chosen bands are rounded to three digits for the 3.6 m square specimen, and
// band 0 stays 0. At band 9 the normal-incidence value (0.088) lies well below the
// random-incidence one (0.229).
TEST(RandomAbsorption, RigidBackedLayer) {
  Cpx_Spectrum zWall{};
  const Cpx_Spectrum zn = FiftyMmOf7000(false, zWall);
  spectrum alpha{}, normal{};
  RandomAbsorption(false, false, zn, zWall, 3.6, 3.6, alpha);
  const double tol = DigitsTolerance(3);
  EXPECT_NEAR(alpha[1], 0.004, tol);
  EXPECT_NEAR(alpha[9], 0.229, tol);
  EXPECT_NEAR(alpha[15], 0.661, tol);
  EXPECT_NEAR(alpha[21], 0.960, tol);
  EXPECT_NEAR(alpha[27], 0.932, tol);
  EXPECT_EQ(alpha[0], 0);
  NormalAbsorption(zn, normal);
  EXPECT_NEAR(normal[9], 0.088, tol);
}

// The light wall's reactance peaks at band 27. With the first flag set, RandomAbsorption gives a
// band-6 value above 1 (1.263), which the test's name puts down to a larger specimen size.
TEST(RandomAbsorption, LightWallBumpsTheSpecimenSize) {
  Cpx_Spectrum zWall{};
  const Cpx_Spectrum zn = FiftyMmOf7000(true, zWall);
  EXPECT_EQ(PeakReactanceBand(zWall), 27);
  spectrum alpha{};
  RandomAbsorption(true, false, zn, zWall, 3.6, 3.6, alpha);
  EXPECT_NEAR(alpha[6], 1.263, DigitsTolerance(3));
}

// alpha = 8·Re(zn)·∫ sinθ / |Zr(θ, ka) + zn|² dθ over θ from 0 to π/2, worked out with Simpson's
// rule over 100 intervals of width π/200.
TEST(RandomAbsorption, MatchesAStraightforwardIntegration) {
  // The same integral evaluated the plain way, angle by angle, from RadiationImpedance.
  Cpx_Spectrum zWall{};
  const Cpx_Spectrum zn = FiftyMmOf7000(false, zWall);
  spectrum alpha{};
  RandomAbsorption(false, false, zn, zWall, 3.6, 3.6, alpha);
  for (int e = 1; e < kBandCount; ++e) {
    // 3.6·2·3.6/7.2 is twice the area over the sum of the sides, which is 3.6 m for this specimen.
    // 343 m/s is the speed of sound.
    const double ka = (2 * M_PI * ThirdOctaveFrequencies[e] / 343) * (3.6 * 2 * 3.6 / 7.2);
    const double h = (M_PI / 2) / 100;
    const auto g = [&](double x) {
      return std::sin(x) / AbsSqr(RadiationImpedance(x, ka) + zn[e]);
    };
    double odd = 0, even = 0;
    // Interior points with odd k get weight 4 and those with even k get weight 2. The two end
    // points get weight 1 in the line below.
    for (int k = 1; k < 100; ++k) (k % 2 ? odd : even) += g(0 + k * h);
    const double integral = h * (g(0) + g(M_PI / 2) + 2 * even + 4 * odd) / 3;
    // EXPECT_EQ rather than EXPECT_NEAR, so RandomAbsorption must do the same operations in the
    // same order for the values to match bit for bit.
    EXPECT_EQ(alpha[e], 8 * zn[e].Real * integral) << e;
  }
}

// Across the specimen's bands, ka runs from 2π·25/343·3.6 ≈ 1.649 up to 659.5. That reaches well
// past 128, the top row of the table.
TEST(RandomAbsorption, KaRangeOfTheSpecimen) {
  const double low = 2 * M_PI * 25 / 343 * 3.6;
  const double high = 2 * M_PI * 10000 / 343 * 3.6;
  EXPECT_NEAR(low, 1.649, DigitsTolerance(3));
  EXPECT_NEAR(high, 659.5, DigitsTolerance(1));
}

}  // namespace
}  // namespace orvik
