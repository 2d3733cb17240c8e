#pragma once
// What the windows' number fields share: their limits and the reading of their separators.
// Texts are code page 1251 bytes.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Extended.h"

// A number field's limits: most characters, most decimals.
constexpr int32_t NumMaxLen = 21;
constexpr int32_t NumDecimals = 20;

// S with every "." and "," replaced by DecSep; the length never changes.
std::string FixSep(const std::string& S);

// V as a number field holds it: FloatToStr's digits in plain notation with DecSep, rounded
// half up to as many decimals as NumDecimals and NumMaxLen leave room for, without trailing
// zeros. None where that takes more than
// NumMaxLen characters, where nothing of a V above 0 would remain, and for a V below 0 or
// not finite.
std::optional<std::string> FieldText(Extended V);
