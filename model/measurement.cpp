// Measured spectra from text, files and the reference curve.
#include "measurement.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "number_text.h"

namespace orvik {
namespace {

// Relative, so the window widens with frequency: around 1000 Hz it accepts 980 to 1020 Hz, around
// 50 Hz only 49 to 51 Hz.
constexpr double kFrequencyTolerance = 0.02;  // relative, around a band's nominal frequency

std::string_view Trim(std::string_view s) {
  // Carriage return counts as a blank, so CR LF line ends leave no trailing CR on a line that was
  // split at LF.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The non-empty fields of a line, split at any of `separators`.
std::vector<std::string_view> Split(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // The loop runs while start <= size, so a trailing separator yields one more, empty field. That
  // field and any empty field between adjacent separators are dropped: "0.5;;0.6" gives two
  // fields.
  while (start <= line.size()) {
    const size_t end = line.find_first_of(separators, start);
    const std::string_view field = Trim(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!field.empty()) fields.push_back(field);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// A number with "." or, where commas do not separate the fields, "," as decimal separator.
bool ReadNumber(std::string_view field, bool decimalComma, double& value) {
  // A dot is tried first; a comma is accepted only when commas do not separate the fields, so
  // "0,45" reads as 0.45 only in that case.
  if (numtext::TryParseReal(field, value, ".")) return true;
  return decimalComma && numtext::TryParseReal(field, value, ",");
}

// The band of kFileBands whose nominal frequency is within the tolerance; -1 for none.
int BandOf(double frequency) {
  // Returns the first band in kFileBands order whose window holds the frequency.
  for (int band : kFileBands) {
    const double nominal = ThirdOctaveFrequencies[band];
    if (std::fabs(frequency - nominal) <= kFrequencyTolerance * nominal) return band;
  }
  return -1;
}

std::string LineText(int number) {
  return "line " + std::to_string(number) + ": ";
}

// A line quoted in a message; a long one cut short.
std::string Quoted(std::string_view text) {
  constexpr size_t kLongest = 40;
  // Text longer than 40 characters is cut and ends with an ellipsis inside the quotes.
  std::string quoted = "\"";
  quoted.append(text.substr(0, kLongest)).append(text.size() > kLongest ? "…\"" : "\"");
  return quoted;
}

}  // namespace

std::vector<int> MeasuredSpectrum::Bands() const {
  // Band indices come out in ascending order.
  std::vector<int> bands;
  for (int band = 0; band < kBandCount; ++band) {
    if (measured[static_cast<size_t>(band)]) bands.push_back(band);
  }
  return bands;
}

int MeasuredSpectrum::BandCount() const {
  int count = 0;
  for (bool m : measured) count += m ? 1 : 0;
  return count;
}

bool MeasuredSpectrum::Covers(BandRange range) const {
  for (int band : range) {
    if (!measured[static_cast<size_t>(band)]) return false;
  }
  return true;
}

std::optional<MeasuredSpectrum> ReadMeasuredSpectrum(std::string_view text, std::string& problem) {
  // A byte-order mark of a file saved by a Windows editor.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  MeasuredSpectrum result;
  std::vector<double> column;  // the values of one-number lines, in order
  int pairs = 0;
  int lineNumber = 0;
  int firstColumnLine = 0;
  int firstPairLine = 0;
  size_t start = 0;
  // Two layouts are accepted: lines of a frequency and a value, or a column of bare values. The
  // first bad line ends the reading with a message and no result.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    // Blank and comment lines still count, so the line numbers in messages match the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    std::vector<std::string_view> fields;
    bool decimalComma = true;
    // Tab or semicolon wins. A comma separates fields only when the line has no blank-separated
    // parts: "125,0.45" splits at the comma, while "125 0,45" splits at the blank and reads 0,45
    // as 0.45.
    if (line.find_first_of("\t;") != std::string_view::npos) {
      fields = Split(line, "\t;");
    } else if (line.find(',') != std::string_view::npos && Split(line, " ").size() == 1) {
      fields = Split(line, ",");
      decimalComma = false;
    } else {
      fields = Split(line, " ");
    }
    double values[2] = {};
    // Only one or two fields make a data line; infinite or NaN values are refused.
    bool numbers = fields.size() == 1 || fields.size() == 2;
    for (size_t i = 0; numbers && i < fields.size(); ++i) {
      numbers = ReadNumber(fields[i], decimalComma, values[i]) && std::isfinite(values[i]);
    }
    if (!numbers) {
      problem = LineText(lineNumber) + Quoted(line) +
                " is neither a band frequency in Hz with its absorption coefficient nor one "
                "absorption coefficient (comment lines start with #)";
      return std::nullopt;
    }
    if (fields.size() == 1) {
      if (firstColumnLine == 0) firstColumnLine = lineNumber;
      column.push_back(values[0]);
      continue;
    }
    if (firstPairLine == 0) firstPairLine = lineNumber;
    const int band = BandOf(values[0]);
    if (band < 0) {
      problem = LineText(lineNumber) + numtext::FormatGeneral(values[0], 6) +
                " Hz is not a third-octave band from 50 Hz to 5000 Hz";
      return std::nullopt;
    }
    // Each band may be given once; a second frequency inside the same band's window is refused.
    auto& measured = result.measured[static_cast<size_t>(band)];
    if (measured) {
      problem = LineText(lineNumber) + "the " +
                numtext::FormatGeneral(ThirdOctaveFrequencies[band], 6) +
                " Hz band is given a second time";
      return std::nullopt;
    }
    measured = true;
    result.alpha[static_cast<size_t>(band)] = values[1];
    ++pairs;
  }
  if (!column.empty() && pairs > 0) {
    // The larger of the two first lines is where the second kind first appeared, and that line is
    // reported.
    problem = LineText(std::max(firstColumnLine, firstPairLine)) +
              "lines of one value and lines of a frequency and a value cannot be mixed";
    return std::nullopt;
  }
  if (!column.empty()) {
    // The column must hold exactly one value per band of kFileBands. Values map by position: the
    // first value goes to kFileBands.first.
    if (static_cast<int>(column.size()) != kFileBands.size()) {
      problem = "a column of values without frequencies must hold the " +
                std::to_string(kFileBands.size()) +
                " bands from 50 Hz to 5000 Hz; this one holds " + std::to_string(column.size());
      return std::nullopt;
    }
    for (int band : kFileBands) {
      result.measured[static_cast<size_t>(band)] = true;
      result.alpha[static_cast<size_t>(band)] =
          column[static_cast<size_t>(band - kFileBands.first)];
    }
  }
  // This is reached when the text holds only blank or comment lines.
  if (result.BandCount() == 0) {
    problem = "no absorption coefficient in it";
    return std::nullopt;
  }
  return result;
}

std::optional<MeasuredSpectrum> ReadMeasuredSpectrumFile(const std::string& path,
                                                         std::string& problem) {
  // Binary mode keeps the bytes unchanged, so CR LF is handled by the text reader.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  // A certificate's spectrum is a few hundred bytes; anything far larger is not one.
  constexpr std::streamsize kLargest = 1 << 20;
  std::string text(static_cast<size_t>(kLargest) + 1, '\0');
  // One byte beyond the limit is requested, so a count above kLargest shows the file is larger
  // than 1 MiB without reading all of it.
  in.read(text.data(), kLargest + 1);
  // A short file only sets eof and fail; bad marks a real read error.
  if (in.bad()) {
    problem = "cannot be read";
    return std::nullopt;
  }
  if (in.gcount() > kLargest) {
    problem = "is too large for a measured spectrum";
    return std::nullopt;
  }
  text.resize(static_cast<size_t>(in.gcount()));
  return ReadMeasuredSpectrum(text, problem);
}

MeasuredSpectrum MeasuredFromReference(const spectrum& reference) {
  MeasuredSpectrum result;
  for (int band : kFileBands) {
    const double value = reference[static_cast<size_t>(band)];
    // Bands outside kFileBands are never marked measured, whatever the reference holds.
    if (!std::isfinite(value)) continue;  // a band without a value takes no part
    result.measured[static_cast<size_t>(band)] = true;
    result.alpha[static_cast<size_t>(band)] = value;
  }
  return result;
}

}  // namespace orvik
