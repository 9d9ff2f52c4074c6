// orvik-calc --tolerance.
#include "tolerance_command.h"

#include "model/number_text.h"
#include "output/design_formats.h"

namespace orvik {

// "d=5%" gives relative 0.05 with a uniform distribution; "d=0.002:normal" gives ±0.002 with a
// normal distribution. Everything after the first colon must be exactly "normal" or "uniform", so
// "d=5%:normal:x" is refused.
std::variant<ToleranceRange, std::string> ParseToleranceRange(std::string_view text) {
  const std::string usage =
      "--tolerance " + std::string(text) + ": give NAME=P% or NAME=A, optionally with :normal";
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return usage;
  ToleranceRange range;
  range.name = std::string(text.substr(0, equals));
  std::string_view amount = text.substr(equals + 1);
  if (const std::size_t colon = amount.find(':'); colon != std::string_view::npos) {
    const std::string_view distribution = amount.substr(colon + 1);
    if (distribution == "normal") {
      range.normal = true;
    } else if (distribution != "uniform") {
      return usage;
    }
    amount = amount.substr(0, colon);
  }
  // The '%' is removed before parsing, so "5%" is read as 5 and then divided by 100 to give 0.05.
  if (amount.ends_with('%')) {
    range.relative = true;
    amount.remove_suffix(1);
  }
  if (!numtext::TryParseReal(amount, range.amount)) return usage;
  if (range.relative) range.amount /= 100;
  return range;
}

int RunToleranceCommand(const Construction& model, const std::vector<std::string>& tolerances,
                        OutputFormat format, const ToleranceOptions& options,
                        ProgressLine& progress, std::ostream& out, std::ostream& err) {
  std::vector<ToleranceRange> ranges;
  for (const std::string& text : tolerances) {
    std::variant<ToleranceRange, std::string> range = ParseToleranceRange(text);
    if (const std::string* problem = std::get_if<std::string>(&range)) {
      err << "orvik-calc: " << *problem << '\n';
      return 2;
    }
    ranges.push_back(std::get<ToleranceRange>(std::move(range)));
  }
  // Checked only after every range has parsed, so a syntax error is reported first.
  if (std::optional<std::string> problem = CheckTolerances(model, ranges, options.samples)) {
    err << "orvik-calc: --tolerance: " << *problem << '\n';
    return 2;
  }
  // The caller's options are copied so that the progress callback can be added without changing
  // them. The callback holds `progress` by reference, which is in scope while RunTolerances runs.
  ToleranceOptions run = options;
  run.progress = [&](int done) {
    progress.Update(static_cast<std::size_t>(done), static_cast<std::size_t>(options.samples),
                    "samples");
  };
  const std::optional<ToleranceSummary> summary = RunTolerances(model, ranges, run);
  progress.Finish();
  std::string buffer;
  if (format == OutputFormat::Json) {
    AppendToleranceJson(buffer, *summary);
  } else {
    AppendToleranceText(buffer, *summary);
  }
  out << buffer << std::flush;
  // The stopped samples are counted against the requested total. The summary has already been
  // written, so that output still appears under status 3.
  if (summary->stopped > 0) {
    err << "orvik-calc: --tolerance: the calculation stopped with \"Division by zero\" in "
        << summary->stopped << " of " << options.samples
        << " samples; they are left out of the outcome\n";
    return 3;
  }
  return 0;
}

}  // namespace orvik
