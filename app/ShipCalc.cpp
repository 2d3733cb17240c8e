#include "ShipCalc.h"

#include <initializer_list>

#include "platform/ExtendedMath.h"

namespace {
// The constants are made of exact integers and rounded to Extended once, never read from a
// decimal literal, so that they have the same bits under every number type.

// c² in m²/s², exact: c = 299,792,458 m/s by the definition of the metre.
constexpr Extended LightSpeedSquared = Extended{299792458} * 299792458;

// A megaton of TNT: by convention 10¹⁵ thermochemical calories of 4.184 J (NIST SP 811).
constexpr Extended JoulesPerMegaton{4184000000000000LL};

// The proton's rest energy, 938.27208816 MeV (CODATA 2018).
constexpr Extended ProtonMeV = Extended{93827208816LL} / 100000000;

// What one proton a cubic centimetre, at (γ − 1)·v = 1, brings a square metre of the bow in a
// second, in watts: 10⁶ protons a cubic metre, times c, times the proton's rest energy in
// joules, 938.27208816 MeV at 1.602176634·10⁻¹³ J a MeV (the elementary charge, exact since
// 2019; CODATA 2018). The integers' product passes 2⁶⁴, so it is carried in double extended.
constexpr TDoubleExtended Trillion{Extended{1000000000000LL}};
constexpr Extended WattsPerProtonFlux =
    (TDoubleExtended{299792458} * TDoubleExtended{Extended{93827208816LL}} *
     TDoubleExtended{1602176634} / Trillion / Trillion)
        .Hi;

bool IsSpeed(Extended V) {
  return V >= 0 && V < 1;
}

bool IsNotNegative(Extended V) {
  return V >= 0 && IsFinite(V);
}

template <class T>
std::optional<T> Finite(const T& Result, std::initializer_list<Extended> Values) {
  for (const Extended V : Values) {
    if (!IsFinite(V)) return std::nullopt;
  }
  return Result;
}

std::optional<Extended> Rapidity(Extended V) {
  if (!IsSpeed(V)) return std::nullopt;
  // artanh v = ln((1 + v)/(1 − v))/2 = ln(1 + 2v/(1 − v))/2, where 1 − v is exact from 1/2 up.
  return LnOnePlus(2 * V / (1 - V)) / 2;
}

std::optional<TShipView> ShipView(Extended Phi) {
  if (!IsNotNegative(Phi)) return std::nullopt;
  // tanh φ = m/(m + 2) with m = e^(2φ) − 1, which keeps its digits near 0; past the range
  // of m the speed rounds to 1.
  const Extended M = ExpMinusOne(2 * Phi);
  const Extended Behind = Exp(-Phi);
  const TShipView View{IsFinite(M) ? M / (M + 2) : 1, Exp(Phi), Behind, 2 * AtanDegrees(Behind),
                       2 * AtanDegrees(Exp(-Phi / 2))};
  return Finite(View, {View.DopplerAhead});
}

std::optional<Extended> Aberration(Extended Phi, Extended Angle) {
  if (!IsFinite(Phi) || !(Angle >= 0 && Angle <= 180)) return std::nullopt;
  // A star straight ahead or behind stays there, whatever the factor does to 0 or ∞.
  if (Angle == 0 || Angle == 180) return Angle;
  // e^(−φ) as two halves, so that neither leaves the range before the product does.
  const Extended Half = Exp(-Phi / 2);
  // Where e^(−φ/2) overflows, it pushes the tangent of even the least half angle past 2⁶⁴:
  // the star is seen behind.
  if (!IsFinite(Half)) return 180;
  return 2 * AtanDegrees(Half * TanDegrees(Angle / 2) * Half);
}

std::optional<TWavelengths> Wavelengths(Extended Phi, Extended Lambda) {
  if (!IsNotNegative(Phi) || !(Lambda > 0 && IsFinite(Lambda))) return std::nullopt;
  const TWavelengths Seen{Lambda * Exp(-Phi), Lambda * Exp(Phi)};
  return Finite(Seen, {Seen.Ahead, Seen.Behind});
}

std::optional<Extended> DistanceAboard(Extended Phi, Extended D) {
  if (!IsFinite(Phi) || !IsNotNegative(D)) return std::nullopt;
  // 1/cosh φ = 2h²/(1 + h⁴) with h = e^(−|φ|/2), which stays in range where cosh φ would not.
  const Extended H = Exp(-Abs(Phi) / 2);
  const Extended Squared = H * H;
  const Extended Aboard = D * H * (2 * H / (1 + Squared * Squared));
  // 1/cosh φ is at most 1; rounded near φ = 0 it may come out a unit above, which would carry
  // the largest distances past the range.
  return Aboard < D ? Aboard : D;
}

std::optional<TKineticEnergy> KineticEnergy(Extended Mass, Extended V) {
  if (!IsNotNegative(Mass) || !IsSpeed(V)) return std::nullopt;
  const Extended Joules = ExcessOfSpeed(V).Hi * LightSpeedSquared * Mass;
  const TKineticEnergy Energy{Joules, Joules / JoulesPerMegaton};
  return Finite(Energy, {Energy.Joules});
}

std::optional<TBowGas> BowGas(Extended V, Extended Density) {
  if (!IsSpeed(V) || !IsNotNegative(Density)) return std::nullopt;
  const Extended Excess = ExcessOfSpeed(V).Hi;
  const TBowGas Gas{Excess * ProtonMeV, Density * V * Excess * WattsPerProtonFlux};
  return Finite(Gas, {Gas.Power});
}

}  // namespace

std::optional<Extended> CalcRapidity(Extended Speed) {
  return Calculate(Rapidity, Speed);
}

std::optional<TShipView> CalcShipView(Extended Rapidity) {
  return Calculate(ShipView, Rapidity);
}

std::optional<Extended> CalcAberration(Extended Rapidity, Extended Angle) {
  return Calculate(Aberration, Rapidity, Angle);
}

std::optional<TWavelengths> CalcWavelengths(Extended Rapidity, Extended Wavelength) {
  return Calculate(Wavelengths, Rapidity, Wavelength);
}

std::optional<Extended> CalcDistanceAboard(Extended Rapidity, Extended Distance) {
  return Calculate(DistanceAboard, Rapidity, Distance);
}

std::optional<TKineticEnergy> CalcKineticEnergy(Extended Mass, Extended Speed) {
  return Calculate(KineticEnergy, Mass, Speed);
}

std::optional<TBowGas> CalcBowGas(Extended Speed, Extended Density) {
  return Calculate(BowGas, Speed, Density);
}
