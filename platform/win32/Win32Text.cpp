#include "Win32Text.h"

#include <algorithm>

#include "platform/Cp1251.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Win32 API's text is UTF-16");

char Cp1251FromWideChar(wchar_t Unit) {
  return static_cast<char>(Cp1251FromUtf16(static_cast<char16_t>(Unit)));
}

wchar_t WideCharFromCp1251(char Byte) {
  return static_cast<wchar_t>(Utf16FromCp1251(static_cast<unsigned char>(Byte)));
}

std::string Cp1251FromWide(std::wstring_view Text) {
  std::string Bytes;
  AppendCp1251(Bytes, Text);
  return Bytes;
}

void AppendCp1251(std::string& Bytes, std::wstring_view Text) {
  const std::size_t Old = Bytes.size();
  Bytes.resize(Old + Text.size());
  std::transform(Text.begin(), Text.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(Old),
                 Cp1251FromWideChar);
}

std::wstring WideFromCp1251(std::string_view Text) {
  std::wstring Units(Text.size(), L'\0');
  std::transform(Text.begin(), Text.end(), Units.begin(), WideCharFromCp1251);
  return Units;
}
