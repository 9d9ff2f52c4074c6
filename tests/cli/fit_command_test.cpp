// orvik-calc --fit end to end, in-process: a construction's unknowns recovered from its own
// spectrum as a certificate gives it, the text and JSON results, the fitted job saved, and
// every refusal as one line with exit status 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "driver/calculation.h"
#include "driver/job_io.h"
#include "model/job_file.h"
#include "model/named_inputs.h"
#include "model/number_text.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

// Tests --fit against a certificate computed from ClothedBoard(14000, 250), starting from a job of
// ClothedBoard(7000, 100), so the fit must recover the true flow resistivity and cloth resistance.
// The fixture writes both files into a temporary directory before each test. The tests read the
// JSON and text results, reopen the saved fitted job, and use a two-layer construction whose
// thicknesses cannot be told apart to check how trade-offs are reported. A parameterised suite
// replaces the JOB and CERT placeholders with the fixture's paths and expects kExitBadInput, an
// empty stdout and one line on stderr.
std::string JobText(const Construction& model) {
  JobHeader job;
  TOrvikState state;
  return JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
}

// A perforated board with a porous cloth on a layer of wool.
Construction ClothedBoard(double flowResistivity, double clothResistance) {
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  // The cloth is switched on in the facing before cloth.flowResistance is set by name.
  model.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
  // An empty result means the value was set; EXPECT_FALSE records a failure, but the model is
  // still returned.
  EXPECT_FALSE(SetNamedValue(model, "inner.flowResistivity", flowResistivity));
  EXPECT_FALSE(SetNamedValue(model, "cloth.flowResistance", clothResistance));
  return model;
}

// A certificate of a construction: a heading and its bands from 100 Hz to 5 kHz, each with
// its absorption written to the last digit.
std::string Certificate(const Construction& model) {
  CalculationResults results;
  Evaluate(model, results);
  std::string text = "# Reverberation room, 10.8 m2\n";
  // Bands 7 to 24 inclusive are 18 bands, which the JSON test expects to run from 100 Hz to 5000
  // Hz. Each line is a frequency to 6 significant digits, a tab and the absorption at the same
  // index.
  for (int band = 7; band <= 24; ++band) {
    text += numtext::FormatGeneral(ThirdOctaveFrequencies[static_cast<size_t>(band)], 6) + "\t" +
            numtext::XmlFloatToStr(results.AlphaRandom[static_cast<size_t>(band)]) + "\n";
  }
  return text;
}

class FitCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The start values 7000 and 100 differ from the certificate's 14000 and 250, which is why
    // rms_before is expected to exceed 0.05.
    job = dir.Write("job.abs", JobText(ClothedBoard(7000, 100))).string();
    certificate = dir.Write("cert.txt", Certificate(ClothedBoard(14000, 250))).string();
  }
  testing::TempDir dir;
  std::string job;
  std::string certificate;
};

TEST_F(FitCommand, RecoversTheUnknownsAndSaysHowWellTheyAreDetermined) {
  const Outcome o = RunTool({"--fit", certificate, "--free", "inner.flowResistivity", "--free",
                             "cloth.flowResistance", "--format", "json", job});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const nlohmann::json j = nlohmann::json::parse(o.out);
  // Both recovered values must lie within 1 % of the truth (140 of 14000, 2.5 of 250).
  EXPECT_NEAR(j["parameters"]["inner.flowResistivity"].get<double>(), 14000, 140);
  EXPECT_NEAR(j["parameters"]["cloth.flowResistance"].get<double>(), 250, 2.5);
  for (const char* name : {"inner.flowResistivity", "cloth.flowResistance"}) {
    const nlohmann::json& interval = j["intervals"][name];
    ASSERT_TRUE(interval.is_array()) << name;
    // Each reported interval must contain its fitted value.
    EXPECT_LE(interval[0].get<double>(), j["parameters"][name].get<double>()) << name;
    EXPECT_GE(interval[1].get<double>(), j["parameters"][name].get<double>()) << name;
  }
  EXPECT_GT(j["rms_before"].get<double>(), 0.05);
  EXPECT_LT(j["rms_after"].get<double>(), 0.001);
  CalculationResults truth;
  Evaluate(ClothedBoard(14000, 250), truth);
  // Compared exactly: the certificate holds every digit of the true spectrum, and the fitted
  // values, within 1 %, must give the same rating.
  EXPECT_EQ(j["alpha_w_measured"].get<double>(), truth.AlphaWValue);
  EXPECT_EQ(j["alpha_w_fitted"].get<double>(), truth.AlphaWValue);
  EXPECT_EQ(j["class_fitted"], std::string(1, truth.AbsorptionClass));
  EXPECT_EQ(j["bands_hz"].size(), 18u);
  EXPECT_EQ(j["bands_hz"][0], 100);
  EXPECT_EQ(j["bands_hz"][17], 5000);
  EXPECT_EQ(j["residuals"].size(), 18u);
  // With both free inputs determined, no trade-off is expected.
  EXPECT_TRUE(j["trade_offs"].empty());
  EXPECT_LT(j["evaluations"].get<int>(), 2000);
}

TEST_F(FitCommand, TextAndTheFittedJobSaved) {
  const std::string saved = (dir / "fitted.abs").string();
  // Only inner.flowResistivity is given bounds, 3000 to 30000; the text must show them next to its
  // start value 7000 from the job.
  const Outcome o = RunTool({"--fit", certificate, "--free", "inner.flowResistivity=3000:30000",
                             "--free", "cloth.flowResistance", "--save", saved, job});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(
      o.out.find("Fit of " + job + " to " + certificate + ": 18 bands from 100 Hz to 5000 Hz"),
      std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("inner.flowResistivity       7000"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("3000 to 30000"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find(" Rayl/m\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("RMS before "), std::string::npos);
  EXPECT_NE(o.out.find("\u03b1w measured "), std::string::npos);
  EXPECT_NE(o.out.find("  Frequency  Measured  Fitted  Residual\n"), std::string::npos);

  JobHeader header;
  Construction fitted;
  // The saved job is reopened from disk: the fitted values must be near the truth and the absorber
  // type must be kept.
  ASSERT_TRUE(OpenJobFile(saved, header, fitted, TVersion()).opened);
  EXPECT_NEAR(*NamedValue(fitted, "inner.flowResistivity"), 14000, 140);
  EXPECT_NEAR(*NamedValue(fitted, "cloth.flowResistance"), 250, 2.5);
  EXPECT_EQ(fitted.Absorber(), TAbsorber::taPerforated);
}

TEST_F(FitCommand, InputsTheDataDoNotDetermine) {
  // Two layers of one material: only their total thickness shapes the spectrum.
  Construction twoLayers;
  twoLayers.SetTwoLayers(true);
  // The certificate is computed with these values; inner.thickness is changed to 0.07 only
  // afterwards, so the starting job differs from the spectrum.
  ASSERT_FALSE(SetNamedValue(twoLayers, "outer.flowResistivity", 7000));
  const std::string spectrum = dir.Write("two.txt", Certificate(twoLayers)).string();
  ASSERT_FALSE(SetNamedValue(twoLayers, "inner.thickness", 0.07));
  const std::string start = dir.Write("two.abs", JobText(twoLayers)).string();
  const Outcome o =
      RunTool({"--fit", spectrum, "--free", "inner.thickness", "--free", "outer.thickness", start});
  ASSERT_EQ(o.status, 0) << o.err;
  // Only the total thickness matters here, so the fit reports the two thicknesses as fully
  // anti-correlated.
  EXPECT_NE(o.out.find("inner.thickness and outer.thickness trade off (correlation -1.00)"),
            std::string::npos)
      << o.out;
  size_t count = 0;
  // Counts every occurrence by searching again from one character past the last match; two are
  // expected, one for each free input.
  for (size_t at = o.out.find("not determined by these data"); at != std::string::npos;
       at = o.out.find("not determined by these data", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u) << o.out;
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> args;  // JOB and CERT stand for the files
  const char* message;            // the line after "orvik-calc: "
};

// Lets gtest print a case by its name rather than as raw bytes in failure messages.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

// Takes the FitCommand fixture so that the JOB and CERT files exist before each case runs.
class FitCommandRefusal : public FitCommand, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FitCommandRefusal, ExitsWithOneLine) {
  std::vector<std::string> args;
  for (const std::string& a : GetParam().args) {
    args.push_back(a == "JOB" ? job : a == "CERT" ? certificate : a);
  }
  const Outcome o = RunTool(args);
  EXPECT_EQ(o.status, kExitBadInput);
  EXPECT_EQ(o.out, "");
  std::string expected = std::string("orvik-calc: ") + GetParam().message + "\n";
  // Only the first "CERT" in an expected message is replaced with the certificate's path.
  const size_t at = expected.find("CERT");
  if (at != std::string::npos) expected.replace(at, 4, certificate);
  EXPECT_EQ(o.err, expected);
}

// With a range given, the unknown name is reported without the "--free ..." prefix that
// UnknownName carries.
INSTANTIATE_TEST_SUITE_P(
    Fit, FitCommandRefusal,
    ::testing::Values(
        RefusalCase{"UnknownName",
                    {"--fit", "CERT", "--free", "inner.sigma", "JOB"},
                    "--free inner.sigma: there is no input named \"inner.sigma\""},
        RefusalCase{"UnknownNameWithRange",
                    {"--fit", "CERT", "--free", "inner.sigma=1:2", "JOB"},
                    "there is no input named \"inner.sigma\""},
        RefusalCase{"Reversed",
                    {"--fit", "CERT", "--free", "inner.flowResistivity=30000:3000", "JOB"},
                    "the bounds of \"inner.flowResistivity\" are reversed or equal: 30000 is not "
                    "below 3000"},
        RefusalCase{"OutsideTheValidRange",
                    {"--fit", "CERT", "--free", "inner.thickness=-0.01:0.1", "JOB"},
                    "the lower bound of \"inner.thickness\", -0.01, is outside its valid range: "
                    "cannot be negative"},
        RefusalCase{"NotARange",
                    {"--fit", "CERT", "--free", "inner.thickness=0.1", "JOB"},
                    "--free inner.thickness=0.1: \"0.1\" is not a range LOWER:UPPER in SI units "
                    "(such as 3000:30000)"},
        RefusalCase{"Unreadable",
                    {"--fit", "missing.txt", "--free", "inner.thickness", "JOB"},
                    "missing.txt: cannot be read"},
        RefusalCase{
            "NoFreeInput", {"--fit", "CERT", "JOB"}, "--fit needs at least one --free NAME"},
        RefusalCase{
            "FreeWithoutFit", {"--free", "inner.thickness", "JOB"}, "--free needs --fit MEASURED"},
        RefusalCase{"TwoJobs",
                    {"--fit", "CERT", "--free", "inner.thickness", "JOB", "JOB"},
                    "--fit fits one construction; give one job file"},
        RefusalCase{"Csv",
                    {"--fit", "CERT", "--free", "inner.thickness", "--format", "csv", "JOB"},
                    "--fit prints text or json, not csv"}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST_F(FitCommand, FewerBandsThanFreeInputs) {
  // One band against two free inputs must be refused before any fit is attempted.
  const std::string oneBand = dir.Write("one.txt", "1000\t0.8\n").string();
  const Outcome o = RunTool(
      {"--fit", oneBand, "--free", "inner.flowResistivity", "--free", "cloth.flowResistance", job});
  EXPECT_EQ(o.status, kExitBadInput);
  EXPECT_EQ(o.err, "orvik-calc: the measured spectrum has 1 band, fewer than the 2 free inputs\n");
}

TEST_F(FitCommand, ABadLineOfTheMeasuredFile) {
  // 6300 Hz lies above 5000 Hz, and lines are counted from 1, so the second line is reported.
  const std::string bad = dir.Write("bad.txt", "100\t0.3\n6300\t0.9\n").string();
  const Outcome o = RunTool({"--fit", bad, "--free", "inner.flowResistivity", job});
  EXPECT_EQ(o.status, kExitBadInput);
  EXPECT_EQ(o.err, "orvik-calc: " + bad +
                       ": line 2: 6300 Hz is not a third-octave band from 50 Hz to 5000 Hz\n");
}

}  // namespace
}  // namespace orvik
