// The text-to-number conversion on any bytes, NUL included, with each separator. It must
// throw EConvertError, and nothing else, exactly for a text outside the number grammar or
// too large for Extended; read what it accepts as a finite value of the text's sign, within
// a hair of the exact value and exactly rounded where the digits fit 64 bits; and leave the
// floating-point environment as it found it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzChecks.h"
#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

// Extended reaches about 1.19e4932: a value below 10^4932 fits, one of 10^4933 or more does not.
constexpr int64_t MostFittingMagnitude = 4932;
constexpr int64_t LeastOverflowingMagnitude = 4934;
// Far enough out that no text of the fuzzer's length can bring the value back into range.
constexpr int64_t ExponentCeiling = 1'000'000'000;
// What a conversion of many digits or a large exponent may lose against the exact value: 1e-13.
constexpr Extended MostRelativeError = Extended::FromBits(0x3FD3, 0xE12E13424BB40E13);

// A text as the conversion's grammar reads it: leading blanks, an optional sign, digits
// with at most one separator (a digit or the separator at least), an optional exponent
// (E or e, an optional sign, digits that may be missing), trailing blanks.
struct TNumberSyntax {
  bool Valid = false;
  bool Negative = false;
  bool HasExponentDigits = false;
  std::string Significant;  // the digits from the first one that is not 0
  int64_t Decimals = 0;     // digits after the separator
  // The value lies in [10^(Magnitude - 1), 10^Magnitude) when Significant is not empty.
  int64_t Magnitude = 0;
};

TNumberSyntax ReadSyntax(const std::string& S, char Sep) {
  TNumberSyntax Syntax;
  size_t I = S.find_first_not_of(' ');
  if (I == std::string::npos) return Syntax;
  if (S[I] == '+' || S[I] == '-') Syntax.Negative = S[I++] == '-';
  const auto Digits = [&] {
    const size_t From = I;
    while (I < S.size() && IsDigit(S[I])) ++I;
    return S.substr(From, I - From);
  };
  const std::string Whole = Digits();
  const bool HasSep = I < S.size() && S[I] == Sep;
  std::string Fraction;
  if (HasSep) {
    ++I;
    Fraction = Digits();
  }
  if (Whole.empty() && !HasSep) return Syntax;
  int64_t Exponent = 0;
  if (I < S.size() && (S[I] == 'E' || S[I] == 'e')) {
    ++I;
    bool NegativeExponent = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) NegativeExponent = S[I++] == '-';
    const std::string ExponentDigits = Digits();
    Syntax.HasExponentDigits = !ExponentDigits.empty();
    for (const char D : ExponentDigits)
      Exponent = std::min(Exponent * 10 + (D - '0'), ExponentCeiling);
    if (NegativeExponent) Exponent = -Exponent;
  }
  while (I < S.size() && S[I] == ' ') ++I;
  Syntax.Valid = I == S.size();

  const std::string All = Whole + Fraction;
  const size_t Lead = std::min(All.find_first_not_of('0'), All.size());
  Syntax.Significant = All.substr(Lead);
  Syntax.Decimals = static_cast<int64_t>(Fraction.size());
  Syntax.Magnitude = static_cast<int64_t>(Whole.size()) - static_cast<int64_t>(Lead) + Exponent;
  return Syntax;
}

// The exact value of the text, correctly rounded by the C library.
Extended ExactValue(const TNumberSyntax& Syntax) {
  return CLibraryValue(
      (Syntax.Negative ? "-" : "") + Syntax.Significant + "e" +
      std::to_string(Syntax.Magnitude - static_cast<int64_t>(Syntax.Significant.size())));
}

void CheckRead(const std::string& Text, const TNumberSyntax& Syntax, Extended Value) {
  const auto Details = [&] {
    return "text " + Quoted(Text) + "\nread " + CLibraryDigits(Value) + "\nDecSep " +
           Quoted(std::string(1, DecSep()));
  };
  Require(Syntax.Valid, "StrToFloat accepts only texts of the number grammar", Details);
  Require(IsFinite(Value), "StrToFloat reads a finite value", Details);
  if (Syntax.Significant.empty()) {
    Require(Value == 0, "a text of zeros reads as 0", Details);
    return;
  }
  Require(Value == 0 || SignBit(Value) == Syntax.Negative, "the value has the text's sign",
          Details);
  const Extended Exact = ExactValue(Syntax);
  // Gathered exactly below 2^64 and scaled by one division by an exact power of ten, the
  // digits of a short text with no exponent give the correctly rounded value.
  if (!Syntax.HasExponentDigits && Syntax.Significant.size() <= 19 && Syntax.Decimals <= 27) {
    Require(Value == Exact, "a text of at most 19 digits and 27 decimals reads exactly rounded",
            Details);
    return;
  }
  if (Abs(Exact) >= ExtendedLimits::MinNormal()) {
    const bool Close =
        Calculate([](Extended V, Extended E) { return Abs(V - E) <= MostRelativeError * Abs(E); },
                  Value, Exact);
    Require(Close, "a value in the normal range reads within 1e-13 of the exact value", Details);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  SetDecSepOverride(ConsumeSep(In));
  const std::string Text = In.ConsumeRemainingBytesAsString();
  const TNumberSyntax Syntax = ReadSyntax(Text, DecSep());

  Extended Value = 0;
  bool Read = false;
  const TFpControl Fp = ClearFpFlags();
  try {
    Value = StrToFloat(Text);
    Read = true;
  } catch (const EConvertError&) {
  } catch (...) {
    Fail("StrToFloat throws nothing but EConvertError", "text " + Quoted(Text));
  }
  const std::string Fault = FpFault(Fp);
  Require(Fault.empty(), "StrToFloat leaves the floating-point environment as it found it",
          [&] { return Fault + "\ntext " + Quoted(Text); });

  if (Read) {
    CheckRead(Text, Syntax, Value);
    Require(Syntax.Significant.empty() || Syntax.Magnitude < LeastOverflowingMagnitude,
            "a value of 10^4933 or more is too large for Extended",
            [&] { return "text " + Quoted(Text); });
  } else {
    Require(
        !Syntax.Valid || (!Syntax.Significant.empty() && Syntax.Magnitude > MostFittingMagnitude),
        "StrToFloat refuses only texts outside the grammar and values too large",
        [&] { return "text " + Quoted(Text) + "\nDecSep " + Quoted(std::string(1, DecSep())); });
  }
  return 0;
}
