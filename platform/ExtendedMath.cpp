#include "ExtendedMath.h"

#include <array>
#include <cstddef>

namespace {

// ln 2 to 130 bits: 0x1.62e42fefa39ef358p-1 - 0x1.b0e2633fe0684a86p-67.
constexpr TDoubleExtended Ln2{Extended::FromBits(0x3FFE, 0xB17217F7D1CF79AC),
                              Extended::FromBits(0xBFBC, 0xD871319FF0342543)};

// 1/(2n + 1) for n = 0, 1, ...: ln M = 2 (S + S^3/3 + S^5/5 + ...) with S = (M - 1)/(M + 1).
// For M within a factor of sqrt 2 of 1, |S| < 0.172: 20 terms leave out less than 2^-104, and
// the terms from the 5th on (below 2^-28) lose less than 2^-89 when summed in Extended.
constexpr std::size_t LnTerms = 20;
constexpr std::size_t LnHead = 5;
constexpr std::array<TDoubleExtended, LnTerms> OddReciprocals = [] {
  std::array<TDoubleExtended, LnTerms> Table{};
  for (std::size_t N = 0; N < LnTerms; ++N) {
    Table[N] = TDoubleExtended{1} / TDoubleExtended{static_cast<int>(2 * N + 1)};
  }
  return Table;
}();

// 1/n! for n = 0, 1, ...: the series of e^R for |R| <= ln 2 / 2 + a little, whose terms
// from the 24th on are below 2^-112; those from the 9th on (below 2^-31) lose less than 2^-93
// when summed in Extended.
constexpr std::size_t ExpTerms = 24;
constexpr std::size_t ExpHead = 9;
constexpr std::array<TDoubleExtended, ExpTerms> FactorialReciprocals = [] {
  std::array<TDoubleExtended, ExpTerms> Table{};
  Table[0] = TDoubleExtended{1};
  for (std::size_t N = 1; N < ExpTerms; ++N) {
    Table[N] = Table[N - 1] / TDoubleExtended{static_cast<int>(N)};
  }
  return Table;
}();

// 1/(2n)! and 1/(2n + 1)! for n = 0, 1, ...: the series of cos R and of (sin R)/R in -R²,
// for |R| <= π/4, whose terms from the 15th on are below 2^-118; those from the 6th on (below
// 2^-33) lose less than 2^-95 when summed in Extended.
constexpr std::size_t TrigTerms = 16;
constexpr std::size_t TrigHead = 6;
struct TTrigTables {
  std::array<TDoubleExtended, TrigTerms> Cosine{};
  std::array<TDoubleExtended, TrigTerms> Sine{};
};
constexpr TTrigTables TrigReciprocals = [] {
  TTrigTables Tables;
  Tables.Cosine[0] = TDoubleExtended{1};
  Tables.Sine[0] = TDoubleExtended{1};
  for (std::size_t N = 1; N < TrigTerms; ++N) {
    const int Even = static_cast<int>(2 * N);
    Tables.Cosine[N] = Tables.Sine[N - 1] / TDoubleExtended{Even};
    Tables.Sine[N] = Tables.Cosine[N] / TDoubleExtended{Even + 1};
  }
  return Tables;
}();

// The polynomial with these coefficients at X, by Horner's rule. The terms from the Head-th
// on are small enough that Extended carries them well enough; the rest is summed in double
// extended.
template <std::size_t Head, std::size_t Count>
TDoubleExtended Polynomial(const std::array<TDoubleExtended, Count>& Coefficients,
                           TDoubleExtended X) {
  Extended Tail = Coefficients[Count - 1].Hi;
  for (std::size_t N = Count - 1; N-- > Head;) Tail = Tail * X.Hi + Coefficients[N].Hi;
  TDoubleExtended Sum{Tail};
  for (std::size_t N = Head; N-- > 0;) Sum = Sum * X + Coefficients[N];
  return Sum;
}

// Where e^X leaves the format: above the largest finite value (11356.6, rounded once), below
// the smallest subnormal.
constexpr Extended ExpOverflow = Extended(113566) / 10;
constexpr Extended ExpUnderflow = -11400;

// π/180 and π/2, in double extended.
constexpr TDoubleExtended RadiansPerDegree = Pi / TDoubleExtended{180};
constexpr TDoubleExtended DegreesPerRadian = TDoubleExtended{180} / Pi;
constexpr TDoubleExtended QuarterTurn = Pi / TDoubleExtended{2};
constexpr Extended ArcTangentSaturates = Extended::FromBits(ExtendedBias + 70, ExtendedIntegerBit);

// The arc tangent of Y, from 0 to 1, in radians. Two halvings, atan y = 2 atan(y/(1 + √(1 + y²))),
// bring Y below 0.2, where 20 terms of y - y³/3 + y⁵/5 - ... leave out less than 2^-97.
TDoubleExtended AtanOfFraction(TDoubleExtended Y) {
  const TDoubleExtended One{1};
  for (int Halving = 0; Halving < 2; ++Halving) Y = Y / (One + WideSquareRoot(One + Y * Y));
  const TDoubleExtended Sum = Y * Polynomial<LnHead>(OddReciprocals, -(Y * Y));
  return {Ldexp(Sum.Hi, 2), Ldexp(Sum.Lo, 2)};
}

}  // namespace

TDoubleExtended WidePower(TDoubleExtended Base, unsigned N) {
  TDoubleExtended Result{1};
  for (; N != 0; N >>= 1) {
    if (N & 1) Result = Result * Base;
    if (N > 1) Base = Base * Base;
  }
  return Result;
}

Extended Ln(Extended X) {
  if (IsNaN(X) || X < 0) return ExtendedLimits::QuietNaN();
  if (X == 0) return -ExtendedLimits::Infinity();
  if (IsInf(X)) return X;
  // X = M * 2^Exponent with M in [sqrt 1/2, sqrt 2): Frexp and the doubling are exact.
  int Exponent = 0;
  Extended M = Frexp(X, &Exponent);
  constexpr Extended RootOfHalf = Extended::FromBits(0x3FFE, 0xB504F333F9DE6484);  // 0.7071
  if (M < RootOfHalf) {
    M *= 2;
    --Exponent;
  }
  // M - 1 is exact, as M lies within a factor of 2 of 1.
  const TDoubleExtended S = TDoubleExtended{M - 1} / DoubleExtendedDetail::TwoSum(M, 1);
  const TDoubleExtended LnM = TDoubleExtended{2} * S * Polynomial<LnHead>(OddReciprocals, S * S);
  return (TDoubleExtended{Exponent} * Ln2 + LnM).Hi;
}

Extended Exp(Extended X) {
  if (IsNaN(X)) return X;
  if (X > ExpOverflow) return ExtendedLimits::Infinity();
  if (X < ExpUnderflow) return 0;
  // X = K ln 2 + R with |R| at most half of ln 2, R carried in double extended, so that
  // e^X = 2^K e^R and scaling by 2^K is exact.
  const Extended K = RoundToInt(X / Ln2.Hi);
  const TDoubleExtended R = TDoubleExtended{X} - TDoubleExtended{K} * Ln2;
  return Ldexp(Polynomial<ExpHead>(FactorialReciprocals, R).Hi, static_cast<int>(ToInt64(K)));
}

Extended LnOnePlus(Extended X) {
  // The quotient X / (U - 1) undoes the rounding of U = 1 + X (Goldberg's way).
  const Extended U = 1 + X;
  if (U == 1) return X;
  return Ln(U) * (X / (U - 1));
}

Extended ExpMinusOne(Extended X) {
  // The quotient X / ln(U) undoes the rounding of U = e^X (Kahan's way).
  const Extended U = Exp(X);
  if (U == 1) return X;
  if (!IsFinite(U)) return U;
  return (U - 1) * (X / Ln(U));
}

Extended TanDegrees(Extended Degrees) {
  if (!(Abs(Degrees) <= 90)) return ExtendedLimits::QuietNaN();
  if (Degrees < 0) return -TanDegrees(-Degrees);
  if (Degrees == 90) return ExtendedLimits::Infinity();
  // Above 45° the tangent is the reciprocal of the complement's, and 90 - Degrees is exact
  // there, so the series never sees more than π/4.
  const bool Steep = Degrees > 45;
  const TDoubleExtended R = TDoubleExtended{Steep ? 90 - Degrees : Degrees} * RadiansPerDegree;
  const TDoubleExtended MinusSquare = -(R * R);
  const TDoubleExtended Sine = R * Polynomial<TrigHead>(TrigReciprocals.Sine, MinusSquare);
  const TDoubleExtended Cosine = Polynomial<TrigHead>(TrigReciprocals.Cosine, MinusSquare);
  return (Steep ? Cosine / Sine : Sine / Cosine).Hi;
}

Extended AtanDegrees(Extended X) {
  if (IsNaN(X)) return X;
  if (X < 0) return -AtanDegrees(-X);
  // From 2^70 on, atan x differs from 90° by less than half a unit of 90's last place.
  if (X >= ArcTangentSaturates) return 90;
  // Above 1, atan x = π/2 - atan(1/x), with 1/x carried in double extended.
  const TDoubleExtended Radians =
      X > 1 ? QuarterTurn - AtanOfFraction(TDoubleExtended{1} / TDoubleExtended{X})
            : AtanOfFraction(TDoubleExtended{X});
  return (Radians * DegreesPerRadian).Hi;
}

TDoubleExtended WideSquareRoot(TDoubleExtended X) {
  const Extended Root = Sqrt(X.Hi);
  const TDoubleExtended Rest = X - TDoubleExtended{Root} * TDoubleExtended{Root};
  return TDoubleExtended{Root} + TDoubleExtended{Rest.Hi / (2 * Root)};
}

TDoubleExtended ExcessOfSpeed(Extended Speed) {
  const TDoubleExtended V{Speed};
  const TDoubleExtended One{1};
  const TDoubleExtended RootU = WideSquareRoot((One - V) * (One + V));
  return V * V / (RootU * (One + RootU));
}
