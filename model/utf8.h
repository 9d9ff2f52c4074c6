// UTF-8 text: code points, and texts from outside made safe for where they go: a one-line
// message, or an XML 1.0 document.
#pragma once

#include <string>
#include <string_view>

namespace orvik {

// Decodes the code point at text[i] and moves i past it. What is not UTF-8 (a stray byte,
// an overlong or cut sequence, a surrogate) yields U+FFFD and moves on by one byte.
char32_t NextCodePoint(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

// A text from a file as it is quoted in a message: at most kExcerptLength characters, a
// longer text shortened with "…"; control characters, line and paragraph separators,
// direction overrides and what is not UTF-8 shown as "?". Whatever a file holds, the
// message stays one short printable line.
inline constexpr size_t kExcerptLength = 40;
std::string Excerpt(std::string_view utf8);

// A name from outside (a file name given on a command line) as a message or a terminal shows
// it: whole, with the characters that Excerpt shows as "?" written as escapes instead:
// control characters as "\x1B" (C1 ones as "\u0085"), line and paragraph separators and
// direction controls as "\u202E", bytes that are not UTF-8 as "\xFF". Nothing in it moves
// the cursor, changes the terminal or turns the text around.
std::string EscapeControls(std::string_view text);

// The text with what XML 1.0 does not allow in a document (control characters other than
// tab, line feed and carriage return, U+FFFE, U+FFFF) and what is not UTF-8 replaced by
// U+FFFD, so that every XML reader takes the document.
std::string XmlSafeText(std::string_view text);

}  // namespace orvik
