// Running out of memory is a failure like any other: reported, never taken for a value.
#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <sstream>

#include "cli/cli.h"
#include "model/job_file.h"
#include "support/controlled_allocator.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

constexpr size_t kMiB = 1024 * 1024;

std::string JobWithNotes(size_t size) {
  JobHeader job;
  job.JobNo = "J-7";
  job.Notes = {std::string(size, 'n')};
  Construction model;
  TOrvikState state;
  return JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
}

// What orvik-calc prints for one job file as CSV.
std::string CsvOf(const std::filesystem::path& file) {
  std::ostringstream out, err;
  RunCli({"orvik-calc", "--format", "csv", file.string()}, out, err);
  return out.str();
}

TEST(OutOfMemory, OrvikCalcReportsItAndGoesOn) {
  testing::TempDir dir;
  const auto big = dir.Write("big.abs", JobWithNotes(2 * kMiB));
  const auto small = dir.Write("small.abs", JobWithNotes(10));
  std::ostringstream out, err;
  int status = 0;
  {
    const testing::FailLargeAllocations failing(kMiB);
    status = RunCli({"orvik-calc", "--format", "csv", big.string(), small.string()}, out, err);
  }
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.str(), "orvik-calc: " + big.string() + ": out of memory\n");
  // big.abs: its name and the problem; small.abs: its name, bands and ratings.
  EXPECT_EQ(out.str(), "file," + big.string() + "\nerror,out of memory\n\nfile," + small.string() +
                           "\n" + CsvOf(small));
}

// The header's marker texts stand for a value that does not convert; memory that runs out
// while the header is read stops the reading.
TEST(OutOfMemory, TheJobHeaderIsNotTakenForUnreadable) {
  const std::string document = JobWithNotes(2 * kMiB);
  JobHeader job;
  Construction model;
  {
    const testing::FailLargeAllocations failing(kMiB);
    EXPECT_THROW(ReadXmlJobDocument(document, job, model), std::bad_alloc);
  }
  EXPECT_NE(job.JobNo, "a");
  EXPECT_NE(job.LegacyLines[0], "f");
}

TEST(FailLargeAllocations, FailsOnlyWhileItLives) {
  {
    const testing::FailLargeAllocations failing(kMiB);
    EXPECT_THROW(std::string(2 * kMiB, 'x'), std::bad_alloc);
    EXPECT_NO_THROW(std::string(1000, 'x'));
  }
  EXPECT_NO_THROW(std::string(2 * kMiB, 'x'));
}

}  // namespace
}  // namespace orvik
