// Inputs by machine name: which apply, their values in SI units, and what is refused.
#include <gtest/gtest.h>

#include "model/named_inputs.h"

namespace orvik {
namespace {

std::vector<std::string> Names(const Construction& m) {
  std::vector<std::string> names;
  for (const NamedInput& input : NamedInputs(m)) names.push_back(input.name);
  return names;
}

TEST(NamedInputs, TheInputsOfThePartsTheConstructionHas) {
  Construction m;
  EXPECT_EQ(Names(m), (std::vector<std::string>{"inner.thickness", "inner.flowResistivity"}));
  m.SetAbsorber(TAbsorber::taSlat);
  m.SetTwoLayers(true);
  EXPECT_EQ(Names(m), (std::vector<std::string>{"inner.thickness", "inner.flowResistivity",
                                                "outer.thickness", "outer.flowResistivity",
                                                "slats.depth", "slats.gap", "slats.width"}));
  const std::vector<NamedInput> inputs = NamedInputs(m);
  EXPECT_EQ(inputs[1].unit, UnitKind::FlowResistivity);
  EXPECT_EQ(inputs[1].value, 7000);
}

TEST(NamedInputs, ValuesInSiUnitsThroughTheTablesRules) {
  Construction m;
  ASSERT_FALSE(SetNamedValue(m, "inner.thickness", 0.08));
  EXPECT_EQ(m.Layer(0).Thickness, 0.08);
  EXPECT_EQ(NamedValue(m, "inner.thickness"), 0.08);
  // The slat width is the pitch less the gap, as on the page.
  ASSERT_FALSE(SetNamedValue(m, "slats.gap", 0.01));
  ASSERT_FALSE(SetNamedValue(m, "slats.width", 0.09));
  EXPECT_DOUBLE_EQ(m.Facing().Slats.D2, 0.1);
  EXPECT_EQ(NamedInputUnit("lightWall.mass"), UnitKind::SurfaceMass);
}

TEST(NamedInputs, UnknownNamesAndRefusedValues) {
  Construction m;
  EXPECT_EQ(SetNamedValue(m, "inner.R1", 1), "there is no input named \"inner.R1\"");
  EXPECT_FALSE(NamedValue(m, "inner.R1"));
  EXPECT_FALSE(NamedInputUnit("inner.R1"));
  EXPECT_EQ(SetNamedValue(m, "inner.flowResistivity", -5), "cannot be negative");
  EXPECT_EQ(m.Layer(0).R1, 7000);
}

}  // namespace
}  // namespace orvik
