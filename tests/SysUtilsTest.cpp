#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

using Limits = std::numeric_limits<Extended>;

constexpr std::string::size_type TenMiB = 10 << 20;

// Puts DecSep back to its default: no override, no source.
class DecSepTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetDecSepOverride(0);
    SetDecSepSource(nullptr);
  }
};

// The 80-bit format must be in force, at compile time and in the FPU; DecSep is ','.
class ExtendedTest : public DecSepTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Limits::digits, 64);
    // The x87 precision control can cut every result to 53 bits whatever the type says.
    volatile Extended One = 1;
    volatile Extended Epsilon = LDBL_EPSILON;
    ASSERT_NE(One + Epsilon, One) << "the FPU rounds to fewer than 64 significant bits";
    SetDecSepOverride(',');
  }
};

// A conversion must leave no floating-point exception flag of the C standard's five behind.
// (mingw-w64 counts the x87 unit's denormal-operand flag in FE_ALL_EXCEPT too, which the
// test's own comparisons with denormal values raise.)
constexpr int StandardFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

class ConversionTest : public ExtendedTest {
 protected:
  void SetUp() override {
    ExtendedTest::SetUp();
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(std::fetestexcept(StandardFlags), 0);
  }
  void TearDown() override {
    EXPECT_EQ(std::fetestexcept(StandardFlags), 0) << "a conversion left an exception flag set";
    ExtendedTest::TearDown();
  }
};

struct TReadCase {
  char Sep;
  std::string Text;
  Extended Value;
};

TEST_F(ConversionTest, StrToFloatReadsWhatTheGrammarAllows) {
  const std::vector<TReadCase> Cases = {
      // the parts of a number
      {',', "17", 17},
      {',', "0,5", 0.5L},
      {',', "-2,5", -2.5L},
      {',', "  +1,25E2  ", 125},
      {',', "007,50", 7.5L},
      {',', "5,", 5},
      {',', ",5", 0.5L},
      {',', "2,5e-3", 0.0025L},
      {',', "1E0003", 1000},
      {',', ",5e1", 5},
      // a separator alone reads as 0
      {',', ",", 0},
      {',', " -, ", 0},
      {',', ",E7", 0},
      // a trailing E, with or without a sign, means no scaling
      {',', "3E", 3},
      {',', "3e+", 3},
      {',', "3E- ", 3},
      // the separator is DecSep, whichever it is
      {'.', "0.5", 0.5L},
      {'.', " -1.5e1 ", -15},
      // the whole number is gathered in extended, then divided by the exact power of ten
      {',', "0,1", 0.1L},
      {',', "0,9999999999999999999", 1 - 0x1p-63L},
      {',', "0,99999999999999999999", 1},
      // below the format: 0, or the smallest subnormal
      {',', "3,7E-4951", Limits::denorm_min()},
      {',', "1E-4952", 0},
      {',', "-1E-5000", 0},
      // an exponent too long for any integer saturates instead of wrapping round
      {',', "1E-99999999999999999999999999", 0},
      {',', "0E99999999999999999999999999", 0},
  };
  for (const TReadCase& Case : Cases) {
    SetDecSepOverride(Case.Sep);
    EXPECT_EQ(StrToFloat(Case.Text), Case.Value)
        << "text " << testing::PrintToString(Case.Text) << " with DecSep " << Case.Sep;
  }
}

TEST_F(ConversionTest, StrToFloatKeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_FALSE(std::signbit(StrToFloat("+0")));
}

TEST_F(ConversionTest, StrToFloatRefusesEverythingElse) {
  const std::vector<std::pair<char, std::string>> Cases = {
      // nothing to read
      {',', ""},
      {',', "   "},
      {',', "+"},
      {',', "-"},
      {',', " - "},
      {',', "E5"},
      {',', "-e"},
      // a second separator
      {',', "1,2,3"},
      {',', ",,"},
      {',', "1,5E2,"},
      // any separator but DecSep
      {',', "1.5"},
      {'.', "1,5"},
      {',', "1 000"},
      {',', "1'000"},
      // blanks are spaces only
      {',', "\t1"},
      {',', "1\n"},
      {',', "1\xA0"},
      // NUL bytes anywhere
      {',', std::string("\0", 1)},
      {',', std::string("\0"
                        "1",
                        2)},
      {',', std::string("1\0", 2)},
      {',', std::string("1,5\0"
                        "7",
                        5)},
      {',', std::string("1 \0", 3)},
      // signs and letters out of place
      {',', "++1"},
      {',', "+-1"},
      {',', "1-"},
      {',', "1E+-2"},
      {',', "1EE2"},
      {',', "1E2E"},
      {',', "1 E2"},
      {',', "1D2"},
      {',', "0x10"},
      {',', "INF"},
      {',', "nan"},
      // too large for the format
      {',', "1E4933"},
      {',', "-1,19E4932"},
      {',', "1" + std::string(5000, '0')},
      {',', "1E99999999999999999999999999"},
  };
  for (const auto& [Sep, Text] : Cases) {
    SetDecSepOverride(Sep);
    EXPECT_THROW(StrToFloat(Text), EConvertError)
        << "text " << testing::PrintToString(Text) << " with DecSep " << Sep;
  }
}

// Within Ulps units in the last place of Want. Stepping with nextafter raises no flag, so
// the comparison leaves the flags to the conversion under test.
void ExpectWithinUlps(Extended Got, Extended Want, int Ulps, const std::string& Label) {
  Extended Low = Want;
  Extended High = Want;
  for (int Step = 0; Step < Ulps; ++Step) {
    Low = std::nextafter(Low, -Limits::infinity());
    High = std::nextafter(High, Limits::infinity());
  }
  EXPECT_TRUE(Low <= Got && Got <= High) << Label << " gave " << Got << ", not " << Want;
}

TEST_F(ConversionTest, StrToFloatScalesByFarPowersOfTenSoundly) {
  const std::vector<std::pair<std::string, Extended>> Cases = {
      {"1E-28", 1e-28L},
      {"0,0000000000000000000000000001", 1e-28L},
      {"1E4932", 1e4932L},
      {"1,18E4932", 1.18e4932L},
      {"0,1E4933", 1e4932L},
      {"123456789E-4939", 1.23456789e-4931L},
      // more digits than the format can hold, scaled back into it
      {"1" + std::string(5000, '0') + "E-5000", 1},
      {"0," + std::string(5000, '0') + "25E5000", 0.25L},
  };
  for (const auto& [Text, Want] : Cases) {
    ExpectWithinUlps(StrToFloat(Text), Want, 4, Text.substr(0, 40));
  }
}

TEST_F(ConversionTest, StrToFloatReadsTextsOfAnyLength) {
  const std::string Blanks(TenMiB, ' ');
  const std::string Zeros(TenMiB, '0');
  const std::string Nines(TenMiB, '9');
  EXPECT_EQ(StrToFloat(Blanks + "-1" + Blanks), -1);
  EXPECT_EQ(StrToFloat("0," + Zeros + "1"), 0);
  EXPECT_EQ(StrToFloat("0," + Zeros + "1E" + std::to_string(TenMiB + 1)), 1);
  EXPECT_THROW(StrToFloat(Nines), EConvertError);
  // Each step of the gathering rounds, so ten million of them drift a little from 1
  // (x - 1 is exact this close to 1).
  EXPECT_LE(std::fabs(StrToFloat("0," + Nines) - 1), 1e-15L);
  EXPECT_LE(std::fabs(StrToFloat(Nines + "E-" + std::to_string(TenMiB)) - 1), 1e-15L);
}

struct TWriteCase {
  char Sep;
  Extended Value;
  std::string Text;
};

TEST_F(ConversionTest, FloatToStrWritesTheGeneralFormat) {
  const std::vector<TWriteCase> Cases = {
      {',', 2.5L, "2,5"},
      {',', 0.0001L, "0,0001"},
      {',', 0.00001L, "1E-5"},
      {',', 1.23456789012345678e17L, "1,23456789012346E17"},
      {',', -0.2L, "-0,2"},
      // zero, and all below the normal range
      {',', 0, "0"},
      {',', -0.0L, "0"},
      {',', Limits::denorm_min(), "0"},
      {',', -3.3e-4932L, "0"},
      {',', Limits::min(), "3,36210314311209E-4932"},
      // fixed notation from 1E-4 up to below 1E15, after rounding
      {',', 100, "100"},
      {',', 0.000123L, "0,000123"},
      {',', 0.0000999999999999999999L, "0,0001"},
      {',', 0.666666666666666666667L, "0,666666666666667"},
      {',', 999999999999999, "999999999999999"},
      {',', 100000000000000.5L, "100000000000001"},
      // scientific notation outside it
      {',', 0.0000999999999999999L, "9,99999999999999E-5"},
      {',', 999999999999999.5L, "1E15"},
      {',', 1.5e-10L, "1,5E-10"},
      {',', -1e20L, "-1E20"},
      {',', 1e100L, "1E100"},
      {',', Limits::max(), "1,18973149535723E4932"},
      // 18 digits first, then 15: the rounding is done twice
      {',', 1.234567890123454999996L, "1,23456789012346"},
      {',', 1.2345678901234549L, "1,23456789012345"},
      // the separator is DecSep
      {'.', 2.5L, "2.5"},
      {'.', 1.5e20L, "1.5E20"},
      // not numbers
      {',', Limits::infinity(), "INF"},
      {',', -Limits::infinity(), "-INF"},
      {',', Limits::quiet_NaN(), "NAN"},
  };
  for (const TWriteCase& Case : Cases) {
    SetDecSepOverride(Case.Sep);
    EXPECT_EQ(FloatToStr(Case.Value), Case.Text)
        << "value " << Case.Value << " with DecSep " << Case.Sep;
  }
}

// An extended value from its 64-bit significand and its sign-and-exponent word.
Extended FromBits(uint64_t Significand, uint16_t SignExponent) {
  unsigned char Bytes[sizeof(Extended)] = {};
  std::memcpy(Bytes, &Significand, sizeof Significand);
  std::memcpy(Bytes + sizeof Significand, &SignExponent, sizeof SignExponent);
  Extended V;
  std::memcpy(&V, Bytes, sizeof V);
  return V;
}

struct TBitsCase {
  const char* Name;
  uint64_t Significand;
  uint16_t SignExponent;
  std::string Text;
};

// Bit patterns no arithmetic of the calculator makes, but which a value may still hold.
TEST_F(ConversionTest, FloatToStrReadsOddBitPatternsAsTheFpuDoes) {
  const TBitsCase Cases[] = {
      {"signalling NaN", 0x8000000000000001, 0x7FFF, "NAN"},
      {"unnormal", 0x4000000000000000, 0x3FFF, "NAN"},
      {"pseudo-infinity", 0, 0x7FFF, "NAN"},
      {"pseudo-denormal", 0x8000000000000001, 0, "3,36210314311209E-4932"},
  };
  for (const TBitsCase& Case : Cases) {
    EXPECT_EQ(FloatToStr(FromBits(Case.Significand, Case.SignExponent)), Case.Text) << Case.Name;
    EXPECT_EQ(std::fetestexcept(StandardFlags), 0) << Case.Name << " left a flag set";
  }
}

TEST_F(ConversionTest, ConversionsRoundToNearestAndGiveTheCallerItsEnvironmentBack) {
  std::feraiseexcept(FE_DIVBYZERO);
  std::fesetround(FE_DOWNWARD);
  const Extended Tenth = StrToFloat("0,1");
  // Rounded down, the 18 digits would end in 4999 and the 15 in 5.
  const std::string Text = FloatToStr(1.234567890123454999996L);
  const int Rounding = std::fegetround();
  const int Flags = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(Tenth, 0.1L);
  EXPECT_EQ(Text, "1,23456789012346");
  EXPECT_EQ(Rounding, FE_DOWNWARD);
  EXPECT_EQ(Flags, FE_DIVBYZERO);
}

TEST_F(ConversionTest, ConversionsMaskExceptionsTheCallerUnmasked) {
  feenableexcept(FE_ALL_EXCEPT);
  // Unmasked, any of these would stop the program with SIGFPE.
  EXPECT_THROW(StrToFloat("1E4933"), EConvertError);
  const bool ReadTiny = StrToFloat("1E-5000") == 0;
  const bool ReadTenth = StrToFloat("0,1") == 0.1L;
  const std::string Text = FloatToStr(0.1L);
  fedisableexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(ReadTiny);
  EXPECT_TRUE(ReadTenth);
  EXPECT_EQ(Text, "0,1");
}

// Windows may start a program with the x87 unit rounding to 53 bits; each routine sets the
// full 64-bit significand itself and gives the caller its own precision back.
TEST_F(ConversionTest, RoutinesUseTheFullSignificandWhateverTheCallerSet) {
  const uint16_t Callers = X87ControlWord();
  const uint16_t Rounds53 = static_cast<uint16_t>((Callers & ~0x0300) | 0x0200);
  SetX87ControlWord(Rounds53);
  // Each of these comes out otherwise at 53 bits.
  const bool ReadAll =
      StrToFloat("0,9999999999999999999") == 0x1.fffffffffffffffcp-1L;  // 1 - 2^-63
  const std::string Written = FloatToStr(0x1.c381e88e718191fap0L);      // 53 bits: ...183
  const bool RootOfTwo = Power(2, 0.5L) == 0x1.6a09e667f3bcc908p0L;
  const uint16_t After = X87ControlWord();
  SetX87ControlWord(Callers);
  EXPECT_TRUE(ReadAll);
  EXPECT_EQ(Written, "1,76370099523184");
  EXPECT_TRUE(RootOfTwo);
  EXPECT_EQ(After, Rounds53) << "the caller's control word did not come back";
}

TEST_F(DecSepTest, OverrideWinsOverSourceUntilDropped) {
  SetDecSepSource([] { return '.'; });
  SetDecSepOverride(',');
  EXPECT_EQ(DecSep(), ',');
  SetDecSepOverride(0);
  EXPECT_EQ(DecSep(), '.');
}

TEST_F(DecSepTest, SourceIsAskedAtEveryCall) {
  char Current = '.';
  SetDecSepSource([&Current] { return Current; });
  EXPECT_EQ(DecSep(), '.');
  EXPECT_EQ(StrToFloat("1.5"), 1.5L);
  EXPECT_THROW(StrToFloat("1,5"), EConvertError);
  EXPECT_EQ(FloatToStr(2.5L), "2.5");
  Current = ',';
  EXPECT_EQ(DecSep(), ',');
  EXPECT_EQ(StrToFloat("1,5"), 1.5L);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  EXPECT_EQ(FloatToStr(2.5L), "2,5");
}

TEST_F(DecSepTest, WithoutSourceTheCLocaleDecides) {
  const std::string Saved = std::setlocale(LC_NUMERIC, nullptr);
  const std::vector<std::pair<const char*, char>> Cases = {
      {"C", '.'}, {"ru_RU.UTF-8", ','}, {"de_DE.UTF-8", ','}, {"en_US.UTF-8", '.'}};
  for (const auto& [Locale, Sep] : Cases) {
    if (std::setlocale(LC_NUMERIC, Locale) == nullptr) continue;  // not installed here
    EXPECT_EQ(DecSep(), Sep) << "locale " << Locale;
  }
  std::setlocale(LC_NUMERIC, Saved.c_str());
}

TEST_F(ExtendedTest, PowerIsTheRealPower) {
  struct TPowerCase {
    Extended Base;
    Extended Exponent;
    Extended Want;
  };
  const std::vector<TPowerCase> Cases = {
      {4, 0.5L, 2},    {0.75L, 0.5L, std::sqrt(0.75L)},        {1e-18L, 0.5L, 1e-9L}, {2, 10, 1024},
      {10, -2, 0.01L}, {2, 0.25L, std::sqrt(std::sqrt(2.0L))},
  };
  for (const TPowerCase& Case : Cases) {
    // ln Base carries its rounding into the product, so the exponent scales the error.
    ExpectWithinUlps(Power(Case.Base, Case.Exponent), Case.Want, 16,
                     std::to_string(Case.Base) + " ^ " + std::to_string(Case.Exponent));
  }
  EXPECT_EQ(Power(1, 0.5L), 1);
  EXPECT_EQ(Power(0, 0.5L), 0);
  EXPECT_TRUE(std::isnan(Power(-1, 0.5L)));
}

}  // namespace
