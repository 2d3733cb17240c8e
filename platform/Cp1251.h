#pragma once
// Code page 1251 (Cyrillic), the byte encoding of every text in the calculator.

#include <algorithm>
#include <array>
#include <string>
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

// Texts of UTF-16 code units, in whichever unit type a toolkit keeps them (char16_t,
// or wchar_t where it is 16 bits): one byte per code unit and back, so a caret position
// in a toolkit's text is the same number as a position in the byte string.

// Appends the byte of each unit of Units to Bytes, so pieces of a long text convert into
// one string. Linear, a table load per unit.
template <class TUnit>
void AppendCp1251(std::string& Bytes, std::basic_string_view<TUnit> Units) {
  static_assert(sizeof(TUnit) == sizeof(char16_t), "a UTF-16 code unit");
  const std::size_t Old = Bytes.size();
  Bytes.resize(Old + Units.size());
  std::transform(
      Units.begin(), Units.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(Old),
      [](TUnit Unit) { return static_cast<char>(Cp1251FromUtf16(static_cast<char16_t>(Unit))); });
}

template <class TUnit>
std::string Cp1251Text(std::basic_string_view<TUnit> Units) {
  std::string Bytes;
  AppendCp1251(Bytes, Units);
  return Bytes;
}
inline std::string Cp1251Text(std::u16string_view Units) {
  return Cp1251Text<char16_t>(Units);
}

// One code unit per byte, of type TUnit; the unassigned byte gives U+FFFD.
template <class TUnit = char16_t>
std::basic_string<TUnit> Utf16Text(std::string_view Bytes) {
  static_assert(sizeof(TUnit) == sizeof(char16_t), "a UTF-16 code unit");
  std::basic_string<TUnit> Units(Bytes.size(), TUnit());
  std::transform(Bytes.begin(), Bytes.end(), Units.begin(), [](char Byte) {
    return static_cast<TUnit>(Utf16FromCp1251(static_cast<unsigned char>(Byte)));
  });
  return Units;
}
