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
// small x the sum would drop x's digits. Past half the range the sum overflows, and 1 lies far
// below its last digit: there the logarithm of its half, plus ln 2.
Extended RapidityOfExcess(Extended Excess) {
  const Extended Root = RootOfExcess(Excess);
  const Extended Sum = Excess + Root;
  if (IsFinite(Sum)) return LnOnePlus(Sum);
  return Ln(Excess / 2 + Root / 2) + Ln(Extended{2});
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

// Flight's totals: twice the speed-up (the braking mirrors it) and the coast.
void AddUpPhases(TBrakedFlight& Flight) {
  Flight.EarthTime = 2 * Flight.Speedup.EarthTime + Flight.Coast.EarthTime;
  Flight.ShipTime = 2 * Flight.Speedup.ShipTime + Flight.Coast.ShipTime;
  Flight.CoastDistance = Flight.Coast.Distance;
  Flight.BrakingStart = Flight.Speedup.Distance + Flight.Coast.Distance;
}

// The turn at the midpoint of Distance at Alpha, in light years per year², where x = α·d/2:
// the speed-up takes φ/α aboard and sinh φ/α = √(x(x + 2))/α on Earth, over half the way.
TBrakedFlight MidpointFlight(Extended Distance, Extended Alpha, Extended X) {
  const Extended TopFactor = 1 + X;
  TBrakedFlight Flight;
  Flight.Alpha = Alpha;
  Flight.TopRapidity = RapidityOfExcess(X);
  Flight.Speedup = {Flight.TopRapidity / Alpha, RootOfExcess(X) / Alpha, Distance / 2};
  Flight.Coast = {0, 0, 0};
  AddUpPhases(Flight);
  Flight.TopSpeed = SpeedOfExcess(X, TopFactor);
  Flight.TopFactor = TopFactor;
  Flight.TopShortfall = ShortfallOfRapidity(Flight.TopRapidity);
  return Flight;
}

// The distance D at A g (Alpha light years per year²) leaves for a coast at a cap of factor
// 1 + Excess: 2(x − (γ − 1))/α, with X = α·d/2 the midpoint's γ − 1; not above 0 where the cap
// is above the midpoint's speed. The difference loses the digits the two have in common, so
// both are carried in double extended, whose products hold below about 2^16000. Beyond, x
// dwarfs γ − 1 (below 2^33 for any cap under 1), and Extended loses nothing.
Extended CoastDistance(Extended D, Extended A, Extended Alpha, Extended X, TDoubleExtended Excess) {
  const TDoubleExtended WideAlpha = WideGravityInLightYears * TDoubleExtended{A};
  const TDoubleExtended Left = WideAlpha * TDoubleExtended{D} / TDoubleExtended{2} - Excess;
  if (IsFinite(Left.Hi)) return (TDoubleExtended{2} * Left / WideAlpha).Hi;
  return (X - Excess.Hi) / Alpha * 2;
}

// A flight at Alpha light years per year², accelerating to Cap (of factor 1 + Excess),
// coasting, and braking from Cap; Coast is the distance left for the coast. Each speed-up or
// braking covers (γ − 1)/α in sinh φ/α = γv/α of Earth time and φ/α aboard; the coast covers
// the rest at the cap.
TBrakedFlight CoastingFlight(Extended Alpha, Extended Cap, Extended Excess, Extended Coast) {
  const Extended RootU = Sqrt((1 - Cap) * (1 + Cap));
  TBrakedFlight Flight;
  Flight.Alpha = Alpha;
  Flight.TopRapidity = RapidityOfSpeed(Cap);
  Flight.Speedup = {Flight.TopRapidity / Alpha, Cap / RootU / Alpha, Excess / Alpha};
  Flight.Coast = {Coast * (RootU / Cap), Coast / Cap, Coast};
  AddUpPhases(Flight);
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
  // α/2 first: x may fit where α·d does not.
  const Extended X = Alpha / 2 * D;
  if (!(X >= ExtendedLimits::MinNormal())) return std::nullopt;
  TBrakedFlight Flight = MidpointFlight(D, Alpha, X);
  if (SpeedCap) {
    const Extended Cap = *SpeedCap;
    if (!(Cap > 0 && Cap < 1)) return std::nullopt;
    const TDoubleExtended Excess = ExcessOfSpeed(Cap);
    const Extended Coast = CoastDistance(D, A, Alpha, X, Excess);
    if (Coast > 0) Flight = CoastingFlight(Alpha, Cap, Excess.Hi, Coast);
  }
  return Finite(Flight, {X, Flight.EarthTime, Flight.ShipTime, Flight.TopSpeed, Flight.TopFactor,
                         Flight.TopShortfall, Flight.TopRapidity, Flight.Speedup.ShipTime,
                         Flight.Speedup.EarthTime, Flight.Speedup.Distance, Flight.Coast.ShipTime,
                         Flight.Coast.EarthTime, Flight.Coast.Distance});
}

// The fuel of Burns speed-ups or brakings of the rapidity Phi each at the exhaust speed W:
// e^(Burns·φ/w) and, without cancellation when small, that - 1.
std::optional<TFuel> FuelFor(Extended Phi, Extended W, int Burns) {
  if (!IsNotNegative(Phi) || !(W > 0 && W <= 1)) return std::nullopt;
  const Extended Exponent = Burns * Phi / W;
  const TFuel Fuel{Exp(Exponent), ExpMinusOne(Exponent)};
  return Finite(Fuel, {Exponent, Fuel.MassRatio, Fuel.FuelPerTonne});
}

std::optional<TBudgetFlight> BudgetFlight(Extended Tau, Extended A) {
  if (!IsPositive(Tau) || !IsPositive(A)) return std::nullopt;
  const Extended Alpha = GravityInLightYears * A;
  const Extended Phi = Alpha * Tau / 2;
  // With m = e^φ − 1: cosh φ − 1 = m²/(2(1 + m)) and sinh φ = m(m + 2)/(2(1 + m)), each
  // free of cancellation near 0 and written so that m² cannot overflow.
  const Extended M = ExpMinusOne(Phi);
  if (IsFinite(M)) {
    const TBudgetFlight Flight{M / Alpha * (M / (1 + M)), M / Alpha * ((M + 2) / (1 + M))};
    return Finite(Flight, {Flight.Distance, Flight.EarthTime});
  }
  // Past e^φ's range both are e^φ/α to every digit, which may still fit: e^(φ − ln α).
  const Extended Far = Exp(Phi - Ln(Alpha));
  return Finite(TBudgetFlight{Far, Far}, {Far});
}

std::optional<TDeadlineFlight> DeadlineFlight(Extended D, Extended T) {
  if (!IsPositive(D) || !IsFinite(T) || !(T > D)) return std::nullopt;
  // From (α·T/2)² = x(x + 2) with x = α·d/2. T − d is exact where T is near d, and the
  // quotients keep d² from overflowing.
  const Extended Near = D / (T - D);
  const Extended Alpha = 4 * Near / (T + D);
  const Extended X = 2 * Near * (D / (T + D));
  // The time aboard 2φ/α is T·φ/sinh φ, as sinh φ = α·T/2: it needs no α, which can fall
  // below the range where the time aboard fits. φ/sinh φ is 1 where x falls below it too.
  const Extended Root = RootOfExcess(X);
  const Extended ShipTime = Root > 0 ? T * (RapidityOfExcess(X) / Root) : T;
  const TDeadlineFlight Flight{Alpha / GravityInLightYears, ShipTime};
  return Finite(Flight, {Flight.Acceleration, Flight.ShipTime});
}

std::optional<TReturnFlight> ReturnFlight(TBrakedFlight Flight, Extended Year, Extended Age,
                                          Extended Stay) {
  if (!IsNotNegative(Year) || !IsNotNegative(Age) || !IsNotNegative(Stay)) return std::nullopt;
  const Extended Away = 2 * Flight.EarthTime + Stay;
  const TReturnFlight Return{Year + Flight.EarthTime, Year + Away,
                             Age + (2 * Flight.ShipTime + Stay), Age + Away};
  return Finite(Return, {Return.ArrivalYear, Return.ReturnYear, Return.CrewAge, Return.EarthAge});
}

// Value · Times / Over, where it is finite.
std::optional<Extended> Rescaled(Extended Value, Extended Times, Extended Over) {
  const Extended Result = Value * Times / Over;
  return Finite(Result, {Result});
}

// The parts of a flight in the order flown.
enum class TStage { Speedup, Coast, Braking, Arrived };

// A moment of a flight: the part it falls in, and how far into the part it lies by the
// measure that Locate tells.
struct TPlace {
  TStage Stage;
  Extended Value;
};

// Where Value of a measure that grows along the flight (a clock, or t − x, or t + x) falls,
// given what the speed-up and the coast add to it and its value at the arrival: in the
// speed-up, Value itself; in the coast, what it is past the speed-up; in the braking, what is
// left to the arrival, since the braking mirrors the speed-up from there; after the arrival,
// what it is past that.
TPlace Locate(Extended Value, Extended Speedup, Extended Coast, Extended Arrival) {
  if (Value < Speedup) return {TStage::Speedup, Value};
  if (Value - Speedup < Coast) return {TStage::Coast, Value - Speedup};
  if (Value < Arrival) return {TStage::Braking, Arrival - Value};
  return {TStage::Arrived, Value - Arrival};
}

// What each part of a flight adds to the measures that light from Earth (t − x) and light to
// Earth (t + x) follow, and their values at the arrival, T − D and T + D. The speed-up adds
// t + x = (e^φ − 1)/α and t − x = (1 − e^(−φ))/α, free of the cancellation of t and x near c
// (e^(−φ) stays above 0: φ is below 11358). Every sum is of terms that are not negative.
struct TLightLines {
  Extended SpeedupFromEarth;
  Extended SpeedupToEarth;
  Extended CoastFromEarth;
  Extended CoastToEarth;
  Extended ArrivalFromEarth;
  Extended ArrivalToEarth;
};

TLightLines LightLines(const TBrakedFlight& Flight) {
  const TFlightPhase& Speedup = Flight.Speedup;
  const Extended SpeedupToEarth = Speedup.EarthTime + Speedup.Distance;
  const Extended SpeedupFromEarth = -ExpMinusOne(-Flight.TopRapidity) / Flight.Alpha;
  const Extended CoastFromEarth = Flight.Coast.EarthTime * Flight.TopShortfall;
  const Extended CoastToEarth = Flight.Coast.EarthTime + Flight.Coast.Distance;
  return {SpeedupFromEarth,
          SpeedupToEarth,
          CoastFromEarth,
          CoastToEarth,
          2 * SpeedupFromEarth + CoastFromEarth,
          2 * SpeedupToEarth + CoastToEarth};
}

// The flight's whole distance.
Extended DistanceOf(const TBrakedFlight& Flight) {
  return 2 * Flight.Speedup.Distance + Flight.Coast.Distance;
}

// Where light Earth sends Sent years after a speed-up starts meets the ship, counted from
// the start: (1 − e^(−ατ))/α = t0 gives, with w = α·t0, e^(ατ) = 1/(1 − w), so that
// τ = ln(1 + w/(1 − w))/α, t = t0(2 − w)/(2(1 − w)) and x = t0·w/(2(1 − w)).
TMessageToShip CaughtInSpeedup(Extended Alpha, Extended Sent) {
  const Extended W = Alpha * Sent;
  const Extended Left = 1 - W;
  return {LnOnePlus(W / Left) / Alpha, Sent * ((2 - W) / (2 * Left)), Sent * (W / (2 * Left))};
}

std::optional<TMessageToShip> MessageToShip(TBrakedFlight Flight, Extended SentAt) {
  if (!IsNotNegative(SentAt)) return std::nullopt;
  const TLightLines Lines = LightLines(Flight);
  const TPlace Place =
      Locate(SentAt, Lines.SpeedupFromEarth, Lines.CoastFromEarth, Lines.ArrivalFromEarth);
  const TFlightPhase& Speedup = Flight.Speedup;
  const Extended Distance = DistanceOf(Flight);
  TMessageToShip Message{};
  switch (Place.Stage) {
    case TStage::Speedup:
      Message = CaughtInSpeedup(Flight.Alpha, Place.Value);
      break;
    case TStage::Coast: {
      // t − x grows by 1 − v a year of Earth time.
      const Extended Coasted = Place.Value / Flight.TopShortfall;
      Message = {Speedup.ShipTime + Coasted / Flight.TopFactor, Speedup.EarthTime + Coasted,
                 Speedup.Distance + Coasted * Flight.TopSpeed};
      break;
    }
    case TStage::Braking: {
      const TMessageToShip Mirrored = CaughtInSpeedup(Flight.Alpha, Place.Value);
      Message = {Flight.ShipTime - Mirrored.ShipTime, Flight.EarthTime - Mirrored.EarthTime,
                 Distance - Mirrored.Distance};
      break;
    }
    case TStage::Arrived:
      Message = {Flight.ShipTime + Place.Value, Flight.EarthTime + Place.Value, Distance};
      break;
  }
  return Finite(Message,
                {Lines.ArrivalFromEarth, Message.ShipTime, Message.EarthTime, Message.Distance});
}

std::optional<Extended> MessageToEarth(TBrakedFlight Flight, Extended SentAt) {
  if (!IsNotNegative(SentAt)) return std::nullopt;
  const TLightLines Lines = LightLines(Flight);
  const TPlace Place =
      Locate(SentAt, Flight.Speedup.ShipTime, Flight.Coast.ShipTime, Flight.ShipTime);
  const Extended Alpha = Flight.Alpha;
  Extended Received = 0;
  switch (Place.Stage) {
    case TStage::Speedup:
      Received = ExpMinusOne(Alpha * Place.Value) / Alpha;
      break;
    case TStage::Coast:
      // t + x grows by γ(1 + v) = e^φ a year aboard.
      Received = Lines.SpeedupToEarth + Place.Value * (Flight.TopFactor * (1 + Flight.TopSpeed));
      break;
    case TStage::Braking:
      Received = Lines.ArrivalToEarth - ExpMinusOne(Alpha * Place.Value) / Alpha;
      break;
    case TStage::Arrived:
      Received = Lines.ArrivalToEarth + Place.Value;
      break;
  }
  return Finite(Received, {Lines.ArrivalToEarth, Received});
}

std::optional<TArrivalNews> ArrivalNews(TBrakedFlight Flight) {
  const TLightLines Lines = LightLines(Flight);
  const TArrivalNews News{Lines.ArrivalFromEarth, Lines.ArrivalToEarth, 1 / Flight.Alpha};
  return Finite(News, {News.LatestNews, News.EarthHears, News.Horizon});
}

// e^(−arsinh S) = 1/(S + √(1 + S²)) for S ≥ 0; past 1 divided through by S, so that S² cannot
// overflow.
Extended ExpOfMinusArsinh(Extended S) {
  if (S <= 1) return 1 / (S + Sqrt(1 + S * S));
  const Extended R = 1 / S;
  return R / (1 + Sqrt(1 + R * R));
}

// The Doppler factor e^(−φ) of Flight at Place: at the top speed in the coast; in the speed-up
// and, mirrored, in the braking, Doppler of α times the place's value; 1 after the arrival.
template <class TDoppler>
Extended DopplerAt(const TBrakedFlight& Flight, TPlace Place, const TDoppler& Doppler) {
  switch (Place.Stage) {
    case TStage::Speedup:
    case TStage::Braking:
      return Doppler(Flight.Alpha * Place.Value);
    case TStage::Coast:
      return Exp(-Flight.TopRapidity);
    case TStage::Arrived:
      break;
  }
  return 1;
}

std::optional<TClockRates> ClockRates(TBrakedFlight Flight, Extended EarthTime) {
  if (!IsNotNegative(EarthTime)) return std::nullopt;
  const TLightLines Lines = LightLines(Flight);
  // The crew at Earth time t of a speed-up flies at sinh φ = α·t.
  const Extended Aboard = DopplerAt(
      Flight, Locate(EarthTime, Flight.Speedup.EarthTime, Flight.Coast.EarthTime, Flight.EarthTime),
      ExpOfMinusArsinh);
  // The light that reaches Earth at t left a speed-up where t = (e^φ − 1)/α.
  const Extended OnEarth = DopplerAt(
      Flight, Locate(EarthTime, Lines.SpeedupToEarth, Lines.CoastToEarth, Lines.ArrivalToEarth),
      [](Extended AlphaT) { return 1 / (1 + AlphaT); });
  const TClockRates Rates{Aboard, OnEarth};
  return Finite(Rates, {Lines.ArrivalToEarth, Aboard, OnEarth});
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
  return Calculate(FuelFor, Rapidity, ExhaustSpeed, 2);
}

std::optional<TFuel> CalcRoundTripFuel(Extended Rapidity, Extended ExhaustSpeed) {
  return Calculate(FuelFor, Rapidity, ExhaustSpeed, 4);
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

std::optional<TMessageToShip> CalcMessageToShip(const TBrakedFlight& Flight, Extended SentAt) {
  return Calculate(MessageToShip, Flight, SentAt);
}

std::optional<Extended> CalcMessageToEarth(const TBrakedFlight& Flight, Extended SentAt) {
  return Calculate(MessageToEarth, Flight, SentAt);
}

std::optional<TArrivalNews> CalcArrivalNews(const TBrakedFlight& Flight) {
  return Calculate(ArrivalNews, Flight);
}

std::optional<TNewsYears> CalcNewsYears(const TArrivalNews& News, Extended DepartureYear) {
  return Calculate(
      [](const TArrivalNews& N, Extended Year) -> std::optional<TNewsYears> {
        if (!IsNotNegative(Year)) return std::nullopt;
        const TNewsYears Years{Year + N.LatestNews, Year + N.EarthHears};
        return Finite(Years, {Years.LatestNews, Years.EarthHears});
      },
      News, DepartureYear);
}

std::optional<TClockRates> CalcClockRates(const TBrakedFlight& Flight, Extended EarthTime) {
  return Calculate(ClockRates, Flight, EarthTime);
}

constexpr TUnitSize LightYear{1, 1};
constexpr TUnitSize Parsec{LightYearsPerParsec, 1};
constexpr TUnitSize AstronomicalUnit{MetresPerAstronomicalUnit / MetresPerLightYear, 1};
constexpr TUnitSize Kilometre{1000 / MetresPerLightYear, 1};
constexpr TUnitSize JulianYear{1, 1};
constexpr TUnitSize Day{1, DaysPerYear};
constexpr TUnitSize KilometrePerSecond{Extended{1000} / 299792458, 1};
constexpr TUnitSize SpecificImpulse{Extended{980665} / Extended{29979245800000LL}, 1};

std::optional<Extended> ToBaseUnit(Extended Value, const TUnitSize& Unit) {
  return Calculate(Rescaled, Value, Unit.Size, Unit.Count);
}

std::optional<Extended> FromBaseUnit(Extended Value, const TUnitSize& Unit) {
  return Calculate(Rescaled, Value, Unit.Count, Unit.Size);
}
