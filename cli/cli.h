// orvik-calc: computes constructions from job files (or the default construction) and
// prints the results. Runs in-process for tests; main() only forwards.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvik {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;     // usage, or a file that could not be read or written
inline constexpr int kExitCalculation = 3;  // a calculation stopped by "Division by zero"

// args[0] is the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvik
