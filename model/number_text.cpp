// Number formatting and parsing.
#include "number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/errors.h"

namespace orvik::numtext {
namespace {

// Decimal digits of |x| (x finite, non-zero): digits d1 d2 ... and the exponent E such
// that |x| = 0.d1d2... × 10^E.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

Decimal ExactDigits(double x) {
  // 40 significant digits are far beyond what a double carries, so rounding them once
  // more below behaves as rounding the exact binary value. to_chars does not look at the
  // C locale, whose decimal separator a desktop program may have changed.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                    std::chars_format::scientific, 39);
  Decimal d;
  d.negative = std::signbit(x);
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits += *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
  d.exponent = exponent + 1;
  return d;
}

// Keeps `count` digits, rounding half away from zero. count may be 0 or negative: the
// value then rounds to 0 or to a single 1 at the next higher place.
void RoundDigits(Decimal& d, int count) {
  if (count >= static_cast<int>(d.digits.size())) return;
  if (count < 0) {
    d.digits = "0";
    return;
  }
  const bool up = d.digits[count] >= '5';
  d.digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exponent += 1;
    } else {
      d.digits[i] += 1;
    }
  }
  if (d.digits.empty()) d.digits = "0";
}

bool AllZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

std::string NonFinite(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

// Digits as fixed notation with the given number of decimals (padding with zeros). The
// digit at index idx has the place value 10^(exponent - 1 - idx).
std::string FixedFromDigits(const Decimal& d, int decimals, std::string_view sep) {
  const int n = static_cast<int>(d.digits.size());
  auto digitAt = [&](int idx) { return idx >= 0 && idx < n ? d.digits[idx] : '0'; };
  std::string out;
  if (d.negative && !AllZero(d.digits)) out += '-';
  if (d.exponent <= 0) {
    out += '0';
  } else {
    for (int idx = 0; idx < d.exponent; ++idx) out += digitAt(idx);
  }
  if (decimals > 0) {
    out += sep;
    for (int k = 0; k < decimals; ++k) out += digitAt(d.exponent + k);
  }
  return out;
}

std::string_view TrimView(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::string FormatGeneral(double x, int precision, std::string_view sep, int fixedLimit) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (fixedLimit < 0) fixedLimit = precision;
  if (x == 0) return "0";
  Decimal d = ExactDigits(x);
  RoundDigits(d, precision);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string out = d.negative ? "-" : "";
  if (d.exponent > fixedLimit || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += sep;
      out += d.digits.substr(1);
    }
    out += 'E';
    out += std::to_string(d.exponent - 1);
    return out;
  }
  if (d.exponent <= 0) {
    out += '0';
    out += sep;
    out.append(static_cast<size_t>(-d.exponent), '0');
    out += d.digits;
    return out;
  }
  const int n = static_cast<int>(d.digits.size());
  if (n <= d.exponent) {
    out += d.digits;
    out.append(static_cast<size_t>(d.exponent - n), '0');
  } else {
    out += d.digits.substr(0, d.exponent);
    out += sep;
    out += d.digits.substr(d.exponent);
  }
  return out;
}

std::string FormatFixed(double x, int precision, int decimals, std::string_view sep) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return FixedFromDigits(Decimal{"0", 1, false}, decimals, sep);
  Decimal d = ExactDigits(x);
  if (d.exponent > precision) return FormatGeneral(x, precision, sep);
  const int keep = std::min(precision, d.exponent + decimals);
  RoundDigits(d, keep);
  if (AllZero(d.digits)) d = Decimal{"0", 1, d.negative};
  return FixedFromDigits(d, decimals, sep);
}

std::string FormatDecimals(double x, int decimals, std::string_view sep) {
  return FormatFixed(x, 15, decimals, sep);
}

void AppendHundredths(std::string& out, double x, char decimal) {
  // Beyond this the hundredths no longer fit the integer; no rating comes near it.
  constexpr double kLargest = 1e15;
  if (!std::isfinite(x) || std::fabs(x) >= kLargest) {
    out += FormatDecimals(x, 2, std::string_view(&decimal, 1));
    return;
  }
  long long hundredths = std::llround(x * 100);
  if (hundredths < 0) {
    out += '-';
    hundredths = -hundredths;
  }
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  *--p = static_cast<char>('0' + hundredths % 10);
  *--p = static_cast<char>('0' + hundredths / 10 % 10);
  *--p = decimal;
  long long whole = hundredths / 100;
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  out.append(p, static_cast<std::size_t>(end - p));
}

std::string TableCell(double x, int decimals, std::string_view sep) {
  std::string s = FormatDecimals(x, decimals, sep);
  if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
  // The cut counts bytes; every character of a formatted number is one byte unless a
  // locale's separator is not ASCII, and then the cut must not split it.
  if (s.size() > 5) {
    size_t cut = 5;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
  }
  return s;
}

std::string XmlFloatToStr(double x) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return std::signbit(x) ? "-0" : "0";
  for (int precision = 15; precision < 17; ++precision) {
    std::string s = FormatGeneral(x, precision, ".", 15);
    double back = 0;
    if (TryParseReal(s, back) && back == x) return s;
  }
  return FormatGeneral(x, 17, ".", 15);
}

bool TryParseReal(std::string_view text, double& value, std::string_view sep, bool allowNonFinite) {
  std::string_view t = TrimView(text);
  if (t.empty()) return false;
  if (allowNonFinite) {
    std::string_view body = t;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
      negative = body.front() == '-';
      body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "nan")) {
      value = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    if (EqualsNoCase(body, "inf")) {
      value = negative ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
      return true;
    }
  }
  // The grammar: sign, digits, separator and digits, exponent. from_chars reads the same
  // text without a plus sign and with "." as separator.
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  size_t i = 0;
  size_t mantissaDigits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
  size_t separator = std::string_view::npos;
  if (!sep.empty() && t.compare(i, sep.size(), sep) == 0) {
    separator = i;
    i += sep.size();
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != t.size()) return false;
  // Another separator than "." is replaced in a copy.
  std::string copy;
  if (separator != std::string_view::npos && sep != ".") {
    copy.reserve(t.size());
    copy.append(t.substr(0, separator));
    copy += '.';
    copy.append(t.substr(separator + sep.size()));
    t = copy;
  }
  double v = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || ptr != t.data() + t.size()) return false;
  value = negative ? -v : v;
  return true;
}

double ParseReal(std::string_view text, std::string_view sep, bool allowNonFinite) {
  double v = 0;
  if (!TryParseReal(text, v, sep, allowNonFinite)) {
    throw ConversionError(text, ConversionError::Kind::Real);
  }
  return v;
}

bool TryParseInteger(std::string_view text, int& value) {
  std::string t = Trim(text);
  if (!t.empty() && t.front() == '+') {
    t.erase(0, 1);
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) return false;
  }
  if (t.empty()) return false;
  int v = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
  if (ec != std::errc() || ptr != t.data() + t.size()) return false;
  value = v;
  return true;
}

int ParseInteger(std::string_view text) {
  int v = 0;
  if (!TryParseInteger(text, v)) throw ConversionError(text, ConversionError::Kind::Integer);
  return v;
}

bool ParseBoolean(std::string_view text) {
  const std::string t = Trim(text);
  if (EqualsNoCase(t, "true")) return true;
  if (EqualsNoCase(t, "false")) return false;
  double v = 0;
  if (TryParseReal(t, v)) return v != 0;
  throw ConversionError(text, ConversionError::Kind::Boolean);
}

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly eight digits of v (below 10^8), leading zeros included, ending at `end`. The
// value is turned into a 32.32 fixed-point multiple of 10^-6 once; each pair of digits is
// then the integer part of the fraction times 100. The multiplier is rounded up and one
// unit is added, so the fraction never falls below its true value (which would turn an
// exact ...00 into ...99), and it exceeds it by less than 10 units of 2^-32, which the
// three multiplications by 100 leave below a hundredth of the last pair.
void WriteEightDigits(char* end, std::uint32_t v) {
  constexpr int kShift = 24;
  constexpr std::uint64_t kScale = ((std::uint64_t{1} << (32 + kShift)) + 999999) / 1000000;
  std::uint64_t t = ((std::uint64_t{v} * kScale) >> kShift) + 1;
  char* p = end - 8;
  for (int i = 0; i < 4; ++i) {
    std::memcpy(p, kDigitPairs + 2 * (t >> 32), 2);
    p += 2;
    t = (t & 0xFFFFFFFFu) * 100;
  }
}

// The digits of v (below 10^8) without leading zeros, ending at `end`.
void WriteShortDigits(char* end, std::uint32_t v) {
  while (v >= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (v >= 10) {
    std::memcpy(end - 2, kDigitPairs + 2 * v, 2);
  } else {
    *--end = static_cast<char>('0' + v);
  }
}

// Writes the n decimal digits of v into [begin, begin + n): eight at a time in 32-bit
// arithmetic from the right.
void WriteDigits(char* begin, int n, std::uint64_t v) {
  char* end = begin + n;
  while (v >= 100000000) {
    const std::uint64_t high = v / 100000000;
    WriteEightDigits(end, static_cast<std::uint32_t>(v - high * 100000000));
    end -= 8;
    v = high;
  }
  WriteShortDigits(end, static_cast<std::uint32_t>(v));
}

int DigitCount(std::uint64_t v) {
  static constexpr std::uint64_t kPowers[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000,
                                              10000000000000000,
                                              100000000000000000,
                                              1000000000000000000,
                                              10000000000000000000u};
  // An estimate from the bit length, one too small at most.
  const int estimate = (64 - __builtin_clzll(v | 1)) * 1233 >> 12;
  return estimate + (v >= kPowers[estimate] ? 1 : 0);
}

}  // namespace

void AppendShortest(std::string& out, double x) {
  char text[kShortestMaxLength];
  out.append(text, static_cast<size_t>(WriteShortest(text, x) - text));
}

char* WriteShortest(char* p, double x) {
  if (x == 0 || !std::isfinite(x)) return std::to_chars(p, p + kShortestMaxLength, x).ptr;
  // The shortest decimal significand and exponent come from {fmt}'s Dragonbox, which its
  // own formatting uses; only the layout is ours, chosen as std::to_chars lays it out.
  const auto decimal = fmt::detail::dragonbox::to_decimal(x);
  const std::uint64_t significand = decimal.significand;
  const int n = DigitCount(significand);
  const int e = decimal.exponent;  // x = significand × 10^e
  const int scientificExponent = n - 1 + e;
  const int magnitude = scientificExponent < 0 ? -scientificExponent : scientificExponent;
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  const int fixedLength = e >= 0 ? n + e : (n + e > 0 ? n + 1 : 2 - e);

  // Above 2^53 a whole number in fixed notation is written with all its exact digits, not
  // the shortest ones followed by zeros.
  if (fixedLength <= scientificLength && e > 0 && std::fabs(x) >= 9007199254740992.0) {
    return std::to_chars(p, p + kShortestMaxLength, x).ptr;
  }
  if (x < 0) *p++ = '-';
  if (fixedLength <= scientificLength && e >= 0) {
    WriteDigits(p, n, significand);
    p += n;
    for (int i = 0; i < e; ++i) *p++ = '0';
  } else if (fixedLength <= scientificLength && n + e > 0) {
    // The digits with a point after the first n + e of them.
    WriteDigits(p + 1, n, significand);
    const int whole = n + e;
    for (int i = 0; i < whole; ++i) p[i] = p[i + 1];
    p[whole] = '.';
    p += n + 1;
  } else if (fixedLength <= scientificLength) {
    // At most five zeros after the point: with more, exponent notation is shorter.
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < -(n + e); ++i) *p++ = '0';
    WriteDigits(p, n, significand);
    p += n;
  } else {
    WriteDigits(p + 1, n, significand);
    p[0] = p[1];
    if (n > 1) {
      p[1] = '.';
      p += n + 1;
    } else {
      p += 1;
    }
    *p++ = 'e';
    *p++ = scientificExponent < 0 ? '-' : '+';
    if (magnitude < 10) *p++ = '0';
    p = std::to_chars(p, p + 4, magnitude).ptr;
  }
  return p;
}

}  // namespace orvik::numtext
