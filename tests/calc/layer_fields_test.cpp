// The field table of layer elements and the checks of stacks built on it: every refusal with
// its position, kind, field and message, the edge values that are accepted, the names job
// files use, and the JCA frame reaching no other model.
#include "calc/layer_fields.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/layers.h"

namespace orvik {
namespace {

using testing::DefaultLightWall;
using testing::PrintTo;
using testing::SameBits;

// A new element of the kind with some fields set through the table.
LayerElement With(LayerKind kind, std::initializer_list<std::pair<std::string_view, double>> set) {
  // Starts from the kind's defaults and sets fields by their table names, the same route job files
  // take. A name missing from the kind's table fails through EXPECT_NE and is then skipped, so a
  // misspelt name cannot pass silently with the default in place.
  LayerElement e = NewLayerElement(kind);
  for (const auto& [name, value] : set) {
    const LayerFieldInfo* field = FindLayerField(kind, name);
    EXPECT_NE(field, nullptr) << name;
    if (field != nullptr) field->set(e, value);
  }
  return e;
}

LayerElement New(LayerKind kind) {
  return NewLayerElement(kind);
}

// NaN and infinity are the inputs for the rule that every field must be a finite number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The expected first problem of a stack. Position counts elements from 1 and is 0 for an empty
// stack, which also has no kind. The field is empty for rules about the whole element rather than
// one of its values. The message is compared in full.
struct Refusal {
  const char* name;
  bool lightWall;
  std::vector<LayerElement> elements;
  int position;
  std::optional<LayerKind> kind;
  std::string_view field;
  std::string message;
};

class StackRefused : public ::testing::TestWithParam<Refusal> {};

// ASSERT_TRUE ends the test before problem is dereferenced when no problem was found.
TEST_P(StackRefused, WithItsFirstProblem) {
  const Refusal& r = GetParam();
  const std::optional<StackProblem> problem = FirstStackProblem(r.lightWall, r.elements);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->position, r.position);
  EXPECT_EQ(problem->kind, r.kind);
  EXPECT_EQ(problem->field, r.field);
  EXPECT_EQ(problem->message, r.message);
}

using K = LayerKind;
// A valid start for either wall. Placed first, it lets a later element's own rule be reached
// instead of the rigid-wall start rule.
const LayerElement kAir = AirSpace{0.1};

// Each rule's refusal with its exact text. The first flag says whether the stack is on a light
// wall; only a rigid wall demands that the stack start with a porous layer or an air space, so
// cases that test a field of another kind put kAir first. Eleven elements are refused at position
// 11, the first one beyond the limit of 10. The last case has two problems, at positions 2 and 4,
// and only the one at position 2 is reported, so the check stops at the first problem in stack
// order.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, StackRefused,
    ::testing::Values(
        Refusal{"RigidWallStartingWithACloth",
                false,
                {New(K::Cloth), kAir},
                1,
                K::Cloth,
                "",
                "Element 1 (porous cloth): a construction on a rigid wall must start with a "
                "porous layer or an air space"},
        Refusal{"RigidWallStartingWithAFacing",
                false,
                {New(K::Perforated), kAir},
                1,
                K::Perforated,
                "",
                "Element 1 (perforated board): a construction on a rigid wall must start with a "
                "porous layer or an air space"},
        Refusal{"NothingOnTheRigidWall",
                false,
                {},
                0,
                std::nullopt,
                "",
                "A construction on a rigid wall must start with a porous layer or an air space"},
        Refusal{"ElevenElements", true, std::vector<LayerElement>(11, kAir), 11, K::Air, "",
                "Element 11 (air space): a construction holds at most 10 elements"},
        Refusal{"PorousLayerWithoutThickness",
                false,
                {With(K::Porous, {{"thickness", 0}})},
                1,
                K::Porous,
                "thickness",
                "Element 1 (porous layer): thickness must be greater than 0"},
        Refusal{"NegativeFlowResistivity",
                false,
                {With(K::Porous, {{"R1", -1}})},
                1,
                K::Porous,
                "R1",
                "Element 1 (porous layer): R1 must not be negative"},
        Refusal{"NegativeAirSpace",
                true,
                {With(K::Air, {{"thickness", -0.01}})},
                1,
                K::Air,
                "thickness",
                "Element 1 (air space): thickness must be greater than 0"},
        Refusal{"NegativeFlowResistance",
                false,
                {kAir, With(K::Cloth, {{"R1", -5}})},
                2,
                K::Cloth,
                "R1",
                "Element 2 (porous cloth): R1 must not be negative"},
        Refusal{"NegativeMass",
                false,
                {kAir, With(K::Membrane, {{"mass", -0.1}})},
                2,
                K::Membrane,
                "mass",
                "Element 2 (membrane): mass must not be negative"},
        Refusal{"UnknownModel",
                false,
                {With(K::Porous, {{"model", 11}})},
                1,
                K::Porous,
                "model",
                "Element 1 (porous layer): model must be a whole number from 0 to 10"},
        Refusal{"NoPorosity",
                false,
                {With(K::Porous, {{"porosity", 0}})},
                1,
                K::Porous,
                "porosity",
                "Element 1 (porous layer): porosity must be greater than 0 and at most 1"},
        Refusal{"PorosityAboveOne",
                false,
                {With(K::Porous, {{"porosity", 1.01}})},
                1,
                K::Porous,
                "porosity",
                "Element 1 (porous layer): porosity must be greater than 0 and at most 1"},
        Refusal{"TortuosityBelowOne",
                false,
                {With(K::Porous, {{"tortuosity", 0.99}})},
                1,
                K::Porous,
                "tortuosity",
                "Element 1 (porous layer): tortuosity must be at least 1"},
        Refusal{"NoViscousLength",
                false,
                {With(K::Porous, {{"viscousLength", 0}})},
                1,
                K::Porous,
                "viscousLength",
                "Element 1 (porous layer): viscousLength must be greater than 0"},
        Refusal{"NoThermalLength",
                false,
                {With(K::Porous, {{"thermalLength", -1e-4}})},
                1,
                K::Porous,
                "thermalLength",
                "Element 1 (porous layer): thermalLength must be greater than 0"},
        Refusal{"ViscousLengthAboveThermalLength",
                false,
                {With(K::Porous, {{"viscousLength", 3e-4}, {"thermalLength", 2e-4}})},
                1,
                K::Porous,
                "viscousLength",
                "Element 1 (porous layer): viscousLength must not exceed thermalLength"},
        Refusal{"JcaWithoutFlowResistivity",
                false,
                {kAir, With(K::Porous, {{"model", 10}, {"R1", 0}})},
                2,
                K::Porous,
                "R1",
                "Element 2 (porous layer): R1 must be greater than 0 for the "
                "Johnson-Champoux-Allard model"},
        Refusal{"PlateWithoutThickness",
                false,
                {kAir, With(K::Mpp, {{"thickness", 0}})},
                2,
                K::Mpp,
                "thickness",
                "Element 2 (micro-perforated plate): thickness must be greater than 0"},
        Refusal{"PlateWithoutHoles",
                false,
                {kAir, With(K::Mpp, {{"holeDiameter", 0}})},
                2,
                K::Mpp,
                "holeDiameter",
                "Element 2 (micro-perforated plate): holeDiameter must be greater than 0"},
        Refusal{"ClosedPlate",
                false,
                {kAir, With(K::Mpp, {{"openArea", 0}})},
                2,
                K::Mpp,
                "openArea",
                "Element 2 (micro-perforated plate): openArea must be greater than 0 and less "
                "than 1"},
        Refusal{"PlateAllHoles",
                false,
                {kAir, With(K::Mpp, {{"openArea", 1}})},
                2,
                K::Mpp,
                "openArea",
                "Element 2 (micro-perforated plate): openArea must be greater than 0 and less "
                "than 1"},
        Refusal{"SlatGapWiderThanThePitch",
                false,
                {kAir, With(K::Slats, {{"d1", 0.1}, {"D2", 0.09}})},
                2,
                K::Slats,
                "d1",
                "Element 2 (slats): the gap d1 is wider than the pitch D2"},
        Refusal{"NegativeSlatDepth",
                false,
                {kAir, With(K::Slats, {{"Dl", -0.001}})},
                2,
                K::Slats,
                "Dl",
                "Element 2 (slats): Dl must not be negative"},
        Refusal{"SlotsLargerThanTheirCells",
                false,
                {kAir, With(K::Slots, {{"dx1", 0.3}, {"dy1", 0.07}})},
                2,
                K::Slots,
                "dy1",
                "Element 2 (slotted board): the slots open more than 100 % of the board"},
        Refusal{"HolesLargerThanTheirCells",
                false,
                {kAir, With(K::Perforated, {{"pattern", 1}, {"R", 0.006}, {"D", 0.0135}})},
                2,
                K::Perforated,
                "R",
                "Element 2 (perforated board): the holes open more than 100 % of the board"},
        Refusal{"UnknownHolePattern",
                false,
                {kAir, With(K::Perforated, {{"pattern", 3}})},
                2,
                K::Perforated,
                "pattern",
                "Element 2 (perforated board): pattern must be a whole number from 0 to 2"},
        Refusal{"PanelWithoutSpan",
                false,
                {kAir, With(K::Panel, {{"span", 0}})},
                2,
                K::Panel,
                "span",
                "Element 2 (panel): span must be greater than 0"},
        Refusal{"PanelCoreWithoutCompliance",
                false,
                {kAir, With(K::Panel, {{"cCore", 0}})},
                2,
                K::Panel,
                "cCore",
                "Element 2 (panel): cCore must be greater than 0"},
        Refusal{"NegativePanelMass",
                false,
                {kAir, With(K::Panel, {{"density", -1}})},
                2,
                K::Panel,
                "density",
                "Element 2 (panel): density must not be negative"},
        Refusal{"UnknownPanelType",
                false,
                {kAir, With(K::Panel, {{"type", 2}})},
                2,
                K::Panel,
                "type",
                "Element 2 (panel): type must be a whole number from 0 to 1"},
        Refusal{"NotANumber",
                true,
                {With(K::Air, {{"thickness", kNaN}})},
                1,
                K::Air,
                "thickness",
                "Element 1 (air space): thickness must be a finite number"},
        Refusal{"InfiniteMass",
                true,
                {With(K::Membrane, {{"mass", kInfinity}})},
                1,
                K::Membrane,
                "mass",
                "Element 1 (membrane): mass must be a finite number"},
        Refusal{"TheFirstOfSeveralProblems",
                true,
                {kAir, With(K::Cloth, {{"R1", -1}}), kAir, With(K::Mpp, {{"openArea", 2}})},
                2,
                K::Cloth,
                "R1",
                "Element 2 (porous cloth): R1 must not be negative"}),
    testing::CaseName());

// A stack that FirstStackProblem must let through; the name becomes the test's name.
struct Acceptance {
  const char* name;
  bool lightWall;
  std::vector<LayerElement> elements;
};

class StackAccepted : public ::testing::TestWithParam<Acceptance> {};

TEST_P(StackAccepted, WithoutProblem) {
  const std::optional<StackProblem> problem =
      FirstStackProblem(GetParam().lightWall, GetParam().elements);
  // GoogleTest evaluates the streamed message only when the expectation fails, and only then does
  // problem hold a value, so problem->message is read only when it exists.
  EXPECT_FALSE(problem.has_value()) << problem->message;
}

// One new element of each kind, in enum order. The rigid-wall case below therefore also relies on
// the kind numbered 0 being one a rigid wall may start with, and on every later default being
// valid.
std::vector<LayerElement> EveryNewElement() {
  std::vector<LayerElement> elements;
  for (int k = 0; k < kLayerKindCount; ++k) elements.push_back(New(static_cast<LayerKind>(k)));
  return elements;
}

// The accepted edges mirror the refusals: exactly 10 elements, porosity and tortuosity of exactly
// 1, equal viscous and thermal lengths under the model numbered 10, R1 of 0 under any other model,
// zero mass, resistance and board depth, and a slat gap equal to the pitch. A light wall may start
// with a cloth or hold nothing at all.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndDefaults, StackAccepted,
    ::testing::Values(
        Acceptance{"EveryNewElementOnTheRigidWall", false, EveryNewElement()},
        Acceptance{"ClothOnTheLightWall", true, {New(K::Cloth)}},
        Acceptance{"NothingOnTheLightWall", true, {}},
        Acceptance{"TenElements", false, std::vector<LayerElement>(10, kAir)},
        Acceptance{"PorosityOneTortuosityOneEqualLengths",
                   false,
                   {With(K::Porous, {{"model", 10},
                                     {"porosity", 1},
                                     {"tortuosity", 1},
                                     {"viscousLength", 2e-4},
                                     {"thermalLength", 2e-4}})}},
        Acceptance{"ZeroFlowResistivityOutsideJca", false, {With(K::Porous, {{"R1", 0}})}},
        Acceptance{"WeightlessAndResistanceFree",
                   false,
                   {kAir, With(K::Cloth, {{"R1", 0}}), With(K::Membrane, {{"mass", 0}}),
                    With(K::Panel, {{"density", 0}, {"rBeam", 0}, {"rCore", 0}, {"ei", 0}})}},
        Acceptance{"BoardsOfNoThickness",
                   false,
                   {kAir, With(K::Slats, {{"Dl", 0}}), With(K::Slots, {{"Dl", 0}}),
                    With(K::Perforated, {{"Dl", 0}})}},
        Acceptance{"SlatsOpenToTheFullPitch", false, {kAir, With(K::Slats, {{"d1", 0.09}})}},
        Acceptance{"SandwichPanel", false, {kAir, With(K::Panel, {{"type", 1}})}}),
    testing::CaseName());

// A reader checks a value before it stores it, where a code that is not a whole number is
// still visible.
TEST(CheckLayerField, RefusesACodeThatIsNotAWholeNumber) {
  const LayerFieldInfo* pattern = FindLayerField(K::Perforated, "pattern");
  ASSERT_NE(pattern, nullptr);
  // The position given, 4, appears both in the problem and in its message. 1.5 is refused because
  // it is not a whole number, while 2, the top of the range 0 to 2, passes.
  const std::optional<StackProblem> problem = CheckLayerField(*pattern, 1.5, 4);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->position, 4);
  EXPECT_EQ(problem->message,
            "Element 4 (perforated board): pattern must be a whole number from 0 to 2");
  EXPECT_FALSE(CheckLayerField(*pattern, 2, 4).has_value());
}

// The names job files carry.
TEST(LayerFields, NamesOfTheJobFile) {
  // Whole vectors are compared, so the order of each kind's table is part of what is checked, not
  // only its set of names.
  const std::vector<std::pair<LayerKind, std::vector<std::string_view>>> expected = {
      {K::Porous,
       {"model", "thickness", "R1", "porosity", "tortuosity", "viscousLength", "thermalLength"}},
      {K::Air, {"thickness"}},
      {K::Cloth, {"R1"}},
      {K::Membrane, {"mass"}},
      {K::Slats, {"Dl", "d1", "D2"}},
      {K::Slots, {"Dl", "dx1", "Dx2", "dy1", "Dy2"}},
      {K::Perforated, {"Dl", "R", "D", "d2", "pattern"}},
      {K::Mpp, {"thickness", "holeDiameter", "openArea"}},
      {K::Panel, {"density", "ei", "rBeam", "cCore", "rCore", "span", "type"}},
  };
  for (const auto& [kind, names] : expected) {
    std::vector<std::string_view> actual;
    for (const LayerFieldInfo& field : LayerFields(kind)) {
      actual.push_back(field.name);
      // Each entry records the kind it belongs to, so a table cannot hand out another kind's
      // field.
      EXPECT_EQ(field.kind, kind);
    }
    EXPECT_EQ(actual, names) << LayerKindName(kind);
  }
  // Lookup is per kind: R1 exists for porous layers and cloths but not for an air space.
  EXPECT_EQ(FindLayerField(K::Air, "R1"), nullptr);
}

// Each name reaches a field of its own: writing one changes what it reads and nothing else.
TEST(LayerFields, EachNameReachesAFieldOfItsOwn) {
  for (int k = 0; k < kLayerKindCount; ++k) {
    const auto kind = static_cast<LayerKind>(k);
    const LayerElement fresh = NewLayerElement(kind);
    for (const LayerFieldInfo& field : LayerFields(kind)) {
      SCOPED_TRACE(std::string(LayerKindName(kind)) + "." + std::string(field.name));
      EXPECT_EQ(field.defaultValue, field.get(fresh));
      LayerElement e = fresh;
      // Code fields switch between 0 and 1, which are valid for every coded field. Other fields
      // get default × 0.5 + 0.125, a new value unless the default is 0.25, the fixed point of that
      // formula; a default of 0.1 gives 0.175.
      const double value = field.unit == LayerUnit::Code ? (field.defaultValue == 0 ? 1 : 0)
                                                         : field.defaultValue * 0.5 + 0.125;
      field.set(e, value);
      // Exact equality holds because the table's set stores the double and get returns it
      // unchanged.
      EXPECT_EQ(field.get(e), value);
      for (const LayerFieldInfo& other : LayerFields(kind)) {
        // Entries are told apart by address, so each other entry of the same kind must still read
        // what the fresh element read.
        if (&other != &field) {
          EXPECT_EQ(other.get(e), other.get(fresh)) << other.name;
        }
      }
    }
  }
}

// A layer's porosity, tortuosity and lengths are the JCA model's: the other models keep the
// values they were written with.
TEST(LayerFields, TheJcaFrameReachesOnlyTheJcaModel) {
  // Every model is tried by its number, and the same four frame values are written for each.
  for (int m = 0; m < kLayerModelCount; ++m) {
    SCOPED_TRACE(m);
    const LayerElement plain = With(K::Porous, {{"model", m}});
    const LayerElement framed = With(K::Porous, {{"model", m},
                                                 {"porosity", 0.6},
                                                 {"tortuosity", 1.8},
                                                 {"viscousLength", 5e-5},
                                                 {"thermalLength", 3e-4}});
    Cpx_Spectrum zcPlain{}, gammaPlain{}, zcFramed{}, gammaFramed{};
    const PorousLayer& a = std::get<PorousLayer>(plain);
    const PorousLayer& b = std::get<PorousLayer>(framed);
    // RunPorousModel fills zc and gamma from the model number, the sample and the frame, the same
    // parts for both elements.
    RunPorousModel(a.model, a.sample, a.frame, zcPlain, gammaPlain);
    RunPorousModel(b.model, b.sample, b.frame, zcFramed, gammaFramed);
    // Only the model equal to amJohnsonChampouxAllard must change both spectra when the frame
    // values change; every other model must give spectra identical to the bit.
    if (static_cast<TAbsorberModel>(m) == TAbsorberModel::amJohnsonChampouxAllard) {
      EXPECT_FALSE(SameBits(zcPlain, zcFramed));
      EXPECT_FALSE(SameBits(gammaPlain, gammaFramed));
    } else {
      EXPECT_TRUE(SameBits(zcPlain, zcFramed));
      EXPECT_TRUE(SameBits(gammaPlain, gammaFramed));
      // For these models the written porosity 0.6 and tortuosity 1.8 did not reach sample.Poros
      // and sample.Tort, which keep 0.95 and 1.0.
      EXPECT_EQ(b.sample.Poros, 0.95);
      EXPECT_EQ(b.sample.Tort, 1.0);
    }
  }
}

}  // namespace
}  // namespace orvik
