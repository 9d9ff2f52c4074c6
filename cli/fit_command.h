// orvik-calc --fit: the free inputs of a job fitted to a measured spectrum.
//   orvik-calc --fit MEASURED --free NAME[=LO:HI] [--free …] [--specimen WxL]
//              [--save FITTED.abs] [--format text|json] [JOB]
#pragma once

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

struct FitCommandOptions {
  std::string measured;           // the measured spectrum's file; empty without --fit
  std::vector<std::string> free;  // NAME or NAME=LO:HI, as given
};

// Adds --fit and --free to the tool's command line.
void AddFitOptions(CLI::App& app, FitCommandOptions& options);

// What the rest of the command line gives the fit.
struct FitCommandContext {
  std::vector<std::string> files;  // at most one job file; none for the default construction
  std::optional<SpecimenSize> specimen;
  std::string save;
  OutputFormat format = OutputFormat::Text;
  bool formatGiven = false;
  bool summary = false;
  bool report = false;
};

// Runs the fit and prints its result; the exit status (kExitBadInput, with one line on `err`,
// when the command line, the job or the measured spectrum is refused or the fitted job
// cannot be saved).
int RunFitCommand(const FitCommandOptions& options, const FitCommandContext& context,
                  std::ostream& out, std::ostream& err);

}  // namespace orvik
