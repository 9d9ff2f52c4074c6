// Job files with the program's version: the stamp, the newer-version warning, and opening a
// file of either kind.
#include "driver/job_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/case_names.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

using testing::PrintTo;

// Puts the given fragment into the header right after the job info, so an empty fragment gives a
// job file with no program data at all; the model part is the same in every case, so the absorber
// read back shows that a warning does not stop the model from being read.
std::string WithProgramData(const std::string& programData) {
  return "<ORVIK-Construction><Header><JobInfo><JobNo>9</JobNo></JobInfo>" + programData +
         "</Header><Model><Absorber>1</Absorber></Model></ORVIK-Construction>";
}

struct WarningCase {
  const char* name;
  const char* programData;
  bool warns;
};

class NewerVersion : public ::testing::TestWithParam<WarningCase> {};

TEST_P(NewerVersion, WarnsOnlyForNewerFiles) {
  testing::TempDir dir;
  const auto file = dir.Write("job.abs", WithProgramData(GetParam().programData));
  JobHeader job;
  Construction model;
  TVersion version;
  std::vector<std::string> warnings;
  int headers = 0;
  JobOpenEvents events;
  events.warning = [&](const std::string& m) { warnings.push_back(m); };
  // Checks the job number inside the event, so the header is already filled when it fires, and
  // counts the calls so that it fires exactly once.
  events.headerRead = [&] {
    ++headers;
    EXPECT_EQ(job.JobNo, "9");
  };
  OpenXmlJobFile(file, job, model, version, events);
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(model.Absorber(), TAbsorber::taSlat);
  if (GetParam().warns) {
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], kNewerVersionMessage);
  } else {
    EXPECT_TRUE(warnings.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, NewerVersion,
    ::testing::Values(
        WarningCase{"NewerVersion",
                    "<ProgramData><Version>3.1</Version><Release>0</Release></ProgramData>", true},
        WarningCase{"ThisRelease",
                    "<ProgramData><Version>3.0</Version><Release>4</Release></ProgramData>", false},
        WarningCase{"NewerRelease",
                    "<ProgramData><Version>3.0</Version><Release>5</Release></ProgramData>", true},
        WarningCase{"OlderVersion",
                    "<ProgramData><Version>2.9</Version><Release>9</Release></ProgramData>", false},
        WarningCase{"VersionNotANumber", "<ProgramData><Version>four</Version></ProgramData>",
                    false},
        WarningCase{"NoProgramData", "", false}),
    testing::CaseName());

TEST(JobStamp, FromTheProgramVersion) {
  const ProgramStamp stamp = StampOf(TVersion());
  EXPECT_EQ(stamp.version, "3.0");
  EXPECT_EQ(stamp.release, "4");
  EXPECT_EQ(stamp.build, "1");
}

// Both readers see the same bytes: a file that changes while it is opened is not read half
// in one state and half in the other.
TEST(OpenJobFile, ReadsTheFileOnce) {
  // The file first holds text that is neither format; the legacy reader's start event then
  // overwrites it with a valid legacy job.
  testing::TempDir dir;
  const auto file = dir.Write("job.abs", "neither XML nor a job of the earlier versions\n");
  const std::string legacy =
      testing::ReadFile(std::filesystem::path(ORVIK_TEST_DATA_DIR) / "legacy" / "v28.abs");
  JobHeader job;
  Construction model;
  JobOpenEvents events;
  int started = 0;
  events.legacyStarted = [&] {
    ++started;
    dir.Write("job.abs", legacy);
  };
  // The open must still fail with a line-2 error from the text reader, which shows it parsed the
  // bytes read before the overwrite rather than the new ones.
  const JobOpenResult result = OpenJobFile(file, job, model, TVersion(), events);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(result.opened);
  EXPECT_NE(result.problem.find("as a text job file: line 2:"), std::string::npos)
      << result.problem;
  EXPECT_EQ(job.JobNo, " ");
}

// A file that cannot be read: one reason, and nothing of the job changed.
TEST(OpenJobFile, AFileThatCannotBeReadChangesNothing) {
  testing::TempDir dir;
  const auto fifo = dir / "pipe.abs";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Three paths that cannot be read as a job: a missing file, a FIFO with no writer, and the
  // directory itself.
  for (const auto& file : {dir / "missing.abs", fifo, dir.path()}) {
    SCOPED_TRACE(file);
    JobHeader job;
    Construction model;
    int headers = 0;
    JobOpenEvents events;
    events.headerRead = [&] { ++headers; };
    const JobOpenResult result = OpenJobFile(file, job, model, TVersion(), events);
    EXPECT_FALSE(result.opened);
    EXPECT_FALSE(result.partlyRead);
    EXPECT_EQ(result.format, JobOpenResult::Format::None);
    // The reason names the path and comes from no format reader, and no header event fires.
    EXPECT_NE(result.problem.find(file.string()), std::string::npos) << result.problem;
    EXPECT_EQ(result.problem.find("as a text job file"), std::string::npos) << result.problem;
    EXPECT_EQ(headers, 0);
  }
}

}  // namespace
}  // namespace orvik
