// The flight arithmetic against references computed in 50-digit decimal arithmetic.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/FlightCalc.h"
#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

using Limits = std::numeric_limits<Extended>;

enum TKind { TFactor, TSteady, TBraked };

struct TReferenceRow {
  TKind Kind;
  std::string First;
  std::string Second;
  std::vector<Extended> Results;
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

// One unit of the Digits-th significant digit of Reference.
Extended DigitUnit(Extended Reference, int Digits) {
  if (Reference == 0) return 0;
  return std::pow(10.0L, std::floor(std::log10(std::fabs(Reference))) - (Digits - 1));
}

class FlightCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The x87 precision control can cut every result to 53 bits whatever the type says.
    volatile Extended One = 1;
    volatile Extended Epsilon = LDBL_EPSILON;
    ASSERT_NE(One + Epsilon, One) << "the FPU rounds to fewer than 64 significant bits";
    SetDecSepOverride('.');
  }
  void TearDown() override { SetDecSepOverride(0); }

  // The inputs as the window reads them from its fields.
  std::optional<std::vector<Extended>> CalcRow(const TReferenceRow& Row) {
    return Calc(Row.Kind, StrToFloat(Row.First), Row.Second.empty() ? 0 : StrToFloat(Row.Second));
  }
};

TEST_F(FlightCalcTest, MatchesTheReferenceToFifteenDigits) {
  ASSERT_GE(ReferenceRows.size(), 30u);
  for (const TReferenceRow& Row : ReferenceRows) {
    const auto Results = CalcRow(Row);
    ASSERT_TRUE(Results) << Row.First << " " << Row.Second;
    ASSERT_EQ(Results->size(), Row.Results.size());
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      const Extended Reference = Row.Results[I];
      EXPECT_LE(std::fabs((*Results)[I] - Reference), DigitUnit(Reference, 15))
          << "kind " << Row.Kind << ", inputs " << Row.First << " " << Row.Second << ", result "
          << I << ": " << FloatToStr((*Results)[I]) << " against " << FloatToStr(Reference);
    }
  }
}

// Windows may start a program with the x87 unit rounding to 53 bits; every step of the
// flight arithmetic must still round to 64.
TEST_F(FlightCalcTest, DigitsHoldWhenTheCallerRoundsTo53Bits) {
  const uint16_t Callers = X87ControlWord();
  std::vector<std::optional<std::vector<Extended>>> Rounded;
  SetX87ControlWord(static_cast<uint16_t>((Callers & ~0x0300) | 0x0200));
  for (const TReferenceRow& Row : ReferenceRows) Rounded.push_back(CalcRow(Row));
  SetX87ControlWord(Callers);
  for (std::size_t I = 0; I < ReferenceRows.size(); ++I) {
    EXPECT_EQ(Rounded[I], CalcRow(ReferenceRows[I]))
        << "inputs " << ReferenceRows[I].First << " " << ReferenceRows[I].Second;
  }
}

struct TFigureRow {
  TKind Kind;
  Extended First;
  Extended Second;
  std::vector<Extended> Results;
};

// The figures the window was asked for, rounded to 12 significant digits.
TEST_F(FlightCalcTest, GivesTheAskedForFiguresToTwelveDigits) {
  const std::vector<TFigureRow> Rows = {
      {TFactor, 2, 0, {0.866025403784L}},
      {TFactor, 1000, 0, {0.999999500000L}},
      {TSteady, 4.37L, 0.9L, {4.85555555556L, 2.11648759814L}},
      {TBraked, 4.37L, 1, {6.00250277725L, 3.58239372275L, 0.951655844901L, 3.25556517708L}},
      {TBraked, 100, 1, {101.919017027L, 9.02077870826L, 0.999819368296L, 52.6147637777L}},
  };
  for (const TFigureRow& Row : Rows) {
    const auto Results = Calc(Row.Kind, Row.First, Row.Second);
    ASSERT_TRUE(Results);
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      EXPECT_LE(std::fabs((*Results)[I] - Row.Results[I]), DigitUnit(Row.Results[I], 12) / 2)
          << "kind " << Row.Kind << ", inputs " << FloatToStr(Row.First) << " "
          << FloatToStr(Row.Second) << ", result " << I;
    }
  }
}

struct TNoneRow {
  TKind Kind;
  Extended First;
  Extended Second;
  const char* Why;
};

TEST_F(FlightCalcTest, GivesNoValueOutOfRangeOrWhereAResultOverflows) {
  const Extended Inf = Limits::infinity();
  const Extended NaN = Limits::quiet_NaN();
  const Extended Max = Limits::max();
  const std::vector<TNoneRow> Rows = {
      {TFactor, 0.999999999L, 0, "factor below 1"},
      {TFactor, 0, 0, "factor 0"},
      {TFactor, -2, 0, "negative factor"},
      {TFactor, Inf, 0, "infinite factor"},
      {TFactor, NaN, 0, "factor NaN"},
      {TSteady, 1, 0, "speed 0"},
      {TSteady, 1, 1, "speed 1"},
      {TSteady, 1, -0.5L, "negative speed"},
      {TSteady, 1, NaN, "speed NaN"},
      {TSteady, 0, 0.5L, "distance 0"},
      {TSteady, -1, 0.5L, "negative distance"},
      {TSteady, Inf, 0.5L, "infinite distance"},
      {TSteady, Max, 1e-10L, "Earth time overflows"},
      {TBraked, 0, 1, "distance 0"},
      {TBraked, 1, 0, "acceleration 0"},
      {TBraked, 1, -1, "negative acceleration"},
      {TBraked, NaN, 1, "distance NaN"},
      {TBraked, 1, Inf, "infinite acceleration"},
      {TBraked, Max, Max, "x overflows"},
      {TBraked, 1.1e4932L, 1e-4931L, "Earth time overflows at a tiny acceleration"},
  };
  for (const TNoneRow& Row : Rows) {
    EXPECT_FALSE(Calc(Row.Kind, Row.First, Row.Second)) << Row.Why;
  }
}

// The corners of what the fields can hold (21 characters, 20 decimals) give finite
// values and no negative time.
TEST_F(FlightCalcTest, TheFieldsExtremesGiveFiniteValues) {
  const Extended Least = 1e-20L;
  const Extended Most = 999999999999999999999.0L;
  const Extended NearOne = 0.9999999999999999999L;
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
        EXPECT_TRUE(std::isfinite(Result) && Result >= 0)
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
