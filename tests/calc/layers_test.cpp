// Backings and layer spectra: light wall, layer on a backing, normal absorption,
// admittance, transmission loss.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/layers.h"
#include "support/layers.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;
using testing::Layer;

// The default wall's impedance has the same real part, about 2.768, at bands 1, 17 and 27, while
// its imaginary part goes from -25.388 to 1008.990. Setting IsPorous changes band 17 to about
// 2.339 + 100.408j.
TEST(LightWall, DefaultsEmptyAndInsulated) {
  TLightWall wall;
  wall.Init();
  Cpx_Spectrum zn{};
  wall.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[1], 2.768, -25.388, DigitsTolerance(3)));
  EXPECT_TRUE(ComplexNear(zn[17], 2.768, 100.208, DigitsTolerance(3)));
  EXPECT_TRUE(ComplexNear(zn[27], 2.768, 1008.990, DigitsTolerance(3)));
  wall.IsPorous = true;
  wall.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[17], 2.339, 100.408, DigitsTolerance(3)));
}

// With Thickness set to zero, Impedance must not throw, and band 5 comes out non-finite. Callers
// have to check the values rather than catch an exception.
TEST(LightWall, ZeroCavityGivesNonFiniteValuesWithoutError) {
  TLightWall wall;
  wall.Init();
  wall.Thickness = 0;
  Cpx_Spectrum zn{};
  EXPECT_NO_THROW(wall.Impedance(zn));
  EXPECT_FALSE(std::isfinite(zn[5].Imaginary));
}

// A backing of 1e12 in bands 1 and up acts as a rigid wall. LayerOnBacking writes the layer's
// surface impedance over the backing spectrum, so `backed` must match RigidBackedLayer to within
// 1e-6.
TEST(LayerOnBacking, OnAVeryStiffBackingEqualsTheRigidBackedLayer) {
  const TModelParameters layer = Layer(0.05, 7000);
  Cpx_Spectrum zc{}, gamma{}, rigid{}, backed{};
  DelanyBazleyModel(layer, zc, gamma);
  RigidBackedLayer(zc, gamma, layer, rigid);
  for (int i = 1; i < kBandCount; ++i) backed[i] = TComplex::From(1e12, 0);
  LayerOnBacking(zc, gamma, layer, backed);
  for (int i = 1; i < kBandCount; ++i) {
    EXPECT_TRUE(ComplexNear(backed[i], rigid[i].Real, rigid[i].Imaginary, 1e-6)) << i;
  }
}

// A zero-thickness layer is not rejected: RigidBackedLayer returns NaN (shown at band 10) instead
// of throwing.
TEST(RigidBackedLayer, ZeroThicknessGivesNaNWithoutError) {
  const TModelParameters layer = Layer(0, 7000);
  Cpx_Spectrum zc{}, gamma{}, zn{};
  DelanyBazleyModel(layer, zc, gamma);
  EXPECT_NO_THROW(RigidBackedLayer(zc, gamma, layer, zn));
  EXPECT_TRUE(std::isnan(zn[10].Real));
}

// These checks fit α = 1 − |(z−1)/(z+1)|². For z = 0.5 that gives 1 − (0.5/1.5)² = 8/9 ≈ 0.8889. A
// pure reactance gives 0, and band 0 stays at its zero start.
TEST(NormalAbsorption, KnownImpedances) {
  Cpx_Spectrum zn{};
  zn[1] = TComplex::From(1);
  zn[2] = TComplex::From(0.5);
  zn[3] = TComplex::From(0, 3);
  for (int i = 4; i < kBandCount; ++i) zn[i] = TComplex::From(2);
  spectrum alpha{};
  NormalAbsorption(zn, alpha);
  EXPECT_DOUBLE_EQ(alpha[1], 1);
  EXPECT_NEAR(alpha[2], 0.8889, DigitsTolerance(4));
  EXPECT_NEAR(alpha[3], 0, 1e-15);
  EXPECT_EQ(alpha[0], 0);
}

// Only bands 4 to 24 get 1/z, so z = 2j gives -0.5j there, and every other band keeps the preset 7
// + 7j. A zero impedance inside that range throws DivisionByZero.
TEST(Admittance, OnlyBands4To24AreWritten) {
  Cpx_Spectrum zn{}, yn{};
  for (int i = 1; i < kBandCount; ++i) zn[i] = TComplex::From(0, 2);
  for (TComplex& y : yn) y = TComplex::From(7, 7);
  AdmittanceSpectrum(zn, yn);
  for (int i : {0, 1, 2, 3, 25, 26, 27}) EXPECT_TRUE(ComplexNear(yn[i], 7, 7, 0)) << i;
  for (int i = 4; i <= 24; ++i) EXPECT_TRUE(ComplexNear(yn[i], 0, -0.5, 0)) << i;
  zn[10] = TComplex::Zero();
  EXPECT_THROW(AdmittanceSpectrum(zn, yn), DivisionByZero);
}

// For this layer, bands up to 13 use one formula and bands from 25 up use another. Each band in
// between steps up by the same amount, (tl[25] − tl[13])/12, which makes the curve linear in the
// band index.
TEST(LayerTransmissionLoss, FiftyMillimetresOf7000RaylsPerMetre) {
  const TModelParameters layer = Layer(0.05, 7000);
  Cpx_Spectrum zc{}, gamma{};
  spectrum tl{};
  DelanyBazleyModel(layer, zc, gamma);
  LayerTransmissionLoss(zc, gamma, layer, tl);
  const double tol = DigitsTolerance(2);
  EXPECT_NEAR(tl[1], 2.58, tol);
  EXPECT_NEAR(tl[13], 3.02, tol);  // L = 13, the last thin band
  EXPECT_NEAR(tl[14], 3.52, tol);
  EXPECT_NEAR(tl[24], 8.47, tol);
  EXPECT_NEAR(tl[25], 8.96, tol);  // H = 25, the first thick band
  EXPECT_NEAR(tl[26], 9.81, tol);
  EXPECT_NEAR(tl[27], 10.68, tol);
  // Linear in the band index between L and H.
  for (int j = 14; j <= 24; ++j) {
    EXPECT_NEAR(tl[j] - tl[j - 1], (tl[25] - tl[13]) / 12, 1e-12) << j;
  }
}

// The assert makes sure every band passes the first bound for both layers. H is then the lowest
// band whose Re(γ)·thickness exceeds 1, since the loop runs downward and keeps overwriting H. Band
// 1 takes the closed-form value only when such a band lies above it.
TEST(LayerTransmissionLoss, NoThinBandLeavesOnlyBandOneThin) {
  for (const TModelParameters& layer : {Layer(0.3, 20000), Layer(0.05, 1000000)}) {
    Cpx_Spectrum zc{}, gamma{};
    spectrum tl{};
    DelanyBazleyModel(layer, zc, gamma);
    for (int i = 1; i < kBandCount; ++i) {
      ASSERT_LE(0.6283185307179586 / gamma[i].Imaginary, layer.Thickness) << i;
    }
    LayerTransmissionLoss(zc, gamma, layer, tl);
    const double a = layer.R1 * layer.Thickness / 418.46;
    const double m = 1 + 2 * M_PI * 25 * (36 * layer.Thickness) / 418.46;
    const double thin = 10 * std::log10(1 + a * m * m * (a + 4) / (4 * (a * a + m * m)));
    int H = 27;
    for (int i = 27; i >= 1; --i) {
      if (gamma[i].Real * layer.Thickness > 1) H = i;
    }
    if (H > 1) {
      EXPECT_DOUBLE_EQ(tl[1], thin);
    } else {
      EXPECT_NE(tl[1], thin);
    }
  }
}

}  // namespace
}  // namespace orvik
