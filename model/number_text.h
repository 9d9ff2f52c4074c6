// Number texts: every number the system shows, writes or reads as text goes through here.
// Formatting follows the conventions users know from the program's earlier versions:
// general notation with a number of significant digits, fixed notation with a precision
// and a number of decimals, the job file's real encoding, and the cut-to-width cells of the
// results table. Rounding of decimal digits is half away from zero on the exact binary
// value. The decimal separator is always an argument; no global locale is read.
#pragma once

#include <string>
#include <string_view>

namespace orvik::numtext {

// General notation with at most `precision` significant digits, trailing zeros dropped.
// Fixed notation when 0.0001 <= |x| < 10^fixedLimit (or x = 0), otherwise mantissa, "E"
// and the exponent with a minus sign only when negative ("6.5E-9", "1E15"). fixedLimit
// defaults to the precision. Non-finite values are "NAN", "INF" and "-INF".
std::string FormatGeneral(double x, int precision, std::string_view decimalSeparator = ".",
                          int fixedLimit = -1);

// Fixed notation with exactly `decimals` decimals after rounding to at most `precision`
// significant digits (so 15.7 with precision 2 and 2 decimals is "16.00"). Values with
// more integer digits than the precision fall back to general notation.
std::string FormatFixed(double x, int precision, int decimals,
                        std::string_view decimalSeparator = ".");

// Fixed notation with `decimals` decimals and no limit of significant digits beyond the
// double's own (15).
std::string FormatDecimals(double x, int decimals, std::string_view decimalSeparator = ".");

// A results-table cell: right-aligned in at least 3 characters with `decimals` decimals,
// then cut to its first 5 characters without rounding ("12.346" shows as "12.34").
std::string TableCell(double x, int decimals, std::string_view decimalSeparator = ".");

// The job file's real encoding: general notation with 15 significant digits and "." as
// separator. A value that 15 digits do not give back exactly gets the fewest further
// digits (up to 17) that do, so a saved file always reads back to the same doubles.
std::string XmlFloatToStr(double x);

// The shortest text that reads back to the same double, "." as separator: the fewest
// significant digits that do, in fixed or exponent notation, whichever is shorter (fixed on
// a tie): "0.65", "1e-05", "1e+05", "10000"; as std::to_chars writes it. This is the writer
// of machine-read outputs, where it runs for every number: it writes at `p`, which must
// have room for kShortestMaxLength characters, and returns the end of what it wrote.
inline constexpr int kShortestMaxLength = 32;
char* WriteShortest(char* p, double x);
void AppendShortest(std::string& out, double x);

// A value that lies on a hundredth, or within a few units in the last place of one (the ratings:
// octave values, NRC, SAA, αw), with two decimals, as FormatDecimals(x, 2, decimal) writes it,
// but without the exact decimal expansion, for rows written a million at a time. Non-finite
// values as FormatDecimals writes them.
void AppendHundredths(std::string& out, double x, char decimal = '.');

// Reads a real: optional blanks around, optional sign, digits with the given decimal
// separator, optional exponent. With allowNonFinite, "NAN", "INF" and "-INF" (any case)
// are read too. Anything else raises ConversionError naming the text.
double ParseReal(std::string_view text, std::string_view decimalSeparator = ".",
                 bool allowNonFinite = false);
// As ParseReal, but reports failure instead of raising.
bool TryParseReal(std::string_view text, double& value, std::string_view decimalSeparator = ".",
                  bool allowNonFinite = false);

// Reads a decimal integer (optional blanks around, optional sign); raises ConversionError.
int ParseInteger(std::string_view text);
bool TryParseInteger(std::string_view text, int& value);

// Reads a job-file boolean: any number (zero is false) or "true"/"false" in any case;
// raises ConversionError otherwise.
bool ParseBoolean(std::string_view text);

}  // namespace orvik::numtext
