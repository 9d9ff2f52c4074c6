// Numbers of the tool windows in the user's regional format: the decimal separator of the
// default QLocale, the formats of model/number_text.h.
#pragma once

#include <QLocale>
#include <QString>

#include "model/number_text.h"

namespace orvik::tools {

inline std::string Separator() {
  return QLocale().decimalPoint().toStdString();
}
// General notation with at most `precision` significant digits.
inline QString General(double value, int precision) {
  return QString::fromStdString(numtext::FormatGeneral(value, precision, Separator()));
}
// Fixed notation with `decimals` decimals after rounding to `precision` significant digits.
inline QString FixedPrecision(double value, int precision, int decimals) {
  return QString::fromStdString(numtext::FormatFixed(value, precision, decimals, Separator()));
}
// A number typed by the user; raises ConversionError.
inline double Parse(const QString& text) {
  return numtext::ParseReal(text.toStdString(), Separator());
}

}  // namespace orvik::tools
