#pragma once
// The run-time library's numbers: text to 80-bit extended and back, the real power,
// and the locale's decimal separator. Texts are code page 1251 bytes.

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/Extended.h"

// Raised by StrToFloat for a text that is not a number.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The locale's decimal separator, read afresh at every call: what the installed source
// says, else the C library's current locale.
char DecSep();
// Sets where DecSep reads the locale's separator (the toolkit installs one) and gives
// back the source it replaces.
std::function<char()> SetDecSepSource(std::function<char()> Source);

// Reads S as a number with DecSep as its separator: leading blanks, an optional sign,
// digits with at most one separator (a separator alone reads as 0), an optional
// exponent (E or e, optional sign, digits that may be missing), trailing blanks, and
// nothing else. Throws EConvertError for anything else and for a value too large for
// Extended; a value too small reads as 0. Any length is read in linear time. Leaves no
// floating-point exception flag set.
Extended StrToFloat(const std::string& S);

// Writes V in the general format with 15 significant digits and DecSep: fixed
// notation for 0.0001 <= |V| < 1e15 after rounding, else d,dddEx with no plus sign
// ("1E-5", "1,5E20"). Zero and values below the normal range give "0"; infinities and
// NaN give "INF", "-INF" and "NAN". Leaves no floating-point exception flag set.
std::string FloatToStr(Extended V);

// Base raised to Exponent as e^(Exponent * ln Base), each step rounded to Extended, with the
// same bits on every build.
Extended Power(Extended Base, Extended Exponent);
