// Windows-1252 conversion of the job header's single-byte fields.
#include <gtest/gtest.h>

#include "model/cp1252.h"

namespace orvik {
namespace {

TEST(Cp1252, RoundTripOfEveryByte) {
  std::string all;
  // Byte 0 is left out. Every other byte must convert to UTF-8 and back unchanged, including the
  // bytes the code page leaves undefined.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Utf8ToCp1252("Café €5 — “x”"),
            "Caf\xE9 \x80"
            "5 \x97 \x93x\x94");
  EXPECT_EQ(Cp1252ToUtf8("\xE9\x80"), "é€");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("Ωmega 東京 😀"), "?mega ?? ?");
  // Each malformed byte turns into its own question mark.
  EXPECT_EQ(Utf8ToCp1252("\xFF\xC3"), "??");  // malformed UTF-8
}

TEST(Cp1252, CutCountsCharactersNotBytes) {
  // The limit counts characters of the UTF-8 input: five two-byte é give three single bytes, not
  // one and a half.
  EXPECT_EQ(ToSingleByte("ééééé", 3), "\xE9\xE9\xE9");
  EXPECT_EQ(ToSingleByte(std::string(45, 'x'), 40), std::string(40, 'x'));
}

}  // namespace
}  // namespace orvik
