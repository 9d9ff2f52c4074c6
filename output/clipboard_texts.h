// The texts the program exchanges with spreadsheets through the clipboard: the absorption
// spectrum with its two ratings, the admittance spectrum, and a pasted reference spectrum.
// All three cover the bands 50 Hz to 5 kHz (kFileBands) and write and read numbers with the
// user's decimal separator.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/bands.h"
#include "driver/calculation_results.h"

namespace orvik {

// 23 lines, each ended by CR LF: per band the centre frequency (4 significant digits), a tab
// and the random-incidence absorption with 2 decimals; then "NRC" and "Aw", each with a tab
// and the rating (7 significant digits, trailing zeros dropped). Both rating lines are
// always there, whichever rating the window shows.
std::string AbsorptionCopyText(const CalculationResults& results,
                               std::string_view decimalSeparator);

// 21 lines, each ended by CR LF: the admittance's real part (4 significant digits), a tab and
// its imaginary part with 2 decimals. No frequency column and no title line.
std::string AdmittanceCopyText(const CalculationResults& results,
                               std::string_view decimalSeparator);

// A reference spectrum read from pasted text.
struct ReferencePaste {
  static constexpr int kBands = kFileBands.size();
  // Per band of kFileBands, in order; NaN where the line held no number (or there was none).
  std::array<double, kBands> values;
  // How many bands were read from a number.
  int converted = 0;
};

// Reads one band per line, the first line for 50 Hz: lines end with LF (a CR before it and
// blanks around the numbers do not matter), and a last line without a line end counts too.
// A line of several fields separated by tabs or blanks gives its last field that is a number
// (spreadsheets copy a frequency column beside the values that way); a line without a number
// gives no value. Lines after the 21st are ignored.
ReferencePaste ReadReferenceText(std::string_view text, std::string_view decimalSeparator);

}  // namespace orvik
