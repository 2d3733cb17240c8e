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

enum TKind { TFactor, TSteady, TBraked, TFuel, TBudget, TDeadline, TReturn, TDistance, TTime };

struct TReferenceRow {
  TKind Kind;
  std::vector<std::string> Inputs;
  std::vector<Extended> Results;
};

const std::vector<TReferenceRow> ReferenceRows = {
#include "FlightCalcReference.inc"
};

using TInputs = std::vector<std::optional<Extended>>;

// The results of one routine in the order of its struct; none for no value. An absent
// input is a braked flight's absent speed cap.
std::optional<std::vector<Extended>> Calc(TKind Kind, const TInputs& In) {
  const auto Braked = [&] { return CalcBrakedFlight(*In[0], *In[1], In[2]); };
  switch (Kind) {
    case TFactor:
      if (const auto V = CalcFactorSpeed(*In[0])) return std::vector{V->Speed, V->Shortfall};
      return std::nullopt;
    case TSteady:
      if (const auto F = CalcSteadyFlight(*In[0], *In[1])) {
        return std::vector{F->EarthTime, F->ShipTime};
      }
      return std::nullopt;
    case TBraked:
      if (const auto F = Braked()) {
        return std::vector{F->EarthTime,    F->ShipTime,      F->TopSpeed,   F->TopFactor,
                           F->TopShortfall, F->CoastDistance, F->TopRapidity};
      }
      return std::nullopt;
    case TFuel:
      if (const auto F = Braked()) {
        if (const auto Fuel = CalcFuel(F->TopRapidity, *In[3])) {
          return std::vector{Fuel->MassRatio, Fuel->FuelPerTonne};
        }
      }
      return std::nullopt;
    case TBudget:
      if (const auto F = CalcBudgetFlight(*In[0], *In[1])) {
        return std::vector{F->Distance, F->EarthTime};
      }
      return std::nullopt;
    case TDeadline:
      if (const auto F = CalcDeadlineFlight(*In[0], *In[1])) {
        return std::vector{F->Acceleration, F->ShipTime};
      }
      return std::nullopt;
    case TReturn:
      if (const auto F = Braked()) {
        if (const auto R = CalcReturnFlight(*F, *In[3], *In[4], *In[5])) {
          return std::vector{R->ArrivalYear, R->ReturnYear, R->CrewAge, R->EarthAge};
        }
      }
      return std::nullopt;
    case TDistance:
    case TTime:
      break;
  }
  return std::nullopt;
}

// The units by the reference's names.
TDistanceUnit DistanceUnit(const std::string& Name) {
  if (Name == "pc") return TDistanceUnit::Parsecs;
  if (Name == "au") return TDistanceUnit::AstronomicalUnits;
  if (Name == "km") return TDistanceUnit::Kilometres;
  return TDistanceUnit::LightYears;
}

TTimeUnit TimeUnit(const std::string& Name) {
  return Name == "d" ? TTimeUnit::Days : TTimeUnit::Years;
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

  // The inputs as the window reads them from its fields; a unit's value is converted to
  // light years or years and back.
  std::optional<std::vector<Extended>> CalcRow(const TReferenceRow& Row) {
    if (Row.Kind == TDistance || Row.Kind == TTime) {
      const Extended Value = StrToFloat(Row.Inputs[0]);
      if (Row.Kind == TTime) {
        const TTimeUnit Unit = TimeUnit(Row.Inputs[1]);
        return std::vector{ToYears(Value, Unit), FromYears(Value, Unit)};
      }
      const TDistanceUnit Unit = DistanceUnit(Row.Inputs[1]);
      return std::vector{ToLightYears(Value, Unit), FromLightYears(Value, Unit)};
    }
    TInputs In;
    for (const std::string& Text : Row.Inputs) {
      In.push_back(Text.empty() ? std::nullopt : std::optional{StrToFloat(Text)});
    }
    In.resize(6);
    return Calc(Row.Kind, In);
  }
  static std::string Inputs(const TReferenceRow& Row) {
    std::string Text;
    for (const std::string& Input : Row.Inputs) Text += " \"" + Input + '"';
    return Text;
  }
};

TEST_F(FlightCalcTest, MatchesTheReferenceToFifteenDigits) {
  ASSERT_GE(ReferenceRows.size(), 75u);
  for (const TReferenceRow& Row : ReferenceRows) {
    const auto Results = CalcRow(Row);
    ASSERT_TRUE(Results) << Inputs(Row);
    ASSERT_EQ(Results->size(), Row.Results.size());
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      const Extended Reference = Row.Results[I];
      EXPECT_LE(std::fabs((*Results)[I] - Reference), DigitUnit(Reference, 15))
          << "kind " << Row.Kind << ", inputs" << Inputs(Row) << ", result " << I << ": "
          << FloatToStr((*Results)[I]) << " against " << FloatToStr(Reference);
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
    EXPECT_EQ(Rounded[I], CalcRow(ReferenceRows[I])) << "inputs" << Inputs(ReferenceRows[I]);
  }
}

struct TFigureRow {
  TKind Kind;
  TInputs In;
  std::vector<Extended> Results;
};

// The figures the window was asked for, rounded to 12 significant digits.
TEST_F(FlightCalcTest, GivesTheAskedForFiguresToTwelveDigits) {
  const std::vector<TFigureRow> Rows = {
      {TFactor, {2}, {0.866025403784L}},
      {TFactor, {1000}, {0.999999500000L}},
      {TSteady, {4.37L, 0.9L}, {4.85555555556L, 2.11648759814L}},
      {TBraked, {4.37L, 1, {}}, {6.00250277725L, 3.58239372275L, 0.951655844901L, 3.25556517708L}},
      {TBraked, {100, 1, {}}, {101.919017027L, 9.02077870826L, 0.999819368296L, 52.6147637777L}},
  };
  for (const TFigureRow& Row : Rows) {
    const auto Results = Calc(Row.Kind, Row.In);
    ASSERT_TRUE(Results);
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      EXPECT_LE(std::fabs((*Results)[I] - Row.Results[I]), DigitUnit(Row.Results[I], 12) / 2)
          << "kind " << Row.Kind << ", inputs " << FloatToStr(*Row.In[0]) << ", result " << I;
    }
  }
}

struct TNoneRow {
  TKind Kind;
  TInputs In;
  const char* Why;
};

TEST_F(FlightCalcTest, GivesNoValueOutOfRangeOrWhereAResultOverflows) {
  const Extended Inf = Limits::infinity();
  const Extended NaN = Limits::quiet_NaN();
  const Extended Max = Limits::max();
  const std::vector<TNoneRow> Rows = {
      {TFactor, {0.999999999L}, "factor below 1"},
      {TFactor, {0}, "factor 0"},
      {TFactor, {-2}, "negative factor"},
      {TFactor, {Inf}, "infinite factor"},
      {TFactor, {NaN}, "factor NaN"},
      {TSteady, {1, 0}, "speed 0"},
      {TSteady, {1, 1}, "speed 1"},
      {TSteady, {1, -0.5L}, "negative speed"},
      {TSteady, {1, NaN}, "speed NaN"},
      {TSteady, {0, 0.5L}, "distance 0"},
      {TSteady, {-1, 0.5L}, "negative distance"},
      {TSteady, {Inf, 0.5L}, "infinite distance"},
      {TSteady, {Max, 1e-10L}, "Earth time overflows"},
      {TBraked, {0, 1, {}}, "distance 0"},
      {TBraked, {1, 0, {}}, "acceleration 0"},
      {TBraked, {1, -1, {}}, "negative acceleration"},
      {TBraked, {NaN, 1, {}}, "distance NaN"},
      {TBraked, {1, Inf, {}}, "infinite acceleration"},
      {TBraked, {Max, Max, {}}, "x overflows"},
      {TBraked, {1.1e4932L, 1e-4931L, {}}, "Earth time overflows at a tiny acceleration"},
      {TBraked, {1, 1, 1}, "cap 1"},
      {TBraked, {1, 1, 2}, "cap above 1"},
      {TBraked, {1, 1, 0}, "cap 0"},
      {TBraked, {1, 1, NaN}, "cap NaN"},
      {TBraked, {Max, 1e-30L, 1e-4000L}, "coasting Earth time overflows"},
      {TFuel, {1, 1, {}, 0}, "exhaust speed 0"},
      {TFuel, {1, 1, {}, 1.5L}, "exhaust speed above c"},
      {TFuel, {1, 1, {}, NaN}, "exhaust speed NaN"},
      {TFuel, {1000, 1, {}, 0.001L}, "mass ratio overflows"},
      {TBudget, {0, 1}, "ship time 0"},
      {TBudget, {1, 0}, "acceleration 0"},
      {TBudget, {Inf, 1}, "infinite ship time"},
      {TBudget, {1000000, 1}, "distance overflows"},
      {TDeadline, {4.24L, 4.24L}, "deadline equal to the distance"},
      {TDeadline, {4.24L, 4}, "deadline shorter than the distance"},
      {TDeadline, {0, 1}, "distance 0"},
      {TDeadline, {1, Inf}, "infinite deadline"},
      {TDeadline, {1, NaN}, "deadline NaN"},
      {TReturn, {4.24L, 1, {}, 2100, 30, -2}, "negative stay"},
      {TReturn, {4.24L, 1, {}, 2100, -1, 2}, "negative age"},
      {TReturn, {4.24L, 1, {}, NaN, 30, 2}, "year NaN"},
      {TReturn, {4.24L, 1, {}, Max, 30, Max}, "return year overflows"},
  };
  for (const TNoneRow& Row : Rows) {
    TInputs In = Row.In;
    In.resize(6);
    EXPECT_FALSE(Calc(Row.Kind, In)) << Row.Why;
  }
  EXPECT_FALSE(CalcFuel(-1, 1)) << "negative rapidity";
  EXPECT_FALSE(CalcFuel(NaN, 1)) << "rapidity NaN";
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
  // The braked flights with no cap, the least and the highest one.
  const std::vector<std::optional<Extended>> Caps = {std::nullopt, Least, NearOne};
  for (const TKind Kind : {TSteady, TBraked}) {
    for (const auto& [First, Second] : Kind == TSteady ? Steady : Braked) {
      for (const std::optional<Extended> Cap : Caps) {
        const auto Results = Calc(Kind, {First, Second, Cap});
        ASSERT_TRUE(Results) << "kind " << Kind << ", " << FloatToStr(First) << " "
                             << FloatToStr(Second) << " cap " << FloatToStr(Cap.value_or(0));
        for (const Extended Result : *Results) {
          EXPECT_TRUE(std::isfinite(Result) && Result >= 0)
              << "kind " << Kind << ", " << FloatToStr(First) << " " << FloatToStr(Second)
              << " cap " << FloatToStr(Cap.value_or(0)) << ": " << FloatToStr(Result);
        }
        if (Kind == TSteady) break;
      }
    }
  }
  for (const Extended Factor : {1 + Least, Most}) {
    const auto Speed = CalcFactorSpeed(Factor);
    ASSERT_TRUE(Speed) << FloatToStr(Factor);
    EXPECT_TRUE(Speed->Speed >= 0 && Speed->Speed <= 1) << FloatToStr(Factor);
    EXPECT_TRUE(Speed->Shortfall >= 0 && Speed->Shortfall <= 1) << FloatToStr(Factor);
  }
}

}  // namespace
