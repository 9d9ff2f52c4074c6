// orvik-calc run in-process, as the command-line tests use it: its exit status and what it wrote.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace orvik {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool with `args` (without the program's name). Standard output goes to `output`
// when one is given (then `out` stays empty).
inline Outcome RunTool(std::vector<std::string> args, std::ostream* output = nullptr) {
  args.insert(args.begin(), "orvik-calc");
  std::ostringstream out, err;
  const int status = RunCli(args, output ? *output : out, err);
  return {status, out.str(), err.str()};
}

}  // namespace orvik
