// The flight arithmetic against references computed in 50-digit decimal arithmetic.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/FlightCalc.h"
#include "platform/SysUtils.h"
#include "tests/support/SignificantDigits.h"
#include "tests/support/TestHooks.h"
#include "tests/support/X87Precision.h"

namespace {

enum TKind {
  TFactor,
  TSteady,
  TBraked,
  TFuel,
  TBudget,
  TDeadline,
  TReturn,
  TDistance,
  TTime,
  TExhaust,
  TToShip,
  TToEarth,
  TNews,
  TClocks
};

// Inputs and results as texts, read as the window reads its fields.
struct TReferenceRow {
  TKind Kind;
  std::vector<std::string> Inputs;
  std::vector<std::string> Results;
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
        return std::vector{
            F->EarthTime,        F->ShipTime,          F->TopSpeed,         F->TopFactor,
            F->TopShortfall,     F->CoastDistance,     F->TopRapidity,      F->Alpha,
            F->Speedup.ShipTime, F->Speedup.EarthTime, F->Speedup.Distance, F->Coast.ShipTime,
            F->Coast.EarthTime,  F->Coast.Distance};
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
    case TToShip:
      if (const auto F = Braked()) {
        if (const auto M = CalcMessageToShip(*F, *In[3])) {
          return std::vector{M->ShipTime, M->EarthTime, M->Distance};
        }
      }
      return std::nullopt;
    case TToEarth:
      if (const auto F = Braked()) {
        if (const auto Received = CalcMessageToEarth(*F, *In[3])) return std::vector{*Received};
      }
      return std::nullopt;
    case TNews:
      if (const auto F = Braked()) {
        if (const auto N = CalcArrivalNews(*F)) {
          return std::vector{N->LatestNews, N->EarthHears, N->Horizon};
        }
      }
      return std::nullopt;
    case TClocks:
      if (const auto F = Braked()) {
        if (const auto R = CalcClockRates(*F, *In[3])) {
          return std::vector{R->EarthSeenAboard, R->ShipSeenOnEarth};
        }
      }
      return std::nullopt;
    case TDistance:
    case TTime:
    case TExhaust:
      break;
  }
  return std::nullopt;
}

// The units by the reference's names.
const TUnitSize& UnitNamed(const std::string& Name) {
  if (Name == "pc") return Parsec;
  if (Name == "au") return AstronomicalUnit;
  if (Name == "km") return Kilometre;
  if (Name == "d") return Day;
  if (Name == "y") return JulianYear;
  if (Name == "kms") return KilometrePerSecond;
  if (Name == "isp") return SpecificImpulse;
  return LightYear;
}

class FlightCalcTest : public ::testing::Test {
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

  // The inputs as the window reads them from its fields; a unit's value is converted to
  // light years or years and back.
  std::optional<std::vector<Extended>> CalcRow(const TReferenceRow& Row) {
    if (Row.Kind == TDistance || Row.Kind == TTime || Row.Kind == TExhaust) {
      const Extended Value = StrToFloat(Row.Inputs[0]);
      const TUnitSize& Unit = UnitNamed(Row.Inputs[1]);
      const auto Base = ToBaseUnit(Value, Unit);
      const auto InUnit = FromBaseUnit(Value, Unit);
      if (!Base || !InUnit) return std::nullopt;
      return std::vector{*Base, *InUnit};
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

  // Row's results, the routine's leading ones, each within Units units of its Digits-th
  // significant digit.
  void ExpectResults(const TReferenceRow& Row, int Digits, Extended Units) {
    const auto Results = CalcRow(Row);
    ASSERT_TRUE(Results) << Inputs(Row);
    ASSERT_GE(Results->size(), Row.Results.size());
    for (std::size_t I = 0; I < Row.Results.size(); ++I) {
      // Read to within a few units of its last bit, far below the digits compared.
      const Extended Reference = StrToFloat(Row.Results[I]);
      EXPECT_LE(Abs((*Results)[I] - Reference), Units * DigitUnit(Reference, Digits))
          << "kind " << Row.Kind << ", inputs" << Inputs(Row) << ", result " << I << ": "
          << FloatToStr((*Results)[I]) << " against " << Row.Results[I];
    }
  }
};

TEST_F(FlightCalcTest, MatchesTheReferenceToFifteenDigits) {
  ASSERT_GE(ReferenceRows.size(), 75u);
  for (const TReferenceRow& Row : ReferenceRows) {
    ASSERT_EQ(CalcRow(Row).value_or(std::vector<Extended>{}).size(), Row.Results.size())
        << Inputs(Row);
    ExpectResults(Row, 15, 1);
  }
}

#if !KVARELON_EXTENDED_PORTABLE
// Windows may start a program with the x87 unit rounding to 53 bits; every step of the
// flight arithmetic must still round to 64.
TEST_F(FlightCalcTest, DigitsHoldWhenTheCallerRoundsTo53Bits) {
  ExpectTheSameAt53Bits(
      ReferenceRows, [this](const TReferenceRow& Row) { return CalcRow(Row); }, Inputs);
}

#endif

// The figures the window was asked for, rounded to 12 significant digits.
TEST_F(FlightCalcTest, GivesTheAskedForFiguresToTwelveDigits) {
  const std::vector<TReferenceRow> Rows = {
      {TFactor, {"2"}, {"0.866025403784"}},
      {TFactor, {"1000"}, {"0.999999500000"}},
      {TSteady, {"4.37", "0.9"}, {"4.85555555556", "2.11648759814"}},
      {TBraked,
       {"4.37", "1"},
       {"6.00250277725", "3.58239372275", "0.951655844901", "3.25556517708"}},
      {TBraked,
       {"100", "1"},
       {"101.919017027", "9.02077870826", "0.999819368296", "52.6147637777"}},
  };
  for (const TReferenceRow& Row : Rows) ExpectResults(Row, 12, Extended(1) / 2);
}

struct TNoneRow {
  TKind Kind;
  TInputs In;
  const char* Why;
};

TEST_F(FlightCalcTest, GivesNoValueOutOfRangeOrWhereAResultOverflows) {
  const Extended Inf = ExtendedLimits::Infinity();
  const Extended NaN = ExtendedLimits::QuietNaN();
  const Extended Max = ExtendedLimits::Max();
  const Extended Half = Extended(1) / 2;
  const Extended Distance = Extended(424) / 100;
  const Extended Thousandth = Extended(1) / 1000;
  const Extended Quadrillion = Extended(1000000000000000LL);
  const Extended Tiny = Extended::FromBits(ExtendedBias - 8200, ExtendedIntegerBit);  // 2^-8200
  const std::vector<TNoneRow> Rows = {
      {TFactor, {Extended(999999999) / 1000000000}, "factor below 1"},
      {TFactor, {0}, "factor 0"},
      {TFactor, {-2}, "negative factor"},
      {TFactor, {Inf}, "infinite factor"},
      {TFactor, {NaN}, "factor NaN"},
      {TSteady, {1, 0}, "speed 0"},
      {TSteady, {1, 1}, "speed 1"},
      {TSteady, {1, -Half}, "negative speed"},
      {TSteady, {1, NaN}, "speed NaN"},
      {TSteady, {0, Half}, "distance 0"},
      {TSteady, {-1, Half}, "negative distance"},
      {TSteady, {Inf, Half}, "infinite distance"},
      {TSteady, {Max, 1 / Extended(10000000000LL)}, "Earth time overflows"},
      {TBraked, {0, 1, {}}, "distance 0"},
      {TBraked, {1, 0, {}}, "acceleration 0"},
      {TBraked, {1, -1, {}}, "negative acceleration"},
      {TBraked, {NaN, 1, {}}, "distance NaN"},
      {TBraked, {1, Inf, {}}, "infinite acceleration"},
      {TBraked, {Max, Max, {}}, "x overflows"},
      {TBraked,
       {Extended::FromBits(0x7FFE, 0xECB12AED7F5875E1),  // 1.1e4932
        Extended::FromBits(0x0002, 0xBE5B66ECBCE0B7B1),  // 1e-4931
        {}},
       "Earth time overflows at a tiny acceleration"},
      {TBraked, {1, 1, 1}, "cap 1"},
      {TBraked, {1, 1, 2}, "cap above 1"},
      {TBraked, {1, 1, 0}, "cap 0"},
      {TBraked, {1, 1, NaN}, "cap NaN"},
      {TBraked, {1, 1, -Half}, "negative cap"},
      {TBraked, {Tiny, Tiny, {}}, "x below the normal range"},
      {TBraked, {Tiny, Tiny, Half}, "x below the normal range, capped"},
      {TBraked, {Tiny, Tiny, 0}, "cap 0 where the coast underflows"},
      {TBraked,
       {Max, 1 / (Quadrillion * Quadrillion),
        Extended::FromBits(0x0C17, ExtendedIntegerBit)},  // cap 2^-13288
       "coasting Earth time overflows"},
      {TFuel, {1, 1, {}, 0}, "exhaust speed 0"},
      {TFuel, {1, 1, {}, Extended(3) / 2}, "exhaust speed above c"},
      {TFuel, {1, 1, {}, NaN}, "exhaust speed NaN"},
      {TFuel, {1000, 1, {}, Thousandth}, "mass ratio overflows"},
      {TBudget, {0, 1}, "ship time 0"},
      {TBudget, {1, 0}, "acceleration 0"},
      {TBudget, {Inf, 1}, "infinite ship time"},
      {TBudget, {1000000, 1}, "distance overflows"},
      {TDeadline, {Distance, Distance}, "deadline equal to the distance"},
      {TDeadline, {Distance, 4}, "deadline shorter than the distance"},
      {TDeadline, {0, 1}, "distance 0"},
      {TDeadline, {1, Inf}, "infinite deadline"},
      {TDeadline, {1, NaN}, "deadline NaN"},
      {TReturn, {Distance, 1, {}, 2100, 30, -2}, "negative stay"},
      {TReturn, {Distance, 1, {}, 2100, -1, 2}, "negative age"},
      {TReturn, {Distance, 1, {}, NaN, 30, 2}, "year NaN"},
      {TReturn, {Distance, 1, {}, Max, 30, Max}, "return year overflows"},
      {TToShip, {Distance, 1, {}, -Half}, "message sent before the departure"},
      {TToShip, {Distance, 1, {}, NaN}, "message sent at NaN"},
      {TToShip, {Distance, 1, {}, Inf}, "message sent never"},
      {TToEarth, {Distance, 1, Half, -Half}, "message sent before the departure"},
      {TToEarth, {Distance, 1, Half, NaN}, "message sent at NaN"},
      {TToEarth, {Distance, 1, Half, Inf}, "message sent never"},
      {TClocks, {Distance, 1, {}, -Half}, "clocks before the departure"},
      {TClocks, {Distance, 1, {}, NaN}, "clocks at NaN"},
      {TClocks, {Distance, 1, {}, Inf}, "clocks at infinity"},
  };
  for (const TNoneRow& Row : Rows) {
    TInputs In = Row.In;
    In.resize(6);
    EXPECT_FALSE(Calc(Row.Kind, In)) << Row.Why;
  }
  EXPECT_FALSE(CalcFuel(-1, 1)) << "negative rapidity";
  EXPECT_FALSE(CalcFuel(NaN, 1)) << "rapidity NaN";
  EXPECT_FALSE(CalcMessageToShip(TBrakedFlight{}, 1)) << "a flight of nothing";
  EXPECT_FALSE(CalcArrivalNews(TBrakedFlight{})) << "a flight of nothing";
}

// A figure that fits in light years or years may not fit in a smaller unit: the conversion
// then gives none, as it does for a value that is no number.
TEST_F(FlightCalcTest, UnitsGiveNoValuePastTheRange) {
  const Extended Max = ExtendedLimits::Max();
  const struct {
    Extended Value;
    const TUnitSize& Unit;
    const char* Why;
  } Rows[] = {{Max / 2, Kilometre, "half the range in kilometres"},
              {Max / 2, AstronomicalUnit, "half the range in astronomical units"},
              {Max / 2, Day, "half the range in days"},
              {Max, KilometrePerSecond, "the range in km/s"},
              {Max, SpecificImpulse, "the range in seconds of impulse"},
              {ExtendedLimits::Infinity(), LightYear, "infinity"},
              {ExtendedLimits::QuietNaN(), JulianYear, "NaN"}};
  for (const auto& Row : Rows) EXPECT_FALSE(FromBaseUnit(Row.Value, Row.Unit)) << Row.Why;
  EXPECT_FALSE(ToBaseUnit(Max, Parsec)) << "the range in parsecs";
  EXPECT_FALSE(ToBaseUnit(ExtendedLimits::Infinity(), Day)) << "infinite days";
  EXPECT_FALSE(ToBaseUnit(ExtendedLimits::QuietNaN(), Kilometre)) << "NaN kilometres";
  // The planner's distance for 21951.083703108064 years aboard at 1 g fits in light years, but
  // not in kilometres.
  const auto Budget = CalcBudgetFlight(StrToFloat("21951.083703108064"), 1);
  ASSERT_TRUE(Budget);
  EXPECT_TRUE(FromBaseUnit(Budget->Distance, LightYear));
  EXPECT_FALSE(FromBaseUnit(Budget->Distance, Kilometre));
}

// The braked flights of the reference table.
std::vector<TBrakedFlight> ReferenceFlights() {
  std::vector<TBrakedFlight> Flights;
  for (const TReferenceRow& Row : ReferenceRows) {
    if (Row.Kind != TBraked) continue;
    const std::optional<Extended> Cap =
        Row.Inputs[2].empty() ? std::nullopt : std::optional{StrToFloat(Row.Inputs[2])};
    Flights.push_back(*CalcBrakedFlight(StrToFloat(Row.Inputs[0]), StrToFloat(Row.Inputs[1]), Cap));
  }
  return Flights;
}

// Result within one unit of the 15th significant digit of Wanted.
void ExpectNear(Extended Result, Extended Wanted, const std::string& What) {
  EXPECT_LE(Abs(Result - Wanted), DigitUnit(Wanted, 15))
      << What << ": " << FloatToStr(Result) << " against " << FloatToStr(Wanted);
}

std::string Described(const TBrakedFlight& Flight) {
  return "flight of " + FloatToStr(Flight.EarthTime) + " years, top speed " +
         FloatToStr(Flight.TopSpeed);
}

// The speed-up, the coast and the braking, which mirrors the speed-up, make up the flight.
TEST_F(FlightCalcTest, PhasesAddUpToTheFlight) {
  for (const TReferenceRow& Row : ReferenceRows) {
    if (Row.Kind != TBraked) continue;
    const auto Results = CalcRow(Row);
    ASSERT_TRUE(Results) << Inputs(Row);
    const std::vector<Extended>& R = *Results;
    const std::string What = "inputs" + Inputs(Row);
    ExpectNear(2 * R[10] + R[13], StrToFloat(Row.Inputs[0]), What + ", distance");
    ExpectNear(2 * R[9] + R[12], R[0], What + ", Earth time");
    ExpectNear(2 * R[8] + R[11], R[1], What + ", time aboard");
    EXPECT_EQ(R[13], R[5]) << What << ", the coast's distance";
  }
}

// Light from Earth and from the ship meets the flight where the phases put the ship: a
// message Earth sends at t0 finds the ship at t − x = t0, and what the ship sends then
// reaches Earth at t + x; at that moment the crew sees Earth's clock run at the rate at
// which Earth, on receiving it, sees the ship's. (In the braking that rate depends on T − t,
// whose digits an Earth time t near a long flight's T has lost: the reference rows hold it.)
TEST_F(FlightCalcTest, MessagesFollowTheFlight) {
  for (const TBrakedFlight& Flight : ReferenceFlights()) {
    const std::string Name = Described(Flight);
    const Extended Distance = 2 * Flight.Speedup.Distance + Flight.Coast.Distance;
    const auto News = CalcArrivalNews(Flight);
    if (!News) {
      EXPECT_FALSE(IsFinite(Flight.EarthTime + Distance)) << Name << ": T + D fits";
      continue;
    }
    const auto Start = CalcMessageToShip(Flight, 0);
    ASSERT_TRUE(Start) << Name;
    EXPECT_EQ(Start->ShipTime, 0) << Name;
    EXPECT_EQ(Start->EarthTime, 0) << Name;
    EXPECT_EQ(Start->Distance, 0) << Name;
    EXPECT_EQ(CalcMessageToEarth(Flight, 0), Extended(0)) << Name;
    ExpectNear(News->LatestNews + 2 * Distance, News->EarthHears, Name + ", T - D and T + D");
    // Not half of T − D, the midpoint of a flight without a coast: there t − x barely moves
    // while the ship covers years, and a sending time pins the meeting down no better.
    for (const int Tenths : {1, 3, 4, 7, 9, 12}) {
      const Extended SentAt = News->LatestNews * Tenths / 10;
      const std::string What = Name + ", sent at " + FloatToStr(SentAt);
      const auto Message = CalcMessageToShip(Flight, SentAt);
      ASSERT_TRUE(Message) << What;
      EXPECT_LE(Abs(Message->EarthTime - Message->Distance - SentAt),
                DigitUnit(Message->EarthTime, 15))
          << What;
      const auto Reply = CalcMessageToEarth(Flight, Message->ShipTime);
      ASSERT_TRUE(Reply) << What;
      ExpectNear(*Reply, Message->EarthTime + Message->Distance, What + ", reply");
      const auto Aboard = CalcClockRates(Flight, Message->EarthTime);
      const auto OnEarth = CalcClockRates(Flight, *Reply);
      ASSERT_TRUE(Aboard && OnEarth) << What;
      if (Message->ShipTime <= Flight.Speedup.ShipTime + Flight.Coast.ShipTime) {
        ExpectNear(OnEarth->ShipSeenOnEarth, Aboard->EarthSeenAboard, What + ", clocks");
      }
      if (Tenths > 10) {
        ExpectNear(Message->ShipTime, Flight.ShipTime + SentAt - News->LatestNews, What);
        ExpectNear(Message->Distance, Distance, What + ", distance after the arrival");
        EXPECT_EQ(Aboard->EarthSeenAboard, 1) << What;
      } else {
        EXPECT_LT(Aboard->EarthSeenAboard, 1) << What;
      }
    }
    const auto Arrived = CalcMessageToShip(Flight, News->LatestNews);
    ASSERT_TRUE(Arrived) << Name;
    ExpectNear(Arrived->ShipTime, Flight.ShipTime, Name + ", latest news aboard");
    ExpectNear(Arrived->EarthTime, Flight.EarthTime, Name + ", latest news on Earth");
    ExpectNear(Arrived->Distance, Distance, Name + ", latest news at the target");
    ExpectNear(*CalcMessageToEarth(Flight, Flight.ShipTime), News->EarthHears,
               Name + ", news of the arrival");
    const auto Heard = CalcClockRates(Flight, News->EarthHears);
    ASSERT_TRUE(Heard) << Name;
    EXPECT_EQ(Heard->EarthSeenAboard, 1) << Name;
    EXPECT_EQ(Heard->ShipSeenOnEarth, 1) << Name;
  }
}

// Beyond the range of the double-extended products (about 2^16000) the cap still holds: the
// ship coasts at it over nearly all of the way.
TEST_F(FlightCalcTest, ACapHoldsAtADistanceBeyondTheDoubleExtendedRange) {
  const Extended Distance = Extended::FromBits(ExtendedBias + 16300, ExtendedIntegerBit);
  const Extended Quadrillion = Extended(1000000000000000LL);
  const Extended Half = Extended(1) / 2;
  const auto Flight = CalcBrakedFlight(Distance, 1 / (Quadrillion * Quadrillion), Half);
  ASSERT_TRUE(Flight);
  EXPECT_EQ(Flight->TopSpeed, Half);
  const std::vector<std::pair<Extended, Extended>> Expected = {
      {Flight->CoastDistance, Distance},
      {Flight->EarthTime, 2 * Distance},
      {Flight->ShipTime, Sqrt(Extended(3)) * Distance}};
  for (const auto& [Result, Wanted] : Expected) {
    EXPECT_LE(Abs(Result - Wanted), DigitUnit(Wanted, 15))
        << FloatToStr(Result) << " against " << FloatToStr(Wanted);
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
  // The braked flights with no cap, the least and the highest one.
  const std::vector<std::optional<Extended>> Caps = {std::nullopt, Least, NearOne};
  for (const TKind Kind : {TSteady, TBraked}) {
    for (const auto& [First, Second] : Kind == TSteady ? Steady : Braked) {
      for (const std::optional<Extended> Cap : Caps) {
        const auto Results = Calc(Kind, {First, Second, Cap});
        ASSERT_TRUE(Results) << "kind " << Kind << ", " << FloatToStr(First) << " "
                             << FloatToStr(Second) << " cap " << FloatToStr(Cap.value_or(0));
        for (const Extended Result : *Results) {
          EXPECT_TRUE(IsFinite(Result) && Result >= 0)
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
