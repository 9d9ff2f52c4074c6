// The report page: every position of the page as the layout rules give it, on a printer-sized
// page and on a small page where the rounding ties show; the labels of the drawing for each
// absorber type and each combination of cloth and two layers; what makes the page differ
// from its rules only where they would let texts collide.
#include "output/report_layout.h"
#include "support/case_names.h"
#include "support/report_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvik {
namespace {

using testing::PrintTo;
using testing::Rules;

// Every character is as wide as its size in points: widths are easy to follow.
int Width(std::string_view text, double points) {
  // "50" at 11 points is 22 units wide. The product is truncated to an int.
  return static_cast<int>(text.size() * points);
}

constexpr int kWidth = 9583;  // A4 at 1200 dpi
// Rules are built from the height alone. Only the chart and the right edge of the Layers section
// below are checked against kWidth.
constexpr int kHeight = 13699;

ReportSnapshot Snapshot() {
  ReportSnapshot s;
  s.version = "3.0.4";
  s.build = "1";
  // Each field holds its control's name as text, so labels show that name where a value would be
  // (for example "EdInnerR1 Rayl/m").
  for (const ParameterInfo& p : Parameters()) s.fields[static_cast<size_t>(p.id)] = p.control;
  s.alphaWCaption = "0.65 (H)";
  s.nrc = 0.7;
  // Band j holds j / 100, so the value table must show "0.04" for band 4 and "0.24" for band 24.
  for (int band : kFileBands) s.alphaRandom[band] = band / 100.0;
  // Octave k holds k / 10, which prints as "0.k0".
  for (int k : kRatedOctaves) s.octaveRounded[k] = k / 10.0;
  return s;
}

ReportPage Page(const ReportSnapshot& s, int width = kWidth, int height = kHeight) {
  // Every layout in this file measures text with Width unless a test passes its own function.
  return LayOutReport(s, width, height, Width);
}

PagePoint At(const ReportPage& page, const std::string& key) {
  const ReportText* t = page.text(key);
  // A missing key fails the test. At returns (-1, -1) so the caller's comparison also fails
  // instead of dereferencing null.
  EXPECT_NE(t, nullptr) << key;
  return t ? t->at : PagePoint{-1, -1};
}

TEST(ReportLayout, HeadingAndJobHeader) {
  ReportSnapshot s = Snapshot();
  s.jobName = "Hall";
  s.jobNo = "17";
  s.initials = "KH";
  s.date = "12 December 2026";
  s.fileName = "hall.abs";
  const ReportPage page = Page(s);
  const Rules r(kHeight);
  const ReportText* heading = page.text("heading");
  ASSERT_NE(heading, nullptr);
  // The heading joins the product name with the snapshot's version.
  EXPECT_EQ(heading->text, "Sound Absorption Prediction 3.0.4");
  EXPECT_EQ(heading->at, (PagePoint{r.X0(), r.U(10)}));
  EXPECT_EQ(heading->points, 14);
  EXPECT_TRUE(heading->underline);
  EXPECT_EQ(page.text("build")->text,
            "Build 1, random-incidence values predicted for a 3.6 m x 3.6 m specimen");
  EXPECT_EQ(page.text("build")->at, (PagePoint{r.X0(), r.U(17)}));
  EXPECT_EQ(page.text("build")->points, 8);
  EXPECT_EQ(page.text("margin")->text, "Margin of error is generally within +/- 0.05");
  EXPECT_EQ(page.text("margin")->at, (PagePoint{r.X0(), 3 * r.L()}));
  const std::vector<std::pair<std::string, std::string>> header = {
      {"jobName", "JobName:Hall"},        {"jobNo", "Job No.:17"},
      {"date", "Date:  12 December "},    {"initials", "Initials:KH"},
      {"fileName", "File name:hall.abs"}, {"notes", "Notes:"}};
  for (size_t i = 0; i < header.size(); ++i) {
    const ReportText* t = page.text(header[i].first);
    ASSERT_NE(t, nullptr) << header[i].first;
    EXPECT_EQ(t->text, header[i].second);
    // The six header lines stand at 5, 6, ... 10 times r.L(), one step apart, all at 9 points.
    EXPECT_EQ(t->at, (PagePoint{r.X0(), static_cast<int>(5 + i) * r.L()}));
    EXPECT_EQ(t->points, 9);
  }
}

TEST(ReportLayout, AJobNeverSavedHasNoFileName) {
  // A snapshot whose file name was never set gives the label alone.
  EXPECT_EQ(Page(Snapshot()).text("fileName")->text, "File name:");
}

TEST(ReportLayout, EmptyNotesKeepTheirSlots) {
  ReportSnapshot s = Snapshot();
  s.notes[0] = "first";
  s.notes[3] = "fourth";
  s.notes[9] = "last";
  const ReportPage page = Page(s);
  const Rules r(kHeight);
  // Empty notes have no text at all.
  for (int i : {1, 2, 4, 5, 6, 7, 8}) EXPECT_EQ(page.text("note" + std::to_string(i)), nullptr);
  // Note i keeps its slot at 11 · r.L() + i · r.L() / 2 whether or not the notes before it are
  // empty. The division is an integer one.
  EXPECT_EQ(At(page, "note0"), (PagePoint{r.X0(), 11 * r.L()}));
  EXPECT_EQ(At(page, "note3"), (PagePoint{r.X0(), 11 * r.L() + 3 * r.L() / 2}));
  EXPECT_EQ(At(page, "note9"), (PagePoint{r.X0(), 11 * r.L() + 9 * r.L() / 2}));
  EXPECT_EQ(page.text("note3")->points, 11);
}

TEST(ReportLayout, ANoteTooLongForItsColumnStopsBeforeTheDrawing) {
  ReportSnapshot s = Snapshot();
  // 500 characters at 11 points are far wider than the room left of the drawing.
  s.notes[2] = std::string(500, 'n');
  const ReportPage page = Page(s);
  const Rules r(kHeight);
  const std::string& text = page.text("note2")->text;
  EXPECT_LT(text.size(), 500u);
  // The ellipsis U+2026 takes three bytes in UTF-8, so it is the last three bytes of the shortened
  // text.
  EXPECT_EQ(text.substr(text.size() - 3), "\u2026");
  // Width counts bytes, so the ellipsis counts as three characters in this bound.
  EXPECT_LE(r.X0() + Width(text, 11), r.BX() - r.U(2));
}

TEST(ReportLayout, LogoKeepsItsProportions) {
  const Rules r(kHeight);
  const ReportPage page = Page(Snapshot());
  const ReportPicture* logo = page.picture("OrvikLogo");
  ASSERT_NE(logo, nullptr);
  // The height is width 50 scaled by 240/636 (about 18.87) before r.U, so the logo keeps its
  // proportions.
  const PageRect expected{r.X0() + r.U(120), r.U(9), r.X0() + r.U(120) + r.U(50),
                          r.U(9) + r.U(240.0 * 50 / 636)};
  EXPECT_EQ(logo->rect, expected);
}

struct PictureCase {
  TAbsorber absorber;
  int pattern;
  const char* picture;
};

TEST(ReportLayout, MainPictureByAbsorberAndPattern) {
  const Rules r(kHeight);
  // Only the perforated absorber picks its drawing by pattern. Every drawing gets the same
  // rectangle.
  for (const PictureCase& c : {PictureCase{TAbsorber::taPlain, 0, "Print_NoFac"},
                               PictureCase{TAbsorber::taSlat, 0, "Print_Slats"},
                               PictureCase{TAbsorber::taPerforated, 0, "Print_Perfs"},
                               PictureCase{TAbsorber::taPerforated, 1, "Print_Perfsd"},
                               PictureCase{TAbsorber::taPerforated, 2, "Print_Perfsrd"},
                               PictureCase{TAbsorber::taSlot, 0, "Print_Slots"},
                               PictureCase{TAbsorber::taPanel, 0, "Print_Panel"}}) {
    ReportSnapshot s = Snapshot();
    s.absorber = c.absorber;
    s.perfPattern = c.pattern;
    const ReportPage page = Page(s);
    const ReportPicture* p = page.picture(c.picture);
    ASSERT_NE(p, nullptr) << c.picture;
    EXPECT_EQ(p->rect, (PageRect{12 * r.L(), 5 * r.L(), 22 * r.L(), 15 * r.L()})) << c.picture;
  }
}

TEST(ReportLayout, OverlaysForTwoLayersLightWallAndCloth) {
  const Rules r(kHeight);
  ReportSnapshot s = Snapshot();
  // Without the flags none of the overlays is drawn.
  EXPECT_EQ(Page(s).picture("Print_2Layers"), nullptr);
  EXPECT_EQ(Page(s).picture("Print_LW"), nullptr);
  EXPECT_EQ(Page(s).picture("Print_Cloth"), nullptr);
  s.twoLayers = true;
  s.lightWall = true;
  s.porousCloth = true;
  ReportPage page = Page(s);
  EXPECT_EQ(page.picture("Print_2Layers")->rect,
            (PageRect{r.x(0.123), 5 * r.L(), r.x(0.452), 15 * r.L()}));
  EXPECT_EQ(page.picture("Print_LW")->rect,
            (PageRect{12 * r.L(), 5 * r.L(), r.x(0.124), 15 * r.L()}));
  // The light-wall overlay is Print_LW for an empty cavity and Print_LWp once the cavity is
  // insulated, never both.
  EXPECT_EQ(page.picture("Print_LWp"), nullptr);
  EXPECT_NE(page.picture("Print_Cloth"), nullptr);
  s.cavityInsulated = true;
  page = Page(s);
  EXPECT_NE(page.picture("Print_LWp"), nullptr);
  EXPECT_EQ(page.picture("Print_LW"), nullptr);
  // Overlays are drawn after the drawing they cover.
  std::vector<std::string> order;
  for (const ReportItem& item : page.items) {
    if (const auto* p = std::get_if<ReportPicture>(&item)) order.push_back(p->name);
  }
  // Pictures keep their drawing order. The logo comes first, then the main drawing, which is
  // Print_NoFac because Snapshot() leaves the default absorber. The overlays follow, and PicAlpha
  // comes last because the αw rating is shown.
  EXPECT_EQ(order, (std::vector<std::string>{"OrvikLogo", "Print_NoFac", "Print_2Layers",
                                             "Print_Cloth", "Print_LWp", "PicAlpha"}));
}

// C: cloth on a facing; D: two layers. Positions of the layer labels and where their leaders
// end in the drawing.
struct LabelCase {
  const char* name;
  TAbsorber absorber;
  bool cloth;
  bool twoLayers;
  // The x fraction of the inner thickness label.
  double innerThicknessX;
  // The inner resistivity label's x and height above the drawing, and where its leader ends.
  double innerX, innerAbove, innerLeaderEnd;
  double outerAbove;  // 0: no outer label
  bool clothLeader;   // the cloth label above the drawing with a leader
  bool clothInside;   // the cloth label in the drawing of a plain absorber
};

class LayerLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LayerLabels, StandWhereTheRulesPutThem) {
  const LabelCase& c = GetParam();
  ReportSnapshot s = Snapshot();
  s.absorber = c.absorber;
  s.porousCloth = c.cloth;
  s.twoLayers = c.twoLayers;
  // Both thicknesses get numbers, so their labels read as a value plus the length suffix ("50 mm
  // ").
  s.fields[static_cast<size_t>(Parameter::InnerThickness)] = "50";
  s.fields[static_cast<size_t>(Parameter::OuterThickness)] = "25";
  const ReportPage page = Page(s);
  const Rules r(kHeight);
  EXPECT_EQ(At(page, "label.EdInnerThickness"), (PagePoint{r.x(c.innerThicknessX), r.y(0.93)}));
  EXPECT_EQ(page.text("label.EdInnerThickness")->text, "50 mm ");
  // The field still holds its control name, so the label is that name plus the unit.
  EXPECT_EQ(page.text("label.EdInnerR1")->text, "EdInnerR1 Rayl/m");
  const PagePoint inner{r.x(c.innerX), r.above(c.innerAbove)};
  EXPECT_EQ(At(page, "label.EdInnerR1"), inner);

  // Leaders: a short stroke left of the label, then down into the drawing.
  std::vector<std::vector<PagePoint>> expectedLeaders;
  const auto leader = [&](PagePoint at, double end) {
    // Each leader starts at the label's y plus r.U(1.5). It runs from r.U(1) to r.U(6) left of the
    // label, then to a point at x fraction `end` in the drawing.
    const int y = at.y + r.U(1.5);
    expectedLeaders.push_back(
        {{at.x - r.U(1), y}, {at.x - r.U(6), y}, {r.x(end), r.R(r.BY() + 0.05 * r.B())}});
  };
  // Leaders are expected in the order inner, outer, cloth. The comparison at the end needs the
  // page to emit them in that same order.
  leader(inner, c.innerLeaderEnd);
  if (c.outerAbove > 0) {
    EXPECT_EQ(At(page, "label.EdThickness"), (PagePoint{r.x(0.32), r.y(0.93)}));
    const PagePoint outer{r.x(0.5), r.above(c.outerAbove)};
    EXPECT_EQ(At(page, "label.TxtR1"), outer);
    leader(outer, 0.37);
  } else {
    // With one layer there is neither an outer thickness nor an outer resistivity label.
    EXPECT_EQ(page.text("label.EdThickness"), nullptr);
    EXPECT_EQ(page.text("label.TxtR1"), nullptr);
  }
  if (c.clothLeader) {
    const PagePoint cloth{r.x(0.56), r.above(0.07)};
    EXPECT_EQ(At(page, "label.EdClothFRes"), cloth);
    leader(cloth, 0.455);
  } else if (c.clothInside) {
    // On a plain absorber the cloth label sits inside the drawing with no leader.
    EXPECT_EQ(At(page, "label.EdClothFRes"), (PagePoint{r.x(0.45), r.y(0.4)}));
  } else {
    EXPECT_EQ(page.text("label.EdClothFRes"), nullptr);
  }
  // The text is checked only when the label exists. Otherwise the expected string stands in and
  // the check passes.
  EXPECT_EQ(
      page.text("label.EdClothFRes") ? page.text("label.EdClothFRes")->text : "EdClothFRes Rayl",
      "EdClothFRes Rayl");

  std::vector<std::vector<PagePoint>> leaders;
  for (const ReportLine* l : page.lines()) {
    // Three-point lines are the leaders. The value table's rules have two points.
    if (l->points.size() == 3) {
      leaders.push_back(l->points);
      // The leader pen is r.R(r.u) / 6 but at least 3 pixels.
      EXPECT_EQ(l->penWidth, std::max(3, r.R(r.u) / 6));
    }
  }
  EXPECT_EQ(leaders, expectedLeaders);
}

// The labels above the drawing stack up. With cloth and two layers, inner, outer and cloth take
// 0.19, 0.13 and 0.07. Without the cloth, or with the cloth inside a plain drawing, the layers
// drop to 0.13 and 0.07. Two layers also move the inner thickness label from 0.2 to 0.14 and the
// inner leader's end from 0.28 to 0.2.
INSTANTIATE_TEST_SUITE_P(
    ClothAndLayers, LayerLabels,
    ::testing::Values(LabelCase{"ClothAndTwoLayers", TAbsorber::taSlat, true, true, 0.14, 0.37,
                                0.19, 0.2, 0.13, true, false},
                      LabelCase{"ClothOneLayer", TAbsorber::taSlot, true, false, 0.2, 0.43, 0.16,
                                0.28, 0, true, false},
                      LabelCase{"TwoLayersNoCloth", TAbsorber::taPanel, false, true, 0.14, 0.37,
                                0.13, 0.2, 0.07, false, false},
                      LabelCase{"OneLayerNoCloth", TAbsorber::taPerforated, false, false, 0.2, 0.43,
                                0.1, 0.28, 0, false, false},
                      LabelCase{"PlainWithCloth", TAbsorber::taPlain, true, false, 0.2, 0.43, 0.1,
                                0.28, 0, false, true},
                      LabelCase{"PlainWithClothTwoLayers", TAbsorber::taPlain, true, true, 0.14,
                                0.37, 0.13, 0.2, 0.07, false, true}),
    testing::CaseName());

struct FacingLabel {
  const char* key;
  double x, y;
  // The label is raised by this fraction of B, rounded with r.R.
  double raise = 0;  // fraction of B higher
};

struct FacingCase {
  const char* name;
  TAbsorber absorber;
  int pattern;
  std::vector<FacingLabel> labels;
  bool openArea;
};

class FacingLabels : public ::testing::TestWithParam<FacingCase> {};

TEST_P(FacingLabels, StandWhereTheRulesPutThem) {
  const FacingCase& c = GetParam();
  ReportSnapshot s = Snapshot();
  s.absorber = c.absorber;
  s.perfPattern = c.pattern;
  // A board name is set so the panel case shows its material line.
  s.panelMaterial = "Standard Gib Board";
  const ReportPage page = Page(s);
  const Rules r(kHeight);
  const std::vector<std::string> facingKeys = {
      "label.EdSlatd1",     "label.EdSlatD2", "label.EdSlatDl",  "label.EdPerfDiam",
      "label.EdPerfD",      "label.EdPerfDl", "label.EdPerfd2",  "label.EdSlotdy1",
      "label.EdSlotDy2",    "label.EdslotDl", "label.EdSlotDmD", "label.EdSlotdx1",
      "label.TxtPanelMass", "panelMaterial",  "openArea"};
  int found = 0;
  // Counting every facing key catches labels that belong to another absorber.
  for (const std::string& key : facingKeys) found += page.text(key) != nullptr;
  EXPECT_EQ(found, static_cast<int>(c.labels.size()) + (c.openArea ? 1 : 0));
  for (const FacingLabel& l : c.labels) {
    // y is the rule's y(l.y) moved up by the rounded raise.
    EXPECT_EQ(At(page, l.key), (PagePoint{r.x(l.x), r.y(l.y) - r.R(l.raise * r.B())})) << l.key;
  }
  if (c.openArea) {
    EXPECT_EQ(At(page, "openArea"), (PagePoint{r.x(0.67), r.y(0.81)}));
  }
}

// The diamond patterns raise the hole and spacing labels, the diamond rectangle adds the d2 label,
// and the panel shows no open area.
INSTANTIATE_TEST_SUITE_P(Absorbers, FacingLabels,
                         ::testing::Values(FacingCase{"Plain", TAbsorber::taPlain, 0, {}, false},
                                           FacingCase{"Slats",
                                                      TAbsorber::taSlat,
                                                      0,
                                                      {{"label.EdSlatd1", 0.56, 0.14},
                                                       {"label.EdSlatD2", 0.56, 0.35},
                                                       {"label.EdSlatDl", 0.58, 0.88}},
                                                      true},
                                           FacingCase{"PerforatedSquare",
                                                      TAbsorber::taPerforated,
                                                      0,
                                                      {{"label.EdPerfDiam", 0.56, 0.14},
                                                       {"label.EdPerfD", 0.56, 0.35},
                                                       {"label.EdPerfDl", 0.58, 0.88}},
                                                      true},
                                           FacingCase{"PerforatedDiamondSquare",
                                                      TAbsorber::taPerforated,
                                                      1,
                                                      {{"label.EdPerfDiam", 0.56, 0.14, 0.036},
                                                       {"label.EdPerfD", 0.56, 0.35, 0.05},
                                                       {"label.EdPerfDl", 0.58, 0.88}},
                                                      true},
                                           FacingCase{"PerforatedDiamondRectangle",
                                                      TAbsorber::taPerforated,
                                                      2,
                                                      {{"label.EdPerfDiam", 0.56, 0.14, 0.036},
                                                       {"label.EdPerfD", 0.56, 0.35, 0.05},
                                                       {"label.EdPerfDl", 0.58, 0.88},
                                                       {"label.EdPerfd2", 0.6, 0.66}},
                                                      true},
                                           FacingCase{"Slots",
                                                      TAbsorber::taSlot,
                                                      0,
                                                      {{"label.EdSlotdy1", 0.56, 0.14},
                                                       {"label.EdSlotDy2", 0.56, 0.35},
                                                       {"label.EdslotDl", 0.58, 0.88},
                                                       {"label.EdSlotDmD", 0.72, 0.47},
                                                       {"label.EdSlotdx1", 0.83, 0.62}},
                                                      true},
                                           FacingCase{"Panel",
                                                      TAbsorber::taPanel,
                                                      0,
                                                      {{"label.TxtPanelMass", 0.56, 0.35},
                                                       {"panelMaterial", 0.56, 0.45}},
                                                      false}),
                         testing::CaseName());

TEST(ReportLayout, FacingTextsCarryTheirUnits) {
  ReportSnapshot s = Snapshot();
  s.absorber = TAbsorber::taPanel;
  // A field's text is followed by its unit suffix, so the slat gap reads "0.25 in ".
  s.lengthSuffix = " in ";
  s.surfaceMassSuffix = " lb/ft²";
  s.fields[static_cast<size_t>(Parameter::PanelMass)] = "0.2";
  ReportPage page = Page(s);
  EXPECT_EQ(page.text("label.TxtPanelMass")->text, "0.2 lb/ft²");
  // Snapshot() sets no board, so the material line is not written.
  EXPECT_EQ(page.text("panelMaterial"), nullptr);  // no board chosen: left out
  s.absorber = TAbsorber::taSlat;
  s.fields[static_cast<size_t>(Parameter::SlatGap)] = "0.25";
  page = Page(s);
  EXPECT_EQ(page.text("label.EdSlatd1")->text, "0.25 in ");
}

TEST(ReportLayout, OpenAreaIsRoundedToTwoDigitsFirst) {
  ReportSnapshot s = Snapshot();
  s.absorber = TAbsorber::taSlot;
  // 0.157 is rounded to two significant digits, 0.16, then shown as a percentage with two
  // decimals: "16,00%".
  s.slotOpenArea = 0.157;
  s.language = Language::Deutsch;
  s.decimalSeparator = ",";
  // The separator follows decimalSeparator, not the language.
  EXPECT_EQ(Page(s).text("openArea")->text, "Offene Fl\u00e4che: 16,00%");
  s.absorber = TAbsorber::taSlat;
  // 0.0667 becomes 0.067 and so "6.70%".
  s.slatOpenArea = 0.0667;
  s.decimalSeparator = ".";
  EXPECT_EQ(Page(s).text("openArea")->text, "Offene Fl\u00e4che: 6.70%");
}

struct LightWallCase {
  bool cloth;
  bool twoLayers;
  double x, above;
};

TEST(ReportLayout, LightWallLabels) {
  const Rules r(kHeight);
  // The mass label is highest, at 0.25, with cloth and two layers, and lowest, at 0.16, with
  // neither.
  for (const LightWallCase& c :
       {LightWallCase{true, true, 0.31, 0.25}, LightWallCase{true, false, 0.3, 0.22},
        LightWallCase{false, true, 0.32, 0.19}, LightWallCase{false, false, 0.3, 0.16}}) {
    ReportSnapshot s = Snapshot();
    s.absorber = TAbsorber::taSlat;
    s.lightWall = true;
    s.porousCloth = c.cloth;
    s.twoLayers = c.twoLayers;
    s.fields[static_cast<size_t>(Parameter::LightWallDepth)] = "80";
    s.fields[static_cast<size_t>(Parameter::LightWallMass)] = "6.5";
    const ReportPage page = Page(s);
    EXPECT_EQ(page.text("label.EdLWThickness")->text, "80 mm ");
    EXPECT_EQ(At(page, "label.EdLWThickness"), (PagePoint{r.R(r.BX() - 0.015 * r.B()), r.y(0.93)}));
    EXPECT_EQ(page.text("label.EdLWMass")->text, "6.5 kg/m²");
    const PagePoint mass{r.x(c.x), r.above(c.above)};
    EXPECT_EQ(At(page, "label.EdLWMass"), mass);
    const std::vector<PagePoint> leader = {{mass.x - r.U(1), mass.y + r.U(1.5)},
                                           {mass.x - r.U(6), mass.y + r.U(1.5)},
                                           {r.x(0.117), r.R(r.BY() + 0.05 * r.B())}};
    bool found = false;
    // Only the presence of this leader is checked, not its place among the page's lines.
    for (const ReportLine* l : page.lines()) found = found || l->points == leader;
    EXPECT_TRUE(found);
  }
}

TEST(ReportLayout, ThicknessLabelsThatWouldCollideStepDown) {
  const Rules r(kHeight);
  ReportSnapshot s = Snapshot();
  s.lightWall = true;
  s.twoLayers = true;
  s.fields[static_cast<size_t>(Parameter::LightWallDepth)] = "8";
  s.fields[static_cast<size_t>(Parameter::InnerThickness)] = "5";
  ReportPage page = Page(s);
  // Short values leave both labels on the same line.
  EXPECT_EQ(At(page, "label.EdLWThickness").y, r.y(0.93));
  EXPECT_EQ(At(page, "label.EdThickness").y, r.y(0.93));
  // Wide enough to reach the next label: one line lower.
  s.fields[static_cast<size_t>(Parameter::LightWallDepth)] = std::string(60, '8');
  s.fields[static_cast<size_t>(Parameter::InnerThickness)] = std::string(70, '5');
  page = Page(s);
  // The light-wall label drops by r.U(4.5).
  EXPECT_EQ(At(page, "label.EdLWThickness"),
            (PagePoint{r.R(r.BX() - 0.015 * r.B()), r.y(0.93) + r.U(4.5)}));
  // The inner label keeps its line.
  EXPECT_EQ(At(page, "label.EdInnerThickness"), (PagePoint{r.x(0.14), r.y(0.93)}));
  // The outer thickness label, beside the widened inner one, drops by the same r.U(4.5).
  EXPECT_EQ(At(page, "label.EdThickness"), (PagePoint{r.x(0.32), r.y(0.93) + r.U(4.5)}));
}

TEST(ReportLayout, NrcRating) {
  const Rules r(kHeight);
  ReportSnapshot s = Snapshot();
  s.showNRC = true;
  const ReportPage page = Page(s);
  // The NRC of 0.7 is printed with two decimals.
  EXPECT_EQ(page.text("rating")->text, "NRC 0.70");
  EXPECT_EQ(page.text("rating")->points, 15);
  EXPECT_EQ(At(page, "rating"), (PagePoint{r.XR(), r.U(137)}));
  // With NRC shown there is no αw symbol picture.
  EXPECT_EQ(page.picture("PicAlpha"), nullptr);
  // The first frame is the rating box.
  const ReportFrame* box = page.frames().front();
  EXPECT_EQ(box->rect, (PageRect{r.XR() - r.U(1), r.U(135), r.XR() + r.U(25), r.U(145)}));
  EXPECT_EQ(box->penWidth, r.R(r.u) / 3);
}

TEST(ReportLayout, AlphaWRatingShowsThePanelsCaption) {
  const Rules r(kHeight);
  ReportSnapshot s = Snapshot();
  s.alphaWCaption = "0.25 (LM)";
  const ReportPage page = Page(s);
  // The αw rating draws the α picture, a "w" beside it and then the caption after " :".
  EXPECT_EQ(page.picture("PicAlpha")->rect,
            (PageRect{r.XR(), r.U(137), r.XR() + r.U(4), r.U(141)}));
  EXPECT_EQ(page.text("ratingW")->text, "w");
  EXPECT_EQ(At(page, "ratingW"), (PagePoint{r.XR() + r.U(4), r.U(138)}));
  EXPECT_EQ(page.text("rating")->text, " :0.25 (LM)");
  EXPECT_EQ(At(page, "rating"), (PagePoint{r.XR() + r.U(8), r.U(136)}));
  // The αw box starts one r.U higher and ends wider than the NRC box.
  EXPECT_EQ(page.frames().front()->rect,
            (PageRect{r.XR() - r.U(1), r.U(134), r.XR() + r.U(35), r.U(144)}));
}

TEST(ReportLayout, TheRatingBoxGrowsToHoldItsText) {
  const Rules r(kHeight);
  ReportSnapshot s = Snapshot();
  s.alphaWCaption = std::string(200, '0');
  const ReportPage page = Page(s);
  const std::string text = " :" + s.alphaWCaption;
  // The right edge is the text's start at r.XR() + r.U(8), plus the text's width at 15 points,
  // plus r.U(1).
  EXPECT_EQ(page.frames().front()->rect.right, r.XR() + r.U(8) + Width(text, 15) + r.U(1));
}

TEST(ReportLayout, ValueTable) {
  const Rules r(kHeight);
  const ReportPage page = Page(Snapshot());
  EXPECT_EQ(page.text("frequencyTitle")->text, "Frequency (Hz)");
  EXPECT_EQ(At(page, "frequencyTitle"), (PagePoint{r.X0(), r.U(149)}));
  EXPECT_EQ(page.text("alphaTitle")->text, "alpha random");
  EXPECT_EQ(At(page, "alphaTitle"), (PagePoint{r.U(48), r.U(149)}));
  int rows = 0;
  for (int j = 0; j < kBandCount; ++j) {
    const ReportText* f = page.text("frequency." + std::to_string(j));
    const ReportText* a = page.text("alpha." + std::to_string(j));
    // Bands outside kFileBands get no row. Keys are indexed by band, not by row.
    if (!kFileBands.contains(j)) {
      EXPECT_EQ(f, nullptr);
      EXPECT_EQ(a, nullptr);
      continue;
    }
    ++rows;
    ASSERT_NE(f, nullptr);
    ASSERT_NE(a, nullptr);
    char value[8];
    // Band j is expected as j / 100 with two decimals, for example "0.04".
    std::snprintf(value, sizeof value, "%.2f", j / 100.0);
    EXPECT_EQ(a->text, value);
    // Centred on their columns.
    EXPECT_EQ(f->at, (PagePoint{r.U(30) - Width(f->text, 11) / 2, r.U(5 * j + 138)}));
    EXPECT_EQ(a->at, (PagePoint{r.U(52) - Width(a->text, 11) / 2, r.U(5 * j + 138)}));
  }
  EXPECT_EQ(rows, 21);
  EXPECT_EQ(page.text("frequency.4")->text, "50");
  EXPECT_EQ(page.text("frequency.18")->text, "1250");
  EXPECT_EQ(page.text("frequency.24")->text, "5000");
  for (int k = 0; k < kOctaveCount; ++k) {
    const ReportText* o = page.text("octave." + std::to_string(k));
    if (!kRatedOctaves.contains(k)) {
      EXPECT_EQ(o, nullptr);
      continue;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->text, "0." + std::to_string(k) + "0");
    // On the row of its centre frequency.
    EXPECT_EQ(o->at, (PagePoint{r.U(62), r.U(15 * k + 133)}));
    EXPECT_EQ(o->at.y, At(page, "frequency." + std::to_string(3 * k - 1)).y);
  }
  // The frame and the rules above the rows of 50, 100, 200 ... 3150 Hz.
  const ReportFrame* frame = page.frames().back();
  EXPECT_EQ(frame->rect, (PageRect{r.U(17), r.U(147), r.U(80), r.U(263)}));
  std::vector<int> rules;
  for (const ReportLine* l : page.lines()) {
    // Two-point lines are the table rules.
    if (l->points.size() != 2) continue;
    EXPECT_EQ(l->penWidth, r.R(r.u) / 6);
    EXPECT_EQ(l->points[0].x, r.U(17));
    EXPECT_EQ(l->points[1].x, r.U(80));
    rules.push_back(l->points[0].y);
  }
  ASSERT_EQ(rules.size(), 7u);
  for (int l = 0; l <= 6; ++l) {
    EXPECT_EQ(rules[l], r.U(15 * l + 157));
    // Rule l lies at r.U(15l + 157), one r.U above band 4 + 3l at r.U(15l + 158). Separate
    // rounding of the two positions may leave them a pixel apart.
    EXPECT_NEAR(rules[l] + r.U(1), At(page, "frequency." + std::to_string(4 + 3 * l)).y, 1);
  }
}

TEST(ReportLayout, ChartRectangleFollowsThePageWidth) {
  const Rules r(kHeight);
  const ReportPage page = Page(Snapshot());
  const ReportChart* chart = page.chart();
  ASSERT_NE(chart, nullptr);
  // The chart starts at 9/21 of the page width and 11/19 of the height, less r.U(2). Its sides are
  // half the page width, with r.U(2) less in height. All the divisions are integer ones.
  const int left = kWidth * 9 / 21;
  const int top = kHeight * 11 / 19 - r.U(2);
  EXPECT_EQ(chart->rect, (PageRect{left, top, left + kWidth / 2, top + kWidth / 2 - r.U(2)}));
}

TEST(ReportLayout, RoundingTiesGoToEven) {
  // A page 320 pixels high: U = 1.1169, L = 9, the drawing box at (108, 45) with side 90.
  ReportSnapshot s = Snapshot();
  s.absorber = TAbsorber::taPerforated;
  s.perfPattern = 1;
  // At this small size the fractional positions land on halves, so rounding ties decide the
  // pixels.
  const ReportPage page = Page(s, 226, 320);
  // y(0.35) = [45 + 31.5] = 76; 0.05 B = 4.5 rounds to 4.
  EXPECT_EQ(At(page, "label.EdPerfD"), (PagePoint{158, 72}));
  // y(0.14) = [57.6] = 58; 0.036 B = 3.24 rounds to 3.
  EXPECT_EQ(At(page, "label.EdPerfDiam"), (PagePoint{158, 55}));
  // The table frame and the heading and margin positions are pinned in pixels for this page too.
  EXPECT_EQ(page.frames().back()->rect, (PageRect{19, 164, 89, 294}));
  EXPECT_EQ(At(page, "heading"), (PagePoint{20, 11}));
  EXPECT_EQ(At(page, "margin"), (PagePoint{20, 27}));
}

TEST(ReportLayout, FontScaleShrinksEveryText) {
  // A scale of 0.5 halves the sizes 8, 9, 11, 14 and 15 used above, giving 4, 4.5, 5.5, 7 and 7.5.
  const ReportPage page = LayOutReport(Snapshot(), kWidth, kHeight, Width, 0.5);
  for (const ReportText* t : page.texts()) {
    EXPECT_TRUE(t->points == 4 || t->points == 4.5 || t->points == 5.5 || t->points == 7 ||
                t->points == 7.5)
        << t->key << " " << t->points;
  }
}

// ---- a Layers construction -----------------------------------------------------------------

// A stack of `elements` air spaces, or of perforated boards with every field.
ReportSnapshot LayersSnapshot(int elements, bool boards = false) {
  ReportSnapshot s = Snapshot();
  s.absorber = TAbsorber::taLayers;
  for (int k = 0; k < elements; ++k) {
    ReportSnapshot::ElementValues e;
    if (boards) {
      e.kind = LayerKind::Perforated;
      // Every field of a perforated board element is filled, so its text carries all of them.
      e.fields = {
          {"Dl", "12.5 mm"}, {"R", "4 mm"}, {"D", "20 mm"}, {"d2", "25 mm"}, {"pattern", "2"}};
    } else {
      e.kind = LayerKind::Air;
      // Element k + 1 has thickness 100 + k, so element 2 reads "101 mm".
      e.fields = {{"thickness", std::to_string(100 + k) + " mm"}};
    }
    s.elements.push_back(e);
  }
  return s;
}

// In place of the drawing its section, across the page right of the notes; under it the
// backing and the elements, numbered from the backing, each row below the last and the last
// above the rating.
TEST(ReportLayout, LayersSectionAndElementsInWords) {
  ReportSnapshot s = LayersSnapshot(3);
  s.lightWall = true;
  s.fields[static_cast<size_t>(Parameter::LightWallDepth)] = "100";
  s.fields[static_cast<size_t>(Parameter::LightWallMass)] = "12.5";
  const ReportPage page = Page(s);
  const Rules r(kHeight);
  ASSERT_NE(page.section(), nullptr);
  EXPECT_EQ(page.section()->rect.left, 12 * r.L());
  EXPECT_EQ(page.section()->rect.top, 5 * r.L());
  // The section's right edge follows the page width, not the rules.
  EXPECT_EQ(page.section()->rect.right, kWidth - r.U(4));
  EXPECT_EQ(page.section()->rect.bottom, r.y(0.55));
  // The Layers section replaces the drawing and its layer labels.
  EXPECT_EQ(page.picture("Print_NoFac"), nullptr);
  EXPECT_EQ(page.text("label.EdInnerR1"), nullptr);
  // In the page's language, from the words the Layers page has.
  EXPECT_EQ(page.text("layers.backing")->text,
            "Backing: Light wall, empty cavity, Cavity depth 100 mm, Lining mass 12.5 kg/m\u00b2");
  EXPECT_EQ(page.text("layers.number.2")->text, "2");
  EXPECT_EQ(page.text("layers.2")->text, "Air space: Thickness 101 mm");
  int y = At(page, "layers.backing").y;
  for (const char* key : {"layers.1", "layers.2", "layers.3"}) {
    // Each row stands strictly below the one before it, starting under the backing line.
    EXPECT_GT(At(page, key).y, y) << key;
    y = At(page, key).y;
  }
  // An element's number shares the row of its text.
  EXPECT_EQ(At(page, "layers.number.3").y, y);
  EXPECT_GT(At(page, "layers.backing").y, page.section()->rect.bottom);
  // The last line, taken as 9 points × 0.42 × r.u high, must still end above r.U(134), the top of
  // the αw rating box.
  EXPECT_LT(y + 9 * 0.42 * r.u, r.U(134));
  EXPECT_EQ(page.text("layers.3")->points, 9);

  ReportSnapshot german = LayersSnapshot(1, true);
  german.language = Language::Deutsch;
  const ReportPage de = Page(german);
  // Without a light wall the backing is the rigid wall, named in German.
  EXPECT_EQ(de.text("layers.backing")->text, "Untergrund: Schallharte Wand");
  EXPECT_EQ(de.text("layers.1")->text.substr(0, 27), "Lochplatte: Plattendicke 12");
}

// Ten long elements: their words are wrapped within the page and set smaller, and the section
// made lower, so that the last line still ends above the rating.
TEST(ReportLayout, TenLongElementsWrapAndShrink) {
  const std::string words =
      "perforated board, diamond rectangle pattern: 8 mm holes at 20 x 25 mm, 12.5 mm thick, "
      "open area 12.6%";
  // Characters about as wide as the report font's at 1200 dpi.
  const auto width = [](std::string_view text, double points) {
    // Each character counts as 8 times the point size, so the long element texts must wrap.
    return static_cast<int>(text.size() * points * 8);
  };
  const ReportPage page = LayOutReport(LayersSnapshot(10, true), kWidth, kHeight, width);
  EXPECT_EQ(page.text("layers.1")->text.substr(0, 40), "Perforated board: Board thickness 12.5 m");
  // A wrapped element continues under the key "layers.k.1". The pattern words fall on this second
  // line.
  EXPECT_NE(page.text("layers.1.1")->text.find("Diamond rectangle"), std::string::npos);
  const Rules r(kHeight);
  const ReportText* last = page.text("layers.10.1");
  ASSERT_NE(last, nullptr);
  // The texts shrink to 6 points.
  EXPECT_EQ(last->points, 6);
  // At the smallest size the section gives up height to the words.
  EXPECT_LT(page.section()->rect.bottom, r.y(0.55));
  EXPECT_GE(page.section()->rect.bottom, r.y(0.25));
  EXPECT_GT(At(page, "layers.backing").y, page.section()->rect.bottom);
  EXPECT_LT(last->at.y + last->points * 0.42 * r.u, r.U(134));
  for (const ReportText* t : page.texts()) {
    if (t->key.starts_with("layers.")) {
      // Every Layers text, wrapped, still ends within the section's right edge.
      EXPECT_LE(t->at.x + width(t->text, t->points), kWidth - r.U(4)) << t->key;
    }
  }
}

}  // namespace
}  // namespace orvik
