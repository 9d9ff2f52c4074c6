// Output formats of the command-line tool.
#include "result_formats.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>

#include "construction_text.h"
#include "model/number_text.h"

namespace orvik {
namespace {

// Band index 4 is 50 Hz; text and csv start there, while json writes every band.
constexpr int kFirstShownBand = 4;  // 50 Hz

// A JSON value for a number: the shortest round-trip form, or a string for the values
// JSON has no number for.
std::string JsonNumber(double x) {
  // JSON has no number for NaN or infinity, so they are written as strings.
  if (std::isnan(x)) return "\"NaN\"";
  if (std::isinf(x)) return x > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  return ShortestNumber(x);
}

// Items are comma-separated inside brackets, for example [1,2,3]; an empty range gives [].
template <typename Range, typename Item>
void JsonArray(std::ostream& out, const Range& values, Item item) {
  out << '[';
  bool first = true;
  for (const auto& v : values) {
    if (!first) out << ',';
    first = false;
    item(v);
  }
  out << ']';
}

// Each key is written with a leading comma, so these helpers must follow the "file" member that
// opens the object.
void JsonReals(std::ostream& out, const char* key, const auto& values) {
  out << ",\"" << key << "\":";
  JsonArray(out, values, [&](double v) { out << JsonNumber(v); });
}

void JsonComplex(std::ostream& out, const char* key, const Cpx_Spectrum& values) {
  out << ",\"" << key << "\":";
  // Each complex value becomes a two-element array [real, imaginary].
  JsonArray(out, values, [&](const TComplex& z) {
    out << '[' << JsonNumber(z.Real) << ',' << JsonNumber(z.Imaginary) << ']';
  });
}

std::string Fixed2(double v) {
  return numtext::FormatDecimals(v, 2);
}

}  // namespace

std::string ShortestNumber(double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

void WriteText(std::ostream& out, const std::optional<std::string>& file, const IOrvikModel& model,
               const CalculationResults& r) {
  // Without a file name the heading is "Default construction".
  out << (file ? *file : std::string("Default construction")) << '\n';
  for (const std::string& line : DescribeConstruction(model)) out << "  " << line << '\n';
  out << '\n' << "  Frequency  Random  Normal\n";
  for (int band = kFirstShownBand; band < kBandCount; ++band) {
    out << std::setw(8) << numtext::FormatGeneral(ThirdOctaveFrequencies[band], 6) << " Hz"
        << std::setw(8) << Fixed2(r.AlphaRandom[band]) << std::setw(8)
        << Fixed2(r.AlphaNormal[band]) << '\n';
  }
  // The six octave labels go with OctaveRounded indices 3 to 8, so index 3 is shown as 125 Hz.
  static const char* const octaves[] = {"125", "250", "500", "1k", "2k", "4k"};
  out << "\n  Octave (Hz)";
  for (const char* label : octaves) out << std::setw(6) << label;
  out << "\n  Alpha      ";
  for (int i = 3; i <= 8; ++i) out << std::setw(6) << Fixed2(r.OctaveRounded[i]);
  out << "\n  NRC " << Fixed2(r.NRCValue) << '\n';
  out << "  \u03b1w " << numtext::FormatFixed(r.AlphaWValue, 4, 2);
  if (!r.ShapeIndicator.empty()) out << " (" << r.ShapeIndicator << ")";
  // The class '-' means not classified.
  if (r.AbsorptionClass == '-') {
    out << ", not classified\n";
  } else {
    out << ", class " << r.AbsorptionClass << '\n';
  }
}

void WriteCsv(std::ostream& out, const CalculationResults& r) {
  out << "frequency_hz,alpha_random,alpha_normal,impedance_re,impedance_im\n";
  for (int band = kFirstShownBand; band < kBandCount; ++band) {
    out << ShortestNumber(ThirdOctaveFrequencies[band]) << ','
        << ShortestNumber(r.AlphaRandom[band]) << ',' << ShortestNumber(r.AlphaNormal[band]) << ','
        << ShortestNumber(r.SurfaceImpedance[band].Real) << ','
        << ShortestNumber(r.SurfaceImpedance[band].Imaginary) << '\n';
  }
}

void WriteJson(std::ostream& out, const std::optional<std::string>& file,
               const CalculationResults& r) {
  out << "{\"file\":";
  if (file) {
    // dump(-1) writes compactly, keeps non-ASCII characters, and replaces invalid UTF-8 in the
    // file name instead of throwing.
    out << nlohmann::json(*file).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else {
    out << "null";
  }
  JsonReals(out, "bands_hz", ThirdOctaveFrequencies);
  JsonReals(out, "alpha_random", r.AlphaRandom);
  JsonReals(out, "alpha_normal", r.AlphaNormal);
  JsonComplex(out, "surface_impedance", r.SurfaceImpedance);
  JsonComplex(out, "admittance", r.Admittance);
  JsonReals(out, "layer_tl", r.LayerTL);
  JsonComplex(out, "zc_inner", r.ZcInner);
  JsonComplex(out, "gamma_inner", r.GammaInner);
  JsonComplex(out, "zc_outer", r.ZcOuter);
  JsonComplex(out, "gamma_outer", r.GammaOuter);
  JsonReals(out, "octave_rounded", r.OctaveRounded);
  out << ",\"nrc\":" << JsonNumber(r.NRCValue);
  out << ",\"alpha_w\":" << JsonNumber(r.AlphaWValue);
  out << ",\"shape_indicator\":" << nlohmann::json(r.ShapeIndicator).dump();
  // The class character is written as a one-character string, "-" when not classified.
  out << ",\"absorption_class\":" << nlohmann::json(std::string(1, r.AbsorptionClass)).dump();
  out << "}\n";
}

}  // namespace orvik
