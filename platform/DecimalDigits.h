#pragma once
// How FloatToStr finds the digits of a number: every decimal digit of its exact value, then
// rounded to the digits it writes. A detail of SysUtils, apart so that its rounding can be
// held to a table of its own; no other unit of the program uses it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace DecimalDigitsDetail {

// A positive number as 0.d1d2..dn * 10^Exponent, d1 not 0.
struct TDecimal {
  std::string Digits;
  int Exponent = 0;
  friend bool operator==(const TDecimal&, const TDecimal&) = default;
};

// A whole number in base 10^9, least significant limb first.
class TBigDecimal {
 public:
  explicit TBigDecimal(uint64_t Value);

  // Multiplies by Factor^Count, Factor from 2 to 2^32: as many factors at a time as keep a
  // limb times the step below 2^64.
  void MultiplyByPower(uint64_t Factor, long long Count);

  // The number's decimal digits, without leading zeros.
  std::string Digits() const;

 private:
  static constexpr uint64_t Base = 1'000'000'000;

  void MultiplyBy(uint64_t Factor);

  std::vector<uint32_t> FLimbs;
};

// Every decimal digit of a normal V's magnitude, without trailing zeros. The magnitude is
// M * 2^E with M its 64-bit significand: for E >= 0 the digits are those of M * 2^E, for
// E < 0 those of M * 5^-E, scaled by 10^E.
TDecimal ExactDecimal(Extended V);

// D cut to Kept digits (Kept >= 1) and rounded by what is cut off: to nearest, a tie (a 5
// and nothing after it) to an even last digit; or, HalfUp, by the first digit cut off alone,
// 5 or more rounding up. A carry runs through 9s, and all 9s give 1 one place higher.
// Trailing zeros go. D with no more than Kept digits stays as it is.
void RoundDigits(TDecimal& D, std::string::size_type Kept, bool HalfUp);

// A normal V's magnitude to 18 significant digits, rounding to nearest (ties to even), and
// then to 15, a 16th digit of 5 or more rounding up.
TDecimal RoundedDecimal(Extended V);

}  // namespace DecimalDigitsDetail
