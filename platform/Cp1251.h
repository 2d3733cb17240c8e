#pragma once
// Code page 1251 (Cyrillic), the byte encoding of every text in the calculator.

// The byte a UTF-16 code unit stands for. A code unit with no byte in the code page
// (a lone surrogate, an emoji half, a Latin letter with a diacritic...) gives
// NoCp1251Byte, which is no digit, separator, minus sign or control character.
unsigned char Cp1251FromUtf16(char16_t Unit);
// The UTF-16 code unit of a byte; the one unassigned byte gives U+FFFD.
char16_t Utf16FromCp1251(unsigned char Byte);

constexpr unsigned char NoCp1251Byte = 0x98;  // the code page's one unassigned byte
