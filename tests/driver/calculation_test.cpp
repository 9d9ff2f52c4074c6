// The calculation driver: reading the inputs, the order of the construction, the results
// it leaves behind on success and on failure.
#include "driver/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/errors.h"
#include "calc/layers.h"
#include "calc/random_incidence.h"
#include "driver/fake_inputs.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::DigitsTolerance;
using testing::FakeInputs;
using F = InputField;

class Driver : public ::testing::Test {
 protected:
  TOrvikModel model;
  ConversionState mm;
  CalculationResults results;
};

TEST_F(Driver, WindowTextsOfTheDefaultModelGiveTheModelsOwnResults) {
  FakeInputs in(model, mm);
  Calculate(in, model, mm, results);
  TOrvikModel fresh;
  CalculationResults direct;
  CalculateModel(fresh, direct);
  for (int band = 0; band < kBandCount; ++band) {
    EXPECT_EQ(results.AlphaRandom[band], direct.AlphaRandom[band]) << band;
    EXPECT_EQ(results.AlphaNormal[band], direct.AlphaNormal[band]) << band;
  }
  EXPECT_EQ(results.NRCValue, direct.NRCValue);
  EXPECT_EQ(results.AlphaWValue, direct.AlphaWValue);
  EXPECT_EQ(results.AbsorptionClass, direct.AbsorptionClass);
  EXPECT_TRUE(in.questions.empty());
}

TEST_F(Driver, SlatWidthAndGapMakeThePitch) {
  FakeInputs in(model, mm);
  in.texts[F::EdSlatD2] = "90";
  in.texts[F::EdSlatd1] = "6";
  Calculate(in, model, mm, results);
  EXPECT_DOUBLE_EQ(model.getFacing().Slats.D2, 0.096);
  EXPECT_NEAR(in.openAreas[OpenAreaLabel::Slats], 0.0625, 1e-15);
  EXPECT_EQ(OpenAreaText("Open Area", 0.0625, "."), "Open Area 6.3%");
}

TEST_F(Driver, SlotLengthAndGapMakeThePitch) {
  FakeInputs in(model, mm);
  in.texts[F::EdSlotdx1] = "250";
  in.texts[F::EdSlotDmD] = "25";
  in.texts[F::EdSlotdy1] = "8";
  in.texts[F::EdSlotDy2] = "65";
  Calculate(in, model, mm, results);
  EXPECT_DOUBLE_EQ(model.getFacing().Slots.Dx2, 0.275);
  EXPECT_NEAR(in.openAreas[OpenAreaLabel::Slots] * 100, 11.19, DigitsTolerance(2));
}

TEST_F(Driver, PerforationDiameterPatternAndOpenArea) {
  FakeInputs in(model, mm);
  in.texts[F::EdPerfDiam] = "6";
  in.texts[F::EdPerfD] = "13.5";
  in.texts[F::EdPerfd2] = "10";
  in.pattern = 2;
  Calculate(in, model, mm, results);
  EXPECT_DOUBLE_EQ(model.getFacing().Perfs.R, 0.003);
  EXPECT_EQ(model.getFacing().Perfs.PerfPattern, PPerfPattern::DiamondRectangle);
  EXPECT_NEAR(in.openAreas[OpenAreaLabel::Perforations], 0.4188790, DigitsTolerance(7));
  // An index outside the three patterns leaves the pattern as it was.
  in.pattern = -1;
  Calculate(in, model, mm, results);
  EXPECT_EQ(model.getFacing().Perfs.PerfPattern, PPerfPattern::DiamondRectangle);
}

TEST_F(Driver, EmptyEssentialFieldsAreAskedForWithTheirDefaults) {
  FakeInputs in(model, mm, ",");
  in.texts[F::EdInnerThickness] = "";
  in.texts[F::EdLWMass] = "";
  in.texts[F::TxtR1] = "";
  in.answer = "75";
  Calculate(in, model, mm, results);
  ASSERT_EQ(in.questions.size(), 3u);
  EXPECT_EQ(in.questions[0].field, F::EdLWMass);
  EXPECT_EQ(in.questions[0].defaultText, "6,5");
  EXPECT_EQ(in.questions[1].field, F::EdInnerThickness);
  EXPECT_EQ(in.questions[1].defaultText, "50");
  EXPECT_EQ(in.questions[2].field, F::TxtR1);
  EXPECT_EQ(in.questions[2].defaultText, "10000");
  EXPECT_EQ(model.getSample(0).Thickness, 0.075);
  EXPECT_EQ(model.getLightWall().MSurf, 75);
  EXPECT_EQ(in.texts[F::EdInnerThickness], "75");
}

TEST_F(Driver, ACancelledQuestionWritesTheDefault) {
  FakeInputs in(model, mm);
  in.texts[F::EdClothFRes] = "";
  in.answer.reset();
  Calculate(in, model, mm, results);
  EXPECT_EQ(in.texts[F::EdClothFRes], "100");
  EXPECT_EQ(model.getFacing().Cloth.FlowRes, 100);
}

TEST_F(Driver, TheOuterLayerIsReadAndComputedWithOneLayer) {
  FakeInputs in(model, mm);
  in.checks[InputCheck::CBdoublelayers] = false;
  in.texts[F::EdThickness] = "";
  in.texts[F::TxtR1] = "20000";
  Calculate(in, model, mm, results);
  ASSERT_EQ(in.questions.size(), 1u);
  EXPECT_EQ(in.questions[0].field, F::EdThickness);
  EXPECT_EQ(model.getSample(1).R1, 20000);
  EXPECT_NE(results.ZcOuter[17].Real, 0);
  EXPECT_NE(results.ZcOuter[17].Real, results.ZcInner[17].Real);
  // The outer layer does not enter the surface impedance.
  Cpx_Spectrum rigid{};
  RigidBackedLayer(results.ZcInner, results.GammaInner, model.getSample(0), rigid);
  EXPECT_EQ(results.SurfaceImpedance[17].Real, rigid[17].Real);
}

TEST_F(Driver, AFacingTextThatIsNotANumberStopsTheCalculation) {
  FakeInputs in(model, mm);
  in.texts[F::EdLWThickness] = "120";
  in.texts[F::EdSlatd1] = "6,5";
  CalculateModel(model, results);
  const spectrum before = results.AlphaRandom;
  try {
    Calculate(in, model, mm, results);
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'6,5' is not a valid floating point value");
  }
  EXPECT_EQ(model.getLightWall().Thickness, 0.12);  // read before the failure
  EXPECT_EQ(results.AlphaRandom, before);
  // An empty facing edit is not asked for: it is a conversion error too.
  in.texts[F::EdSlatd1] = "";
  EXPECT_THROW(Calculate(in, model, mm, results), ConversionError);
  EXPECT_TRUE(in.questions.empty());
}

TEST_F(Driver, DivisionByZeroKeepsTheResultsWrittenBeforeIt) {
  model.setAbsorber(TAbsorber::taPerforated);
  FakeInputs in(model, mm);
  CalculateModel(model, results);
  const spectrum alphaBefore = results.AlphaRandom;
  in.texts[F::EdPerfDiam] = "0";
  in.texts[F::EdInnerR1] = "9000";
  EXPECT_THROW(Calculate(in, model, mm, results), DivisionByZero);
  EXPECT_EQ(model.getSample(0).R1, 9000);
  Cpx_Spectrum zc{}, gamma{};
  RunPorousModel(model.getAbsorberModel(), model.getSample(0), zc, gamma);
  EXPECT_EQ(results.ZcInner[10].Real, zc[10].Real);  // step B ran
  EXPECT_EQ(results.AlphaRandom, alphaBefore);       // step D did not
}

TEST_F(Driver, SpectraLeaveBandZeroAndTheAdmittanceAboveFiveKilohertz) {
  model.setIsLightWeight(true);
  model.setAbsorber(TAbsorber::taPanel);
  CalculateModel(model, results);
  EXPECT_EQ(results.AlphaRandom[0], 0);
  EXPECT_EQ(results.AlphaNormal[0], 0);
  EXPECT_EQ(results.LayerTL[0], 0);
  EXPECT_EQ(results.SurfaceImpedance[0].Real, 0);
  for (int band : {0, 1, 2, 3, 25, 26, 27}) {
    EXPECT_EQ(results.Admittance[band].Real, 0) << band;
    EXPECT_EQ(results.Admittance[band].Imaginary, 0) << band;
  }
  EXPECT_NE(results.Admittance[24].Real, 0);
}

TEST_F(Driver, PanelOnARigidWallBumpsOnlyForThePanel) {
  model.setAbsorber(TAbsorber::taPanel);
  CalculateModel(model, results);
  spectrum expected{};
  RandomAbsorption(false, true, results.SurfaceImpedance, Cpx_Spectrum{}, 3.6, 3.6, expected);
  EXPECT_EQ(results.AlphaRandom, expected);
}

TEST_F(Driver, LightWallResultsOfTheLibraryReference) {
  model.setAbsorberModel(TAbsorberModel::amDelanyBazley);
  model.setIsLightWeight(true);
  CalculateModel(model, results);
  EXPECT_NEAR(results.AlphaRandom[6], 1.263, DigitsTolerance(3));
  model.setIsLightWeight(false);
  CalculateModel(model, results);
  EXPECT_NEAR(results.AlphaRandom[9], 0.229, DigitsTolerance(3));
  EXPECT_NEAR(results.AlphaNormal[9], 0.088, DigitsTolerance(3));
}

TEST_F(Driver, RatingsFollowTheOctaveMeans) {
  CalculateModel(model, results);
  for (int i = 3; i <= 9; ++i) {
    const double mean = (results.AlphaRandom[3 * i - 2] + results.AlphaRandom[3 * i - 1] +
                         results.AlphaRandom[3 * i]) /
                        3;
    EXPECT_NEAR(results.OctaveRounded[i], std::nearbyint(mean / 0.05) * 0.05, 1e-15) << i;
  }
  EXPECT_EQ(results.OctaveRounded[0], 0);
  EXPECT_EQ(results.OctaveRounded[10], 0);
  EXPECT_NE(results.AbsorptionClass, 0);
}

TEST_F(Driver, InchInputs) {
  TOrvikState state;
  state.setUnits(Units::inches);
  ConversionState inches;
  ChangeConversionFactors(state, inches, model);
  FakeInputs in(model, inches);
  in.texts[F::EdInnerThickness] = "2";
  in.texts[F::TxtPanelMass] = "1";
  in.texts[F::EdSpan] = "8";
  Calculate(in, model, inches, results);
  EXPECT_NEAR(model.getSample(0).Thickness, 0.0508001, 1e-7);
  EXPECT_NEAR(model.getFacing().ThePanel.MSurf, 4.8824, DigitsTolerance(4));
  EXPECT_NEAR(model.getFacing().ThePanel.Span, 2.4384, DigitsTolerance(4));
}

TEST(FacingType, OfEachAbsorber) {
  EXPECT_EQ(FacingTypeOf(TAbsorber::taPlain), PFacingType::NoFacing);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taSlat), PFacingType::Slat);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taPerforated), PFacingType::Perf);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taSlot), PFacingType::Slot);
  EXPECT_EQ(FacingTypeOf(TAbsorber::taPanel), PFacingType::MPanel);
}

}  // namespace
}  // namespace orvik
