#pragma once
// The run-time library's numbers: text to 80-bit extended and back, the real power,
// and the locale's decimal separator. Texts are code page 1251 bytes.

#include <cfenv>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Кварелон needs long double to be the 80-bit extended format "
              "(64-bit significand): build with GCC or Clang on x86-64");

using Extended = long double;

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
// same bits on every build. Runs under its own TFloatEnvironment.
Extended Power(Extended Base, Extended Exponent);

// The x87 unit's control word: exception masks (bits 0-5), precision (bits 8-9, 3 for the
// 64-bit significand, 2 for 53 bits) and rounding (bits 10-11, 0 for to nearest).
uint16_t X87ControlWord();
void SetX87ControlWord(uint16_t Word);

// Extended arithmetic under fixed rules. While a TFloatEnvironment lives, the x87 unit and
// SSE round to nearest, the x87 unit with the full 64-bit significand (Windows may start a
// program with 53 bits), and every floating-point exception is masked; when it ends, the
// caller gets its own control words and exception flags back. The conversions and the power
// above take one, and so do the window's calculations.
class TFloatEnvironment {
 public:
  TFloatEnvironment();
  ~TFloatEnvironment();
  TFloatEnvironment(const TFloatEnvironment&) = delete;
  TFloatEnvironment& operator=(const TFloatEnvironment&) = delete;

  // V unchanged, as a point the compiler may not move arithmetic across: pass a guarded
  // calculation's inputs through it after the guard is made and its result before the guard
  // ends, so no step of it runs under the caller's rules.
  static Extended Fenced(Extended V) {
    __asm__ volatile("" : "+m"(V) : : "memory");
    return V;
  }

 private:
  std::fenv_t FSaved;
};
