// The keystroke filter of the number fields: judges one typed character on a snapshot
// of the field before the field inserts it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "fields/MyOnFeild.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "strings/MyStrUnit.h"

namespace {

// What the digit keys type with Shift held, on the US layout and ("№", code 185) on the
// Russian one, and the digit each of them stands for, position by position.
const std::string ShiftedDigitKeys = "!@#\xB9$%^&*()";
const std::string UnshiftedDigits = "12334567890";

// The comma, period and slash keys, with and without Shift, under the US and the
// Russian layouts ("Б", "Ю", "б", "ю"); each of them types the locale's separator.
constexpr std::string_view SeparatorKeys = ",./<>?\xC1\xDE\xE1\xFE";

bool IsControlChar(char Ch) {
  return static_cast<unsigned char>(Ch) < 32;
}

bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}

bool IsSeparatorKey(char Ch) {
  return SeparatorKeys.find(Ch) != std::string_view::npos;
}

int64_t Len(const std::string& S) {
  return static_cast<int64_t>(S.size());
}

// The characters at 1-based positions Pos to Pos + Count - 1 that S holds: a snapshot
// may name positions before or past its text, and those give nothing rather than fail.
std::string Copy(const std::string& S, int64_t Pos, int64_t Count) {
  const int64_t First = std::clamp<int64_t>(Pos, 1, Len(S) + 1);
  const int64_t End = std::clamp<int64_t>(Pos + Count, First, Len(S) + 1);
  return S.substr(static_cast<size_t>(First - 1), static_cast<size_t>(End - First));
}

// S from 1-based Pos to its end; a Pos before the text gives all of it.
std::string CopyFrom(const std::string& S, int64_t Pos) {
  return S.substr(static_cast<size_t>(std::clamp<int64_t>(Pos, 1, Len(S) + 1) - 1));
}

// One call of NumFeildKeyPress: the typed key, the field's limits and its snapshot.
struct TNumKeyPress {
  char& Key;
  const int32_t MaxLen;
  const int32_t Decimals;
  const bool AllowMinus;
  TFeildRec Rec{};
  bool LeadMinus = false;

  void Run(TObject* Control);
  bool SeparatorRules();
  bool MinusRules();
  bool DigitRules();
  bool DigitOverwritesDecimal();
  void LengthTest();
  bool MoveSepToCaret();
  bool AbsorbSameChar(bool Widen);
  void WidenSelection(bool Back);
  void UnshiftDigit();
  void RefuseKey();
  bool RefuseAndEnd();
  bool TooManyDecimals() const;
  void FireChange();
};

void TNumKeyPress::Run(TObject* Control) {
  if (!ReadFeild(Control, Rec)) return;
  UnshiftDigit();
  LeadMinus = CharAt(Rec.Text, 1) == '-';
  bool ToLengthTest = false;
  if (IsSeparatorKey(Key)) {
    ToLengthTest = SeparatorRules();
  } else if (Key == '-') {
    ToLengthTest = MinusRules();
  } else if (IsDigit(Key)) {
    ToLengthTest = DigitRules();
  } else {
    RefuseKey();
  }
  if (ToLengthTest) LengthTest();
}

// Each rule set answers whether the key still has to pass the length test.
bool TNumKeyPress::SeparatorRules() {
  if (Decimals <= 0) return RefuseAndEnd();
  Key = DecSep();
  if (AbsorbSameChar(true)) return false;
  // Not right after a leading minus, and not with more decimals after it than allowed.
  if ((Rec.SelStart == 1 && LeadMinus) || TooManyDecimals()) return RefuseAndEnd();
  if (MoveSepToCaret()) {
    FireChange();
    return false;
  }
  return true;
}

bool TNumKeyPress::MinusRules() {
  if (!AllowMinus || Rec.SelStart > 0) return RefuseAndEnd();
  // In a whole-number field the minus takes the place of a leading zero, not '-0'.
  if (Decimals == 0 && Rec.SelLength == 0 && CharAt(Rec.Text, 1) == '0') {
    Rec.SelLength = 1;
    SelectFeild(Rec);
    return false;
  }
  return true;
}

bool TNumKeyPress::DigitRules() {
  if (Decimals > 0) {
    if (DigitOverwritesDecimal()) return false;
  } else if (Key == '0' && LeadMinus && Rec.SelStart == 1) {
    return RefuseAndEnd();
  }
  const int32_t F = LeadMinus ? 1 : 0;
  if (Rec.SelStart != F + 1) return true;
  if (Key == '0') return !AbsorbSameChar(true);
  // The digit replaces the leading zero (and whatever was selected after it).
  if (CharAt(Rec.Text, F + 1) == '0') {
    WidenSelection(true);
    MessageBeep(0);
    return false;
  }
  return true;
}

// At the decimals limit a digit typed among the decimals overwrites the one after the
// caret, or the last one when the caret stands at the end.
bool TNumKeyPress::DigitOverwritesDecimal() {
  const std::string After = TextAfterKey(Rec, Key);
  const int32_t P = FindLastStr(std::string(1, DecSep()), Rec.Text, 0);
  if (P > 0 && Len(After) - P > Decimals && P <= Rec.SelStart) {
    WidenSelection(Rec.SelStart >= Len(Rec.Text));
    MessageBeep(0);
    return true;
  }
  return false;
}

// Counts what remains once the selection is gone, so a key that replaces a selected
// character in a full field still goes in.
void TNumKeyPress::LengthTest() {
  if (Key != 0 && Len(Rec.Text) - Len(Rec.SelText) >= MaxLen) RefuseKey();
}

bool TNumKeyPress::MoveSepToCaret() {
  std::string S = TextAfterKey(Rec, '\0');
  if (Len(S) < 2) return false;
  const char Sep = DecSep();
  const auto InNumber = [Sep](char Ch) { return IsDigit(Ch) || Ch == Sep; };

  // The number around the caret: From is where it starts, K how many of its
  // characters stand before the caret; E is just past its end.
  int32_t B = Rec.SelStart;
  while (B > 0 && InNumber(CharAt(S, B))) --B;
  const int64_t From = int64_t{B} + 1;
  int32_t K = Rec.SelStart - B;
  int64_t E = int64_t{Rec.SelStart} + 1;
  while (E <= Len(S) && InNumber(CharAt(S, static_cast<int32_t>(E)))) ++E;
  std::string N = Copy(S, From, E - From);
  if (Len(N) < 2) return false;

  bool Removed = false;
  for (int32_t I = 1; I <= Len(N);) {
    if (N[static_cast<size_t>(I - 1)] != Sep) {
      ++I;
      continue;
    }
    N.erase(static_cast<size_t>(I - 1), 1);
    if (I <= K) --K;
    Removed = true;
  }
  if (!Removed) return false;

  N.insert(static_cast<size_t>(K), 1, Sep);
  const int64_t Unstripped = Len(N);
  StripLeadingZeros(N);
  // Every zero stripped stood in front of the new separator, so the caret moves back
  // by as many.
  const int64_t Z = Unstripped - Len(N);

  Rec.Text = Copy(S, 1, From - 1) + N + CopyFrom(S, E);
  Rec.SelText.clear();
  Rec.SelLength = 0;
  Rec.SelStart = static_cast<int32_t>(From + K - Z);
  WriteFeild(Rec, true);
  Key = 0;
  return true;
}

// A separator (or a zero) typed next to the same character: with a selection, the
// selection takes that character in, so the key replaces it; without one, refused.
bool TNumKeyPress::AbsorbSameChar(bool Widen) {
  const int64_t Size = Len(Rec.Text);
  if (Rec.SelStart < 0 || Rec.SelStart > Size) return false;
  // Summed wide: a snapshot's SelLength is not bounded by its text.
  const int64_t SelEnd = int64_t{Rec.SelStart} + Rec.SelLength;
  bool Back = false;
  if (SelEnd < Size && CharAt(Rec.Text, static_cast<int32_t>(SelEnd + 1)) == Key) {
    Back = false;
  } else if (Rec.SelStart > 0 && CharAt(Rec.Text, Rec.SelStart) == Key) {
    Back = true;
  } else {
    return false;
  }
  if (Widen && Rec.SelLength > 0) {
    WidenSelection(Back);
  } else {
    RefuseKey();
  }
  return true;
}

// Selects one character more: the one after the selection, or with Back the one
// before it.
void TNumKeyPress::WidenSelection(bool Back) {
  if (Back) --Rec.SelStart;
  // A snapshot could report the largest length; it must not wrap to a negative one.
  if (Rec.SelLength < std::numeric_limits<int32_t>::max()) ++Rec.SelLength;
  SelectFeild(Rec);
}

void TNumKeyPress::UnshiftDigit() {
  const int32_t P = FindCharFrom(Key, ShiftedDigitKeys, 1);
  if (P > 0) Key = UnshiftedDigits[static_cast<size_t>(P - 1)];
}

void TNumKeyPress::RefuseKey() {
  Key = 0;
  MessageBeep(0);
}

// A refusal ends the call: the key is gone, so there is nothing left to test.
bool TNumKeyPress::RefuseAndEnd() {
  RefuseKey();
  return false;
}

// More than Decimals digits after the selection; stops counting once that is clear.
bool TNumKeyPress::TooManyDecimals() const {
  const int64_t Size = Len(Rec.Text);
  const int64_t Next = std::clamp<int64_t>(int64_t{Rec.SelStart} + Len(Rec.SelText), 0, Size);
  if (Size - Next <= Decimals) return false;
  int32_t Digits = 0;
  for (int64_t I = Next; I < Size; ++I) {
    if (IsDigit(Rec.Text[static_cast<size_t>(I)]) && ++Digits > Decimals) return true;
  }
  return false;
}

// The rewrite of a separator move raised no change event, so the field's change
// handling runs from here.
void TNumKeyPress::FireChange() {
  if (Rec.Edit && Rec.Edit->OnChange) {
    Rec.Edit->Change();
  } else if (Rec.Combo) {
    Rec.Combo->Change();
  }
}

}  // namespace

void NumFeildKeyPress(TObject* Control, char& Key, int32_t MaxLen, int32_t Decimals,
                      bool AllowMinus) {
  // Backspace and the control-key shortcuts reach the field unfiltered.
  if (IsControlChar(Key)) return;
  TNumKeyPress{Key, MaxLen, Decimals, AllowMinus}.Run(Control);
}

std::string TextAfterKey(const TFeildRec& Rec, char Ch) {
  std::string Result = Copy(Rec.Text, 1, Rec.SelStart);
  if (!IsControlChar(Ch)) Result += Ch;
  return Result + CopyFrom(Rec.Text, int64_t{Rec.SelStart} + Len(Rec.SelText) + 1);
}

bool StripLeadingZeros(std::string& S) {
  if (S.size() < 2 || S[0] != '0') return false;
  const size_t NonZero = S.find_first_not_of('0', 1);
  if (NonZero == std::string::npos) {
    S = "0";
    return true;
  }
  // Before any other character than a digit one zero stays: '00,5' gives '0,5'.
  const size_t Drop = IsDigit(S[NonZero]) ? NonZero : NonZero - 1;
  S.erase(0, Drop);
  return Drop > 0;
}
