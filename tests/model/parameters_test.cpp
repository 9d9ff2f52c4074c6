// The parameter table: every input's control, unit and prompt, the texts a model is shown
// with, and the rules that tie shown values to model fields (pitches, the hole radius,
// unit conversions).
#include "model/parameters.h"

#include "model/number_text.h"

#include <gtest/gtest.h>

#include <set>

#include "support/case_names.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::DigitsTolerance;
using testing::PrintTo;

// Writes shown values (display units) through the table, in its order.
void WriteShown(Construction& model, const ConversionState& c,
                std::initializer_list<std::pair<Parameter, double>> values) {
  // The table is the outer loop, so fields are written in the table's order whatever the order of
  // the list.
  for (const ParameterInfo& p : Parameters()) {
    for (const auto& [id, value] : values) {
      // ToSI converts from the parameter's display unit with c's factors; for example, 90 mm
      // becomes 0.090 m.
      if (id == p.id) p.write(model, ToSI(p.unit, value, c));
    }
  }
}

// The inch system's factors, as switching to it sets them; the model takes the imperial
// start values.
ConversionState SwitchToInches(Construction& model) {
  TOrvikState state;
  state.setUnits(Units::inches);
  // Starts from the default ConversionState, which is the millimetre system the other tests use as
  // mm.
  ConversionState inches;
  ChangeConversionFactors(state, inches, model);
  return inches;
}

std::string Shown(const Construction& model, Parameter id, const ConversionState& c,
                  const char* separator = ".") {
  // Gives the text the window shows for one parameter, with a dot as the default separator.
  return ShownText(ParameterOf(id), model, c, separator);
}

TEST(Parameters, EveryFieldOnceInReadingOrder) {
  std::set<std::string> controls;
  // Each entry's id equals its index, its control name is unique, and a lookup by that control
  // returns the same entry. An unknown control gives nullptr.
  for (int i = 0; i < kParameterCount; ++i) {
    const ParameterInfo& p = Parameters()[i];
    EXPECT_EQ(static_cast<int>(p.id), i);
    EXPECT_TRUE(controls.insert(p.control).second) << p.control;
    EXPECT_EQ(ParameterByControl(p.control), &p);
  }
  EXPECT_EQ(ParameterByControl("EdNothing"), nullptr);
  // The essential fields, asked for when empty, are those of the layers, cloth and wall.
  std::set<std::string> asked;
  for (const ParameterInfo& p : Parameters()) {
    if (p.whenEmpty == WhenEmpty::Ask) asked.insert(p.control);
  }
  EXPECT_EQ(asked, (std::set<std::string>{"EdLWThickness", "EdLWMass", "EdInnerThickness",
                                          "EdInnerR1", "EdThickness", "TxtR1", "EdClothFRes"}));
}

TEST(Parameters, PromptDefaultsInEitherUnitSystem) {
  const ConversionState mm;
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::InnerThickness), mm, ","), "50");
  // The separator reaches prompt texts as well: 6.5 is shown as "6,5".
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::LightWallMass), mm, ","), "6,5");
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::InnerFlowResistivity), mm, "."), "7000");
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::OuterFlowResistivity), mm, "."), "10000");
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::ClothFlowResistance), mm, "."), "100");
  // In inches the same thickness and mass, not 50 in and 6.5 lb/ft².
  Construction model;
  const ConversionState inches = SwitchToInches(model);
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::InnerThickness), inches, "."), "2");
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::LightWallDepth), inches, "."), "2");
  // 1.331 is 6.5 kg/m² divided by 4.8824, the kg/m² per lb/ft² seen in
  // InchesAndTheirRoundedFactors.
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::LightWallMass), inches, "."), "1.331");
  EXPECT_EQ(PromptDefaultText(ParameterOf(Parameter::InnerFlowResistivity), inches, "."), "7000");
}

TEST(Parameters, SurfaceMassesShownAndReadBackKeepThreeDigits) {
  // One decimal in lb/ft² turned 1.2 kg/m² into 0.976 kg/m².
  Construction model;
  const ConversionState inches = SwitchToInches(model);
  // Each mass is set on both the panel and the light wall, shown in lb/ft², parsed, and converted
  // back. It must come within 0.05%, which for 1.2 is 0.0006.
  for (double mass : {1.2, 6.5, 0.85, 12.5, 27.3, 0.1}) {
    model.UpdateFacing([&](TFacingParameter& f) { f.ThePanel.MSurf = mass; });
    model.UpdateLightWall([&](TLightWall& w) { w.MSurf = mass; });
    for (Parameter id : {Parameter::PanelMass, Parameter::LightWallMass}) {
      const ParameterInfo& p = ParameterOf(id);
      const double back =
          ToSI(p.unit, numtext::ParseReal(ShownText(p, model, inches, ".")), inches);
      EXPECT_NEAR(back, mass, mass * 5e-4) << p.control << " " << mass;
    }
  }
}

TEST(Parameters, TheDefaultModelAsTheWindowShowsIt) {
  const Construction model;
  const ConversionState mm;
  EXPECT_EQ(Shown(model, Parameter::LightWallDepth, mm), "80");
  EXPECT_EQ(Shown(model, Parameter::LightWallMass, mm, ","), "6,5");
  EXPECT_EQ(Shown(model, Parameter::InnerThickness, mm), "50");
  EXPECT_EQ(Shown(model, Parameter::OuterFlowResistivity, mm), "10000");
  EXPECT_EQ(Shown(model, Parameter::PanelMass, mm), "1.2");
  EXPECT_EQ(Shown(model, Parameter::LightWallMass, mm), "6.5");
  // The span is shown in metres, as "2,45", not in millimetres.
  EXPECT_EQ(Shown(model, Parameter::PanelSpan, mm, ","), "2,45");
  EXPECT_EQ(Shown(model, Parameter::SlatWidth, mm), "84");
  // Shown as 6 mm, twice the stored radius of 0.003 m.
  EXPECT_EQ(Shown(model, Parameter::HoleDiameter, mm), "6");
  EXPECT_EQ(Shown(model, Parameter::SlotEndGap, mm), "25");
}

TEST(Parameters, SlatWidthAndGapMakeThePitch) {
  Construction model;
  const ConversionState mm;
  WriteShown(model, mm, {{Parameter::SlatGap, 6}, {Parameter::SlatWidth, 90}});
  // The pitch D2 is width plus gap, 0.090 + 0.006 = 0.096 m. The open area is gap over pitch, 6/96
  // = 0.0625.
  EXPECT_DOUBLE_EQ(model.Facing().Slats.D2, 0.096);
  EXPECT_NEAR(model.Facing().Slats.OpenArea(), 0.0625, 1e-15);
  EXPECT_EQ(Shown(model, Parameter::SlatWidth, mm), "90");
}

TEST(Parameters, SlotLengthAndGapMakeThePitch) {
  Construction model;
  const ConversionState mm;
  WriteShown(model, mm,
             {{Parameter::SlotLength, 250},
              {Parameter::SlotEndGap, 25},
              {Parameter::SlotWidth, 8},
              {Parameter::SlotRowSpacing, 65}});
  // Dx2 is length plus end gap, 0.250 + 0.025 = 0.275 m. The open area is
  // 0.008*0.250/(0.275*0.065) = 0.1119, so 11.19%.
  EXPECT_DOUBLE_EQ(model.Facing().Slots.Dx2, 0.275);
  EXPECT_NEAR(model.Facing().Slots.OpenArea() * 100, 11.19, DigitsTolerance(2));
  EXPECT_EQ(Shown(model, Parameter::SlotEndGap, mm), "25");
}

TEST(Parameters, HoleDiameterIsTwiceTheRadius) {
  Construction model;
  const ConversionState mm;
  WriteShown(model, mm, {{Parameter::HoleDiameter, 6}});
  EXPECT_DOUBLE_EQ(model.Facing().Perfs.R, 0.003);
  EXPECT_EQ(Shown(model, Parameter::HoleDiameter, mm), "6");
}

TEST(Parameters, InchesAndTheirRoundedFactors) {
  Construction model;
  const ConversionState inches = SwitchToInches(model);
  WriteShown(
      model, inches,
      {{Parameter::InnerThickness, 2}, {Parameter::PanelMass, 1}, {Parameter::PanelSpan, 8}});
  // 2 in reads as 0.0508001 m rather than 0.0508, from the rounded factor. 1 lb/ft² gives 4.8824
  // kg/m², and 8 gives 2.4384 m = 8*0.3048, so the span is in feet here.
  EXPECT_NEAR(model.Layer(0).Thickness, 0.0508001, 1e-7);
  EXPECT_NEAR(model.Facing().ThePanel.MSurf, 4.8824, DigitsTolerance(4));
  EXPECT_NEAR(model.Facing().ThePanel.Span, 2.4384, DigitsTolerance(4));
  // Flow resistivities are the same numbers in either system.
  EXPECT_EQ(ToSI(UnitKind::FlowResistivity, 7000, inches), 7000);
  // The imperial start slat width of 0.08255 m times 39.37 shows to 4 digits as 3.25.
  EXPECT_EQ(Shown(model, Parameter::SlatWidth, inches), "3.25");
  EXPECT_EQ(Shown(model, Parameter::SlatGap, inches), "0.25");
}

TEST(ParameterNames, StableAndUnique) {
  std::set<std::string> names;
  // Each name is unique, contains a dot, and finds its own entry. "inner.R1" is not a name, so its
  // lookup gives nullptr.
  for (const ParameterInfo& p : Parameters()) {
    const std::string name = p.name;
    EXPECT_TRUE(names.insert(name).second) << name;
    // "part.field", as scripts write them.
    EXPECT_NE(name.find('.'), std::string::npos) << name;
    EXPECT_EQ(ParameterByName(name), &p);
  }
  EXPECT_EQ(ParameterByName("inner.flowResistivity")->id, Parameter::InnerFlowResistivity);
  EXPECT_EQ(ParameterByName("slats.gap")->id, Parameter::SlatGap);
  EXPECT_EQ(ParameterByName("inner.R1"), nullptr);
}

// Holds a case name, a setup applied to a default Construction, and the exact set of parameters
// expected in use.
struct InUseCase {
  const char* name;
  void (*setUp)(Construction&);
  std::set<Parameter> inUse;
};

using P = Parameter;
const InUseCase kInUseCases[] = {
    {"PlainOnRigidWall", [](Construction&) {}, {P::InnerThickness, P::InnerFlowResistivity}},
    {"PlainClothIsInUse",
     [](Construction& m) { m.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; }); },
     {P::InnerThickness, P::InnerFlowResistivity, P::ClothFlowResistance}},
    {"TwoLayersOnTheLightWall",
     [](Construction& m) {
       m.SetTwoLayers(true);
       m.SetOnLightWall(true);
     },
     {P::LightWallDepth, P::LightWallMass, P::InnerThickness, P::InnerFlowResistivity,
      P::OuterThickness, P::OuterFlowResistivity}},
    {"PanelHasNoCloth",
     [](Construction& m) {
       // The cloth flag is set, yet a panel does not put ClothFlowResistance in use.
       m.SetAbsorber(TAbsorber::taPanel);
       m.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
     },
     {P::InnerThickness, P::InnerFlowResistivity, P::PanelMass, P::PanelSpan}},
    {"SquareHolesNeedNoSecondSpacing",
     [](Construction& m) { m.SetAbsorber(TAbsorber::taPerforated); },
     {P::InnerThickness, P::InnerFlowResistivity, P::PerfThickness, P::HoleDiameter,
      P::HoleSpacing}},
    {"DiamondRectangleHoles",
     [](Construction& m) {
       m.SetAbsorber(TAbsorber::taPerforated);
       m.UpdateFacing(
           [](TFacingParameter& f) { f.Perfs.PerfPattern = PPerfPattern::DiamondRectangle; });
     },
     {P::InnerThickness, P::InnerFlowResistivity, P::PerfThickness, P::HoleDiameter, P::HoleSpacing,
      P::HoleSecondSpacing}},
    {"Slats",
     [](Construction& m) { m.SetAbsorber(TAbsorber::taSlat); },
     {P::InnerThickness, P::InnerFlowResistivity, P::SlatDepth, P::SlatGap, P::SlatWidth}},
    {"Slots",
     [](Construction& m) { m.SetAbsorber(TAbsorber::taSlot); },
     {P::InnerThickness, P::InnerFlowResistivity, P::SlotSheetThickness, P::SlotRowSpacing,
      P::SlotWidth, P::SlotLength, P::SlotEndGap}},
    // The elements of a Layers construction are its own; of the fixed pages' inputs only the
    // backing's apply.
    {"LayersOnTheRigidWallUseNone",
     [](Construction& m) {
       m.SetAbsorber(TAbsorber::taLayers);
       m.SetTwoLayers(true);
       m.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
     },
     {}},
    {"LayersOnTheLightWallUseItsInputs",
     [](Construction& m) {
       m.SetAbsorber(TAbsorber::taLayers);
       m.SetOnLightWall(true);
       m.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
     },
     {P::LightWallDepth, P::LightWallMass}},
};

class InUseTest : public ::testing::TestWithParam<InUseCase> {};

TEST_P(InUseTest, TheInputsOfThePartsTheConstructionHas) {
  Construction m;
  GetParam().setUp(m);
  std::set<Parameter> inUse;
  // Collects InUse over the whole table and compares sets, so an extra input in use fails as
  // surely as a missing one.
  for (const ParameterInfo& p : Parameters()) {
    if (InUse(p, m)) inUse.insert(p.id);
  }
  EXPECT_EQ(inUse, GetParam().inUse);
}

INSTANTIATE_TEST_SUITE_P(Constructions, InUseTest, ::testing::ValuesIn(kInUseCases),
                         testing::CaseName());

TEST(FirstRefusal, OnlyInputsInUseAreRefused) {
  Construction m;
  // FirstRefusal gives the field and reason of the first refused input that is in use, or nothing.
  EXPECT_FALSE(FirstRefusal(m));
  // The outer layer is not part of a one-layer construction.
  m.SetLayerThickness(1, -0.01);
  EXPECT_FALSE(FirstRefusal(m));
  m.SetTwoLayers(true);
  ASSERT_TRUE(FirstRefusal(m));
  EXPECT_EQ(FirstRefusal(m)->field, Parameter::OuterThickness);
  EXPECT_EQ(FirstRefusal(m)->reason, "cannot be negative");
  // The first in the table's order.
  m.SetLayerThickness(0, -0.01);
  EXPECT_EQ(FirstRefusal(m)->field, Parameter::InnerThickness);
}

TEST(FirstRefusal, HolesThatOpenMoreThanTheSheet) {
  Construction m;
  m.SetAbsorber(TAbsorber::taPerforated);
  m.UpdateFacing([](TFacingParameter& f) {
    // Holes of radius 0.01 on a 0.015 spacing open π*0.01²/0.015² = 1.396 of the sheet, giving the
    // 139.6% in the reason.
    f.Perfs.R = 0.01;
    f.Perfs.D = 0.015;
  });
  const std::optional<InputRefusal> r = FirstRefusal(m);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->field, Parameter::HoleDiameter);
  EXPECT_EQ(r->reason,
            "Holes of this size and spacing would open 139.6% of the sheet; the open area cannot "
            "be more than 100%");
  // On another page the holes are not part of the construction.
  m.SetAbsorber(TAbsorber::taPlain);
  EXPECT_FALSE(FirstRefusal(m));
}

}  // namespace
}  // namespace orvik
