// Inputs by machine name: which apply, their values in SI units, and what is refused.
#include <gtest/gtest.h>

#include "model/named_inputs.h"
#include "support/layer_stacks.h"

namespace orvik {
namespace {

std::vector<std::string> Names(const Construction& m) {
  std::vector<std::string> names;
  // Keeps the order in which NamedInputs lists the inputs. The tests compare whole vectors, so
  // that order is part of what they check.
  for (const NamedInput& input : NamedInputs(m)) names.push_back(input.name);
  return names;
}

TEST(NamedInputs, TheInputsOfThePartsTheConstructionHas) {
  Construction m;
  // A default construction offers only the inner layer's inputs. A slat facing and a second layer
  // add the outer and then the slats inputs.
  EXPECT_EQ(Names(m), (std::vector<std::string>{"inner.thickness", "inner.flowResistivity"}));
  m.SetAbsorber(TAbsorber::taSlat);
  m.SetTwoLayers(true);
  EXPECT_EQ(Names(m), (std::vector<std::string>{"inner.thickness", "inner.flowResistivity",
                                                "outer.thickness", "outer.flowResistivity",
                                                "slats.depth", "slats.gap", "slats.width"}));
  const std::vector<NamedInput> inputs = NamedInputs(m);
  // Index 1 is inner.flowResistivity. Its value is the stored SI default, 7000.
  EXPECT_EQ(inputs[1].unit, UnitKind::FlowResistivity);
  EXPECT_EQ(inputs[1].value, 7000);
}

TEST(NamedInputs, ValuesInSiUnitsThroughTheTablesRules) {
  Construction m;
  // A falsy result means the value was accepted. On refusal the result holds the message.
  ASSERT_FALSE(SetNamedValue(m, "inner.thickness", 0.08));
  EXPECT_EQ(m.Layer(0).Thickness, 0.08);
  EXPECT_EQ(NamedValue(m, "inner.thickness"), 0.08);
  // The slat width is the pitch less the gap, as on the page.
  ASSERT_FALSE(SetNamedValue(m, "slats.gap", 0.01));
  ASSERT_FALSE(SetNamedValue(m, "slats.width", 0.09));
  // Width and gap are stored as pitch D2 = width + gap, so 0.09 + 0.01 = 0.1.
  EXPECT_DOUBLE_EQ(m.Facing().Slats.D2, 0.1);
  // This overload needs no construction and gives the unit from the name alone.
  EXPECT_EQ(NamedInputUnit("lightWall.mass"), UnitKind::SurfaceMass);
}

TEST(NamedInputs, UnknownNamesAndRefusedValues) {
  Construction m;
  EXPECT_EQ(SetNamedValue(m, "inner.R1", 1), "there is no input named \"inner.R1\"");
  EXPECT_FALSE(NamedValue(m, "inner.R1"));
  EXPECT_FALSE(NamedInputUnit("inner.R1"));
  // A negative value is refused here and R1 stays 7000. SetLayerFlowResistivity would instead
  // store 10.
  EXPECT_EQ(SetNamedValue(m, "inner.flowResistivity", -5), "cannot be negative");
  EXPECT_EQ(m.Layer(0).R1, 7000);
}

// ---- the elements of a Layers construction --------------------------------------------------

TEST(NamedLayerInputs, EveryStoredFieldOfEachElementNumberedFromTheBacking) {
  Construction m = testing::SlatsOverWoolOnAir();
  m.SetOnLightWall(true);
  // Numbering starts at the backing. The light wall's inputs come first, then layer1 to layer3,
  // each with its own fields.
  EXPECT_EQ(Names(m), (std::vector<std::string>{
                          "lightWall.depth", "lightWall.mass", "layer1.thickness", "layer2.model",
                          "layer2.thickness", "layer2.R1", "layer3.Dl", "layer3.d1", "layer3.D2"}));
  const std::vector<NamedInput> inputs = NamedInputs(m);
  // Index 5 is layer2.R1 and index 3 is layer2.model, which is a Code.
  EXPECT_EQ(inputs[5].unit, UnitKind::FlowResistivity);
  EXPECT_EQ(inputs[5].value, 8000);
  EXPECT_EQ(inputs[3].unit, UnitKind::Code);
  // A JCA layer has its frame too.
  ASSERT_FALSE(SetNamedValue(m, "layer2.model", 10));
  // Setting model code 10 makes the frame fields, such as tortuosity and viscousLength, appear as
  // inputs.
  EXPECT_EQ(NamedValue(m, "layer2.tortuosity"), 1.03);
  EXPECT_EQ(NamedInputUnit(m, "layer2.viscousLength"), UnitKind::Length);
  // The same stack left behind a fixed type is no input of its.
  m.SetAbsorber(TAbsorber::taSlat);
  // With a fixed absorber type the layer elements give no inputs, and the 7 inputs of the slat
  // construction remain.
  EXPECT_EQ(Names(m).size(), 7u);
}

TEST(NamedLayerInputs, ValuesInSiUnitsWithinTheFieldTablesBounds) {
  Construction m = testing::PerforatedCeiling();
  // In this stack layer1 is an AirSpace and layer3 is a TPerfDimensions.
  ASSERT_FALSE(SetNamedValue(m, "layer1.thickness", 0.2));
  EXPECT_EQ(std::get<AirSpace>(m.LayerElements()[0]).thickness, 0.2);
  EXPECT_EQ(NamedValue(m, "layer3.R"), 0.004);
  EXPECT_EQ(SetNamedValue(m, "layer2.R1", -1), "R1 must not be negative");
  EXPECT_EQ(SetNamedValue(m, "layer1.thickness", 0), "thickness must be greater than 0");
  // Every refusal leaves the element unchanged: the pattern stays Square and the thickness stays
  // 0.2.
  EXPECT_EQ(SetNamedValue(m, "layer3.pattern", 1.5), "pattern must be a whole number from 0 to 2");
  EXPECT_EQ(std::get<TPerfDimensions>(m.LayerElements()[2]).PerfPattern, PPerfPattern::Square);
  EXPECT_EQ(std::get<AirSpace>(m.LayerElements()[0]).thickness, 0.2);
}

TEST(NamedLayerInputs, NamesOfNoElementOrNoField) {
  Construction m = testing::MicroPerforatedOverAir();
  // The refused names are a layer past the stack, layer number 0, a leading zero, no number,
  // fields the element does not have, and layer11.
  for (const char* name : {"layer3.thickness", "layer0.thickness", "layer01.thickness", "layer1.R1",
                           "layer2.porosity", "layer.thickness", "layer11.mass"}) {
    EXPECT_FALSE(NamedValue(m, name)) << name;
    EXPECT_EQ(SetNamedValue(m, name, 1), "there is no input named \"" + std::string(name) + "\"");
  }
  // Without a construction a name's unit is known where every kind agrees on it.
  EXPECT_EQ(NamedInputUnit("layer7.thickness"), UnitKind::Length);
  EXPECT_EQ(NamedInputUnit("layer2.holeDiameter"), UnitKind::Length);
  // R1 has no unit without a construction because element kinds disagree on it. With a cloth as
  // layer2, R1 is a FlowResistance. layer11 gets no unit here, while layer7 does.
  EXPECT_FALSE(NamedInputUnit("layer2.R1"));
  EXPECT_FALSE(NamedInputUnit("layer11.thickness"));
  EXPECT_EQ(NamedInputUnit(testing::LayersOf({AirSpace{0.1}, TAPorousCloth{100}}), "layer2.R1"),
            UnitKind::FlowResistance);
}

}  // namespace
}  // namespace orvik
