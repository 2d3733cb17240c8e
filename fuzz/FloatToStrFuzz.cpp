// The number-to-text conversion on every 80-bit pattern (the x87's unsupported encodings
// included) and on what StrToFloat reads from any text. Its text must follow the general
// format; a normal value must come out with the digits that rounding its 18 correctly rounded
// digits (the C library's) to 15, half up, gives, and read back with StrToFloat it must print
// the same again; and the conversion must leave the floating-point environment as it found it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

constexpr unsigned ExponentOnes = 0x7FFF;
// The decimal exponents E (value 0.d1d2... * 10^E) that fixed notation covers.
constexpr int FixedLeast = -3;
constexpr int FixedMost = 15;
constexpr size_t MostDigits = 15;
// The largest and the smallest normal Extended are about 1.19e4932 and 3.36e-4932.
constexpr int MostScientificExponent = 4932;

// An 80-bit pattern taken apart by its bytes, so that no floating-point operation touches
// the value before FloatToStr has had it.
struct TBits {
  bool Negative = false;
  unsigned Exponent = 0;
  uint64_t Significand = 0;  // its top bit is the explicit integer bit
};

TBits BitsOf(Extended V) {
  TBits Bits;
  Bits.Significand = V.Significand();
  Bits.Negative = (V.SignExponent() >> 15) != 0;
  Bits.Exponent = V.SignExponent() & ExponentOnes;
  return Bits;
}

std::string HexOf(const TBits& Bits) {
  char Hex[40];
  std::snprintf(Hex, sizeof Hex, "%04X:%016llX", (Bits.Negative ? 0x8000U : 0U) | Bits.Exponent,
                static_cast<unsigned long long>(Bits.Significand));
  return Hex;
}

enum class TKind { BelowNormal, Normal, Infinite, NaN, Unsupported };

// What the x87 makes of a pattern. A pattern without the integer bit but with a nonzero
// exponent is an encoding the x87 does not support, and one with the integer bit and a zero
// exponent a pseudo-denormal, which it reads at the size of the smallest normals. Arithmetic
// makes neither, so the conversion owes them only its format.
TKind KindOf(const TBits& Bits) {
  const bool Integer = (Bits.Significand >> 63) != 0;
  if (Bits.Exponent == 0) return Integer ? TKind::Unsupported : TKind::BelowNormal;
  if (!Integer) return TKind::Unsupported;
  if (Bits.Exponent == ExponentOnes) {
    return (Bits.Significand << 1) == 0 ? TKind::Infinite : TKind::NaN;
  }
  return TKind::Normal;
}

const char* NameOf(TKind Kind) {
  switch (Kind) {
    case TKind::BelowNormal:
      return "zero or subnormal";
    case TKind::Normal:
      return "normal";
    case TKind::Infinite:
      return "infinite";
    case TKind::NaN:
      return "NaN";
    case TKind::Unsupported:
      return "unsupported encoding";
  }
  return "?";
}

// A printed number as sign, significant digits d1..dn (neither d1 nor dn is 0) and the
// exponent E of 0.d1..dn * 10^E; no digits for "0".
struct TDecimal {
  bool Negative = false;
  std::string Digits;
  int Exponent = 0;
  bool operator==(const TDecimal&) const = default;
};

std::string Described(const TDecimal& D) {
  return (D.Negative ? "-0." : "0.") + D.Digits + " * 10^" + std::to_string(D.Exponent);
}

bool AllDigits(const std::string& S) {
  return std::all_of(S.begin(), S.end(), IsDigit);
}

// The digits FloatToStr owes a normal V: its 18 correctly rounded significant digits (the C
// library's), rounded to 15 with a sixteenth digit of 5 or more rounding up, trailing zeros
// dropped.
TDecimal ExpectedDecimal(Extended V) {
  const std::string Text = CLibraryDigits(V);  // "-d.ddddddddddddddddde+dddd"
  TDecimal D;
  D.Negative = Text[0] == '-';
  const char* Mantissa = Text.c_str() + (D.Negative ? 1 : 0);
  const std::string Eighteen = Mantissa[0] + std::string(Mantissa + 2, 17);
  int Exponent = std::atoi(Mantissa + 20) + 1;
  std::string Digits = Eighteen.substr(0, MostDigits);
  if (Eighteen[MostDigits] >= '5') {
    size_t I = MostDigits;
    while (I > 0 && Digits[I - 1] == '9') Digits[--I] = '0';
    if (I == 0) {
      Digits.insert(0, "1");
      ++Exponent;
    } else {
      ++Digits[I - 1];
    }
  }
  Digits.erase(Digits.find_last_not_of('0') + 1);
  D.Digits = Digits;
  D.Exponent = Exponent;
  return D;
}

// Reads S in FloatToStr's general format into D, or tells why it is not in it: "0"; else an
// optional minus and either fixed notation (E from -3 to 15: the integer digits, padded with
// zeros, or "0" and up to three zeros after the separator, then the other digits) or
// scientific notation (one digit 1-9, the others after the separator, "E", an optional minus,
// the exponent E - 1 without leading zeros); at most 15 digits and none of them a trailing
// zero after the separator.
std::string ReadPrinted(const std::string& S, char Sep, TDecimal& D) {
  D = {};
  if (S == "0") return {};
  D.Negative = !S.empty() && S[0] == '-';
  const size_t From = D.Negative ? 1 : 0;
  const size_t Mark = S.find('E', From);
  const std::string Mantissa = S.substr(From, Mark == std::string::npos ? Mark : Mark - From);
  const size_t SepAt = Mantissa.find(Sep);
  const std::string Whole = Mantissa.substr(0, SepAt);
  const std::string Fraction = SepAt == std::string::npos ? "" : Mantissa.substr(SepAt + 1);
  if (Whole.empty() || !AllDigits(Whole) || !AllDigits(Fraction)) {
    return "a mantissa that is not digits with at most one separator";
  }
  if (SepAt != std::string::npos && (Fraction.empty() || Fraction.back() == '0')) {
    return "a separator with no digits or a trailing zero after it";
  }
  if (Mark == std::string::npos) {
    if (Whole == "0") {
      if (Fraction.empty()) return "a negative zero";
      const size_t Zeros = Fraction.find_first_not_of('0');
      D.Digits = Fraction.substr(Zeros);
      D.Exponent = -static_cast<int>(Zeros);
    } else {
      if (Whole[0] == '0') return "a leading zero";
      D.Digits = Whole + Fraction;
      D.Digits.erase(D.Digits.find_last_not_of('0') + 1);
      D.Exponent = static_cast<int>(Whole.size());
    }
    if (D.Exponent < FixedLeast || D.Exponent > FixedMost) {
      return "fixed notation outside 0.0001 <= |v| < 1e15";
    }
  } else {
    if (Whole.size() != 1 || Whole[0] == '0') return "a scientific mantissa not of one digit 1-9";
    D.Digits = Whole + Fraction;
    const std::string Exponent = S.substr(Mark + 1);
    const bool NegativeExponent = !Exponent.empty() && Exponent[0] == '-';
    const std::string Magnitude = Exponent.substr(NegativeExponent ? 1 : 0);
    if (Magnitude.empty() || !AllDigits(Magnitude) || Magnitude[0] == '0' || Magnitude.size() > 4 ||
        std::stoi(Magnitude) > MostScientificExponent) {
      return "an exponent that is not a number up to 4932 without a leading zero";
    }
    D.Exponent = (NegativeExponent ? -std::stoi(Magnitude) : std::stoi(Magnitude)) + 1;
    if (D.Exponent >= FixedLeast && D.Exponent <= FixedMost) {
      return "scientific notation for a value that fixed notation covers";
    }
  }
  if (D.Digits.size() > MostDigits) return "more than 15 significant digits";
  return {};
}

// FloatToStr(V), checked for leaving the floating-point environment as it found it.
std::string Printed(Extended V) {
  const TFpControl Fp = ClearFpFlags();
  const std::string S = FloatToStr(V);
  const std::string Fault = FpFault(Fp);
  Require(Fault.empty(), "FloatToStr leaves the floating-point environment as it found it",
          [&] { return Fault + "\nvalue " + HexOf(BitsOf(V)) + "\nprinted " + Quoted(S); });
  return S;
}

// 15 significant digits survive the way back: the text StrToFloat reads from S prints as S
// again, or as "0" when the text lies below the normal range.
void CheckReadBack(const std::string& S, const TBits& Bits) {
  Extended Back = 0;
  try {
    Back = StrToFloat(S);
  } catch (const EConvertError&) {
    Fail("StrToFloat reads what FloatToStr writes", "value " + HexOf(Bits) + "\nprinted " +
                                                        Quoted(S) + "\nDecSep " +
                                                        Quoted(std::string(1, DecSep())));
  }
  const TBits BackBits = BitsOf(Back);
  const std::string Again = Printed(Back);
  Require(Again == (BackBits.Exponent == 0 ? "0" : S),
          "a printed value read back prints the same (as \"0\" below the normal range)", [&] {
            return "value " + HexOf(Bits) + "\nprinted " + Quoted(S) + "\nread back " +
                   HexOf(BackBits) + "\nprinted " + Quoted(Again);
          });
}

void CheckPrinted(Extended V) {
  const TBits Bits = BitsOf(V);
  const TKind Kind = KindOf(Bits);
  const std::string S = Printed(V);
  TDecimal Got;
  const std::string Fault = ReadPrinted(S, DecSep(), Got);
  const auto Details = [&] {
    return (Fault.empty() ? "" : Fault + "\n") + "value " + HexOf(Bits) + " (" + NameOf(Kind) +
           ")\nprinted " + Quoted(S) + "\nDecSep " + Quoted(std::string(1, DecSep()));
  };
  switch (Kind) {
    case TKind::BelowNormal:
      Require(S == "0", "zero and values below the normal range print as \"0\"", Details);
      return;
    case TKind::Infinite:
      Require(S == (Bits.Negative ? "-INF" : "INF"), "infinities print as INF and -INF", Details);
      return;
    case TKind::NaN:
      Require(S == "NAN", "NaN prints as NAN", Details);
      return;
    case TKind::Unsupported:
      Require(Fault.empty() || S == "INF" || S == "-INF" || S == "NAN",
              "FloatToStr writes the general format, INF, -INF or NAN", Details);
      return;
    case TKind::Normal:
      break;
  }
  Require(Fault.empty(), "FloatToStr writes the general format", Details);
  const TDecimal Expected = ExpectedDecimal(V);
  Require(Got == Expected, "FloatToStr writes the 15-digit rounding of the 18 correct digits", [&] {
    return Details() + "\nwrites " + Described(Got) + "\nowed   " + Described(Expected);
  });
  CheckReadBack(S, Bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  SetDecSepOverride(ConsumeSep(In));
  Extended V = 0;
  if (In.ConsumeBool()) {
    V = ConsumeExtendedBits(In);
  } else {
    try {
      V = StrToFloat(In.ConsumeRemainingBytesAsString());
    } catch (const EConvertError&) {
      return 0;
    }
  }
  CheckPrinted(V);
  return 0;
}
