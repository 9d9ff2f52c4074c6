// Construction model, application state, job header and the unit systems.
#include <gtest/gtest.h>

#include "model/job.h"
#include "model/orvik_model.h"
#include "model/orvik_state.h"
#include "model/units.h"

namespace orvik {
namespace {

TEST(OrvikModel, Defaults) {
  TOrvikModel m;
  EXPECT_EQ(m.getAbsorber(), TAbsorber::taPlain);
  EXPECT_EQ(m.getAbsorberModel(), TAbsorberModel::amAllardChampoux);
  EXPECT_FALSE(m.getIsInfillDouble());
  EXPECT_FALSE(m.getIsLightWeight());
  EXPECT_FALSE(m.getShowAlphaRef());
  EXPECT_FALSE(m.getShowAlphaNormal());
  EXPECT_EQ(m.getSample(0).Thickness, 0.05);
  EXPECT_EQ(m.getSample(0).R1, 7000);
  EXPECT_EQ(m.getSample(1).Thickness, 0.03);
  EXPECT_EQ(m.getSample(1).R1, 10000);
  EXPECT_EQ(m.getSample(0).Poros, 0.95);
  EXPECT_EQ(m.getLightWall().Thickness, 0.08);
  EXPECT_EQ(m.getLightWall().MSurf, 6.5);
  EXPECT_EQ(m.getFacing().Cloth.FlowRes, 100);
  EXPECT_EQ(m.getFacing().ThePanel.Span, 2.45);
  for (int band = 0; band < kBandCount; ++band) EXPECT_EQ(m.getAlphaRef(band), 0);
}

TEST(OrvikModel, NegativeFlowResistivityIsStoredAsTen) {
  TOrvikModel m;
  m.setSampleR1(0, -5);
  EXPECT_EQ(m.getSample(0).R1, 10);
  m.setSampleR1(0, 0);
  EXPECT_EQ(m.getSample(0).R1, 0);
}

TEST(OrvikState, DefaultsAndToggle) {
  TOrvikState s;
  EXPECT_EQ(s.getUnits(), Units::mm);
  EXPECT_EQ(s.getLanguage(), Language::English);
  EXPECT_EQ(s.getCriterion(), criteria::crASTM);
  s.toggleCriterion();
  EXPECT_EQ(s.getCriterion(), criteria::crISO);
  s.toggleCriterion();
  EXPECT_EQ(s.getCriterion(), criteria::crASTM);
}

TEST(Job, FreshHeaderAndAssignCutsSingleByteFields) {
  TJob fresh;
  EXPECT_EQ(fresh.JobNo, " ");
  EXPECT_EQ(fresh.JobName, " ");
  EXPECT_EQ(fresh.Initials, " ");
  EXPECT_EQ(fresh.Date, "");
  EXPECT_TRUE(fresh.TheLines.empty());

  TJob source;
  source.JobNo = std::string(45, 'n');
  source.JobName = std::string(55, 'm');
  source.Date = "2026-01-05T14";
  source.Initials = std::string(30, 'i');
  source.Lines[3] = std::string(130, 'l');
  source.TheLines = {"one", "two"};
  source.ComparisonCaption = {"c1", "c2"};
  source.referenceCaption = {"r1", "r2"};
  TJob copy;
  copy.assign(source);
  EXPECT_EQ(copy.JobNo, std::string(40, 'n'));
  EXPECT_EQ(copy.JobName, std::string(50, 'm'));
  EXPECT_EQ(copy.Date, "2026-01-0");
  EXPECT_EQ(copy.Initials, std::string(24, 'i'));
  EXPECT_EQ(copy.Lines[3], std::string(120, 'l'));
  EXPECT_EQ(copy.TheLines, source.TheLines);
  EXPECT_EQ(copy.ComparisonCaption, source.ComparisonCaption);
  EXPECT_EQ(copy.referenceCaption, source.referenceCaption);
}

TEST(Units, MillimetresKeepTheModel) {
  TOrvikState state;
  TOrvikModel model;
  model.getSample(0).Thickness = 0.123;
  ConversionState c;
  c.LengthFactor = 5;
  ChangeConversionFactors(state, c, model);
  EXPECT_EQ(c.LengthFactor, 1000);
  EXPECT_EQ(c.LengthUnitLabel, " mm");
  EXPECT_EQ(c.LengthUnitSuffix, " mm ");
  EXPECT_EQ(c.SpanUnitLabel, " m");
  EXPECT_EQ(c.SurfaceMassUnitLabel, " kg/m2");
  EXPECT_EQ(c.DensityUnitLabel, " kg/m3");
  EXPECT_EQ(model.getSample(0).Thickness, 0.123);
}

TEST(Units, InchesWriteTheImperialDefaults) {
  TOrvikState state;
  state.setUnits(Units::inches);
  TOrvikModel model;
  ConversionState c;
  ChangeConversionFactors(state, c, model);
  EXPECT_EQ(c.LengthFactor, 39.37);
  EXPECT_EQ(c.SpanFactor, 3.2808);
  EXPECT_EQ(c.SurfaceMassFactor, 0.2048161);
  EXPECT_EQ(c.DensityFactor, 0.06242796);
  EXPECT_EQ(c.LengthUnitLabel, " in");
  EXPECT_EQ(c.LengthUnitSuffix, " in ");
  EXPECT_EQ(c.SpanUnitLabel, " ft");
  EXPECT_EQ(c.SurfaceMassUnitLabel, " lb/ft2");
  EXPECT_EQ(c.DensityUnitLabel, " lbs/ft3");
  EXPECT_EQ(model.getSample(0).Thickness, 0.0508);
  EXPECT_EQ(model.getSample(1).Thickness, 0.0254);
  const TFacingParameter& f = model.getFacing();
  EXPECT_EQ(f.Slats.D2, 0.0889);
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
  model.getSample(0).Thickness = 0.2;
  state.setUnits(Units::mm);
  ChangeConversionFactors(state, c, model);
  EXPECT_EQ(model.getSample(0).Thickness, 0.2);
  EXPECT_EQ(c.LengthFactor, 1000);
}

}  // namespace
}  // namespace orvik
