#pragma once
// The x87 unit's 80-bit extended numbers in plain integer arithmetic, for processors whose
// long double is another format: an implementation of CExtended (Extended.h states the
// interface and chooses one). Every operation is
// constexpr and gives the bits the x87 unit gives at 64-bit precision control, rounding to
// nearest, with its exceptions masked:
// - an operand is read as the unit reads it: a pseudo-denormal as the subnormal of its
//   bits with exponent 1; an unnormal, a pseudo-infinity or a pseudo-NaN is invalid;
// - an invalid operation (an invalid operand, inf - inf, 0 * inf, 0 / 0, inf / inf, the
//   square root of a negative number) gives the default NaN;
// - otherwise a NaN operand gives a NaN: of a signaling and a quiet NaN the quiet one, of
//   two alike the one with the larger significand, of two equal ones the positive one,
//   always made quiet;
// - a result below the normal range is rounded once on the subnormal grid, a result beyond
//   the largest value is an infinity, and an exact zero sum or difference is +0 unless both
//   terms are -0.
// Every loop runs a fixed, small number of steps, whatever the operands.

#include <bit>
#include <compare>
#include <cstdint>

#include "platform/ExtendedFormat.h"

namespace ExtendedPortableDetail {

// An unsigned 128-bit integer in two halves.
struct TUInt128 {
  uint64_t Hi = 0;
  uint64_t Lo = 0;
};

// A 128-by-64-bit division's quotient and remainder.
struct TQuotient {
  uint64_t Quotient = 0;
  uint64_t Remainder = 0;
};

// The full product of A and B, from 32-bit halves.
constexpr TUInt128 MultiplyByHalves(uint64_t A, uint64_t B) {
  const uint64_t ALo = A & 0xFFFFFFFF, AHi = A >> 32, BLo = B & 0xFFFFFFFF, BHi = B >> 32;
  const uint64_t LoLo = ALo * BLo, HiLo = AHi * BLo, LoHi = ALo * BHi, HiHi = AHi * BHi;
  const uint64_t Middle = (LoLo >> 32) + (HiLo & 0xFFFFFFFF) + (LoHi & 0xFFFFFFFF);
  return {HiHi + (HiLo >> 32) + (LoHi >> 32) + (Middle >> 32),
          (Middle << 32) | (LoLo & 0xFFFFFFFF)};
}

// (Hi, Lo) divided by D in 32-bit digits (Knuth's algorithm D, two quotient digits); Hi
// must be below D, so that the quotient fits 64 bits.
constexpr TQuotient DivideByHalves(uint64_t Hi, uint64_t Lo, uint64_t D) {
  constexpr uint64_t Digit = uint64_t{1} << 32;
  // With D's top bit set, each estimated quotient digit is at most 2 too large.
  const int Shift = std::countl_zero(D);
  D <<= Shift;
  const uint64_t DHi = D >> 32, DLo = D & 0xFFFFFFFF;
  const uint64_t Top = Shift == 0 ? Hi : Hi << Shift | Lo >> (64 - Shift);
  const uint64_t Rest = Lo << Shift;
  const auto QuotientDigit = [&](uint64_t Dividend, uint64_t NextDigit) {
    uint64_t Q = Dividend / DHi, R = Dividend - Q * DHi;
    for (int Fix = 0; Fix < 2 && (Q >= Digit || Q * DLo > (R << 32 | NextDigit)); ++Fix) {
      --Q;
      R += DHi;
      if (R >= Digit) break;
    }
    return Q;
  };
  const uint64_t Q1 = QuotientDigit(Top, Rest >> 32);
  const uint64_t Middle = (Top << 32 | Rest >> 32) - Q1 * D;
  const uint64_t Q0 = QuotientDigit(Middle, Rest & 0xFFFFFFFF);
  const uint64_t Remainder = (Middle << 32 | (Rest & 0xFFFFFFFF)) - Q0 * D;
  return {Q1 << 32 | Q0, Remainder >> Shift};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 TNativeUInt128;

constexpr TUInt128 Multiply(uint64_t A, uint64_t B) {
  const TNativeUInt128 Product = static_cast<TNativeUInt128>(A) * B;
  return {static_cast<uint64_t>(Product >> 64), static_cast<uint64_t>(Product)};
}
constexpr TQuotient Divide(uint64_t Hi, uint64_t Lo, uint64_t D) {
  const TNativeUInt128 Dividend = static_cast<TNativeUInt128>(Hi) << 64 | Lo;
  return {static_cast<uint64_t>(Dividend / D), static_cast<uint64_t>(Dividend % D)};
}
#else
constexpr TUInt128 Multiply(uint64_t A, uint64_t B) {
  return MultiplyByHalves(A, B);
}
constexpr TQuotient Divide(uint64_t Hi, uint64_t Lo, uint64_t D) {
  return DivideByHalves(Hi, Lo, D);
}
#endif

constexpr bool operator==(TUInt128 A, TUInt128 B) {
  return A.Hi == B.Hi && A.Lo == B.Lo;
}
constexpr bool operator<(TUInt128 A, TUInt128 B) {
  return A.Hi < B.Hi || (A.Hi == B.Hi && A.Lo < B.Lo);
}
constexpr TUInt128 operator+(TUInt128 A, TUInt128 B) {
  const uint64_t Lo = A.Lo + B.Lo;
  return {A.Hi + B.Hi + (Lo < A.Lo ? 1 : 0), Lo};
}
constexpr TUInt128 operator-(TUInt128 A, TUInt128 B) {
  return {A.Hi - B.Hi - (A.Lo < B.Lo ? 1 : 0), A.Lo - B.Lo};
}
// X shifted left by Count, 0 <= Count < 128.
constexpr TUInt128 ShiftLeft(TUInt128 X, int Count) {
  if (Count == 0) return X;
  if (Count >= 64) return {X.Lo << (Count - 64), 0};
  return {X.Hi << Count | X.Lo >> (64 - Count), X.Lo << Count};
}
// X shifted right by Count, 0 <= Count < 128.
constexpr TUInt128 ShiftRight(TUInt128 X, int Count) {
  if (Count == 0) return X;
  if (Count >= 64) return {0, X.Hi >> (Count - 64)};
  return {X.Hi >> Count, X.Hi << (64 - Count) | X.Lo >> Count};
}
// X shifted right by Count >= 0, with every bit shifted out or-ed into the lowest bit,
// so that rounding still sees whether the value was exact.
constexpr TUInt128 ShiftRightSticky(TUInt128 X, int Count) {
  if (Count >= 128) return {0, X.Hi != 0 || X.Lo != 0 ? 1u : 0u};
  const TUInt128 Kept = ShiftRight(X, Count);
  const bool Lost = !(ShiftLeft(Kept, Count) == X);
  return {Kept.Hi, Kept.Lo | (Lost ? 1 : 0)};
}
// The whole square root of X in [2^62, 2^64), by Newton's method from above: the tangent
// at 1.5 * 2^31 lies at most 1/12 above the root, and four steps take that below one.
constexpr uint64_t SquareRoot(uint64_t X) {
  constexpr uint64_t Tangent = uint64_t{3} << 30;
  uint64_t Root = (X / Tangent + Tangent) / 2 + 1;
  for (int Step = 0; Step < 4; ++Step) Root = (Root + X / Root) / 2;
  // Newton's steps from above never fall below the whole root, and end at most one above.
  return Root > X / Root ? Root - 1 : Root;
}

// The whole square root of X in [2^126, 2^128): from the root of its high half, an
// estimate at most 2^-31 too large, two of Newton's steps from above.
constexpr uint64_t SquareRoot(TUInt128 X) {
  const uint64_t HighRoot = SquareRoot(X.Hi);
  uint64_t Root = HighRoot == 0xFFFFFFFF ? ~uint64_t{0} : (HighRoot + 1) << 32;
  for (int Step = 0; Step < 2; ++Step) {
    // X / Root would not fit 64 bits only when Root is the whole root already.
    const uint64_t Quotient = X.Hi < Root ? Divide(X.Hi, X.Lo, Root).Quotient : Root;
    Root = (Root >> 1) + (Quotient >> 1) + (Root & Quotient & 1);
  }
  return X < Multiply(Root, Root) ? Root - 1 : Root;
}

// The number of leading zero bits of X, 128 for zero.
constexpr int CountLeadingZeros(TUInt128 X) {
  return X.Hi != 0 ? std::countl_zero(X.Hi) : 64 + std::countl_zero(X.Lo);
}

// |V| of an integer, in unsigned arithmetic, so that the most negative value has one too.
// Outside the class: Clang 14 cannot call a member template in a constant expression
// before the class is complete.
template <class TInteger>
constexpr uint64_t Magnitude(TInteger V) {
  const uint64_t Bits = static_cast<uint64_t>(V);
  return V < 0 ? 0 - Bits : Bits;
}

}  // namespace ExtendedPortableDetail

class TExtendedPortable {
 public:
  constexpr TExtendedPortable() = default;
  constexpr TExtendedPortable(int V)
      : TExtendedPortable(FromInteger(V < 0, ExtendedPortableDetail::Magnitude(V))) {}
  constexpr explicit TExtendedPortable(long long V)
      : TExtendedPortable(FromInteger(V < 0, ExtendedPortableDetail::Magnitude(V))) {}
  constexpr explicit TExtendedPortable(unsigned long long V)
      : TExtendedPortable(FromInteger(false, V)) {}

  static constexpr TExtendedPortable FromBits(uint16_t SignExponent, uint64_t Significand) {
    TExtendedPortable Result;
    Result.FSignExponent = SignExponent;
    Result.FSignificand = Significand;
    return Result;
  }
  constexpr uint16_t SignExponent() const { return FSignExponent; }
  constexpr uint64_t Significand() const { return FSignificand; }

  // Flips the sign bit of any pattern, NaNs and invalid operands included, as FCHS does.
  constexpr TExtendedPortable operator-() const {
    return FromBits(static_cast<uint16_t>(FSignExponent ^ ExtendedSignBit), FSignificand);
  }
  friend constexpr TExtendedPortable operator+(TExtendedPortable A, TExtendedPortable B) {
    return Add(A, B, false);
  }
  friend constexpr TExtendedPortable operator-(TExtendedPortable A, TExtendedPortable B) {
    return Add(A, B, true);
  }
  friend constexpr TExtendedPortable operator*(TExtendedPortable A, TExtendedPortable B) {
    return Multiply(A, B);
  }
  friend constexpr TExtendedPortable operator/(TExtendedPortable A, TExtendedPortable B) {
    return Divide(A, B);
  }
  constexpr TExtendedPortable& operator+=(TExtendedPortable B) { return *this = *this + B; }
  constexpr TExtendedPortable& operator-=(TExtendedPortable B) { return *this = *this - B; }
  constexpr TExtendedPortable& operator*=(TExtendedPortable B) { return *this = *this * B; }
  constexpr TExtendedPortable& operator/=(TExtendedPortable B) { return *this = *this / B; }

  friend constexpr bool operator==(TExtendedPortable A, TExtendedPortable B) {
    return Compare(A, B) == std::partial_ordering::equivalent;
  }
  friend constexpr bool operator<(TExtendedPortable A, TExtendedPortable B) {
    return Compare(A, B) == std::partial_ordering::less;
  }
  friend constexpr bool operator<=(TExtendedPortable A, TExtendedPortable B) {
    return Compare(A, B) <= 0;
  }
  friend constexpr bool operator>(TExtendedPortable A, TExtendedPortable B) {
    return Compare(A, B) == std::partial_ordering::greater;
  }
  friend constexpr bool operator>=(TExtendedPortable A, TExtendedPortable B) {
    return Compare(A, B) >= 0;
  }

  friend constexpr TExtendedPortable Sqrt(TExtendedPortable A) { return SquareRoot(A); }
  friend constexpr TExtendedPortable Ldexp(TExtendedPortable A, int N) { return Scale(A, N); }
  friend constexpr TExtendedPortable Frexp(TExtendedPortable A, int* Exponent) {
    return Split(A, *Exponent);
  }
  friend constexpr TExtendedPortable RoundToInt(TExtendedPortable A) { return RoundWhole(A); }
  friend constexpr int64_t ToInt64(TExtendedPortable A) { return Truncate(A); }

 private:
  using TUInt128 = ExtendedPortableDetail::TUInt128;

  static constexpr int MaxBiased = ExtendedExponentMask;
  static constexpr uint64_t QuietBit = ExtendedIntegerBit >> 1;
  // Far beyond any exponent a finite value can reach; scale factors are clamped to it so
  // that exponent arithmetic cannot overflow an int.
  static constexpr int ScaleLimit = 1 << 20;

  // A finite nonzero value as Significand * 2^(Exponent - 63), the significand's top bit
  // set; pseudo-denormals and subnormals are normalized.
  struct TUnpacked {
    bool Negative = false;
    int Exponent = 0;
    uint64_t Significand = 0;
  };

  static constexpr int MinInt(int A, int B) { return A < B ? A : B; }

  constexpr bool Negative() const { return (FSignExponent & ExtendedSignBit) != 0; }
  constexpr int BiasedExponent() const { return FSignExponent & ExtendedExponentMask; }
  constexpr TExtendedClass Class() const {
    return ClassifyExtendedBits(FSignExponent, FSignificand);
  }
  constexpr bool IsNaNClass() const { return Class() == TExtendedClass::NaN; }
  // An unnormal, a pseudo-infinity or a pseudo-NaN: a pattern the unit refuses outright.
  constexpr bool IsUnsupported() const {
    return BiasedExponent() != 0 && (FSignificand & ExtendedIntegerBit) == 0;
  }
  constexpr bool IsSignaling() const { return (FSignificand & QuietBit) == 0; }

  constexpr TUnpacked Unpack() const {
    const int Shift = std::countl_zero(FSignificand);
    const int Biased = BiasedExponent() == 0 ? 1 : BiasedExponent();
    return {Negative(), Biased - ExtendedBias - Shift, FSignificand << Shift};
  }

  static constexpr TExtendedPortable Signed(bool Negative, TExtendedPortable Magnitude) {
    return Negative ? -Magnitude : Magnitude;
  }
  static constexpr TExtendedPortable DefaultNaN() {
    return TExtendedLimits<TExtendedPortable>::DefaultNaN();
  }
  static constexpr TExtendedPortable Zero(bool Negative) { return Signed(Negative, {}); }
  static constexpr TExtendedPortable Infinity(bool Negative) {
    return Signed(Negative, TExtendedLimits<TExtendedPortable>::Infinity());
  }

  static constexpr TExtendedPortable FromInteger(bool Negative, uint64_t Magnitude) {
    if (Magnitude == 0) return {};
    const int Shift = std::countl_zero(Magnitude);
    return Signed(Negative,
                  FromBits(static_cast<uint16_t>(ExtendedBias + 63 - Shift), Magnitude << Shift));
  }

  // Whether Kept, followed by the bits Below, rounds up to nearest with ties to even.
  static constexpr bool RoundsUp(uint64_t Kept, uint64_t Below) {
    const bool Half = (Below >> 63) != 0, Beyond = (Below << 1) != 0;
    return Half && (Beyond || (Kept & 1) != 0);
  }

  // Rounds Negative * M * 2^(Exponent - 127), M's top bit set, to the format: to nearest,
  // ties to even, on the subnormal grid below the normal range, to an infinity beyond it.
  static constexpr TExtendedPortable Round(bool Negative, int Exponent, TUInt128 M) {
    int Biased = Exponent + ExtendedBias;
    if (Biased <= 0) {
      M = ExtendedPortableDetail::ShiftRightSticky(M, 1 - Biased);
      Biased = 0;
    }
    uint64_t Significand = M.Hi;
    if (RoundsUp(Significand, M.Lo)) {
      ++Significand;
      if (Significand == 0) {
        Significand = ExtendedIntegerBit;
        ++Biased;
      }
    }
    // A subnormal that rounds up to the smallest normal value becomes normal.
    if (Biased == 0 && (Significand & ExtendedIntegerBit) != 0) Biased = 1;
    if (Biased >= MaxBiased) return Infinity(Negative);
    return Signed(Negative, FromBits(static_cast<uint16_t>(Biased), Significand));
  }

  // A NaN made quiet.
  static constexpr TExtendedPortable Quiet(TExtendedPortable A) {
    return FromBits(A.FSignExponent, A.FSignificand | QuietBit);
  }
  // The result of an operation on A alone when A is a NaN or an invalid operand.
  static constexpr TExtendedPortable NaNResult(TExtendedPortable A) {
    return A.IsUnsupported() ? DefaultNaN() : Quiet(A);
  }
  // The result of an operation on A and B when either is a NaN or an invalid operand.
  static constexpr TExtendedPortable NaNResult(TExtendedPortable A, TExtendedPortable B) {
    if (A.IsUnsupported() || B.IsUnsupported()) return DefaultNaN();
    if (!B.IsNaNClass()) return Quiet(A);
    if (!A.IsNaNClass()) return Quiet(B);
    if (A.IsSignaling() != B.IsSignaling()) return A.IsSignaling() ? B : A;
    if (A.FSignificand != B.FSignificand) return Quiet(A.FSignificand > B.FSignificand ? A : B);
    return Quiet(A.Negative() ? B : A);
  }

  static constexpr TExtendedPortable Add(TExtendedPortable A, TExtendedPortable B, bool Subtract) {
    if (A.IsNaNClass() || B.IsNaNClass()) return NaNResult(A, B);
    if (Subtract) B = -B;
    const TExtendedClass AClass = A.Class(), BClass = B.Class();
    if (AClass == TExtendedClass::Infinite) {
      return BClass == TExtendedClass::Infinite && A.Negative() != B.Negative() ? DefaultNaN() : A;
    }
    if (BClass == TExtendedClass::Infinite) return B;
    if (AClass == TExtendedClass::Zero && BClass == TExtendedClass::Zero) {
      return Zero(A.Negative() && B.Negative());
    }
    if (AClass == TExtendedClass::Zero) return AddFinite(B.Unpack(), {});
    if (BClass == TExtendedClass::Zero) return AddFinite(A.Unpack(), {});
    return AddFinite(A.Unpack(), B.Unpack());
  }
  // The sum of two finite values, the second one possibly zero (an all-zero TUnpacked).
  static constexpr TExtendedPortable AddFinite(TUnpacked A, TUnpacked B) {
    if (B.Significand != 0 &&
        (A.Exponent < B.Exponent || (A.Exponent == B.Exponent && A.Significand < B.Significand))) {
      const TUnpacked Larger = B;
      B = A;
      A = Larger;
    }
    // Both as 128-bit fractions with the larger one's top bit at bit 126: a carry has
    // room, and the smaller one keeps 63 bits below A's last bit before it turns sticky.
    TUInt128 Sum = {A.Significand >> 1, A.Significand << 63};
    const TUInt128 Term = ExtendedPortableDetail::ShiftRightSticky(
        {B.Significand >> 1, B.Significand << 63},
        B.Significand == 0 ? 0 : MinInt(A.Exponent - B.Exponent, 128));
    if (A.Negative == B.Negative) {
      Sum = Sum + Term;
    } else {
      Sum = Sum - Term;
      // An exact zero difference is +0 when rounding to nearest.
      if (Sum == TUInt128{}) return {};
    }
    const int Shift = ExtendedPortableDetail::CountLeadingZeros(Sum);
    return Round(A.Negative, A.Exponent + 1 - Shift, ExtendedPortableDetail::ShiftLeft(Sum, Shift));
  }

  static constexpr TExtendedPortable Multiply(TExtendedPortable A, TExtendedPortable B) {
    if (A.IsNaNClass() || B.IsNaNClass()) return NaNResult(A, B);
    const bool Negative = A.Negative() != B.Negative();
    const TExtendedClass AClass = A.Class(), BClass = B.Class();
    const bool AnyZero = AClass == TExtendedClass::Zero || BClass == TExtendedClass::Zero;
    if (AClass == TExtendedClass::Infinite || BClass == TExtendedClass::Infinite) {
      return AnyZero ? DefaultNaN() : Infinity(Negative);
    }
    if (AnyZero) return Zero(Negative);
    const TUnpacked X = A.Unpack(), Y = B.Unpack();
    TUInt128 Product = ExtendedPortableDetail::Multiply(X.Significand, Y.Significand);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    const int Shift = ExtendedPortableDetail::CountLeadingZeros(Product);
    Product = ExtendedPortableDetail::ShiftLeft(Product, Shift);
    return Round(Negative, X.Exponent + Y.Exponent + 1 - Shift, Product);
  }

  static constexpr TExtendedPortable Divide(TExtendedPortable A, TExtendedPortable B) {
    if (A.IsNaNClass() || B.IsNaNClass()) return NaNResult(A, B);
    const bool Negative = A.Negative() != B.Negative();
    const TExtendedClass AClass = A.Class(), BClass = B.Class();
    if (AClass == TExtendedClass::Infinite) {
      return BClass == TExtendedClass::Infinite ? DefaultNaN() : Infinity(Negative);
    }
    if (BClass == TExtendedClass::Infinite) return Zero(Negative);
    if (BClass == TExtendedClass::Zero) {
      return AClass == TExtendedClass::Zero ? DefaultNaN() : Infinity(Negative);
    }
    if (AClass == TExtendedClass::Zero) return Zero(Negative);
    const TUnpacked X = A.Unpack(), Y = B.Unpack();
    // The dividend is shifted so that the 64-bit quotient has its top bit set: by 63 bits
    // when X's significand is the larger, by 64 otherwise.
    const bool Smaller = X.Significand < Y.Significand;
    const ExtendedPortableDetail::TQuotient Q =
        Smaller ? ExtendedPortableDetail::Divide(X.Significand, 0, Y.Significand)
                : ExtendedPortableDetail::Divide(X.Significand >> 1, X.Significand << 63,
                                                 Y.Significand);
    // What the remainder is worth against half of the quotient's last bit, as the bits
    // below it: the half bit, and a sticky bit for any remainder besides.
    const uint64_t Rest = Y.Significand - Q.Remainder;
    const uint64_t Below = (Q.Remainder >= Rest ? ExtendedIntegerBit : 0) |
                           (Q.Remainder != Rest && Q.Remainder != 0 ? 1 : 0);
    return Round(Negative, X.Exponent - Y.Exponent - (Smaller ? 1 : 0), {Q.Quotient, Below});
  }

  static constexpr TExtendedPortable SquareRoot(TExtendedPortable A) {
    if (A.IsNaNClass()) return NaNResult(A);
    const TExtendedClass Class = A.Class();
    if (Class == TExtendedClass::Zero) return A;
    if (A.Negative()) return DefaultNaN();
    if (Class == TExtendedClass::Infinite) return A;
    const TUnpacked X = A.Unpack();
    // The root of Significand * 2^(Exponent - 63) as the root of a 128-bit radicand in
    // [2^126, 2^128), whose 64-bit root has its top bit set, times an even power of two.
    const int Shift = (X.Exponent & 1) == 0 ? 63 : 64;
    const TUInt128 Radicand = ExtendedPortableDetail::ShiftLeft({0, X.Significand}, Shift);
    const uint64_t Root = ExtendedPortableDetail::SquareRoot(Radicand);
    const TUInt128 Remainder = Radicand - ExtendedPortableDetail::Multiply(Root, Root);
    // The exact root lies beyond Root + 1/2 exactly when Remainder > Root; it never lies
    // on the half.
    const uint64_t Below = (TUInt128{0, Root} < Remainder ? ExtendedIntegerBit : 0) |
                           (Remainder == TUInt128{} ? 0 : 1);
    return Round(false, (X.Exponent - 63 - Shift) / 2 + 63, {Root, Below});
  }

  static constexpr TExtendedPortable Scale(TExtendedPortable A, int N) {
    if (A.IsNaNClass()) return NaNResult(A);
    const TExtendedClass Class = A.Class();
    if (Class == TExtendedClass::Zero || Class == TExtendedClass::Infinite) return A;
    const TUnpacked X = A.Unpack();
    const int Clamped = N < -ScaleLimit ? -ScaleLimit : MinInt(N, ScaleLimit);
    return Round(X.Negative, X.Exponent + Clamped, {X.Significand, 0});
  }

  static constexpr TExtendedPortable Split(TExtendedPortable A, int& Exponent) {
    Exponent = 0;
    if (A.IsNaNClass()) return NaNResult(A);
    const TExtendedClass Class = A.Class();
    if (Class == TExtendedClass::Zero || Class == TExtendedClass::Infinite) return A;
    const TUnpacked X = A.Unpack();
    Exponent = X.Exponent + 1;
    return Signed(X.Negative, FromBits(ExtendedBias - 1, X.Significand));
  }

  static constexpr TExtendedPortable RoundWhole(TExtendedPortable A) {
    if (A.IsNaNClass()) return NaNResult(A);
    const TExtendedClass Class = A.Class();
    if (Class == TExtendedClass::Zero || Class == TExtendedClass::Infinite) return A;
    const TUnpacked X = A.Unpack();
    if (X.Exponent >= 63) return A;
    if (X.Exponent < -1) return Zero(X.Negative);
    // The whole part in the high half, the fraction in the low half.
    const TUInt128 Whole = ExtendedPortableDetail::ShiftRight({X.Significand, 0}, 63 - X.Exponent);
    const uint64_t Rounded = Whole.Hi + (RoundsUp(Whole.Hi, Whole.Lo) ? 1 : 0);
    return Rounded == 0 ? Zero(X.Negative) : FromInteger(X.Negative, Rounded);
  }

  static constexpr int64_t Truncate(TExtendedPortable A) {
    const TExtendedClass Class = A.Class();
    if (Class == TExtendedClass::NaN || Class == TExtendedClass::Infinite) return INT64_MIN;
    if (Class == TExtendedClass::Zero) return 0;
    const TUnpacked X = A.Unpack();
    // From 2^63 on, no value fits; -2^63 itself is INT64_MIN as well.
    if (X.Exponent >= 63) return INT64_MIN;
    if (X.Exponent < 0) return 0;
    const int64_t Whole = static_cast<int64_t>(X.Significand >> (63 - X.Exponent));
    return X.Negative ? -Whole : Whole;
  }

  // The order of A and B as numbers: unordered when either is a NaN or an invalid operand.
  static constexpr std::partial_ordering Compare(TExtendedPortable A, TExtendedPortable B) {
    if (A.IsNaNClass() || B.IsNaNClass()) return std::partial_ordering::unordered;
    const bool AZero = A.Class() == TExtendedClass::Zero, BZero = B.Class() == TExtendedClass::Zero;
    if (AZero && BZero) return std::partial_ordering::equivalent;
    if (A.Negative() != B.Negative()) {
      return A.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    const std::partial_ordering Magnitudes = CompareMagnitudes(A, B);
    return A.Negative() ? 0 <=> Magnitudes : Magnitudes;
  }
  static constexpr std::partial_ordering CompareMagnitudes(TExtendedPortable A,
                                                           TExtendedPortable B) {
    // A subnormal's exponent reads as 1, so that a pseudo-denormal equals the normal value
    // with its bits; zero is then the smallest magnitude.
    const auto Key = [](TExtendedPortable V) {
      return TUInt128{static_cast<uint64_t>(V.BiasedExponent() == 0 ? 1 : V.BiasedExponent()),
                      V.FSignificand};
    };
    const TUInt128 AKey = Key(A), BKey = Key(B);
    if (AKey == BKey) return std::partial_ordering::equivalent;
    return AKey < BKey ? std::partial_ordering::less : std::partial_ordering::greater;
  }

  uint16_t FSignExponent = 0;
  uint64_t FSignificand = 0;
};
