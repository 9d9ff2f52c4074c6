// Number texts with the user's decimal separator.
#include "qt_numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace orvik::numbers {
namespace {

// The separator is read from a default-constructed QLocale on each call, so General, Fixed,
// FixedPrecision, Cell and Parse all follow a change of the default locale from their next call
// on.
std::string Separator() {
  return DecimalSeparator().toStdString();
}
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

QString DecimalSeparator() {
  return QLocale().decimalPoint();
}

QString General(double value, int precision) {
  return Q(numtext::FormatGeneral(value, precision, Separator()));
}

QString Fixed(double value, int decimals) {
  return Q(numtext::FormatDecimals(value, decimals, Separator()));
}

QString FixedPrecision(double value, int precision, int decimals) {
  return Q(numtext::FormatFixed(value, precision, decimals, Separator()));
}

QString Cell(double value, int decimals) {
  return Q(numtext::TableCell(value, decimals, Separator()));
}

QString Readable(double value, int precision) {
  // Zero and non-finite values have no logarithm to take, so they go straight to general notation.
  if (!std::isfinite(value) || value == 0) return General(value, precision);
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // Rounding may carry into the next power (9.9996 to 4 digits is 10.00).
  const double scale = std::pow(10.0, precision - 1 - exponent);
  // Example with precision 4: 9.9996 has exponent 0, so scale is 1000 and rounded is 10.0, whose
  // exponent, taken again on the next line, is 1.
  const double rounded = std::round(value * scale) / scale;
  exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  const QLocale locale;
  // Exponents -3 to 6 cover 0.001 up to just under ten million. For the 10.0 above, decimals is 2,
  // "10.00" loses its zeros and then its separator, leaving "10".
  if (exponent >= -3 && exponent < 7) {
    const int decimals = std::max(0, precision - 1 - exponent);
    QString text = locale.toString(rounded, 'f', decimals);
    // Trailing zeros of the decimals say nothing here.
    if (decimals > 0) {
      while (text.endsWith(QLatin1Char('0'))) text.chop(1);
      if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
    }
    return text;
  }
  // Superscript digits 0 to 9, indexed by the value of each digit of the exponent.
  static const char16_t kSuperscripts[] =
      u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
  QString power;
  for (const QChar digit : QString::number(std::abs(exponent))) {
    power += QChar(kSuperscripts[digit.digitValue()]);
  }
  if (exponent < 0) power.prepend(QChar(0x207b));
  // The mantissa is formatted with General. For 3.5e-9 the exponent is -9, the mantissa 3.5 and
  // the power "⁻⁹", giving "3.5 × 10⁻⁹".
  return General(rounded / std::pow(10.0, exponent), precision) + QStringLiteral(" \u00d7 10") +
         power;
}

double Parse(const QString& text) {
  return numtext::ParseReal(text.toStdString(), Separator());
}

}  // namespace orvik::numbers
