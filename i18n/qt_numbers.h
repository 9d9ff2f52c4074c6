// Number texts in the user's regional format (the decimal separator of the default
// QLocale), for the window's edits, tables and labels.
#pragma once

#include <QString>

namespace orvik::numbers {

QString DecimalSeparator();
// General notation with at most `precision` significant digits.
QString General(double value, int precision);
// Fixed notation with `decimals` decimals.
QString Fixed(double value, int decimals);
// Fixed notation after rounding to `precision` significant digits.
QString FixedPrecision(double value, int precision, int decimals);
// A cell of the results table: at least 3 characters wide, cut to 5.
QString Cell(double value, int decimals);
// A value as a person reads it, with at most `precision` significant digits: a plain
// decimal with the locale's digit grouping from 0.001 up to ten million ("2,688,000",
// "0.035"), and beyond that a power of ten written as such ("3.5 × 10⁻⁹"), never "E".
QString Readable(double value, int precision);
// Reads a number typed by the user; raises ConversionError.
double Parse(const QString& text);

}  // namespace orvik::numbers
