// orvik-calc: computes constructions from job files (or the default construction) and
// prints the results. Runs in-process for tests; main() only forwards.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "output/report_writer.h"

namespace orvik {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;     // usage, or a file that could not be read or written
inline constexpr int kExitCalculation = 3;  // a calculation stopped by "Division by zero"

// How --report is served: by a writer that draws the pages in this process, or else by
// handing the whole command line over to the program that can (it returns that program's exit
// status). orvik-calc hands over, so that its start-up never loads the window's libraries.
struct ReportSupport {
  ReportWriter* writer = nullptr;
  std::function<int(const std::vector<std::string>& args)> handOver;
};

// args[0] is the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const ReportSupport& reports = {});

}  // namespace orvik
