// Result formats.
#include "result_formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "construction_text.h"
#include "csv_table.h"
#include "model/number_text.h"
#include "model/utf8.h"

namespace orvik {
namespace {

// A JSON value for a number: the shortest round-trip form, or a string for the values
// JSON has no number for.
char* WriteJsonNumber(char* p, double x) {
  // Both std::copy_n counts are the literal's length with its quotes but without the terminator
  // ("\"NaN\"" is 5 bytes), so the returned end points just past the text.
  if (std::isnan(x)) return std::copy_n("\"NaN\"", 5, p);
  if (std::isinf(x))
    return x > 0 ? std::copy_n("\"Infinity\"", 10, p) : std::copy_n("\"-Infinity\"", 11, p);
  return numtext::WriteShortest(p, x);
}

void AppendJsonString(std::string& out, const std::string& text) {
  // An indent of -1 gives the compact one-line form, and ensure_ascii false keeps UTF-8 bytes as
  // they are. The replace handler substitutes invalid UTF-8 instead of throwing.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// `,"key":[...]`, put together in a buffer on the stack and appended at once; `item` writes
// one entry at p and returns its end.
template <typename Range, typename Item>
void AppendJsonArray(std::string& out, const char* key, const Range& values, Item item) {
  // One complex entry is two numbers plus "[", ",", "]" and the comma before the next entry, which
  // makes 4 extra bytes. The buffer holds kBandCount such entries plus 64 bytes for the key and
  // punctuation, so a range longer than kBandCount or a long key would not fit.
  constexpr size_t kEntry = 2 * numtext::kShortestMaxLength + 4;  // [re,im],
  char buffer[kBandCount * kEntry + 64];
  char* p = buffer;
  *p++ = ',';
  *p++ = '"';
  for (const char* k = key; *k; ++k) *p++ = *k;
  *p++ = '"';
  *p++ = ':';
  *p++ = '[';
  // The flag puts commas between entries only, never before the first.
  bool first = true;
  for (const auto& v : values) {
    if (!first) *p++ = ',';
    first = false;
    p = item(p, v);
  }
  *p++ = ']';
  // The whole array reaches `out` in a single append.
  out.append(buffer, static_cast<size_t>(p - buffer));
}

template <typename Range>
void AppendJsonReals(std::string& out, const char* key, const Range& values) {
  AppendJsonArray(out, key, values, [](char* p, double v) { return WriteJsonNumber(p, v); });
}

void AppendJsonComplex(std::string& out, const char* key, const Cpx_Spectrum& values) {
  // Each complex value becomes a two-element array [real, imaginary], and NaN and infinities go
  // through WriteJsonNumber.
  AppendJsonArray(out, key, values, [](char* p, const TComplex& z) {
    *p++ = '[';
    p = WriteJsonNumber(p, z.Real);
    *p++ = ',';
    p = WriteJsonNumber(p, z.Imaginary);
    *p++ = ']';
    return p;
  });
}

// The leading comma is there because every key written this way follows an earlier member of the
// object.
void AppendKey(std::string& out, const char* key) {
  out += ",\"";
  out += key;
  out += "\":";
}

void AppendJsonNumber(std::string& out, double x) {
  char text[numtext::kShortestMaxLength];
  out.append(text, static_cast<size_t>(WriteJsonNumber(text, x) - text));
}

std::string Fixed2(double v) {
  return numtext::FormatDecimals(v, 2);
}

}  // namespace

std::string ShortestNumber(double x) {
  std::string text;
  numtext::AppendShortest(text, x);
  return text;
}

void AppendText(std::string& out, const std::optional<std::string>& file, const Construction& model,
                const CalculationResults& r) {
  auto it = std::back_inserter(out);
  // The heading is the file path with control characters escaped, or "Default construction" when
  // there is no job file.
  fmt::format_to(it, "{}\n", file ? EscapeControls(*file) : std::string("Default construction"));
  for (const std::string& line : DescribeConstruction(model)) fmt::format_to(it, "  {}\n", line);
  out += "\n  Frequency  Random  Normal\n";
  // There is one row per band in kScreenBands: the frequency in general form with 6 significant
  // digits, then random and normal absorption to two decimals, each right-aligned to 8 columns.
  for (int band : kScreenBands) {
    fmt::format_to(it, "{:>8} Hz{:>8}{:>8}\n",
                   numtext::FormatGeneral(ThirdOctaveFrequencies[band], 6),
                   Fixed2(r.AlphaRandom[band]), Fixed2(r.AlphaNormal[band]));
  }
  out += "\n  Octave (Hz)";
  // The labels are fixed texts, so they line up with the Alpha row only while kRatedOctaves lists
  // these six octaves in this order.
  for (const char* label : {"125", "250", "500", "1k", "2k", "4k"}) {
    fmt::format_to(it, "{:>6}", label);
  }
  out += "\n  Alpha      ";
  for (int i : kRatedOctaves) fmt::format_to(it, "{:>6}", Fixed2(r.OctaveRounded[i]));
  fmt::format_to(it, "\n  NRC {}\n", Fixed2(r.NRCValue));
  fmt::format_to(it, "  SAA {}\n", Fixed2(r.SAAValue));
  fmt::format_to(it, "  \u03b1w {}", numtext::FormatFixed(r.AlphaWValue, 4, 2));
  // The shape indicator appears in brackets only when there is one. An absorption class of '-' is
  // written as "not classified".
  if (!r.ShapeIndicator.empty()) fmt::format_to(it, " ({})", r.ShapeIndicator);
  if (r.AbsorptionClass == '-') {
    out += ", not classified\n";
  } else {
    fmt::format_to(it, ", class {}\n", r.AbsorptionClass);
  }
}

void AppendCsv(std::string& out, const CalculationResults& r) {
  const CsvDialect dialect;
  AppendCsvBandTable(out, dialect, ResultColumns(r));
  AppendCsvRatingsHeader(out, dialect, {});
  AppendCsvRatingsRow(out, dialect, r, std::nullopt);
}

void AppendCsvFileLine(std::string& out, std::string_view file) {
  const CsvDialect dialect;
  out += "file";
  out += dialect.separator;
  // The name is escaped before the dialect's field quoting, so a line break in it cannot split the
  // line.
  AppendCsvField(out, dialect, EscapeControls(file));
  out += '\n';
}

void AppendCsvProblemLine(std::string& out, std::string_view problem) {
  const CsvDialect dialect;
  out += "error";
  out += dialect.separator;
  AppendCsvField(out, dialect, EscapeControls(problem));
  out += '\n';
}

void AppendJson(std::string& out, const std::optional<std::string>& file,
                const CalculationResults& r) {
  // "file" comes first and carries no comma, because every later member opens with its own comma.
  // It is null for the default construction.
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
  AppendKey(out, "saa");
  AppendJsonNumber(out, r.SAAValue);
  AppendKey(out, "alpha_w");
  AppendJsonNumber(out, r.AlphaWValue);
  AppendKey(out, "shape_indicator");
  AppendJsonString(out, r.ShapeIndicator);
  AppendKey(out, "absorption_class");
  // The class is written as a one-character string, so '-' appears as "-".
  AppendJsonString(out, std::string(1, r.AbsorptionClass));
  // The newline ends the object, which keeps one object per line.
  out += "}\n";
}

void AppendResults(std::string& out, OutputFormat format, const std::optional<std::string>& file,
                   const Construction& model, const CalculationResults& r) {
  // Only these three formats are handled, so any other value appends nothing.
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
