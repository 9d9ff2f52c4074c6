// The report's snapshot of a computed construction without a window: the inputs as the window
// writes the model's values, the header, the rating caption, the date.
#include "output/report_snapshot.h"

#include <gtest/gtest.h>

#include "driver/calculation.h"
#include "output/report_layout.h"
#include "support/layer_stacks.h"

namespace orvik {
namespace {

TEST(ReportSnapshot, InputsAreTheModelsValuesAsTheWindowWritesThem) {
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  model.SetTwoLayers(true);
  model.SetOnLightWall(true);
  model.SetLightWallInsulated(true);
  model.UpdateFacing([&](TFacingParameter& f) { f.IsPorCloth = true; });
  model.UpdateFacing(
      [&](TFacingParameter& f) { f.Perfs.PerfPattern = PPerfPattern::DiamondRectangle; });
  model.UpdateLayer(0, [&](TModelParameters& p) { p.Thickness = 0.075; });
  model.UpdateFacing([&](TFacingParameter& f) { f.Slats.d1 = 0.006; });
  model.UpdateFacing([&](TFacingParameter& f) { f.Slats.D2 = 0.096; });
  CalculationResults results;
  Evaluate(model, results);
  JobHeader job;
  const TVersion version;
  const ReportSnapshot s = SnapshotOf(model, job, results, ConversionState{}, version);

  EXPECT_EQ(s.version, "3.0.4");
  EXPECT_EQ(s.build, "1");
  EXPECT_EQ(s.absorber, TAbsorber::taSlat);
  EXPECT_EQ(s.perfPattern, 2);
  EXPECT_TRUE(s.twoLayers);
  EXPECT_TRUE(s.lightWall);
  EXPECT_TRUE(s.cavityInsulated);
  EXPECT_TRUE(s.porousCloth);
  EXPECT_EQ(s.field(Parameter::InnerThickness), "75");
  EXPECT_EQ(s.field(Parameter::SlatWidth), "90");  // the pitch less the gap
  for (const ParameterInfo& p : Parameters()) {
    EXPECT_EQ(s.field(p.id), ShownText(p, model, ConversionState{}, ".")) << p.control;
  }
  EXPECT_DOUBLE_EQ(s.slatOpenArea, 0.0625);
  EXPECT_EQ(s.lengthSuffix, " mm ");
  EXPECT_EQ(s.surfaceMassSuffix, " kg/m²");
  EXPECT_FALSE(s.showNRC);
  EXPECT_EQ(s.nrc, results.NRCValue);
  EXPECT_EQ(s.alphaWCaption, AlphaWCaption(results, "."));
  EXPECT_EQ(s.alphaRandom, results.AlphaRandom);
  EXPECT_EQ(s.octaveRounded, results.OctaveRounded);
  EXPECT_EQ(s.decimalSeparator, ".");
  EXPECT_EQ(s.date, "");
  EXPECT_EQ(s.fileName, "");
  EXPECT_EQ(s.panelMaterial, "");
  EXPECT_EQ(s.specimen, "3.6 m x 3.6 m");
}

// The notice names the specimen the random-incidence values are for: a page of a smaller one
// must not claim the standard size.
TEST(ReportSnapshot, TheNoticeNamesTheSpecimen) {
  Construction model;
  model.SetSpecimen({2.4, 2.7});
  CalculationResults results;
  Evaluate(model, results);
  const TVersion version;
  const ReportSnapshot s = SnapshotOf(model, JobHeader{}, results, ConversionState{}, version);
  EXPECT_EQ(s.specimen, "2.4 m x 2.7 m");
  EXPECT_EQ(ReportNotice(s), "random-incidence values predicted for a 2.4 m x 2.7 m specimen");
  const struct {
    SpecimenSize size;
    const char* text;
  } cases[] = {
      {{3.6, 3.6}, "3.6 m x 3.6 m"},
      {{10 * 0.3048, 8 * 0.3048}, "3.048 m x 2.438 m"},  // feet, to the millimetre
      {{12, 0.5}, "12 m x 0.5 m"},
      {{2.0006, 1.25}, "2.001 m x 1.25 m"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpecimenText(c.size, ConversionState{}, "."), c.text);
}

// In the inch system the specimen is named in feet, and with the user's decimal separator.
TEST(ReportSnapshot, TheSpecimenInTheUnitSystemAndTheUsersFormat) {
  Construction model;
  model.SetSpecimen({2.4384, 3.6});  // 8 ft x 11.811 ft
  CalculationResults results;
  Evaluate(model, results);
  const ConversionState feet = ConversionFor(Units::inches);
  const ReportSnapshot s = SnapshotOf(model, JobHeader{}, results, feet, TVersion{}, ",");
  EXPECT_EQ(s.specimen, "8 ft x 11,811 ft");
  EXPECT_EQ(SpecimenText({2.4, 2.75}, ConversionState{}, ","), "2,4 m x 2,75 m");
}

TEST(ReportSnapshot, InchesGiveInchTextsWithoutTouchingTheModel) {
  Construction model;
  const Construction before = model;
  TOrvikState state;
  state.setUnits(Units::inches);
  ConversionState inches;
  Construction scratch;
  ChangeConversionFactors(state, inches, scratch);
  CalculationResults results;
  Evaluate(model, results);
  const ReportSnapshot s = SnapshotOf(model, JobHeader{}, results, inches, TVersion{});
  EXPECT_EQ(s.lengthSuffix, " in ");
  EXPECT_EQ(s.surfaceMassSuffix, " lb/ft²");
  EXPECT_EQ(s.field(Parameter::InnerThickness), "1.968");  // 50 mm
  EXPECT_EQ(model.Layer(0).Thickness, before.Layer(0).Thickness);
}

TEST(ReportSnapshot, HeaderIsTheJobsInUtf8) {
  JobHeader job;
  job.JobName = "Caf\xe9 hall";  // Windows-1252
  job.JobNo = "17";
  job.Initials = "K\xd6";
  job.Notes = {"", "", "third \u20ac"};  // as the Header page holds them, UTF-8
  Construction model;
  CalculationResults results;
  Evaluate(model, results);
  const ReportSnapshot s = SnapshotOf(model, job, results, ConversionState{}, TVersion{});
  EXPECT_EQ(s.jobName, "Caf\u00e9 hall");
  EXPECT_EQ(s.jobNo, "17");
  EXPECT_EQ(s.initials, "K\u00d6");
  EXPECT_EQ(s.notes[2], "third \u20ac");
  EXPECT_EQ(s.notes[0], "");
  // More lines than the page has slots: the last slot says that more follow.
  job.Notes.assign(12, "line");
  const ReportSnapshot more = SnapshotOf(model, job, results, ConversionState{}, TVersion{});
  EXPECT_EQ(more.notes[8], "line");
  EXPECT_EQ(more.notes[9], "line\u2026");
}

TEST(ReportSnapshot, AlphaWCaptionAsTheRatingPanelShowsIt) {
  CalculationResults r;
  r.AlphaWValue = 0.25;
  r.ShapeIndicator = "LM";
  EXPECT_EQ(AlphaWCaption(r, "."), "0.25 (LM)");
  r.AlphaWValue = 0.7;
  r.ShapeIndicator.clear();
  EXPECT_EQ(AlphaWCaption(r, ","), "0,70");
}

TEST(ReportSnapshot, EnglishShortDate) {
  EXPECT_EQ(EnglishShortDate(2026, 1, 5), "5 Jan 26");
  EXPECT_EQ(EnglishShortDate(2009, 12, 31), "31 Dec 09");
  EXPECT_EQ(EnglishShortDate(2100, 7, 14), "14 Jul 00");
}

// A Layers construction: its stack to draw, each element's depth for the section, and each
// element's values, in the unit system and decimal separator of the page.
TEST(ReportSnapshot, LayersInTheUnitsOfThePage) {
  Construction model = testing::PerforatedCeiling();
  model.SetOnLightWall(true);
  model.UpdateLayerElement(2, [](LayerElement& e) { std::get<TPerfDimensions>(e).Dl = 0.0127; });
  CalculationResults results;
  Evaluate(model, results);
  const ReportSnapshot s =
      SnapshotOf(model, JobHeader{}, results, ConversionFor(Units::inches), TVersion{}, ",");
  EXPECT_EQ(s.stack.Elements().size(), 3u);
  EXPECT_TRUE(s.stack.lightWall.has_value());
  EXPECT_EQ(s.elementDepths, (std::vector<std::string>{"6,299 in", "1,575 in", "0,5 in"}));
  ASSERT_EQ(s.elements.size(), 3u);
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(s.elements[0].kind, LayerKind::Air);
  EXPECT_EQ(s.elements[0].fields, (Fields{{"thickness", "6,299 in"}}));
  // The stored fields in the order of the file: a code as its number.
  EXPECT_EQ(s.elements[1].fields,
            (Fields{{"model", "1"}, {"thickness", "1,575 in"}, {"R1", "12000 Rayl/m"}}));
  EXPECT_EQ(s.elements[2].fields[0], (std::pair<std::string, std::string>{"Dl", "0,5 in"}));
  // A fixed type has none of it.
  model.SetAbsorber(TAbsorber::taPlain);
  EXPECT_TRUE(
      SnapshotOf(model, JobHeader{}, results, ConversionState{}, TVersion{}).elements.empty());
}

}  // namespace
}  // namespace orvik
