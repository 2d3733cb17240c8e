// The flight arithmetic against references computed in 50-digit decimal arithmetic.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/FlightCalc.h"
#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

enum TKind { TFactor, TSteady, TBraked };

// Inputs and results as texts, read as the window reads its fields.
struct TReferenceRow {
  TKind Kind;
  std::string First;
  std::string Second;
  std::vector<std::string> Results;
};

const std::vector<TReferenceRow> ReferenceRows = {
#include "FlightCalcReference.inc"
};

// The results of one routine in the order of its struct; none for no value.
std::optional<std::vector<Extended>> Calc(TKind Kind, Extended First, Extended Second) {
  switch (Kind) {
    case TFactor:
      if (const auto V = CalcFactorSpeed(First)) return std::vector{*V};
      return std::nullopt;
    case TSteady:
      if (const auto F = CalcSteadyFlight(First, Second)) {
        return std::vector{F->EarthTime, F->ShipTime};
      }
      return std::nullopt;
    case TBraked:
      if (const auto F = CalcBrakedFlight(First, Second)) {
        return std::vector{F->EarthTime, F->ShipTime, F->TopSpeed, F->TopFactor};
      }
      return std::nullopt;
  }
  return std::nullopt;
}

// One unit of the Digits-th significant digit of Reference, give or take its rounding.
Extended DigitUnit(Extended Reference, int Digits) {
  const Extended Magnitude = Abs(Reference);
  if (Magnitude == 0) return 0;
  Extended Unit = 1;
  while (Unit * 10 <= Magnitude) Unit *= 10;
  while (Unit > Magnitude) Unit /= 10;
  for (int Digit = 1; Digit < Digits; ++Digit) Unit /= 10;
  return Unit;
}

class FlightCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if !KVARELON_EXTENDED_PORTABLE
    // The x87 precision control can cut every result to 53 bits whatever the type says.
    ASSERT_EQ(TX87Environment::ControlWord() & 0x0300, 0x0300)
        << "the x87 unit rounds to fewer than 64 significant bits";
#endif
    SetDecSepOverride('.');
  }
  void TearDown() override {
    SetDecSepOverride(0);
  }

  // The inputs as the window reads them from its fields.
  std::optional<std::vector<Extended>> CalcRow(const TReferenceRow& Row) {
    return Calc(Row.Kind, StrToFloat(Row.First), Row.Second.empty() ? 0 : StrToFloat(Row.Second));
  }

  // Each result of Row within Units units of its Digits-th significant digit.
  void ExpectResults(const TReferenceRow& Row, int Digits, Extended Units) {
    const auto Results = CalcRow(Row);
    ASSERT_TRUE(Results) << Row.First << " " << Row.Second;
    ASSERT_EQ(Results->size(), Row.Results.size());
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      // Read to within a few units of its last bit, far below the digits compared.
      const Extended Reference = StrToFloat(Row.Results[I]);
      EXPECT_LE(Abs((*Results)[I] - Reference), Units * DigitUnit(Reference, Digits))
          << "kind " << Row.Kind << ", inputs " << Row.First << " " << Row.Second << ", result "
          << I << ": " << FloatToStr((*Results)[I]) << " against " << Row.Results[I];
    }
  }
};

TEST_F(FlightCalcTest, MatchesTheReferenceToFifteenDigits) {
  ASSERT_GE(ReferenceRows.size(), 30u);
  for (const TReferenceRow& Row : ReferenceRows) ExpectResults(Row, 15, 1);
}

#if !KVARELON_EXTENDED_PORTABLE
// Windows may start a program with the x87 unit rounding to 53 bits; every step of the
// flight arithmetic must still round to 64.
TEST_F(FlightCalcTest, DigitsHoldWhenTheCallerRoundsTo53Bits) {
  const uint16_t Callers = TX87Environment::ControlWord();
  std::vector<std::optional<std::vector<Extended>>> Rounded;
  TX87Environment::SetControlWord(static_cast<uint16_t>((Callers & ~0x0300) | 0x0200));
  for (const TReferenceRow& Row : ReferenceRows) Rounded.push_back(CalcRow(Row));
  TX87Environment::SetControlWord(Callers);
  for (std::size_t I = 0; I < ReferenceRows.size(); ++I) {
    EXPECT_EQ(Rounded[I], CalcRow(ReferenceRows[I]))
        << "inputs " << ReferenceRows[I].First << " " << ReferenceRows[I].Second;
  }
}

#endif

// The figures the window was asked for, rounded to 12 significant digits.
TEST_F(FlightCalcTest, GivesTheAskedForFiguresToTwelveDigits) {
  const std::vector<TReferenceRow> Rows = {
      {TFactor, "2", "", {"0.866025403784"}},
      {TFactor, "1000", "", {"0.999999500000"}},
      {TSteady, "4.37", "0.9", {"4.85555555556", "2.11648759814"}},
      {TBraked, "4.37", "1", {"6.00250277725", "3.58239372275", "0.951655844901", "3.25556517708"}},
      {TBraked, "100", "1", {"101.919017027", "9.02077870826", "0.999819368296", "52.6147637777"}},
  };
  for (const TReferenceRow& Row : Rows) ExpectResults(Row, 12, Extended(1) / 2);
}

struct TNoneRow {
  TKind Kind;
  Extended First;
  Extended Second;
  const char* Why;
};

TEST_F(FlightCalcTest, GivesNoValueOutOfRangeOrWhereAResultOverflows) {
  const Extended Inf = ExtendedLimits::Infinity();
  const Extended NaN = ExtendedLimits::QuietNaN();
  const Extended Max = ExtendedLimits::Max();
  const Extended Half = Extended(1) / 2;
  const std::vector<TNoneRow> Rows = {
      {TFactor, Extended(999999999) / 1000000000, 0, "factor below 1"},
      {TFactor, 0, 0, "factor 0"},
      {TFactor, -2, 0, "negative factor"},
      {TFactor, Inf, 0, "infinite factor"},
      {TFactor, NaN, 0, "factor NaN"},
      {TSteady, 1, 0, "speed 0"},
      {TSteady, 1, 1, "speed 1"},
      {TSteady, 1, -Half, "negative speed"},
      {TSteady, 1, NaN, "speed NaN"},
      {TSteady, 0, Half, "distance 0"},
      {TSteady, -1, Half, "negative distance"},
      {TSteady, Inf, Half, "infinite distance"},
      {TSteady, Max, 1 / Extended(10000000000LL), "Earth time overflows"},
      {TBraked, 0, 1, "distance 0"},
      {TBraked, 1, 0, "acceleration 0"},
      {TBraked, 1, -1, "negative acceleration"},
      {TBraked, NaN, 1, "distance NaN"},
      {TBraked, 1, Inf, "infinite acceleration"},
      {TBraked, Max, Max, "x overflows"},
      {TBraked, Extended::FromBits(0x7FFE, 0xECB12AED7F5875E1),  // 1.1e4932
       Extended::FromBits(0x0002, 0xBE5B66ECBCE0B7B1),           // 1e-4931
       "Earth time overflows at a tiny acceleration"},
  };
  for (const TNoneRow& Row : Rows) {
    EXPECT_FALSE(Calc(Row.Kind, Row.First, Row.Second)) << Row.Why;
  }
}

// The corners of what the fields can hold (21 characters, 20 decimals) give finite
// values and no negative time.
TEST_F(FlightCalcTest, TheFieldsExtremesGiveFiniteValues) {
  const Extended Least = Extended::FromBits(0x3FBC, 0xBCE5086492111AEB);    // 1e-20
  const Extended Most = Extended::FromBits(0x4044, 0xD8D726B7177A8000);     // 10^21 - 1
  const Extended NearOne = Extended::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFE);  // 1 - 1e-19
  const std::vector<std::pair<Extended, Extended>> Steady = {
      {Least, Least}, {Least, NearOne}, {Most, Least}, {Most, NearOne}};
  const std::vector<std::pair<Extended, Extended>> Braked = {
      {Least, Least}, {Least, Most}, {Most, Least}, {Most, Most}};
  for (const TKind Kind : {TSteady, TBraked}) {
    for (const auto& [First, Second] : Kind == TSteady ? Steady : Braked) {
      const auto Results = Calc(Kind, First, Second);
      ASSERT_TRUE(Results) << "kind " << Kind << ", " << FloatToStr(First) << " "
                           << FloatToStr(Second);
      for (const Extended Result : *Results) {
        EXPECT_TRUE(IsFinite(Result) && Result >= 0)
            << "kind " << Kind << ", " << FloatToStr(First) << " " << FloatToStr(Second) << ": "
            << FloatToStr(Result);
      }
    }
  }
  for (const Extended Factor : {1 + Least, Most}) {
    const auto Speed = CalcFactorSpeed(Factor);
    ASSERT_TRUE(Speed) << FloatToStr(Factor);
    EXPECT_TRUE(*Speed >= 0 && *Speed <= 1) << FloatToStr(Factor);
  }
}

}  // namespace
