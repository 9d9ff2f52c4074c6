// orvik-calc --fit.
#include "fit_command.h"

#include <CLI/CLI.hpp>
#include <new>

#include "cli.h"
#include "driver/fit.h"
#include "driver/job_io.h"
#include "model/atomic_file.h"
#include "model/number_text.h"
#include "model/orvik_state.h"
#include "output/fit_formats.h"

namespace orvik {
namespace {

// Each refusal is thrown as a Refused and caught at the end of RunFitCommand, which prints its
// message as one line and returns kExitBadInput.
class Refused {
 public:
  explicit Refused(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// NAME, or NAME=LO:HI in SI units.
FreeInput ParseFree(const std::string& text, const Construction& model) {
  // Without "=", the range searched comes from WithDefaultRange for that input of the model; an
  // unknown name is refused with its reason.
  const size_t equals = text.find('=');
  std::string problem;
  if (equals == std::string::npos) {
    std::optional<FreeInput> input = WithDefaultRange(model, text, problem);
    if (!input) throw Refused("--free " + text + ": " + problem);
    return *input;
  }
  // The name is everything before the first "="; both bounds start at 0 and are only filled by a
  // successful parse.
  FreeInput input{text.substr(0, equals), 0, 0};
  const std::string range = text.substr(equals + 1);
  // The range is split at its first colon: "flow=3000:30000" gives lower 3000 and upper 30000, and
  // "flow=3000" is refused.
  const size_t colon = range.find(':');
  if (colon == std::string::npos || !numtext::TryParseReal(range.substr(0, colon), input.lower) ||
      !numtext::TryParseReal(range.substr(colon + 1), input.upper)) {
    throw Refused("--free " + text + ": \"" + range +
                  "\" is not a range LOWER:UPPER in SI units (such as 3000:30000)");
  }
  return input;
}

}  // namespace

void AddFitOptions(CLI::App& app, FitCommandOptions& options) {
  // MEASURED is a single file name, read after the job so the spectrum can be refused on its own.
  app.add_option("--fit", options.measured,
                 "Fit the free inputs of the job (or the default construction) to the measured "
                 "spectrum in MEASURED: lines of a band frequency in Hz and its absorption "
                 "coefficient, or a column of the 21 values from 50 Hz to 5 kHz")
      ->type_name("MEASURED");
  app.add_option("--free", options.free,
                 "An input the fit may change, by machine name, with the range searched in SI "
                 "units (default: a third to three times a flow resistivity or resistance, half "
                 "to twice a length or mass); give one --free per input")
      ->type_name("NAME[=LO:HI]")
      // One name per --free, so that the job file after the last is not taken for one.
      ->allow_extra_args(false);
}

// The function-try-block also catches Refused thrown from ParseFree and the save, and treats
// running out of memory as a refused input.
int RunFitCommand(const FitCommandOptions& options, const FitCommandContext& context,
                  std::ostream& out, std::ostream& err) try {
  // An empty `measured` means only --free was given.
  if (options.measured.empty()) throw Refused("--free needs --fit MEASURED");
  if (options.free.empty()) throw Refused("--fit needs at least one --free NAME");
  if (context.files.size() > 1) throw Refused("--fit fits one construction; give one job file");
  if (context.summary || context.report) {
    throw Refused("--fit cannot be combined with --summary or --report");
  }
  // A csv format is refused only when given explicitly; the default Text is never csv.
  if (context.formatGiven && context.format == OutputFormat::Csv) {
    throw Refused("--fit prints text or json, not csv");
  }

  // For the default construction the job header and version stay default-constructed, and these
  // are what a --save writes.
  const TVersion version;
  JobHeader job;
  Construction model;
  // `jobName` serves both as the file to open and as the name in messages and in the text result.
  const std::string jobName = context.files.empty() ? "the default construction" : context.files[0];
  if (!context.files.empty()) {
    JobOpenEvents events;
    events.warning = [&](const std::string& message) {
      err << "orvik-calc: " << jobName << ": warning: " << message << '\n';
    };
    const JobOpenResult opened = OpenJobFile(jobName, job, model, version, events);
    if (!opened.opened) throw Refused(jobName + ": " + opened.problem);
  }
  // The specimen is set before the --free options are parsed and before Fit, which gets it through
  // model.Specimen().
  if (context.specimen) model.SetSpecimen(*context.specimen);

  std::string problem;
  const std::optional<MeasuredSpectrum> measured =
      ReadMeasuredSpectrumFile(options.measured, problem);
  if (!measured) throw Refused(options.measured + ": " + problem);

  std::vector<FreeInput> free;
  // Each --free is parsed against the model with its specimen applied; the first bad one stops the
  // run.
  for (const std::string& text : options.free) free.push_back(ParseFree(text, model));
  // FitRefusal checks the whole combination before any fitting, and its message is shown as it
  // comes.
  if (std::optional<std::string> refused = FitRefusal(model, *measured, free)) {
    throw Refused(*refused);
  }

  const FitResult fit = Fit(model, *measured, free, model.Specimen());
  std::string text;
  if (context.format == OutputFormat::Json) {
    AppendFitJson(text, fit);
  } else {
    AppendFitText(text, fit, jobName, options.measured);
  }
  // The result is printed before the save, so a failed save still leaves the fit on `out` while
  // the status reports bad input.
  out << text;

  if (!context.save.empty()) {
    try {
      SaveXmlJobFile(context.save, job, fit.fitted, TOrvikState(), version);
    } catch (const FileWriteError& error) {
      // A write failure becomes a Refused, so it is reported as one line with the exit status for
      // bad input.
      throw Refused(error.what());
    }
  }
  return kExitOk;
} catch (const Refused& refused) {
  err << "orvik-calc: " << refused.message() << '\n';
  return kExitBadInput;
} catch (const std::bad_alloc&) {
  err << "orvik-calc: out of memory\n";
  return kExitBadInput;
}

}  // namespace orvik
