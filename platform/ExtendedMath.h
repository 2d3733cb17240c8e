#pragma once
// Extended arithmetic that gives the same bits on every build: the natural logarithm, the
// exponential, the tangent and the arc tangent made of +, -, *, / and square roots alone, so
// that no C library's own maths decides a digit, and the double-extended numbers they are
// carried in. Every routine here expects to run
// inside a calculation of Extended (Calculate, in platform/Extended.h).

#include "platform/Extended.h"

// A number carried as the unrounded sum Hi + Lo of two Extended values, with Hi the sum
// rounded to Extended: about 128 significant bits. Magnitudes must stay below 2^16000, where
// splitting a factor in two cannot overflow.
struct TDoubleExtended {
  Extended Hi = 0;
  Extended Lo = 0;
};

// Base^N by repeated squaring in double extended: for an exact Base, within N units of 2^-126
// relative to the exact power.
TDoubleExtended WidePower(TDoubleExtended Base, unsigned N);

// The natural logarithm of X, rounded to Extended from within about 2^-88 of the exact value
// (relative), so it is the correctly rounded one but in very rare cases. 0 gives -INF, +INF
// gives +INF, a negative X or NaN gives NaN.
Extended Ln(Extended X);

// e^X rounded to Extended, as exact as Ln. Above about 11356.52 it gives +INF, below about
// -11399 it gives 0 (and results in between that fall below the normal range are rounded
// once more, to the subnormal grid); -INF gives 0 and NaN gives NaN.
Extended Exp(Extended X);

// ln(1 + X) for X >= 0, also near 0, where 1 + X would lose X's digits.
Extended LnOnePlus(Extended X);

// e^X - 1, also near 0, where e^X - 1 would lose X's digits. Where e^X overflows it gives
// +INF; X must not be so far below 0 that e^X underflows to 0 (beyond about -11399).
Extended ExpMinusOne(Extended X);

// The tangent of an angle of Degrees, from -90 to 90, within about 2^-100 of the exact value
// before its one rounding; 0 gives 0, 45 gives 1 and 90 gives +INF. Outside that range, or
// NaN, it gives NaN.
Extended TanDegrees(Extended Degrees);

// The arc tangent of X in degrees, from -90 to 90, within about 2^-95 of the exact value
// before its one rounding: 1 gives 45 and +INF gives 90; NaN gives NaN.
Extended AtanDegrees(Extended X);

// The arithmetic is defined here so that tables of constants can be made at compile time.

namespace DoubleExtendedDetail {

// Hi + Lo == A + B exactly, whatever the magnitudes.
constexpr TDoubleExtended TwoSum(Extended A, Extended B) {
  const Extended Hi = A + B;
  const Extended BPart = Hi - A;
  const Extended APart = Hi - BPart;
  return {Hi, (A - APart) + (B - BPart)};
}

// Hi + Lo == A + B exactly, when |A| >= |B| or A is 0.
constexpr TDoubleExtended QuickTwoSum(Extended A, Extended B) {
  const Extended Hi = A + B;
  return {Hi, B - (Hi - A)};
}

// A as the exact sum of two halves of at most 32 significant bits each, whose products are
// then exact in a 64-bit significand.
constexpr TDoubleExtended Split(Extended A) {
  constexpr Extended Splitter = Extended::FromBits(ExtendedBias + 32, ExtendedIntegerBit) + 1;
  const Extended Scaled = Splitter * A;
  const Extended Hi = Scaled - (Scaled - A);
  return {Hi, A - Hi};
}

// Hi + Lo == A * B exactly (no fused multiply-add on the x87 unit, hence the halves).
constexpr TDoubleExtended TwoProduct(Extended A, Extended B) {
  const Extended Product = A * B;
  const TDoubleExtended AHalves = Split(A);
  const TDoubleExtended BHalves = Split(B);
  const Extended Error =
      ((AHalves.Hi * BHalves.Hi - Product) + AHalves.Hi * BHalves.Lo + AHalves.Lo * BHalves.Hi) +
      AHalves.Lo * BHalves.Lo;
  return {Product, Error};
}

}  // namespace DoubleExtendedDetail

// Sums, products and quotients, each within a few units of 2^-126 of the exact result relative
// to it.
constexpr TDoubleExtended operator+(TDoubleExtended A, TDoubleExtended B) {
  using namespace DoubleExtendedDetail;
  TDoubleExtended Sum = TwoSum(A.Hi, B.Hi);
  const TDoubleExtended Low = TwoSum(A.Lo, B.Lo);
  Sum = QuickTwoSum(Sum.Hi, Sum.Lo + Low.Hi);
  return QuickTwoSum(Sum.Hi, Sum.Lo + Low.Lo);
}

constexpr TDoubleExtended operator-(TDoubleExtended A) {
  return {-A.Hi, -A.Lo};
}

constexpr TDoubleExtended operator-(TDoubleExtended A, TDoubleExtended B) {
  return A + -B;
}

constexpr TDoubleExtended operator*(TDoubleExtended A, TDoubleExtended B) {
  using namespace DoubleExtendedDetail;
  const TDoubleExtended Product = TwoProduct(A.Hi, B.Hi);
  return QuickTwoSum(Product.Hi, Product.Lo + (A.Hi * B.Lo + A.Lo * B.Hi));
}

constexpr TDoubleExtended operator/(TDoubleExtended A, TDoubleExtended B) {
  using namespace DoubleExtendedDetail;
  // Long division: three quotient digits of 64 bits, each from what the last one left.
  const Extended First = A.Hi / B.Hi;
  TDoubleExtended Rest = A - B * TDoubleExtended{First};
  const Extended Second = Rest.Hi / B.Hi;
  Rest = Rest - B * TDoubleExtended{Second};
  const Extended Third = Rest.Hi / B.Hi;
  return QuickTwoSum(First, Second) + TDoubleExtended{Third};
}

// π from its first 37 digits, in two parts of 18 decimals, so that Pi.Hi is π rounded once.
constexpr TDoubleExtended PiDecimals{Extended{1000000000000000000LL}};
constexpr TDoubleExtended Pi = (TDoubleExtended{Extended{3141592653589793238LL}} +
                                TDoubleExtended{Extended{462643383279502884LL}} / PiDecimals) /
                               PiDecimals;

// √X in double extended: the root of the leading part, mended by one Newton step. X above 0.
TDoubleExtended WideSquareRoot(TDoubleExtended X);

// γ − 1 = 1/√((1 − v)(1 + v)) − 1 for a Speed v from 0 to below 1, in double extended, as
// v²/(√u(1 + √u)) with u = (1 − v)(1 + v), free of the cancellation of 1/√u − 1 at a low
// speed.
TDoubleExtended ExcessOfSpeed(Extended Speed);
