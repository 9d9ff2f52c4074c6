// orvik-calc's design studies end to end, in-process: the inputs of a job by machine name,
// sweeps whose rows equal single calculations of jobs holding their values, tolerance runs,
// and what is refused before anything is computed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "driver/calculation.h"
#include "model/job_file.h"
#include "model/named_inputs.h"
#include "support/csv_reader.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

// Drives orvik-calc in-process through RunTool, after writing each job with JobText into a
// temporary directory. The listing of inputs is checked in two ways: its text output against
// literal lines, and its JSON output against NamedInputs of the same construction. A sweep's rows
// are checked one by one against Evaluate of a job rebuilt with SetNamedValue and read back from
// its document text. JSON output is compared with CSV output, and output with one thread with
// output with two. Tolerance runs are checked for repeatability and for probabilities that add up
// to one, and a parameterised suite checks the refusals: status 2, nothing on stdout and one line
// on stderr.
std::string JobText(const Construction& model) {
  return JobDocumentText(JobHeader{}, model, TOrvikState{}, {"3.0", "4", "1"},
                         std::chrono::system_clock::now());
}

// A slat absorber of two layers on a light wall, as a job file.
Construction SlatJob() {
  // The listing test expects lightWall.*, inner.*, outer.* and slats.* inputs for this
  // construction, so changing any of these three settings changes that expected text.
  Construction m;
  m.SetAbsorber(TAbsorber::taSlat);
  m.SetTwoLayers(true);
  m.SetOnLightWall(true);
  return m;
}

TEST(CliListParameters, TheInputsOfTheJobWithUnitsAndValues) {
  testing::TempDir dir;
  const auto job = dir.Write("slats.abs", JobText(SlatJob()));
  // The text is compared byte for byte: each name is padded to a column, each value right-aligned,
  // then its SI unit.
  const Outcome text = RunTool({"--list-parameters", job.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "lightWall.depth         0.08 m\n"
            "lightWall.mass           6.5 kg/m2\n"
            "inner.thickness         0.05 m\n"
            "inner.flowResistivity   7000 Rayl/m\n"
            "outer.thickness         0.03 m\n"
            "outer.flowResistivity  10000 Rayl/m\n"
            "slats.depth            0.006 m\n"
            "slats.gap              0.006 m\n"
            "slats.width            0.084 m\n");
  // The JSON listing is checked against NamedInputs itself, not against literal text, so each
  // value compares as an exact double and each unit through SiUnitText.
  const Outcome json = RunTool({"--list-parameters", "--format", "json", job.string()});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json list = nlohmann::json::parse(json.out);
  const std::vector<NamedInput> inputs = NamedInputs(SlatJob());
  ASSERT_EQ(list.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(list[i]["name"], inputs[i].name);
    EXPECT_EQ(list[i]["value"].get<double>(), inputs[i].value);
    EXPECT_EQ(list[i]["unit"], SiUnitText(inputs[i].unit));
  }
  // Pins the end of the order to slats.width, as in the text listing above.
  EXPECT_EQ(list.back()["name"], "slats.width");
}

// Within the two decimals a rating is written with.
void ExpectRating(const std::string& field, double expected, const std::string& where) {
  // Allows half of the last written decimal plus 1e-9 for the binary form of the boundary; for
  // example, a field "0.65" accepts any computed value from 0.645 to 0.655.
  EXPECT_NEAR(testing::CsvNumber(field, '.'), expected, 0.005 + 1e-9) << where;
}

TEST(CliVary, AMapsRowsEqualSingleCalculationsOfJobsHoldingTheirValues) {
  testing::TempDir dir;
  const Construction base;
  const auto job = dir.Write("wall.abs", JobText(base));
  // 50 linear thicknesses from 0.02 to 0.2 times 50 log-spaced resistivities from 3000 to 60000
  // gives 2500 rows, plus the header, which makes 2501.
  const Outcome o = RunTool({"--vary", "inner.thickness=0.02:0.2:50", "--vary",
                             "inner.flowResistivity=3000:60000:50:log", job.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  // The sweep must write no warnings.
  EXPECT_EQ(o.err, "");
  const testing::CsvRows rows = testing::ReadCsv(o.out, ',');
  ASSERT_EQ(rows.size(), 2501u);
  // The varied names come first, in the order they were given, then the ratings and the six octave
  // columns, 13 columns in all.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"inner.thickness", "inner.flowResistivity",
                                               "alpha_w", "shape", "class", "nrc", "saa", "a125",
                                               "a250", "a500", "a1000", "a2000", "a4000"}));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    ASSERT_EQ(row.size(), 13u);
    // The values read back to the doubles computed: the job holding them is made from them.
    Construction model = base;
    ASSERT_EQ(SetNamedValue(model, "inner.thickness", std::stod(row[0])), std::nullopt);
    ASSERT_EQ(SetNamedValue(model, "inner.flowResistivity", std::stod(row[1])), std::nullopt);
    JobHeader header;
    Construction read;
    // Going through the document text means each row is compared with what a saved job holding
    // those values would compute, not only with the model in memory.
    ReadXmlJobDocument(JobText(model), header, read);
    CalculationResults r;
    Evaluate(read, r);
    const std::string where = "row " + std::to_string(i);
    ExpectRating(row[2], r.AlphaWValue, where);
    EXPECT_EQ(row[3], r.ShapeIndicator) << where;
    EXPECT_EQ(row[4], std::string(1, r.AbsorptionClass)) << where;
    ExpectRating(row[5], r.NRCValue, where);
    ExpectRating(row[6], r.SAAValue, where);
    // Columns 7 to 12 (a125 to a4000) map to OctaveRounded indices 3 to 8; for example, row[7] is
    // compared with OctaveRounded[3].
    for (int k = 0; k < 6; ++k) ExpectRating(row[7 + k], r.OctaveRounded[3 + k], where);
  }
  // The first input varies slowest, over the range given.
  EXPECT_EQ(rows[1][0], "0.02");
  EXPECT_EQ(rows[1][1], "3000");
  EXPECT_EQ(rows[2][0], "0.02");
  // Row 50 closes the first block of 50 with the highest resistivity, and row 51 starts the second
  // thickness, so the thickness changes between rows 50 and 51 but not within a block.
  EXPECT_EQ(rows[50][1], "60000");
  EXPECT_EQ(rows[51][0], rows[52][0]);
  EXPECT_NE(rows[50][0], rows[51][0]);
  // Row 2500, which is 50×50, holds the upper end of the thickness range.
  EXPECT_EQ(rows[2500][0], "0.2");
}

TEST(CliVary, JsonHasTheKeysOfTheCsvAndTheThreadsChangeNothing) {
  const std::vector<std::string> sweep = {"--vary", "inner.flowResistivity=2000:40000:9:log"};
  std::vector<std::string> csvArgs = sweep;
  // No job file and no --format are given; the output is still read as CSV.
  const Outcome csv = RunTool(csvArgs);
  std::vector<std::string> jsonArgs = sweep;
  jsonArgs.insert(jsonArgs.end(), {"--format", "json", "--threads", "1"});
  const Outcome json = RunTool(jsonArgs);
  // Reruns the same sweep with "--threads 2" in place of "1"; the JSON must come out identical
  // byte for byte.
  jsonArgs.back() = "2";
  const Outcome twoThreads = RunTool(jsonArgs);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, twoThreads.out);
  const nlohmann::ordered_json points = nlohmann::ordered_json::parse(json.out);
  const testing::CsvRows rows = testing::ReadCsv(csv.out, ',');
  // Nine points give nine JSON objects and ten CSV lines, the header included.
  ASSERT_EQ(points.size(), 9u);
  ASSERT_EQ(rows.size(), 10u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    std::vector<std::string> keys;
    // ordered_json keeps the key order of the document, so the keys can be compared in sequence
    // with the CSV header.
    for (const auto& [key, value] : points[i].items()) keys.push_back(key);
    EXPECT_EQ(keys, rows[0]);
    // With one varied input, column 0 is that input, alpha_w is column 1, class is column 3 and
    // a4000 is column 11; the values must parse to the same doubles in both formats.
    EXPECT_EQ(points[i]["inner.flowResistivity"].get<double>(), std::stod(rows[i + 1][0]));
    EXPECT_EQ(points[i]["alpha_w"].get<double>(), std::stod(rows[i + 1][1]));
    EXPECT_EQ(points[i]["class"], rows[i + 1][3]);
    EXPECT_EQ(points[i]["a4000"].get<double>(), std::stod(rows[i + 1][11]));
  }
}

// One refused command line: name becomes the test's name through the lambda at the instantiation,
// args omit the program name, and message is the text after the "orvik-calc: " prefix.
struct Refused {
  std::string name;
  std::vector<std::string> args;
  std::string message;
};

class CliDesignRefusals : public ::testing::TestWithParam<Refused> {};

// Every refusal must exit with status 2, write nothing to stdout and write exactly one prefixed
// line to stderr.
TEST_P(CliDesignRefusals, ExitWithStatus2BeforeAnythingIsWritten) {
  const Outcome o = RunTool(GetParam().args);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "orvik-calc: " + GetParam().message + "\n");
}

// None of these command lines name a job file, so each refusal comes from the options alone.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliDesignRefusals,
    ::testing::Values(
        Refused{"NegativeThickness",
                {"--vary", "inner.thickness=-0.01:0.1:12"},
                "--vary: inner.thickness = -0.01: cannot be negative"},
        Refused{"UnknownInput",
                {"--vary", "inner.flowRes=1000:2000:3"},
                "--vary: there is no input named \"inner.flowRes\""},
        Refused{"MalformedRange",
                {"--vary", "inner.thickness=0.02:0.2"},
                "--vary inner.thickness=0.02:0.2: give NAME=FROM:TO:COUNT[:log]"},
        Refused{"ThreeInputs",
                {"--vary", "inner.thickness=0.02:0.2:2", "--vary",
                 "inner.flowResistivity=1000:2000:2", "--vary", "inner.thickness=0.02:0.2:2"},
                "--vary is given at most twice (a map over two inputs)"},
        Refused{"TextFormat",
                {"--vary", "inner.thickness=0.02:0.2:3", "--format", "text"},
                "--vary writes csv or json"},
        Refused{"WithSummary",
                {"--vary", "inner.thickness=0.02:0.2:3", "--summary"},
                "--vary cannot be combined with --summary"},
        Refused{"SweepAndTolerance",
                {"--vary", "inner.thickness=0.02:0.2:3", "--tolerance", "inner.thickness=5%"},
                "--list-parameters, --vary and --tolerance are run one at a time"},
        Refused{"NegativeTolerance",
                {"--tolerance", "inner.thickness=-5%"},
                "--tolerance: inner.thickness: the tolerance must be a number of at least 0"},
        Refused{"MalformedTolerance",
                {"--tolerance", "inner.thickness=5%:wide"},
                "--tolerance inner.thickness=5%:wide: give NAME=P% or NAME=A, optionally with "
                ":normal"},
        Refused{"ToleranceAsCsv",
                {"--tolerance", "inner.thickness=5%", "--format", "csv"},
                "--tolerance writes text or json"},
        Refused{"FitAndSweep",
                {"--fit", "measured.csv", "--vary", "inner.thickness=0.02:0.2:3"},
                "--fit cannot be combined with --list-parameters, --vary or --tolerance"},
        Refused{
            "SeedWithoutTolerance", {"--seed", "3"}, "--seed belongs to --vary or --tolerance"}),
    [](const ::testing::TestParamInfo<Refused>& r) { return r.param.name; });

// Combines a relative tolerance (20 %) with an absolute one (0.005, normally distributed), over
// 500 samples.
TEST(CliTolerance, RepeatsWithItsSeedAndGivesTheClassProbabilities) {
  const std::vector<std::string> args = {"--tolerance", "inner.flowResistivity=20%",
                                         "--tolerance", "inner.thickness=0.005:normal",
                                         "--samples",   "500",
                                         "--format",    "json"};
  const Outcome first = RunTool(args);
  ASSERT_EQ(first.status, 0) << first.err;
  // A second run without --seed repeats the first exactly; adding "--seed 2" must change the
  // output.
  EXPECT_EQ(RunTool(args).out, first.out);
  std::vector<std::string> seeded = args;
  seeded.insert(seeded.end(), {"--seed", "2"});
  EXPECT_NE(RunTool(seeded).out, first.out);

  const nlohmann::json j = nlohmann::json::parse(first.out);
  EXPECT_EQ(j["samples"], 500);
  double total = 0;
  // The five classes and "-" together must take all of the probability.
  for (const char* c : {"A", "B", "C", "D", "E", "-"})
    total += j["class_probability"][c].get<double>();
  EXPECT_NEAR(total, 1, 1e-12);
  for (const char* rating : {"alpha_w", "nrc", "saa"}) {
    // The percentiles of each rating must be ordered p5 ≤ p50 ≤ p95.
    EXPECT_LE(j[rating]["p5"].get<double>(), j[rating]["p50"].get<double>()) << rating;
    EXPECT_LE(j[rating]["p50"].get<double>(), j[rating]["p95"].get<double>()) << rating;
  }
  for (const char* octave : {"125", "250", "500", "1000", "2000", "4000"}) {
    EXPECT_TRUE(j["octave"][octave].contains("p95")) << octave;
  }
}

TEST(CliTolerance, ZeroToleranceGivesTheJobsOwnClassWithCertainty) {
  testing::TempDir dir;
  const Construction model = SlatJob();
  CalculationResults r;
  Evaluate(model, r);
  const auto job = dir.Write("slats.abs", JobText(model));
  // With 0 % on slats.gap every sample is the job itself, so the job's own class must get 100.0
  // and every other class 0.0; r is evaluated directly from the model, not from the file.
  const Outcome o = RunTool({"--tolerance", "slats.gap=0%", "--samples", "20", job.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::string own(1, r.AbsorptionClass);
  // The text lists the classes in a row and their probabilities beneath ("0.0 %" each).
  const auto words = [](const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string word; in >> word;) w.push_back(word);
    return w;
  };
  std::istringstream lines(o.out);
  std::vector<std::string> classes, probabilities;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Absorption class")) classes = words(line);
    if (line.starts_with("Probability")) probabilities = words(line);
  }
  // The class line holds "Absorption", "class" and six classes, eight words in all; the
  // probability line holds "Probability" followed by six pairs of number and "%", thirteen words
  // in all.
  ASSERT_EQ(classes.size(), 8u) << o.out;
  ASSERT_EQ(probabilities.size(), 13u) << o.out;
  for (std::size_t k = 0; k < 6; ++k) {
    // For k = 0, classes[2] is the first class, probabilities[1] is its number and
    // probabilities[2] is its "%".
    EXPECT_EQ(probabilities[1 + 2 * k], classes[2 + k] == own ? "100.0" : "0.0") << o.out;
  }
}

}  // namespace
}  // namespace orvik
