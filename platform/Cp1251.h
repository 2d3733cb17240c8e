#pragma once
// Code page 1251 (Cyrillic), the byte encoding of every text in the calculator.

#include <array>
#include <string_view>

constexpr unsigned char NoCp1251Byte = 0x98;  // the code page's one unassigned byte

// The tables behind the conversions, built at compile time in Cp1251.cpp: the UTF-16
// code unit of each byte, and the byte of each code unit.
extern const std::array<char16_t, 0x100> Cp1251Units;
extern const std::array<unsigned char, 0x10000> Cp1251Bytes;

// The byte a UTF-16 code unit stands for. A code unit with no byte in the code page
// (a lone surrogate, an emoji half, a Latin letter with a diacritic...) gives
// NoCp1251Byte, which is no digit, separator, minus sign or control character. Inline,
// so converting a long text is one table load per code unit.
inline unsigned char Cp1251FromUtf16(char16_t Unit) {
  return Cp1251Bytes[Unit];
}

// The UTF-16 code unit of a byte; the one unassigned byte gives U+FFFD.
inline char16_t Utf16FromCp1251(unsigned char Byte) {
  return Cp1251Units[Byte];
}

// The byte of a locale's decimal separator, given as UTF-16: '.' unless it is one code
// unit with a byte in the code page.
inline char Cp1251Separator(std::u16string_view Point) {
  const unsigned char Byte = Point.size() == 1 ? Cp1251FromUtf16(Point.front()) : NoCp1251Byte;
  return Byte == NoCp1251Byte ? '.' : static_cast<char>(Byte);
}
