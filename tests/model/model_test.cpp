// Construction model, application state, job header and the unit systems.
#include <gtest/gtest.h>

#include <cmath>

#include "model/construction.h"
#include "model/job.h"
#include "model/orvik_state.h"
#include "model/units.h"
#include "support/case_names.h"

namespace orvik {
namespace {

using testing::PrintTo;

// Lengths are stored in metres: 0.05 is the 50 mm inner layer. Inner and outer layers start at
// 7000 and 10000.
TEST(OrvikModel, Defaults) {
  Construction m;
  EXPECT_EQ(m.Absorber(), TAbsorber::taPlain);
  EXPECT_EQ(m.PropagationModel(), TAbsorberModel::amAllardChampoux);
  EXPECT_FALSE(m.TwoLayers());
  EXPECT_FALSE(m.OnLightWall());
  EXPECT_FALSE(m.ShowReference());
  EXPECT_FALSE(m.ShowAlphaNormal());
  EXPECT_EQ(m.Layer(0).Thickness, 0.05);
  EXPECT_EQ(m.Layer(0).R1, 7000);
  EXPECT_EQ(m.Layer(1).Thickness, 0.03);
  EXPECT_EQ(m.Layer(1).R1, 10000);
  EXPECT_EQ(m.Layer(0).Poros, 0.95);
  EXPECT_EQ(m.LightWall().Thickness, 0.08);
  EXPECT_EQ(m.LightWall().MSurf, 6.5);
  EXPECT_EQ(m.Facing().Cloth.FlowRes, 100);
  EXPECT_EQ(m.Facing().ThePanel.Span, 2.45);
  // No band of the reference spectrum has a value.
  for (int band = 0; band < kBandCount; ++band) EXPECT_TRUE(std::isnan(m.Reference(band)));
}

// The value 10 replaces a value only when it is below zero. Zero itself is stored as given.
TEST(OrvikModel, NegativeFlowResistivityIsStoredAsTen) {
  Construction m;
  m.SetLayerFlowResistivity(0, -5);
  EXPECT_EQ(m.Layer(0).R1, 10);
  m.SetLayerFlowResistivity(0, 0);
  EXPECT_EQ(m.Layer(0).R1, 0);
}

TEST(OrvikState, DefaultsAndToggle) {
  TOrvikState s;
  EXPECT_EQ(s.getUnits(), Units::mm);
  EXPECT_EQ(s.getLanguage(), Language::English);
  EXPECT_EQ(s.getCriterion(), criteria::crASTM);
  // The toggle flips between the two criteria, so two calls return to ASTM.
  s.toggleCriterion();
  EXPECT_EQ(s.getCriterion(), criteria::crISO);
  s.toggleCriterion();
  EXPECT_EQ(s.getCriterion(), criteria::crASTM);
}

TEST(Job, FreshHeaderAndAssignCutsSingleByteFields) {
  JobHeader fresh;
  // A fresh header holds one blank in JobNo, JobName and Initials, but Date is empty.
  EXPECT_EQ(fresh.JobNo, " ");
  EXPECT_EQ(fresh.JobName, " ");
  EXPECT_EQ(fresh.Initials, " ");
  EXPECT_EQ(fresh.Date, "");
  EXPECT_TRUE(fresh.Notes.empty());

  JobHeader source;
  source.JobNo = std::string(45, 'n');
  source.JobName = std::string(55, 'm');
  source.Date = "2026-01-05T14";
  source.Initials = std::string(30, 'i');
  source.LegacyLines[3] = std::string(130, 'l');
  source.Notes = {"one", "two"};
  source.ComparisonCaption = {"c1", "c2"};
  source.ReferenceCaption = {"r1", "r2"};
  JobHeader copy;
  // assign cuts each text field to its own limit: JobNo to 40, JobName to 50, Date to 9, Initials
  // to 24 and a legacy line to 120. For example, 45 'n' become 40. The vectors are copied whole.
  copy.assign(source);
  EXPECT_EQ(copy.JobNo, std::string(40, 'n'));
  EXPECT_EQ(copy.JobName, std::string(50, 'm'));
  EXPECT_EQ(copy.Date, "2026-01-0");
  EXPECT_EQ(copy.Initials, std::string(24, 'i'));
  EXPECT_EQ(copy.LegacyLines[3], std::string(120, 'l'));
  EXPECT_EQ(copy.Notes, source.Notes);
  EXPECT_EQ(copy.ComparisonCaption, source.ComparisonCaption);
  EXPECT_EQ(copy.ReferenceCaption, source.ReferenceCaption);
}

struct UnitSystemCase {
  const char* name;
  Units units;
  // A factor multiplies a stored SI value to give the shown one. For example, 0.05 m × 1000 = 50
  // mm.
  double length, span, surfaceMass, density;  // factors from SI
  const char* lengthLabel;
  const char* lengthSuffix;
  const char* spanLabel;
  const char* surfaceMassLabel;
  const char* densityLabel;
};

class UnitSystem : public ::testing::TestWithParam<UnitSystemCase> {};

TEST_P(UnitSystem, FactorsAndLabels) {
  const UnitSystemCase& u = GetParam();
  TOrvikState state;
  state.setUnits(u.units);
  Construction model;
  ConversionState c;
  // The preset shows that ChangeConversionFactors overwrites every factor whatever the state held
  // before.
  c.LengthFactor = 5;  // whatever was there before
  ChangeConversionFactors(state, c, model);
  EXPECT_EQ(c.LengthFactor, u.length);
  EXPECT_EQ(c.SpanFactor, u.span);
  EXPECT_EQ(c.SurfaceMassFactor, u.surfaceMass);
  EXPECT_EQ(c.DensityFactor, u.density);
  EXPECT_EQ(c.LengthUnitLabel, u.lengthLabel);
  EXPECT_EQ(c.LengthUnitSuffix, u.lengthSuffix);
  EXPECT_EQ(c.SpanUnitLabel, u.spanLabel);
  EXPECT_EQ(c.SurfaceMassUnitLabel, u.surfaceMassLabel);
  EXPECT_EQ(c.DensityUnitLabel, u.densityLabel);
}

// Lengths are shown in mm or in, and spans in m or ft. So the inch case uses 39.37 in per m for
// lengths and 3.2808 ft per m for spans.
INSTANTIATE_TEST_SUITE_P(Both, UnitSystem,
                         ::testing::Values(UnitSystemCase{"Millimetres", Units::mm, 1000, 1, 1, 1,
                                                          " mm", " mm ", " m", " kg/m²", " kg/m³"},
                                           UnitSystemCase{"Inches", Units::inches, 39.37, 3.2808,
                                                          0.2048161, 0.06242796, " in", " in ",
                                                          " ft", " lb/ft²", " lb/ft³"}),
                         testing::CaseName());

TEST(Units, MillimetresKeepTheModel) {
  TOrvikState state;
  Construction model;
  model.UpdateLayer(0, [&](TModelParameters& p) { p.Thickness = 0.123; });
  ConversionState c;
  ChangeConversionFactors(state, c, model);
  // Choosing millimetres leaves the model's values as they were.
  EXPECT_EQ(model.Layer(0).Thickness, 0.123);
}

TEST(Units, InchesWriteTheImperialDefaults) {
  TOrvikState state;
  state.setUnits(Units::inches);
  Construction model;
  ConversionState c;
  ChangeConversionFactors(state, c, model);
  // Choosing inches rewrites the defaults to whole imperial sizes: 0.0508 m is 2 in, 0.0254 m is 1
  // in, and the slat pitch 0.0889 m is 3.5 in.
  EXPECT_EQ(model.Layer(0).Thickness, 0.0508);
  EXPECT_EQ(model.Layer(1).Thickness, 0.0254);
  const TFacingParameter& f = model.Facing();
  EXPECT_EQ(f.Slats.D2, 0.0889);
  // DOUBLE_EQ is used because the fraction is a quotient and may not match bit for bit.
  EXPECT_DOUBLE_EQ(f.Slats.OpenAreaFraction, 0.00635 / 0.0889);
  EXPECT_EQ(f.Perfs.R, 0.003175);
  EXPECT_EQ(f.Perfs.d2, 0.0095);
  EXPECT_EQ(f.Perfs.PerfPattern, PPerfPattern::Square);
  EXPECT_EQ(f.Slots.Dx2, 0.2794);
  EXPECT_EQ(f.Slots.dy1, 0.0079375);
  // Shown in inches: a slat width (pitch − gap) of 3.25 and a gap of 0.25.
  EXPECT_NEAR((f.Slats.D2 - f.Slats.d1) * c.LengthFactor, 3.25, 1e-5);
  EXPECT_NEAR(f.Slats.d1 * c.LengthFactor, 0.25, 1e-5);

  // Going back to millimetres writes no defaults.
  model.UpdateLayer(0, [&](TModelParameters& p) { p.Thickness = 0.2; });
  state.setUnits(Units::mm);
  // Defaults are written only on the switch to inches. Going back keeps the 0.2 m set above and
  // restores the factor of 1000.
  ChangeConversionFactors(state, c, model);
  EXPECT_EQ(model.Layer(0).Thickness, 0.2);
  EXPECT_EQ(c.LengthFactor, 1000);
}

}  // namespace
}  // namespace orvik
