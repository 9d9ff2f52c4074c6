// Windows-1252 conversion. The five bytes the code page leaves undefined map to the C1
// control characters of the same value, as Windows itself does.
#include "cp1252.h"

#include <array>
#include <cstdint>

#include "utf8.h"

namespace orvik {
namespace {

// Code points of bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

char32_t CodePointOf(char byte) {
  const auto b = static_cast<std::uint8_t>(byte);
  return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b);
}

size_t Utf8Length(char32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out += ByteFor(NextCodePoint(utf8, i));
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(out, CodePointOf(c));
  return out;
}

size_t Cp1252Offset(std::string_view bytes, size_t utf8Offset) {
  size_t converted = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    converted += Utf8Length(CodePointOf(bytes[i]));
    if (converted > utf8Offset) return i;
  }
  return bytes.size();
}

std::string ToSingleByte(std::string_view utf8, size_t maxChars) {
  std::string s = Utf8ToCp1252(utf8);
  if (s.size() > maxChars) s.resize(maxChars);
  return s;
}

}  // namespace orvik
