// Fit results as text and JSON.
#include "fit_formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>

#include "construction_text.h"
#include "model/number_text.h"

namespace orvik {
namespace {

using Json = nlohmann::ordered_json;

// An input's value in SI units: five digits, without an exponent from flow resistivities of
// tens of thousands to thicknesses of millimetres.
std::string Value(double x) {
  // The one format for start, fitted, bound and interval values in the text table.
  return numtext::FormatGeneral(x, 5, ".", 9);
}

// `band` indexes ThirdOctaveFrequencies, and the frequency is printed with six significant digits.
std::string Hz(int band) {
  return numtext::FormatGeneral(ThirdOctaveFrequencies[static_cast<size_t>(band)], 6);
}

std::string Rating(const SpectrumRating& r) {
  // Returns "not rated" only when the class is '-' and αw is NaN together. Any other combination
  // gets the numeric form below.
  if (r.absorptionClass == '-' && std::isnan(r.alphaW)) return "not rated";
  std::string text = numtext::FormatFixed(r.alphaW, 4, 2);
  // With shape "L" and class 'A', the text gets " (L), class A" after the αw number. With an empty
  // shape the parentheses are left out.
  if (!r.shape.empty()) text += " (" + r.shape + ")";
  text +=
      r.absorptionClass == '-' ? ", not classified" : std::string(", class ") + r.absorptionClass;
  return text;
}

// A number, or the string JSON has instead of one. Whole numbers are written without a
// decimal point ("100", not "100.0"), as in the tool's other JSON.
Json Number(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  // Whole values below 2^53 in magnitude convert to int64 exactly, so nlohmann writes "100".
  // Larger whole values and fractions such as 0.5 stay doubles.
  if (x == std::trunc(x) && std::fabs(x) < 0x1p53) return static_cast<std::int64_t>(x);
  return x;
}

}  // namespace

// Calls front() and back() on fit.bands, so the band list must not be empty.
void AppendFitText(std::string& out, const FitResult& fit, const std::string& job,
                   const std::string& measurement) {
  auto it = std::back_inserter(out);
  fmt::format_to(it, "Fit of {} to {}: {} bands from {} Hz to {} Hz{}\n", job, measurement,
                 fit.bands.size(), Hz(fit.bands.front()), Hz(fit.bands.back()),
                 fit.cancelled ? " (cancelled)" : "");
  for (const std::string& line : DescribeConstruction(fit.fitted)) {
    fmt::format_to(it, "  {}\n", line);
  }

  // Five is the width of the "Input" heading, so the column never becomes narrower than its own
  // title.
  size_t nameWidth = 5;
  for (const FittedInput& input : fit.inputs) nameWidth = std::max(nameWidth, input.name.size());
  fmt::format_to(it, "\n  {:<{}}  {:>9}  {:>9}  {:>21}  {}\n", "Input", nameWidth, "Start",
                 "Fitted", "Range searched", "95 % interval");
  for (const FittedInput& input : fit.inputs) {
    const std::string unit = SiUnitText(input.unit);
    // The unit is written once, after the upper end. A missing interval shows kNotDetermined
    // instead.
    const std::string interval = input.interval ? Value(input.interval->first) + " to " +
                                                      Value(input.interval->second) + " " + unit
                                                : kNotDetermined;
    fmt::format_to(it, "  {:<{}}  {:>9}  {:>9}  {:>21}  {}\n", input.name, nameWidth,
                   Value(input.start), Value(input.value),
                   Value(input.lower) + " to " + Value(input.upper), interval);
  }
  for (const TradeOff& pair : fit.tradeOffs) {
    fmt::format_to(it,
                   "  {} and {} trade off (correlation {}): these data determine a combination "
                   "of the two, not each.\n",
                   pair.first, pair.second, numtext::FormatDecimals(pair.correlation, 2));
  }

  fmt::format_to(it, "\n  RMS before {}, after {}\n", numtext::FormatDecimals(fit.rmsBefore, 4),
                 numtext::FormatDecimals(fit.rmsAfter, 4));
  fmt::format_to(it, "  \u03b1w measured {}; fitted {}\n",
                 fit.measuredRating ? Rating(*fit.measuredRating)
                                    : std::string("not rated (needs 200 Hz to 5000 Hz)"),
                 Rating(fit.fittedRating));

  // The measured value is rebuilt as fitted minus residual, because residuals are fitted minus
  // measured. A fitted 0.62 with a residual 0.04 shows a measured value of 0.58.
  out += "\n  Frequency  Measured  Fitted  Residual\n";
  for (size_t k = 0; k < fit.bands.size(); ++k) {
    const auto band = static_cast<size_t>(fit.bands[k]);
    // fittedResults is indexed by band index, while residuals is indexed by the position k in
    // fit.bands.
    const double fitted = fit.fittedResults.AlphaRandom[band];
    fmt::format_to(it, "{:>8} Hz{:>10}{:>8}{:>10}\n", Hz(fit.bands[k]),
                   numtext::FormatDecimals(fitted - fit.residuals[k], 2),
                   numtext::FormatDecimals(fitted, 2),
                   numtext::FormatDecimals(fit.residuals[k], 3));
  }
  fmt::format_to(it, "\n  {} evaluations\n", fit.evaluations);
}

void AppendFitJson(std::string& out, const FitResult& fit) {
  // ordered_json keeps keys in insertion order, both for the parameters and for the result object
  // below.
  Json parameters = Json::object();
  Json intervals = Json::object();
  for (const FittedInput& input : fit.inputs) {
    parameters[input.name] = Number(input.value);
    // An input without an interval gets JSON null, so every parameter name also appears as a key
    // in "intervals".
    intervals[input.name] =
        input.interval
            ? Json::array({Number(input.interval->first), Number(input.interval->second)})
            : Json(nullptr);
  }
  Json bands = Json::array();
  Json residuals = Json::array();
  for (size_t k = 0; k < fit.bands.size(); ++k) {
    // Writes the frequency in Hz for each band index, not the index itself.
    bands.push_back(Number(ThirdOctaveFrequencies[static_cast<size_t>(fit.bands[k])]));
    residuals.push_back(Number(fit.residuals[k]));
  }
  Json tradeOffs = Json::array();
  for (const TradeOff& pair : fit.tradeOffs) {
    tradeOffs.push_back(Json::array({pair.first, pair.second, Number(pair.correlation)}));
  }
  Json result = Json::object();
  result["parameters"] = parameters;
  result["intervals"] = intervals;
  result["rms_before"] = Number(fit.rmsBefore);
  result["rms_after"] = Number(fit.rmsAfter);
  result["alpha_w_measured"] =
      fit.measuredRating ? Number(fit.measuredRating->alphaW) : Json(nullptr);
  result["alpha_w_fitted"] = Number(fit.fittedRating.alphaW);
  result["class_measured"] = fit.measuredRating
                                 ? Json(std::string(1, fit.measuredRating->absorptionClass))
                                 : Json(nullptr);
  result["class_fitted"] = std::string(1, fit.fittedRating.absorptionClass);
  result["bands_hz"] = bands;
  result["residuals"] = residuals;
  result["trade_offs"] = tradeOffs;
  result["evaluations"] = fit.evaluations;
  // The output is compact with no indent. Invalid UTF-8, for example in an input name, is replaced
  // rather than making dump throw.
  out += result.dump(-1, ' ', false, Json::error_handler_t::replace);
  out += '\n';
}

}  // namespace orvik
