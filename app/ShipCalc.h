#pragma once
// The arithmetic of what the crew sees and meets at a speed: the Doppler factors and the
// aberration of starlight, the distance to the target as measured aboard, the energy of a
// moving mass and of the interstellar gas striking the bow. Like FlightCalc, in 80-bit
// extended, from the rapidity φ = artanh v, so that a speed whose 1 − v is 10⁻¹⁵ keeps
// every digit of its angles and factors. Angles are degrees; speeds fractions of c.
//
// A routine gives no value for an input out of its range or not a finite number, and for a
// result too large for Extended.

#include <optional>

#include "platform/Extended.h"

// artanh Speed, for Speed at least 0 and below 1.
std::optional<Extended> CalcRapidity(Extended Speed);

// The sky seen from a ship at the rapidity φ.
struct TShipView {
  Extended Speed;          // tanh φ
  Extended DopplerAhead;   // the frequency factor of light from straight ahead: e^φ
  Extended DopplerBehind;  // from straight behind: e^(−φ)
  Extended ForwardCone;    // where the stars at 90° from the course appear: arccos v
  Extended UnchangedRing;  // where starlight keeps its colour: arccos tanh(φ/2)
};

// Rapidity at least 0; none where e^φ overflows (above about 11356.5).
std::optional<TShipView> CalcShipView(Extended Rapidity);

// The angle from the course at which the crew sees a star that is Angle degrees from it in
// Earth's frame: tan(θ′/2) = e^(−φ)·tan(θ/2). Rapidity any finite number (a negative one
// flies the other way); Angle from 0 to 180.
std::optional<Extended> CalcAberration(Extended Rapidity, Extended Angle);

// Light of a wavelength as the crew sees it.
struct TWavelengths {
  Extended Ahead;   // from straight ahead: λ·e^(−φ)
  Extended Behind;  // from straight behind: λ·e^φ
};

// Wavelength above 0, in any unit; Rapidity at least 0.
std::optional<TWavelengths> CalcWavelengths(Extended Rapidity, Extended Wavelength);

// A Distance in Earth's frame as measured aboard at the rapidity φ: d/cosh φ, also where
// cosh φ itself would overflow. Rapidity any finite number; Distance at least 0.
std::optional<Extended> CalcDistanceAboard(Extended Rapidity, Extended Distance);

// The energy of a mass at a speed.
struct TKineticEnergy {
  Extended Joules;    // (γ − 1)mc², without cancellation at a low speed
  Extended Megatons;  // of TNT, 1 Mt = 4.184·10¹⁵ J
};

// Mass kilograms at Speed: Mass at least 0, Speed at least 0 and below 1.
std::optional<TKineticEnergy> CalcKineticEnergy(Extended Mass, Extended Speed);

// The interstellar gas the bow meets at a speed.
struct TBowGas {
  Extended ProtonEnergy;  // MeV each proton strikes with: (γ − 1)·m_p·c²
  Extended Power;         // watts a square metre of the bow takes: n·v·c·(γ − 1)·m_p·c²
};

// At Speed (at least 0, below 1), through Density protons a cubic centimetre (at least 0).
std::optional<TBowGas> CalcBowGas(Extended Speed, Extended Density);
