// UTF-8 decoding and encoding, and the two ways of making outside text safe.
#include "utf8.h"

#include <cstdint>
#include <cstdio>

namespace orvik {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool ShownAsQuestionMark(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) ||  // C0, DEL, C1 (NEL breaks lines)
         cp == 0x2028 || cp == 0x2029 ||             // line and paragraph separators
         (cp >= 0x202A && cp <= 0x202E) ||           // embeddings and overrides
         (cp >= 0x2066 && cp <= 0x2069) ||           // isolates
         cp == kReplacement;
}

bool AllowedInXml(char32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t b0 = byte(i);
  int length = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const std::uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Excerpt(std::string_view utf8) {
  std::string shown;
  size_t i = 0;
  for (size_t count = 0; i < utf8.size() && count < kExcerptLength; ++count) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (ShownAsQuestionMark(cp)) {
      shown += '?';
    } else {
      AppendUtf8(shown, cp);
    }
  }
  if (i < utf8.size()) shown += "…";
  return shown;
}

std::string EscapeControls(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    // U+FFFD itself is a character like any other; only a byte that is not UTF-8 is escaped.
    const bool badByte = cp == kReplacement && i - start == 1;
    if (!badByte && (cp == kReplacement || !ShownAsQuestionMark(cp))) {
      shown.append(text.substr(start, i - start));
      continue;
    }
    char escape[16];  // room for any code point the compiler cannot rule out
    if (badByte || cp < 0x80) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[start]));
    } else {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(cp));
    }
    shown += escape;
  }
  return shown;
}

std::string XmlSafeText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  size_t copied = 0;  // the text before it is in `safe`
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b >= 0x20 && b < 0x80) || b == '\t' || b == '\n' || b == '\r') {
      ++i;
      continue;
    }
    const size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    // A bad byte decodes as U+FFFD too, but is one byte long where U+FFFD takes three.
    const bool wellFormed = cp != kReplacement || i - start == 3;
    if (wellFormed && AllowedInXml(cp)) continue;
    safe.append(text.substr(copied, start - copied));
    AppendUtf8(safe, kReplacement);
    copied = i;
  }
  safe.append(text.substr(copied));
  return safe;
}

}  // namespace orvik
