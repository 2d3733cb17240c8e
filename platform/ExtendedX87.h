#pragma once
// The x87 unit's own 80-bit extended numbers, as the compiler's long double, behind the
// interface that every implementation of Extended shares (Extended.h chooses one).
//
// The interface, the same on every implementation:
// - a value is the x87 extended format: sign, 15-bit biased exponent and a 64-bit
//   significand with an explicit integer bit; FromBits and SignExponent/Significand give
//   and read those bits exactly;
// - +, -, *, / and Sqrt round their exact result once to 64 significant bits, to nearest
//   with ties to even, as the x87 unit does at 64-bit precision control; results below the
//   normal range are rounded to the subnormal grid, results beyond the largest value give
//   an infinity;
// - a NaN operand, an invalid operation and a pattern the unit refuses give the NaN the
//   unit gives (ExtendedPortable.h spells out which);
// - comparisons are IEEE comparisons: a NaN is unordered, -0 equals +0;
// - an int converts implicitly (exactly); 64-bit integers convert explicitly (rounded).
//
// This implementation computes on the x87 unit itself: it expects the unit's precision
// control at 64 bits and rounding to nearest, as Linux starts every program.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/ExtendedFormat.h"

#if LDBL_MANT_DIG != 64 || LDBL_MAX_EXP != 16384
#error "TExtendedX87 needs long double to be the x87 80-bit format"
#endif

class TExtendedX87 {
 public:
  constexpr TExtendedX87() = default;
  constexpr TExtendedX87(int V) : FValue(V) {}
  constexpr explicit TExtendedX87(long long V) : FValue(static_cast<long double>(V)) {}
  constexpr explicit TExtendedX87(unsigned long long V) : FValue(static_cast<long double>(V)) {}

  // The value with these bits: SignExponent holds the sign (bit 15) and the biased
  // exponent (bits 0-14), Significand the 64 bits with the integer bit at the top.
  static constexpr TExtendedX87 FromBits(uint16_t SignExponent, uint64_t Significand) {
    return FromLongDouble(std::bit_cast<long double>(TBits{Significand, SignExponent, {}}));
  }
  uint16_t SignExponent() const { return Bits().SignExponent; }
  uint64_t Significand() const { return Bits().Significand; }

  constexpr TExtendedX87 operator-() const { return FromLongDouble(-FValue); }
  friend constexpr TExtendedX87 operator+(TExtendedX87 A, TExtendedX87 B) {
    return FromLongDouble(A.FValue + B.FValue);
  }
  friend constexpr TExtendedX87 operator-(TExtendedX87 A, TExtendedX87 B) {
    return FromLongDouble(A.FValue - B.FValue);
  }
  friend constexpr TExtendedX87 operator*(TExtendedX87 A, TExtendedX87 B) {
    return FromLongDouble(A.FValue * B.FValue);
  }
  friend constexpr TExtendedX87 operator/(TExtendedX87 A, TExtendedX87 B) {
    return FromLongDouble(A.FValue / B.FValue);
  }
  constexpr TExtendedX87& operator+=(TExtendedX87 B) { return *this = *this + B; }
  constexpr TExtendedX87& operator-=(TExtendedX87 B) { return *this = *this - B; }
  constexpr TExtendedX87& operator*=(TExtendedX87 B) { return *this = *this * B; }
  constexpr TExtendedX87& operator/=(TExtendedX87 B) { return *this = *this / B; }

  friend constexpr bool operator==(TExtendedX87 A, TExtendedX87 B) { return A.FValue == B.FValue; }
  friend constexpr bool operator<(TExtendedX87 A, TExtendedX87 B) { return A.FValue < B.FValue; }
  friend constexpr bool operator<=(TExtendedX87 A, TExtendedX87 B) { return A.FValue <= B.FValue; }
  friend constexpr bool operator>(TExtendedX87 A, TExtendedX87 B) { return A.FValue > B.FValue; }
  friend constexpr bool operator>=(TExtendedX87 A, TExtendedX87 B) { return A.FValue >= B.FValue; }

  // The square root, rounded once.
  friend TExtendedX87 Sqrt(TExtendedX87 A) { return FromLongDouble(std::sqrt(A.FValue)); }
  // A * 2^N, rounded once (only where it falls below the normal range).
  friend TExtendedX87 Ldexp(TExtendedX87 A, int N) {
    return FromLongDouble(std::ldexp(Operand(A), N));
  }
  // The fraction F of A with A = F * 2^Exponent and 0.5 <= |F| < 1; zero, an infinity and a
  // NaN come back as they are (a NaN made quiet), with Exponent 0.
  friend TExtendedX87 Frexp(TExtendedX87 A, int* Exponent) {
    return FromLongDouble(std::frexp(Operand(A), Exponent));
  }
  // The nearest whole number, ties to even (the x87's FRNDINT when rounding to nearest).
  friend TExtendedX87 RoundToInt(TExtendedX87 A) {
    return FromLongDouble(std::nearbyint(A.FValue));
  }
  // A with its fraction dropped, toward zero; a NaN or a value outside the range of
  // int64_t gives INT64_MIN, the x87's "integer indefinite".
  friend int64_t ToInt64(TExtendedX87 A) {
    constexpr long double Limit = 0x1p63L;
    if (!(A.FValue > -Limit - 1 && A.FValue < Limit)) return INT64_MIN;
    return static_cast<int64_t>(A.FValue);
  }

 private:
  struct TBits {
    uint64_t Significand;
    uint16_t SignExponent;
    uint16_t Padding[3];
  };
  static_assert(sizeof(TBits) == sizeof(long double));

  static constexpr TExtendedX87 FromLongDouble(long double V) {
    TExtendedX87 Result;
    Result.FValue = V;
    return Result;
  }
  // A as the unit reads an operand of its arithmetic: a NaN made quiet, a pseudo-denormal
  // as its value, an unnormal, a pseudo-infinity or a pseudo-NaN as the default NaN. The C
  // library's ldexpl and frexpl take some patterns apart by their bits instead (glibc hands
  // back any pattern scaled by 2^0 untouched, and splits an unnormal as if it were normal).
  static long double Operand(TExtendedX87 A) {
    // Kept from folding: a product by one is exact for every value the unit accepts.
    volatile long double One = 1;
    return A.FValue * One;
  }
  TBits Bits() const {
    TBits Result;
    std::memcpy(&Result, &FValue, sizeof Result);
    return Result;
  }

  long double FValue = 0;
};
