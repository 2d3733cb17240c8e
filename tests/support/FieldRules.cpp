#include "FieldRules.h"

#include <algorithm>
#include <string_view>

namespace {
// What the digit keys type with Shift held (US layout, and "№" on the Russian one), and
// the digit each stands for; the comma, period and slash keys of both layouts.
constexpr std::string_view ShiftedDigitKeys = "!@#\xB9$%^&*()";
constexpr std::string_view UnshiftedDigits = "12334567890";
constexpr std::string_view SeparatorKeys = ",./<>?\xC1\xDE\xE1\xFE";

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
  if (IsDigit(In)) return Out == In;
  if (const size_t At = ShiftedDigitKeys.find(In); At != std::string_view::npos) {
    return Out == UnshiftedDigits[At];
  }
  if (SeparatorKeys.find(In) != std::string_view::npos) {
    return Out == Limits.Sep && Limits.Decimals > 0;
  }
  return In == '-' && Out == '-' && Limits.AllowMinus;
}
