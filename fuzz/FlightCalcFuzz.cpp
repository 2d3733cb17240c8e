// The flight arithmetic on every pair of 80-bit patterns (the x87's unsupported encodings
// included): a routine gives no value or finite ones, never a negative time, a speed or a
// clock rate outside 0 to 1 (give or take its last bits) or a factor below 1; inputs that the
// window's fields can hold always give values; and no call leaves the floating-point
// environment changed.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "app/FlightCalc.h"

namespace {

std::string Described(Extended A, Extended B) {
  return "inputs " + CLibraryDigits(A) + " " + CLibraryDigits(B);
}

// A speed, rounded: within a few units of the last place of [0, 1] (8 * 2^-63).
bool IsSpeed(Extended V) {
  return V >= 0 && V <= Extended::FromBits(0x3FFF, ExtendedIntegerBit | 8);
}

bool IsTime(Extended V) {
  return IsFinite(V) && V >= 0;
}

bool IsPhase(const TFlightPhase& Phase) {
  return IsTime(Phase.ShipTime) && IsTime(Phase.EarthTime) && IsTime(Phase.Distance);
}

// The flight's own figures, and what light tells across it with Sent as the moment a message
// leaves, or the moment on Earth of the clock rates.
template <class TDetails>
void CheckLight(const TBrakedFlight& Flight, Extended Sent, const TDetails& Inputs) {
  Require(
      IsTime(Flight.Alpha) && Flight.Alpha > 0 && IsPhase(Flight.Speedup) && IsPhase(Flight.Coast),
      "a flight's phases are finite and not negative", Inputs);
  const auto ToShip = CalcMessageToShip(Flight, Sent);
  Require(!ToShip ||
              (IsTime(ToShip->ShipTime) && IsTime(ToShip->EarthTime) && IsTime(ToShip->Distance)),
          "a message reaches the ship at finite times, not negative", Inputs);
  Require(ToShip || !IsTime(Sent) || !IsFieldNumber(Sent) || !IsFieldNumber(Flight.EarthTime),
          "a message the fields hold reaches the ship", Inputs);
  const auto ToEarth = CalcMessageToEarth(Flight, Sent);
  Require(!ToEarth || IsTime(*ToEarth), "a message reaches Earth at a finite time", Inputs);
  const auto News = CalcArrivalNews(Flight);
  Require(!News || (IsTime(News->LatestNews) && IsTime(News->EarthHears) && IsTime(News->Horizon)),
          "the news of an arrival comes at finite times", Inputs);
  const auto Rates = CalcClockRates(Flight, Sent);
  Require(!Rates || (IsSpeed(Rates->EarthSeenAboard) && IsSpeed(Rates->ShipSeenOnEarth)),
          "a clock is seen at a rate from 0 to 1", Inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  const Extended A = ConsumeExtendedBits(In);
  const Extended B = ConsumeExtendedBits(In);
  const Extended C = ConsumeExtendedBits(In);
  const auto Details = [&] { return Described(A, B) + " " + Described(C, 0); };

  const TFpControl Before = ClearFpFlags();
  const auto Speed = CalcFactorSpeed(A);
  const auto Steady = CalcSteadyFlight(A, B);
  const auto Braked = CalcBrakedFlight(A, B);
  const auto Coasting = CalcBrakedFlight(A, B, C);
  const auto Fuel = CalcFuel(C, B);
  const auto Budget = CalcBudgetFlight(A, B);
  const auto Deadline = CalcDeadlineFlight(A, B);
  if (Braked) CheckLight(*Braked, C, Details);
  if (Coasting) CheckLight(*Coasting, A, Details);
  const auto Base = ToBaseUnit(A, Kilometre);
  const auto InUnit = FromBaseUnit(A, Day);
  const auto Impulse = FromBaseUnit(A, SpecificImpulse);
  const std::string Fault = FpFault(Before);
  Require(Fault.empty(), "the environment is left as it was",
          [&] { return Fault + " " + Details(); });

  Require(!Speed || IsSpeed(Speed->Speed), "a factor's speed lies in 0 to 1", Details);
  Require(Speed || !(A >= 1 && A < FieldNumberCeiling), "a factor the field holds has a speed",
          Details);

  Require(!Steady || (IsTime(Steady->EarthTime) && IsTime(Steady->ShipTime)),
          "a steady flight's times are finite and not negative", Details);
  Require(Steady || !(IsFieldNumber(A) && B > 0 && B < 1 && B >= LeastFieldNumber),
          "a steady flight the fields hold has times", Details);

  Require(!Braked || (IsTime(Braked->EarthTime) && IsTime(Braked->ShipTime)),
          "a braked flight's times are finite and not negative", Details);
  Require(!Braked ||
              (IsSpeed(Braked->TopSpeed) && Braked->TopFactor >= 1 && IsFinite(Braked->TopFactor)),
          "a braked flight's top speed lies in 0 to 1 and its factor is at least 1", Details);
  Require(Braked || !(IsFieldNumber(A) && IsFieldNumber(B)),
          "a braked flight the fields hold has values", Details);

  Require(!Coasting || (IsTime(Coasting->EarthTime) && IsTime(Coasting->ShipTime) &&
                        IsTime(Coasting->CoastDistance) && IsSpeed(Coasting->TopSpeed) &&
                        IsSpeed(Coasting->TopShortfall) && Coasting->TopFactor >= 1 &&
                        IsTime(Coasting->TopFactor) && IsTime(Coasting->TopRapidity)),
          "a capped flight's values are finite, not negative, its speeds in 0 to 1", Details);
  Require(Coasting || !(IsFieldNumber(A) && IsFieldNumber(B) && IsFieldNumber(C) && C < 1),
          "a capped flight the fields hold has values", Details);
  Require(!Fuel || (Fuel->MassRatio >= 1 && IsTime(Fuel->MassRatio) && IsTime(Fuel->FuelPerTonne) &&
                    Fuel->FuelPerTonne <= Fuel->MassRatio),
          "a mass ratio is finite and at least 1, its fuel finite and not negative", Details);
  Require(!Budget || (IsTime(Budget->Distance) && IsTime(Budget->EarthTime)),
          "a budget flight's distance and time are finite and not negative", Details);
  Require(!Deadline || (IsTime(Deadline->Acceleration) && IsTime(Deadline->ShipTime)),
          "a deadline's acceleration and ship time are finite and not negative", Details);
  Require(Deadline || !(IsFieldNumber(A) && IsFieldNumber(B) && B > A),
          "a deadline the fields hold has values", Details);
  for (const auto& Converted : {Base, InUnit, Impulse}) {
    Require(!Converted || IsFinite(*Converted), "a unit's figure is finite", Details);
    Require(Converted || !IsFieldNumber(A), "a figure the fields hold converts", Details);
  }
  return 0;
}
