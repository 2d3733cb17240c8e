#include "FlightCalc.h"

#include <cmath>
#include <initializer_list>

const Extended GravityInLightYears = 9.80665L * 31557600 / 299792458;

namespace {
bool IsPositive(Extended V) {
  return V > 0 && std::isfinite(V);
}

// ln(1 + X) for X ≥ 0, exact near 0 where ln(1 + X) would lose X's digits to the sum.
// The one place the flight arithmetic takes a logarithm.
Extended LnOnePlus(Extended X) {
  return std::log1p(X);
}

// √(x(x + 2)) = √((γ − 1)(γ + 1)) for the factor γ = 1 + x, as two roots, so that
// no product overflows for a huge x.
Extended RootOfExcess(Extended Excess) {
  return std::sqrt(Excess) * std::sqrt(Excess + 2);
}

// The speed of the factor 1 + Excess, given as Factor too: the caller knows Excess
// better than Factor - 1 would tell it, which loses its digits just above 1.
Extended SpeedOfExcess(Extended Excess, Extended Factor) {
  return RootOfExcess(Excess) / Factor;
}

template <class T>
std::optional<T> Finite(const T& Result, std::initializer_list<Extended> Values) {
  for (const Extended V : Values) {
    if (!std::isfinite(V)) return std::nullopt;
  }
  return Result;
}
}  // namespace

std::optional<Extended> CalcFactorSpeed(Extended Factor) {
  if (!(Factor >= 1) || !std::isfinite(Factor)) return std::nullopt;
  // Factor - 1 is exact for a factor up to 2, where its digits matter.
  return SpeedOfExcess(Factor - 1, Factor);
}

std::optional<TSteadyFlight> CalcSteadyFlight(Extended Distance, Extended Speed) {
  if (!IsPositive(Distance) || !(Speed > 0 && Speed < 1)) return std::nullopt;
  const Extended EarthTime = Distance / Speed;
  // 1 - v is exact for v from 1/2 up, where 1 - v² would lose its digits.
  const Extended ShipTime = EarthTime * std::sqrt((1 - Speed) * (1 + Speed));
  return Finite(TSteadyFlight{EarthTime, ShipTime}, {EarthTime, ShipTime});
}

std::optional<TBrakedFlight> CalcBrakedFlight(Extended Distance, Extended Acceleration) {
  if (!IsPositive(Distance) || !IsPositive(Acceleration)) return std::nullopt;
  const Extended Alpha = GravityInLightYears * Acceleration;
  const Extended X = Alpha * Distance / 2;
  const Extended Root = RootOfExcess(X);
  const Extended TopFactor = 1 + X;
  TBrakedFlight Flight;
  Flight.EarthTime = 2 * Root / Alpha;
  // ln(1 + x + √(x(x + 2))) taken as log1p: for a small x the sum would drop x's digits.
  Flight.ShipTime = 2 * LnOnePlus(X + Root) / Alpha;
  Flight.TopSpeed = SpeedOfExcess(X, TopFactor);
  Flight.TopFactor = TopFactor;
  return Finite(Flight, {X, Flight.EarthTime, Flight.ShipTime, Flight.TopSpeed, TopFactor});
}
