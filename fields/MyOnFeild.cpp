#include "MyOnFeild.h"

#include <algorithm>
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
