#include "TextBoxCore.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Cp1251.h"

void TUndoHistory::Edited(const TTextState& Before, const TTextState& After, bool Typed) {
  const bool GoesOnTyping = Typed && Before.Anchor == Before.Caret && Before.Caret == FTypedUpTo;
  if (!GoesOnTyping) FUndo.push_back(Before);
  FRedo.clear();
  FTypedUpTo = Typed ? After.Caret : NoTyping;
}

void TUndoHistory::Clear() {
  FUndo.clear();
  FRedo.clear();
  FTypedUpTo = NoTyping;
}

std::optional<TTextState> TUndoHistory::Undo(const TTextState& Now) {
  return Step(FUndo, FRedo, Now);
}

std::optional<TTextState> TUndoHistory::Redo(const TTextState& Now) {
  return Step(FRedo, FUndo, Now);
}

std::optional<TTextState> TUndoHistory::Step(std::vector<TTextState>& From,
                                             std::vector<TTextState>& To, const TTextState& Now) {
  if (From.empty()) return std::nullopt;
  To.push_back(Now);
  TTextState State = std::move(From.back());
  From.pop_back();
  FTypedUpTo = NoTyping;
  return State;
}

// Sets the core's quiet flag and the kind of its write for as long as it lives, and puts
// both back however the scope ends: a handler that throws leaves the box raising its
// changes as before.
class TTextBoxCore::TScope {
 public:
  TScope(TTextBoxCore& Core, bool Quiet, TWrite Write)
      : FCore(Core),
        FQuiet(std::exchange(Core.FQuiet, Core.FQuiet || Quiet)),
        FWrite(std::exchange(Core.FWrite, Write)) {}
  ~TScope() {
    FCore.FQuiet = FQuiet;
    FCore.FWrite = FWrite;
  }
  TScope(const TScope&) = delete;
  TScope& operator=(const TScope&) = delete;

 private:
  TTextBoxCore& FCore;
  const bool FQuiet;
  const TWrite FWrite;
};

TTextBoxCore::TTextBoxCore(TCustomTextBox& Box, TNativeLine& Line, TUndoKeeper Keeper)
    : FBox(Box), FLine(Line), FKeeper(Keeper), FShown(Line.State()) {}

std::string TTextBoxCore::Text() const {
  return FPending ? FPending->Text : Cp1251Text(FLine.Units());
}

// Over a pending text the box compares with that one.
void TTextBoxCore::SetText(const std::string& Value) {
  if (!FPending) {
    if (Value == Text()) return;
    Assign(Utf16Text(Value));
    FBox.Change();
    return;
  }
  const bool Differs = Value != FPending->Text;
  // The pending text itself keeps its characters outside the code page.
  const std::u16string Units = Differs ? Utf16Text(Value) : PendingWholeText();
  FPending.reset();
  Assign(Units);
  if (Differs) FBox.Change();
}

std::string TTextBoxCore::SelText() const {
  if (FPending) return {};
  const TTextState State = FLine.State();
  const auto [Start, End] = std::minmax(State.Anchor, State.Caret);
  return Cp1251Text(std::u16string_view(State.Text).substr(Start, End - Start));
}

int TTextBoxCore::SelStart() const {
  if (FPending) return FPending->Caret();
  const TTextState State = FLine.State();
  return std::min(State.Anchor, State.Caret);
}

int TTextBoxCore::SelLength() const {
  if (FPending) return 0;
  const TTextState State = FLine.State();
  return std::abs(State.Caret - State.Anchor);
}

void TTextBoxCore::SetSelStart(int Value) {
  CommitPending();
  const int Caret = std::clamp(Value, 0, Length());
  FLine.Select(Caret, Caret);
}

void TTextBoxCore::SetSelLength(int Value) {
  CommitPending();
  const int Start = SelStart();
  FLine.Select(Start, Start + std::clamp(Value, 0, Length() - Start));
}

void TTextBoxCore::SelectAll() {
  CommitPending();
  FLine.Select(0, Length());
}

void TTextBoxCore::ReplaceSelUndoable(const std::string& Value) {
  CommitPending();
  AsOneChange([&] { Edit(Utf16Text(Value), TWrite::Edit); });
}

void TTextBoxCore::ClearUndo() {
  CommitPending();
  if (FKeeper == TUndoKeeper::Core) {
    FHistory.Clear();
  } else {
    FLine.ClearOwnUndo();
  }
}

std::optional<char16_t> TTextBoxCore::KeyPressed(char16_t Unit) {
  if (!FBox.OnKeyPress) return Unit;
  const char Byte = static_cast<char>(Cp1251FromUtf16(Unit));
  char Key = Byte;
  FBox.OnKeyPress(&FBox, Key);
  if (Key == 0) return std::nullopt;
  return Key == Byte ? Unit : Utf16FromCp1251(static_cast<unsigned char>(Key));
}

void TTextBoxCore::UserEdit(const std::u16string& Units, bool Typed) {
  CommitPending();
  Edit(Units, Typed ? TWrite::Typed : TWrite::Edit);
}

void TTextBoxCore::Arrive(int Start, int Count, std::u16string Units) {
  CommitPending();
  const std::u16string Before = FLine.Units();
  std::string Whole;
  Whole.reserve(Before.size() - static_cast<std::size_t>(Count) + Units.size());
  const std::u16string_view Was(Before);
  AppendCp1251(Whole, Was.substr(0, static_cast<std::size_t>(Start)));
  AppendCp1251(Whole, std::u16string_view(Units));
  AppendCp1251(Whole, Was.substr(static_cast<std::size_t>(Start + Count)));
  // Moved, not copied: a paste may be megabytes.
  FPending = TPendingText{Start, Count, std::move(Units), std::move(Whole)};
  try {
    FBox.Change();
  } catch (...) {
    // What a failed handler did not see through stays out of the box.
    FPending.reset();
    throw;
  }
  CommitPending();
}

// As one undoable step, like a toolkit's own paste; the box has raised its change already.
void TTextBoxCore::CommitPending() {
  if (!FPending) return;
  const TPendingText Pending = std::move(*FPending);
  FPending.reset();
  const TTextState Before = FShown;
  const TScope Quiet(*this, true, TWrite::Edit);
  FLine.Select(Pending.Start, Pending.Start + Pending.Count);
  // Undone, the step puts the caret back where it was before the text arrived.
  FShown = Before;
  FLine.ReplaceSelection(Pending.Units);
}

void TTextBoxCore::Undo() {
  CommitPending();
  if (FKeeper == TUndoKeeper::Core) {
    Restore(FHistory.Undo(FLine.State()));
  } else {
    AsOneChange([this] { FLine.UndoOwn(); });
  }
}

void TTextBoxCore::Redo() {
  CommitPending();
  if (FKeeper == TUndoKeeper::Core) Restore(FHistory.Redo(FLine.State()));
}

bool TTextBoxCore::CanUndo() const {
  return FKeeper == TUndoKeeper::Core && FHistory.CanUndo();
}

bool TTextBoxCore::CanRedo() const {
  return FKeeper == TUndoKeeper::Core && FHistory.CanRedo();
}

void TTextBoxCore::NativeChanged() {
  if (FKeeper == TUndoKeeper::Core) {
    const TTextState Now = FLine.State();
    if (FWrite == TWrite::Assigned) {
      FHistory.Clear();
    } else if (FWrite != TWrite::Restored) {
      FHistory.Edited(FShown, Now, FWrite == TWrite::Typed);
    }
    FShown = Now;
  }
  // Writes that the change handler makes name their own kind.
  FWrite = TWrite::Edit;
  if (!FQuiet) FBox.Change();
}

void TTextBoxCore::SelectionMoved() {
  if (FKeeper != TUndoKeeper::Core) return;
  TTextState Now = FLine.State();
  if (Now.Text == FShown.Text) FShown = std::move(Now);
}

int TTextBoxCore::Length() const {
  return static_cast<int>(FLine.Units().size());
}

std::u16string TTextBoxCore::PendingWholeText() const {
  return FLine.Units().replace(static_cast<std::size_t>(FPending->Start),
                               static_cast<std::size_t>(FPending->Count), FPending->Units);
}

void TTextBoxCore::Edit(const std::u16string& Units, TWrite Kind) {
  const TScope Write(*this, false, Kind);
  FLine.ReplaceSelection(Units);
}

// Empties the history itself: a line edit that already holds Units may signal nothing.
void TTextBoxCore::Assign(const std::u16string& Units) {
  const TScope Quiet(*this, true, TWrite::Assigned);
  FLine.Write(Units);
  if (FKeeper != TUndoKeeper::Core) return;
  FHistory.Clear();
  FShown = FLine.State();
}

// Raises the change after the selection is back, as the change handler should see it.
void TTextBoxCore::Restore(const std::optional<TTextState>& Past) {
  if (!Past) return;
  const bool Differs = Past->Text != FLine.Units();
  {
    const TScope Quiet(*this, true, TWrite::Restored);
    FLine.Write(Past->Text);
    FLine.Select(Past->Anchor, Past->Caret);
  }
  FShown = FLine.State();
  if (Differs) FBox.Change();
}

// Win32's EDIT undoes a replacement in two steps under Wine, each with its change, the
// first with a text that never stood; and a toolkit may signal a change of nothing.
template <class TDo>
void TTextBoxCore::AsOneChange(TDo Do) {
  const std::u16string Before = FLine.Units();
  {
    const TScope Quiet(*this, true, FWrite);
    Do();
  }
  if (FLine.Units() != Before) FBox.Change();
}
