// Job files with the program's version: the stamp and the newer-version warning.
#include "driver/job_io.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orvik {
namespace {

std::string WithProgramData(const std::string& programData) {
  return "<ORVIK-Construction><Header><JobInfo><JobNo>9</JobNo></JobInfo>" + programData +
         "</Header><Model><Absorber>1</Absorber></Model></ORVIK-Construction>";
}

struct WarningCase {
  const char* programData;
  bool warns;
};

class NewerVersion : public ::testing::TestWithParam<WarningCase> {};

TEST_P(NewerVersion, WarnsOnlyForNewerFiles) {
  testing::TempDir dir;
  const auto file = dir.Write("job.abs", WithProgramData(GetParam().programData));
  TJob job;
  TOrvikModel model;
  TVersion version;
  std::vector<std::string> warnings;
  int headers = 0;
  JobOpenEvents events;
  events.warning = [&](const std::string& m) { warnings.push_back(m); };
  events.headerRead = [&] {
    ++headers;
    EXPECT_EQ(job.JobNo, "9");
  };
  OpenXmlJobFile(file, job, model, version, events);
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(model.getAbsorber(), TAbsorber::taSlat);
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
        WarningCase{"<ProgramData><Version>3.1</Version><Release>0</Release></ProgramData>", true},
        WarningCase{"<ProgramData><Version>3.0</Version><Release>4</Release></ProgramData>", false},
        WarningCase{"<ProgramData><Version>3.0</Version><Release>5</Release></ProgramData>", true},
        WarningCase{"<ProgramData><Version>2.9</Version><Release>9</Release></ProgramData>", false},
        WarningCase{"<ProgramData><Version>four</Version></ProgramData>", false},
        WarningCase{"", false}));

TEST(JobStamp, FromTheProgramVersion) {
  const ProgramStamp stamp = StampOf(TVersion());
  EXPECT_EQ(stamp.version, "3.0");
  EXPECT_EQ(stamp.release, "4");
  EXPECT_EQ(stamp.build, "1");
}

}  // namespace
}  // namespace orvik
