// The planner's engine kinds: their published exhaust speeds and what a rocket of each needs.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/EngineKinds.h"
#include "app/FlightCalc.h"
#include "app/ShipCalc.h"
#include "platform/SysUtils.h"
#include "tests/support/SignificantDigits.h"
#include "tests/support/TestHooks.h"

namespace {

class EngineKindsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecSepOverride('.'); }
  void TearDown() override { SetDecSepOverride(0); }
};

const TEngineKind& Kind(std::size_t Index) {
  return EngineKinds.at(Index);
}

// The published figures, in the units their sources give them, back from the fractions of c.
TEST_F(EngineKindsTest, EachSpeedIsItsPublishedFigure) {
  const Extended LightSpeed = 299792458;
  const Extended Gravity = Extended(980665) / 100000;
  struct TFigure {
    Extended Value;
    Extended Published;
  };
  const TFigure Figures[] = {
      {Kind(0).ExhaustSpeed, 1},                                           // c
      {Kind(1).ExhaustSpeed, Extended(69) / 100},                          // of c
      {Kind(2).ExhaustSpeed * LightSpeed / 1000, 10600},                   // km/s
      {Kind(3).ExhaustSpeed * LightSpeed / Gravity, Extended(4523) / 10},  // s
  };
  for (std::size_t I = 0; I < std::size(Figures); ++I) {
    EXPECT_LE(Abs(Figures[I].Value - Figures[I].Published), DigitUnit(Figures[I].Published, 15))
        << Kind(I).Name << ": " << FloatToStr(Figures[I].Value);
  }
}

// Whether Text holds a year from 1900 to 2099 as a number of its own.
bool NamesAYear(const std::string& Text) {
  const auto Digit = [&Text](std::size_t At) { return Text[At] >= '0' && Text[At] <= '9'; };
  for (std::size_t At = 0; At + 4 <= Text.size(); ++At) {
    const bool Alone = (At == 0 || !Digit(At - 1)) && (At + 4 == Text.size() || !Digit(At + 4));
    const bool Century = Text.compare(At, 2, "19") == 0 || Text.compare(At, 2, "20") == 0;
    if (Alone && Century && Digit(At + 2) && Digit(At + 3)) return true;
  }
  return false;
}

TEST_F(EngineKindsTest, KindsRunFromTheFastestExhaustAndEachNamesItsSource) {
  std::set<std::string> Names;
  Extended Faster = 1;
  for (const TEngineKind& Engine : EngineKinds) {
    EXPECT_TRUE(Engine.ExhaustSpeed > 0 && Engine.ExhaustSpeed <= Faster) << Engine.Name;
    Faster = Engine.ExhaustSpeed;
    EXPECT_TRUE(Names.insert(Engine.Name).second) << "named twice: " << Engine.Name;
    // One sentence that names its year.
    const std::string Source = Engine.Source;
    EXPECT_TRUE(NamesAYear(Source)) << Engine.Name;
    EXPECT_EQ(Source.back(), '.') << Engine.Name;
  }
}

// A photon rocket that speeds up to 0.5 c and stops again starts with e^(2·artanh 0.5) =
// (1 + v)/(1 − v) = 3 tonnes a tonne of payload: 2 tonnes of fuel.
TEST_F(EngineKindsTest, APhotonRocketToHalfOfLightAndBackToRestNeedsTwoTonnesATonne) {
  const auto Rapidity = CalcRapidity(Extended(1) / 2);
  ASSERT_TRUE(Rapidity);
  const auto Fuel = CalcFuel(*Rapidity, Kind(0).ExhaustSpeed);
  ASSERT_TRUE(Fuel);
  EXPECT_LE(Abs(Fuel->FuelPerTonne - 2), DigitUnit(2, 15)) << FloatToStr(Fuel->FuelPerTonne);
  EXPECT_EQ(FloatToStr(Fuel->FuelPerTonne), "2");
  EXPECT_EQ(FloatToStr(Fuel->MassRatio), "3");
}

}  // namespace
