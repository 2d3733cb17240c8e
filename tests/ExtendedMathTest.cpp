#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ExtendedMath.h"
#include "platform/SysUtils.h"

namespace {

// The routines run inside a calculation, as the number routines call them.
Extended CalcLn(Extended X) {
  return Calculate(Ln, X);
}
Extended CalcExp(Extended X) {
  return Calculate(Exp, X);
}
Extended CalcTanDegrees(Extended X) {
  return Calculate(TanDegrees, X);
}
Extended CalcAtanDegrees(Extended X) {
  return Calculate(AtanDegrees, X);
}
TDoubleExtended CalcWidePower(TDoubleExtended Base, unsigned N) {
  return Calculate(WidePower, Base, N);
}

Extended TwoTo(int N) {
  return Ldexp(Extended(1), N);
}

struct TFunctionCase {
  const char* Name;
  Extended X;
  Extended Want;  // the exact value rounded to nearest, worked out to 80 digits; by its bits
};

TEST(ExtendedMathTest, LnIsCorrectlyRounded) {
  const std::vector<TFunctionCase> Cases = {
      {"2", 2, Extended::FromBits(0x3FFE, 0xB17217F7D1CF79AC)},
      {"10", 10, Extended::FromBits(0x4000, 0x935D8DDDAAA8AC17)},
      {"0.5", Extended(1) / 2, Extended::FromBits(0xBFFE, 0xB17217F7D1CF79AC)},
      {"1", 1, 0},
      // next to 1, where ln x is about x - 1
      {"1 + 2^-63", Extended::FromBits(0x3FFF, 0x8000000000000001),
       Extended::FromBits(0x3FBF, 0xFFFFFFFFFFFFFFFF)},
      {"1 - 2^-64", Extended::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFF), -TwoTo(-64)},
      // 1 - x^2 of a speed next to 1
      {"3e-12", Extended::FromBits(0x3FD8, 0xD31B320E26F8CD32),
       Extended::FromBits(0xC003, 0xD4425F8F297B7CD7)},
      // the ends of the format
      {"1e4000", Extended::FromBits(0x73E6, 0xD1BA8323FE558C61),
       Extended::FromBits(0x400C, 0x8FE95C8A78A8B80E)},
      {"smallest subnormal", ExtendedLimits::MinSubnormal(),
       Extended::FromBits(0xC00C, 0xB21B38B6AA03736C)},
      {"largest", ExtendedLimits::Max(), Extended::FromBits(0x400C, 0xB17217F7D1CF79AC)},
  };
  for (const TFunctionCase& Case : Cases) {
    EXPECT_EQ(CalcLn(Case.X), Case.Want) << "ln " << Case.Name;
  }
}

TEST(ExtendedMathTest, ExpIsCorrectlyRounded) {
  const std::vector<TFunctionCase> Cases = {
      {"0", 0, 1},
      {"1", 1, Extended::FromBits(0x4000, 0xADF85458A2BB4A9B)},
      {"-1", -1, Extended::FromBits(0x3FFD, 0xBC5AB1B16779BE35)},
      {"0.5", Extended(1) / 2, Extended::FromBits(0x3FFF, 0xD3094C70F034DE4C)},
      {"-13.8", Extended::FromBits(0xC002, 0xDCCCCCCCCCCCCCCD),
       Extended::FromBits(0x3FEB, 0x8850D4E52D20E8C6)},
      {"700", 700, Extended::FromBits(0x43F0, 0xECA2EFA7C7647118)},
      {"2^-70", TwoTo(-70), 1},
      // the ends of the format
      {"11356.5", Extended(22713) / 2, Extended::FromBits(0x7FFE, 0xFA13DBA329DD768D)},
      {"-11355", -11355, Extended::FromBits(0x0001, 0x92CF78AB801959C5)},
  };
  for (const TFunctionCase& Case : Cases) {
    EXPECT_EQ(CalcExp(Case.X), Case.Want) << "exp " << Case.Name;
  }
}

TEST(ExtendedMathTest, LnAndExpAnswerTheEdgesOfTheRealLine) {
  const Extended Infinity = ExtendedLimits::Infinity();
  EXPECT_EQ(CalcLn(0), -Infinity);
  EXPECT_EQ(CalcLn(Infinity), Infinity);
  EXPECT_TRUE(IsNaN(CalcLn(-1)));
  EXPECT_TRUE(IsNaN(CalcLn(-Infinity)));
  EXPECT_TRUE(IsNaN(CalcLn(ExtendedLimits::QuietNaN())));
  EXPECT_EQ(CalcExp(11357), Infinity);
  EXPECT_EQ(CalcExp(Infinity), Infinity);
  EXPECT_EQ(CalcExp(-11500), 0);
  EXPECT_EQ(CalcExp(-Infinity), 0);
  EXPECT_TRUE(IsNaN(CalcExp(ExtendedLimits::QuietNaN())));
}

TEST(ExtendedMathTest, TanDegreesIsCorrectlyRounded) {
  const std::vector<TFunctionCase> Cases = {
      {"0", 0, 0},
      {"45", 45, 1},
      {"30", 30, Extended::FromBits(0x3FFE, 0x93CD3A2C8198E269)},
      {"-30", -30, Extended::FromBits(0xBFFE, 0x93CD3A2C8198E269)},
      {"60", 60, Extended::FromBits(0x3FFF, 0xDDB3D742C265539E)},
      // on either side of 45°, where the complement takes over
      {"44.9", Extended::FromBits(0x4004, 0xB39999999999999A),
       Extended::FromBits(0x3FFE, 0xFF1BA2718FBC348D)},
      {"45.1", Extended::FromBits(0x4004, 0xB466666666666666),
       Extended::FromBits(0x3FFF, 0x807294FDCA0AEE29)},
      // near 0, where tan x is about x·π/180, and next to 90°
      {"0.001", Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B),
       Extended::FromBits(0x3FEF, 0x9268A909097D352D)},
      {"1e-10", Extended::FromBits(0x3FDD, 0xDBE6FECEBDEDD5BF),
       Extended::FromBits(0x3FD7, 0xF5A21D049850F73B)},
      {"89.999999", Extended::FromBits(0x4005, 0xB3FFFFDE7210BE94),
       Extended::FromBits(0x4018, 0xDA90E8E0D566DE7D)},
  };
  for (const TFunctionCase& Case : Cases) {
    EXPECT_EQ(CalcTanDegrees(Case.X), Case.Want) << "tan " << Case.Name;
  }
}

TEST(ExtendedMathTest, AtanDegreesIsCorrectlyRounded) {
  const Extended Infinity = ExtendedLimits::Infinity();
  const std::vector<TFunctionCase> Cases = {
      {"0", 0, 0},
      {"1", 1, 45},
      {"infinity", Infinity, 90},
      {"0.5", Extended(1) / 2, Extended::FromBits(0x4003, 0xD485398D30EE1E7F)},
      {"2", 2, Extended::FromBits(0x4004, 0xFDBD63396788F0C0)},
      {"-0.75", -Extended(3) / 4, Extended::FromBits(0xC004, 0x937AC672CF11E181)},
      // where the halvings end
      {"0.2", Extended::FromBits(0x3FFC, 0xCCCCCCCCCCCCCCCD),
       Extended::FromBits(0x4002, 0xB4F57BC0FE29B797)},
      // √3 rounded lies so close that 60° is the nearest
      {"sqrt 3", Extended::FromBits(0x3FFF, 0xDDB3D742C265539E), 60},
      // tiny and huge; from 2^64 on the nearest is 90°
      {"1e-10", Extended::FromBits(0x3FDD, 0xDBE6FECEBDEDD5BF),
       Extended::FromBits(0x3FE3, 0xC4DDE690313762ED)},
      {"1e-4000", Extended::FromBits(0x0C17, 0x9C3D73864F3805C0),
       Extended::FromBits(0x0C1D, 0x8BDF94988513E52E)},
      {"1e10", Extended::FromBits(0x4020, 0x9502F90000000000),
       Extended::FromBits(0x4005, 0xB3FFFFFFCEC8865C)},
      {"2^60", TwoTo(60), Extended::FromBits(0x4005, 0xB3FFFFFFFFFFFFF9)},
      {"2^69", TwoTo(69), 90},
      {"largest", ExtendedLimits::Max(), 90},
  };
  for (const TFunctionCase& Case : Cases) {
    EXPECT_EQ(CalcAtanDegrees(Case.X), Case.Want) << "atan " << Case.Name;
  }
}

TEST(ExtendedMathTest, TanAndAtanDegreesAnswerTheEdgesOfTheirRanges) {
  const Extended Infinity = ExtendedLimits::Infinity();
  EXPECT_EQ(CalcTanDegrees(90), Infinity);
  EXPECT_EQ(CalcTanDegrees(-90), -Infinity);
  EXPECT_EQ(CalcAtanDegrees(-Infinity), -90);
  for (const Extended Outside :
       {Extended(91), Extended(-180), Infinity, ExtendedLimits::QuietNaN()}) {
    EXPECT_TRUE(IsNaN(CalcTanDegrees(Outside))) << FloatToStr(Outside);
  }
  EXPECT_TRUE(IsNaN(CalcAtanDegrees(ExtendedLimits::QuietNaN())));
}

// ln(1 + x), e^x - 1 and γ - 1 near 0, where the plain forms lose their digits, and away from
// it; within two units of the last place of the rounded exact value.
TEST(ExtendedMathTest, OnePlusMinusOneAndTheExcessKeepTheDigitsNearZero) {
  const Extended Tiny = TwoTo(-70);
  const Extended TenBillionth = Extended::FromBits(0x3FDD, 0xDBE6FECEBDEDD5BF);  // 1e-10
  struct TRoutineCase {
    const char* Name;
    Extended (*Routine)(Extended);
    std::vector<TFunctionCase> Cases;
  };
  const std::vector<TRoutineCase> Routines = {
      {"ln(1 + x)",
       LnOnePlus,
       {{"2^-70", Tiny, Tiny},
        {"1e-10", TenBillionth, Extended::FromBits(0x3FDD, 0xDBE6FECE8EB493A6)},
        {"1", 1, Extended::FromBits(0x3FFE, 0xB17217F7D1CF79AC)},
        {"1e10", Extended(10000000000LL), Extended::FromBits(0x4003, 0xB834F15518C27318)}}},
      {"e^x - 1",
       ExpMinusOne,
       {{"2^-70", Tiny, Tiny},
        {"1e-10", TenBillionth, Extended::FromBits(0x3FDD, 0xDBE6FECEED2717D8)},
        {"1", 1, Extended::FromBits(0x3FFF, 0xDBF0A8B145769535)},
        {"100", 100, Extended::FromBits(0x408F, 0x9A4A54D8B8DFA566)},
        {"-1e-10", -TenBillionth, Extended::FromBits(0xBFDD, 0xDBE6FECE8EB493A6)},
        {"-1", -1, Extended::FromBits(0xBFFE, 0xA1D2A7274C4320E5)}}},
      {"γ - 1",
       [](Extended Speed) { return ExcessOfSpeed(Speed).Hi; },
       {{"2^-40", TwoTo(-40), TwoTo(-81)},
        // where even double extended holds no digit of 1 - v²
        {"1e-20", Extended::FromBits(0x3FBC, 0xBCE5086492111AEB),
         Extended::FromBits(0x3F79, 0x8B61313BBABCE2C7)},
        {"1e-10", TenBillionth, Extended::FromBits(0x3FBB, 0xBCE5086492111AEB)},
        {"0.5", Extended(1) / 2, Extended::FromBits(0x3FFC, 0x9E69D1640CC71348)},
        {"1 - 2^-64", 1 - TwoTo(-64), Extended::FromBits(0x401E, 0xB504F332F9DE6485)}}},
  };
  for (const TRoutineCase& Routine : Routines) {
    for (const TFunctionCase& Case : Routine.Cases) {
      const Extended Got = Calculate(Routine.Routine, Case.X);
      EXPECT_LE(Abs(Got - Case.Want), Abs(Case.Want) * TwoTo(-62))
          << Routine.Name << " at " << Case.Name << ": " << FloatToStr(Got);
    }
  }
}

TEST(ExtendedMathTest, DoubleExtendedCarriesTheBitsExtendedLoses) {
  const TDoubleExtended One = Calculate([] {
    const TDoubleExtended Third = TDoubleExtended{1} / TDoubleExtended{3};
    return Third * TDoubleExtended{3};
  });
  EXPECT_EQ(One.Hi, 1);
  EXPECT_LE(Abs(One.Lo), TwoTo(-125));
  // 1 + 2^-100 - 1 is lost in Extended and kept here.
  const TDoubleExtended Tiny = Calculate(
      [] { return (TDoubleExtended{1} + TDoubleExtended{TwoTo(-100)}) - TDoubleExtended{1}; });
  EXPECT_EQ(Tiny.Hi, TwoTo(-100));
  EXPECT_EQ(Tiny.Lo, 0);
}

TEST(ExtendedMathTest, WidePowerOfFive) {
  // 5^27 is the largest power of five with 64 bits.
  const TDoubleExtended Exact = CalcWidePower(TDoubleExtended{5}, 27);
  EXPECT_EQ(Exact.Hi, Extended(7450580596923828125ULL));
  EXPECT_EQ(Exact.Lo, 0);
  EXPECT_EQ(CalcWidePower(TDoubleExtended{5}, 6000).Hi,
            Extended::FromBits(0x766A, 0xBDD4A7155919BD82));  // 0x1.7ba94e2ab2337b04p13931
  EXPECT_EQ(CalcWidePower(TDoubleExtended{5}, 0).Hi, 1);
}

}  // namespace
