#include "MyOnFeild.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "strings/MyStrUnit.h"

namespace {

// The control as an edit box when its class name is exactly TEdit, else none. The
// name decides, so a derived class under a name of its own is another kind.
TEdit* AsEdit(TObject* Control) {
  return Control->ClassName() == "TEdit" ? dynamic_cast<TEdit*>(Control) : nullptr;
}

TComboBox* AsCombo(TObject* Control) {
  return Control->ClassName() == "TComboBox" ? dynamic_cast<TComboBox*>(Control) : nullptr;
}

// The control as an edit box or a combo box, else none.
TCustomTextBox* AsFeild(TObject* Control) {
  if (TEdit* Edit = AsEdit(Control)) return Edit;
  return AsCombo(Control);
}

// Takes an edit box's change handler away for the guard's lifetime. The handler comes
// back even when a control operation throws, so a failed write cannot leave the
// field deaf to every later change.
class TChangeHandlerOff {
 public:
  explicit TChangeHandlerOff(TCustomTextBox& Box) : FBox(Box), FSaved(std::move(Box.OnChange)) {
    FBox.OnChange = nullptr;
  }
  ~TChangeHandlerOff() { FBox.OnChange = std::move(FSaved); }
  TChangeHandlerOff(const TChangeHandlerOff&) = delete;
  TChangeHandlerOff& operator=(const TChangeHandlerOff&) = delete;

 private:
  TCustomTextBox& FBox;
  TNotifyEvent FSaved;
};

void ReadBox(const TCustomTextBox& Box, TFeildRec& Rec) {
  Rec.Text = Box.Text();
  Rec.SelText = Box.SelText();
  Rec.SelStart = Box.SelStart();
  Rec.SelLength = Box.SelLength();
}

void SelectBox(TCustomTextBox& Box, const TFeildRec& Rec) {
  Box.SetSelStart(Rec.SelStart);
  Box.SetSelLength(Rec.SelLength);
}

void WriteBox(TCustomTextBox& Box, const TFeildRec& Rec, bool CanUndo) {
  if (CanUndo) {
    Box.SelectAll();
    Box.ReplaceSelUndoable(Rec.Text);
  } else {
    Box.SetText(Rec.Text);
  }
  SelectBox(Box, Rec);
}

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// The cleaned number while it grows. Its characters other than the separator (a
// minus sign, digits) are kept in order in one string, and the separator only as its
// position among them. Moving the separator to the end is then a change of that
// position, not a shift of every character behind it, so a text of ever more
// separators stays linear; the text itself is built once, at the end.
class TNumResult {
 public:
  explicit TNumResult(char Sep) : FSep(Sep) {}

  void Reserve(size_t Length) { FBody.reserve(Length); }
  int64_t Length() const { return static_cast<int64_t>(FBody.size()) + (FSepPos > 0 ? 1 : 0); }
  // Position of the separator, 0 while there is none.
  int64_t SepPos() const { return FSepPos; }
  // The character at 1-based Pos, code 0 outside the result.
  char At(int64_t Pos) const {
    if (Pos < 1 || Pos > Length()) return '\0';
    if (Pos == FSepPos) return FSep;
    return FBody[BodyIndex(Pos)];
  }
  void Append(char C) { FBody.push_back(C); }
  void AppendSep() { FSepPos = Length() + 1; }
  void Remove(int64_t Pos) {
    if (Pos == FSepPos) {
      FSepPos = 0;
      return;
    }
    FBody.erase(BodyIndex(Pos), 1);
    if (Pos < FSepPos) --FSepPos;
  }
  // Keeps the first Length characters; the separator must be among them.
  void CutTo(int64_t Length) { FBody.resize(static_cast<size_t>(Length - (FSepPos > 0 ? 1 : 0))); }
  std::string Text() const {
    std::string S = FBody;
    if (FSepPos > 0) S.insert(static_cast<size_t>(FSepPos - 1), 1, FSep);
    return S;
  }

 private:
  size_t BodyIndex(int64_t Pos) const {
    return static_cast<size_t>(Pos - 1 - (FSepPos > 0 && Pos > FSepPos ? 1 : 0));
  }

  const char FSep;
  std::string FBody;
  int64_t FSepPos = 0;
};

// The 1-based position of the last digit of S, 0 when it has none. Whether a digit
// follows a position is then one comparison, not a scan of the rest of the text for
// every separator and zero read.
int64_t LastDigitPos(const std::string& S) {
  const auto It = std::find_if(S.rbegin(), S.rend(), IsDigit);
  return static_cast<int64_t>(S.rend() - It);
}

// One left-to-right pass of the cleaner over a record's text. Positions and the
// working caret are 64-bit: SelStart + SelLength and a caret moved below a negative
// SelStart must not wrap.
class TNumCleaner {
 public:
  TNumCleaner(const TFeildRec& Rec, int32_t MaxLen, int32_t Decimals, bool AllowMinus)
      : FIn(Rec.Text),
        FSelStart(Rec.SelStart),
        FSelLength(Rec.SelLength),
        FWorkStart(Rec.SelStart),
        FWorkLength(Rec.SelLength),
        FMaxLen(MaxLen),
        FDecimals(Decimals),
        FAllowMinus(AllowMinus),
        FSep(DecSep()),
        FLastDigit(LastDigitPos(Rec.Text)),
        FResult(FSep) {
    FResult.Reserve(std::min(Rec.Text.size(), static_cast<size_t>(std::max(MaxLen, 0))));
  }

  // Leaves out the blanks at the start; false when there is nothing else.
  bool SkipLeadingBlanks() {
    while (Unread() && FIn[Index()] == ' ') {
      DropChar();
      ++FReadPos;
    }
    return Unread();
  }

  void ReadNumber() {
    // Once MaxLen characters are kept, the rest is cut off unread: the caret is not
    // moved for it.
    while (Unread() && FResult.Length() < FMaxLen) {
      ReadChar(FIn[Index()]);
      ++FReadPos;
    }
  }

  // Cuts surplus decimals without moving the caret for them.
  void CutDecimals() {
    const int64_t Sep = FResult.SepPos();
    if (FDecimals > 0 && Sep > 0 && FResult.Length() - Sep > FDecimals) {
      FResult.CutTo(Sep + FDecimals);
    }
  }

  // A zero at the start stays while the caret stands right after it: the user may be
  // about to type the separator. With whole numbers the loop has decided already.
  void RemoveLeadingZero() {
    if (FDecimals > 0 && FZeroPos > 0 && FWorkStart != FZeroPos &&
        FResult.SepPos() != FZeroPos + 1 && FResult.Length() > 1) {
      DeleteAt(FZeroPos);
    }
  }

  std::string Text() const { return FResult.Text(); }
  int32_t SelStart() const { return NotNegative(FWorkStart); }
  int32_t SelLength() const { return NotNegative(FWorkLength); }

 private:
  bool Unread() const { return FReadPos <= static_cast<int64_t>(FIn.size()); }
  size_t Index() const { return static_cast<size_t>(FReadPos - 1); }
  // Both working values only ever shrink from 32-bit ones, so a value raised to 0
  // fits again.
  static int32_t NotNegative(int64_t V) { return static_cast<int32_t>(std::max<int64_t>(V, 0)); }

  void ReadChar(char C) {
    switch (C) {
      case '-':
        ReadMinus();
        break;
      case ',':
      case '.':
        ReadSeparator();
        break;
      case '0':
        ReadZero();
        break;
      default:
        if (IsDigit(C)) {
          FResult.Append(C);
        } else {
          DropChar();
        }
    }
  }

  void ReadMinus() {
    if (FAllowMinus && FResult.Length() == 0) {
      FResult.Append('-');
    } else {
      DropChar();
    }
  }

  void ReadSeparator() {
    if (FDecimals <= 0) return DropChar();
    const char Last = FResult.At(FResult.Length());
    if (Last == FSep || Last == '-') return DropChar();
    const int64_t Sep = FResult.SepPos();
    if (Sep == 0) return FResult.AppendSep();
    // Of two separators the later one wins, unless the earlier one follows a leading
    // zero, or follows a digit 1 to 9 and no digit is left to come after the later one.
    const char Before = FResult.At(Sep - 1);
    bool Move;
    if (Before == '\0') {
      Move = true;
    } else if (Before == '0') {
      Move = IsDigit(FResult.At(Sep - 2));
    } else {
      Move = DigitFollows();
    }
    if (Move) {
      MoveSeparator();
    } else {
      DropChar();
    }
  }

  void ReadZero() {
    const int64_t Length = FResult.Length();
    const bool Leading = Length == 0 || (Length == 1 && FResult.At(1) == '-');
    // A whole number drops a leading zero that a digit follows; elsewhere no second
    // zero follows the leading one.
    const bool Drop =
        Leading ? FDecimals <= 0 && DigitFollows() : FZeroPos > 0 && FZeroPos == Length;
    if (Drop) {
      DropChar();
      return;
    }
    FResult.Append('0');
    if (Leading) FZeroPos = FResult.Length();
  }

  // p counts in the text as it came in, so it is weighed against the incoming caret.
  void DropChar() { Uncount(FReadPos, FSelStart, FSelLength); }

  // q counts in the result, so it is weighed against the working caret.
  void DeleteAt(int64_t Pos) {
    FResult.Remove(Pos);
    Uncount(Pos, FWorkStart, FWorkLength);
  }

  // A character at Pos is gone: one fewer before the caret, or in the selection.
  void Uncount(int64_t Pos, int64_t Start, int64_t Length) {
    if (Pos <= Start) {
      --FWorkStart;
    } else if (Pos <= Start + Length) {
      --FWorkLength;
    }
  }

  void MoveSeparator() {
    DeleteAt(FResult.SepPos());
    FResult.AppendSep();
  }

  // Whether a digit stands anywhere after ReadPos in the incoming text, even past the
  // MaxLen stop.
  bool DigitFollows() const { return FLastDigit > FReadPos; }

  const std::string& FIn;
  const int64_t FSelStart;
  const int64_t FSelLength;
  int64_t FWorkStart;
  int64_t FWorkLength;
  const int32_t FMaxLen;
  const int32_t FDecimals;
  const bool FAllowMinus;
  // Read once a pass: every separator of one result is the same character.
  const char FSep;
  const int64_t FLastDigit;
  TNumResult FResult;
  int64_t FReadPos = 1;
  int64_t FZeroPos = 0;
};

}  // namespace

void ClearFeildRec(TFeildRec& Rec, bool ClearControls) {
  Rec.Text.clear();
  Rec.SelText.clear();
  Rec.SelStart = 0;
  Rec.SelLength = 0;
  if (ClearControls) {
    Rec.Edit = nullptr;
    Rec.Combo = nullptr;
  }
}

bool ReadFeild(TObject* Control, TFeildRec& Rec) {
  if (Control == nullptr) return false;
  Rec.Edit = AsEdit(Control);
  Rec.Combo = Rec.Edit ? nullptr : AsCombo(Control);
  if (Rec.Edit) {
    ReadBox(*Rec.Edit, Rec);
  } else if (Rec.Combo) {
    ReadBox(*Rec.Combo, Rec);
  } else {
    return false;
  }
  return true;
}

void WriteFeild(const TFeildRec& Rec, bool CanUndo) {
  if (Rec.Edit) {
    TChangeHandlerOff Off(*Rec.Edit);
    WriteBox(*Rec.Edit, Rec, CanUndo);
  } else if (Rec.Combo) {
    WriteBox(*Rec.Combo, Rec, CanUndo);
  }
}

void SelectFeild(TFeildRec& Rec) {
  if (Rec.SelStart > 0 && static_cast<size_t>(Rec.SelStart) > Rec.Text.size()) {
    Rec.SelStart = static_cast<int32_t>(Rec.Text.size());
  } else if (Rec.SelStart < 0) {
    Rec.SelStart = 0;
  }
  if (Rec.Edit) {
    TChangeHandlerOff Off(*Rec.Edit);
    SelectBox(*Rec.Edit, Rec);
  } else if (Rec.Combo) {
    SelectBox(*Rec.Combo, Rec);
  }
}

void ClearFeildUndo(TObject* Control) {
  if (Control == nullptr) return;
  if (TCustomTextBox* Box = AsFeild(Control)) Box->ClearUndo();
}

char CharAt(const std::string& S, int32_t Pos) {
  if (Pos < 1 || static_cast<size_t>(Pos) > S.size()) return '\0';
  return S[static_cast<size_t>(Pos) - 1];
}

bool CleanNumText(TFeildRec& Rec, int32_t MaxLen, int32_t Decimals, bool AllowMinus) {
  if (Rec.Text.empty()) return false;
  TNumCleaner Cleaner(Rec, MaxLen, Decimals, AllowMinus);
  if (!Cleaner.SkipLeadingBlanks()) {
    ClearFeildRec(Rec, false);
    return true;
  }
  Cleaner.ReadNumber();
  Cleaner.CutDecimals();
  Cleaner.RemoveLeadingZero();
  std::string Result = Cleaner.Text();
  if (IsSameStr(Rec.Text, Result)) return false;
  Rec.SelStart = Cleaner.SelStart();
  Rec.SelLength = Cleaner.SelLength();
  Rec.Text = std::move(Result);
  return true;
}

void NumFeildChange(TObject* Control, int32_t MaxLen, int32_t Decimals, bool AllowMinus) {
  TFeildRec Rec;
  if (!ReadFeild(Control, Rec)) return;
  if (!CleanNumText(Rec, MaxLen, Decimals, AllowMinus)) return;
  WriteFeild(Rec, false);
  MessageBeep(0);
  ClearFeildUndo(Control);
}

// The keystroke filter: judges one typed character on a snapshot of the field before
// the field inserts it.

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
