// The ship's arithmetic against references computed in 120-digit arithmetic from the textbook
// forms, and the properties that tie its results together.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ShipCalc.h"
#include "platform/SysUtils.h"
#include "tests/support/SignificantDigits.h"
#include "tests/support/TestHooks.h"
#include "tests/support/X87Precision.h"

namespace {

enum TKind { TRapidity, TView, TAberration, TAboard, TEnergy, TGas };

// Inputs and results as texts, read as the window reads its fields.
struct TReferenceRow {
  TKind Kind;
  std::vector<std::string> Inputs;
  std::vector<std::string> Results;
};

const std::vector<TReferenceRow> ReferenceRows = {
#include "ShipCalcReference.inc"
};

using TResults = std::optional<std::vector<Extended>>;

// The results of one routine in the order of its struct, for the inputs the reference names:
// a speed is given to the routines that take a rapidity through CalcRapidity, as the window
// does.
TResults Calc(TKind Kind, const std::vector<Extended>& In) {
  const auto Phi = [&] { return CalcRapidity(In[0]).value_or(ExtendedLimits::QuietNaN()); };
  const auto Single = [](std::optional<Extended> Result) -> TResults {
    if (Result) return std::vector{*Result};
    return std::nullopt;
  };
  switch (Kind) {
    case TRapidity:
      return Single(CalcRapidity(In[0]));
    case TView:
      if (const auto V = CalcShipView(Phi())) {
        return std::vector{V->Speed, V->DopplerAhead, V->DopplerBehind, V->ForwardCone,
                           V->UnchangedRing};
      }
      return std::nullopt;
    case TAberration:
      return Single(CalcAberration(Phi(), In[1]));
    case TAboard:
      return Single(CalcDistanceAboard(Phi(), In[1]));
    case TEnergy:
      if (const auto E = CalcKineticEnergy(In[0], In[1]))
        return std::vector{E->Joules, E->Megatons};
      return std::nullopt;
    case TGas:
      if (const auto G = CalcBowGas(In[0], In[1])) return std::vector{G->ProtonEnergy, G->Power};
      return std::nullopt;
  }
  return std::nullopt;
}

class ShipCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if !KVARELON_EXTENDED_PORTABLE
    ASSERT_TRUE(RoundsTo64Bits()) << "the x87 unit rounds to fewer than 64 significant bits";
#endif
    SetDecSepOverride('.');
  }
  void TearDown() override {
    SetDecSepOverride(0);
  }

  static TResults CalcRow(const TReferenceRow& Row) {
    std::vector<Extended> In;
    for (const std::string& Text : Row.Inputs) In.push_back(StrToFloat(Text));
    return Calc(Row.Kind, In);
  }
  static std::string Inputs(const TReferenceRow& Row) {
    std::string Text;
    for (const std::string& Input : Row.Inputs) Text += " \"" + Input + '"';
    return Text;
  }
};

// Within Digits significant digits of Wanted, which is not 0; a message names both.
::testing::AssertionResult Agrees(Extended Result, Extended Wanted, int Digits = 15) {
  if (Abs(Result - Wanted) <= DigitUnit(Wanted, Digits)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << FloatToStr(Result) << " against " << FloatToStr(Wanted);
}

TEST_F(ShipCalcTest, MatchesTheReferenceToFifteenDigits) {
  ASSERT_GE(ReferenceRows.size(), 40u);
  for (const TReferenceRow& Row : ReferenceRows) {
    const TResults Results = CalcRow(Row);
    ASSERT_TRUE(Results) << "kind " << Row.Kind << ", inputs" << Inputs(Row);
    ASSERT_EQ(Results->size(), Row.Results.size()) << Inputs(Row);
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      const Extended Reference = StrToFloat(Row.Results[I]);
      if (Reference == 0) {
        EXPECT_EQ((*Results)[I], 0) << "kind " << Row.Kind << ", inputs" << Inputs(Row);
      } else {
        EXPECT_TRUE(Agrees((*Results)[I], Reference))
            << "kind " << Row.Kind << ", inputs" << Inputs(Row) << ", result " << I;
      }
    }
  }
}

#if !KVARELON_EXTENDED_PORTABLE
// Windows may start a program with the x87 unit rounding to 53 bits; every step of the ship's
// arithmetic must still round to 64.
TEST_F(ShipCalcTest, DigitsHoldWhenTheCallerRoundsTo53Bits) {
  ExpectTheSameAt53Bits(ReferenceRows, CalcRow, Inputs);
}
#endif

// The figures a user checks first come out whole in the window's 15 digits: at 0.8 c light
// from ahead is three times bluer and colours keep at 60° from the course.
TEST_F(ShipCalcTest, AtFourFifthsOfLightTheDopplerIsThreeAndTheRingSixty) {
  const auto View = CalcShipView(*CalcRapidity(Extended(4) / 5));
  ASSERT_TRUE(View);
  EXPECT_EQ(FloatToStr(View->DopplerAhead), "3");
  EXPECT_EQ(FloatToStr(1 / View->DopplerBehind), "3");
  EXPECT_EQ(FloatToStr(View->UnchangedRing), "60");
  EXPECT_EQ(FloatToStr(View->Speed), "0.8");
}

// A kilogram at 0.9 c: 27.799 megatons, not the hundred and more that are often printed.
TEST_F(ShipCalcTest, AKilogramAtNineTenthsOfLightCarries27Point799Megatons) {
  const auto Energy = CalcKineticEnergy(1, Extended(9) / 10);
  ASSERT_TRUE(Energy);
  EXPECT_EQ(FloatToStr(Energy->Megatons).substr(0, 6), "27.799");
}

// The speeds of the properties below, ordinary and extreme: 1 − v from 1 to 10⁻¹⁸.
const std::vector<std::string> Speeds = {"0",
                                         "1e-18",
                                         "1e-10",
                                         "0.1",
                                         "0.5",
                                         "0.8",
                                         "0.99",
                                         "0.999999999999999",
                                         "0.9999999999999999",
                                         "0.999999999999999999"};

TEST_F(ShipCalcTest, DopplerAheadTimesBehindIsOne) {
  for (const std::string& Speed : Speeds) {
    const auto View = CalcShipView(*CalcRapidity(StrToFloat(Speed)));
    ASSERT_TRUE(View) << Speed;
    EXPECT_TRUE(Agrees(View->DopplerAhead * View->DopplerBehind, 1, 18)) << Speed;
  }
}

// The forward half of the sky crowds into the cone: a star at 90° appears on its edge.
TEST_F(ShipCalcTest, AStarAtRightAnglesAppearsOnTheForwardCone) {
  for (const std::string& Speed : Speeds) {
    const Extended Phi = *CalcRapidity(StrToFloat(Speed));
    const auto View = CalcShipView(Phi);
    ASSERT_TRUE(View) << Speed;
    EXPECT_TRUE(Agrees(*CalcAberration(Phi, 90), View->ForwardCone)) << Speed;
  }
}

const std::vector<std::string> Angles = {"1e-300", "0.000001", "1",     "30",        "45",
                                         "90",     "120",      "179.9", "179.999999"};

// Flying back at the same speed undoes the aberration. (The other way round, a star pushed
// next to 180° keeps only the digits of its angle that 180's last place holds.)
TEST_F(ShipCalcTest, AberratingThereAndBackGivesTheAngleBack) {
  for (const std::string& Speed : Speeds) {
    const Extended Phi = *CalcRapidity(StrToFloat(Speed));
    for (const std::string& Text : Angles) {
      const Extended Angle = StrToFloat(Text);
      const auto There = CalcAberration(Phi, Angle);
      ASSERT_TRUE(There) << Speed << " " << Text;
      EXPECT_TRUE(Agrees(*CalcAberration(-Phi, *There), Angle, 14))
          << "speed " << Speed << ", angle " << Text;
    }
  }
}

// The main window adds two speeds as (a + b)/(ab + 1), denominator first, each step rounded
// to Extended (Combined in app/Unit1.cpp, which only its buttons reach): seen from a ship at
// the sum, a star is where the two aberrations in turn put it.
Extended RelativisticSum(Extended A, Extended B) {
  return Calculate(
      [](Extended X, Extended Y) {
        const Extended Denominator = X * Y + 1;
        const Extended Numerator = X + Y;
        return Numerator / Denominator;
      },
      A, B);
}

TEST_F(ShipCalcTest, AberratingTwiceIsAberratingByTheRelativisticSum) {
  const std::vector<std::pair<std::string, std::string>> Pairs = {
      {"0.5", "0.5"}, {"0.1", "0.2"}, {"0.9", "0.5"}, {"0.3", "0.99"}, {"1e-10", "0.8"}};
  for (const auto& [First, Second] : Pairs) {
    const Extended A = StrToFloat(First);
    const Extended B = StrToFloat(Second);
    const Extended Sum = *CalcRapidity(RelativisticSum(A, B));
    for (const std::string& Text : Angles) {
      const Extended Angle = StrToFloat(Text);
      const auto Twice = CalcAberration(*CalcRapidity(B), *CalcAberration(*CalcRapidity(A), Angle));
      ASSERT_TRUE(Twice) << First << " " << Second << " " << Text;
      EXPECT_TRUE(Agrees(*Twice, *CalcAberration(Sum, Angle), 14))
          << First << " ⊕ " << Second << ", angle " << Text;
    }
  }
}

// At a low speed the energy is ½mv² to many digits: (γ − 1) must not be left to cancel.
TEST_F(ShipCalcTest, TheEnergyAtALowSpeedIsTheClassicalOne) {
  const Extended LightSpeedSquared = Extended(299792458) * 299792458;
  for (const char* Speed : {"1e-20", "1e-15", "1e-12", "3e-9"}) {
    const Extended V = StrToFloat(Speed);
    const auto Energy = CalcKineticEnergy(2, V);
    ASSERT_TRUE(Energy) << Speed;
    EXPECT_TRUE(Agrees(Energy->Joules, V * V * LightSpeedSquared, 15)) << Speed;
  }
}

// Beyond the range of cosh φ the distance aboard is still a number (references in 60 digits).
TEST_F(ShipCalcTest, TheDistanceAboardHoldsWhereCoshOverflows) {
  const Extended Max = ExtendedLimits::Max();
  const std::vector<std::pair<Extended, std::string>> Rows = {
      {11000, "1.3714438097418051197164284e155"}, {12000, "6.961392408548040049744963e-280"}};
  for (const auto& [Phi, Wanted] : Rows) {
    const auto Distance = CalcDistanceAboard(Phi, Max);
    ASSERT_TRUE(Distance) << FloatToStr(Phi);
    EXPECT_TRUE(Agrees(*Distance, StrToFloat(Wanted), 14)) << FloatToStr(Phi);
    EXPECT_TRUE(Agrees(*CalcDistanceAboard(-Phi, Max), StrToFloat(Wanted), 14)) << FloatToStr(-Phi);
  }
}

// Where the factors leave the range the angles stay angles: 0 to 180, never NaN.
TEST_F(ShipCalcTest, TheAberrationAtExtremeRapiditiesIsAnAngle) {
  const Extended Least = ExtendedLimits::MinSubnormal();
  const Extended NextTo180 = Extended::FromBits(0x4006, 0xB3FFFFFFFFFFFFFF);
  for (const Extended Phi :
       {Extended(11400), Extended(30000), Extended(-11400), Extended(-30000)}) {
    for (const Extended Angle : {Least, Extended(1), Extended(90), NextTo180}) {
      const auto Seen = CalcAberration(Phi, Angle);
      ASSERT_TRUE(Seen) << FloatToStr(Phi) << " " << FloatToStr(Angle);
      EXPECT_TRUE(*Seen >= 0 && *Seen <= 180)
          << FloatToStr(Phi) << " " << FloatToStr(Angle) << ": " << FloatToStr(*Seen);
    }
    EXPECT_EQ(CalcAberration(Phi, 0), 0);
    EXPECT_EQ(CalcAberration(Phi, 180), 180);
  }
  EXPECT_EQ(CalcAberration(30000, 90), 0) << "far below the least angle";
  EXPECT_EQ(CalcAberration(-30000, 90), 180) << "closer to 180 than its last place";
}

TEST_F(ShipCalcTest, GivesNoValueOutOfRangeOrWhereAResultOverflows) {
  const Extended Inf = ExtendedLimits::Infinity();
  const Extended NaN = ExtendedLimits::QuietNaN();
  const Extended Max = ExtendedLimits::Max();
  const Extended NearOne = Extended::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFF);
  const std::vector<std::pair<bool, const char*>> Rows = {
      {Calc(TRapidity, {1}).has_value(), "speed 1"},
      {Calc(TRapidity, {-Extended(1) / 10}).has_value(), "negative speed"},
      {Calc(TRapidity, {NaN}).has_value(), "speed NaN"},
      {Calc(TRapidity, {Inf}).has_value(), "infinite speed"},
      {CalcShipView(-1).has_value(), "negative rapidity"},
      {CalcShipView(NaN).has_value(), "rapidity NaN"},
      {CalcShipView(Inf).has_value(), "infinite rapidity"},
      {CalcShipView(11357).has_value(), "Doppler ahead overflows"},
      {CalcAberration(1, -1).has_value(), "negative angle"},
      {CalcAberration(1, 181).has_value(), "angle above 180"},
      {CalcAberration(1, NaN).has_value(), "angle NaN"},
      {CalcAberration(Inf, 90).has_value(), "infinite rapidity"},
      {CalcDistanceAboard(NaN, 1).has_value(), "rapidity NaN"},
      {CalcDistanceAboard(1, -1).has_value(), "negative distance"},
      {CalcDistanceAboard(1, Inf).has_value(), "infinite distance"},
      {Calc(TEnergy, {-1, Extended(1) / 2}).has_value(), "negative mass"},
      {Calc(TEnergy, {Inf, Extended(1) / 2}).has_value(), "infinite mass"},
      {Calc(TEnergy, {1, 1}).has_value(), "speed 1"},
      {Calc(TEnergy, {Max, Extended(9) / 10}).has_value(), "energy overflows"},
      {Calc(TGas, {Extended(1) / 2, -1}).has_value(), "negative density"},
      {Calc(TGas, {Extended(1) / 2, NaN}).has_value(), "density NaN"},
      {Calc(TGas, {NearOne, Max}).has_value(), "power overflows"},
  };
  for (const auto& [HasValue, Why] : Rows) EXPECT_FALSE(HasValue) << Why;
}

}  // namespace
