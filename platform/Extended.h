#pragma once
// Extended: the 80-bit extended numbers every calculation of the program is made in, with
// the x87 format and the x87's rounding on every processor. CExtended states what an
// implementation gives; the build chooses the implementation (KVARELON_EXTENDED):
// KVARELON_EXTENDED_PORTABLE is 1 for the one in integer arithmetic, 0 for the x87 unit's
// long double, which only compilers whose long double is the x87 format have. Both give the
// same bits for every operation.

#include <concepts>
#include <cstdint>

#include "platform/ExtendedFormat.h"

// What every implementation of Extended is, the same on each:
// - a value is the x87 extended format (ExtendedFormat.h): FromBits makes the value of a
//   sign and biased exponent (SignExponent: sign in bit 15, exponent in bits 0-14) and a
//   64-bit significand with its integer bit at the top; SignExponent() and Significand()
//   read those bits back exactly;
// - +, -, *, / and Sqrt round their exact result once to 64 significant bits, to nearest
//   with ties to even, as the x87 unit does at 64-bit precision control; results below the
//   normal range are rounded to the subnormal grid, results beyond the largest value give
//   an infinity; the square root of -0 is -0, of any other negative number the default NaN;
// - a NaN operand, an invalid operation and a pattern the unit refuses give the NaN the
//   unit gives (ExtendedPortable.h spells out which); unary minus flips the sign bit alone;
// - comparisons are IEEE comparisons: a NaN is unordered, -0 equals +0;
// - Ldexp(A, N) is A * 2^N, rounded once (only where it falls below the normal range);
// - Frexp(A, &Exponent) is the fraction F of A with A = F * 2^Exponent and 0.5 <= |F| < 1;
//   zero, an infinity and a NaN come back as they are (a NaN made quiet), with Exponent 0;
// - RoundToInt is the nearest whole number, ties to even (the x87's FRNDINT when rounding to
//   nearest);
// - ToInt64 drops the fraction, toward zero; a NaN or a value outside the range of int64_t
//   gives INT64_MIN, the x87's "integer indefinite";
// - an int converts implicitly (exactly); 64-bit integers convert explicitly (rounded).
template <class T>
concept CExtended =
    CExtendedBits<T> && std::semiregular<T> && std::convertible_to<int, T> &&
    std::constructible_from<T, long long> && std::constructible_from<T, unsigned long long> &&
    requires(T A, T B, int N, int* Exponent) {
      { -A } -> std::same_as<T>;
      { A + B } -> std::same_as<T>;
      { A - B } -> std::same_as<T>;
      { A * B } -> std::same_as<T>;
      { A / B } -> std::same_as<T>;
      { A += B } -> std::same_as<T&>;
      { A -= B } -> std::same_as<T&>;
      { A *= B } -> std::same_as<T&>;
      { A /= B } -> std::same_as<T&>;
      { A == B } -> std::same_as<bool>;
      { A != B } -> std::same_as<bool>;
      { A < B } -> std::same_as<bool>;
      { A <= B } -> std::same_as<bool>;
      { A > B } -> std::same_as<bool>;
      { A >= B } -> std::same_as<bool>;
      { Sqrt(A) } -> std::same_as<T>;
      { Ldexp(A, N) } -> std::same_as<T>;
      { Frexp(A, Exponent) } -> std::same_as<T>;
      { RoundToInt(A) } -> std::same_as<T>;
      { ToInt64(A) } -> std::same_as<int64_t>;
    };

#if !defined(KVARELON_EXTENDED_PORTABLE) && KVARELON_X87_LONG_DOUBLE
#define KVARELON_EXTENDED_PORTABLE 0
#elif !defined(KVARELON_EXTENDED_PORTABLE)
#define KVARELON_EXTENDED_PORTABLE 1
#endif

#if KVARELON_EXTENDED_PORTABLE
#include "platform/ExtendedPortable.h"

using Extended = TExtendedPortable;

// Calculation(Inputs...). Integer arithmetic follows no floating-point rules of the processor,
// so a calculation needs no guard.
template <class TCalculation, class... TInputs>
auto Calculate(const TCalculation& Calculation, TInputs... Inputs) {
  return Calculation(Inputs...);
}
#else
#include "platform/ExtendedX87.h"

using Extended = TExtendedX87;

// Calculation(Inputs...) under the x87 unit's rules for Extended (X87Calculation): every
// routine of the program that computes in Extended runs its steps through this.
template <class TCalculation, class... TInputs>
auto Calculate(const TCalculation& Calculation, TInputs... Inputs) {
  return X87Calculation(Calculation, Inputs...);
}
#endif

static_assert(CExtended<Extended>);

using ExtendedLimits = TExtendedLimits<Extended>;
