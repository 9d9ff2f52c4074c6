// Legacy (plain-text) job files: every version's blocks and units, the header and note
// lines, the absorber line that may be unreadable, line ends, failures and what they leave.
#include "model/legacy_job_file.h"

#include <gtest/gtest.h>

#include "support/construction_edit.h"

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "model/job_file.h"
#include "support/case_names.h"
#include "support/model_compare.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

using testing::ExpectSame;
using testing::PrintTo;

const std::filesystem::path kLegacyDir = std::filesystem::path(ORVIK_TEST_DATA_DIR) / "legacy";

std::string Fixture(const std::string& name) {
  const std::string text = testing::ReadFile(kLegacyDir / name);
  if (text.empty()) ADD_FAILURE() << "missing fixture " << name;
  return text;
}

// A job and model whose every field differs from what the fixtures hold, so that a field
// the reader should leave alone shows when it changes. `inverted` flips every switch and
// the two enumerations the files set, so that each value a file writes shows in one run.
void FillBefore(JobHeader& job, Construction& m, bool inverted) {
  job.JobNo = "OLD-1";
  job.JobName = "Previous job";
  job.Date = "01/01/01";
  job.Initials = "ZZ";
  for (size_t i = 0; i < job.LegacyLines.size(); ++i)
    job.LegacyLines[i] = "old " + std::to_string(i);
  job.Notes = {"old note 1", "old note 2"};
  job.ComparisonCaption = {"Comparison A", "Comparison B"};
  job.ReferenceCaption = {"Reference A", "Reference B"};
  m.SetPropagationModel(TAbsorberModel::amWassilief);
  m.SetAbsorber(inverted ? TAbsorber::taSlat : TAbsorber::taPanel);
  m.SetTwoLayers(!inverted);
  m.SetOnLightWall(!inverted);
  m.SetShowAlphaNormal(!inverted);
  m.SetShowReference(inverted);
  for (int s = 0; s < 2; ++s) {
    auto pEditor = testing::EditLayer(m, s);
    TModelParameters& p = *pEditor;
    p.R1 = 1111 + s;
    p.Tort = 1.1 + s;
    p.Poros = 0.91 + s;
    p.SF = 1.3 + s;
    p.S = 1.4 + s;
    p.Thickness = 0.11 + s;
    p.WhichModel = static_cast<std::uint16_t>(7 + s);
  }
  m.SetLightWall({0.077, !inverted, 7.7});
  auto fEditor = testing::EditFacing(m);
  TFacingParameter& f = *fEditor;
  f.FacingType = PFacingType::Perf;
  f.IsPorCloth = !inverted;
  f.Cloth.FlowRes = 77;
  f.Slats = {0.0011, 0.0022, 0.0333, 0.5, 0.25};
  f.Slots = {0.0044, 0.155, 0.0055, 0.166, 0.0777, 0.3, 0.35};
  f.Perfs.Dl = 0.0066;
  f.Perfs.D = 0.0177;
  f.Perfs.R = 0.0012;
  f.Perfs.d2 = 0.0133;
  f.Perfs.OpenAreaFraction = 0.4;
  f.Perfs.EndCorrection = 0.45;
  f.Perfs.PerfPattern = inverted ? PPerfPattern::DiamondRectangle : PPerfPattern::DiamondSquare;
  f.ThePanel = {
      3.3, 44, 5.5, 6.6, 7.7e-9, 8.8, inverted ? MatType::Isotropic : MatType::ElasticCore};
  for (int band = 0; band < kBandCount; ++band) m.SetReference(band, 0.5 + band / 100.0);
}

// ---- what the fixtures hold ----------------------------------------------------------

const std::vector<std::string> kNotes = {
    "Absorber over the stage", "", "Measured 1998", "", "", "", "", "", "", ""};

void StandardHeader(JobHeader& job) {
  job.JobNo = "J-101";
  job.JobName = "Hall ceiling      ";  // only leading blanks go
  job.Date = "12/03/98 ";
  job.Initials = "AB";
  std::copy(kNotes.begin(), kNotes.end(), job.LegacyLines.begin());
  job.Notes = kNotes;
}

void StandardReference(Construction& m) {
  const double values[21] = {0.05, 0.08, 0.12, 0.18, 0.25, 0.33, 0.42, 0.51, 0.60, 0.68, 0.75,
                             0.81, 0.86, 0.90, 0.92, 0.93, 0.94, 0.94, 0.93, 0.92, 0.90};
  for (int band = 4; band <= 24; ++band) m.SetReference(band, values[band - 4]);
}

// Header, notes, samples (outer 30 mm of 10000, inner 50 mm of 7000) and reference curve.
void Common(JobHeader& job, Construction& m) {
  StandardHeader(job);
  m.UpdateLayer(1, [&](TModelParameters& p) { p.Thickness = 0.03; });
  m.UpdateLayer(1, [&](TModelParameters& p) { p.R1 = 10000; });
  m.UpdateLayer(0, [&](TModelParameters& p) { p.Thickness = 0.05; });
  m.UpdateLayer(0, [&](TModelParameters& p) { p.R1 = 7000; });
  StandardReference(m);
}

void ClothOff(TFacingParameter& f) {
  f.IsPorCloth = false;
  f.Cloth.FlowRes = 100;
}

// The slat, slot and three-value perforation lines of the files from version 2.5 on.
void MetricFacing(TFacingParameter& f) {
  f.Slats.Dl = 0.012;
  f.Slats.d1 = 0.01;
  f.Slats.D2 = 0.1;
  f.Slots.Dl = 0.009;
  f.Slots.dx1 = 0.2;
  f.Slots.dy1 = 0.008;
  f.Slots.Dx2 = 0.23;
  f.Slots.Dy2 = 0.065;
  f.Perfs.Dl = 0.005;
  f.Perfs.R = 0.0025;
  f.Perfs.D = 0.02;
  f.Perfs.d2 = 0.05;
  f.Perfs.PerfPattern = PPerfPattern::Square;
}

// The four-value perforation line and the full panel line of versions 2.8 to 3.0.
void Facing28(TFacingParameter& f) {
  MetricFacing(f);
  f.Perfs.Dl = 0.006;
  f.Perfs.R = 0.003;
  f.Perfs.D = 0.015;
  f.Perfs.d2 = 0.02;
  f.ThePanel.MSurf = 15;
  f.ThePanel.EI = 336000;
  f.ThePanel.Rbeam = 20;
  f.ThePanel.Ccore = 3.5e-9;
  f.ThePanel.Rcore = 40;
  f.ThePanel.Span = 1.2;
}

// The slot line 65, 8, 9, 0, 230, 20 in millimetres.
void OldSlots(TFacingParameter& f) {
  f.Slots.Dy2 = 0.065;
  f.Slots.dy1 = 0.008;
  f.Slots.Dl = 0.009;
  f.Slots.dx1 = 0.02;
  f.Slots.Dx2 = 0.25;
}

// The slat line 80, 8, 5 in millimetres (D2, d1, Dl).
void OldSlats(TFacingParameter& f) {
  f.Slats.D2 = 0.08;
  f.Slats.d1 = 0.008;
  f.Slats.Dl = 0.005;
}

// The plain absorber of v24_plain.abs and of the files made from it.
void PlainWithoutCloth(JobHeader& job, Construction& m) {
  Common(job, m);
  m.SetAbsorber(TAbsorber::taPlain);
  m.UpdateFacing(ClothOff);
  m.UpdateFacing(OldSlats);
}

// The slotted absorber of v24_slot.abs and v31.abs.
void SlottedWithoutCloth(JobHeader& job, Construction& m) {
  Common(job, m);
  m.SetAbsorber(TAbsorber::taSlot);
  m.UpdateFacing(ClothOff);
  m.UpdateFacing(OldSlots);
}

// v28.abs and its copy with codes the program does not know: a perforated board with cloth
// on one layer on the rigid wall. The known codes are the diamond-rectangle pattern and the
// elastic-core panel; unknown ones leave the pattern and the material as they were.
void PerforatedWithCloth28(JobHeader& job, Construction& m, bool codesKnown) {
  Common(job, m);
  m.SetAbsorber(TAbsorber::taPerforated);
  m.SetOnLightWall(false);
  m.SetLightWall({0.12, false, 9});
  m.SetTwoLayers(false);
  auto fEditor = testing::EditFacing(m);
  TFacingParameter& f = *fEditor;
  f.IsPorCloth = true;
  f.Cloth.FlowRes = 300;
  const PPerfPattern pattern = f.Perfs.PerfPattern;
  Facing28(f);
  if (codesKnown) {
    f.Perfs.PerfPattern = PPerfPattern::DiamondRectangle;
    f.ThePanel.MaterialType = MatType::ElasticCore;
  } else {
    f.Perfs.PerfPattern = pattern;
  }
}

struct FileCase {
  const char* file;
  int version;
  bool absorberLineRead;
  int resultsPage;
  bool referenceDown;
  bool ratingDown;
  std::function<void(JobHeader&, Construction&)> changes;  // what the file changes
};

const FileCase kFileCases[] = {
    {"v24_perforated.abs", 24, true, 1, true, false,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taPerforated);
       auto fEditor = testing::EditFacing(m);
       TFacingParameter& f = *fEditor;
       ClothOff(f);
       f.Perfs.D = 0.025;
       f.Perfs.R = 0.0025;
       f.Perfs.Dl = 0.001;
       f.Perfs.d2 = 0.05;
       f.Perfs.PerfPattern = PPerfPattern::Square;
     }},
    {"v24_slot.abs", 24, true, 0, true, false, SlottedWithoutCloth},
    {"v24_slat.abs", 24, true, 2, true, false,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taSlat);
       auto fEditor = testing::EditFacing(m);
       TFacingParameter& f = *fEditor;
       ClothOff(f);
       f.Slats.D2 = 0.1;
       f.Slats.d1 = 0.01;
       f.Slats.Dl = 0.012;
     }},
    {"v24_plain.abs", 24, true, 0, true, false, PlainWithoutCloth},
    {"v24_panel.abs", 24, true, 3, true, false,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taPanel);
       m.UpdateFacing(ClothOff);
       m.UpdateFacing([&](TFacingParameter& f) { f.ThePanel.MSurf = 12.5; });
     }},
    {"v25.abs", 25, true, 0, false, true,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taSlat);
       auto fEditor = testing::EditFacing(m);
       TFacingParameter& f = *fEditor;
       ClothOff(f);
       MetricFacing(f);
       f.ThePanel.MSurf = 10;
       m.SetTwoLayers(true);
     }},
    {"v26.abs", 26, true, 3, true, true,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taPerforated);
       auto fEditor = testing::EditFacing(m);
       TFacingParameter& f = *fEditor;
       f.IsPorCloth = true;
       f.Cloth.FlowRes = 250;
       MetricFacing(f);
       f.ThePanel.MSurf = 10;
       m.SetTwoLayers(false);
     }},
    {"v27.abs", 27, true, 1, true, false,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taSlot);
       m.SetOnLightWall(true);
       m.SetLightWall({0.1, true, 12.5});
       m.SetTwoLayers(true);
       auto fEditor = testing::EditFacing(m);
       TFacingParameter& f = *fEditor;
       f.IsPorCloth = false;
       f.Cloth.FlowRes = 150;
       MetricFacing(f);
       f.ThePanel.MSurf = 8;
     }},
    {"v28.abs", 28, true, 1, false, false,
     [](JobHeader& job, Construction& m) { PerforatedWithCloth28(job, m, true); }},
    // Codes the program does not know leave the pattern and the material as they were.
    {"v28_pattern7_material5.abs", 28, true, 1, false, false,
     [](JobHeader& job, Construction& m) { PerforatedWithCloth28(job, m, false); }},
    {"v30.abs", 30, true, 2, true, true,
     [](JobHeader& job, Construction& m) {
       Common(job, m);
       m.SetAbsorber(TAbsorber::taPanel);
       m.SetOnLightWall(true);
       m.SetLightWall({0.05, true, 20});
       m.SetTwoLayers(true);
       auto fEditor = testing::EditFacing(m);
       TFacingParameter& f = *fEditor;
       f.IsPorCloth = false;
       f.Cloth.FlowRes = 120;
       Facing28(f);
       f.Perfs.PerfPattern = PPerfPattern::DiamondSquare;
       f.ThePanel.MaterialType = MatType::ElasticCore;
     }},
    // Samples in metres, the facing as one line in millimetres, the two flags read.
    {"v31.abs", 31, true, 1, false, true, SlottedWithoutCloth},
    {"short_header.abs", 24, true, 0, true, false,
     [](JobHeader& job, Construction& m) {
       PlainWithoutCloth(job, m);
       job.JobNo = "J-7";
       job.JobName = "Old job             ";
       job.Date = "01/0";
       job.Initials = "";
     }},
    // Empty lines stay, a long line is cut to 120 characters and the rest of it skipped, and
    // Windows-1252 bytes are kept in Lines and shown as UTF-8 in Notes.
    {"odd_notes.abs", 24, true, 0, true, false,
     [](JobHeader& job, Construction& m) {
       PlainWithoutCloth(job, m);
       std::string digits;
       for (int i = 0; i < 120; ++i) digits += static_cast<char>('0' + i % 10);
       job.LegacyLines = {"",
                          "Caf\xE9 \x80 50 \x96 60",
                          digits,
                          "",
                          "after the long line",
                          "  indented",
                          "",
                          "",
                          "",
                          "last"};
       job.Notes = {"",
                    "Caf\u00e9 \u20ac 50 \u2013 60",
                    digits,
                    "",
                    "after the long line",
                    "  indented",
                    "",
                    "",
                    "",
                    "last"};
     }},
    // The absorber line holds a word: a plain absorber, and the next line is the slat line.
    {"bad_absorber_line.abs", 24, false, 0, true, false, PlainWithoutCloth},
};

void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.file;
}

class LegacyFile : public ::testing::TestWithParam<std::tuple<FileCase, bool>> {};

TEST_P(LegacyFile, ReadsEveryField) {
  const auto& [c, inverted] = GetParam();
  JobHeader job, expectedJob;
  Construction model, expected;
  FillBefore(job, model, inverted);
  FillBefore(expectedJob, expected, inverted);
  c.changes(expectedJob, expected);

  const LegacyJobResult r = ReadLegacyJobFile(kLegacyDir / c.file, job, model);
  ASSERT_TRUE(r.read) << r.problem;
  EXPECT_EQ(r.problem, "");
  EXPECT_TRUE(r.versionRead);
  EXPECT_EQ(r.version, c.version);
  EXPECT_EQ(r.absorberLineRead, c.absorberLineRead);
  EXPECT_EQ(r.resultsPage, c.resultsPage);
  EXPECT_EQ(r.referenceSwitchDown, c.referenceDown);
  EXPECT_EQ(r.ratingSwitchDown, c.ratingDown);
  ExpectSame(job, model, expectedJob, expected);
}

std::string FileCaseName(const ::testing::TestParamInfo<LegacyFile::ParamType>& info) {
  std::string name = std::get<0>(info.param).file;
  name = name.substr(0, name.find('.'));
  return name + (std::get<1>(info.param) ? "_inverted" : "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyFile,
                         ::testing::Combine(::testing::ValuesIn(kFileCases), ::testing::Bool()),
                         FileCaseName);

// ---- line ends -----------------------------------------------------------------------

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

struct LineEnds {
  const char* name;
  std::vector<const char*> ends;  // used in turn
};

class LegacyLineEnds : public ::testing::TestWithParam<LineEnds> {};

// Each of CR LF, LF and CR ends a line, also mixed in one file (a CR before an empty line
// that ends in LF would be one CR LF, so the mix puts CR LF after CR).
TEST_P(LegacyLineEnds, ReadLikeCrLf) {
  for (const char* name : {"v28.abs", "odd_notes.abs"}) {
    SCOPED_TRACE(name);
    const std::string crlf = Fixture(name);
    std::string text;
    const std::vector<std::string> lines = SplitCrLf(crlf);
    for (size_t i = 0; i < lines.size(); ++i) {
      text += lines[i] + GetParam().ends[i % GetParam().ends.size()];
    }
    JobHeader job, expectedJob;
    Construction model, expected;
    FillBefore(job, model, false);
    FillBefore(expectedJob, expected, false);
    const LegacyJobResult want = ReadLegacyJobText(crlf, expectedJob, expected);
    const LegacyJobResult got = ReadLegacyJobText(text, job, model);
    ASSERT_TRUE(want.read) << want.problem;
    ASSERT_TRUE(got.read) << got.problem;
    EXPECT_EQ(got.referenceSwitchDown, want.referenceSwitchDown);
    ExpectSame(job, model, expectedJob, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LegacyLineEnds,
                         ::testing::Values(LineEnds{"LF", {"\n"}}, LineEnds{"CR", {"\r"}},
                                           LineEnds{"Mixed", {"\n", "\r", "\r\n"}}),
                         testing::CaseName());

TEST(LegacyJobFile, NoLineEndAfterTheLastLine) {
  std::string text = Fixture("v28.abs");
  text.resize(text.size() - 2);
  JobHeader job;
  Construction model;
  const LegacyJobResult r = ReadLegacyJobText(text, job, model);
  EXPECT_TRUE(r.read) << r.problem;
  EXPECT_EQ(model.Reference(24), 0.90);
}

// ---- version line --------------------------------------------------------------------

struct VersionCase {
  const char* line;
  int version;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class LegacyVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(LegacyVersion, DigitsAtPositionsOneAndThree) {
  EXPECT_EQ(LegacyVersionNumber(GetParam().line), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Lines, LegacyVersion,
                         ::testing::Values(VersionCase{"2.8", 28}, VersionCase{"3.1 build 4", 31},
                                           VersionCase{"2,4", 24}, VersionCase{"0.0", 0},
                                           VersionCase{"9.9", 99}, VersionCase{"", -1},
                                           VersionCase{"2", -1}, VersionCase{"2.", -1},
                                           VersionCase{"24", -1}, VersionCase{"x.4", -1},
                                           VersionCase{"2.x", -1}, VersionCase{" 2.8", -1},
                                           VersionCase{"\xB2.4", -1},
                                           VersionCase{"<ORVIK-Construction>", -1}),
                         [](const auto& param) { return testing::TestNameOf(param.param.line); });

// ---- the absorber line ---------------------------------------------------------------

// The text with its line `line` (counted from 1; CR LF line ends) replaced.
std::string WithLine(std::string text, int line, const std::string& replacement) {
  size_t start = 0;
  for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
  const size_t end = text.find("\r\n", start);
  return text.replace(start, end - start, replacement);
}

struct AbsorberCase {
  const char* line;
  bool read;
  TAbsorber absorber;
  int resultsPage;
  double slatD2;  // first value of the slat line as the reader took it
};

void PrintTo(const AbsorberCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

// v24_plain.abs with its absorber line (line 16) replaced; the slat line 80, 8, 5 follows.
class LegacyAbsorberLine : public ::testing::TestWithParam<AbsorberCase> {};

TEST_P(LegacyAbsorberLine, UnreadableMeansPlainAndReadingGoesOn) {
  const AbsorberCase& c = GetParam();
  JobHeader job;
  Construction model;
  model.SetAbsorber(TAbsorber::taPanel);
  const LegacyJobResult r =
      ReadLegacyJobText(WithLine(Fixture("v24_plain.abs"), 16, c.line), job, model);
  ASSERT_TRUE(r.read) << r.problem;
  EXPECT_EQ(r.absorberLineRead, c.read);
  EXPECT_EQ(model.Absorber(), c.absorber);
  EXPECT_EQ(r.resultsPage, c.resultsPage);
  if (c.absorber == TAbsorber::taPlain) {
    EXPECT_EQ(model.Facing().Slats.D2, c.slatD2);
  } else {
    EXPECT_EQ(model.Facing().Perfs.D, 0.08);  // the slat line read as a perforation line
  }
  EXPECT_EQ(model.Reference(24), 0.90);  // and the reference values after it
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyAbsorberLine,
    ::testing::Values(
        // Types outside the enumeration: the line was read, so the next line is the facing.
        AbsorberCase{"7 1", false, TAbsorber::taPlain, 0, 0.08},
        AbsorberCase{"-1 2", false, TAbsorber::taPlain, 0, 0.08},
        // A results page outside the four pages gives the first one.
        AbsorberCase{"2 9", true, TAbsorber::taPerforated, 0, 0},
        AbsorberCase{"2 -1", true, TAbsorber::taPerforated, 0, 0},
        // A token that is not a number: reading goes on right behind it.
        AbsorberCase{"2 1.5", false, TAbsorber::taPlain, 0, 0.08},
        AbsorberCase{"x 1", false, TAbsorber::taPlain, 0, 0.001}),
    [](const auto& param) { return testing::TestNameOf(param.param.line); });

// ---- failures ------------------------------------------------------------------------

struct FailureCase {
  const char* name;
  std::function<std::string(std::string)> edit;  // of v28.abs
  const char* problem;
  bool headerRead;
  bool modelRead;
  std::function<void(const JobHeader&, const Construction&)> check;  // what stays stored
};

const FailureCase kFailures[] = {
    {"VersionLine", [](std::string t) { return WithLine(t, 2, "V2.8"); },
     "line 2: 'V2.8' is not a version line (such as \"2.8\")", false, false,
     [](const JobHeader& job, const Construction&) { EXPECT_EQ(job.JobNo, "OLD-1"); }},
    {"NoVersionLine", [](std::string) { return std::string("ORVIK absorber job\r\n"); },
     "line 2: the file ends before the version line", false, false,
     [](const JobHeader& job, const Construction&) { EXPECT_EQ(job.Notes.size(), 2u); }},
    {"LightWallFlag", [](std::string t) { return WithLine(t, 18, "0.12 yes 9"); },
     "line 18: 'yes' is not a whole number", true, false,
     [](const JobHeader& job, const Construction& m) {
       EXPECT_EQ(job.JobNo, "J-101");
       EXPECT_EQ(m.Absorber(), TAbsorber::taPerforated);
       EXPECT_EQ(m.LightWall().Thickness, 0.12);
       EXPECT_TRUE(m.LightWall().IsPorous);
       EXPECT_EQ(m.LightWall().MSurf, 7.7);
       // The two flags wait for the facing block.
       EXPECT_TRUE(m.OnLightWall());
       EXPECT_TRUE(m.TwoLayers());
     }},
    {"PanelMaterial", [](std::string t) { return WithLine(t, 26, "15 336000 20 3.5E-9 40 1.2 x"); },
     "line 26: 'x' is not a whole number", true, false,
     [](const JobHeader&, const Construction& m) {
       EXPECT_EQ(m.Facing().ThePanel.Span, 1.2);
       EXPECT_EQ(m.Facing().Perfs.PerfPattern, PPerfPattern::DiamondRectangle);
       EXPECT_TRUE(m.OnLightWall());
       EXPECT_TRUE(m.TwoLayers());
       EXPECT_EQ(m.Reference(4), 0.5 + 4 / 100.0);
     }},
    {"ReferenceValue",
     [](std::string t) { return WithLine(t, 28, "0.51 0.60 0.68 n/a 0.75 0.81 0.86 0.90"); },
     "line 28: 'n/a' is not a number", true, false,
     [](const JobHeader&, const Construction& m) {
       EXPECT_FALSE(m.OnLightWall());
       EXPECT_EQ(m.Reference(13), 0.68);
       EXPECT_EQ(m.Reference(14), 0.5 + 14 / 100.0);
     }},
    {"FileEndsInTheReference", [](std::string t) { return t.substr(0, t.find("0.51")); },
     "line 28: the file ends where a number is expected", true, false,
     [](const JobHeader&, const Construction& m) { EXPECT_EQ(m.Reference(10), 0.42); }},
    {"Flags", [](std::string t) { return WithLine(t, 30, "1.0 1"); },
     "line 30: '1.0' is not a whole number", true, true,
     [](const JobHeader&, const Construction& m) { EXPECT_EQ(m.Reference(24), 0.90); }},
    {"FileEndsBeforeTheFlags", [](std::string t) { return t.substr(0, t.rfind("0 0")); },
     "line 30: the file ends where a number is expected", true, true,
     [](const JobHeader&, const Construction&) {}},
};

class LegacyFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LegacyFailure, SaysWhereAndKeepsWhatWasStored) {
  const FailureCase& c = GetParam();
  JobHeader job;
  Construction model;
  FillBefore(job, model, false);
  bool headerRead = false;
  bool modelRead = false;
  LegacyJobEvents events;
  events.headerRead = [&] { headerRead = true; };
  events.modelRead = [&] { modelRead = true; };
  const LegacyJobResult r = ReadLegacyJobText(c.edit(Fixture("v28.abs")), job, model, events);
  EXPECT_FALSE(r.read);
  EXPECT_EQ(r.problem, c.problem);
  EXPECT_EQ(r.versionRead, c.headerRead);
  EXPECT_EQ(headerRead, c.headerRead);
  EXPECT_EQ(modelRead, c.modelRead);
  c.check(job, model);
}

INSTANTIATE_TEST_SUITE_P(Cases, LegacyFailure, ::testing::ValuesIn(kFailures), testing::CaseName());

// The header may already show the file's job while the model still holds the previous
// construction.
TEST(LegacyJobFile, NotANumberKeepsWhatCameBefore) {
  JobHeader job, expectedJob;
  Construction model, expected;
  FillBefore(job, model, false);
  FillBefore(expectedJob, expected, false);
  StandardHeader(expectedJob);
  expected.UpdateLayer(1, [&](TModelParameters& p) { p.Thickness = 0.03; });
  expected.UpdateLayer(1, [&](TModelParameters& p) { p.R1 = 10000; });

  const LegacyJobResult r = ReadLegacyJobFile(kLegacyDir / "not_a_number.abs", job, model);
  EXPECT_FALSE(r.read);
  EXPECT_EQ(r.problem, "line 15: '0,05' is not a number");
  EXPECT_EQ(r.version, 28);
  ExpectSame(job, model, expectedJob, expected);
}

TEST(LegacyJobFile, AnXmlJobFileFailsAtTheVersionLine) {
  JobHeader job;
  Construction model;
  TOrvikState state;
  const std::string xml = JobDocumentText(job, model, state, {"3.0", "4", "1"}, {});
  model.SetAbsorber(TAbsorber::taSlot);
  const LegacyJobResult r = ReadLegacyJobText(xml, job, model);
  EXPECT_FALSE(r.read);
  EXPECT_FALSE(r.versionRead);
  EXPECT_EQ(r.problem.rfind("line 2: '<ORVIK-Construction xmlns=", 0), 0u) << r.problem;
  EXPECT_EQ(model.Absorber(), TAbsorber::taSlot);
}

TEST(LegacyJobFile, FileThatCannotBeOpenedChangesNothing) {
  testing::TempDir dir;
  JobHeader job;
  Construction model;
  FillBefore(job, model, false);
  bool told = false;
  const LegacyJobResult r =
      ReadLegacyJobFile(dir / "missing.abs", job, model, {[&] { told = true; }, {}});
  EXPECT_FALSE(r.read);
  EXPECT_NE(r.problem.find("missing.abs"), std::string::npos) << r.problem;
  EXPECT_FALSE(told);
  EXPECT_EQ(job.JobNo, "OLD-1");
}

// Whatever a token holds, the problem stays one short printable line.
TEST(LegacyJobFile, ProblemQuotesTokensPrintably) {
  const std::string token = "\x01\x1B[2J" + std::string(1000, 'x');
  JobHeader job;
  Construction model;
  const LegacyJobResult r =
      ReadLegacyJobText(WithLine(Fixture("v24_plain.abs"), 14, token), job, model);
  EXPECT_FALSE(r.read);
  EXPECT_EQ(r.problem, "line 14: '??[2J" + std::string(35, 'x') + "…' is not a number");
}

// ---- events --------------------------------------------------------------------------

TEST(LegacyJobFile, EventsComeWhenTheirPartIsRead) {
  JobHeader job;
  Construction model;
  FillBefore(job, model, false);
  std::vector<std::string> seen;
  LegacyJobEvents events;
  events.headerRead = [&] {
    seen.push_back("header");
    EXPECT_EQ(job.JobNo, "J-101");
    EXPECT_EQ(job.Notes, kNotes);
    EXPECT_EQ(model.Layer(1).Thickness, 0.11 + 1);  // the model is not read yet
  };
  events.modelRead = [&] {
    seen.push_back("model");
    EXPECT_EQ(model.Reference(24), 0.90);
    EXPECT_FALSE(model.TwoLayers());
  };
  const LegacyJobResult r = ReadLegacyJobFile(kLegacyDir / "v28.abs", job, model, events);
  EXPECT_TRUE(r.read) << r.problem;
  EXPECT_EQ(seen, (std::vector<std::string>{"header", "model"}));
}

// ---- any bytes -----------------------------------------------------------------------

// A file cut anywhere before its last value never reads as complete.
TEST(LegacyJobFile, EveryCutFileFails) {
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.file);
    const std::string text = Fixture(c.file);
    const size_t lastValue = text.find_last_of(" \r\n", text.find_last_not_of(" \r\n")) + 1;
    for (size_t size = 0; size <= lastValue; ++size) {
      JobHeader job;
      Construction model;
      const LegacyJobResult r = ReadLegacyJobText(text.substr(0, size), job, model);
      ASSERT_FALSE(r.read) << size;
      ASSERT_EQ(r.problem.rfind("line ", 0), 0u) << size << ": " << r.problem;
    }
  }
}

// Random bytes drawn mostly from what the files hold: every outcome is either a complete
// read or a failure with its reason.
TEST(LegacyJobFile, RandomBytesEndInAnAnswer) {
  using namespace std::string_literals;
  const std::string alphabet = "0123456789.-+eE \t\r\n\r\nx\x00\xFF"s;
  std::mt19937 random(20240917);
  for (int round = 0; round < 3000; ++round) {
    std::string text = "job\r\n2.8\r\n";
    const size_t size = random() % 600;
    for (size_t i = 0; i < size; ++i) text += alphabet[random() % alphabet.size()];
    JobHeader job;
    Construction model;
    const LegacyJobResult r = ReadLegacyJobText(text, job, model);
    EXPECT_EQ(r.read, r.problem.empty()) << r.problem;
    if (!r.read) {
      EXPECT_EQ(r.problem.rfind("line ", 0), 0u) << r.problem;
    }
  }
}

}  // namespace
}  // namespace orvik
