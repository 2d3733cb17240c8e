#include "SysUtils.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <utility>

#include "platform/DecimalDigits.h"
#include "platform/ExtendedMath.h"

namespace {

using DecimalDigitsDetail::TDecimal;

std::function<char()>& DecSepSource() {
  static std::function<char()> Source;
  return Source;
}

[[noreturn]] void ThrowNotANumber() {
  throw EConvertError("not a valid floating point value");
}

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// 10^0 .. 10^27: all exact, since 5^27 < 2^64.
constexpr int ExactPow10Max = 27;
constexpr std::array<Extended, ExactPow10Max + 1> ExactPow10 = [] {
  std::array<Extended, ExactPow10Max + 1> Powers{};
  Extended Power = 1;
  for (Extended& P : Powers) {
    P = Power;
    Power *= 10;
  }
  return Powers;
}();

// The digits read so far, as one whole number Whole * 2^Shift. Whole is gathered by
// Whole * 10 + digit, each step rounded to Extended. Once it passes 2^16000 a digit lies far
// below its last bit and changes nothing, so from there on only the factor 10 counts, and
// Whole is scaled down by an exact power of two to stay inside the format; rounding to a
// binary format does not care about that scale, so every step rounds as it would unscaled.
class TDigits {
 public:
  void Add(int Digit) {
    Whole *= 10;
    if (Shift == 0) Whole += Digit;
    if (Whole >= TooLarge) {
      Whole = Ldexp(Whole, -TooLargeExp);
      Shift += TooLargeExp;
    }
  }

  // Whole * 2^Shift / 10^Pow10.
  Extended Scaled(long long Pow10) const {
    if (Whole == 0) return 0;
    if (Shift == 0 && Pow10 >= 0 && Pow10 <= ExactPow10Max) return Whole / ExactPow10[Pow10];
    if (Shift == 0 && Pow10 < 0 && -Pow10 <= ExactPow10Max) return Whole * ExactPow10[-Pow10];
    return ScaledFar(Pow10);
  }

 private:
  static constexpr int TooLargeExp = 16000;
  static constexpr Extended TooLarge =
      Extended::FromBits(ExtendedBias + TooLargeExp, ExtendedIntegerBit);  // 2^16000

  // Scales by an inexact power of ten. Splitting 10^-Pow10 into 2^-Pow10 (exact, kept
  // apart as a binary exponent) and 5^-Pow10 (applied in steps that stay inside the format,
  // renormalising after each) avoids a spurious overflow or underflow of any partial
  // result; one step covers every scaling a text of sane length can ask for. The powers of
  // five and the partial results are carried in double extended, so only the last step
  // rounds to Extended.
  Extended ScaledFar(long long Pow10) const {
    int WholeExp = 0;
    TDoubleExtended Fraction{Frexp(Whole, &WholeExp)};  // in [0.5, 1)
    const long long BinaryExp = WholeExp + Shift;
    // The value lies within a factor of 2 below 10^Magnitude, so far outside the format
    // the answer is plain without scaling step by step.
    constexpr Extended Log10Of2 = Extended::FromBits(0x3FFD, 0x9A209A84FBCFF799);  // 0.30103
    const Extended Magnitude = Extended(BinaryExp) * Log10Of2 - Extended(Pow10);
    if (Magnitude > 4940) return ExtendedLimits::Infinity();
    if (Magnitude < -4960) return 0;
    constexpr long long FiveStep = 6000;  // 5^6000 is about 10^4194
    long long FivesLeft = -Pow10;
    long long TwoExp = BinaryExp - Pow10;
    while (FivesLeft != 0) {
      const long long Step = std::clamp(FivesLeft, -FiveStep, FiveStep);
      const TDoubleExtended Factor =
          WidePower(TDoubleExtended{5}, static_cast<unsigned>(Step > 0 ? Step : -Step));
      Fraction = Step > 0 ? Fraction * Factor : Fraction / Factor;
      int StepExp = 0;
      Fraction.Hi = Frexp(Fraction.Hi, &StepExp);
      Fraction.Lo = Ldexp(Fraction.Lo, -StepExp);
      TwoExp += StepExp;
      FivesLeft -= Step;
    }
    // The magnitude test bounds TwoExp to about +-16500.
    return Ldexp(Fraction.Hi, static_cast<int>(TwoExp));
  }

  Extended Whole = 0;
  long long Shift = 0;
};

// Exponents are read up to this and no further: anything larger already leaves the format.
constexpr long long ExponentCap = 1'000'000'000'000'000;

class TNumberReader {
 public:
  TNumberReader(const std::string& S, char Sep) : FText(S), FSep(Sep) {}

  Extended Read() {
    SkipBlanks();
    const bool Negative = At('-');
    if (Negative || At('+')) ++FPos;
    const long long Decimals = ReadMantissa();
    const long long Exponent = ReadExponent();
    SkipBlanks();
    if (FPos != FText.size()) ThrowNotANumber();
    const Extended Value = FDigits.Scaled(Decimals - Exponent);
    if (IsInf(Value)) ThrowNotANumber();
    return Negative ? -Value : Value;
  }

 private:
  bool At(char C) const { return FPos < FText.size() && FText[FPos] == C; }
  bool AtDigit() const { return FPos < FText.size() && IsDigit(FText[FPos]); }
  int TakeDigit() { return FText[FPos++] - '0'; }

  void SkipBlanks() {
    while (At(' ')) ++FPos;
  }

  // Digits with at most one separator; gives the count of digits after the separator.
  long long ReadMantissa() {
    bool Seen = false;
    for (; AtDigit(); Seen = true) FDigits.Add(TakeDigit());
    long long Decimals = 0;
    if (At(FSep)) {
      ++FPos;
      Seen = true;
      for (; AtDigit(); ++Decimals) FDigits.Add(TakeDigit());
    }
    if (!Seen) ThrowNotANumber();
    return Decimals;
  }

  // E or e, an optional sign and digits that may be missing; no exponent reads as 0.
  long long ReadExponent() {
    if (!At('E') && !At('e')) return 0;
    ++FPos;
    const bool Negative = At('-');
    if (Negative || At('+')) ++FPos;
    long long Exponent = 0;
    while (AtDigit()) Exponent = std::min(Exponent * 10 + TakeDigit(), ExponentCap);
    return Negative ? -Exponent : Exponent;
  }

  const std::string& FText;
  const char FSep;
  std::string::size_type FPos = 0;
  TDigits FDigits;
};

std::string FixedText(const TDecimal& D, char Sep) {
  if (D.Exponent <= 0) return std::string{'0', Sep} + std::string(-D.Exponent, '0') + D.Digits;
  const auto Whole = static_cast<std::string::size_type>(D.Exponent);
  if (D.Digits.size() <= Whole) return D.Digits + std::string(Whole - D.Digits.size(), '0');
  return D.Digits.substr(0, Whole) + Sep + D.Digits.substr(Whole);
}

std::string ScientificText(const TDecimal& D, char Sep) {
  std::string Text(1, D.Digits[0]);
  if (D.Digits.size() > 1) Text += Sep + D.Digits.substr(1);
  return Text + "E" + std::to_string(D.Exponent - 1);
}

}  // namespace

char DecSep() {
  if (DecSepSource()) return DecSepSource()();
  return std::localeconv()->decimal_point[0];
}

std::function<char()> SetDecSepSource(std::function<char()> Source) {
  return std::exchange(DecSepSource(), std::move(Source));
}

Extended StrToFloat(const std::string& S) {
  const char Sep = DecSep();
  return Calculate([&S, Sep] { return TNumberReader(S, Sep).Read(); });
}

std::string FloatToStr(Extended V) {
  // One addition gives every bit pattern the reading the x87 unit gives it: the patterns it
  // does not support become NaN and a pseudo-denormal a proper number, which is what the
  // printing below understands. A signalling NaN raises its flag here, under the guard.
  const Extended Value = Calculate([](Extended X) { return X + 0; }, V);
  switch (Classify(Value)) {
    case TExtendedClass::NaN:
      return "NAN";
    case TExtendedClass::Infinite:
      return SignBit(Value) ? "-INF" : "INF";
    case TExtendedClass::Zero:
    case TExtendedClass::Subnormal:
      return "0";
    case TExtendedClass::Normal:
      break;
  }
  const TDecimal D = DecimalDigitsDetail::RoundedDecimal(Value);
  const char Sep = DecSep();
  std::string Text = SignBit(Value) ? "-" : "";
  Text += D.Exponent >= -3 && D.Exponent <= 15 ? FixedText(D, Sep) : ScientificText(D, Sep);
  return Text;
}

Extended Power(Extended Base, Extended Exponent) {
  return Calculate([](Extended B, Extended E) { return Exp(E * Ln(B)); }, Base, Exponent);
}
