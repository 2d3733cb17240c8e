#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

constexpr std::string::size_type TenMiB = 10 << 20;

// 10^N, exact up to N = 27.
constexpr Extended TenTo(int N) {
  Extended Power = 1;
  for (int I = 0; I < N; ++I) Power *= 10;
  return Power;
}

// N / D rounded once, worked out by the compiler, so that making a test's values raises no
// floating-point flag at run time.
consteval Extended Ratio(Extended N, Extended D) {
  return N / D;
}

// Puts DecSep back to its default: no override, no source.
class DecSepTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetDecSepOverride(0);
    SetDecSepSource(nullptr);
  }
};

// The full 64-bit significand is in force; DecSep is ','.
class ExtendedTest : public DecSepTest {
 protected:
  void SetUp() override {
#if !KVARELON_EXTENDED_PORTABLE
    // The x87 precision control can cut every result to 53 bits whatever the type says.
    ASSERT_EQ(TX87Environment::ControlWord() & 0x0300, 0x0300)
        << "the x87 unit rounds to fewer than 64 significant bits";
#endif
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
      {',', "0,5", Ratio(1, 2)},
      {',', "-2,5", Ratio(-5, 2)},
      {',', "  +1,25E2  ", 125},
      {',', "007,50", Ratio(15, 2)},
      {',', "5,", 5},
      {',', ",5", Ratio(1, 2)},
      {',', "2,5e-3", Ratio(25, 10000)},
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
      {'.', "0.5", Ratio(1, 2)},
      {'.', " -1.5e1 ", -15},
      // the whole number is gathered in extended, then divided by the exact power of ten
      {',', "0,1", Ratio(1, 10)},
      {',', "0,9999999999999999999", Extended::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFE)},  // 1 - 2^-63
      {',', "0,99999999999999999999", 1},
      // below the format: 0, or the smallest subnormal
      {',', "3,7E-4951", ExtendedLimits::MinSubnormal()},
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
  EXPECT_TRUE(SignBit(StrToFloat("-0")));
  EXPECT_FALSE(SignBit(StrToFloat("+0")));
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

// Within Ulps units in the last place of a normal Want. Two values that close differ
// exactly, so the comparison raises no flag and leaves the flags to the conversion under test.
void ExpectWithinUlps(Extended Got, Extended Want, int Ulps, const std::string& Label) {
  int Exponent = 0;
  Frexp(Want, &Exponent);
  const Extended Ulp = Ldexp(Extended(1), Exponent - 64);
  EXPECT_TRUE(Abs(Got - Want) <= Ulps * Ulp)
      << Label << " gave " << FloatToStr(Got) << ", not " << FloatToStr(Want);
}

TEST_F(ConversionTest, StrToFloatScalesByFarPowersOfTenSoundly) {
  const Extended Ten28th = Extended::FromBits(0x3FA1, 0xFD87B5F28300CA0E);  // 1e-28
  const Extended Ten4932 = Extended::FromBits(0x7FFE, 0xD72CB2A95C7EF6CD);  // 1e4932
  const std::vector<std::pair<std::string, Extended>> Cases = {
      {"1E-28", Ten28th},
      {"0,0000000000000000000000000001", Ten28th},
      {"1E4932", Ten4932},
      {"1,18E4932", Extended::FromBits(0x7FFE, 0xFDE7F18A68067525)},  // 1.18e4932
      {"0,1E4933", Ten4932},
      {"123456789E-4939", Extended::FromBits(0x0002, 0xEB023965867999E3)},  // 1.23456789e-4931
      // more digits than the format can hold, scaled back into it
      {"1" + std::string(5000, '0') + "E-5000", 1},
      {"0," + std::string(5000, '0') + "25E5000", Ratio(1, 4)},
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
  const Extended Drift = Ratio(1, Extended(1000000000000000LL));
  EXPECT_LE(Abs(StrToFloat("0," + Nines) - 1), Drift);
  EXPECT_LE(Abs(StrToFloat(Nines + "E-" + std::to_string(TenMiB)) - 1), Drift);
}

struct TWriteCase {
  char Sep;
  Extended Value;
  std::string Text;
};

TEST_F(ConversionTest, FloatToStrWritesTheGeneralFormat) {
  const std::vector<TWriteCase> Cases = {
      {',', Ratio(5, 2), "2,5"},
      {',', Ratio(1, 10000), "0,0001"},
      {',', Ratio(1, 100000), "1E-5"},
      {',', Extended(123456789012345678LL), "1,23456789012346E17"},
      {',', Ratio(-2, 10), "-0,2"},
      // zero, and all below the normal range
      {',', 0, "0"},
      {',', -Extended(0), "0"},
      {',', ExtendedLimits::MinSubnormal(), "0"},
      {',', Extended::FromBits(0x8000, 0x7DA2B9B0BA196EFF), "0"},  // -3.3e-4932
      {',', ExtendedLimits::MinNormal(), "3,36210314311209E-4932"},
      // fixed notation from 1E-4 up to below 1E15, after rounding
      {',', 100, "100"},
      {',', Ratio(123, 1000000), "0,000123"},
      {',', Ratio(Extended(999999999999999999LL), TenTo(22)), "0,0001"},
      {',', Extended::FromBits(0x3FFE, 0xAAAAAAAAAAAAAAAB), "0,666666666666667"},  // 2/3
      {',', Extended(999999999999999LL), "999999999999999"},
      {',', Ratio(Extended(200000000000001LL), 2), "100000000000001"},
      // scientific notation outside it
      {',', Ratio(Extended(999999999999999LL), TenTo(19)), "9,99999999999999E-5"},
      {',', Ratio(Extended(1999999999999999LL), 2), "1E15"},
      {',', Ratio(15, TenTo(11)), "1,5E-10"},
      {',', -TenTo(20), "-1E20"},
      {',', Extended::FromBits(0x414B, 0x924D692CA61BE758), "1E100"},  // 1e100
      {',', ExtendedLimits::Max(), "1,18973149535723E4932"},
      // 18 digits first, then 15: the rounding is done twice
      {',', Extended::FromBits(0x3FFF, 0x9E06521462CF9B18),
       "1,23456789012346"},  // 1.2345...4999996
      {',', Ratio(Extended(12345678901234549LL), TenTo(16)), "1,23456789012345"},
      // the separator is DecSep
      {'.', Ratio(5, 2), "2.5"},
      {'.', 15 * TenTo(19), "1.5E20"},
      // not numbers
      {',', ExtendedLimits::Infinity(), "INF"},
      {',', -ExtendedLimits::Infinity(), "-INF"},
      {',', ExtendedLimits::QuietNaN(), "NAN"},
  };
  for (const TWriteCase& Case : Cases) {
    SetDecSepOverride(Case.Sep);
    EXPECT_EQ(FloatToStr(Case.Value), Case.Text)
        << "value " << testing::PrintToString(Case.Value) << " with DecSep " << Case.Sep;
  }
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
    EXPECT_EQ(FloatToStr(Extended::FromBits(Case.SignExponent, Case.Significand)), Case.Text)
        << Case.Name;
    EXPECT_EQ(std::fetestexcept(StandardFlags), 0) << Case.Name << " left a flag set";
  }
}

// 1,234567890123454999996: rounded down, its 18 digits would end in 4999 and the 15 in 5.
constexpr Extended NearlyHalfUp = Extended::FromBits(0x3FFF, 0x9E06521462CF9B18);
constexpr Extended Tenth = Extended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);  // 0.1

TEST_F(ConversionTest, ConversionsRoundToNearestAndGiveTheCallerItsEnvironmentBack) {
  std::feraiseexcept(FE_DIVBYZERO);
  std::fesetround(FE_DOWNWARD);
  const Extended Read = StrToFloat("0,1");
  const std::string Text = FloatToStr(NearlyHalfUp);
  const int Rounding = std::fegetround();
  const int Flags = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(Read, Tenth);
  EXPECT_EQ(Text, "1,23456789012346");
  EXPECT_EQ(Rounding, FE_DOWNWARD);
  EXPECT_EQ(Flags, FE_DIVBYZERO);
}

#if !KVARELON_EXTENDED_PORTABLE
// The x87 unit's and SSE's rules, as a caller may leave them: what the guard must set for its
// calculation and give back after it, exception flags included.
struct TCallersRules {
  uint16_t ControlWord;
  uint32_t Mxcsr;
  uint16_t Flags;  // the x87 status word's exception flags
  bool operator==(const TCallersRules&) const = default;
};

TCallersRules CallersRules() {
  return {TX87Environment::ControlWord(), TX87Environment::Mxcsr(),
          static_cast<uint16_t>(TX87Environment::StatusWord() & 0x3F)};
}

std::string Described(const TCallersRules& Rules) {
  char Text[80];
  std::snprintf(Text, sizeof Text, "x87 control %04X, flags %02X, MXCSR %08X", Rules.ControlWord,
                Rules.Flags, static_cast<unsigned>(Rules.Mxcsr));
  return Text;
}

// Every combination of x87 rounding (4) and precision (24, 53 and 64 bits: Windows may start a
// program with 53), SSE rounding (4), with and without exception flags raised in both units:
// each routine computes as under the default rules and leaves the caller's exactly as they
// were. Each routine's result here comes out otherwise at 53 bits.
TEST_F(ConversionTest, RoutinesGiveEveryCallerItsRulesBack) {
  const TCallersRules Default = CallersRules();
  const std::vector<std::pair<const char*, std::function<bool()>>> Routines = {
      {"StrToFloat", [] { return StrToFloat("0,1") == Tenth; }},
      {"StrToFloat of 1 - 2^-63",
       [] {
         return StrToFloat("0,9999999999999999999") ==
                Extended::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFE);
       }},
      {"FloatToStr", [] { return FloatToStr(NearlyHalfUp) == "1,23456789012346"; }},
      {"FloatToStr of 1.7637009952318",  // 53 bits: ...183
       [] {
         return FloatToStr(Extended::FromBits(0x3FFF, 0xE1C0F44738C0C8FD)) == "1,76370099523184";
       }},
      {"Power",
       [] {
         return Power(2, Extended::FromBits(0x3FFE, ExtendedIntegerBit)) ==  // 2^0.5
                Extended::FromBits(0x3FFF, 0xB504F333F9DE6484);
       }},
  };
  for (const uint16_t Rounding : {0x0000, 0x0400, 0x0800, 0x0C00}) {
    for (const uint16_t Precision : {0x0000, 0x0200, 0x0300}) {
      for (const uint32_t SseRounding : {0x0000u, 0x2000u, 0x4000u, 0x6000u}) {
        for (const bool Raised : {false, true}) {
          for (const auto& [Name, Computes] : Routines) {
            TX87Environment::SetControlWord(
                static_cast<uint16_t>((Default.ControlWord & ~0x0F00) | Rounding | Precision));
            TX87Environment::SetMxcsr((Default.Mxcsr & ~0x6000u) | SseRounding);
            if (Raised) {
              std::feraiseexcept(FE_DIVBYZERO | FE_INEXACT);
              TX87Environment::SetMxcsr(TX87Environment::Mxcsr() | 0x05);  // invalid, zero divide
            }
            const TCallersRules Callers = CallersRules();
            const bool Right = Computes();
            const TCallersRules After = CallersRules();
            std::feclearexcept(FE_ALL_EXCEPT);
            TX87Environment::SetControlWord(Default.ControlWord);
            TX87Environment::SetMxcsr(Default.Mxcsr);
            EXPECT_TRUE(Right) << Name << " under " << Described(Callers);
            EXPECT_EQ(After, Callers)
                << Name << " left " << Described(After) << " after " << Described(Callers);
          }
        }
      }
    }
  }
}

TEST_F(ConversionTest, ConversionsMaskExceptionsTheCallerUnmasked) {
  const uint16_t Control = TX87Environment::ControlWord();
  const uint32_t Mxcsr = TX87Environment::Mxcsr();
  TX87Environment::SetControlWord(static_cast<uint16_t>(Control & ~0x3F));
  TX87Environment::SetMxcsr(Mxcsr & ~0x1F80u);
  // Unmasked, any of these would stop the program with SIGFPE.
  EXPECT_THROW(StrToFloat("1E4933"), EConvertError);
  const bool ReadTiny = StrToFloat("1E-5000") == 0;
  const bool ReadTenth = StrToFloat("0,1") == Tenth;
  const std::string Text = FloatToStr(Tenth);
  TX87Environment::SetControlWord(Control);
  TX87Environment::SetMxcsr(Mxcsr);
  EXPECT_TRUE(ReadTiny);
  EXPECT_TRUE(ReadTenth);
  EXPECT_EQ(Text, "0,1");
}
#endif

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
  EXPECT_EQ(StrToFloat("1.5"), Ratio(3, 2));
  EXPECT_THROW(StrToFloat("1,5"), EConvertError);
  EXPECT_EQ(FloatToStr(Ratio(5, 2)), "2.5");
  Current = ',';
  EXPECT_EQ(DecSep(), ',');
  EXPECT_EQ(StrToFloat("1,5"), Ratio(3, 2));
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  EXPECT_EQ(FloatToStr(Ratio(5, 2)), "2,5");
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
  const Extended Half = Ratio(1, 2);
  const Extended Quarter = Ratio(1, 4);
  const std::vector<TPowerCase> Cases = {
      {4, Half, 2},
      {Ratio(3, 4), Half, Sqrt(Ratio(3, 4))},
      {Ratio(1, Extended(1000000000000000000LL)), Half, Ratio(1, 1000000000)},
      {2, 10, 1024},
      {10, -2, Ratio(1, 100)},
      {2, Quarter, Sqrt(Sqrt(Extended(2)))},
  };
  for (const TPowerCase& Case : Cases) {
    // ln Base carries its rounding into the product, so the exponent scales the error.
    ExpectWithinUlps(Power(Case.Base, Case.Exponent), Case.Want, 16,
                     FloatToStr(Case.Base) + " ^ " + FloatToStr(Case.Exponent));
  }
  EXPECT_EQ(Power(1, Half), 1);
  EXPECT_EQ(Power(0, Half), 0);
  EXPECT_TRUE(IsNaN(Power(-1, Half)));
}

}  // namespace
