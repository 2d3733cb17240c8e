#pragma once
// Extended arithmetic that gives the same bits on every build: the natural logarithm and the
// exponential made of +, -, * and / alone, so that no C library's own maths decides a digit,
// and the double-extended numbers they are carried in. Every routine here expects to run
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
