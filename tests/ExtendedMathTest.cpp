#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ExtendedMath.h"

namespace {

using Limits = std::numeric_limits<Extended>;

// The routines run under the guard, as the number routines call them.
class ExtendedMathTest : public ::testing::Test {
 protected:
  TFloatEnvironment Environment;
};

struct TFunctionCase {
  const char* Name;
  Extended X;
  Extended Want;  // the exact value rounded to nearest, worked out to 80 digits
};

TEST_F(ExtendedMathTest, LnIsCorrectlyRounded) {
  const std::vector<TFunctionCase> Cases = {
      {"2", 2, 0x1.62e42fefa39ef358p-1L},
      {"10", 10, 0x1.26bb1bbb5551582ep1L},
      {"0.5", 0.5L, -0x1.62e42fefa39ef358p-1L},
      {"1", 1, 0},
      // next to 1, where ln x is about x - 1
      {"1 + 2^-63", 0x1.0000000000000002p0L, 0x1.fffffffffffffffep-64L},
      {"1 - 2^-64", 0x1.fffffffffffffffep-1L, -0x1p-64L},
      // 1 - x^2 of a speed next to 1
      {"3e-12", 0x1.a636641c4df19a64p-39L, -0x1.a884bf1e52f6f9aep4L},
      // the ends of the format
      {"1e4000", 0x1.a3750647fcab18c2p13287L, 0x1.1fd2b914f151701cp13L},
      {"smallest subnormal", Limits::denorm_min(), -0x1.6436716d5406e6d8p13L},
      {"largest", Limits::max(), 0x1.62e42fefa39ef358p13L},
  };
  for (const TFunctionCase& Case : Cases) {
    EXPECT_EQ(Ln(Case.X), Case.Want) << "ln " << Case.Name;
  }
}

TEST_F(ExtendedMathTest, ExpIsCorrectlyRounded) {
  const std::vector<TFunctionCase> Cases = {
      {"0", 0, 1},
      {"1", 1, 0x1.5bf0a8b145769536p1L},
      {"-1", -1, 0x1.78b56362cef37c6ap-2L},
      {"0.5", 0.5L, 0x1.a61298e1e069bc98p0L},
      {"-13.8", -0x1.b99999999999999ap3L, 0x1.10a1a9ca5a41d18cp-20L},
      {"700", 700, 0x1.d945df4f8ec8e230p1009L},
      {"2^-70", 0x1p-70L, 1},
      // the ends of the format
      {"11356.5", 11356.5L, 0x1.f427b74653baed1ap16383L},
      {"-11355", -11355, 0x1.259ef1570032b38ap-16382L},
  };
  for (const TFunctionCase& Case : Cases) {
    EXPECT_EQ(Exp(Case.X), Case.Want) << "exp " << Case.Name;
  }
}

TEST_F(ExtendedMathTest, LnAndExpAnswerTheEdgesOfTheRealLine) {
  EXPECT_EQ(Ln(0), -Limits::infinity());
  EXPECT_EQ(Ln(Limits::infinity()), Limits::infinity());
  EXPECT_TRUE(std::isnan(Ln(-1)));
  EXPECT_TRUE(std::isnan(Ln(-Limits::infinity())));
  EXPECT_TRUE(std::isnan(Ln(Limits::quiet_NaN())));
  EXPECT_EQ(Exp(11357), Limits::infinity());
  EXPECT_EQ(Exp(Limits::infinity()), Limits::infinity());
  EXPECT_EQ(Exp(-11500), 0);
  EXPECT_EQ(Exp(-Limits::infinity()), 0);
  EXPECT_TRUE(std::isnan(Exp(Limits::quiet_NaN())));
}

TEST_F(ExtendedMathTest, DoubleExtendedCarriesTheBitsExtendedLoses) {
  const TDoubleExtended Third = TDoubleExtended{1} / TDoubleExtended{3};
  const TDoubleExtended One = Third * TDoubleExtended{3};
  EXPECT_EQ(One.Hi, 1);
  EXPECT_LE(std::fabs(One.Lo), 0x1p-125L);
  // 1 + 2^-100 - 1 is lost in Extended and kept here.
  const TDoubleExtended Tiny =
      (TDoubleExtended{1} + TDoubleExtended{0x1p-100L}) - TDoubleExtended{1};
  EXPECT_EQ(Tiny.Hi, 0x1p-100L);
  EXPECT_EQ(Tiny.Lo, 0);
}

TEST_F(ExtendedMathTest, WidePowerOfFive) {
  // 5^27 is the largest power of five with 64 bits.
  const TDoubleExtended Exact = WidePower(TDoubleExtended{5}, 27);
  EXPECT_EQ(Exact.Hi, 7450580596923828125.0L);
  EXPECT_EQ(Exact.Lo, 0);
  EXPECT_EQ(WidePower(TDoubleExtended{5}, 6000).Hi, 0x1.7ba94e2ab2337b04p13931L);
  EXPECT_EQ(WidePower(TDoubleExtended{5}, 0).Hi, 1);
}

}  // namespace
