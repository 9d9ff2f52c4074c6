// Result formats.
#include "result_formats.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "construction_text.h"
#include "model/number_text.h"

namespace orvik {
namespace {

void AppendShortest(std::string& out, double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  out.append(buffer, result.ptr);
}

// A JSON value for a number: the shortest round-trip form, or a string for the values
// JSON has no number for.
void AppendJsonNumber(std::string& out, double x) {
  if (std::isnan(x)) {
    out += "\"NaN\"";
  } else if (std::isinf(x)) {
    out += x > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  } else {
    AppendShortest(out, x);
  }
}

void AppendJsonString(std::string& out, const std::string& text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendKey(std::string& out, const char* key) {
  out += ",\"";
  out += key;
  out += "\":";
}

template <typename Range>
void AppendJsonReals(std::string& out, const char* key, const Range& values) {
  AppendKey(out, key);
  out += '[';
  bool first = true;
  for (double v : values) {
    if (!first) out += ',';
    first = false;
    AppendJsonNumber(out, v);
  }
  out += ']';
}

void AppendJsonComplex(std::string& out, const char* key, const Cpx_Spectrum& values) {
  AppendKey(out, key);
  out += '[';
  bool first = true;
  for (const TComplex& z : values) {
    if (!first) out += ',';
    first = false;
    out += '[';
    AppendJsonNumber(out, z.Real);
    out += ',';
    AppendJsonNumber(out, z.Imaginary);
    out += ']';
  }
  out += ']';
}

std::string Fixed2(double v) {
  return numtext::FormatDecimals(v, 2);
}

}  // namespace

std::string ShortestNumber(double x) {
  std::string text;
  AppendShortest(text, x);
  return text;
}

void AppendText(std::string& out, const std::optional<std::string>& file, const IOrvikModel& model,
                const CalculationResults& r) {
  auto it = std::back_inserter(out);
  fmt::format_to(it, "{}\n", file ? *file : std::string("Default construction"));
  for (const std::string& line : DescribeConstruction(model)) fmt::format_to(it, "  {}\n", line);
  out += "\n  Frequency  Random  Normal\n";
  for (int band : kScreenBands) {
    fmt::format_to(it, "{:>8} Hz{:>8}{:>8}\n",
                   numtext::FormatGeneral(ThirdOctaveFrequencies[band], 6),
                   Fixed2(r.AlphaRandom[band]), Fixed2(r.AlphaNormal[band]));
  }
  out += "\n  Octave (Hz)";
  for (const char* label : {"125", "250", "500", "1k", "2k", "4k"}) {
    fmt::format_to(it, "{:>6}", label);
  }
  out += "\n  Alpha      ";
  for (int i : kRatedOctaves) fmt::format_to(it, "{:>6}", Fixed2(r.OctaveRounded[i]));
  fmt::format_to(it, "\n  NRC {}\n", Fixed2(r.NRCValue));
  fmt::format_to(it, "  \u03b1w {}", numtext::FormatFixed(r.AlphaWValue, 4, 2));
  if (!r.ShapeIndicator.empty()) fmt::format_to(it, " ({})", r.ShapeIndicator);
  if (r.AbsorptionClass == '-') {
    out += ", not classified\n";
  } else {
    fmt::format_to(it, ", class {}\n", r.AbsorptionClass);
  }
}

void AppendCsv(std::string& out, const CalculationResults& r) {
  out += "frequency_hz,alpha_random,alpha_normal,impedance_re,impedance_im\n";
  for (int band : kScreenBands) {
    AppendShortest(out, ThirdOctaveFrequencies[band]);
    out += ',';
    AppendShortest(out, r.AlphaRandom[band]);
    out += ',';
    AppendShortest(out, r.AlphaNormal[band]);
    out += ',';
    AppendShortest(out, r.SurfaceImpedance[band].Real);
    out += ',';
    AppendShortest(out, r.SurfaceImpedance[band].Imaginary);
    out += '\n';
  }
}

void AppendJson(std::string& out, const std::optional<std::string>& file,
                const CalculationResults& r) {
  out += "{\"file\":";
  if (file) {
    AppendJsonString(out, *file);
  } else {
    out += "null";
  }
  AppendJsonReals(out, "bands_hz", ThirdOctaveFrequencies);
  AppendJsonReals(out, "alpha_random", r.AlphaRandom);
  AppendJsonReals(out, "alpha_normal", r.AlphaNormal);
  AppendJsonComplex(out, "surface_impedance", r.SurfaceImpedance);
  AppendJsonComplex(out, "admittance", r.Admittance);
  AppendJsonReals(out, "layer_tl", r.LayerTL);
  AppendJsonComplex(out, "zc_inner", r.ZcInner);
  AppendJsonComplex(out, "gamma_inner", r.GammaInner);
  AppendJsonComplex(out, "zc_outer", r.ZcOuter);
  AppendJsonComplex(out, "gamma_outer", r.GammaOuter);
  AppendJsonReals(out, "octave_rounded", r.OctaveRounded);
  AppendKey(out, "nrc");
  AppendJsonNumber(out, r.NRCValue);
  AppendKey(out, "alpha_w");
  AppendJsonNumber(out, r.AlphaWValue);
  AppendKey(out, "shape_indicator");
  AppendJsonString(out, r.ShapeIndicator);
  AppendKey(out, "absorption_class");
  AppendJsonString(out, std::string(1, r.AbsorptionClass));
  out += "}\n";
}

void AppendResults(std::string& out, OutputFormat format, const std::optional<std::string>& file,
                   const IOrvikModel& model, const CalculationResults& r) {
  switch (format) {
    case OutputFormat::Text:
      AppendText(out, file, model, r);
      break;
    case OutputFormat::Csv:
      AppendCsv(out, r);
      break;
    case OutputFormat::Json:
      AppendJson(out, file, r);
      break;
  }
}

}  // namespace orvik
