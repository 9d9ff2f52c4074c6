// Layered constructions through the driver: a construction of the fixed types and the same
// construction written as layers give the same doubles; the results a stack gives where the
// fixed types have no counterpart.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/random_incidence.h"
#include "driver/calculation.h"
#include "support/case_names.h"
#include "support/layers.h"

namespace orvik {
namespace {

using testing::DefaultLightWall;
using testing::Porous;
using testing::SameBits;
using testing::Stack;

enum class Facing { Plain, Slats, Slots, PerforatedSquare, PerforatedDiamonds, Panel, Sandwich };

struct Case {
  Facing facing;
  bool lightWall;
  bool twoLayers;
  bool cloth;
};

TAbsorber AbsorberOf(Facing f) {
  switch (f) {
    case Facing::Plain:
      return TAbsorber::taPlain;
    case Facing::Slats:
      return TAbsorber::taSlat;
    case Facing::Slots:
      return TAbsorber::taSlot;
    case Facing::PerforatedSquare:
    case Facing::PerforatedDiamonds:
      return TAbsorber::taPerforated;
    case Facing::Panel:
    case Facing::Sandwich:
      return TAbsorber::taPanel;
  }
  return TAbsorber::taPlain;
}

// The values of the construction, shared by both ways of writing it.
const TModelParameters kInner = testing::Layer(0.05, 7000);
const TModelParameters kOuter = testing::Layer(0.025, 16000);
constexpr double kClothResistance = 120;

TFacingParameter FacingsOf(Facing f) {
  TFacingParameter facing;
  facing.init();
  facing.Slats.init(0.012, 0.008, 0.07);
  facing.Perfs.init(0.0125, 0.004, 0.025, 0.03);
  if (f == Facing::PerforatedDiamonds) facing.Perfs.PerfPattern = PPerfPattern::DiamondRectangle;
  if (f == Facing::Sandwich) facing.ThePanel.MaterialType = MatType::ElasticCore;
  return facing;
}

Construction AsFixedType(const Case& c, TAbsorberModel model) {
  Construction m;
  m.SetPropagationModel(model);
  m.SetAbsorber(AbsorberOf(c.facing));
  m.SetOnLightWall(c.lightWall);
  m.SetTwoLayers(c.twoLayers);
  m.SetLayer(0, kInner);
  m.SetLayer(1, kOuter);
  TFacingParameter facing = FacingsOf(c.facing);
  facing.IsPorCloth = c.cloth;
  facing.Cloth.FlowRes = kClothResistance;
  m.SetFacing(facing);
  return m;
}

// Inner layer, outer layer when there are two, cloth when there is one and the facing is not
// the panel, then the facing, on the same backing.
LayerStack AsLayers(const Case& c, TAbsorberModel model) {
  LayerStack stack;
  if (c.lightWall) stack.lightWall = DefaultLightWall();
  stack.Add(PorousLayer{model, kInner, {}});
  if (c.twoLayers) stack.Add(PorousLayer{model, kOuter, {}});
  const bool panel = c.facing == Facing::Panel || c.facing == Facing::Sandwich;
  if (c.cloth && !panel) stack.Add(TAPorousCloth{kClothResistance});
  const TFacingParameter facing = FacingsOf(c.facing);
  switch (c.facing) {
    case Facing::Plain:
      break;
    case Facing::Slats:
      stack.Add(facing.Slats);
      break;
    case Facing::Slots:
      stack.Add(facing.Slots);
      break;
    case Facing::PerforatedSquare:
    case Facing::PerforatedDiamonds:
      stack.Add(facing.Perfs);
      break;
    case Facing::Panel:
    case Facing::Sandwich:
      stack.Add(facing.ThePanel);
      break;
  }
  return stack;
}

const std::array<const char*, 7> kFacingNames = {
    "Plain", "Slats", "Slots", "PerforatedSquare", "PerforatedDiamonds", "Panel", "Sandwich"};

void PrintTo(Facing f, std::ostream* os) {
  *os << kFacingNames[static_cast<int>(f)];
}

class FixedTypeAsLayers : public ::testing::TestWithParam<std::tuple<Facing, bool, bool, bool>> {};

TEST_P(FixedTypeAsLayers, GivesTheSameDoubles) {
  const auto [facing, lightWall, twoLayers, cloth] = GetParam();
  const Case c{facing, lightWall, twoLayers, cloth};
  for (int m = 0; m < kAbsorberModelCount; ++m) {
    const auto model = static_cast<TAbsorberModel>(m);
    SCOPED_TRACE(testing::ModelCaseName(model));
    CalculationResults fixed;
    Evaluate(AsFixedType(c, model), fixed, {3.0, 4.2});
    CalculationResults layers;
    EvaluateStack(AsLayers(c, model), layers, {3.0, 4.2});
    // "Edit as layers": the construction turned into a Layers construction.
    const Construction edited = AsLayersConstruction(AsFixedType(c, model));
    EXPECT_EQ(edited.Absorber(), TAbsorber::taLayers);
    CalculationResults asEdited;
    Evaluate(edited, asEdited, {3.0, 4.2});
    EXPECT_TRUE(SameBits(asEdited.SurfaceImpedance, fixed.SurfaceImpedance));
    EXPECT_TRUE(SameBits(asEdited.AlphaRandom, fixed.AlphaRandom));
    EXPECT_TRUE(SameBits(asEdited.LayerTL, fixed.LayerTL));
    EXPECT_TRUE(SameBits(asEdited.AlphaWValue, fixed.AlphaWValue));

    EXPECT_TRUE(SameBits(layers.SurfaceImpedance, fixed.SurfaceImpedance));
    EXPECT_TRUE(SameBits(layers.Admittance, fixed.Admittance));
    EXPECT_TRUE(SameBits(layers.ZcInner, fixed.ZcInner));
    EXPECT_TRUE(SameBits(layers.GammaInner, fixed.GammaInner));
    EXPECT_TRUE(SameBits(layers.LayerTL, fixed.LayerTL));
    EXPECT_TRUE(SameBits(layers.AlphaNormal, fixed.AlphaNormal));
    EXPECT_TRUE(SameBits(layers.AlphaRandom, fixed.AlphaRandom));
    EXPECT_TRUE(SameBits(layers.OctaveRounded, fixed.OctaveRounded));
    EXPECT_TRUE(SameBits(layers.NRCValue, fixed.NRCValue));
    EXPECT_TRUE(SameBits(layers.SAAValue, fixed.SAAValue));
    EXPECT_TRUE(SameBits(layers.AlphaWValue, fixed.AlphaWValue));
    EXPECT_EQ(layers.ShapeIndicator, fixed.ShapeIndicator);
    EXPECT_EQ(layers.AbsorptionClass, fixed.AbsorptionClass);
    if (twoLayers) {
      EXPECT_TRUE(SameBits(layers.ZcOuter, fixed.ZcOuter));
      EXPECT_TRUE(SameBits(layers.GammaOuter, fixed.GammaOuter));
    } else {
      // The fixed types report the outer layer's inputs even unused; one layer of a stack has
      // no second porous layer to report.
      EXPECT_TRUE(SameBits(layers.ZcOuter, Cpx_Spectrum{}));
      EXPECT_TRUE(SameBits(layers.GammaOuter, Cpx_Spectrum{}));
      EXPECT_NE(fixed.ZcOuter[17].Real, 0);
    }
  }
}

std::string ConstructionName(const ::testing::TestParamInfo<FixedTypeAsLayers::ParamType>& info) {
  const auto [facing, lightWall, twoLayers, cloth] = info.param;
  return std::string(kFacingNames[static_cast<int>(facing)]) +
         (lightWall ? "_LightWall" : "_RigidWall") + (twoLayers ? "_TwoLayers" : "_OneLayer") +
         (cloth ? "_Cloth" : "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryTypeBackingAndLayering, FixedTypeAsLayers,
    ::testing::Combine(::testing::Values(Facing::Plain, Facing::Slats, Facing::Slots,
                                         Facing::PerforatedSquare, Facing::PerforatedDiamonds,
                                         Facing::Panel, Facing::Sandwich),
                       ::testing::Bool(), ::testing::Bool(), ::testing::Bool()),
    ConstructionName);

// A Layers construction is its stack on its own backing; the fixed pages' values it also
// holds play no part.
TEST(StackResults, ALayersConstructionIsItsStackOnItsBacking) {
  Construction m;
  m.SetAbsorber(TAbsorber::taLayers);
  m.SetOnLightWall(true);
  m.SetTwoLayers(true);
  m.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
  m.SetLayerElements(
      std::vector<LayerElement>{AirSpace{0.1}, Porous(TAbsorberModel::amMiki, 0.04, 9000)});
  m.SetSpecimen({2.4, 2.7});
  CalculationResults viaConstruction;
  Evaluate(m, viaConstruction);
  CalculationResults viaStack;
  EvaluateStack(Stack(m.LightWall(), {AirSpace{0.1}, Porous(TAbsorberModel::amMiki, 0.04, 9000)}),
                viaStack, {2.4, 2.7});
  EXPECT_TRUE(SameBits(viaConstruction.SurfaceImpedance, viaStack.SurfaceImpedance));
  EXPECT_TRUE(SameBits(viaConstruction.AlphaRandom, viaStack.AlphaRandom));
  EXPECT_EQ(StackOf(m).Elements().size(), 2u);
  // Turning it into layers again changes nothing.
  EXPECT_EQ(AsLayersConstruction(m).LayerElements().size(), 2u);
}

// Results reused from a construction with porous layers keep nothing of it.
TEST(StackResults, WithoutPorousLayerTheLayerValuesAreZero) {
  Construction model;
  model.SetTwoLayers(true);
  CalculationResults r;
  Evaluate(model, r);
  ASSERT_NE(r.LayerTL[10], 0);
  EvaluateStack(Stack(DefaultLightWall(), {AirSpace{0.1}, NewLayerElement(LayerKind::Mpp)}), r, {});
  EXPECT_TRUE(SameBits(r.ZcInner, Cpx_Spectrum{}));
  EXPECT_TRUE(SameBits(r.GammaInner, Cpx_Spectrum{}));
  EXPECT_TRUE(SameBits(r.ZcOuter, Cpx_Spectrum{}));
  EXPECT_TRUE(SameBits(r.GammaOuter, Cpx_Spectrum{}));
  EXPECT_TRUE(SameBits(r.LayerTL, spectrum{}));
  EXPECT_GT(r.AlphaRandom[17], 0.1);
}

// The transmission-loss column and the inner values belong to the porous layer nearest the
// backing, wherever it lies; the outer values to the next one.
TEST(StackResults, LayerValuesOfThePorousLayersNearestTheBacking) {
  const PorousLayer first = Porous(TAbsorberModel::amMiki, 0.04, 12000);
  const PorousLayer second = Porous(TAbsorberModel::amBeranek, 0.02, 5000);
  CalculationResults r;
  EvaluateStack(Stack(std::nullopt, {AirSpace{0.2}, TAPorousCloth{300}, first, AirSpace{0.05},
                                     second, Porous(TAbsorberModel::amRayleigh, 0.01, 9000)}),
                r, {});
  Cpx_Spectrum zc{}, gamma{};
  spectrum tl{};
  MikiModel(first.sample, zc, gamma);
  LayerTransmissionLoss(zc, gamma, first.sample, tl);
  EXPECT_TRUE(SameBits(r.ZcInner, zc));
  EXPECT_TRUE(SameBits(r.LayerTL, tl));
  BeranekModel(second.sample, zc, gamma);
  EXPECT_TRUE(SameBits(r.ZcOuter, zc));
  EXPECT_TRUE(SameBits(r.GammaOuter, gamma));
}

// The size weighting of the random-incidence absorption looks for the largest reactance of the
// whole construction when a panel is anywhere in it, and for the light wall's own.
TEST(StackResults, RandomIncidenceWeightsForAPanelAnywhereAndTheLightWall) {
  const LayerStack withPanel =
      Stack(DefaultLightWall(),
            {AirSpace{0.1}, NewLayerElement(LayerKind::Panel), AirSpace{0.02}, TAPorousCloth{200}});
  CalculationResults r;
  EvaluateStack(withPanel, r, {2.4, 2.7});
  Cpx_Spectrum wall{};
  DefaultLightWall().Impedance(wall);
  spectrum expected{};
  RandomAbsorption(true, true, r.SurfaceImpedance, wall, 2.4, 2.7, expected);
  EXPECT_TRUE(SameBits(r.AlphaRandom, expected));

  const LayerStack withoutPanel =
      Stack(std::nullopt, {AirSpace{0.1}, NewLayerElement(LayerKind::Membrane)});
  EvaluateStack(withoutPanel, r, {2.4, 2.7});
  RandomAbsorption(false, false, r.SurfaceImpedance, Cpx_Spectrum{}, 2.4, 2.7, expected);
  EXPECT_TRUE(SameBits(r.AlphaRandom, expected));
}

}  // namespace
}  // namespace orvik
