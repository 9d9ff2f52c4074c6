// orvik-calc's design studies: their options, the job they study, --list-parameters.
#include "design_commands.h"

#include <CLI/CLI.hpp>

#include "driver/job_io.h"
#include "model/named_inputs.h"
#include "output/design_formats.h"
#include "progress_line.h"
#include "sweep_command.h"
#include "tolerance_command.h"

namespace orvik {
namespace {

// The exit status for a refused command line or an unreadable job, the same value as kExitBadInput
// in cli.h.
constexpr int kBadInput = 2;

// The one job file given, or the default construction; false when it could not be read (the
// user has been told).
bool StudiedJob(const DesignContext& context, Construction& model, std::ostream& err) {
  // With no job file the caller's freshly constructed model is studied as it stands, which is the
  // default construction.
  if (!context.files.empty()) {
    const std::string& file = context.files.front();
    JobHeader job;
    TVersion version;
    JobOpenEvents events;
    // Warnings do not stop the reading; each is printed with the file name, and the job is still
    // studied.
    events.warning = [&](const std::string& message) {
      err << "orvik-calc: " << file << ": warning: " << message << '\n';
    };
    // Only the model is used afterwards; the header and version that OpenJobFile fills are dropped
    // once this function returns.
    const JobOpenResult result = OpenJobFile(file, job, model, version, events);
    if (!result.opened) {
      err << "orvik-calc: " << file << ": " << result.problem << '\n';
      return false;
    }
  }
  // The specimen is set after the job is read, so --specimen overrides whatever size the job file
  // holds.
  if (context.specimen) model.SetSpecimen(*context.specimen);
  return true;
}

// The format given, when the study writes it, else the study's default; nothing when another
// was given (the user has been told).
std::optional<OutputFormat> FormatOf(const DesignContext& context, const char* option,
                                     OutputFormat first, OutputFormat second, std::ostream& err) {
  // Without --format the study's own default is used. For example, --vary with --format json gives
  // Json, while --vary with --format text prints "--vary writes csv or json" and returns nothing.
  if (!context.format) return first;
  if (*context.format == first || *context.format == second) return context.format;
  // Any format other than Text or Csv is named "json" in the message.
  const auto name = [](OutputFormat f) {
    return f == OutputFormat::Text ? "text" : f == OutputFormat::Csv ? "csv" : "json";
  };
  err << "orvik-calc: " << option << " writes " << name(first) << " or " << name(second) << '\n';
  return std::nullopt;
}

}  // namespace

// The options write straight into `request` while parsing, so `request` must outlive the parse of
// `app`.
void AddDesignOptions(CLI::App& app, DesignRequest& request) {
  app.add_flag("--list-parameters", request.listParameters,
               "Print the inputs of the job (or the default construction) by their machine names, "
               "with their units and values (text, or json with --format json)");
  // allow_extra_args(false) makes each --vary take one token, so a job file after it stays a
  // positional argument; giving --vary twice fills two entries of `vary`.
  app.add_option("--vary", request.vary,
                 "Compute the job at every point of a grid of values of an input, in SI units: "
                 "COUNT values from FROM to TO, evenly or (with :log) geometrically spaced; give "
                 "it twice for a map over two inputs (the first varies slowest). Writes csv (the "
                 "default) or json")
      ->type_name("NAME=FROM:TO:COUNT[:log]")
      ->allow_extra_args(false);
  app.add_option("--tolerance", request.tolerances,
                 "Vary an input of the job within ± P % of its value or ± A in SI units, uniformly "
                 "or (with :normal) normally with that ± as two standard deviations, and print the "
                 "probability of each absorption class and the 5, 50 and 95 % values of the "
                 "ratings (text, or json with --format json)")
      ->type_name("NAME=P%|NAME=A[:normal]")
      ->allow_extra_args(false);
  // PositiveNumber refuses 0 at parse time, so the "one per core" default of 0 only holds when
  // --threads is left out.
  app.add_option("--threads", request.threads,
                 "Threads for --vary and --tolerance (default: one per core)")
      ->check(CLI::PositiveNumber);
  // The sample count is kept between 1 and kMaxToleranceSamples while parsing, before any study
  // runs.
  app.add_option("--samples", request.samples, "Samples of --tolerance (default 2000)")
      ->check(CLI::Range(1, kMaxToleranceSamples));
  // Any unsigned 64-bit value is taken; the same seed gives the same samples.
  app.add_option("--seed", request.seed,
                 "Seed of the random samples of --tolerance (default 1): a seed gives the same "
                 "samples every time");
}

std::optional<int> RunDesignRequest(const CLI::App& app, const DesignRequest& request,
                                    const DesignContext& context, std::ostream& out,
                                    std::ostream& err) {
  // A study is chosen by a non-empty list of specs, not by counting occurrences.
  const bool sweep = !request.vary.empty();
  const bool tolerance = !request.tolerances.empty();
  // When no study is asked for, its helper options are refused, and nothing is returned so the
  // caller goes on with the ordinary computation.
  if (!request.listParameters && !sweep && !tolerance) {
    // app.count sees an option even when its value equals the default, so "--threads 0"-like
    // defaults cannot slip through.
    for (const char* option : {"--threads", "--samples", "--seed"}) {
      if (app.count(option) > 0) {
        err << "orvik-calc: " << option << " belongs to --vary or --tolerance\n";
        return kBadInput;
      }
    }
    return std::nullopt;
  }
  // `mode` only appears in messages after the one-at-a-time check, so by then it names the single
  // study given.
  const char* mode = sweep ? "--vary" : tolerance ? "--tolerance" : "--list-parameters";
  // Each request counts as 1: --vary plus --tolerance sums to 2 and is refused.
  if (static_cast<int>(request.listParameters) + static_cast<int>(sweep) +
          static_cast<int>(tolerance) >
      1) {
    err << "orvik-calc: --list-parameters, --vary and --tolerance are run one at a time\n";
    return kBadInput;
  }
  // A non-empty otherOutput means --summary, --save or --report was also given.
  if (!context.otherOutput.empty()) {
    err << "orvik-calc: " << mode << " cannot be combined with " << context.otherOutput << '\n';
    return kBadInput;
  }
  if (context.files.size() > 1) {
    err << "orvik-calc: " << mode << " studies one construction; give at most one job file\n";
    return kBadInput;
  }
  // The number of --vary options is the number of axes; a third one is refused here.
  if (request.vary.size() > kMaxSweepAxes) {
    err << "orvik-calc: --vary is given at most twice (a map over two inputs)\n";
    return kBadInput;
  }
  // --samples and --seed are refused with --vary and --list-parameters alike.
  if (!tolerance && (app.count("--samples") > 0 || app.count("--seed") > 0)) {
    err << "orvik-calc: --samples and --seed belong to --tolerance\n";
    return kBadInput;
  }
  // --threads stays allowed with --vary, so only --list-parameters is checked here.
  if (request.listParameters && app.count("--threads") > 0) {
    err << "orvik-calc: --threads belongs to --vary or --tolerance\n";
    return kBadInput;
  }

  // The job is opened only after every option check has passed, so a refused command line never
  // touches the file.
  Construction model;
  if (!StudiedJob(context, model, err)) return kBadInput;
  // The progress line is erased by its destructor when this function returns, after the study's
  // output.
  ProgressLine progress(err, context.progressShown);
  // The format is checked after the job is read, so a bad job file is reported before a wrong
  // --format.
  if (sweep) {
    const std::optional<OutputFormat> format =
        FormatOf(context, "--vary", OutputFormat::Csv, OutputFormat::Json, err);
    if (!format) return kBadInput;
    return RunSweepCommand(model, request.vary, *format, request.threads, progress, out, err);
  }
  if (tolerance) {
    const std::optional<OutputFormat> format =
        FormatOf(context, "--tolerance", OutputFormat::Text, OutputFormat::Json, err);
    if (!format) return kBadInput;
    ToleranceOptions options;
    options.samples = request.samples;
    options.seed = request.seed;
    options.threads = request.threads;
    return RunToleranceCommand(model, request.tolerances, *format, options, progress, out, err);
  }
  // The whole list is built in a string and written in one piece, so nothing is printed if
  // building it throws.
  const std::optional<OutputFormat> format =
      FormatOf(context, "--list-parameters", OutputFormat::Text, OutputFormat::Json, err);
  if (!format) return kBadInput;
  const std::vector<NamedInput> inputs = NamedInputs(model);
  std::string buffer;
  if (*format == OutputFormat::Json) {
    AppendParameterListJson(buffer, inputs);
  } else {
    AppendParameterListText(buffer, inputs);
  }
  out << buffer;
  // 0 is kExitOk.
  return 0;
}

}  // namespace orvik
