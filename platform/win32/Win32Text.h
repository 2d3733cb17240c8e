#pragma once
// The one place where the Win32 API's UTF-16 text meets the calculator's code page 1251
// bytes. Each UTF-16 code unit becomes exactly one byte and back, so a caret position in
// an edit control is the same number as a position in the byte string.

#include <string>
#include <string_view>

// One byte per code unit; a unit with no byte in the code page (a lone surrogate, an
// emoji half, 'ä'...) gives NoCp1251Byte. Linear, a table load per unit.
std::string Cp1251FromWide(std::wstring_view Text);
// The same bytes appended to Bytes, so pieces of a long text convert into one string.
void AppendCp1251(std::string& Bytes, std::wstring_view Text);
char Cp1251FromWideChar(wchar_t Unit);

// One code unit per byte; the code page's unassigned byte gives U+FFFD.
std::wstring WideFromCp1251(std::string_view Text);
wchar_t WideCharFromCp1251(char Byte);
