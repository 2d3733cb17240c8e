#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Extended.h"
#include "platform/ExtendedPortable.h"
#include "tests/support/ExtendedOperations.h"
#if KVARELON_X87_LONG_DOUBLE
#include "platform/ExtendedX87.h"
#endif

namespace {

using TOp = TExtendedOperation;

struct TBits {
  uint16_t SignExponent = 0;
  uint64_t Significand = 0;
};
constexpr TBits Negative(TBits V) {
  return {static_cast<uint16_t>(V.SignExponent ^ ExtendedSignBit), V.Significand};
}

constexpr uint64_t Integer = ExtendedIntegerBit;
constexpr TBits Zero = {0, 0};
constexpr TBits NegativeZero = {0x8000, 0};
constexpr TBits One = {0x3FFF, Integer};
constexpr TBits Two = {0x4000, Integer};
constexpr TBits Three = {0x4000, Integer | Integer >> 1};
constexpr TBits Half = {0x3FFE, Integer};
constexpr TBits OnePlusUlp = {0x3FFF, Integer | 1};
constexpr TBits BelowTwo = {0x3FFF, ~uint64_t{0}};
constexpr TBits BelowOne = {0x3FFE, ~uint64_t{0}};
constexpr TBits HalfUlpOfOne = {0x3FBF, Integer};  // 2^-64
constexpr TBits Max = {0x7FFE, ~uint64_t{0}};
constexpr TBits HalfUlpOfMax = {0x7FBE, Integer};
constexpr TBits MinNormal = {0x0001, Integer};
constexpr TBits BelowMinNormal = {0x0000, Integer - 1};
constexpr TBits MinSubnormal = {0x0000, 1};
constexpr TBits Infinity = {0x7FFF, Integer};
constexpr TBits DefaultNaN = {0xFFFF, Integer | Integer >> 1};
constexpr TBits Quiet1 = {0x7FFF, Integer | Integer >> 1 | 1};
constexpr TBits Quiet2 = {0x7FFF, Integer | Integer >> 1 | 2};
constexpr TBits Signaling1 = {0x7FFF, Integer | 1};
constexpr TBits Signaling2 = {0x7FFF, Integer | 2};
constexpr TBits QuietOfSignaling2 = Quiet2;
constexpr TBits Unnormal = {0x3FFF, Integer >> 1};
constexpr TBits PseudoInfinity = {0x7FFF, 0};
constexpr TBits PseudoNaN = {0x7FFF, Integer >> 1 | 1};
constexpr TBits PseudoDenormal = {0x0000, Integer | 1};
// 2^32 - 1, its square (64 significant bits), and the square's neighbours.
constexpr TBits Root32 = {0x3FFF + 31, 0xFFFFFFFF00000000};
constexpr TBits Square64 = {0x3FFF + 63, 0xFFFFFFFE00000001};
constexpr TBits Square64Up = {0x3FFF + 63, 0xFFFFFFFE00000002};
constexpr TBits Square64Down = {0x3FFF + 63, 0xFFFFFFFE00000000};

// The six comparisons as TExtendedOutcome::Whole has them: ==, !=, <, <=, >, >=.
constexpr int64_t Equal = 0b100101, Less = 0b011100, Greater = 0b010011, Unordered = 0b010000;

struct TRow {
  const char* What;
  TOp Op;
  TExtendedOperands Operands;
  TExtendedOutcome Want;
};

TRow Binary(const char* What, TOp Op, TBits A, TBits B, TBits Want) {
  return {What,
          Op,
          {A.SignExponent, A.Significand, B.SignExponent, B.Significand, 0},
          {Want.SignExponent, Want.Significand, 0}};
}
TRow Unary(const char* What, TOp Op, TBits A, TBits Want, int64_t Whole = 0) {
  return {What,
          Op,
          {A.SignExponent, A.Significand, 0, 0, 0},
          {Want.SignExponent, Want.Significand, Whole}};
}
TRow Scaled(const char* What, TBits A, int64_t N, TBits Want) {
  return {What,
          TOp::Ldexp,
          {A.SignExponent, A.Significand, 0, 0, N},
          {Want.SignExponent, Want.Significand, 0}};
}
TRow Compared(const char* What, TBits A, TBits B, int64_t Want) {
  return {What,
          TOp::Compare,
          {A.SignExponent, A.Significand, B.SignExponent, B.Significand, 0},
          {0, 0, Want}};
}
TRow Converted(const char* What, TOp Op, int64_t N, TBits Want) {
  return {What, Op, {0, 0, 0, 0, N}, {Want.SignExponent, Want.Significand, 0}};
}

std::vector<TRow> EdgeRows() {
  return {
      // halfway cases, ties to even both ways
      Binary("1 + 2^-64 ties down to 1", TOp::Add, One, HalfUlpOfOne, One),
      Binary("1+2^-63 + 2^-64 ties up to even", TOp::Add, OnePlusUlp, HalfUlpOfOne,
             {0x3FFF, Integer | 2}),
      Binary("1 - 2^-65 ties up to 1", TOp::Subtract, One, {0x3FBE, Integer}, One),
      Binary("(1+2^-63)^2 rounds down", TOp::Multiply, OnePlusUlp, OnePlusUlp,
             {0x3FFF, Integer | 2}),
      Binary("(2-2^-63) * (1+2^-63) just below a tie", TOp::Multiply, BelowTwo, OnePlusUlp,
             {0x4000, Integer}),
      Binary("1 / 3", TOp::Divide, One, Three, {0x3FFD, 0xAAAAAAAAAAAAAAAB}),
      Binary("2 / 3", TOp::Divide, Two, Three, {0x3FFE, 0xAAAAAAAAAAAAAAAB}),
      Binary("1 / (2-2^-63)", TOp::Divide, One, BelowTwo, {0x3FFE, Integer | 1}),
      // carries out of the significand
      Binary("(2-2^-63) + 2^-64 carries to 2", TOp::Add, BelowTwo, HalfUlpOfOne, Two),
      Binary("(2-2^-63) + (2-2^-63)", TOp::Add, BelowTwo, BelowTwo, {0x4000, ~uint64_t{0}}),
      Binary("(1-2^-64) * (1+2^-63) rounds down to 1", TOp::Multiply, BelowOne, OnePlusUlp, One),
      // overflow and the largest value
      Binary("Max + half its ulp overflows", TOp::Add, Max, HalfUlpOfMax, Infinity),
      Binary("Max + Max", TOp::Add, Max, Max, Infinity),
      Binary("-Max - Max", TOp::Subtract, Negative(Max), Max, Negative(Infinity)),
      Binary("Max * 2", TOp::Multiply, Max, Two, Infinity),
      Binary("Max / 0.5", TOp::Divide, Max, Half, Infinity),
      Binary("Max * (1-2^-64) stays finite", TOp::Multiply, Max, BelowOne,
             {0x7FFE, ~uint64_t{0} << 1}),
      Binary("Max * smallest subnormal", TOp::Multiply, Max, MinSubnormal,
             {0x3FFF + 16383 - 16445, ~uint64_t{0}}),
      // subnormal results and operands
      Binary("smallest normal - smallest subnormal", TOp::Subtract, MinNormal, MinSubnormal,
             BelowMinNormal),
      Binary("largest subnormal + smallest subnormal", TOp::Add, BelowMinNormal, MinSubnormal,
             MinNormal),
      Binary("smallest normal / 2", TOp::Divide, MinNormal, Two, {0x0000, Integer >> 1}),
      Binary("smallest subnormal / 2 ties to 0", TOp::Divide, MinSubnormal, Two, Zero),
      Binary("-smallest subnormal / 2 ties to -0", TOp::Divide, Negative(MinSubnormal), Two,
             NegativeZero),
      Binary("3 smallest subnormals / 2 ties to 2", TOp::Divide, {0, 3}, Two, {0, 2}),
      Binary("smallest subnormal * 0.75 rounds up", TOp::Multiply, MinSubnormal,
             {0x3FFE, Integer | Integer >> 1}, MinSubnormal),
      Binary("smallest normal * (1-2^-64) rounds up to normal", TOp::Multiply, MinNormal, BelowOne,
             MinNormal),
      Binary("smallest subnormal squared", TOp::Multiply, MinSubnormal, MinSubnormal, Zero),
      Binary("1 / Max is subnormal", TOp::Divide, One, Max, {0x0000, 0x2000000000000000}),
      Binary("subnormal * 2^64 is normal", TOp::Multiply, {0, 3}, {0x3FFF + 64, Integer},
             {0x0003, Integer | Integer >> 1}),
      Binary("pseudo-denormal + 0", TOp::Add, PseudoDenormal, Zero, {0x0001, Integer | 1}),
      Binary("pseudo-denormal + pseudo-denormal", TOp::Add, PseudoDenormal, PseudoDenormal,
             {0x0002, Integer | 1}),
      Binary("pseudo-denormal / itself", TOp::Divide, PseudoDenormal, PseudoDenormal, One),
      // signed zeros and x - x
      Binary("-0 + -0", TOp::Add, NegativeZero, NegativeZero, NegativeZero),
      Binary("0 + -0", TOp::Add, Zero, NegativeZero, Zero),
      Binary("-0 - 0", TOp::Subtract, NegativeZero, Zero, NegativeZero),
      Binary("1 - 1", TOp::Subtract, One, One, Zero),
      Binary("-Max - -Max", TOp::Subtract, Negative(Max), Negative(Max), Zero),
      Binary("subnormal - subnormal", TOp::Subtract, MinSubnormal, MinSubnormal, Zero),
      Binary("-1 + 1", TOp::Add, Negative(One), One, Zero),
      Binary("-0 * 3", TOp::Multiply, NegativeZero, Three, NegativeZero),
      Binary("0 / -3", TOp::Divide, Zero, Negative(Three), NegativeZero),
      Unary("sqrt -0", TOp::Sqrt, NegativeZero, NegativeZero),
      // infinities and invalid operations
      Binary("inf - inf", TOp::Subtract, Infinity, Infinity, DefaultNaN),
      Binary("inf + -inf", TOp::Add, Infinity, Negative(Infinity), DefaultNaN),
      Binary("inf + inf", TOp::Add, Infinity, Infinity, Infinity),
      Binary("0 * inf", TOp::Multiply, Zero, Infinity, DefaultNaN),
      Binary("0 / 0", TOp::Divide, NegativeZero, Zero, DefaultNaN),
      Binary("inf / inf", TOp::Divide, Infinity, Negative(Infinity), DefaultNaN),
      Binary("1 / -0", TOp::Divide, One, NegativeZero, Negative(Infinity)),
      Binary("-1 / inf", TOp::Divide, Negative(One), Infinity, NegativeZero),
      Unary("sqrt -1", TOp::Sqrt, Negative(One), DefaultNaN),
      Unary("sqrt -smallest subnormal", TOp::Sqrt, Negative(MinSubnormal), DefaultNaN),
      Unary("sqrt -inf", TOp::Sqrt, Negative(Infinity), DefaultNaN),
      Unary("sqrt inf", TOp::Sqrt, Infinity, Infinity),
      // square roots of exact squares and their neighbours
      Unary("sqrt 4", TOp::Sqrt, {0x4001, Integer}, Two),
      Unary("sqrt 2", TOp::Sqrt, Two, {0x3FFF, 0xB504F333F9DE6484}),
      Unary("sqrt (2^32-1)^2", TOp::Sqrt, Square64, Root32),
      Unary("sqrt of the square's upper neighbour", TOp::Sqrt, Square64Up,
            {0x3FFF + 31, 0xFFFFFFFF00000001}),
      Unary("sqrt of the square's lower neighbour", TOp::Sqrt, Square64Down,
            {0x3FFF + 31, 0xFFFFFFFEFFFFFFFF}),
      Unary("sqrt smallest normal", TOp::Sqrt, MinNormal, {0x3FFF - 8191, Integer}),
      Unary("sqrt smallest subnormal", TOp::Sqrt, MinSubnormal,
            {0x3FFF - 8223, 0xB504F333F9DE6484}),
      Unary("sqrt Max", TOp::Sqrt, Max, {0x3FFF + 8191, ~uint64_t{0}}),
      Unary("sqrt pseudo-denormal", TOp::Sqrt, PseudoDenormal, {0x3FFF - 8191, Integer}),
      // NaN operands, as the x87 unit picks among them
      Binary("two quiet NaNs: the larger significand", TOp::Add, Quiet1, Quiet2, Quiet2),
      Binary("two quiet NaNs in the other order", TOp::Multiply, Quiet2, Quiet1, Quiet2),
      Binary("equal quiet NaNs: the positive one", TOp::Add, Negative(Quiet1), Quiet1, Quiet1),
      Binary("equal quiet NaNs subtracted: the positive one", TOp::Subtract, Quiet1,
             Negative(Quiet1), Quiet1),
      Binary("negative NaN minus itself stays negative", TOp::Subtract, Negative(Quiet1),
             Negative(Quiet1), Negative(Quiet1)),
      Binary("signaling and quiet: the quiet one", TOp::Divide, Signaling2, Quiet1, Quiet1),
      Binary("quiet and signaling: the quiet one", TOp::Add, Quiet1, Signaling2, Quiet1),
      Binary("two signaling NaNs: the larger, quieted", TOp::Subtract, Signaling1, Signaling2,
             QuietOfSignaling2),
      Binary("equal signaling NaNs: the positive one, quieted", TOp::Multiply, Negative(Signaling1),
             Signaling1, Quiet1),
      Binary("signaling NaN and a number", TOp::Add, One, Signaling1, Quiet1),
      Binary("NaN and infinity", TOp::Multiply, Infinity, Negative(Quiet2), Negative(Quiet2)),
      Unary("sqrt of a negative signaling NaN", TOp::Sqrt, Negative(Signaling1), Negative(Quiet1)),
      Unary("negating a NaN flips its sign", TOp::Negate, Signaling1, Negative(Signaling1)),
      // patterns the x87 unit refuses: the default NaN, before any NaN operand
      Binary("unnormal + 1", TOp::Add, Unnormal, One, DefaultNaN),
      Binary("quiet NaN * unnormal", TOp::Multiply, Quiet2, Unnormal, DefaultNaN),
      Binary("signaling NaN / pseudo-infinity", TOp::Divide, Signaling1, PseudoInfinity,
             DefaultNaN),
      Binary("pseudo-NaN - 1", TOp::Subtract, PseudoNaN, One, DefaultNaN),
      Unary("sqrt unnormal", TOp::Sqrt, Unnormal, DefaultNaN),
      Unary("round pseudo-infinity", TOp::RoundToInt, PseudoInfinity, DefaultNaN),
      Unary("frexp unnormal", TOp::Frexp, Unnormal, DefaultNaN, 0),
      Scaled("ldexp pseudo-NaN", PseudoNaN, 0, DefaultNaN),
      Unary("negating an unnormal flips its sign", TOp::Negate, Unnormal, Negative(Unnormal)),
      Unary("unnormal to int64", TOp::ToInt64, Unnormal, Zero, INT64_MIN),
      Compared("unnormal against itself", Unnormal, Unnormal, Unordered),
      Compared("pseudo-denormal against its normal twin", PseudoDenormal, {0x0001, Integer | 1},
               Equal),
      // comparisons
      Compared("-0 against 0", NegativeZero, Zero, Equal),
      Compared("NaN against itself", Quiet1, Quiet1, Unordered),
      Compared("smallest subnormal against -0", MinSubnormal, NegativeZero, Greater),
      Compared("-Max against -1", Negative(Max), Negative(One), Less),
      Compared("infinity against Max", Infinity, Max, Greater),
      // round to a whole number
      Unary("round 0.5 to even 0", TOp::RoundToInt, Half, Zero),
      Unary("round -0.5 to -0", TOp::RoundToInt, Negative(Half), NegativeZero),
      Unary("round 1.5 to 2", TOp::RoundToInt, {0x3FFF, Integer | Integer >> 1}, Two),
      Unary("round 2.5 to 2", TOp::RoundToInt, {0x4000, Integer | Integer >> 2}, Two),
      Unary("round -2.5 to -2", TOp::RoundToInt, {0xC000, Integer | Integer >> 2}, Negative(Two)),
      Unary("round 2^63 - 0.5 to 2^63", TOp::RoundToInt, {0x3FFF + 62, ~uint64_t{0}},
            {0x3FFF + 63, Integer}),
      Unary("round 1 - 2^-64 to 1", TOp::RoundToInt, BelowOne, One),
      Unary("round the smallest subnormal to 0", TOp::RoundToInt, MinSubnormal, Zero),
      Unary("round Max", TOp::RoundToInt, Max, Max),
      // to a 64-bit integer, toward zero
      Unary("-2^63 to int64", TOp::ToInt64, {0xBFFF + 63, Integer}, Zero, INT64_MIN),
      Unary("2^63 - 1 to int64", TOp::ToInt64, {0x3FFF + 62, ~uint64_t{0} << 1}, Zero, INT64_MAX),
      Unary("2^63 to int64", TOp::ToInt64, {0x3FFF + 63, Integer}, Zero, INT64_MIN),
      Unary("-(2^63 - 0.5) to int64", TOp::ToInt64, {0xBFFF + 62, ~uint64_t{0}}, Zero, -INT64_MAX),
      Unary("-(1 - 2^-64) to int64", TOp::ToInt64, Negative(BelowOne), Zero, 0),
      Unary("infinity to int64", TOp::ToInt64, Infinity, Zero, INT64_MIN),
      Unary("NaN to int64", TOp::ToInt64, Quiet1, Zero, INT64_MIN),
      // scaling by a power of two, rounded once
      Scaled("1.5 * 2^-16445 ties to 2 subnormals", {0x3FFF, Integer | Integer >> 1}, -16445,
             {0, 2}),
      Scaled("3 subnormals / 2 ties to 2", {0, 3}, -1, {0, 2}),
      Scaled("1 * 2^-16446 ties to 0", One, -16446, Zero),
      Scaled("smallest subnormal * 2^(2^30)", MinSubnormal, 1 << 30, Infinity),
      Scaled("Max * 2^-(2^30)", Max, -(1 << 30), Zero),
      Scaled("-1 * 2^INT_MIN", Negative(One), INT32_MIN, NegativeZero),
      Scaled("pseudo-denormal * 2^0", PseudoDenormal, 0, {0x0001, Integer | 1}),
      Scaled("signaling NaN * 2^0", Signaling1, 0, Quiet1),
      Scaled("largest subnormal * 2", BelowMinNormal, 1, {0x0001, ~uint64_t{0} << 1}),
      // splitting into fraction and exponent
      Unary("frexp smallest subnormal", TOp::Frexp, MinSubnormal, Half, -16444),
      Unary("frexp pseudo-denormal", TOp::Frexp, PseudoDenormal, {0x3FFE, Integer | 1}, -16381),
      Unary("frexp -Max", TOp::Frexp, Negative(Max), {0xBFFE, ~uint64_t{0}}, 16384),
      Unary("frexp -0", TOp::Frexp, NegativeZero, NegativeZero, 0),
      Unary("frexp -infinity", TOp::Frexp, Negative(Infinity), Negative(Infinity), 0),
      Unary("frexp signaling NaN", TOp::Frexp, Signaling2, Quiet2, 0),
      // conversions from integers, all exact
      Converted("int 0", TOp::FromInt, 0, Zero),
      Converted("INT_MIN", TOp::FromInt, INT32_MIN, {0xBFFF + 31, Integer}),
      Converted("INT64_MIN", TOp::FromInt64, INT64_MIN, {0xBFFF + 63, Integer}),
      Converted("INT64_MAX", TOp::FromInt64, INT64_MAX, {0x3FFF + 62, ~uint64_t{0} << 1}),
      Converted("UINT64_MAX", TOp::FromUInt64, -1, {0x3FFF + 63, ~uint64_t{0}}),
  };
}

template <CExtended T>
void ExpectRows(const char* Implementation) {
  for (const TRow& Row : EdgeRows()) {
    EXPECT_EQ(Apply<T>(Row.Op, Row.Operands), Row.Want)
        << Implementation << ": " << Row.What << " (" << Described(Row.Op, Row.Operands)
        << ")\n  gives " << Described(Apply<T>(Row.Op, Row.Operands)) << "\n  wants "
        << Described(Row.Want);
  }
}

TEST(ExtendedTest, PortableGivesTheEdgeCasesBits) {
  ExpectRows<TExtendedPortable>("portable");
}

// Both implementations give what Extended promises, whichever the build chose: these fail
// the build.
static_assert(CExtended<TExtendedPortable>);
#if KVARELON_X87_LONG_DOUBLE
static_assert(CExtended<TExtendedX87>);
#endif

// The portable type computes at compile time: these fail the build.
static_assert(TExtendedPortable(1) / 3 == TExtendedPortable::FromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB));
static_assert(Sqrt(TExtendedPortable(2)).Significand() == 0xB504F333F9DE6484);
static_assert(ToInt64(RoundToInt(TExtendedPortable(5) / 2)) == 2);
static_assert(Ldexp(TExtendedPortable(3), -16446).Significand() == 2);
static_assert((TExtendedPortable(7) - 7).SignExponent() == 0);

// Operands that reach every kind of pattern: exponents near each other (so that sums and
// differences cancel), at the ends of the range and anywhere; significands with runs of
// ones or zeros, one bit above the integer bit, or without the integer bit.
class TRandomOperands {
 public:
  TExtendedOperands Next() {
    const uint16_t Base = static_cast<uint16_t>(FBits());
    TExtendedOperands Operands = {Exponent(Base), Significand(), Exponent(Base), Significand(),
                                  Scale()};
    // Now and then B such that A * B or A / B falls next to the subnormal range.
    const int AExponent = Operands.ASignExponent & ExtendedExponentMask;
    const int Offset = static_cast<int>(Below(140)) - 70;
    const int Biased =
        Below(2) == 0 ? ExtendedBias - AExponent + Offset : AExponent + ExtendedBias - Offset;
    if (Below(4) == 0 && Biased > 0 && Biased < ExtendedExponentMask) {
      Operands.BSignExponent =
          static_cast<uint16_t>((Operands.BSignExponent & ExtendedSignBit) | Biased);
    }
    return Operands;
  }

 private:
  uint64_t Below(uint64_t Count) { return FBits() % Count; }
  uint16_t Exponent(uint16_t Base) {
    const uint16_t Sign = static_cast<uint16_t>(Below(2) << 15);
    switch (Below(8)) {
      case 0:
        return Sign | static_cast<uint16_t>(Below(3));
      case 1:
        return Sign | static_cast<uint16_t>(ExtendedExponentMask - Below(3));
      case 2:
        return static_cast<uint16_t>(FBits());
      default:
        return Sign | ((Base + Below(130) - 65) & ExtendedExponentMask);
    }
  }
  uint64_t Significand() {
    const uint64_t Bits = FBits();
    switch (Below(8)) {
      case 0:
        return Bits >> Below(64);
      case 1:
        return ExtendedIntegerBit | Below(4);
      case 2:
        return ~uint64_t{0} - Below(4);
      case 3:
        return (Bits | ExtendedIntegerBit) & ~((uint64_t{1} << Below(64)) - 1);
      case 4:
        return Bits & ~ExtendedIntegerBit;
      default:
        return Bits | ExtendedIntegerBit;
    }
  }
  int64_t Scale() {
    switch (Below(4)) {
      case 0:
        return static_cast<int64_t>(FBits());
      case 1:
        return static_cast<int64_t>(Below(40000)) - 20000;
      default:
        return static_cast<int64_t>(Below(200)) - 100;
    }
  }

  std::mt19937_64 FBits{20261214};
};

using TPortable = TExtendedPortable;

bool SameBits(TPortable A, TPortable B) {
  return A.SignExponent() == B.SignExponent() && A.Significand() == B.Significand();
}

// What holds of the portable type by itself, on every target: sums and products do not
// depend on the order of their terms, a difference is the sum of the negated term, x - x is
// +0, Frexp and Ldexp undo each other, and whole numbers come back whole.
TEST(ExtendedTest, PortableKeepsItsInvariantsOnPseudoRandomOperands) {
  TRandomOperands Random;
  int Failures = 0;
  const auto Expect = [&](bool Holds, const char* What, const TExtendedOperands& Operands) {
    if (!Holds && ++Failures <= 20) {
      ADD_FAILURE() << What << ": " << Described(TOp::Add, Operands);
    }
  };
  for (int Case = 0; Case < 100000; ++Case) {
    const TExtendedOperands Operands = Random.Next();
    const TPortable A = TPortable::FromBits(Operands.ASignExponent, Operands.ASignificand);
    const TPortable B = TPortable::FromBits(Operands.BSignExponent, Operands.BSignificand);
    Expect(SameBits(A + B, B + A), "A + B = B + A", Operands);
    Expect(SameBits(A * B, B * A), "A * B = B * A", Operands);
    if (!IsNaN(A) && !IsNaN(B)) {
      Expect(SameBits(A - B, A + -B), "A - B = A + -B", Operands);
    }
    if (IsFinite(A)) {
      Expect(SameBits(A - A, TPortable()), "A - A = +0", Operands);
      int Exponent = 0;
      const TPortable Fraction = Frexp(A, &Exponent);
      Expect(Ldexp(Fraction, Exponent) == A, "Ldexp undoes Frexp", Operands);
      Expect(SameBits(RoundToInt(RoundToInt(A)), RoundToInt(A)), "a whole number stays whole",
             Operands);
    }
    Expect(ToInt64(TPortable(static_cast<long long>(Operands.N))) == Operands.N,
           "an int64 converts exactly", Operands);
  }
  EXPECT_EQ(Failures, 0);
}

// The division by 32-bit digits that targets without a 128-bit integer use: quotient and
// remainder must give back the dividend, checked with the product by halves, which itself
// is checked against the compiler's 128-bit product where there is one.
void ExpectExactDivision(uint64_t Hi, uint64_t Lo, uint64_t D) {
  using namespace ExtendedPortableDetail;
  const TQuotient Q = DivideByHalves(Hi, Lo, D);
  const TUInt128 Back = MultiplyByHalves(Q.Quotient, D) + TUInt128{0, Q.Remainder};
  ASSERT_TRUE(Q.Remainder < D && Back == (TUInt128{Hi, Lo}))
      << std::hex << Hi << ":" << Lo << " / " << D << " gives " << Q.Quotient << " rest "
      << Q.Remainder;
#if defined(__SIZEOF_INT128__)
  const TUInt128 Product = MultiplyByHalves(Q.Quotient, D), Native = Multiply(Q.Quotient, D);
  ASSERT_TRUE(Product == Native) << std::hex << Q.Quotient << " * " << D;
#endif
}

TEST(ExtendedTest, WideArithmeticByHalvesIsExact) {
  // where a quotient digit's first estimate is too large, by one or by two
  ExpectExactDivision(0x7FFFFFFFFFFFFFFF, ~uint64_t{0}, Integer);
  ExpectExactDivision(0xFFFFFFFEFFFFFFFF, ~uint64_t{0}, ~uint64_t{0});
  ExpectExactDivision(Integer, 0, Integer | 1);
  ExpectExactDivision(0x7FFFFFFF00000000, 0, 0x8000000000000001);
  ExpectExactDivision(0x800000007FFFFFFF, 0xFFFFFFFF00000000, 0x80000000FFFFFFFF);
  ExpectExactDivision(0, 7, 3);
  std::mt19937_64 Bits(7);
  for (int Case = 0; Case < 100000; ++Case) {
    const uint64_t D = (Bits() >> (Bits() % 64)) | 1;
    ExpectExactDivision(Bits() % D, Bits(), D);
  }
}

#if KVARELON_X87_LONG_DOUBLE
// Where the compiler has the x87 format, the unit itself is the oracle: the rows' bits are
// the unit's, and the portable type gives the unit's bits on every operand tried.

TEST(ExtendedTest, X87GivesTheEdgeCasesBits) {
  ExpectRows<TExtendedX87>("x87");
}

// Compares the two implementations on one operation; after 20 differences it stops
// reporting them.
class TComparison {
 public:
  void Compare(TOp Op, const TExtendedOperands& Operands) {
    const TExtendedOutcome X87 = Apply<TExtendedX87>(Op, Operands);
    const TExtendedOutcome Portable = Apply<TExtendedPortable>(Op, Operands);
    if (Portable != X87 && ++FDifferences <= 20) {
      ADD_FAILURE() << Described(Op, Operands) << "\n  x87      " << Described(X87)
                    << "\n  portable " << Described(Portable);
    }
  }
  void CompareAll(const TExtendedOperands& Operands) {
    for (const TOp Op : ExtendedOperations) Compare(Op, Operands);
  }
  int Differences() const { return FDifferences; }

 private:
  int FDifferences = 0;
};

TEST(ExtendedTest, PortableMatchesX87OnEveryPairOfEdgeValues) {
  const TBits Values[] = {Zero,
                          NegativeZero,
                          One,
                          Negative(One),
                          Two,
                          Three,
                          Half,
                          Negative(Half),
                          OnePlusUlp,
                          BelowTwo,
                          BelowOne,
                          HalfUlpOfOne,
                          Max,
                          Negative(Max),
                          HalfUlpOfMax,
                          MinNormal,
                          Negative(MinNormal),
                          BelowMinNormal,
                          MinSubnormal,
                          Negative(MinSubnormal),
                          {0, 3},
                          Infinity,
                          Negative(Infinity),
                          DefaultNaN,
                          Quiet1,
                          Quiet2,
                          Negative(Quiet1),
                          Signaling1,
                          Signaling2,
                          Negative(Signaling2),
                          Unnormal,
                          {0x0001, Integer >> 1},
                          {0x3FFF, 0},
                          PseudoInfinity,
                          PseudoNaN,
                          PseudoDenormal,
                          Negative(PseudoDenormal),
                          {0, ~uint64_t{0}},
                          Root32,
                          Square64,
                          Square64Up,
                          Square64Down,
                          {0x3FFF + 63, Integer},
                          {0x3FFF + 62, ~uint64_t{0}},
                          {0x4000, Integer | Integer >> 2},
                          {0xC000, Integer | Integer >> 2},
                          {0x401F, 0x9502F90000000000},
                          {0x3FBE, Integer}};
  const int64_t Scales[] = {0,      1,      -1,    63,     -64,       16383,    -16382,
                            -16445, -16446, 32768, -32768, INT32_MAX, INT32_MIN};
  TComparison Comparison;
  for (const TBits A : Values) {
    for (const TBits B : Values) {
      for (const int64_t N : Scales) {
        Comparison.CompareAll({A.SignExponent, A.Significand, B.SignExponent, B.Significand, N});
      }
    }
  }
  EXPECT_EQ(Comparison.Differences(), 0);
}

TEST(ExtendedTest, PortableMatchesX87OnPseudoRandomOperands) {
  TRandomOperands Random;
  TComparison Comparison;
  for (int Case = 0; Case < 300000; ++Case) Comparison.CompareAll(Random.Next());
  EXPECT_EQ(Comparison.Differences(), 0);
}
#endif

}  // namespace
