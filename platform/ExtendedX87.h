#pragma once
// The x87 unit's own 80-bit extended numbers, as the compiler's long double: an
// implementation of CExtended (Extended.h states the interface and chooses one).
//
// This implementation computes on the x87 unit itself: it expects the unit's precision
// control at 64 bits and rounding to nearest, as Linux starts every program. Windows may start
// one at 53 bits, and a caller may have set other rules: a calculation runs under
// X87Calculation, which sets the rules it needs and gives the caller its own back.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/ExtendedFormat.h"

// The one place that says which compilers can build this implementation: the build's
// configuration compiles this header to learn whether it may offer it.
#if !KVARELON_X87_LONG_DOUBLE
#error "TExtendedX87 needs long double to be the x87 80-bit format"
#endif

class TExtendedX87 {
 public:
  constexpr TExtendedX87() = default;
  constexpr TExtendedX87(int V) : FValue(V) {}
  constexpr explicit TExtendedX87(long long V) : FValue(static_cast<long double>(V)) {}
  constexpr explicit TExtendedX87(unsigned long long V) : FValue(static_cast<long double>(V)) {}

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

  friend TExtendedX87 Sqrt(TExtendedX87 A) { return FromLongDouble(std::sqrt(A.FValue)); }
  friend TExtendedX87 Ldexp(TExtendedX87 A, int N) {
    return FromLongDouble(std::ldexp(Operand(A), N));
  }
  friend TExtendedX87 Frexp(TExtendedX87 A, int* Exponent) {
    return FromLongDouble(std::frexp(Operand(A), Exponent));
  }
  friend TExtendedX87 RoundToInt(TExtendedX87 A) {
    return FromLongDouble(std::nearbyint(A.FValue));
  }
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

// The x87 unit's and SSE's rules for TExtendedX87's arithmetic. While a TX87Environment
// lives, both round to nearest, the x87 unit with the full 64-bit significand, and every
// floating-point exception is masked; when it ends, the caller gets its own x87 control word,
// MXCSR and exception flags back, whatever was raised in between. It saves and restores them
// itself: a C library's fesetenv cannot be trusted to (mingw-w64's reloads the MXCSR in force
// instead of the saved one).
class TX87Environment {
 public:
  // The x87 control word: exception masks (bits 0-5), precision (bits 8-9, 3 for the 64-bit
  // significand, 2 for 53 bits) and rounding (bits 10-11, 0 for to nearest).
  static uint16_t ControlWord() {
    uint16_t Word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(Word));
    return Word;
  }
  static void SetControlWord(uint16_t Word) { __asm__ volatile("fldcw %0" : : "m"(Word)); }
  // SSE's control and status register: exception flags (bits 0-5), masks (bits 7-12) and
  // rounding (bits 13-14, 0 for to nearest).
  static uint32_t Mxcsr() {
    uint32_t Word = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(Word));
    return Word;
  }
  static void SetMxcsr(uint32_t Word) { __asm__ volatile("ldmxcsr %0" : : "m"(Word)); }
  // The x87 status word; its bits 0-5 are the exception flags.
  static uint16_t StatusWord() {
    uint16_t Word = 0;
    __asm__ volatile("fnstsw %0" : "=m"(Word));
    return Word;
  }

  TX87Environment() : FControl(ControlWord()), FStatus(StatusWord()), FMxcsr(Mxcsr()) {
    __asm__ volatile("fnclex" : : : "memory");
    SetControlWord(
        static_cast<uint16_t>((FControl | ExceptionBits | PrecisionBits) & ~RoundingBits));
    SetMxcsr((FMxcsr | SseMaskBits) & ~(SseRoundingBits | SseFlagBits));
  }
  ~TX87Environment() {
    // The flags can only be written with the whole environment; its other fields (the tag
    // word above all, which says which registers hold values) stay as they are now.
    TEnv Env;
    __asm__ volatile("fnstenv %0" : "=m"(Env));
    Env.Control = FControl;
    Env.Status = static_cast<uint16_t>((Env.Status & ~StatusFlagBits) | (FStatus & StatusFlagBits));
    __asm__ volatile("fldenv %0" : : "m"(Env) : "memory");
    SetMxcsr(FMxcsr);
  }
  TX87Environment(const TX87Environment&) = delete;
  TX87Environment& operator=(const TX87Environment&) = delete;

  // V unchanged, as a point the compiler may not move arithmetic across: a guarded
  // calculation's inputs pass through it after the guard is made and its result before the
  // guard ends, so no step of it runs under the caller's rules.
  template <class T>
  static T Fenced(T V) {
    __asm__ volatile("" : "+m"(V) : : "memory");
    return V;
  }

 private:
  // The environment as fnstenv stores it in 32-bit protected mode: 28 bytes.
  struct TEnv {
    uint16_t Control;
    uint16_t Unused1;
    uint16_t Status;
    uint16_t Rest[11];
  };
  static_assert(sizeof(TEnv) == 28);

  static constexpr uint16_t ExceptionBits = 0x003F;
  static constexpr uint16_t PrecisionBits = 0x0300;
  static constexpr uint16_t RoundingBits = 0x0C00;
  // The exception flags, the stack fault and the error summary.
  static constexpr uint16_t StatusFlagBits = 0x00FF;
  static constexpr uint32_t SseFlagBits = 0x003F;
  static constexpr uint32_t SseMaskBits = 0x1F80;
  static constexpr uint32_t SseRoundingBits = 0x6000;

  uint16_t FControl;
  uint16_t FStatus;
  uint32_t FMxcsr;
};

// Calculation(Inputs...) under a TX87Environment, with its inputs and its result fenced.
template <class TCalculation, class... TInputs>
auto X87Calculation(const TCalculation& Calculation, TInputs... Inputs) {
  TX87Environment Environment;
  return TX87Environment::Fenced(Calculation(TX87Environment::Fenced(Inputs)...));
}
