#pragma once
// Texts written in UTF-8 source code, turned into the calculator's code page 1251.

#include <string>
#include <string_view>

// Decodes Utf8 and gives each UTF-16 code unit its code page 1251 byte. A malformed
// sequence gives the byte that stands for no character.
std::string Cp1251FromUtf8(std::string_view Utf8);

// The UTF-8 of each byte's character; the code page's unassigned byte gives U+FFFD.
std::string Utf8FromCp1251(std::string_view Bytes);
