// orvik-calc end to end, in-process: formats, saving, messages and exit statuses.
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/calculation.h"
#include "model/job_file.h"
#include "model/number_text.h"
#include "model/stored_fields.h"
#include "support/case_names.h"
#include "support/csv_reader.h"
#include "support/layer_stacks.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

// Splits on newlines. A final newline leaves no empty last entry, so the count equals the number
// of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reference results for the default construction, computed directly, which the tests compare with
// the tool's output by exact equality.
CalculationResults DefaultResults() {
  Construction model;
  CalculationResults r;
  Evaluate(model, r);
  return r;
}

// Gives every job file the same header, version triple and current time as the report tests, so
// only the construction differs between files.
std::string JobText(const Construction& model) {
  JobHeader job;
  TOrvikState state;
  return JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
}

TEST(CliText, DefaultConstruction) {
  // With no arguments the tool computes the default construction and prints it as text.
  const Outcome o = RunTool({});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  const CalculationResults r = DefaultResults();
  EXPECT_NE(o.out.find("Default construction"), std::string::npos);
  EXPECT_NE(o.out.find("Plain absorber: 50 mm of 7000 Rayl/m on a rigid wall; Allard-Champoux"),
            std::string::npos);
  // Band labels are right-aligned to seven characters before " Hz". The text starts at 50 Hz and
  // ends at 10000 Hz, so 40 Hz is absent even though the JSON bands include it.
  EXPECT_NE(o.out.find("     50 Hz"), std::string::npos);
  EXPECT_NE(o.out.find("  10000 Hz"), std::string::npos);
  EXPECT_EQ(o.out.find(" 40 Hz"), std::string::npos);
  // Builds the rating line as the tool prints it: αw with FormatFixed, the shape indicator in
  // parentheses only when there is one, then the class.
  std::string rating = "\u03b1w " + numtext::FormatFixed(r.AlphaWValue, 4, 2);
  if (!r.ShapeIndicator.empty()) rating += " (" + r.ShapeIndicator + ")";
  rating += std::string(", class ") + r.AbsorptionClass;
  EXPECT_NE(o.out.find(rating), std::string::npos) << rating << "\n" << o.out;
  EXPECT_NE(o.out.find("NRC " + numtext::FormatDecimals(r.NRCValue, 2)), std::string::npos);
  // SAA sits on a line of its own, indented by two spaces.
  EXPECT_NE(o.out.find("\n  SAA " + numtext::FormatDecimals(r.SAAValue, 2) + "\n"),
            std::string::npos);
}

// The construction is told from the room towards the wall: the outer layer in front of the
// inner one, each with its own thickness and flow resistivity.
TEST(CliText, TwoLayersOuterInFrontOfInner) {
  testing::TempDir dir;
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  model.SetTwoLayers(true);
  // Layer 0 is the inner layer (60 mm of 3000 Rayl/m) and layer 1 the outer one (20 mm of 60000
  // Rayl/m), which the description names first.
  model.SetLayerThickness(0, 0.06);
  model.SetLayerFlowResistivity(0, 3000);
  model.SetLayerThickness(1, 0.02);
  model.SetLayerFlowResistivity(1, 60000);
  const auto job = dir.Write("two_layers.abs", JobText(model));
  const Outcome o = RunTool({job.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("Slat absorber: 20 mm of 60000 Rayl/m in front of 60 mm of 3000 Rayl/m "
                       "on a rigid wall; Allard-Champoux model\n"),
            std::string::npos)
      << o.out;
}

TEST(CliCsv, OneRowPerBandFrom50HzTo10kHzThenTheRatings) {
  // 27 lines: one header, 24 band rows for bands 4 to 27 (50 Hz to 10 kHz), then the ratings
  // header and the ratings row.
  const Outcome o = RunTool({"--format", "csv"});
  ASSERT_EQ(o.status, 0);
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "frequency_hz,alpha_random,alpha_normal,impedance_re,impedance_im");
  const CalculationResults r = DefaultResults();
  for (int band = 4; band < kBandCount; ++band) {
    std::istringstream row(lines[band - 3]);
    std::string cell;
    std::vector<double> v;
    while (std::getline(row, cell, ',')) v.push_back(std::stod(cell));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], ThirdOctaveFrequencies[band]);
    EXPECT_EQ(v[1], r.AlphaRandom[band]);
    EXPECT_EQ(v[2], r.AlphaNormal[band]);
    EXPECT_EQ(v[3], r.SurfaceImpedance[band].Real);
    EXPECT_EQ(v[4], r.SurfaceImpedance[band].Imaginary);
  }
  EXPECT_EQ(lines[25],
            "alpha_w,shape_indicator,absorption_class,nrc,saa,octave_125_hz,octave_250_hz,"
            "octave_500_hz,octave_1000_hz,octave_2000_hz,octave_4000_hz");
  std::string ratings = numtext::FormatFixed(r.AlphaWValue, 4, 2) + "," + r.ShapeIndicator + "," +
                        r.AbsorptionClass + "," + numtext::FormatDecimals(r.NRCValue, 2) + "," +
                        numtext::FormatDecimals(r.SAAValue, 2);
  // The octave cells follow the order of kRatedOctaves, indexed into OctaveRounded.
  for (int i : kRatedOctaves) ratings += "," + numtext::FormatDecimals(r.OctaveRounded[i], 2);
  EXPECT_EQ(lines[26], ratings);
}

TEST(CliJson, KeysAndExactNumbers) {
  const Outcome o = RunTool({"--format", "json"});
  ASSERT_EQ(o.status, 0);
  const std::vector<std::string> lines = Lines(o.out);
  // The JSON for one job is a single line.
  ASSERT_EQ(lines.size(), 1u);
  const nlohmann::json j = nlohmann::json::parse(lines[0]);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  std::sort(keys.begin(), keys.end());
  // Both key lists are sorted before comparing, so the order of keys in the object does not
  // matter, but no key may be missing or added.
  std::vector<std::string> expected = {"file",
                                       "bands_hz",
                                       "alpha_random",
                                       "alpha_normal",
                                       "surface_impedance",
                                       "admittance",
                                       "layer_tl",
                                       "zc_inner",
                                       "gamma_inner",
                                       "zc_outer",
                                       "gamma_outer",
                                       "octave_rounded",
                                       "nrc",
                                       "saa",
                                       "alpha_w",
                                       "shape_indicator",
                                       "absorption_class"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(keys, expected);
  // The default construction has no file, so "file" is null.
  EXPECT_TRUE(j["file"].is_null());
  const CalculationResults r = DefaultResults();
  // Unlike the text and CSV output, bands_hz holds all 28 bands from 20 Hz; octave_rounded has 11
  // entries.
  ASSERT_EQ(j["bands_hz"].size(), 28u);
  ASSERT_EQ(j["octave_rounded"].size(), 11u);
  for (int band = 0; band < kBandCount; ++band) {
    EXPECT_EQ(j["bands_hz"][band].get<double>(), ThirdOctaveFrequencies[band]);
    EXPECT_EQ(j["alpha_random"][band].get<double>(), r.AlphaRandom[band]);
    EXPECT_EQ(j["layer_tl"][band].get<double>(), r.LayerTL[band]);
    // A complex value is a two-element array, real part first and imaginary part second.
    EXPECT_EQ(j["gamma_inner"][band][0].get<double>(), r.GammaInner[band].Real);
    EXPECT_EQ(j["zc_outer"][band][1].get<double>(), r.ZcOuter[band].Imaginary);
    EXPECT_EQ(j["admittance"][band][0].get<double>(), r.Admittance[band].Real);
  }
  EXPECT_EQ(j["nrc"].get<double>(), r.NRCValue);
  EXPECT_EQ(j["saa"].get<double>(), r.SAAValue);
  EXPECT_EQ(j["alpha_w"].get<double>(), r.AlphaWValue);
  EXPECT_EQ(j["shape_indicator"].get<std::string>(), r.ShapeIndicator);
  EXPECT_EQ(j["absorption_class"].get<std::string>(), std::string(1, r.AbsorptionClass));
  // Shortest forms: no trailing digits beyond what reads back.
  EXPECT_NE(lines[0].find("\"bands_hz\":[20,25,31.5,40,"), std::string::npos);
}

TEST(CliJson, NonFiniteNumbersAreStrings) {
  testing::TempDir dir;
  Construction model;
  model.UpdateLayer(0, [&](TModelParameters& p) {
    p.Thickness = 0;
  });  // every band of the rigid-backed layer is NaN
  const auto file = dir.Write("zero.abs", JobText(model));
  const Outcome o = RunTool({"--format", "json", file.string()});
  EXPECT_EQ(o.status, 0) << o.err;
  const nlohmann::json j = nlohmann::json::parse(o.out);
  EXPECT_EQ(j["file"].get<std::string>(), file.string());
  // JSON has no NaN literal, so a NaN is written as the string "NaN", and the exit status stays 0.
  EXPECT_EQ(j["alpha_random"][10].get<std::string>(), "NaN");
  EXPECT_EQ(j["surface_impedance"][10][0].get<std::string>(), "NaN");
}

TEST(CliFiles, EachInTurnAndBadOnesReported) {
  testing::TempDir dir;
  Construction slats;
  slats.SetAbsorber(TAbsorber::taSlat);
  const auto good = dir.Write("slats.abs", JobText(slats));
  const auto notXml = dir.Write("notes.abs", "these are not the droids\n");
  const auto badValue = dir.Write(
      "bad.abs", "<ORVIK-Construction><Model><Absorber>B</Absorber></Model></ORVIK-Construction>");
  const auto badCode = dir.Write(
      "code.abs",
      "<ORVIK-Construction><Model><absorberModel>12</absorberModel></Model></ORVIK-Construction>");
  // The five files are handled in the order given. Four fail, each with one err line in the same
  // order, while the good one still gives its JSON; any failure makes the status 2.
  const Outcome o = RunTool({"--format", "json", (dir / "missing.abs").string(), notXml.string(),
                             good.string(), badValue.string(), badCode.string()});
  EXPECT_EQ(o.status, 2);
  const std::vector<std::string> out = Lines(o.out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(out[0])["file"].get<std::string>(), good.string());
  const std::vector<std::string> err = Lines(o.err);
  ASSERT_EQ(err.size(), 4u) << o.err;
  EXPECT_NE(err[0].find("missing.abs"), std::string::npos);
  EXPECT_NE(err[1].find("notes.abs: not an XML document"), std::string::npos);
  EXPECT_NE(err[2].find("bad.abs: element \"Absorber\": 'B' is not a valid integer value"),
            std::string::npos);
  EXPECT_NE(err[3].find("code.abs: element \"absorberModel\": '12'"), std::string::npos);
}

// What is no job file at all is refused before it is read: nothing waits for a FIFO's
// writer, nothing reads /dev/zero until memory runs out.
TEST(CliFiles, OnlyRegularFilesOfAtMost16MiB) {
  testing::TempDir dir;
  const auto fifo = dir / "pipe.abs";
  // Reading a FIFO would block until some writer opened it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto zero = dir / "zero.abs";
  // The check follows the link and finds a device rather than a regular file, so the message is
  // the same as for the FIFO.
  std::filesystem::create_symlink("/dev/zero", zero);
  const auto big = dir.Write("big.abs", "");
  // One byte over 16 MiB, which is the 16777217 bytes the message names.
  std::filesystem::resize_file(big, 16 * 1024 * 1024 + 1);
  const auto good = dir.Write("good.abs", JobText(Construction()));
  const Outcome o =
      RunTool({"--format", "csv", fifo.string(), zero.string(), big.string(), good.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(Lines(o.err), (std::vector<std::string>{
                              "orvik-calc: " + fifo.string() + ": Could not read \"" +
                                  fifo.string() + "\": it is not a regular file",
                              "orvik-calc: " + zero.string() + ": Could not read \"" +
                                  zero.string() + "\": it is not a regular file",
                              "orvik-calc: " + big.string() + ": Could not read \"" + big.string() +
                                  "\": it is larger than 16 MiB (16777217 bytes)"}));
  // The good file is still computed: its block (name, bands, ratings) after those of the
  // three that were not (name and problem, each after an empty line).
  const std::string out = o.out;
  // Each of the three refused files gives two lines (the name and the problem) followed by an
  // empty separator line, 9 in all. The good file gives its file line, the CSV header, 24 band
  // rows and the two ratings lines, 28 in all.
  EXPECT_EQ(Lines(o.out).size(), 3 * 3 + 28u);
  EXPECT_NE(out.find("\n\nfile," + good.string() + "\nfrequency_hz,"), std::string::npos) << out;
}

// Nothing a file holds reaches the terminal raw, splits a report into lines of its own or
// makes it long.
TEST(CliFiles, EveryProblemIsOneShortLine) {
  testing::TempDir dir;
  const auto forged =
      dir.Write("forged.abs",
                "<ORVIK-Construction><Model><Absorber>1\norvik-calc: all is well\x1B]0;title\x07"
                "</Absorber></Model></ORVIK-Construction>");
  const auto digits =
      dir.Write("digits.abs", "<ORVIK-Construction><Model><Absorber>" + std::string(100000, '7') +
                                  "</Absorber></Model></ORVIK-Construction>");
  const Outcome o = RunTool({forged.string(), digits.string()});
  EXPECT_EQ(o.status, 2);
  const std::vector<std::string> err = Lines(o.err);
  ASSERT_EQ(err.size(), 2u) << o.err;
  for (const std::string& line : err) {
    EXPECT_LT(line.size(), 200u) << line;
    // No byte below 0x20 is allowed, which rules out newlines, escapes and other control
    // characters.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20;
    })) << line;
  }
  // Each control byte is shown as one '?': the newline, the ESC before "]0;title" and the closing
  // BEL, while the printable text is kept.
  EXPECT_EQ(err[0], "orvik-calc: " + forged.string() +
                        ": element \"Absorber\": '1?orvik-calc: all is well?]0;title?' is not a "
                        "valid integer value");
}

TEST(CliFiles, DivisionByZeroExitsWithThree) {
  testing::TempDir dir;
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  model.UpdateFacing([&](TFacingParameter& f) { f.Perfs.R = 0; });
  const auto file = dir.Write("closed.abs", JobText(model));
  const auto good = dir.Write("good.abs", JobText(Construction()));
  const Outcome o = RunTool({file.string(), good.string()});
  // A stopped calculation gives status 3, and the next file is still computed and printed.
  EXPECT_EQ(o.status, 3);
  EXPECT_NE(o.err.find("closed.abs: calculation stopped: Division by zero"), std::string::npos);
  EXPECT_NE(o.out.find("good.abs"), std::string::npos);
}

TEST(CliFiles, NewerVersionIsAWarningOnly) {
  testing::TempDir dir;
  const auto file = dir.Write(
      "new.abs",
      "<ORVIK-Construction><Header><ProgramData><Version>4.0</Version><Release>0</Release>"
      "</ProgramData></Header></ORVIK-Construction>");
  const Outcome o = RunTool({file.string()});
  // The newer version only adds a warning on err; the status stays 0.
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.err.find("warning: The file being opened was created by a newer version of ORVIK."),
            std::string::npos);
}

// Jobs of earlier versions are text files under the same extension.
const std::filesystem::path kLegacyDir = std::filesystem::path(ORVIK_TEST_DATA_DIR) / "legacy";

TEST(CliLegacyFiles, ComputeLikeTheXmlFileOfTheSameConstruction) {
  // v24_perforated.abs by hand: a perforated board (millimetres in the file) without cloth
  // over 30 mm of 10000 Rayl/m and 50 mm of 7000 Rayl/m, with a reference curve.
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  model.UpdateLayer(1, [&](TModelParameters& p) { p.Thickness = 0.03; });
  model.UpdateLayer(1, [&](TModelParameters& p) { p.R1 = 10000; });
  model.UpdateLayer(0, [&](TModelParameters& p) { p.Thickness = 0.05; });
  model.UpdateLayer(0, [&](TModelParameters& p) { p.R1 = 7000; });
  model.UpdateFacing([](TFacingParameter& f) {
    f.IsPorCloth = false;
    f.Cloth.FlowRes = 100;
    f.Perfs.D = 0.025;
    f.Perfs.R = 0.0025;
    f.Perfs.Dl = 0.001;
    f.Perfs.d2 = 0.05;
    f.Perfs.PerfPattern = PPerfPattern::Square;
  });
  const double reference[21] = {0.05, 0.08, 0.12, 0.18, 0.25, 0.33, 0.42, 0.51, 0.60, 0.68, 0.75,
                                0.81, 0.86, 0.90, 0.92, 0.93, 0.94, 0.94, 0.93, 0.92, 0.90};
  // The 21 reference values cover bands 4 to 24, so band b takes reference[b - 4].
  for (int band = 4; band <= 24; ++band) model.SetReference(band, reference[band - 4]);
  testing::TempDir dir;
  const auto xml = dir.Write("perforated.abs", JobText(model));
  const auto legacy = kLegacyDir / "v24_perforated.abs";

  const Outcome o = RunTool({"--format", "json", legacy.string(), xml.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 2u);
  nlohmann::json fromLegacy = nlohmann::json::parse(lines[0]);
  nlohmann::json fromXml = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(fromLegacy["file"].get<std::string>(), legacy.string());
  // The two file names differ, so "file" is dropped before the whole objects are compared.
  fromLegacy.erase("file");
  fromXml.erase("file");
  EXPECT_EQ(fromLegacy, fromXml);
  // Not the default construction computed by mistake.
  EXPECT_NE(fromLegacy["alpha_random"],
            nlohmann::json::parse(RunTool({"--format", "json"}).out)["alpha_random"]);

  const Outcome text = RunTool({legacy.string()});
  EXPECT_EQ(text.status, 0);
  // Perfs.R of 0.0025 m shows as 5 mm holes, so the text gives the diameter (twice R); D of 0.025
  // gives 25 mm and Dl of 0.001 gives 1 mm.
  EXPECT_NE(text.out.find("Perforated board, square pattern: 5 mm holes at 25 mm, 1 mm thick"),
            std::string::npos)
      << text.out;
}

TEST(CliLegacyFiles, ProblemsNameTheLine) {
  testing::TempDir dir;
  const auto broken = kLegacyDir / "not_a_number.abs";
  // CRLF lines that are neither XML nor a text job file.
  const auto neither = dir.Write("neither.abs", "Shopping list\r\nmilk\r\n");
  const auto good = kLegacyDir / "v28.abs";
  const Outcome o = RunTool({"--format", "csv", broken.string(), neither.string(), good.string()});
  EXPECT_EQ(o.status, 2);
  const std::vector<std::string> err = Lines(o.err);
  ASSERT_EQ(err.size(), 2u) << o.err;
  // The text reader names the line and the value; a decimal comma is not accepted as a number.
  EXPECT_EQ(err[0], "orvik-calc: " + broken.string() + ": line 15: '0,05' is not a number");
  // Neither kind of job file: both reasons.
  EXPECT_EQ(err[1].rfind("orvik-calc: " + neither.string() + ": not an XML document (", 0), 0u)
      << err[1];
  EXPECT_NE(err[1].find("; as a text job file: line 2: 'milk' is not a version line"),
            std::string::npos)
      << err[1];
  // The good file is still computed, after the blocks that say why the others were not.
  EXPECT_EQ(Lines(o.out).size(), 2 * 3 + 28u);
  EXPECT_NE(o.out.find("\n\nfile," + good.string() + "\nfrequency_hz,"), std::string::npos)
      << o.out;
}

TEST(CliSave, WritesTheComputedConstruction) {
  testing::TempDir dir;
  const auto target = dir / "new.abs";
  Outcome o = RunTool({"--save", target.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  JobHeader job;
  Construction read;
  read.SetAbsorber(TAbsorber::taPanel);
  // read starts as a panel absorber, so finding it plain shows that ReadXmlJobFile replaced it
  // with the saved construction.
  ReadXmlJobFile(target, job, read);
  EXPECT_EQ(read.Absorber(), TAbsorber::taPlain);
  EXPECT_EQ(read.Layer(0).R1, 7000);

  // From a job file: the saved file describes the same construction.
  Construction panel;
  panel.SetAbsorber(TAbsorber::taPanel);
  panel.SetOnLightWall(true);
  const auto source = dir.Write("panel.abs", JobText(panel));
  // --save is combined with a job file. Computing the saved file gives identical CSV output, which
  // also shows that one file's CSV output does not include its path.
  o = RunTool({"--format", "csv", "--save", target.string(), source.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  const Outcome again = RunTool({"--format", "csv", target.string()});
  EXPECT_EQ(again.out, o.out);
}

TEST(CliSave, FailureIsReported) {
  testing::TempDir dir;
  // The folder does not exist; the tool must report it and create nothing.
  const auto target = dir / "no such folder" / "job.abs";
  const Outcome o = RunTool({"--save", target.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("Could not write \"" + target.string() + "\""), std::string::npos) << o.err;
  EXPECT_FALSE(std::filesystem::exists(target));
}

// A read-only job file stays as it is, even for root, whom permissions do not stop.
TEST(CliSave, ReadOnlyFileIsRefused) {
  testing::TempDir dir;
  const auto target = dir.Write("job.abs", "precious");
  // The permissions are 0444; the tool must refuse on its own check rather than rely on the write
  // failing.
  std::filesystem::permissions(target, std::filesystem::perms(0444));
  const Outcome o = RunTool({"--save", target.string()});
  EXPECT_EQ(o.status, 2);
  // With no job file the message names the default construction as its subject, followed by the
  // target and the reason.
  EXPECT_EQ(o.err, "orvik-calc: default construction: Could not write \"" + target.string() +
                       "\": the file is read-only\n");
  EXPECT_EQ(testing::ReadFile(target), "precious");
}

TEST(CliUsage, ErrorsAndHelp) {
  testing::TempDir dir;
  // A format it does not know and an unknown option both give status 2.
  EXPECT_EQ(RunTool({"--format", "xml"}).status, 2);
  EXPECT_EQ(RunTool({"--bogus"}).status, 2);
  // --save with two job files is refused, and the message names --save.
  const Outcome two = RunTool({"--save", (dir / "x.abs").string(), "a.abs", "b.abs"});
  EXPECT_EQ(two.status, 2);
  EXPECT_NE(two.err.find("--save"), std::string::npos);
  const Outcome help = RunTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--format"), std::string::npos);
}

// ---- the test specimen -------------------------------------------------------------

TEST(CliSpecimen, GivesTheRandomIncidenceOfThatSpecimen) {
  testing::TempDir dir;
  Construction slats;
  slats.SetAbsorber(TAbsorber::taSlat);
  const auto job = dir.Write("slats.abs", JobText(slats));
  // The specimen is given as width x height in metres.
  const Outcome o = RunTool({"--format", "json", "--specimen", "2.4x2.7", job.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  const nlohmann::json j = nlohmann::json::parse(o.out);
  CalculationResults small, standard;
  // The third argument is the specimen size. The tool's random-incidence absorption must follow
  // that specimen, while normal incidence must equal the standard result, so the specimen changes
  // only the former.
  Evaluate(slats, small, {2.4, 2.7});
  Evaluate(slats, standard);
  for (int band = 1; band < kBandCount; ++band) {
    EXPECT_EQ(j["alpha_random"][band].get<double>(), small.AlphaRandom[band]) << band;
    EXPECT_EQ(j["alpha_normal"][band].get<double>(), standard.AlphaNormal[band]) << band;
  }
  // Makes sure this specimen really changes the result, so the checks above are not met by chance.
  EXPECT_NE(small.AlphaRandom, standard.AlphaRandom);
  EXPECT_EQ(j["saa"].get<double>(), small.SAAValue);
}

TEST(CliSpecimen, AJobFilesOwnSpecimenIsComputedAndNamed) {
  testing::TempDir dir;
  Construction model;
  model.SetSpecimen({1.2, 5});
  const auto job = dir.Write("small.abs", JobText(model));
  CalculationResults r;
  Evaluate(model, r, {1.2, 5});
  const Outcome json = RunTool({"--format", "json", job.string()});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["alpha_random"][12].get<double>(), r.AlphaRandom[12]);
  const Outcome text = RunTool({job.string()});
  // The text names the specimen only when a job file holds one; the default construction prints no
  // specimen line.
  EXPECT_NE(text.out.find("\n  Specimen 1.2 x 5 m\n"), std::string::npos) << text.out;
  // The default construction says nothing of its standard specimen.
  EXPECT_EQ(RunTool({}).out.find("Specimen"), std::string::npos);
}

class CliBadSpecimen : public ::testing::TestWithParam<const char*> {};

TEST_P(CliBadSpecimen, IsRefusedWithExitTwo) {
  const Outcome o = RunTool({"--specimen", GetParam()});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("orvik-calc: --specimen: ", 0), 0u) << o.err;
  EXPECT_EQ(Lines(o.err).size(), 1u) << o.err;
}

// Each value breaks a rule: a zero, a negative, NaN, infinity, an overflow, one side only, decimal
// commas, empty sides, an empty string, three sides, a side below 0.1 m or above 100 m, and a huge
// side.
INSTANTIATE_TEST_SUITE_P(NotTwoPositiveFiniteSides, CliBadSpecimen,
                         ::testing::Values("0x2.7", "2.4x-1", "2.4xnan", "infx3", "1e999x2", "2.4",
                                           "2,4x2,7", "x", "", "2.4x2.7x3", "2.4x0.001", "0.09x2",
                                           "101x2", "2.4x1e300"),
                         testing::TextName());

// Sides from 0.1 m to 100 m: the limits themselves are sides, and a refusal names them.
TEST(CliSpecimen, TheLimitsAreNamedAndAreSides) {
  const Outcome tiny = RunTool({"--specimen", "2.4x0.001"});
  EXPECT_EQ(
      tiny.err,
      "orvik-calc: --specimen: specimen side '0.001' is not a side length from 0.1 m to 100 m\n");
  // 0.1 m and 100 m are both accepted, so the range includes its ends.
  EXPECT_EQ(RunTool({"--specimen", "0.1x100"}).status, 0);
}

// A job file holds the values the window takes: one that holds another is refused, naming the
// input in words, and the other files are still computed.
TEST(CliJobFiles, ValuesTheWindowRefusesAreRefused) {
  testing::TempDir dir;
  Construction negative;
  negative.SetLayerThickness(0, -0.05);
  const auto bad = dir.Write("negative.abs", JobText(negative));
  Construction fine;
  const auto good = dir.Write("fine.abs", JobText(fine));
  // A value the window refuses makes the status 2 and names the input in words, while fine.abs is
  // still computed.
  const Outcome o = RunTool({"--summary", bad.string(), good.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("negative.abs: inner layer, thickness: -0.05 m cannot be negative"),
            std::string::npos)
      << o.err;
  EXPECT_NE(o.out.find("fine.abs"), std::string::npos) << o.out;
  // An input the construction does not have may hold anything, as in the window.
  Construction unused;
  // Layer 1 is not used by this single-layer construction, so a negative thickness there is
  // accepted.
  unused.SetLayerThickness(1, -0.05);
  EXPECT_EQ(RunTool({dir.Write("unused.abs", JobText(unused)).string()}).status, 0);
  Construction small;
  small.SetSpecimen({2.4, 2.7});
  std::string text = JobText(small);
  // Replaces the specimen length in the XML text directly; 20 is the length of
  // "<length>2.7</length>".
  text.replace(text.find("<length>2.7</length>"), 20, "<length>0.05</length>");
  const Outcome side = RunTool({dir.Write("small.abs", text).string()});
  EXPECT_EQ(side.status, 2);
  EXPECT_NE(side.err.find("'0.05' is not a side length from 0.1 m to 100 m"), std::string::npos)
      << side.err;
}

TEST(CliSpecimen, SaveKeepsTheSpecimen) {
  testing::TempDir dir;
  const auto target = dir / "small.abs";
  // An upper-case X is accepted as the separator.
  ASSERT_EQ(RunTool({"--specimen", "2.4X2.7", "--save", target.string()}).status, 0);
  JobHeader job;
  Construction read;
  ReadXmlJobFile(target, job, read);
  EXPECT_EQ(read.Specimen(), (SpecimenSize{2.4, 2.7}));
}

// ---- one row of ratings per job file --------------------------------------------------

TEST(CliSummary, OneRowPerJobFile) {
  testing::TempDir dir;
  Construction slats, light;
  slats.SetAbsorber(TAbsorber::taSlat);
  light.SetOnLightWall(true);
  const auto a = dir.Write("slats.abs", JobText(slats));
  // The comma in this file name must not split the row: the first cell reads back as the whole
  // path.
  const auto b = dir.Write("light, wall.abs", JobText(light));
  const auto broken = dir.Write("broken.abs", "not a job");
  const Outcome o = RunTool({"--summary", a.string(), broken.string(), b.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("broken.abs"), std::string::npos);
  // The broken file gives no row, so there are 3 rows: the header and two job rows.
  const testing::CsvRows rows = testing::ReadCsv(o.out, ',');
  ASSERT_EQ(rows.size(), 3u) << o.out;
  EXPECT_EQ(rows[0][0], "file");
  EXPECT_EQ(rows[0][5], "saa");
  ASSERT_EQ(rows[0].size(), 12u);
  const std::pair<std::filesystem::path, const Construction*> expected[] = {{a, &slats},
                                                                            {b, &light}};
  for (int i = 0; i < 2; ++i) {
    const std::vector<std::string>& row = rows[i + 1];
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[0], expected[i].first.string());
    CalculationResults r;
    Evaluate(*expected[i].second, r);
    EXPECT_EQ(row[1], numtext::FormatFixed(r.AlphaWValue, 4, 2));
    EXPECT_EQ(row[2], r.ShapeIndicator);
    EXPECT_EQ(row[3], std::string(1, r.AbsorptionClass));
    EXPECT_EQ(row[4], numtext::FormatDecimals(r.NRCValue, 2));
    EXPECT_EQ(row[5], numtext::FormatDecimals(r.SAAValue, 2));
    for (int k : kRatedOctaves) {
      // Column 3 + k holds octave k; the five rating columns after the file name come first.
      EXPECT_EQ(row[3 + k], numtext::FormatDecimals(r.OctaveRounded[k], 2)) << k;
    }
  }
  // Two different constructions must give different rows.
  EXPECT_NE(rows[1], rows[2]);
}

TEST(CliSummary, TheDefaultConstructionHasNoFileAndOtherFormatsAreRefused) {
  const Outcome o = RunTool({"--summary"});
  ASSERT_EQ(o.status, 0);
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 2u);
  // The default construction's row starts with an empty file cell.
  EXPECT_EQ(lines[1][0], ',');
  // Asking for CSV explicitly gives the same summary; JSON is refused with nothing on out.
  EXPECT_EQ(RunTool({"--summary", "--format", "csv"}).out, o.out);
  const Outcome json = RunTool({"--summary", "--format", "json"});
  EXPECT_EQ(json.status, 2);
  EXPECT_EQ(json.out, "");
}

// ---- Layers constructions -----------------------------------------------------------------

// A Layers job in every format: the construction in words and the numbers of its stack.
TEST(CliLayers, EveryFormatComputesTheStack) {
  testing::TempDir dir;
  const Construction ceiling = testing::PerforatedCeiling();
  const auto file = dir.Write("ceiling.abs", JobText(ceiling));
  CalculationResults r;
  Evaluate(ceiling, r);

  const Outcome text = RunTool({file.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  // The stack is listed from the backing towards the room, numbered, with one line for each
  // element.
  EXPECT_NE(text.out.find("  Layers on a rigid wall, from the backing towards the room:\n"
                          "  1. air space 160 mm\n"
                          "  2. porous layer 40 mm of 12000 Rayl/m, Delany-Bazley model\n"
                          "  3. perforated board, square pattern: 8 mm holes at 20 mm, 12.5 mm "
                          "thick, open area 12.6%\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("NRC " + numtext::FormatDecimals(r.NRCValue, 2)), std::string::npos);

  const Outcome json = RunTool({"--format", "json", file.string()});
  ASSERT_EQ(json.status, 0);
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["alpha_random"][17].get<double>(), r.AlphaRandom[17]);
  EXPECT_EQ(j["surface_impedance"][10][1].get<double>(), r.SurfaceImpedance[10].Imaginary);
  EXPECT_EQ(j["alpha_w"].get<double>(), r.AlphaWValue);

  const Outcome csv = RunTool({"--format", "csv", file.string()});
  ASSERT_EQ(csv.status, 0);
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_EQ(lines.size(), 27u);
  // The row of 1 kHz: frequency, then the random-incidence absorption, as read back.
  const std::string row = lines[1 + 17 - 4];
  EXPECT_EQ(row.substr(0, row.find(',')), "1000");
  EXPECT_EQ(std::stod(row.substr(row.find(',') + 1)), r.AlphaRandom[17]);
}

TEST(CliLayers, SaveWritesTheStackAsItWasRead) {
  testing::TempDir dir;
  const auto file = dir.Write("all.abs", JobText(testing::EveryKind()));
  // --summary and --save work together; the copy must hold the same stored fields as the
  // construction that was read.
  const Outcome o = RunTool({"--summary", "--save", (dir / "copy.abs").string(), file.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  JobHeader job;
  Construction copy;
  ReadXmlJobFile(dir / "copy.abs", job, copy);
  EXPECT_TRUE(SameStoredFields(copy, testing::EveryKind()));
}

class CliRefusedStack : public ::testing::TestWithParam<testing::LayerRefusal> {};

// Exit status 2 and one line that names the element's position, its kind and the field.
TEST_P(CliRefusedStack, ExitsWithOneLineNamingElementAndField) {
  const testing::LayerRefusal& c = GetParam();
  testing::TempDir dir;
  // Each case supplies the layer stack and whether it stands on a light wall, and LayersJobText
  // turns that into a job file.
  const auto file = dir.Write("bad.abs", testing::LayersJobText(c.layers, c.lightWall));
  const Outcome o = RunTool({file.string()});
  EXPECT_EQ(o.status, kExitBadInput);
  EXPECT_EQ(o.out, "");
  const std::vector<std::string> lines = Lines(o.err);
  ASSERT_EQ(lines.size(), 1u) << o.err;
  // The one line starts with the program, the file and the element, and must also contain the
  // field.
  EXPECT_TRUE(lines[0].starts_with("orvik-calc: " + file.string() + ": " + c.element)) << o.err;
  EXPECT_NE(lines[0].find(c.field), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, CliRefusedStack,
                         ::testing::ValuesIn(testing::LayerRefusals()),
                         [](const ::testing::TestParamInfo<testing::LayerRefusal>& refusal) {
                           // Each test case is named after its refusal's name.
                           return std::string(refusal.param.name);
                         });

}  // namespace
}  // namespace orvik
