// Windows-1252 single-byte text, the encoding of the job header's fixed-length fields.
// Characters the code page lacks become "?".
#pragma once

#include <string>
#include <string_view>

namespace orvik {

std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);
// The offset in `bytes` of the byte at `utf8Offset` in Cp1252ToUtf8(bytes): where a reader
// of the converted text found something, told in the bytes of the file.
size_t Cp1252Offset(std::string_view bytes, size_t utf8Offset);
// UTF-8 text to at most maxChars single-byte characters.
std::string ToSingleByte(std::string_view utf8, size_t maxChars);

}  // namespace orvik
