#include "FlightCalc.h"

#include <initializer_list>

#include "platform/ExtendedMath.h"

namespace {
// The constants are made of exact integers by one division or product each, never from a
// decimal literal, so that they have the same bits under every number type.

// 1 g in light years per year²: 9.80665 m/s² times a Julian year of seconds, over c, and
// the same in double extended for the coast, which is a difference of two lengths.
constexpr TDoubleExtended WideGravityInLightYears = TDoubleExtended{980665} *
                                                    TDoubleExtended{31557600} /
                                                    TDoubleExtended{Extended{29979245800000LL}};
constexpr Extended GravityInLightYears = Extended{980665} / 100000 * 31557600 / 299792458;

// A Julian year in days, and a light year in metres: c times a Julian year.
constexpr Extended DaysPerYear = Extended{36525} / 100;
constexpr Extended MetresPerLightYear = Extended{299792458} * 31557600;
constexpr Extended MetresPerAstronomicalUnit{149597870700LL};

// A parsec is 648,000/π astronomical units.
constexpr Extended LightYearsPerParsec =
    (TDoubleExtended{Extended{648000} * MetresPerAstronomicalUnit} /
     (Pi * TDoubleExtended{MetresPerLightYear}))
        .Hi;

bool IsPositive(Extended V) {
  return V > 0 && IsFinite(V);
}

bool IsNotNegative(Extended V) {
  return V >= 0 && IsFinite(V);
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

// The rapidity of the factor 1 + Excess: ln(1 + x + √(x(x + 2))), as ln(1 + y), since for a
// small x the sum would drop x's digits.
Extended RapidityOfExcess(Extended Excess) {
  return LnOnePlus(Excess + RootOfExcess(Excess));
}

// The rapidity of Speed: artanh v = ln((1 + v)/(1 − v))/2 = ln(1 + 2v/(1 − v))/2.
Extended RapidityOfSpeed(Extended Speed) {
  return LnOnePlus(2 * Speed / (1 - Speed)) / 2;
}

// 1 − tanh φ = 2e^(−2φ)/(1 + e^(−2φ)): near c the speed itself would round to 1.
Extended ShortfallOfRapidity(Extended Rapidity) {
  const Extended E = Exp(-2 * Rapidity);
  return 2 * E / (1 + E);
}

template <class T>
std::optional<T> Finite(const T& Result, std::initializer_list<Extended> Values) {
  for (const Extended V : Values) {
    if (!IsFinite(V)) return std::nullopt;
  }
  return Result;
}

// The turn at the midpoint of Distance at Alpha, in light years per year².
TBrakedFlight MidpointFlight(Extended Distance, Extended Alpha) {
  const Extended X = Alpha * Distance / 2;
  const Extended Root = RootOfExcess(X);
  const Extended TopFactor = 1 + X;
  TBrakedFlight Flight;
  Flight.TopRapidity = RapidityOfExcess(X);
  Flight.EarthTime = 2 * Root / Alpha;
  Flight.ShipTime = 2 * Flight.TopRapidity / Alpha;
  Flight.TopSpeed = SpeedOfExcess(X, TopFactor);
  Flight.TopFactor = TopFactor;
  Flight.TopShortfall = ShortfallOfRapidity(Flight.TopRapidity);
  Flight.CoastDistance = 0;
  return Flight;
}

// The distance D at A g (Alpha light years per year²) leaves for a coast at Cap:
// 2(x − (γ − 1))/α, with x = α·d/2 the midpoint's γ − 1; not above 0 where the cap is above
// the midpoint's speed. The difference loses the digits the two have in common, so both are
// carried in double extended, whose products hold below about 2^16000. Beyond, x dwarfs
// γ − 1 (below 2^33 for any cap under 1), and Extended loses nothing.
Extended CoastDistance(Extended D, Extended A, Extended Alpha, Extended Cap) {
  const TDoubleExtended Excess = ExcessOfSpeed(Cap);
  const TDoubleExtended WideAlpha = WideGravityInLightYears * TDoubleExtended{A};
  const TDoubleExtended Left = WideAlpha * TDoubleExtended{D} / TDoubleExtended{2} - Excess;
  if (IsFinite(Left.Hi)) return (TDoubleExtended{2} * Left / WideAlpha).Hi;
  return 2 * (Alpha * D / 2 - Excess.Hi) / Alpha;
}

// Distance at Acceleration g, accelerating to Cap, coasting, and braking from Cap; Coast
// is the distance left for the coast. Each speed-up or braking covers (γ − 1)/α in
// sinh φ/α of Earth time and φ/α aboard; the coast covers the rest at the cap.
TBrakedFlight CoastingFlight(Extended Alpha, Extended Cap, Extended Coast) {
  const Extended RootU = Sqrt((1 - Cap) * (1 + Cap));
  TBrakedFlight Flight;
  Flight.TopRapidity = RapidityOfSpeed(Cap);
  Flight.CoastDistance = Coast;
  Flight.EarthTime = 2 * (Cap / RootU) / Alpha + Flight.CoastDistance / Cap;
  Flight.ShipTime = 2 * Flight.TopRapidity / Alpha + Flight.CoastDistance * (RootU / Cap);
  Flight.TopSpeed = Cap;
  Flight.TopFactor = 1 / RootU;
  Flight.TopShortfall = ShortfallOfRapidity(Flight.TopRapidity);
  return Flight;
}

std::optional<TFactorSpeed> FactorSpeed(Extended G) {
  if (!(G >= 1) || !IsFinite(G)) return std::nullopt;
  // G - 1 is exact for a factor up to 2, where its digits matter.
  const Extended Excess = G - 1;
  return TFactorSpeed{SpeedOfExcess(Excess, G), ShortfallOfRapidity(RapidityOfExcess(Excess))};
}

std::optional<TSteadyFlight> SteadyFlight(Extended D, Extended V) {
  if (!IsPositive(D) || !(V > 0 && V < 1)) return std::nullopt;
  const Extended EarthTime = D / V;
  // 1 - v is exact for v from 1/2 up, where 1 - v² would lose its digits.
  const Extended ShipTime = EarthTime * Sqrt((1 - V) * (1 + V));
  return Finite(TSteadyFlight{EarthTime, ShipTime}, {EarthTime, ShipTime});
}

std::optional<TBrakedFlight> BrakedFlight(Extended D, Extended A,
                                          std::optional<Extended> SpeedCap) {
  if (!IsPositive(D) || !IsPositive(A)) return std::nullopt;
  const Extended Alpha = GravityInLightYears * A;
  TBrakedFlight Flight = MidpointFlight(D, Alpha);
  if (SpeedCap) {
    const Extended Cap = *SpeedCap;
    if (!(Cap > 0 && Cap < 1)) return std::nullopt;
    const Extended Coast = CoastDistance(D, A, Alpha, Cap);
    if (Coast > 0) Flight = CoastingFlight(Alpha, Cap, Coast);
  }
  return Finite(Flight,
                {Alpha * D, Flight.EarthTime, Flight.ShipTime, Flight.TopSpeed, Flight.TopFactor,
                 Flight.TopShortfall, Flight.CoastDistance, Flight.TopRapidity});
}

std::optional<TFuel> FuelFor(Extended Phi, Extended W) {
  if (!IsNotNegative(Phi) || !(W > 0 && W <= 1)) return std::nullopt;
  const Extended Exponent = 2 * Phi / W;
  const TFuel Fuel{Exp(Exponent), ExpMinusOne(Exponent)};
  return Finite(Fuel, {Exponent, Fuel.MassRatio, Fuel.FuelPerTonne});
}

std::optional<TBudgetFlight> BudgetFlight(Extended Tau, Extended A) {
  if (!IsPositive(Tau) || !IsPositive(A)) return std::nullopt;
  const Extended Alpha = GravityInLightYears * A;
  // With m = e^φ − 1: cosh φ − 1 = m²/(2(1 + m)) and sinh φ = m(m + 2)/(2(1 + m)), each
  // free of cancellation near 0 and written so that m² cannot overflow.
  const Extended M = ExpMinusOne(Alpha * Tau / 2);
  const TBudgetFlight Flight{M / Alpha * (M / (1 + M)), M / Alpha * ((M + 2) / (1 + M))};
  return Finite(Flight, {M, Flight.Distance, Flight.EarthTime});
}

std::optional<TDeadlineFlight> DeadlineFlight(Extended D, Extended T) {
  if (!IsPositive(D) || !IsFinite(T) || !(T > D)) return std::nullopt;
  // From (α·T/2)² = x(x + 2) with x = α·d/2. T − d is exact where T is near d, and the
  // quotients keep d² from overflowing.
  const Extended Near = D / (T - D);
  const Extended Alpha = 4 * Near / (T + D);
  const Extended X = 2 * Near * (D / (T + D));
  const TDeadlineFlight Flight{Alpha / GravityInLightYears, 2 * RapidityOfExcess(X) / Alpha};
  return Finite(Flight, {Alpha, X, Flight.Acceleration, Flight.ShipTime});
}

std::optional<TReturnFlight> ReturnFlight(TBrakedFlight Flight, Extended Year, Extended Age,
                                          Extended Stay) {
  if (!IsNotNegative(Year) || !IsNotNegative(Age) || !IsNotNegative(Stay)) return std::nullopt;
  const Extended Away = 2 * Flight.EarthTime + Stay;
  const TReturnFlight Return{Year + Flight.EarthTime, Year + Away,
                             Age + (2 * Flight.ShipTime + Stay), Age + Away};
  return Finite(Return, {Return.ArrivalYear, Return.ReturnYear, Return.CrewAge, Return.EarthAge});
}

}  // namespace

std::optional<TFactorSpeed> CalcFactorSpeed(Extended Factor) {
  return Calculate(FactorSpeed, Factor);
}

std::optional<TSteadyFlight> CalcSteadyFlight(Extended Distance, Extended Speed) {
  return Calculate(SteadyFlight, Distance, Speed);
}

std::optional<TBrakedFlight> CalcBrakedFlight(Extended Distance, Extended Acceleration,
                                              std::optional<Extended> SpeedCap) {
  return Calculate(BrakedFlight, Distance, Acceleration, SpeedCap);
}

std::optional<TFuel> CalcFuel(Extended Rapidity, Extended ExhaustSpeed) {
  return Calculate(FuelFor, Rapidity, ExhaustSpeed);
}

std::optional<TBudgetFlight> CalcBudgetFlight(Extended ShipTime, Extended Acceleration) {
  return Calculate(BudgetFlight, ShipTime, Acceleration);
}

std::optional<TDeadlineFlight> CalcDeadlineFlight(Extended Distance, Extended Deadline) {
  return Calculate(DeadlineFlight, Distance, Deadline);
}

std::optional<TReturnFlight> CalcReturnFlight(const TBrakedFlight& Flight, Extended DepartureYear,
                                              Extended DepartureAge, Extended Stay) {
  return Calculate(ReturnFlight, Flight, DepartureYear, DepartureAge, Stay);
}

constexpr TUnitSize LightYear{1, 1};
constexpr TUnitSize Parsec{LightYearsPerParsec, 1};
constexpr TUnitSize AstronomicalUnit{MetresPerAstronomicalUnit / MetresPerLightYear, 1};
constexpr TUnitSize Kilometre{1000 / MetresPerLightYear, 1};
constexpr TUnitSize JulianYear{1, 1};
constexpr TUnitSize Day{1, DaysPerYear};

Extended ToBaseUnit(Extended Value, const TUnitSize& Unit) {
  return Calculate([](Extended V, TUnitSize U) { return V * U.Size / U.Count; }, Value, Unit);
}

Extended FromBaseUnit(Extended Value, const TUnitSize& Unit) {
  return Calculate([](Extended V, TUnitSize U) { return V * U.Count / U.Size; }, Value, Unit);
}
