#include "FlightCalc.h"

#include <initializer_list>

#include "platform/ExtendedMath.h"

namespace {
// 1 g in light years per year²: 9.80665 m/s² times a Julian year of seconds, over c, each
// step rounded.
constexpr Extended GravityInLightYears = Extended(980665) / 100000 * 31557600 / 299792458;

bool IsPositive(Extended V) {
  return V > 0 && IsFinite(V);
}

// ln(1 + X) for X ≥ 0, also near 0, where 1 + X would lose X's digits: the quotient
// X / (U - 1) undoes the rounding of U = 1 + X (Goldberg's way).
Extended LnOnePlus(Extended X) {
  const Extended U = 1 + X;
  if (U == 1) return X;
  return Ln(U) * (X / (U - 1));
}

// √(x(x + 2)) = √((γ − 1)(γ + 1)) for the factor γ = 1 + x, as two roots, so that
// no product overflows for a huge x.
Extended RootOfExcess(Extended Excess) {
  return Sqrt(Excess) * Sqrt(Excess + 2);
}

// The speed of the factor 1 + Excess, given as Factor too: the caller knows Excess
// better than Factor - 1 would tell it, which loses its digits just above 1.
Extended SpeedOfExcess(Extended Excess, Extended Factor) {
  return RootOfExcess(Excess) / Factor;
}

template <class T>
std::optional<T> Finite(const T& Result, std::initializer_list<Extended> Values) {
  for (const Extended V : Values) {
    if (!IsFinite(V)) return std::nullopt;
  }
  return Result;
}

std::optional<Extended> FactorSpeed(Extended G) {
  if (!(G >= 1) || !IsFinite(G)) return std::nullopt;
  // G - 1 is exact for a factor up to 2, where its digits matter.
  return SpeedOfExcess(G - 1, G);
}

std::optional<TSteadyFlight> SteadyFlight(Extended D, Extended V) {
  if (!IsPositive(D) || !(V > 0 && V < 1)) return std::nullopt;
  const Extended EarthTime = D / V;
  // 1 - v is exact for v from 1/2 up, where 1 - v² would lose its digits.
  const Extended ShipTime = EarthTime * Sqrt((1 - V) * (1 + V));
  return Finite(TSteadyFlight{EarthTime, ShipTime}, {EarthTime, ShipTime});
}

std::optional<TBrakedFlight> BrakedFlight(Extended D, Extended A) {
  if (!IsPositive(D) || !IsPositive(A)) return std::nullopt;
  const Extended Alpha = GravityInLightYears * A;
  const Extended X = Alpha * D / 2;
  const Extended Root = RootOfExcess(X);
  const Extended TopFactor = 1 + X;
  TBrakedFlight Flight;
  Flight.EarthTime = 2 * Root / Alpha;
  // ln(1 + x + √(x(x + 2))) as ln(1 + y): for a small x the sum would drop x's digits.
  Flight.ShipTime = 2 * LnOnePlus(X + Root) / Alpha;
  Flight.TopSpeed = SpeedOfExcess(X, TopFactor);
  Flight.TopFactor = TopFactor;
  return Finite(Flight, {X, Flight.EarthTime, Flight.ShipTime, Flight.TopSpeed, TopFactor});
}
}  // namespace

std::optional<Extended> CalcFactorSpeed(Extended Factor) {
  return Calculate(FactorSpeed, Factor);
}

std::optional<TSteadyFlight> CalcSteadyFlight(Extended Distance, Extended Speed) {
  return Calculate(SteadyFlight, Distance, Speed);
}

std::optional<TBrakedFlight> CalcBrakedFlight(Extended Distance, Extended Acceleration) {
  return Calculate(BrakedFlight, Distance, Acceleration);
}
