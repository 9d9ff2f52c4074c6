// Texts of design studies.
#include "design_formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "model/number_text.h"

namespace orvik {
namespace {

// Index k of this list labels index k of PointRatings::octaves and ToleranceSummary::octaves. The
// sweep header ends its row by comparing against element 5.
constexpr const char* kOctaveNames[] = {"125", "250", "500", "1000", "2000", "4000"};

// Each value the lambda writes starts with a separator, so the ratings continue the row right
// after the last input value without a trailing separator. Any non-finite rating, infinity
// included, is written as "NaN" in both dialects.
void AppendRatingsCsv(std::string& out, const CsvDialect& dialect, const PointRatings& p) {
  // Ratings lie on hundredths (αw a hair below one): two decimals without the exact decimal
  // expansion of each double, as rows are written a million at a time.
  const auto number = [&](double x) {
    out += dialect.separator;
    if (std::isfinite(x)) {
      numtext::AppendHundredths(out, x, dialect.decimal);
    } else {
      out += "NaN";
    }
  };
  number(p.alphaW);
  out += dialect.separator;
  // The shape is appended as a C string through data(), so it ends at its first null character.
  out += p.shape.data();
  out += dialect.separator;
  out += p.absorptionClass;
  number(p.nrc);
  number(p.saa);
  for (double a : p.octaves) number(a);
}

// A rating as the number of two decimals the CSV shows (αw too: it lies a hair below its
// nominal value); NaN as the string JSON needs.
void AppendJsonRating(std::string& out, double x) {
  // NaN and ±infinity alike become the JSON string "NaN".
  if (!std::isfinite(x)) {
    out += "\"NaN\"";
    return;
  }
  // Rounds to hundredths before printing: 0.8499999 × 100 = 84.99999, nearbyint gives 85, and the
  // result is written as 0.85.
  numtext::AppendShortest(out, std::nearbyint(x * 100) / 100);
}

nlohmann::json SpreadJson(const Spread& s) {
  return {{"p5", s.p5}, {"p50", s.p50}, {"p95", s.p95}};
}

}  // namespace

// Two passes are needed. The first formats every value and finds the widest name and value, and
// the second writes names left-aligned and values right-aligned to those widths. For example,
// names "d" and "thickness" give a name column 9 wide.
void AppendParameterListText(std::string& out, std::span<const NamedInput> inputs) {
  std::size_t nameWidth = 0;
  std::size_t valueWidth = 0;
  std::vector<std::string> values;
  for (const NamedInput& input : inputs) {
    // Fifteen digits, as a person reads them: a width stored as pitch less gap shows as the
    // 0.084 it was typed as, not as the double the subtraction left.
    values.push_back(numtext::FormatGeneral(input.value, 15));
    nameWidth = std::max(nameWidth, input.name.size());
    valueWidth = std::max(valueWidth, values.back().size());
  }
  // Appends through a back_inserter, so fmt writes straight onto the end of `out`.
  auto it = std::back_inserter(out);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    fmt::format_to(it, "{:<{}}  {:>{}} {}\n", inputs[i].name, nameWidth, values[i], valueWidth,
                   SiUnitText(inputs[i].unit));
  }
}

// Each value is written by nlohmann's own number serialisation, and the whole list is dumped on
// one compact line.
void AppendParameterListJson(std::string& out, std::span<const NamedInput> inputs) {
  nlohmann::json list = nlohmann::json::array();
  for (const NamedInput& input : inputs) {
    list.push_back(
        {{"name", input.name}, {"unit", SiUnitText(input.unit)}, {"value", input.value}});
  }
  out += list.dump();
  out += '\n';
}

// Every name is followed by a separator because the rating titles come next. The octave titles get
// an 'a' prefix, giving a125 through a4000.
void AppendSweepCsvHeader(std::string& out, const CsvDialect& dialect,
                          std::span<const std::string> names) {
  for (const std::string& name : names) {
    AppendCsvField(out, dialect, name);
    out += dialect.separator;
  }
  for (const char* title : {"alpha_w", "shape", "class", "nrc", "saa"}) {
    out += title;
    out += dialect.separator;
  }
  for (const char* octave : kOctaveNames) {
    out += 'a';
    out += octave;
    // Compares pointers into the same array, so only the last octave title omits its separator.
    if (octave != kOctaveNames[5]) out += dialect.separator;
  }
  out += '\n';
}

void AppendSweepCsvRow(std::string& out, const CsvDialect& dialect, std::span<const double> values,
                       const PointRatings& point) {
  // Separators go only between values; AppendRatingsCsv writes the one that follows the last
  // value.
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k) out += dialect.separator;
    const std::size_t start = out.size();
    numtext::AppendShortest(out, values[k]);
    // Swaps the decimal point only in the digits just appended, as in AppendNumber.
    if (dialect.decimal != '.') std::replace(out.begin() + start, out.end(), '.', dialect.decimal);
  }
  AppendRatingsCsv(out, dialect, point);
  out += '\n';
}

std::vector<std::string> SweepJsonKeys(std::span<const std::string> names) {
  std::vector<std::string> keys;
  // Dumping a JSON string gives the key already quoted and escaped, so a"b becomes "a\"b". Rows
  // can then paste the keys without escaping each time.
  for (const std::string& name : names) keys.push_back(nlohmann::json(name).dump());
  return keys;
}

void AppendSweepJsonObject(std::string& out, std::span<const std::string> keys,
                           std::span<const double> values, const PointRatings& point) {
  out += '{';
  // Stops at the shorter of keys and values. Each pair ends with a comma because "alpha_w" always
  // follows.
  for (std::size_t k = 0; k < keys.size() && k < values.size(); ++k) {
    out += keys[k];
    out += ':';
    numtext::AppendShortest(out, values[k]);
    out += ',';
  }
  out += "\"alpha_w\":";
  AppendJsonRating(out, point.alphaW);
  out += ",\"shape\":\"";
  out += point.shape.data();
  out += "\",\"class\":\"";
  out += point.absorptionClass;
  out += "\",\"nrc\":";
  AppendJsonRating(out, point.nrc);
  out += ",\"saa\":";
  AppendJsonRating(out, point.saa);
  // The octave keys come from kOctaveNames by position, giving "a125" to "a4000".
  for (std::size_t k = 0; k < point.octaves.size(); ++k) {
    out += ",\"a";
    out += kOctaveNames[k];
    out += "\":";
    AppendJsonRating(out, point.octaves[k]);
  }
  out += '}';
}

// ordered_json keeps insertion order, so the class keys follow kAbsorptionClasses and the sections
// appear in the order listed below.
void AppendToleranceJson(std::string& out, const ToleranceSummary& summary) {
  nlohmann::ordered_json classes = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kAbsorptionClasses.size(); ++i) {
    // Each class character becomes a one-character key whose value is the probability at the same
    // index.
    classes[std::string(1, kAbsorptionClasses[i])] = summary.classProbability[i];
  }
  nlohmann::ordered_json octaves = nlohmann::ordered_json::object();
  for (std::size_t k = 0; k < summary.octaves.size(); ++k) {
    octaves[kOctaveNames[k]] = SpreadJson(summary.octaves[k]);
  }
  const nlohmann::ordered_json j = {{"samples", summary.samples},
                                    {"class_probability", classes},
                                    {"alpha_w", SpreadJson(summary.alphaW)},
                                    {"nrc", SpreadJson(summary.nrc)},
                                    {"saa", SpreadJson(summary.saa)},
                                    {"octave", octaves}};
  out += j.dump();
  out += '\n';
}

void AppendToleranceText(std::string& out, const ToleranceSummary& summary) {
  auto it = std::back_inserter(out);
  fmt::format_to(it, "Samples {}\n\nAbsorption class", summary.samples);
  for (char c : kAbsorptionClasses) fmt::format_to(it, "{:>8}", c);
  out += "\nProbability     ";
  for (double p : summary.classProbability) {
    // Probabilities are fractions shown as per cent with one decimal: 0.375 becomes "37.5 %",
    // right-aligned in 8 columns.
    fmt::format_to(it, "{:>8}", numtext::FormatDecimals(p * 100, 1) + " %");
  }
  // This heading is aligned with the rows below, which have a 16-character label and three 8-wide
  // columns.
  out += "\n\n                     5 %    50 %    95 %\n";
  const auto row = [&](const std::string& label, const Spread& s) {
    fmt::format_to(it, "{:<16}{:>8}{:>8}{:>8}\n", label, numtext::FormatDecimals(s.p5, 2),
                   numtext::FormatDecimals(s.p50, 2), numtext::FormatDecimals(s.p95, 2));
  };
  // "αw" takes two bytes for one character: the label is padded by hand.
  fmt::format_to(it, "\u03b1w              {:>8}{:>8}{:>8}\n",
                 numtext::FormatDecimals(summary.alphaW.p5, 2),
                 numtext::FormatDecimals(summary.alphaW.p50, 2),
                 numtext::FormatDecimals(summary.alphaW.p95, 2));
  row("NRC", summary.nrc);
  row("SAA", summary.saa);
  for (std::size_t k = 0; k < summary.octaves.size(); ++k) {
    // Octave rows are labelled with kOctaveNames plus " Hz", for example "125 Hz".
    row(std::string(kOctaveNames[k]) + " Hz", summary.octaves[k]);
  }
}

}  // namespace orvik
