// orvik-calc.
#include "cli.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <new>
#include <optional>
#include <set>

#include "calc/errors.h"
#include "design_commands.h"
#include "driver/calculation.h"
#include "driver/job_io.h"
#include "fit_command.h"
#include "model/atomic_file.h"
#include "model/orvik_state.h"
#include "model/utf8.h"
#include "output/csv_table.h"
#include "output/report_snapshot.h"
#include "output/result_formats.h"

namespace orvik {
namespace {

struct Options {
  OutputFormat format = OutputFormat::Text;
  std::string save;
  std::string report;
  Units units = Units::mm;
  Language language = Language::English;  // of the report
  std::vector<std::string> files;
  std::optional<SpecimenSize> specimen;  // instead of the constructions' own
  bool summary = false;                  // one CSV row of ratings per construction
};

// --report names a folder (one PDF per job) when it ends with "/" or is one.
bool IsReportFolder(const std::string& report) {
  std::error_code ignored;
  return report.ends_with('/') || std::filesystem::is_directory(report, ignored);
}

// One line on stderr. File names and what a file holds are the user's or anyone's: nothing
// in them reaches the terminal as a control character.
void Say(std::ostream& err, const std::string& message) {
  err << "orvik-calc: " << EscapeControls(message) << '\n';
}

// Standard output that could not be written (a full disk, a closed descriptor), the reason
// as the failed write left it in errno.
void SayOutputFailed(std::ostream& err, int error) {
  Say(err, std::string("standard output: ") +
               (error != 0 ? std::strerror(error) : "it could not be written"));
}

// Today as the report's date line shows it.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return EnglishShortDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday));
}

class Run {
 public:
  Run(const Options& options, std::ostream& out, std::ostream& err, ReportWriter* reports)
      : options_(options), out_(out), err_(err), reports_(reports) {}

  int Execute() {
    if (!options_.report.empty() && !PrepareReports()) return status_;
    if (options_.summary) {
      buffer_.clear();
      AppendCsvRatingsHeader(buffer_, CsvDialect{}, "file");
      Emit();
    }
    if (options_.files.empty()) {
      Process(std::nullopt);
    } else {
      for (const std::string& file : options_.files) Process(file);
    }
    return status_;
  }

 private:
  void Fail(const std::optional<std::string>& file, const std::string& problem, int status) {
    Say(err_, (file ? *file : std::string("default construction")) + ": " + problem);
    status_ = std::max(status_, status);
  }

  // A construction that was not computed. With several job files its CSV block still
  // stands, saying why, so that the blocks stay in the order of the files.
  void NotComputed(const std::optional<std::string>& file, const std::string& problem, int status) {
    Fail(file, problem, status);
    if (!NamesEachBlock()) return;
    buffer_.clear();
    OpenBlock(file);
    AppendCsvProblemLine(buffer_, problem);
    Emit();
  }

  // The XML job file, or else the text job file of earlier versions under the same
  // extension.
  bool Open(const std::string& file, JobHeader& job, Construction& model, std::string& problem) {
    JobOpenEvents events;
    events.warning = [&](const std::string& message) { Say(err_, file + ": warning: " + message); };
    const JobOpenResult result = OpenJobFile(file, job, model, version_, events, &variants_);
    problem = result.problem;
    return result.opened;
  }

  // Memory that runs out fails this file only: what it needed is freed again, and the next
  // file may well fit.
  void Process(const std::optional<std::string>& file) {
    bool printed = false;
    try {
      JobHeader job;
      Construction model;
      std::string problem;
      if (file && !Open(*file, job, model, problem)) {
        return NotComputed(file, problem, kExitBadInput);
      }
      if (options_.specimen) model.SetSpecimen(*options_.specimen);
      CalculationResults results;
      try {
        Evaluate(model, results);
      } catch (const DivisionByZero& error) {
        NotComputed(file, std::string("calculation stopped: ") + error.what(), kExitCalculation);
        if (!options_.save.empty()) Save(file, job, model);
        return;
      }
      Print(file, model, results);
      printed = true;
      if (!options_.report.empty()) Report(file, job, model, results);
      if (!options_.save.empty()) Save(file, job, model);
    } catch (const std::bad_alloc&) {
      if (printed) {
        Fail(file, "out of memory", kExitBadInput);
      } else {
        NotComputed(file, "out of memory", kExitBadInput);
      }
    }
  }

  bool PrepareReports() {
    units_ = ConversionFor(options_.units);
    if (!IsReportFolder(options_.report)) return true;
    reportFolder_ = options_.report;
    std::error_code error;
    std::filesystem::create_directories(*reportFolder_, error);
    if (error) {
      Say(err_, options_.report + ": " + error.message());
      status_ = kExitBadInput;
      return false;
    }
    return true;
  }

  // A folder gets one PDF per job, named after the job file ("default.pdf" for the default
  // construction).
  void Report(const std::optional<std::string>& file, const JobHeader& job,
              const Construction& model, const CalculationResults& results) {
    std::filesystem::path pdf = options_.report;
    if (reportFolder_) {
      const std::string name = file ? std::filesystem::path(*file).stem().string() : "default";
      pdf = *reportFolder_ / (name + ".pdf");
      if (!reported_.insert(pdf.lexically_normal()).second) {
        Fail(file,
             "no report written: " + pdf.string() +
                 " holds the report of an earlier job file of the same name",
             kExitBadInput);
        return;
      }
    }
    ReportSnapshot snapshot = SnapshotOf(model, job, results, units_, version_);
    snapshot.language = options_.language;
    snapshot.date = Today();
    if (file) snapshot.fileName = std::filesystem::path(*file).filename().string();
    try {
      reports_->Write(pdf, snapshot, model, results, options_.units);
    } catch (const FileWriteError& error) {
      Fail(file, error.what(), kExitBadInput);
    }
  }

  // CSV blocks of several job files name their file.
  bool NamesEachBlock() const {
    return options_.format == OutputFormat::Csv && !options_.summary && options_.files.size() > 1;
  }

  // Text and CSV blocks of several constructions are separated by an empty line; JSON has
  // one object per line.
  void OpenBlock(const std::optional<std::string>& file) {
    if (blocks_++ > 0 && options_.format != OutputFormat::Json) buffer_ += '\n';
    if (NamesEachBlock()) AppendCsvFileLine(buffer_, *file);
  }

  void Print(const std::optional<std::string>& file, const Construction& model,
             const CalculationResults& results) {
    buffer_.clear();
    if (options_.summary) {
      AppendCsvRatingsRow(buffer_, CsvDialect{}, results,
                          file ? EscapeControls(*file) : std::string());
    } else {
      OpenBlock(file);
      AppendResults(buffer_, options_.format, file, model, results);
    }
    Emit();
  }

  // Writes the buffer to standard output. Output that cannot be written (a full disk, a
  // closed descriptor) is told once; the run goes on for the files it writes.
  void Emit() {
    if (outputFailed_) return;
    errno = 0;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    out_.flush();
    if (out_) return;
    outputFailed_ = true;
    SayOutputFailed(err_, errno);
    status_ = std::max(status_, kExitBadInput);
  }

  void Save(const std::optional<std::string>& file, const JobHeader& job,
            const Construction& model) {
    try {
      // The variants kept with the job go with it into the file written.
      SaveXmlJobFile(options_.save, job, model, state_, version_, variants_);
    } catch (const FileWriteError& error) {
      Fail(file, error.what(), kExitBadInput);
    }
  }

  const Options& options_;
  // The variants the last job file read keeps.
  std::vector<KeptVariant> variants_;
  std::ostream& out_;
  std::ostream& err_;
  ReportWriter* reports_;
  ConversionState units_;
  std::optional<std::filesystem::path> reportFolder_;
  std::set<std::filesystem::path> reported_;
  TVersion version_;
  TOrvikState state_;
  int status_ = kExitOk;
  int blocks_ = 0;  // constructions printed so far, or told of in their place
  bool outputFailed_ = false;
  std::string buffer_;
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const ReportSupport& reports) {
  CLI::App app{
      "Computes the sound absorption of absorber constructions: the default construction, "
      "or each job file in turn.",
      "orvik-calc"};
  Options options;
  const std::map<std::string, OutputFormat> formats = {
      {"text", OutputFormat::Text}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};
  app.add_option("--format", options.format, "Output format: text (the default), csv or json")
      ->transform(CLI::CheckedTransformer(formats));
  app.add_option("--save", options.save,
                 "Write the computed construction (one job file or the default) to FILE as a "
                 "job file")
      ->type_name("FILE");
  std::string specimen;
  app.add_option("--specimen", specimen,
                 "Compute the random-incidence absorption of a specimen of WIDTHxLENGTH metres "
                 "(such as 2.4x2.7) instead of each construction's own (3.6x3.6 unless its job "
                 "file says otherwise)")
      ->type_name("WxL");
  app.add_flag("--summary", options.summary,
               "Print one CSV row of ratings per construction (file, alpha_w, shape indicator, "
               "class, NRC, SAA, the octave values from 125 Hz to 4 kHz) instead of the results");
  app.add_option("--report", options.report,
                 "Write the one-page report as a PDF file; with several job files, give a "
                 "folder (ending in /) to get one PDF per job, named after it")
      ->type_name("FILE.pdf|DIR/");
  const std::map<std::string, Units> units = {{"mm", Units::mm}, {"inches", Units::inches}};
  app.add_option("--units", options.units,
                 "Units of the report's dimensions: mm (the default, on A4) or inches (on US "
                 "Letter)")
      ->transform(CLI::CheckedTransformer(units));
  const std::map<std::string, Language> languages = {{"en", Language::English},
                                                     {"fr", Language::Francais},
                                                     {"de", Language::Deutsch},
                                                     {"es", Language::Spanish},
                                                     {"sv", Language::Swedish}};
  app.add_option("--language", options.language,
                 "Language of the report: en (the default), fr, de, es or sv")
      ->transform(CLI::CheckedTransformer(languages));
  app.add_option("files", options.files, "Job files (.abs)")->type_name("JOB.abs");
  FitCommandOptions fit;
  AddFitOptions(app, fit);
  DesignRequest design;
  AddDesignOptions(app, design);

  std::vector<std::string> argvStorage =
      args.empty() ? std::vector<std::string>{"orvik-calc"} : args;
  std::vector<char*> argv;
  for (std::string& a : argvStorage) argv.push_back(a.data());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    errno = 0;
    out << app.help() << std::flush;
    if (out) return kExitOk;
    SayOutputFailed(err, errno);
    return kExitBadInput;
  } catch (const CLI::ParseError& error) {
    Say(err, error.what());
    err << "Run with --help for more information.\n";
    return kExitBadInput;
  }
  // An empty name is a mistake (an unset variable in a script), not a wish for no file.
  for (const auto& [option, name] :
       {std::pair{"--save", &options.save}, std::pair{"--report", &options.report}}) {
    if (app.count(option) > 0 && name->empty()) {
      Say(err, std::string(option) + ": the file name is empty");
      return kExitBadInput;
    }
  }
  if (!options.save.empty() && options.files.size() > 1) {
    Say(err, "--save writes one construction; give at most one job file with it");
    return kExitBadInput;
  }
  if (app.count("--specimen") > 0) {
    std::string problem;
    options.specimen = ParseSpecimenSize(specimen, problem);
    if (!options.specimen) {
      Say(err, "--specimen: " + problem);
      return kExitBadInput;
    }
  }
  if (!fit.measured.empty() || !fit.free.empty()) {
    if (design.listParameters || !design.vary.empty() || !design.tolerances.empty()) {
      Say(err, "--fit cannot be combined with --list-parameters, --vary or --tolerance");
      return kExitBadInput;
    }
    return RunFitCommand(fit,
                         {options.files, options.specimen, options.save, options.format,
                          app.count("--format") > 0, options.summary, !options.report.empty()},
                         out, err);
  }
  {
    const char* other = options.summary           ? "--summary"
                        : !options.save.empty()   ? "--save"
                        : !options.report.empty() ? "--report"
                                                  : "";
    const DesignContext context{
        options.files, app.count("--format") > 0 ? std::optional(options.format) : std::nullopt,
        options.specimen, other, &err == &std::cerr && isatty(STDERR_FILENO) != 0};
    if (const std::optional<int> status = RunDesignRequest(app, design, context, out, err)) {
      return *status;
    }
  }
  if (options.summary && app.count("--format") > 0 && options.format != OutputFormat::Csv) {
    Say(err, "--summary prints CSV; it cannot be combined with another --format");
    return kExitBadInput;
  }
  if (!options.report.empty() && options.files.size() > 1 && !IsReportFolder(options.report)) {
    Say(err, "--report " + options.report +
                 " writes one construction; give a folder (ending in /) for several job files");
    return kExitBadInput;
  }
  if (!options.report.empty() && !reports.writer) {
    if (reports.handOver) return reports.handOver(argvStorage);
    Say(err, "--report: this build of orvik-calc cannot draw reports");
    return kExitBadInput;
  }
  try {
    return Run(options, out, err, reports.writer).Execute();
  } catch (const std::bad_alloc&) {
    Say(err, "out of memory");
    return kExitBadInput;
  }
}

}  // namespace orvik
