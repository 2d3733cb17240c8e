#pragma once
// The flight window's arithmetic, in light years and Julian years, where c is 1: the
// speed of a relativistic factor, a flight at a steady speed, and a flight that
// accelerates at a constant proper acceleration to the midpoint and brakes as hard
// after it. Everything is 80-bit extended; no result loses its digits to cancellation
// near its limits (a factor just above 1, a speed near 1, a tiny or a huge distance).
//
// Distances are light years, times Julian years (365.25 days of 86,400 s), speeds
// fractions of c = 299,792,458 m/s and accelerations g = 9.80665 m/s².
//
// A routine gives no value (std::nullopt) for an input out of its range or not a
// finite number, and for a result too large for Extended: so a value is always finite
// and never a negative time.

#include <optional>

#include "platform/SysUtils.h"

struct TSteadyFlight {
  Extended EarthTime;  // years on Earth's clocks
  Extended ShipTime;   // years aboard
};

struct TBrakedFlight {
  Extended EarthTime;  // years on Earth's clocks
  Extended ShipTime;   // years aboard
  Extended TopSpeed;   // at the midpoint, in fractions of c
  Extended TopFactor;  // the relativistic factor at the midpoint
};

// The speed v, in fractions of c, whose factor 1/√(1 − v²) is Factor:
// √((γ − 1)(γ + 1)) / γ. Factor at least 1; 1 gives 0.
std::optional<Extended> CalcFactorSpeed(Extended Factor);

// Distance light years at Speed: Earth time d / v, time aboard t·√((1 − v)(1 + v)).
// Distance above 0; Speed strictly between 0 and 1.
std::optional<TSteadyFlight> CalcSteadyFlight(Extended Distance, Extended Speed);

// Distance light years at a proper acceleration of Acceleration g to the midpoint,
// then the same braking. With x = α·a·d/2: top factor 1 + x, time aboard
// 2·ln(1 + x + √(x(x + 2)))/(α·a), Earth time 2·√(x(x + 2))/(α·a), top speed that of
// the top factor. Distance and Acceleration above 0.
std::optional<TBrakedFlight> CalcBrakedFlight(Extended Distance, Extended Acceleration);
