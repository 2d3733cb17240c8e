#pragma once
// The text box's protocol, once for every widget set. A widget set adapts its native line
// edit (TNativeLine: read the text and the selection, write them without raising anything)
// and hands the box's operations and the user's input to a TTextBoxCore, which keeps:
//
// - the pending text: text that arrives in one piece (a paste, a drop, an input method's
//   commit) raises OnChange while the line edit still holds the old text. The box reports
//   the text as it will be; a handler that writes the box's text replaces the pending
//   text, so the line edit only ever takes what was written, and a handler that cuts a
//   pasted megabyte down to a few characters never has the toolkit lay out the megabyte.
//   Any other operation on the box, and any input that reaches the line edit, commits the
//   pending text first, as one step of the user's undo; so does the return of a handler
//   that left it alone.
// - quiet writes: the core's own writes into the line edit raise no OnChange; it raises
//   the change itself, once, when the text it wrote differs.
// - the user's undo and redo: each edit is one step, except that characters typed one
//   after another at the caret make one step together. A line edit with an undo of its
//   own that the user reaches directly (Win32's EDIT) keeps it: the core then asks it.
// - a handler that throws: the box keeps the text the line edit shows. A pending text
//   whose change handler throws is dropped, so the box holds the text from before the
//   failed edit; an edit the line edit had already made (a typed key) stays, since the
//   handler saw it. Writes the handler made before it threw stay too. The quiet and
//   write flags are scoped, so the box raises every later change as before.
//
// Texts inside the line edit are UTF-16 code units, and positions count them; the box's
// texts are code page 1251 bytes, one per code unit, so the positions agree.

#include <optional>
#include <string>
#include <vector>

#include "platform/Controls.h"

// A line edit's text with its selection: Anchor is where the selection started, Caret
// where it ends; both are equal when nothing is selected.
struct TTextState {
  std::u16string Text;
  int Anchor = 0;
  int Caret = 0;
};

// The user's undo and redo of one box: the states to go back to, and forward again.
class TUndoHistory {
 public:
  // An edit changed the box from Before to After; Typed when it was one typed character.
  void Edited(const TTextState& Before, const TTextState& After, bool Typed);
  void Clear();
  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  // The state to go back to from Now, which redo then brings back; none when there is none.
  std::optional<TTextState> Undo(const TTextState& Now);
  std::optional<TTextState> Redo(const TTextState& Now);

 private:
  std::optional<TTextState> Step(std::vector<TTextState>& From, std::vector<TTextState>& To,
                                 const TTextState& Now);

  static constexpr int NoTyping = -1;
  std::vector<TTextState> FUndo;
  std::vector<TTextState> FRedo;
  int FTypedUpTo = NoTyping;  // the caret after the last typed character of a run
};

// What a widget set's line edit gives the core. None of these raises the box's change
// itself: the line edit hands every change of its text, the core's writes included, to
// TTextBoxCore::NativeChanged, which knows which writes are its own.
class TNativeLine {
 public:
  virtual std::u16string Units() const = 0;
  // The text with the selection, as the line edit shows them.
  virtual TTextState State() const = 0;
  virtual void Select(int Anchor, int Caret) = 0;
  // Units as the whole text, the caret at its end, the line edit's own undo emptied.
  virtual void Write(const std::u16string& Units) = 0;
  // Units over the selection, the caret after them: one step of the line edit's own undo
  // where it keeps one.
  virtual void ReplaceSelection(const std::u16string& Units) = 0;

  // Only a line edit that keeps the user's undo itself (TUndoKeeper::Line): its undo,
  // and emptying it.
  virtual void UndoOwn() {}
  virtual void ClearOwnUndo() {}

 protected:
  ~TNativeLine() = default;
};

// Who keeps the user's undo: the core, or a line edit that has its own the user reaches.
enum class TUndoKeeper { Core, Line };

class TTextBoxCore {
 public:
  TTextBoxCore(TCustomTextBox& Box, TNativeLine& Line, TUndoKeeper Keeper);
  TTextBoxCore(const TTextBoxCore&) = delete;
  TTextBoxCore& operator=(const TTextBoxCore&) = delete;

  // The box's operations (TCustomTextBox), over a pending text where one stands.
  std::string Text() const;
  // The text the box already holds changes nothing.
  void SetText(const std::string& Value);
  std::string SelText() const;
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int Value);
  void SetSelLength(int Value);
  void SelectAll();
  void ReplaceSelUndoable(const std::string& Value);
  void ClearUndo();

  // Whether the box has an OnKeyPress to judge typed characters.
  bool Filters() const { return static_cast<bool>(FBox.OnKeyPress); }
  // The user's input. OnKeyPress judges Unit as its code page byte; gives the unit to go
  // on to the line edit (Unit itself when the key came back unchanged, so characters
  // outside the code page survive), or none when the handler left code 0.
  std::optional<char16_t> KeyPressed(char16_t Unit);
  // Units over the selection as the user's edit, with its change: a typed character
  // (Typed, which may join the typing before it in one undo step) or a deletion.
  void UserEdit(const std::u16string& Units, bool Typed);
  // Text arriving in one piece: Units in place of Count units from Start, pending while
  // OnChange runs (see above).
  void Arrive(int Start, int Count, std::u16string Units);
  // Puts a pending text into the line edit.
  void CommitPending();
  void Undo();
  // Nothing where the line edit keeps the undo: its redo is its own (Win32's EDIT has one
  // level, which its undo undoes).
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;

  // The line edit's text changed, by the user or by the core: raises OnChange unless the
  // core is writing quietly, and keeps the history.
  void NativeChanged();
  // The line edit's caret or selection moved.
  void SelectionMoved();

 private:
  // Count units of the line edit's text from Start to be replaced by Units; Text is the
  // whole text as it will be, in code page 1251.
  struct TPendingText {
    int Start;
    int Count;
    std::u16string Units;
    std::string Text;
    int Caret() const { return Start + static_cast<int>(Units.size()); }
  };
  // What wrote the line edit's text, as the history counts it.
  enum class TWrite {
    Edit,      // the user or the box's undoable replace: a step of the user's undo
    Typed,     // one typed character: a step, or part of the typing before it
    Assigned,  // the text set from code: the history is emptied
    Restored,  // the user's undo or redo
  };
  class TScope;

  int Length() const;
  std::u16string PendingWholeText() const;
  // Units over the selection as one edit of Kind, its change raised through NativeChanged.
  void Edit(const std::u16string& Units, TWrite Kind);
  // Writes Units as the whole text quietly.
  void Assign(const std::u16string& Units);
  void Restore(const std::optional<TTextState>& Past);
  // Runs Do quietly, then raises one change if the text differs from before.
  template <class TDo>
  void AsOneChange(TDo Do);

  TCustomTextBox& FBox;
  TNativeLine& FLine;
  const TUndoKeeper FKeeper;
  std::optional<TPendingText> FPending;
  bool FQuiet = false;
  TWrite FWrite = TWrite::Edit;
  TUndoHistory FHistory;
  // The text and selection as the box last saw them: the state an edit starts from.
  TTextState FShown;
};

// A widget set's text box whose operations are its core's: TBase is TEdit or TComboBox;
// the derived box hands over its core with UseCore before any operation.
template <class TBase>
class TCoreTextBox : public TBase {
 public:
  std::string Text() const override { return FCore->Text(); }
  void SetText(const std::string& Value) override { FCore->SetText(Value); }
  std::string SelText() const override { return FCore->SelText(); }
  int SelStart() const override { return FCore->SelStart(); }
  int SelLength() const override { return FCore->SelLength(); }
  void SetSelStart(int Value) override { FCore->SetSelStart(Value); }
  void SetSelLength(int Value) override { FCore->SetSelLength(Value); }
  void SelectAll() override { FCore->SelectAll(); }
  void ReplaceSelUndoable(const std::string& Value) override { FCore->ReplaceSelUndoable(Value); }
  void ClearUndo() override { FCore->ClearUndo(); }

 protected:
  void UseCore(TTextBoxCore& Core) { FCore = &Core; }

 private:
  TTextBoxCore* FCore = nullptr;
};
