// Facings: defaults, open areas by pattern, end corrections, the faced impedance, the cloth.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/facing.h"
#include "calc/layers.h"
#include "support/case_names.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;
using testing::PrintTo;

// init sets the open areas itself, but EndCorrection is only filled by CalcEndCorrection. Each
// call therefore comes just before its check.
TEST(FacingDefaults, OpenAreasAndEndCorrections) {
  TFacingParameter f;
  f.init();
  EXPECT_NEAR(f.Slats.OpenAreaFraction, 0.0667, DigitsTolerance(4));
  f.Slats.CalcEndCorrection();
  EXPECT_NEAR(f.Slats.EndCorrection, 0.0086260548, DigitsTolerance(10));
  EXPECT_NEAR(f.Slots.OpenAreaFraction, 0.1118881, DigitsTolerance(7));
  EXPECT_EQ(f.Slots.dy1, 0.008);
  EXPECT_EQ(f.Slots.Dy2, 0.065);
  f.Slots.CalcEndCorrection();
  EXPECT_NEAR(f.Slots.EndCorrection, 0.0084013445, DigitsTolerance(10));
  f.Perfs.CalcEndCorrection();
  EXPECT_DOUBLE_EQ(f.Perfs.EndCorrection, 0.0024);
  EXPECT_EQ(f.Perfs.PerfPattern, PPerfPattern::Square);
}

// init resets the dimensions and the cloth but leaves FacingType and IsPorCloth as they were set.
// Before init, the perforation radius R reads 0.
TEST(FacingDefaults, InitLeavesTypeAndClothFlag) {
  TFacingParameter f;
  EXPECT_EQ(f.FacingType, PFacingType::NoFacing);
  EXPECT_FALSE(f.IsPorCloth);
  EXPECT_EQ(f.Perfs.R, 0);
  f.FacingType = PFacingType::Slot;
  f.IsPorCloth = true;
  f.init();
  EXPECT_EQ(f.FacingType, PFacingType::Slot);
  EXPECT_TRUE(f.IsPorCloth);
  EXPECT_EQ(f.Cloth.FlowRes, 100);
}

// One open-area case; the name becomes the test's name through CaseName.
struct PatternCase {
  const char* name;
  PPerfPattern pattern;
  double openArea;
};

class PerforationPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PerforationPattern, OpenArea) {
  TFacingParameter f;
  f.init();
  f.Perfs.PerfPattern = GetParam().pattern;
  // Only the pattern differs between the cases; the dimensions are init's. DiamondSquare comes out
  // at exactly twice Square: 0.3102808 = 2 × 0.1551404.
  f.Perfs.CalcOpenArea();
  EXPECT_NEAR(f.Perfs.OpenAreaFraction, GetParam().openArea, DigitsTolerance(7));
}

INSTANTIATE_TEST_SUITE_P(
    ThreePatterns, PerforationPattern,
    ::testing::Values(PatternCase{"Square", PPerfPattern::Square, 0.1551404},
                      PatternCase{"DiamondSquare", PPerfPattern::DiamondSquare, 0.3102808},
                      PatternCase{"DiamondRectangle", PPerfPattern::DiamondRectangle, 0.4188790}),
    testing::CaseName());

TEST(PerforationPattern, UnknownPatternLeavesTheOpenArea) {
  TPerfDimensions p;
  p.init(0.006, 0.003, 0.0135, 0.01);
  p.OpenAreaFraction = 0.5;
  // 7 is none of the enumerators, and CalcOpenArea then leaves the fraction as it was, 0.5 here.
  p.PerfPattern = static_cast<PPerfPattern>(7);
  p.CalcOpenArea();
  EXPECT_EQ(p.OpenAreaFraction, 0.5);
}

TEST(SlitEndCorrection, GapEqualToPitchGivesZero) {
  TSlatDimensions s;
  s.init(0.006, 0.09, 0.09);
  // With the last two arguments equal, the correction cancels to within rounding, so it is
  // compared with a 1e-15 tolerance rather than exactly.
  s.CalcEndCorrection();
  EXPECT_NEAR(s.EndCorrection, 0, 1e-15);
}

// The impedance of 50 mm of 7000 Rayl/m (Delany-Bazley) on a rigid wall.
Cpx_Spectrum PlainLayer(TModelParameters& layer) {
  // DelanyBazleyModel fills zc and gamma from the layer, and RigidBackedLayer turns them into the
  // surface spectrum. The layer stays initialised for the caller, whose facing calls need it.
  layer.Init(0.05, 7000);
  Cpx_Spectrum zc{}, gamma{}, zn{};
  DelanyBazleyModel(layer, zc, gamma);
  RigidBackedLayer(zc, gamma, layer, zn);
  return zn;
}

TEST(FacingImpedance, DefaultPerforatedFacing) {
  TModelParameters layer;
  Cpx_Spectrum zn = PlainLayer(layer);
  // Band 17 is checked before and after the facing, so the test pins down the change the facing
  // makes.
  EXPECT_TRUE(ComplexNear(zn[17], 0.5255, -0.4926, DigitsTolerance(4)));
  TFacingParameter f;
  f.init();
  // Impedance takes the facing type as an argument and also stores it in FacingType, which is
  // checked below.
  f.Impedance(PFacingType::Perf, layer, zn);
  EXPECT_TRUE(ComplexNear(zn[17], 1.0655, 0.4810, DigitsTolerance(4)));
  EXPECT_EQ(f.FacingType, PFacingType::Perf);
}

TEST(FacingImpedance, ClothAddsItsResistanceExceptOnThePanel) {
  TModelParameters layer;
  const Cpx_Spectrum bare = PlainLayer(layer);
  TFacingParameter f;
  f.init();
  f.IsPorCloth = true;

  Cpx_Spectrum zn = bare;
  f.Impedance(PFacingType::NoFacing, layer, zn);
  EXPECT_EQ(f.FacingType, PFacingType::NoFacing);
  // Bands from 1 on are compared; band 0 is left out.
  for (int i = 1; i < kBandCount; ++i) {
    // The cloth's flow resistance, 100 after init, divided by 404.74 is added to the real part.
    // The imaginary part stays the same to the bit.
    EXPECT_DOUBLE_EQ(zn[i].Real, bare[i].Real + 100 / 404.74) << i;
    EXPECT_EQ(zn[i].Imaginary, bare[i].Imaginary) << i;
  }

  Cpx_Spectrum withCloth = bare;
  Cpx_Spectrum without = bare;
  // On the panel, the spectra with and without the cloth flag are compared to the bit, so the flag
  // has no effect there.
  f.Impedance(PFacingType::MPanel, layer, withCloth);
  f.IsPorCloth = false;
  f.Impedance(PFacingType::MPanel, layer, without);
  for (int i = 1; i < kBandCount; ++i) {
    EXPECT_EQ(withCloth[i].Real, without[i].Real) << i;
    EXPECT_EQ(withCloth[i].Imaginary, without[i].Imaginary) << i;
  }
}

TEST(FacingImpedance, ZeroOpenAreaRaisesDivisionByZero) {
  TModelParameters layer;
  Cpx_Spectrum zn = PlainLayer(layer);
  TFacingParameter f;
  f.init();
  // R = 0 gives a zero open area only after CalcOpenArea recomputes it; the impedance then divides
  // by that area and throws.
  f.Perfs.R = 0;
  f.Perfs.CalcOpenArea();
  EXPECT_THROW(f.Impedance(PFacingType::Perf, layer, zn), DivisionByZero);
}

TEST(AirGapTransfer, ZeroLengthKeepsTheImpedance) {
  const TComplex z = TComplex::From(1.5, -2);
  // A gap of zero length hands back the impedance it was given.
  EXPECT_TRUE(ComplexNear(AirGapTransfer(z, 1000, 0), 1.5, -2, 1e-15));
  // A quarter wavelength of air turns a rigid end (huge impedance) into nearly zero.
  const TComplex q = AirGapTransfer(TComplex::From(1e12, 0), 1000, 343.0 / 4000 * 0.999);
  EXPECT_LT(Abs(q), 0.01);
}

}  // namespace
}  // namespace orvik
