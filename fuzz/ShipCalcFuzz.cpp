// The ship's arithmetic on every triple of 80-bit patterns (the x87's unsupported encodings
// included): a routine gives no value or finite ones in their ranges, never NaN, an angle
// outside 0 to 180 or a negative energy; inputs in range that the window's fields can hold
// always give values; and no call leaves the floating-point environment changed.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "app/ShipCalc.h"

namespace {

// Where e^φ, the Doppler factor ahead, leaves the range: about 11356.5.
constexpr Extended DopplerCeiling = 11356;
// Slack for a result that must not pass a bound: a few units of its last place.
constexpr Extended Slack = Extended::FromBits(0x3FFF, ExtendedIntegerBit | 8);  // 1 + 2^-60

bool IsSpeed(Extended V) {
  return V >= 0 && V < 1;
}

bool IsFiniteAtLeast(Extended V, Extended Least) {
  return IsFinite(V) && V >= Least;
}

bool IsFromZeroTo(Extended V, Extended Most) {
  return V >= 0 && V <= Most;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  const Extended A = ConsumeExtendedBits(In);
  const Extended B = ConsumeExtendedBits(In);
  const Extended C = ConsumeExtendedBits(In);
  const auto Details = [&] {
    return "inputs " + CLibraryDigits(A) + " " + CLibraryDigits(B) + " " + CLibraryDigits(C);
  };

  const TFpControl Before = ClearFpFlags();
  const auto Rapidity = CalcRapidity(A);
  const auto View = CalcShipView(B);
  const auto Seen = CalcAberration(B, C);
  const auto Aboard = CalcDistanceAboard(B, A);
  const auto Energy = CalcKineticEnergy(A, B);
  const auto Gas = CalcBowGas(A, C);
  const std::string Fault = FpFault(Before);
  Require(Fault.empty(), "the environment is left as it was",
          [&] { return Fault + " " + Details(); });

  Require(!Rapidity || IsFiniteAtLeast(*Rapidity, 0), "a rapidity is finite and not negative",
          Details);
  Require(Rapidity || !IsSpeed(A), "a speed from 0 to below 1 has a rapidity", Details);

  Require(
      !View || (IsFromZeroTo(View->Speed, 1) && IsFiniteAtLeast(View->DopplerAhead, 1) &&
                IsFromZeroTo(View->DopplerBehind, 1) && IsFromZeroTo(View->ForwardCone, 90) &&
                IsFromZeroTo(View->UnchangedRing, 90) && View->ForwardCone <= View->UnchangedRing),
      "a view's speed and factors lie in their ranges and the cone within the ring", Details);
  Require(View || !(B >= 0 && B <= DopplerCeiling), "a rapidity below the ceiling has a view",
          Details);

  Require(!Seen || IsFromZeroTo(*Seen, 180), "a star is seen at 0 to 180 degrees", Details);
  Require(!Seen || !(B >= 0 && C >= LeastFieldNumber) || *Seen <= C * Slack,
          "a star is not seen further back than it is", Details);
  Require(Seen || !(IsFinite(B) && IsFromZeroTo(C, 180)),
          "a finite rapidity and an angle of 0 to 180 give an angle", Details);

  Require(!Aboard || (IsFiniteAtLeast(*Aboard, 0) && *Aboard <= A * Slack),
          "a distance aboard is finite and not above Earth's", Details);
  Require(Aboard || !(IsFinite(B) && IsFiniteAtLeast(A, 0)),
          "a finite rapidity and distance give a distance aboard", Details);

  Require(!Energy || (IsFiniteAtLeast(Energy->Joules, 0) && IsFiniteAtLeast(Energy->Megatons, 0)),
          "an energy is finite and not negative", Details);
  Require(Energy || !(IsFieldNumber(A) && IsSpeed(B)), "a mass the field holds has an energy",
          Details);

  Require(!Gas || (IsFiniteAtLeast(Gas->ProtonEnergy, 0) && IsFiniteAtLeast(Gas->Power, 0)),
          "the bow gas's energy and power are finite and not negative", Details);
  Require(Gas || !(IsSpeed(A) && IsFieldNumber(C)), "a density the field holds has a bow gas",
          Details);
  return 0;
}
