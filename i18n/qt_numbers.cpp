// Number texts with the user's decimal separator.
#include "qt_numbers.h"

#include <QLocale>

#include "model/number_text.h"

namespace orvik::numbers {
namespace {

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

double Parse(const QString& text) {
  return numtext::ParseReal(text.toStdString(), Separator());
}

}  // namespace orvik::numbers
