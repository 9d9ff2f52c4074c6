// Stacks of elements: what a stack gives in known acoustic situations, the porous layer a
// facing reads, the openings' viscous resistance over air, and what applying a stack reports.
#include "calc/layer_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/layers.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DefaultLightWall;
using testing::DigitsTolerance;
using testing::Porous;
using testing::PrintTo;
using testing::SameBits;
using testing::Stack;

constexpr int kBand1000 = 17;

// The surface impedance of a stack, with the other outputs thrown away.
struct Applied {
  Cpx_Spectrum surface{}, wall{}, zcInner{}, gammaInner{}, zcOuter{}, gammaOuter{};
  StackLayout layout;

  explicit Applied(const LayerStack& stack)
      : layout(ApplyLayerStack(stack, {surface, wall, zcInner, gammaInner, zcOuter, gammaOuter})) {}
};

TEST(LayerStack, ClothOfTheAirImpedanceOnAQuarterWaveAirSpaceAbsorbsFully) {
  const Applied a(Stack(std::nullopt, {AirSpace{343.0 / 4000}, TAPorousCloth{404.74}}));
  spectrum alpha{};
  NormalAbsorption(a.surface, alpha);
  EXPECT_TRUE(ComplexNear(a.surface[kBand1000], 1, 0, 1e-12));
  EXPECT_NEAR(alpha[kBand1000], 1, 1e-12);
  EXPECT_LT(alpha[kBand1000 - 3], 0.9);  // an octave lower the air space is a spring
}

// φ = α∞ = 1, almost no flow resistivity and lengths far above the boundary layers (their
// effect goes with δ/Λ, δ = √(η/ωρ0) < 0.3 mm): the JCA material is air, and 50 mm of it on
// the wall is 50 mm of air space.
TEST(LayerStack, JcaWithThePropertiesOfAirTendsToTheAirSpace) {
  PorousLayer air = Porous(TAbsorberModel::amJohnsonChampouxAllard, 0.05, 1e-6);
  air.frame = {1, 1, 1000, 1000};
  const Applied jca(Stack(std::nullopt, {air}));
  const Applied space(Stack(std::nullopt, {AirSpace{0.05}}));
  for (int i : kCalculatedBands) {
    EXPECT_TRUE(ComplexNear(jca.surface[i], space.surface[i], 1e-9, 1e-6)) << i;
    // The characteristic values of air itself.
    EXPECT_TRUE(ComplexNear(jca.zcInner[i], TComplex::From(1), 1e-6, 0)) << i;
    const double k = 2 * M_PI * ThirdOctaveFrequencies[i] / 343;
    EXPECT_TRUE(ComplexNear(jca.gammaInner[i], TComplex::From(0, k), 0, 1e-6)) << i;
  }
}

// Model code, light wall.
class OneLayerAndItsTwoHalves : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// The rigid-wall formula for the first half and the layer-on-backing formula for the second
// must together give the rigid-wall (or light-wall) formula for the whole.
TEST_P(OneLayerAndItsTwoHalves, GiveTheSameImpedance) {
  const auto [code, lightWall] = GetParam();
  const auto model = static_cast<TAbsorberModel>(code);
  const std::optional<TLightWall> wall =
      lightWall ? std::optional(DefaultLightWall()) : std::nullopt;
  const Applied whole(Stack(wall, {Porous(model, 0.08, 9000)}));
  const Applied halves(Stack(wall, {Porous(model, 0.04, 9000), Porous(model, 0.04, 9000)}));
  for (int i : kCalculatedBands) {
    EXPECT_TRUE(ComplexNear(halves.surface[i], whole.surface[i], 1e-12, 1e-9)) << i;
  }
}

std::string SplitName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
  return testing::ModelCaseName(static_cast<TAbsorberModel>(std::get<0>(info.param))) +
         (std::get<1>(info.param) ? "_LightWall" : "_RigidWall");
}

INSTANTIATE_TEST_SUITE_P(EveryModel, OneLayerAndItsTwoHalves,
                         ::testing::Combine(::testing::Range(0, kLayerModelCount),
                                            ::testing::Bool()),
                         SplitName);

// Over an empty air space a board's openings are the only loss: the transformation is purely
// reactive with air in the end corrections, and Ingard's resistance makes the real part.
TEST(LayerStack, APerforatedBoardOverAnAirSpaceAbsorbsThroughItsOpenings) {
  TPerfDimensions board;
  board.init(0.006, 0.003, 0.0135, 0.01);  // 6 mm board, 6 mm holes at 13.5 mm, 15.5 % open
  const Applied a(Stack(std::nullopt, {AirSpace{0.1}, board}));
  // (1/ε)·√(8ηωρ0)·(1 + Dl/2R) / 404.74 at 1000 Hz, ε = π·0.003²/0.0135².
  EXPECT_NEAR(a.surface[kBand1000].Real, 0.0330023026, DigitsTolerance(10));
  spectrum alpha{};
  NormalAbsorption(a.surface, alpha);
  for (int i : kCalculatedBands) EXPECT_GT(alpha[i], 0) << i;
}

struct BehindCase {
  const char* name;
  bool lightWall;
  std::vector<LayerElement> behind;  // the elements behind the facing, from the backing
  bool porousBehind;                 // the facing reads the 7000 Rayl/m layer
};

class FacingReadsTheLayerBehindIt : public ::testing::TestWithParam<BehindCase> {};

template <class Facing>
void ExpectFacingOn(const BehindCase& c, Facing facing) {
  LayerStack stack;
  if (c.lightWall) stack.lightWall = DefaultLightWall();
  for (const LayerElement& e : c.behind) stack.Add(e);
  const Applied behind(stack);
  stack.Add(facing);
  const Applied faced(stack);

  Cpx_Spectrum expected = behind.surface;
  facing.OpenAreaFraction = facing.OpenArea();
  facing.Impedance(c.porousBehind ? 7000 : 0, expected);
  if (!c.porousBehind) facing.AddViscousResistance(expected);
  EXPECT_TRUE(SameBits(faced.surface, expected));
}

TEST_P(FacingReadsTheLayerBehindIt, ThroughClothsOnly) {
  TFacingParameter facings;
  facings.init();
  ExpectFacingOn(GetParam(), facings.Slats);
  ExpectFacingOn(GetParam(), facings.Slots);
  ExpectFacingOn(GetParam(), facings.Perfs);
}

const PorousLayer kWool = Porous(TAbsorberModel::amDelanyBazley, 0.05, 7000);
// Under the 7000 Rayl/m layer: a facing that read the porous layer nearest the wall would
// read this one.
const PorousLayer kDenseWool = Porous(TAbsorberModel::amDelanyBazley, 0.03, 60000);

INSTANTIATE_TEST_SUITE_P(
    Neighbours, FacingReadsTheLayerBehindIt,
    ::testing::Values(
        BehindCase{"PorousLayer", false, {kWool}, true},
        BehindCase{"PorousLayerOnTheLightWall", true, {kWool}, true},
        BehindCase{"ClothBetween", false, {kWool, TAPorousCloth{150}}, true},
        BehindCase{"TwoClothsBetween", false, {kWool, TAPorousCloth{150}, TAPorousCloth{80}}, true},
        BehindCase{"TwoPorousLayers", false, {kDenseWool, kWool}, true},
        BehindCase{"TwoPorousLayersAndAClothOnTheLightWall",
                   true,
                   {kDenseWool, kWool, TAPorousCloth{150}},
                   true},
        BehindCase{"AirSpaceBetween", false, {kWool, AirSpace{0.05}}, false},
        BehindCase{"MembraneBetween", false, {kWool, Membrane{0.01}}, false},
        BehindCase{"FacingBetween", false, {kWool, NewLayerElement(LayerKind::Slats)}, false},
        BehindCase{"AirSpaceOnly", false, {AirSpace{0.1}}, false},
        BehindCase{"LightWallOnly", true, {}, false},
        BehindCase{"ClothOnTheLightWall", true, {TAPorousCloth{150}}, false}),
    testing::CaseName());

TEST(LayerStack, ReportsTheTwoPorousLayersNearestTheBacking) {
  const PorousLayer inner = Porous(TAbsorberModel::amMiki, 0.04, 8000);
  PorousLayer outer = Porous(TAbsorberModel::amJohnsonChampouxAllard, 0.03, 20000);
  outer.frame.porosity = 0.9;
  const PorousLayer third = Porous(TAbsorberModel::amDelanyBazley, 0.02, 30000);
  const Applied a(Stack(std::nullopt,
                        {AirSpace{0.1}, inner, TAPorousCloth{100}, outer, AirSpace{0.02}, third}));
  EXPECT_EQ(a.layout.innerPorous, 1);
  EXPECT_EQ(a.layout.outerPorous, 3);
  EXPECT_FALSE(a.layout.hasPanel);
  Cpx_Spectrum zc{}, gamma{};
  RunPorousModel(inner.model, inner.sample, inner.frame, zc, gamma);
  EXPECT_TRUE(SameBits(a.zcInner, zc));
  EXPECT_TRUE(SameBits(a.gammaInner, gamma));
  RunPorousModel(outer.model, outer.sample, outer.frame, zc, gamma);
  EXPECT_TRUE(SameBits(a.zcOuter, zc));
  EXPECT_TRUE(SameBits(a.gammaOuter, gamma));
}

TEST(LayerStack, ReportsAPanelAnywhere) {
  const Applied last(Stack(std::nullopt, {AirSpace{0.1}, NewLayerElement(LayerKind::Panel)}));
  EXPECT_TRUE(last.layout.hasPanel);
  const Applied inside(Stack(
      DefaultLightWall(), {NewLayerElement(LayerKind::Panel), AirSpace{0.05}, TAPorousCloth{200}}));
  EXPECT_TRUE(inside.layout.hasPanel);
  EXPECT_EQ(inside.layout.innerPorous, -1);
}

TEST(LayerStack, TheLightWallStartsWithItsOwnImpedance) {
  const TLightWall wall = DefaultLightWall();
  Cpx_Spectrum expected{};
  wall.Impedance(expected);
  const Applied bare(Stack(wall, {}));
  EXPECT_TRUE(SameBits(bare.surface, expected));
  EXPECT_TRUE(SameBits(bare.wall, expected));
  const Applied membrane(Stack(wall, {Membrane{0.2}}));
  Membrane{0.2}.Impedance(expected);
  EXPECT_TRUE(SameBits(membrane.surface, expected));
}

// The rigid wall has nothing for a cloth to add to: the stack is refused before it is
// computed, and computed anyway it says so with NaN rather than a number.
TEST(LayerStack, OnTheRigidWallOnlyAPorousLayerOrAnAirSpaceCanStart) {
  const Applied cloth(Stack(std::nullopt, {TAPorousCloth{100}, AirSpace{0.1}}));
  for (int i : kCalculatedBands) EXPECT_TRUE(std::isnan(cloth.surface[i].Real)) << i;
  EXPECT_EQ(cloth.surface[0].Real, 0);
}

TEST(LayerStack, HoldsTenElements) {
  LayerStack stack;
  for (int k = 0; k < kMaxLayerElements; ++k) EXPECT_TRUE(stack.Add(AirSpace{0.01 * (k + 1)}));
  EXPECT_FALSE(stack.Add(TAPorousCloth{100}));
  ASSERT_EQ(stack.Size(), 10u);
  EXPECT_EQ(KindOf(stack.Elements().back()), LayerKind::Air);
}

TEST(LayerKind, NamesReadBack) {
  for (int k = 0; k < kLayerKindCount; ++k) {
    const auto kind = static_cast<LayerKind>(k);
    EXPECT_EQ(LayerKindNamed(LayerKindName(kind)), kind) << k;
    EXPECT_EQ(KindOf(NewLayerElement(kind)), kind) << k;
  }
  EXPECT_EQ(LayerKindName(LayerKind::Mpp), "mpp");
  EXPECT_EQ(LayerKindNamed("Porous"), std::nullopt);
  EXPECT_EQ(LayerKindNamed(""), std::nullopt);
}

}  // namespace
}  // namespace orvik
