#include "FieldRules.h"

#include <algorithm>
#include <iterator>

namespace {
// What a printable key may become besides code 0, one row per key; a key with no row may
// only be refused.
enum class TKeyClass { Digit, Separator, Minus };
struct TKeyRow {
  char Key;
  TKeyClass Class;
  char Digit;  // the digit a digit key, shifted or not, gives
};
constexpr TKeyRow KeyRows[] = {
    // the digits
    {'0', TKeyClass::Digit, '0'},
    {'1', TKeyClass::Digit, '1'},
    {'2', TKeyClass::Digit, '2'},
    {'3', TKeyClass::Digit, '3'},
    {'4', TKeyClass::Digit, '4'},
    {'5', TKeyClass::Digit, '5'},
    {'6', TKeyClass::Digit, '6'},
    {'7', TKeyClass::Digit, '7'},
    {'8', TKeyClass::Digit, '8'},
    {'9', TKeyClass::Digit, '9'},
    // the digit keys with Shift held, on the US layout
    {'!', TKeyClass::Digit, '1'},
    {'@', TKeyClass::Digit, '2'},
    {'#', TKeyClass::Digit, '3'},
    {'$', TKeyClass::Digit, '4'},
    {'%', TKeyClass::Digit, '5'},
    {'^', TKeyClass::Digit, '6'},
    {'&', TKeyClass::Digit, '7'},
    {'*', TKeyClass::Digit, '8'},
    {'(', TKeyClass::Digit, '9'},
    {')', TKeyClass::Digit, '0'},
    // and on the Russian one: Shift+3 types the numero sign
    {'\xB9', TKeyClass::Digit, '3'},
    // the comma, period and slash keys, with and without Shift, on the US layout
    {',', TKeyClass::Separator, 0},
    {'.', TKeyClass::Separator, 0},
    {'/', TKeyClass::Separator, 0},
    {'<', TKeyClass::Separator, 0},
    {'>', TKeyClass::Separator, 0},
    {'?', TKeyClass::Separator, 0},
    // and on the Russian one: Б, Ю, б, ю
    {'\xC1', TKeyClass::Separator, 0},
    {'\xDE', TKeyClass::Separator, 0},
    {'\xE1', TKeyClass::Separator, 0},
    {'\xFE', TKeyClass::Separator, 0},
    // the minus sign
    {'-', TKeyClass::Minus, 0},
};

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}
}  // namespace

std::ostream& operator<<(std::ostream& Out, const TFieldLimits& Limits) {
  return Out << " MaxLen " << Limits.MaxLen << " Decimals " << Limits.Decimals << " AllowMinus "
             << Limits.AllowMinus << " DecSep '" << Limits.Sep << "'";
}

std::string NumberTextFault(const std::string& Text, const TFieldLimits& Limits) {
  if (static_cast<int64_t>(Text.size()) > std::max(Limits.MaxLen, 0)) {
    return "more than MaxLen characters";
  }
  bool HasSep = false;
  int64_t Decimals = 0;
  for (size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    if (IsDigit(C)) {
      if (HasSep) ++Decimals;
    } else if (C == Limits.Sep) {
      if (Limits.Decimals <= 0) return "a separator in a whole-number field";
      if (HasSep) return "a second separator";
      if (I == 1 && Text[0] == '-') return "a separator right after the minus sign";
      HasSep = true;
    } else if (C == '-') {
      if (I > 0) return "a minus sign after the start";
      if (!Limits.AllowMinus) return "a minus sign in a field that allows none";
    } else {
      return "a character that is no digit, separator or minus sign";
    }
  }
  if (Limits.Decimals > 0 && Decimals > Limits.Decimals) return "more than Decimals decimals";
  return {};
}

bool MayFilterReturn(char In, char Out, const TFieldLimits& Limits) {
  if (static_cast<unsigned char>(In) < 32) return Out == In;
  if (Out == 0) return true;
  const auto Row = std::find_if(std::begin(KeyRows), std::end(KeyRows),
                                [In](const TKeyRow& Each) { return Each.Key == In; });
  if (Row == std::end(KeyRows)) return false;
  switch (Row->Class) {
    case TKeyClass::Digit:
      return Out == Row->Digit;
    case TKeyClass::Separator:
      return Out == Limits.Sep && Limits.Decimals > 0;
    case TKeyClass::Minus:
      return Out == '-' && Limits.AllowMinus;
  }
  return false;
}
