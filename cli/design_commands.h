// orvik-calc's design studies: --list-parameters (the inputs of a job by machine name),
// --vary (sweeps over one or two inputs) and --tolerance (the odds of the ratings when inputs
// vary). Their options are added to the tool's and, when one is given, it runs instead of the
// ordinary computation.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/sample_size.h"
#include "output/result_formats.h"

namespace CLI {
class App;
}

namespace orvik {

struct DesignRequest {
  bool listParameters = false;
  std::vector<std::string> vary;        // NAME=FROM:TO:COUNT[:log]
  std::vector<std::string> tolerances;  // NAME=P% or NAME=A, [:normal]
  int threads = 0;                      // 0: one per core
  int samples = 2000;
  std::uint64_t seed = 1;
};

void AddDesignOptions(CLI::App& app, DesignRequest& request);

// What the design studies take of the tool's other options.
struct DesignContext {
  const std::vector<std::string>& files;
  std::optional<OutputFormat> format;  // when given
  std::optional<SpecimenSize> specimen;
  // The first option given that writes something else (--summary, --save, --report), or "".
  std::string otherOutput;
  // Whether a progress line may be shown on the error stream (a terminal).
  bool progressShown = false;
};

// Runs the study the request asks for and returns the exit status; nothing when it asks for
// none.
std::optional<int> RunDesignRequest(const CLI::App& app, const DesignRequest& request,
                                    const DesignContext& context, std::ostream& out,
                                    std::ostream& err);

}  // namespace orvik
