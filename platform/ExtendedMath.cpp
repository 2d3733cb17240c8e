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
