// CSV texts of results.
#include "csv_table.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace orvik {
namespace {

// Appends one band value to `out`. The point-to-comma swap touches only the characters this call
// appended, so a ',' dialect turns 0.35 into 0,35 and leaves earlier cells alone.
void AppendNumber(std::string& out, const CsvDialect& dialect, double x) {
  // A band without a value (of a reference spectrum) is an empty cell.
  if (std::isnan(x)) return;
  // Marks where this number starts, so the replacement below cannot reach a title or an earlier
  // cell that holds a point.
  const size_t start = out.size();
  numtext::AppendShortest(out, x);
  if (dialect.decimal != '.') std::replace(out.begin() + start, out.end(), '.', dialect.decimal);
}

// Two decimals with the dialect's decimal character, for the NRC, SAA and octave cells of a
// ratings row.
std::string Decimals(const CsvDialect& dialect, double x) {
  return numtext::FormatDecimals(x, 2, std::string(1, dialect.decimal));
}

}  // namespace

// Only the exact text "," chooses the semicolon dialect: "," gives {';', ','}, while ".", an empty
// text or ", " all give {',', '.'}.
CsvDialect CsvDialectFor(std::string_view decimalSeparator) {
  if (decimalSeparator == ",") return {';', ','};
  return {',', '.'};
}

void AppendCsvField(std::string& out, const CsvDialect& dialect, std::string_view text) {
  // Only the first character decides. An empty text is never a formula, so it falls through to the
  // plain path and leaves an empty field.
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
  // The test uses the dialect's own separator, so "1,5" is quoted in the comma dialect but written
  // bare in the semicolon dialect.
  if (!formula && text.find_first_of(std::string{dialect.separator, '"', '\r', '\n'}) ==
                      std::string_view::npos) {
    out.append(text);
    return;
  }
  out += '"';
  // The apostrophe goes inside the opening quote, so =SUM(A1) becomes "'=SUM(A1)".
  if (formula) out += '\'';
  for (const char c : text) {
    // Each quote is written twice: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The two impedance columns start from an empty-braced spectrum, and only the bands in
// kCalculatedBands are overwritten. Every other band index keeps the value that initialisation
// gave it.
std::vector<CsvColumn> ResultColumns(const CalculationResults& r) {
  std::vector<CsvColumn> columns = {{"alpha_random", r.AlphaRandom},
                                    {"alpha_normal", r.AlphaNormal},
                                    {"impedance_re", {}},
                                    {"impedance_im", {}}};
  // The indices 2 and 3 refer to the impedance entries, so the order of the list above must stay
  // as it is.
  for (int band : kCalculatedBands) {
    columns[2].values[band] = r.SurfaceImpedance[band].Real;
    columns[3].values[band] = r.SurfaceImpedance[band].Imaginary;
  }
  return columns;
}

// Titles go through AppendCsvField, but the frequency and the values do not need it. A NaN value
// still gets its separator, so every row has one cell per column even when cells are empty.
void AppendCsvBandTable(std::string& out, const CsvDialect& dialect,
                        const std::vector<CsvColumn>& columns) {
  out += "frequency_hz";
  for (const CsvColumn& c : columns) {
    out += dialect.separator;
    AppendCsvField(out, dialect, c.title);
  }
  out += '\n';
  for (int band : kScreenBands) {
    AppendNumber(out, dialect, ThirdOctaveFrequencies[band]);
    for (const CsvColumn& c : columns) {
      out += dialect.separator;
      AppendNumber(out, dialect, c.values[band]);
    }
    out += '\n';
  }
}

void AppendCsvRatingsHeader(std::string& out, const CsvDialect& dialect,
                            std::string_view nameTitle) {
  if (!nameTitle.empty()) {
    AppendCsvField(out, dialect, nameTitle);
    out += dialect.separator;
  }
  const char* const titles[] = {"alpha_w",
                                "shape_indicator",
                                "absorption_class",
                                "nrc",
                                "saa",
                                "octave_125_hz",
                                "octave_250_hz",
                                "octave_500_hz",
                                "octave_1000_hz",
                                "octave_2000_hz",
                                "octave_4000_hz"};
  // Puts a separator between titles only, so the header row has no trailing separator.
  bool first = true;
  for (const char* t : titles) {
    if (!first) out += dialect.separator;
    first = false;
    out += t;
  }
  out += '\n';
}

// A name cell is written only when `name` is set. Callers must pass a name exactly when the header
// had a nameTitle, or every later column shifts by one.
void AppendCsvRatingsRow(std::string& out, const CsvDialect& dialect, const CalculationResults& r,
                         std::optional<std::string_view> name) {
  const char sep = dialect.separator;
  if (name) {
    AppendCsvField(out, dialect, *name);
    out += sep;
  }
  out += numtext::FormatFixed(r.AlphaWValue, 4, 2, std::string(1, dialect.decimal));
  out += sep;
  // The shape indicator goes through AppendCsvField and may be quoted, whereas the absorption
  // class is appended as it is.
  AppendCsvField(out, dialect, r.ShapeIndicator);
  out += sep;
  out += r.AbsorptionClass;
  out += sep;
  out += Decimals(dialect, r.NRCValue);
  out += sep;
  out += Decimals(dialect, r.SAAValue);
  // Each entry of kRatedOctaves indexes OctaveRounded, giving one cell per rated octave in header
  // order.
  for (int i : kRatedOctaves) {
    out += sep;
    out += Decimals(dialect, r.OctaveRounded[i]);
  }
  out += '\n';
}

}  // namespace orvik
