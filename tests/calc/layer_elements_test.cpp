// The elements only layered constructions have — air space, membrane, micro-perforated
// plate — against values worked out by hand from their formulas and against the air space's
// own geometry.
#include "calc/layer_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;

constexpr int kBand500 = 14;
constexpr int kBand1000 = 17;

TEST(AirSpace, OnTheRigidWallIsMinusICotangentOfKd) {
  // A quarter wavelength at 1000 Hz: cot(π/2) = 0, the surface is a pressure release.
  const AirSpace quarter{343.0 / 4000};
  Cpx_Spectrum zn{};
  quarter.OnRigidWall(zn);
  EXPECT_TRUE(ComplexNear(zn[kBand1000], 0, 0, 1e-12));
  // An eighth of the 1000 Hz wavelength: kd = π/4 at 1000 Hz (cot 1) and π/8 at 500 Hz
  // (cot 1 + √2).
  const AirSpace eighth{343.0 / 8000};
  eighth.OnRigidWall(zn);
  EXPECT_TRUE(ComplexNear(zn[kBand1000], 0, -1, 1e-12));
  EXPECT_TRUE(ComplexNear(zn[kBand500], 0, -(1 + std::numbers::sqrt2), 1e-12));
  EXPECT_EQ(zn[0].Imaginary, 0);  // never computed
}

// The rigid-wall start and the transfer in front of a backing are two formulas for one
// medium: two air spaces of half the depth make the whole.
TEST(AirSpace, TwoHalvesMakeTheWhole) {
  Cpx_Spectrum whole{};
  AirSpace{0.15}.OnRigidWall(whole);
  Cpx_Spectrum halves{};
  AirSpace{0.075}.OnRigidWall(halves);
  AirSpace{0.075}.Impedance(halves);
  for (int i : kCalculatedBands) {
    EXPECT_TRUE(ComplexNear(halves[i], whole[i], 1e-12, 1e-10)) << i;
  }
}

TEST(AirSpace, OfNoDepthInFrontOfABackingChangesNothing) {
  Cpx_Spectrum zn{};
  for (int i : kCalculatedBands) zn[i] = TComplex::From(0.3 * i, -2.0 + i);
  const Cpx_Spectrum before = zn;
  AirSpace{0}.Impedance(zn);
  for (int i : kCalculatedBands) EXPECT_TRUE(ComplexNear(zn[i], before[i], 1e-15, 1e-15)) << i;
}

// 0.05 kg/m² on 100 mm of air at 500 Hz: ωm/404.74 − cot(kd) = 0.388100 − 0.767933.
TEST(Membrane, AddsItsMassReactance) {
  Cpx_Spectrum zn{};
  AirSpace{0.1}.OnRigidWall(zn);
  Membrane{0.05}.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[kBand500], 0, -0.379833, DigitsTolerance(6)));
}

// 0.5 mm plate, 0.4 mm holes, 1 % open, at 1000 Hz: x = 4.047824, r = 0.613898, ωm = 1.759635.
TEST(MicroPerforatedPlate, AddsMaasResistanceAndMassReactance) {
  Cpx_Spectrum zn{};
  for (int i : kCalculatedBands) zn[i] = TComplex::From(1, -3);
  MicroPerforatedPlate{0.0005, 0.0004, 0.01}.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[kBand1000], 1 + 0.613898, -3 + 1.759635, DigitsTolerance(6)));
  // The resistance grows with frequency, as the boundary layer thins.
  EXPECT_LT(zn[kBand500].Real, zn[kBand1000].Real);
}

}  // namespace
}  // namespace orvik
