// orvik-calc --report when memory runs out while a page is drawn: that job's report fails
// with "out of memory" and the run goes on; and the child process each page is drawn in,
// which turns the ways the drawing can end into failures of that report only.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "app/report/child_process.h"
#include "app/report/pdf_report_writer.h"
#include "cli/cli.h"
#include "model/atomic_file.h"
#include "model/job_file.h"

namespace orvik {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitWorks = false;  // the sanitizer reserves terabytes
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceLimitWorks = false;
#else
constexpr bool kAddressSpaceLimitWorks = true;
#endif
#else
constexpr bool kAddressSpaceLimitWorks = true;
#endif

// The process's address space now, in bytes.
rlim_t AddressSpace() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Draws every report with the tool's writer, but that of `tight` with the address space
// limited to what the process has plus `room`: far too little to draw a page.
class TightMemoryWriter : public ReportWriter {
 public:
  TightMemoryWriter(std::string tight, rlim_t room) : tight_(std::move(tight)), room_(room) {}

  void Write(const std::filesystem::path& pdf, const ReportSnapshot& snapshot,
             const Construction& model, const CalculationResults& results, Units units) override {
    if (pdf.filename() != tight_) return writer_.Write(pdf, snapshot, model, results, units);
    struct rlimit before {};
    ::getrlimit(RLIMIT_AS, &before);
    struct rlimit limited = before;
    limited.rlim_cur = AddressSpace() + room_;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limited), 0);
    try {
      writer_.Write(pdf, snapshot, model, results, units);
    } catch (...) {
      ::setrlimit(RLIMIT_AS, &before);
      throw;
    }
    ::setrlimit(RLIMIT_AS, &before);
  }

 private:
  PdfReportWriter writer_;
  std::string tight_;
  rlim_t room_;
};

TEST(ReportOutOfMemory, FailsThatReportOnlyAndTheRunGoesOn) {
  if (!kAddressSpaceLimitWorks) GTEST_SKIP() << "no address-space limit under the sanitizer";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path folder = dir.path().toStdString();
  std::vector<std::string> args = {"orvik-calc", "--format", "csv", "--report",
                                   (folder / "out").string() + "/"};
  for (const char* name : {"a.abs", "big.abs", "c.abs"}) {
    TOrvikState state;
    std::ofstream(folder / name) << JobDocumentText(
        JobHeader{}, Construction{}, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
    args.push_back((folder / name).string());
  }
  TightMemoryWriter writer("big.pdf", 0);
  ReportSupport reports;
  reports.writer = &writer;
  std::ostringstream out, err;
  const int status = RunCli(args, out, err, reports);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.str(), "orvik-calc: " + (folder / "big.abs").string() + ": out of memory\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "out" / "a.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out" / "big.pdf"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "out" / "c.pdf"));
  // The results of all three are printed, the report of the second failing after them.
  const std::string printed = out.str();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 3 * 28 + 2);
}

// ---- the child process ---------------------------------------------------------------

TEST(ChildProcess, WorkThatEndsNormallyReturns) {
  QTemporaryDir dir;
  const std::filesystem::path file = (dir.path() + "/made").toStdString();
  RunInChildProcess([&] { std::ofstream(file) << "made in the child"; }, "The work");
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "made in the child");
}

TEST(ChildProcess, ItsExceptionsAreFailuresHere) {
  try {
    RunInChildProcess([] { throw FileWriteError("Could not write \"x.pdf\": Permission denied"); },
                      "The work");
    ADD_FAILURE() << "no FileWriteError";
  } catch (const FileWriteError& e) {
    EXPECT_STREQ(e.what(), "Could not write \"x.pdf\": Permission denied");
  }
  EXPECT_THROW(RunInChildProcess([] { throw std::bad_alloc(); }, "The work"), std::bad_alloc);
}

// Where no one can catch it, memory that runs out would end the process: the child's end
// still says what it was.
void (*volatile g_throwBadAlloc)() = [] { throw std::bad_alloc(); };
void ThrowWhereNothingCatches() noexcept {
  g_throwBadAlloc();
}

TEST(ChildProcess, MemoryThatRunsOutWhereNothingCatchesIsOutOfMemoryHere) {
  EXPECT_THROW(RunInChildProcess([] { ThrowWhereNothingCatches(); }, "The work"), std::bad_alloc);
}

TEST(ChildProcess, AChildEndedByASignalIsAFailureNamingIt) {
  try {
    RunInChildProcess([] { std::raise(SIGKILL); }, "The report r.pdf");
    ADD_FAILURE() << "no FileWriteError";
  } catch (const FileWriteError& e) {
    EXPECT_STREQ(e.what(), "The report r.pdf failed: Killed");
  }
}

}  // namespace
}  // namespace orvik
