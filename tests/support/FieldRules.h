#pragma once
// What a number field must hold and what its keystroke filter may answer, as the tests
// and the fuzz targets check it. Free of any test framework.

#include <cstdint>
#include <ostream>
#include <string>

// A number field's limits and the DecSep in force; by default the window's speed fields.
struct TFieldLimits {
  int32_t MaxLen = 21;
  int32_t Decimals = 20;
  bool AllowMinus = false;
  char Sep = ',';
};

// " MaxLen 21 Decimals 20 AllowMinus 0 DecSep ','": the limits, for a failure message.
std::ostream& operator<<(std::ostream& Out, const TFieldLimits& Limits);

// Why Text is not a number text of a field with these limits, or empty when it is one:
// an optional minus sign first (only with AllowMinus), then digits and at most one Sep,
// which never directly follows the minus; at most MaxLen characters; no separator in a
// whole-number field (Decimals 0 or less), else at most Decimals digits after it.
std::string NumberTextFault(const std::string& Text, const TFieldLimits& Limits);

// Whether the filter may leave Out in Key for a typed In: a control character comes back
// unchanged; anything else may be refused (code 0), and otherwise only a digit (a shifted
// digit key as its digit), Sep for a separator key where decimals are allowed, and the
// minus where the field allows it are let through.
bool MayFilterReturn(char In, char Out, const TFieldLimits& Limits);
