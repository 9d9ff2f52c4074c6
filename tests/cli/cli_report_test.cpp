// orvik-calc --report, in-process with a writer that records what it is asked to write: one
// PDF for a job, one per job in a folder, the page's snapshot, the units, the failures; and
// the hand-over of a report run when the tool draws no pages itself.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "cli/report_hand_over.h"
#include "driver/calculation.h"
#include "model/atomic_file.h"
#include "model/job_file.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

// Runs orvik-calc --report in process and checks what it asks a report writer to produce. RunTool
// gives RunCli a ReportSupport whose writer is a RecordingWriter, which keeps each Write call as a
// Written entry: the PDF path, the snapshot, the results and the units. Setting failWith makes
// Write throw a FileWriteError instead. The CliReport fixture writes job files into a temporary
// folder and runs the tool with its writer. The hand-over tests leave the writer out and set
// handOver, or set neither, to check that a report run is passed on whole or refused.
struct Written {
  std::filesystem::path pdf;
  ReportSnapshot snapshot;
  CalculationResults results;
  Units units;
};

class RecordingWriter : public ReportWriter {
 public:
  void Write(const std::filesystem::path& pdf, const ReportSnapshot& snapshot, const Construction&,
             const CalculationResults& results, Units units) override {
    // The throw comes before anything is recorded, so a failing write leaves written unchanged and
    // only err and the status show the failure.
    if (failWith) throw FileWriteError(*failWith);
    written.push_back({pdf, snapshot, results, units});
  }
  // One entry per Write call, in call order, which the tests expect to follow the order of the job
  // files on the command line.
  std::vector<Written> written;
  // Empty means every write succeeds. When set, its text is the FileWriteError message, which the
  // tool puts after the job file's name, as in "a.abs: r.pdf: Permission denied".
  std::optional<std::string> failWith;
};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// RunCli takes the whole command line, so the program name goes in front as the first argument;
// the hand-over test sees it passed on as "orvik-calc". Both streams are captured and returned
// with the status.
Outcome RunTool(std::vector<std::string> args, const ReportSupport& reports) {
  args.insert(args.begin(), "orvik-calc");
  std::ostringstream out, err;
  const int status = RunCli(args, out, err, reports);
  return {status, out.str(), err.str()};
}

class CliReport : public ::testing::Test {
 protected:
  // Only the absorber and the job name are set, and the job name is a single space unless one is
  // given; the header gets the version triple {"3.0", "4", "1"} and the current time. Returns the
  // path the document was written to.
  std::filesystem::path Job(const std::string& name, TAbsorber absorber,
                            const std::string& jobName = " ") {
    Construction model;
    model.SetAbsorber(absorber);
    JobHeader job;
    job.JobName = jobName;
    TOrvikState state;
    return dir.Write(name, JobDocumentText(job, model, state, {"3.0", "4", "1"},
                                           std::chrono::system_clock::now()));
  }
  // A fresh ReportSupport is built for each run but always points at the fixture's writer, so
  // every run in one test adds to the same written list; handOver stays empty.
  Outcome Run(std::vector<std::string> args) {
    ReportSupport reports;
    reports.writer = &writer;
    return RunTool(std::move(args), reports);
  }

  testing::TempDir dir;
  RecordingWriter writer;
};

TEST_F(CliReport, OneJobIntoOneFile) {
  const auto job = Job("hall.abs", TAbsorber::taSlat, "Hall");
  const auto pdf = dir / "hall report.pdf";
  const Outcome o = Run({"--report", pdf.string(), job.string()});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_NE(o.out.find("hall.abs"), std::string::npos);  // the results are printed as ever
  ASSERT_EQ(writer.written.size(), 1u);
  const Written& w = writer.written[0];
  EXPECT_EQ(w.pdf, pdf);
  EXPECT_EQ(w.units, Units::mm);
  EXPECT_EQ(w.snapshot.jobName, "Hall");
  EXPECT_EQ(w.snapshot.fileName, "hall.abs");
  EXPECT_EQ(w.snapshot.absorber, TAbsorber::taSlat);
  // The suffix keeps a space on each side; millimetres are the units when none are asked for.
  EXPECT_EQ(w.snapshot.lengthSuffix, " mm ");
  EXPECT_FALSE(w.snapshot.showNRC);
  // "d mmm yy"
  EXPECT_TRUE(w.snapshot.date.size() == 8 || w.snapshot.date.size() == 9) << w.snapshot.date;
  // The job file holds nothing but the absorber and the name, so results computed here from a
  // model with only the same absorber must equal what the tool passed on, exactly.
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  CalculationResults expected;
  Evaluate(model, expected);
  EXPECT_EQ(w.results.AlphaRandom, expected.AlphaRandom);
  // The caption is built with "." as the decimal separator.
  EXPECT_EQ(w.snapshot.alphaWCaption, AlphaWCaption(expected, "."));
}

TEST_F(CliReport, DefaultConstructionHasNoFileName) {
  // With no job file the default construction is reported into the named PDF, and the snapshot's
  // file name is empty.
  const Outcome o = Run({"--report", (dir / "default.pdf").string()});
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(writer.written.size(), 1u);
  EXPECT_EQ(writer.written[0].snapshot.fileName, "");
}

TEST_F(CliReport, SeveralJobsIntoAFolderNamedAfterThem) {
  const auto a = Job("a.abs", TAbsorber::taPlain);
  const auto b = Job("b.job.abs", TAbsorber::taPanel);
  const auto folder = dir / "reports" / "new";  // made as needed
  // The trailing "/" makes the argument a folder even though it does not exist yet. Each PDF is
  // named after its job with only the last extension replaced, so "b.job.abs" becomes "b.job.pdf".
  const Outcome o = Run({"--report", folder.string() + "/", a.string(), b.string()});
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(writer.written.size(), 2u);
  EXPECT_EQ(writer.written[0].pdf, folder / "a.pdf");
  EXPECT_EQ(writer.written[1].pdf, folder / "b.job.pdf");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(CliReport, AnExistingFolderNeedsNoSlash) {
  const auto a = Job("a.abs", TAbsorber::taPlain);
  // There is no trailing slash here: an existing directory is taken as a folder.
  const Outcome o = Run({"--report", dir.path().string(), a.string()});
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(writer.written.size(), 1u);
  EXPECT_EQ(writer.written[0].pdf, dir / "a.pdf");
}

TEST_F(CliReport, TwoJobsOfTheSameNameDoNotOverwriteEachOther) {
  std::filesystem::create_directories(dir / "x");
  std::filesystem::create_directories(dir / "y");
  const auto first = Job("x/job.abs", TAbsorber::taPlain);
  const auto second = Job("y/job.abs", TAbsorber::taSlat);
  // Both jobs map to out/job.pdf. The first one is written; the second is refused with "no report
  // written", which gives status 2, and the first report is kept.
  const Outcome o = Run({"--report", (dir / "out/").string(), first.string(), second.string()});
  EXPECT_EQ(o.status, 2);
  ASSERT_EQ(writer.written.size(), 1u);
  EXPECT_EQ(writer.written[0].snapshot.absorber, TAbsorber::taPlain);
  EXPECT_NE(o.err.find("y/job.abs: no report written"), std::string::npos) << o.err;
}

TEST_F(CliReport, OneFileForSeveralJobsIsRefused) {
  const auto a = Job("a.abs", TAbsorber::taPlain);
  const auto b = Job("b.abs", TAbsorber::taPlain);
  // A file target with two jobs is refused before anything is computed, so out stays empty and
  // nothing is written.
  const Outcome o = Run({"--report", (dir / "r.pdf").string(), a.string(), b.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_TRUE(writer.written.empty());
  EXPECT_NE(o.err.find("give a folder (ending in /) for several job files"), std::string::npos);
  EXPECT_EQ(o.out, "");
}

TEST_F(CliReport, InchesOnTheReport) {
  const Outcome o = Run({"--units", "inches", "--report", (dir / "r.pdf").string()});
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(writer.written.size(), 1u);
  EXPECT_EQ(writer.written[0].units, Units::inches);
  EXPECT_EQ(writer.written[0].snapshot.lengthSuffix, " in ");
  EXPECT_EQ(writer.written[0].snapshot.surfaceMassSuffix, " lb/ft²");
  // The job's own dimensions, not the imperial defaults, in inches.
  EXPECT_EQ(writer.written[0].snapshot.field(Parameter::InnerThickness), "1.968");
  // An unknown unit is a usage error with status 2.
  EXPECT_EQ(Run({"--units", "feet"}).status, 2);
}

TEST_F(CliReport, AFileThatCannotBeWrittenIsReported) {
  writer.failWith = "r.pdf: Permission denied";
  const auto a = Job("a.abs", TAbsorber::taPlain);
  const Outcome o = Run({"--report", (dir / "r.pdf").string(), a.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("a.abs: r.pdf: Permission denied"), std::string::npos) << o.err;
}

TEST_F(CliReport, AFolderThatCannotBeMadeIsReported) {
  const auto file = dir.Write("plain", "a file");
  // A folder cannot be made below an ordinary file. The error line gives the program, the folder
  // argument and then the system's reason, and nothing is written.
  const Outcome o = Run({"--report", (file / "sub/").string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_TRUE(writer.written.empty());
  EXPECT_NE(o.err.find("orvik-calc: " + (file / "sub/").string() + ": "), std::string::npos)
      << o.err;
}

TEST_F(CliReport, NoReportOfACalculationThatStopped) {
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  // A hole radius of zero stops the calculation. The tool exits with status 3, which is kept apart
  // from the 2 of bad input, and no report is written.
  model.UpdateFacing([&](TFacingParameter& f) { f.Perfs.R = 0; });
  TOrvikState state;
  const auto bad =
      dir.Write("closed.abs", JobDocumentText(JobHeader{}, model, state, {"3.0", "4", "1"},
                                              std::chrono::system_clock::now()));
  const Outcome o = Run({"--report", (dir / "r.pdf").string(), bad.string()});
  EXPECT_EQ(o.status, 3);
  EXPECT_TRUE(writer.written.empty());
}

TEST(CliReportHandOver, WithoutAWriterTheCommandLineIsHandedOver) {
  std::vector<std::string> handed;
  ReportSupport reports;
  // The callback receives the full command line, including the program name, and its return value
  // becomes the tool's exit status.
  reports.handOver = [&](const std::vector<std::string>& args) {
    handed = args;
    return 7;
  };
  // No writer is set, so --report passes the run on before anything is computed, whatever other
  // options come with it.
  Outcome o = RunTool({"--format", "csv", "--report", "r.pdf", "job.abs"}, reports);
  EXPECT_EQ(o.status, 7);
  EXPECT_EQ(o.out, "");  // nothing computed before the hand-over
  EXPECT_EQ(handed, (std::vector<std::string>{"orvik-calc", "--format", "csv", "--report", "r.pdf",
                                              "job.abs"}));
  // Runs without --report stay here.
  handed.clear();
  o = RunTool({"--format", "csv"}, reports);
  EXPECT_EQ(o.status, 0);
  EXPECT_TRUE(handed.empty());
}

TEST(CliReportHandOver, WithNeitherTheReportIsRefused) {
  // With neither a writer nor a hand-over, the report is refused with status 2.
  const Outcome o = RunTool({"--report", "r.pdf"}, ReportSupport{});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("cannot draw reports"), std::string::npos);
}

TEST(CliReportHandOver, TheReportToolIsBesideTheProgramOrInLibexec) {
  // There are two candidates, in order: beside the program, then libexec/orvik next to its bin
  // folder. The second is compared after lexically_normal because it may be built with "..".
  const std::vector<std::filesystem::path> candidates =
      ReportToolCandidates("/opt/orvik/bin/orvik-calc");
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], "/opt/orvik/bin/orvik-calc-report");
  EXPECT_EQ(candidates[1].lexically_normal(), "/opt/orvik/libexec/orvik/orvik-calc-report");
}

}  // namespace
}  // namespace orvik
