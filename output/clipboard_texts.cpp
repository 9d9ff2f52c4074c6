// Clipboard texts.
#include "clipboard_texts.h"

#include <limits>

#include <vector>

#include "model/number_text.h"

namespace orvik {
namespace {

// Every line ends with CR LF, the last one included; ReadReferenceText still reads such text,
// because it splits at LF and Fields treats the CR as a blank.
constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& out, std::string_view first, std::string_view second) {
  out += first;
  out += '\t';
  out += second;
  out += kLineEnd;
}

// Blanks, tabs, CR and every other control character separate fields, as they end them in
// a trimmed line.
bool IsBlank(char c) {
  // The comparison is on the unsigned byte, so bytes from 0x80 up, which make up UTF-8 sequences,
  // are never blanks, while every byte from 0 to 32 is.
  return static_cast<unsigned char>(c) <= ' ';
}

// Runs of blanks collapse into one separator, so no field is ever empty: "50\t\t0.45\r" gives "50"
// and "0.45".
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Nothing is pushed when only blanks remained up to the end of the line.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// The last field of the line that is a number.
bool LastNumber(std::string_view line, std::string_view separator, double& value) {
  const std::vector<std::string_view> fields = Fields(line);
  // The walk goes from the end, so in "50\t0.45" the value "0.45" is tried first, and the
  // frequency column is used only if nothing after it parses.
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    if (numtext::TryParseReal(*it, value, separator)) return true;
  }
  return false;
}

}  // namespace

std::string AbsorptionCopyText(const CalculationResults& r, std::string_view separator) {
  std::string text;
  for (int band : kFileBands) {
    AppendLine(text, numtext::FormatGeneral(ThirdOctaveFrequencies[band], 4, separator),
               numtext::FormatDecimals(r.AlphaRandom[band], 2, separator));
  }
  AppendLine(text, "NRC", numtext::FormatGeneral(r.NRCValue, 7, separator));
  AppendLine(text, "Aw", numtext::FormatGeneral(r.AlphaWValue, 7, separator));
  return text;
}

std::string AdmittanceCopyText(const CalculationResults& r, std::string_view separator) {
  std::string text;
  for (int band : kFileBands) {
    AppendLine(text, numtext::FormatGeneral(r.Admittance[band].Real, 4, separator),
               numtext::FormatDecimals(r.Admittance[band].Imaginary, 2, separator));
  }
  return text;
}

ReferencePaste ReadReferenceText(std::string_view text, std::string_view separator) {
  ReferencePaste paste;
  // NaN marks each band that no line filled; only the bands actually read count in converted.
  paste.values.fill(std::numeric_limits<double>::quiet_NaN());
  // A final LF leaves the text empty, so the loop stops there instead of using up a band on an
  // empty line.
  for (int i = 0; i < ReferencePaste::kBands && !text.empty(); ++i) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    double value = 0;
    // A line without a number still uses up its band, so the lines after it keep their band
    // positions.
    if (LastNumber(line, separator, value)) {
      paste.values[i] = value;
      ++paste.converted;
    }
  }
  return paste;
}

}  // namespace orvik
