#include "NumberFields.h"

#include <algorithm>

#include "platform/ExtendedFormat.h"
#include "platform/SysUtils.h"

std::string FixSep(const std::string& S) {
  std::string Result = S;
  const char Sep = DecSep();
  for (size_t I = Result.size(); I-- > 0;) {
    if (Result[I] == '.' || Result[I] == ',') Result[I] = Sep;
  }
  return Result;
}

namespace {
// A number as its decimal digits and how many of them stand before the separator (at or
// below 0: that many zeros stand between the separator and the digits).
struct TPlainDigits {
  std::string Digits;
  int Whole = 0;
};

// FloatToStr's text of a positive V as digits, its exponent moved into Whole.
TPlainDigits PlainDigits(const std::string& Text) {
  const std::size_t E = Text.find('E');
  const std::string Mantissa = Text.substr(0, E);
  const std::size_t Sep = Mantissa.find(DecSep());
  TPlainDigits Plain;
  Plain.Digits = Mantissa;
  if (Sep != std::string::npos) Plain.Digits.erase(Sep, 1);
  Plain.Whole = static_cast<int>(Sep == std::string::npos ? Mantissa.size() : Sep);
  if (E != std::string::npos) Plain.Whole += std::stoi(Text.substr(E + 1));
  return Plain;
}

// Plain's digits with at most Decimals after the separator, the first cut off rounding half
// up: a carry runs through 9s.
void RoundToDecimals(TPlainDigits& Plain, int Decimals) {
  if (Plain.Whole < 0) {
    Plain.Digits.insert(0, static_cast<std::size_t>(-Plain.Whole), '0');
    Plain.Whole = 0;
  }
  const std::size_t Kept = static_cast<std::size_t>(Plain.Whole + Decimals);
  if (Plain.Digits.size() <= Kept) return;
  const bool Up = Plain.Digits[Kept] >= '5';
  Plain.Digits.resize(Kept);
  for (std::size_t I = Kept; Up && I-- > 0;) {
    if (Plain.Digits[I] != '9') {
      ++Plain.Digits[I];
      return;
    }
    Plain.Digits[I] = '0';
  }
  if (Up) {
    Plain.Digits.insert(0, 1, '1');
    ++Plain.Whole;
  }
}

std::string PlainText(TPlainDigits Plain) {
  if (Plain.Whole <= 0) {
    Plain.Digits.insert(0, static_cast<std::size_t>(1 - Plain.Whole), '0');
    Plain.Whole = 1;
  }
  if (Plain.Digits.size() < static_cast<std::size_t>(Plain.Whole)) {
    Plain.Digits.resize(static_cast<std::size_t>(Plain.Whole), '0');
  }
  std::string Whole = Plain.Digits.substr(0, static_cast<std::size_t>(Plain.Whole));
  std::string Fraction = Plain.Digits.substr(static_cast<std::size_t>(Plain.Whole));
  Whole.erase(0, std::min(Whole.find_first_not_of('0'), Whole.size() - 1));
  Fraction.erase(Fraction.find_last_not_of('0') + 1);
  return Fraction.empty() ? Whole : Whole + DecSep() + Fraction;
}
}  // namespace

std::optional<std::string> FieldText(Extended V) {
  if (!(V >= 0) || !IsFinite(V)) return std::nullopt;
  if (V == 0) return "0";
  TPlainDigits Plain = PlainDigits(FloatToStr(V));
  // The separator and the whole digits (at least a 0) take their room from the decimals.
  RoundToDecimals(Plain,
                  std::max(0, std::min(NumDecimals, NumMaxLen - std::max(Plain.Whole, 1) - 1)));
  const std::string Text = PlainText(Plain);
  if (Text.size() > static_cast<std::size_t>(NumMaxLen)) return std::nullopt;
  if (Text.find_first_not_of(std::string("0") + DecSep()) == std::string::npos) return std::nullopt;
  return Text;
}
