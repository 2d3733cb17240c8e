#include <gtest/gtest.h>

#include <string>

#include "platform/Cp1251.h"

namespace {

TEST(Cp1251Test, TableIsTheCodePage) {
  // Bytes 0x80 to 0xFF as the code page defines them; 0x98 is unassigned.
  const std::u16string Upper =
      u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ"
      u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
      u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
  ASSERT_EQ(Upper.size(), 128u);
  for (unsigned Byte = 0; Byte < 256; ++Byte) {
    const char16_t Expected = Byte < 0x80 ? char16_t(Byte) : Upper[Byte - 0x80];
    const char16_t Unit = Utf16FromCp1251(static_cast<unsigned char>(Byte));
    EXPECT_EQ(Unit, Expected) << "byte 0x" << std::hex << Byte;
    if (Byte != NoCp1251Byte) {
      EXPECT_EQ(Cp1251FromUtf16(Unit), Byte) << "round trip of byte 0x" << std::hex << Byte;
    }
  }
  EXPECT_EQ(Cp1251FromUtf16(Utf16FromCp1251(NoCp1251Byte)), NoCp1251Byte);
}

TEST(Cp1251Test, NoUnitOutsideTheTableHasAByte) {
  struct TRow {
    const char* What;
    char16_t Unit;
  };
  const TRow Rows[] = {
      {"a with diaeresis", 0xE4},          {"lone high surrogate", 0xD83D},
      {"lone low surrogate", 0xDE00},      {"C1 control U+0098", 0x98},
      {"replacement character", 0xFFFD},   {"Greek Omega", 0x3A9},
      {"Arabic decimal separator", 0x66B}, {"last unit", 0xFFFF},
  };
  for (const TRow& Row : Rows) EXPECT_EQ(Cp1251FromUtf16(Row.Unit), NoCp1251Byte) << Row.What;
  // And no unit but the 255 of the table has a byte.
  int WithByte = 0;
  for (unsigned Unit = 0; Unit <= 0xFFFF; ++Unit) {
    const unsigned char Byte = Cp1251FromUtf16(static_cast<char16_t>(Unit));
    if (Byte == NoCp1251Byte) continue;
    ++WithByte;
    EXPECT_EQ(unsigned(Utf16FromCp1251(Byte)), Unit);
  }
  EXPECT_EQ(WithByte, 255);
}

}  // namespace
