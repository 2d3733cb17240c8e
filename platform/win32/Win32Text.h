#pragma once
// The Win32 API's UTF-16 text (wchar_t) as the platform's code page 1251 texts, through
// the one conversion of platform/Cp1251.h.

#include <string>
#include <string_view>

#include "platform/Cp1251.h"

inline std::string Cp1251FromWide(std::wstring_view Text) {
  return Cp1251Text(Text);
}
inline std::wstring WideFromCp1251(std::string_view Text) {
  return Utf16Text<wchar_t>(Text);
}
inline char Cp1251FromWideChar(wchar_t Unit) {
  return static_cast<char>(Cp1251FromUtf16(static_cast<char16_t>(Unit)));
}
inline wchar_t WideCharFromCp1251(char Byte) {
  return static_cast<wchar_t>(Utf16FromCp1251(static_cast<unsigned char>(Byte)));
}
