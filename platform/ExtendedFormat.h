#pragma once
// The bits of the x87 80-bit extended format, and what every implementation of Extended
// reads off them alike: the kind of a value, its sign, its magnitude.
//
// A value is a sign (bit 15 of SignExponent), a biased exponent (bits 0-14, bias 16383)
// and a 64-bit significand whose top bit is the explicit integer bit. Patterns the x87
// unit itself refuses as operands (an unnormal: exponent neither 0 nor all ones, integer
// bit clear; a pseudo-infinity or pseudo-NaN: exponent all ones, integer bit clear) are
// NaNs here, as the x87 answers them with its default NaN. A pseudo-denormal (exponent 0,
// integer bit set) is a subnormal, read as the x87 reads it.

#include <cfloat>
#include <concepts>
#include <cstdint>

// 1 where the compiler's long double is this format, the x87 unit's own.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define KVARELON_X87_LONG_DOUBLE 1
#else
#define KVARELON_X87_LONG_DOUBLE 0
#endif

inline constexpr uint16_t ExtendedSignBit = 0x8000;
inline constexpr uint16_t ExtendedExponentMask = 0x7FFF;
inline constexpr int ExtendedBias = 16383;
inline constexpr uint64_t ExtendedIntegerBit = uint64_t{1} << 63;

enum class TExtendedClass { Zero, Subnormal, Normal, Infinite, NaN };

constexpr TExtendedClass ClassifyExtendedBits(uint16_t SignExponent, uint64_t Significand) {
  const uint16_t Exponent = SignExponent & ExtendedExponentMask;
  const bool Integer = (Significand & ExtendedIntegerBit) != 0;
  if (Exponent == 0) return Significand == 0 ? TExtendedClass::Zero : TExtendedClass::Subnormal;
  if (!Integer) return TExtendedClass::NaN;
  if (Exponent == ExtendedExponentMask) {
    return Significand == ExtendedIntegerBit ? TExtendedClass::Infinite : TExtendedClass::NaN;
  }
  return TExtendedClass::Normal;
}

// A type laid out as the extended format: Extended, and each implementation of it.
template <class T>
concept CExtendedBits = requires(T A, uint16_t E, uint64_t S) {
  { A.SignExponent() } -> std::same_as<uint16_t>;
  { A.Significand() } -> std::same_as<uint64_t>;
  { T::FromBits(E, S) } -> std::same_as<T>;
};

template <CExtendedBits T>
TExtendedClass Classify(T A) {
  return ClassifyExtendedBits(A.SignExponent(), A.Significand());
}
template <CExtendedBits T>
bool IsNaN(T A) {
  return Classify(A) == TExtendedClass::NaN;
}
template <CExtendedBits T>
bool IsInf(T A) {
  return Classify(A) == TExtendedClass::Infinite;
}
template <CExtendedBits T>
bool IsFinite(T A) {
  const TExtendedClass Class = Classify(A);
  return Class != TExtendedClass::NaN && Class != TExtendedClass::Infinite;
}
// True for a value whose sign bit is set, -0 and negative NaNs included.
template <CExtendedBits T>
bool SignBit(T A) {
  return (A.SignExponent() & ExtendedSignBit) != 0;
}
// A with its sign bit cleared; a NaN keeps its payload.
template <CExtendedBits T>
T Abs(T A) {
  return T::FromBits(A.SignExponent() & ExtendedExponentMask, A.Significand());
}

// The values every implementation names alike.
template <CExtendedBits T>
struct TExtendedLimits {
  static constexpr T Infinity() { return T::FromBits(ExtendedExponentMask, ExtendedIntegerBit); }
  // The NaN the x87 unit gives for an invalid operation ("real indefinite").
  static constexpr T DefaultNaN() {
    return T::FromBits(ExtendedSignBit | ExtendedExponentMask,
                       ExtendedIntegerBit | ExtendedIntegerBit >> 1);
  }
  static constexpr T QuietNaN() {
    return T::FromBits(ExtendedExponentMask, ExtendedIntegerBit | ExtendedIntegerBit >> 1);
  }
  static constexpr T Max() { return T::FromBits(ExtendedExponentMask - 1, ~uint64_t{0}); }
  static constexpr T MinNormal() { return T::FromBits(1, ExtendedIntegerBit); }
  static constexpr T MinSubnormal() { return T::FromBits(0, 1); }
};
