// Evaluation of a construction: the order of the construction, what it reads of the model
// and what it leaves behind on success and on failure.
#include "driver/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/errors.h"
#include "calc/layers.h"
#include "calc/random_incidence.h"
#include "calc/ratings.h"
#include "support/case_names.h"
#include "support/model_compare.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;
using testing::PrintTo;

// Band index at which the two-layer facing test checks that the inner and outer layers' flow
// resistivities give clearly different facings.
constexpr int kBand1000 = 17;

// gtest builds a fresh fixture for each test, so every test starts from a default Construction and
// empty results, and nothing one test sets reaches another.
class Driver : public ::testing::Test {
 protected:
  Construction model;
  CalculationResults results;
};

// The slot facing, light wall, two layers and cloth send Evaluate through more of its paths. The
// model must then still compare equal to the copy taken before, with the same default JobHeader on
// both sides of ExpectSame.
TEST_F(Driver, TheModelIsNotChanged) {
  model.SetAbsorber(TAbsorber::taSlot);
  model.SetOnLightWall(true);
  model.SetTwoLayers(true);
  model.UpdateFacing([&](TFacingParameter& f) { f.IsPorCloth = true; });
  const Construction before = model;
  const JobHeader job;
  Evaluate(model, results);
  testing::ExpectSame(job, model, job, before);
}

TEST_F(Driver, OpenAreasComeFromTheDimensionsNotFromHeldFractions) {
  for (TAbsorber absorber : {TAbsorber::taSlat, TAbsorber::taPerforated, TAbsorber::taSlot}) {
    model.SetAbsorber(absorber);
    Evaluate(model, results);
    const spectrum fresh = results.AlphaRandom;
    Construction stale = model;
    stale.UpdateFacing([&](TFacingParameter& f) { f.Slats.OpenAreaFraction = 0.9; });
    stale.UpdateFacing([&](TFacingParameter& f) { f.Perfs.OpenAreaFraction = 0.9; });
    stale.UpdateFacing([&](TFacingParameter& f) { f.Slots.OpenAreaFraction = 0.9; });
    CalculationResults r;
    Evaluate(stale, r);
    // The absorber's number is printed so a failure names the loop pass it came from.
    EXPECT_EQ(r.AlphaRandom, fresh) << static_cast<int>(absorber);
  }
}

// With the two-layer flag left at its default, the outer layer's impedance is still filled. Its
// new R1 makes it nonzero and different from the inner layer's. Yet the surface impedance equals
// the inner layer alone on a rigid backing.
TEST_F(Driver, TheOuterLayerIsComputedWithOneLayerButNotUsed) {
  model.UpdateLayer(1, [&](TModelParameters& p) { p.R1 = 20000; });
  Evaluate(model, results);
  EXPECT_NE(results.ZcOuter[17].Real, 0);
  EXPECT_NE(results.ZcOuter[17].Real, results.ZcInner[17].Real);
  Cpx_Spectrum rigid{};
  // The rigid-backed layer is rebuilt from the results' own inner impedance and propagation
  // constant, so equality must hold exactly, not just within a tolerance.
  RigidBackedLayer(results.ZcInner, results.GammaInner, model.Layer(0), rigid);
  EXPECT_EQ(results.SurfaceImpedance[17].Real, rigid[17].Real);
}

// The first run stores good spectra with the perforated facing. The second run must throw, and
// what the two result fields hold afterwards shows how far it got before the throw.
TEST_F(Driver, DivisionByZeroKeepsTheResultsWrittenBeforeIt) {
  model.SetAbsorber(TAbsorber::taPerforated);
  Evaluate(model, results);
  const spectrum alphaBefore = results.AlphaRandom;
  model.UpdateFacing([&](TFacingParameter& f) { f.Perfs.R = 0; });
  // The new flow resistivity makes the inner layer's impedance differ from the first run's. So
  // finding the recomputed value in ZcInner proves that the failing run wrote its porous layers.
  model.SetLayerFlowResistivity(0, 9000);
  EXPECT_THROW(Evaluate(model, results), DivisionByZero);
  Cpx_Spectrum zc{}, gamma{};
  RunPorousModel(model.PropagationModel(), model.Layer(0), zc, gamma);
  EXPECT_EQ(results.ZcInner[10].Real, zc[10].Real);  // the porous layers were computed
  EXPECT_EQ(results.AlphaRandom, alphaBefore);       // the spectra were not
}

// A panel on a light wall is used so that Admittance is filled at all.
TEST_F(Driver, SpectraLeaveBandZeroAndTheAdmittanceAboveFiveKilohertz) {
  model.SetOnLightWall(true);
  model.SetAbsorber(TAbsorber::taPanel);
  Evaluate(model, results);
  EXPECT_EQ(results.AlphaRandom[0], 0);
  EXPECT_EQ(results.AlphaNormal[0], 0);
  EXPECT_EQ(results.LayerTL[0], 0);
  EXPECT_EQ(results.SurfaceImpedance[0].Real, 0);
  // The bands checked sit at both ends of the spectrum: 0 to 3 below, and 25 to 27 above the cut
  // the test name gives.
  for (int band : {0, 1, 2, 3, 25, 26, 27}) {
    EXPECT_EQ(results.Admittance[band].Real, 0) << band;
    EXPECT_EQ(results.Admittance[band].Imaginary, 0) << band;
  }
  // Band 24 must be filled, so the zeros above are not because the admittance was never computed.
  EXPECT_NE(results.Admittance[24].Real, 0);
}

// A panel on a rigid wall must match the library's random-incidence call with the first flag
// clear, the second set, a zero wall impedance and the 3.6 × 3.6 specimen.
TEST_F(Driver, PanelOnARigidWallBumpsOnlyForThePanel) {
  model.SetAbsorber(TAbsorber::taPanel);
  Evaluate(model, results);
  spectrum expected{};
  RandomAbsorption(false, true, results.SurfaceImpedance, Cpx_Spectrum{}, 3.6, 3.6, expected);
  EXPECT_EQ(results.AlphaRandom, expected);
}

// Delany–Bazley on a light wall, then on a rigid wall, reusing one results object so that the
// second run overwrites the first. The checks are three-digit matches to reference values, and the
// 1.263 at band 6 is one of those references.
TEST_F(Driver, LightWallResultsOfTheLibraryReference) {
  model.SetPropagationModel(TAbsorberModel::amDelanyBazley);
  model.SetOnLightWall(true);
  Evaluate(model, results);
  EXPECT_NEAR(results.AlphaRandom[6], 1.263, DigitsTolerance(3));
  model.SetOnLightWall(false);
  Evaluate(model, results);
  EXPECT_NEAR(results.AlphaRandom[9], 0.229, DigitsTolerance(3));
  EXPECT_NEAR(results.AlphaNormal[9], 0.088, DigitsTolerance(3));
}

// Octave i averages bands 3i−2, 3i−1 and 3i, then rounds to the nearest 0.05. For example, i = 3
// takes bands 7, 8 and 9, and a mean of 0.437 gives 0.437 / 0.05 = 8.74, which rounds to 9 and so
// to 0.45. Octaves 0 and 10 must stay zero.
TEST_F(Driver, RatingsFollowTheOctaveMeans) {
  Evaluate(model, results);
  for (int i : kCalculatedOctaves) {
    const double mean = (results.AlphaRandom[3 * i - 2] + results.AlphaRandom[3 * i - 1] +
                         results.AlphaRandom[3 * i]) /
                        3;
    EXPECT_NEAR(results.OctaveRounded[i], std::nearbyint(mean / 0.05) * 0.05, 1e-15) << i;
  }
  EXPECT_EQ(results.OctaveRounded[0], 0);
  EXPECT_EQ(results.OctaveRounded[10], 0);
  EXPECT_NE(results.AbsorptionClass, 0);
}

// A specimen passed to Evaluate changes AlphaRandom to the library's value for that size.
// AlphaNormal is untouched by the specimen.
TEST_F(Driver, ASmallerSpecimenChangesOnlyTheRandomIncidenceAbsorption) {
  Evaluate(model, results);
  CalculationResults small;
  Evaluate(model, small, {2.4, 2.7});
  spectrum expected{};
  RandomAbsorption(false, false, small.SurfaceImpedance, Cpx_Spectrum{}, 2.4, 2.7, expected);
  EXPECT_EQ(small.AlphaRandom, expected);
  EXPECT_NE(small.AlphaRandom, results.AlphaRandom);
  EXPECT_EQ(small.AlphaNormal, results.AlphaNormal);
}

// Runs on a rigid wall with slats, then on a light wall with a panel. For the light wall, the
// wall's impedance goes to the library. On the rigid wall, `wall` stays all zeros.
TEST_F(Driver, TheModelsSpecimenSizeIsTheOneComputed) {
  for (bool lightWall : {false, true}) {
    model.SetOnLightWall(lightWall);
    model.SetAbsorber(lightWall ? TAbsorber::taPanel : TAbsorber::taSlat);
    // The standard specimen: the same bits as the size the library is given directly.
    Evaluate(model, results);
    CalculationResults standard;
    Evaluate(model, standard, {3.6, 3.6});
    // With no specimen in the model, Evaluate's result must be bit-identical to passing 3.6 × 3.6
    // explicitly.
    EXPECT_EQ(results.AlphaRandom, standard.AlphaRandom);
    spectrum expected{};
    Cpx_Spectrum wall{};
    if (lightWall) model.LightWall().Impedance(wall);
    RandomAbsorption(lightWall, lightWall, results.SurfaceImpedance, wall, 3.6, 3.6, expected);
    EXPECT_EQ(results.AlphaRandom, expected);

    // Another specimen held by the model.
    model.SetSpecimen({2.4, 2.7});
    CalculationResults small;
    // With no specimen argument, the model's own specimen is used, and SAA follows that spectrum.
    Evaluate(model, small);
    RandomAbsorption(lightWall, lightWall, small.SurfaceImpedance, wall, 2.4, 2.7, expected);
    EXPECT_EQ(small.AlphaRandom, expected);
    EXPECT_NE(small.AlphaRandom, results.AlphaRandom);
    EXPECT_EQ(small.SAAValue, SoundAbsorptionAverage(expected));
    // Clears the model's specimen, so the second loop pass starts again from the standard size.
    model.SetSpecimen({});
  }
}

// SAA must be the library's average of the random-incidence spectrum, and positive for the default
// construction.
TEST_F(Driver, SaaIsThatOfTheRandomIncidenceSpectrum) {
  Evaluate(model, results);
  EXPECT_EQ(results.SAAValue, SoundAbsorptionAverage(results.AlphaRandom));
  EXPECT_GT(results.SAAValue, 0);
}

// Two porous layers of very different flow resistivity behind each facing that reads one:
// the facing's end corrections are filled by the outer layer, the one directly behind it.
// The expected impedance is composed from the library's parts in the order of the
// construction: the backing, the inner layer, the outer layer, the cloth, and the facing
// given the outer layer's flow resistivity.
struct TwoLayerFacingCase {
  // Names the generated test.
  const char* name;
  TAbsorber absorber;
  // Passed to the facing's Impedance in Composed; in each instantiated case it is the type
  // FacingTypeOf gives for `absorber`.
  PFacingType facing;
  PPerfPattern pattern;
  bool lightWall;
  bool cloth;
};

// The two flow resistivities differ twentyfold, so a facing fed the wrong one differs visibly (the
// 5 % check below).
constexpr double kInnerSigma = 3000;
constexpr double kOuterSigma = 60000;

// 6 cm of inner layer at 3000 and 2 cm of outer layer at 60000, with the two-layer flag on; cloth
// and hole pattern come from the case.
Construction TwoLayersBehind(const TwoLayerFacingCase& c) {
  Construction m;
  m.SetAbsorber(c.absorber);
  m.SetOnLightWall(c.lightWall);
  m.SetTwoLayers(true);
  m.SetLayerThickness(0, 0.06);
  m.SetLayerFlowResistivity(0, kInnerSigma);
  m.SetLayerThickness(1, 0.02);
  m.SetLayerFlowResistivity(1, kOuterSigma);
  m.UpdateFacing([&](TFacingParameter& f) {
    f.IsPorCloth = c.cloth;
    f.Perfs.PerfPattern = c.pattern;
  });
  return m;
}

// The surface impedance of the construction with the facing given `sigma`.
Cpx_Spectrum Composed(const Construction& m, PFacingType facingType, double sigma) {
  // zc and gamma are reused for the outer layer once the inner layer has been put on its backing.
  Cpx_Spectrum z{}, zc{}, gamma{};
  RunPorousModel(m.PropagationModel(), m.Layer(0), zc, gamma);
  if (m.OnLightWall()) {
    m.LightWall().Impedance(z);
    LayerOnBacking(zc, gamma, m.Layer(0), z);
  } else {
    RigidBackedLayer(zc, gamma, m.Layer(0), z);
  }
  RunPorousModel(m.PropagationModel(), m.Layer(1), zc, gamma);
  LayerOnBacking(zc, gamma, m.Layer(1), z);
  // A copy is taken because DeriveOpenAreas changes the facing and m is const. Deriving the areas
  // matches what Evaluate does (see the open-area test).
  TFacingParameter facing = m.Facing();
  facing.DeriveOpenAreas();
  facing.Impedance(facingType, sigma, z);
  return z;
}

class FacingOnTwoLayers : public ::testing::TestWithParam<TwoLayerFacingCase> {};

// Evaluate's surface impedance and normal absorption must match the chain composed with the outer
// layer's flow resistivity in every calculated band.
TEST_P(FacingOnTwoLayers, ReadsTheFlowResistivityOfTheOuterLayer) {
  const TwoLayerFacingCase& c = GetParam();
  const Construction m = TwoLayersBehind(c);
  CalculationResults r;
  Evaluate(m, r);
  const Cpx_Spectrum expected = Composed(m, c.facing, kOuterSigma);
  spectrum alpha{};
  NormalAbsorption(expected, alpha);
  for (int i : kCalculatedBands) {
    EXPECT_TRUE(ComplexNear(r.SurfaceImpedance[i], expected[i], 1e-12, 1e-9)) << i;
    EXPECT_NEAR(r.AlphaNormal[i], alpha[i], 1e-9) << i;
  }
  // The inner layer's flow resistivity would give another facing: the case tells them apart.
  const Cpx_Spectrum wrong = Composed(m, c.facing, kInnerSigma);
  // At band 17 the facing composed with the inner layer's value must differ by more than 5 % of
  // |expected|. Without this, the match above could not tell which layer was read.
  EXPECT_GT(Abs(wrong[kBand1000] - expected[kBand1000]), 0.05 * Abs(expected[kBand1000]));
}

// Each facing runs bare on a rigid wall and with cloth on a light wall; the perforations also try
// the diamond-rectangle pattern.
INSTANTIATE_TEST_SUITE_P(
    SlatsSlotsAndPerforations, FacingOnTwoLayers,
    ::testing::Values(TwoLayerFacingCase{"SlatsRigidWall", TAbsorber::taSlat, PFacingType::Slat,
                                         PPerfPattern::Square, false, false},
                      TwoLayerFacingCase{"SlatsClothLightWall", TAbsorber::taSlat,
                                         PFacingType::Slat, PPerfPattern::Square, true, true},
                      TwoLayerFacingCase{"SlotsRigidWall", TAbsorber::taSlot, PFacingType::Slot,
                                         PPerfPattern::Square, false, false},
                      TwoLayerFacingCase{"SlotsClothLightWall", TAbsorber::taSlot,
                                         PFacingType::Slot, PPerfPattern::Square, true, true},
                      TwoLayerFacingCase{"PerforatedRigidWall", TAbsorber::taPerforated,
                                         PFacingType::Perf, PPerfPattern::Square, false, false},
                      TwoLayerFacingCase{"PerforatedDiamondsClothLightWall",
                                         TAbsorber::taPerforated, PFacingType::Perf,
                                         PPerfPattern::DiamondRectangle, true, true}),
    testing::CaseName());

// The plain absorber has no facing, and the panel maps to MPanel.
TEST(FacingType, OfEachAbsorber) {
  EXPECT_EQ(FacingTypeOf(TAbsorber::taPlain), PFacingType::NoFacing);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taSlat), PFacingType::Slat);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taPerforated), PFacingType::Perf);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taSlot), PFacingType::Slot);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taPanel), PFacingType::MPanel);
}

}  // namespace
}  // namespace orvik
