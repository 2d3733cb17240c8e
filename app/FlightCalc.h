#pragma once
// The flight window's arithmetic, in light years and Julian years, where c is 1: the
// speed of a relativistic factor, a flight at a steady speed, a flight that accelerates
// at a constant proper acceleration and brakes as hard before arriving (turning at the
// midpoint, or coasting at a speed cap between) with its phases, its fuel, the distance a
// budget of time aboard reaches, the acceleration an Earth deadline needs, the way back,
// and what light carries between Earth and the ship: messages, the news at the arrival and
// the rate at which each side sees the other's clock run. Everything
// is 80-bit extended; no result loses its digits to cancellation near its limits (a
// factor just above 1, a speed near 1, a tiny or a huge distance).
//
// Distances are light years, times Julian years (365.25 days of 86,400 s), speeds
// fractions of c = 299,792,458 m/s and accelerations g = 9.80665 m/s². Other units are
// converted at the edges (ToBaseUnit, FromBaseUnit).
//
// A routine gives no value (std::nullopt) for an input out of its range or not a
// finite number, and for a result too large for Extended: so a value is always finite
// and never a negative time.

#include <optional>

#include "platform/Extended.h"

struct TFactorSpeed {
  Extended Speed;      // in fractions of c
  Extended Shortfall;  // 1 - Speed, from the rapidity, with all its digits near c
};

struct TSteadyFlight {
  Extended EarthTime;  // years on Earth's clocks
  Extended ShipTime;   // years aboard
};

// A stretch of a flight: how long it lasts by each clock and how far it goes.
struct TFlightPhase {
  Extended ShipTime;   // years aboard
  Extended EarthTime;  // years on Earth's clocks
  Extended Distance;   // light years
};

struct TBrakedFlight {
  Extended EarthTime;      // years on Earth's clocks
  Extended ShipTime;       // years aboard
  Extended TopSpeed;       // the highest, in fractions of c
  Extended TopFactor;      // the relativistic factor at the highest speed
  Extended TopShortfall;   // 1 - TopSpeed, from the rapidity
  Extended CoastDistance;  // light years flown at the capped speed; 0 without a coast
  Extended TopRapidity;    // artanh of the highest speed
  Extended Alpha;          // the proper acceleration, in light years per year²
  // The engines' burn from rest to the top speed, which ends where the engines fall silent;
  // the braking is its mirror image. The coast between is all 0 without one.
  TFlightPhase Speedup;
  TFlightPhase Coast;
  Extended BrakingStart;  // light years from Earth where the braking begins
};

struct TFuel {
  Extended MassRatio;     // starting mass over payload: e^(2φ/w)
  Extended FuelPerTonne;  // tonnes of fuel per tonne of payload: the ratio - 1
};

// A flight that accelerates from rest for a span of time aboard and brakes as long.
struct TBudgetFlight {
  Extended Distance;   // light years reached
  Extended EarthTime;  // years on Earth's clocks
};

struct TDeadlineFlight {
  Extended Acceleration;  // g, accelerating to the midpoint and braking after it
  Extended ShipTime;      // years aboard
};

// A flight there, a stay, and the same flight back.
struct TReturnFlight {
  Extended ArrivalYear;  // the Earth year of arrival at the destination
  Extended ReturnYear;   // the Earth year of the return
  Extended CrewAge;      // the crew's age at the return
  Extended EarthAge;     // the age then of someone of the crew's age who stayed
};

// The speed v, in fractions of c, whose factor 1/√(1 − v²) is Factor: √((γ − 1)(γ + 1)) / γ,
// and 1 − v. Factor at least 1; 1 gives 0 and 1.
std::optional<TFactorSpeed> CalcFactorSpeed(Extended Factor);

// Distance light years at Speed: Earth time d / v, time aboard t·√((1 − v)(1 + v)).
// Distance above 0; Speed strictly between 0 and 1.
std::optional<TSteadyFlight> CalcSteadyFlight(Extended Distance, Extended Speed);

// Distance light years at a proper acceleration of Acceleration g, then the same braking.
// Without SpeedCap, or with a cap at or above the speed at the midpoint, the ship turns at
// the midpoint: with x = α·a·d/2, top factor 1 + x, time aboard 2·ln(1 + x + √(x(x + 2)))/(α·a),
// Earth time 2·√(x(x + 2))/(α·a). Below it the ship accelerates to the cap, coasts, then
// brakes. Distance and Acceleration above 0, with x within Extended's normal range, below
// which its digits thin out; SpeedCap strictly between 0 and 1.
std::optional<TBrakedFlight> CalcBrakedFlight(Extended Distance, Extended Acceleration,
                                              std::optional<Extended> SpeedCap = std::nullopt);

// The fuel of a rocket of exhaust speed ExhaustSpeed (fractions of c) that reaches the
// rapidity Rapidity and loses it again: the mass ratio e^(2φ/w) and, without cancellation
// when small, the ratio - 1. Rapidity at least 0; ExhaustSpeed above 0 and at most 1.
std::optional<TFuel> CalcFuel(Extended Rapidity, Extended ExhaustSpeed);
// The same for a flight there and back without refuelling: e^(4φ/w) and the ratio - 1.
std::optional<TFuel> CalcRoundTripFuel(Extended Rapidity, Extended ExhaustSpeed);

// How far a ship gets in ShipTime years aboard at Acceleration g, accelerating for half
// of it and braking to a stop for the other half: with φ = α·a·τ/2, distance
// 2(cosh φ − 1)/(α·a), Earth time 2·sinh φ/(α·a), both in closed form. Both above 0.
std::optional<TBudgetFlight> CalcBudgetFlight(Extended ShipTime, Extended Acceleration);

// The acceleration that takes a ship over Distance light years by an Earth-time Deadline
// in years, turning at the midpoint: α·a = 4d/((T − d)(T + d)), and its time aboard
// T·φ/sinh φ, which holds where the acceleration falls below Extended's range and is given
// as 0. Distance above 0; Deadline above Distance.
std::optional<TDeadlineFlight> CalcDeadlineFlight(Extended Distance, Extended Deadline);

// The way back for Flight, the flight there: departing in the Earth year DepartureYear at
// the crew's age DepartureAge, staying Stay years at the destination and flying back the
// same way. All three at least 0.
std::optional<TReturnFlight> CalcReturnFlight(const TBrakedFlight& Flight, Extended DepartureYear,
                                              Extended DepartureAge, Extended Stay);

// A message sent from Earth, as the ship that flies Flight and then rests at its target
// receives it.
struct TMessageToShip {
  Extended ShipTime;   // the ship's clock when it arrives, years from departure
  Extended EarthTime;  // Earth's clock then, years from departure
  Extended Distance;   // the ship's distance from Earth then, light years
};

// What light can tell across Flight at its arrival.
struct TArrivalNews {
  Extended LatestNews;  // the Earth time of the latest news the crew has on arrival: T − D
  Extended EarthHears;  // the Earth time at which Earth hears of the arrival: T + D
  Extended Horizon;     // 1/α, years: what Earth sends later never reaches a ship that
                        // keeps accelerating
};

// How fast each side sees the other's clock run at Earth time t of Flight: the crew sees
// Earth's clock, at the ship's speed then; Earth sees the ship's clock, as the light that
// reaches Earth at t shows it. Both are Doppler factors e^(−φ), 1 at rest, below 1 receding.
struct TClockRates {
  Extended EarthSeenAboard;
  Extended ShipSeenOnEarth;
};

// The routines below take a Flight that CalcBrakedFlight gave. Each finds the part of the
// flight a moment falls in and answers in closed form there: in the speed-up, light from Earth
// sent at t0 meets the ship where t − x = (1 − e^(−ατ))/α = t0, and light the ship sends at τ
// reaches Earth at t + x = (e^(ατ) − 1)/α; the coast is linear; the braking is the speed-up's
// mirror image, counted back from the arrival; after it the ship rests at the target.

// A message sent from Earth SentAt years after departure, on Earth's clock, to the ship of
// Flight (at rest at the target after it). SentAt at least 0.
std::optional<TMessageToShip> CalcMessageToShip(const TBrakedFlight& Flight, Extended SentAt);

// The Earth time, years from departure, at which Earth receives a message the ship of
// Flight sends SentAt years after departure on its own clock. SentAt at least 0.
std::optional<Extended> CalcMessageToEarth(const TBrakedFlight& Flight, Extended SentAt);

// T − D as the sum of what each part of the flight adds to t − x, free of the cancellation of
// two nearly equal totals.
std::optional<TArrivalNews> CalcArrivalNews(const TBrakedFlight& Flight);

// The news at arrival on Earth's calendar, for a departure in DepartureYear.
struct TNewsYears {
  Extended LatestNews;  // the year of the latest news the crew has on arrival
  Extended EarthHears;  // the year Earth hears of the arrival
};

// DepartureYear at least 0.
std::optional<TNewsYears> CalcNewsYears(const TArrivalNews& News, Extended DepartureYear);

// At EarthTime years after departure, at least 0.
std::optional<TClockRates> CalcClockRates(const TBrakedFlight& Flight, Extended EarthTime);

// A unit of distance, of time or of speed: its size in light years, in Julian years or in
// fractions of c is Size / Count.
// A unit that a year holds an exact number of times (365.25 days) keeps that number as its
// Count, so that a conversion divides by it instead of multiplying by its rounded inverse;
// any other unit has a Count of 1.
struct TUnitSize {
  Extended Size;
  Extended Count;
};

extern const TUnitSize LightYear;
extern const TUnitSize Parsec;            // 648,000/π astronomical units
extern const TUnitSize AstronomicalUnit;  // 149,597,870,700 m
extern const TUnitSize Kilometre;
extern const TUnitSize JulianYear;
extern const TUnitSize Day;  // 86,400 s
// Units of an exhaust speed, whose base unit is the fraction of c.
extern const TUnitSize KilometrePerSecond;
extern const TUnitSize SpecificImpulse;  // seconds: the exhaust speed over g = 9.80665 m/s²

// Value, in Unit, in the base unit of its kind (Value · Size / Count), and back
// (Value · Count / Size). No value for NaN, an infinity, or a result beyond Extended's range,
// so that a reader shows none where the unit's figure would not fit.
std::optional<Extended> ToBaseUnit(Extended Value, const TUnitSize& Unit);
std::optional<Extended> FromBaseUnit(Extended Value, const TUnitSize& Unit);
