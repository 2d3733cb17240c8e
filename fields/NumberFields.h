#pragma once
// What the windows' number fields share: their limits and the reading of their separators.
// Texts are code page 1251 bytes.

#include <cstdint>
#include <string>

// A number field's limits: most characters, most decimals.
constexpr int32_t NumMaxLen = 21;
constexpr int32_t NumDecimals = 20;

// S with every "." and "," replaced by DecSep; the length never changes.
std::string FixSep(const std::string& S);
