// orvik-calc hands a command line with --report over to orvik-calc-report, the same tool with
// the report pages built in, so that only a report run loads the window's libraries.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace orvik {

// Where orvik-calc-report is looked for: beside the running program (the build tree), then
// in ../libexec/orvik/ (an installed program).
std::vector<std::filesystem::path> ReportToolCandidates(const std::filesystem::path& self);

// Replaces this process by orvik-calc-report with the same arguments. Returns only when that
// failed, after saying why on `err`, with the exit status for a bad input.
int HandOverToReportTool(const std::vector<std::string>& args, std::ostream& err);

}  // namespace orvik
