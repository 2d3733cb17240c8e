#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ExtendedMath.h"

namespace {

// The routines run inside a calculation, as the number routines call them.
Extended CalcLn(Extended X) {
  return Calculate(Ln, X);
}
Extended CalcExp(Extended X) {
  return Calculate(Exp, X);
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
