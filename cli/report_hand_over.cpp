// Handing a report run over to orvik-calc-report.
#include "report_hand_over.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/cli.h"

namespace orvik {

// For /usr/bin/orvik-calc this gives /usr/bin/orvik-calc-report, then
// /usr/bin/../libexec/orvik/orvik-calc-report.
std::vector<std::filesystem::path> ReportToolCandidates(const std::filesystem::path& self) {
  const std::filesystem::path folder = self.parent_path();
  return {folder / "orvik-calc-report", folder / ".." / "libexec" / "orvik" / "orvik-calc-report"};
}

int HandOverToReportTool(const std::vector<std::string>& args, std::ostream& err) {
  std::error_code error;
  // The error_code form reports a failure in `error` instead of throwing.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  std::vector<char*> argv;
  // execv wants mutable, null-terminated char pointers, so the arguments are copied into
  // `storage`, which outlives the calls.
  std::vector<std::string> storage = args;
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string tried;
  for (const std::filesystem::path& tool : ReportToolCandidates(self)) {
    // Candidates that are not executable are skipped without being counted as tried.
    if (access(tool.c_str(), X_OK) != 0) continue;
    // Output still buffered in std::cout would be lost when execv replaces the process, so it is
    // flushed first.
    std::cout.flush();
    execv(tool.c_str(), argv.data());
    // execv returns only on failure; that reason is kept and the next candidate tried, so the last
    // failure is the one reported.
    tried = tool.string() + ": " + std::strerror(errno);
  }
  err << "orvik-calc: --report: "
      << (tried.empty() ? "orvik-calc-report, which draws the reports, is not installed beside "
                          "orvik-calc"
                        : tried)
      << '\n';
  return kExitBadInput;
}

}  // namespace orvik
