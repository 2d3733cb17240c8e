#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/DecimalDigits.h"

namespace {

using namespace DecimalDigitsDetail;

std::string Described(const TDecimal& D) {
  return "0." + D.Digits + "E" + std::to_string(D.Exponent);
}

TEST(DecimalDigitsTest, BigDecimalMultipliesAcrossLimbs) {
  struct TRow {
    uint64_t Value;
    uint64_t Factor;
    long long Count;
    const char* Want;
  };
  const TRow Rows[] = {
      {1, 2, 0, "1"},
      {999'999'999, 2, 1, "1999999998"},    // a carry into a new limb
      {1'000'000'000, 7, 1, "7000000000"},  // a zero limb kept in the middle
      {1, 2, 64, "18446744073709551616"},
      {1, uint64_t{1} << 32, 2, "18446744073709551616"},  // the largest factor
      {1, 5, 30, "931322574615478515625"},
      {UINT64_MAX, 3, 3, "498062089990157893605"},
  };
  for (const TRow& Row : Rows) {
    TBigDecimal Number(Row.Value);
    Number.MultiplyByPower(Row.Factor, Row.Count);
    EXPECT_EQ(Number.Digits(), Row.Want) << Row.Value << " * " << Row.Factor << "^" << Row.Count;
  }
}

TEST(DecimalDigitsTest, RoundDigitsFollowsItsRules) {
  struct TRow {
    const char* What;
    TDecimal In;
    std::string::size_type Kept;
    bool HalfUp;
    TDecimal Want;
  };
  const TRow Rows[] = {
      {"no more digits than kept", {"123", 2}, 5, false, {"123", 2}},
      {"exactly as many as kept", {"12345", 2}, 5, false, {"12345", 2}},
      {"below half goes down", {"1234", 2}, 3, false, {"123", 2}},
      {"above half goes up", {"1236", 2}, 3, false, {"124", 2}},
      {"a 5 with any digit below it goes up", {"1225000001", 2}, 3, false, {"123", 2}},
      {"a tie after an even digit stays", {"1225", 2}, 3, false, {"122", 2}},
      {"a tie after an odd digit goes up to even", {"1235", 2}, 3, false, {"124", 2}},
      {"zeros after the 5 leave a tie", {"122500", 2}, 3, false, {"122", 2}},
      {"half up: a tie goes up", {"1225", 2}, 3, true, {"123", 2}},
      {"half up: only the first digit cut off counts", {"1224999", 2}, 3, true, {"122", 2}},
      {"a carry runs through the 9s", {"12996", 2}, 4, false, {"13", 2}},
      {"all 9s give 1 one place higher", {"9996", 2}, 3, false, {"1", 3}},
      {"a tie after a 9 carries", {"19995", -4}, 4, false, {"2", -4}},
      {"one digit kept, a tie after 9", {"95", 0}, 1, false, {"1", 1}},
      {"one digit kept, a tie after 8", {"85", 0}, 1, false, {"8", 0}},
      {"zeros left by cutting go", {"120034", 7}, 4, false, {"12", 7}},
      {"zeros left by a carry go", {"10996", 1}, 4, true, {"11", 1}},
  };
  for (const TRow& Row : Rows) {
    TDecimal D = Row.In;
    RoundDigits(D, Row.Kept, Row.HalfUp);
    EXPECT_EQ(D, Row.Want) << Row.What << ": " << Described(Row.In) << " to " << Row.Kept
                           << (Row.HalfUp ? " half up" : " to nearest") << " gives "
                           << Described(D);
  }
}

// The exact digits of a value, and the digits FloatToStr writes of it.
TEST(DecimalDigitsTest, ValuesGiveTheirExactAndTheirRoundedDigits) {
  struct TRow {
    const char* What;
    Extended Value;
    TDecimal Exact;
    TDecimal Rounded;
  };
  const TRow Rows[] = {
      {"one", 1, {"1", 1}, {"1", 1}},
      {"a half", Extended::FromBits(0x3FFE, ExtendedIntegerBit), {"5", 0}, {"5", 0}},
      {"2^64",
       Extended::FromBits(0x3FFF + 64, ExtendedIntegerBit),
       {"18446744073709551616", 20},
       {"184467440737096", 20}},
      {"the nearest to 0.1",
       Extended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD),
       {"1000000000000000000013552527156068805425093160010874271392822265625", 0},
       {"1", 0}},
      // To 18 digits ...3005, which then rounds up at the 15th: rounding once to 15
      // digits would give ...3.
      {"rounded twice",
       Extended::FromBits(0x3FFE, 0xBC91C3F7A665CEEE),
       {"736599204980300499979832540287105757670360617339611053466796875", 0},
       {"736599204980301", 0}},
  };
  for (const TRow& Row : Rows) {
    EXPECT_EQ(ExactDecimal(Row.Value), Row.Exact)
        << Row.What << ": " << Described(ExactDecimal(Row.Value));
    EXPECT_EQ(RoundedDecimal(Row.Value), Row.Rounded)
        << Row.What << ": " << Described(RoundedDecimal(Row.Value));
  }
}

}  // namespace
