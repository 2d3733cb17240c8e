// The text box's core without a toolkit, on the in-memory set: the user's undo and redo
// over sequences of edits, set out as a line edit's own undo tests set them out. Characters
// typed one after another at the caret are one step; a caret move, a selection, a paste, a
// Backspace, an undo or a redo ends the run, and a text written from code empties the
// history. Each row's texts are checked after every undo, then after every redo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/MemControls.h"

namespace {
// One thing the user or the program does to the box.
struct TStep {
  enum TKind { Type, Caret, Select, Paste, Backspace, Write, Undo, Redo } Kind;
  std::string Text;  // what is typed, pasted or written
  int Start = 0;     // where the caret is put or the selection starts
  int Length = 0;    // the selection's length
};

TStep Typed(const std::string& Keys) {
  return {TStep::Type, Keys};
}
TStep CaretAt(int Start) {
  return {TStep::Caret, {}, Start};
}
TStep Selected(int Start, int Length) {
  return {TStep::Select, {}, Start, Length};
}
TStep Pasted(const std::string& Text) {
  return {TStep::Paste, Text};
}
TStep Written(const std::string& Text) {
  return {TStep::Write, Text};
}
const TStep Backspace{TStep::Backspace, {}};
const TStep Undone{TStep::Undo, {}};
const TStep Redone{TStep::Redo, {}};

void Do(TMemEdit& Box, const TStep& Step) {
  switch (Step.Kind) {
    case TStep::Type:
      return Box.TypeText(Step.Text);
    case TStep::Caret:
      return Box.Select(Step.Start, 0);
    case TStep::Select:
      return Box.Select(Step.Start, Step.Length);
    case TStep::Paste:
      return Box.Paste(Step.Text);
    case TStep::Backspace:
      return Box.Press(TKey::Backspace);
    case TStep::Write:
      return Box.SetText(Step.Text);
    case TStep::Undo:
      return Box.Press(TKey::CtrlZ);
    case TStep::Redo:
      return Box.Press(TKey::CtrlY);
  }
}

struct TRow {
  const char* Case;
  std::vector<TStep> Steps;
  // The text the steps leave, then the text after each undo in turn, up to the last one
  // that takes anything back.
  std::vector<std::string> Texts;
};

const TRow Rows[] = {
    // typing runs
    {"one run is one step", {Typed("123")}, {"123", ""}},
    {"a caret move ends the run", {Typed("12"), CaretAt(1), Typed("3")}, {"132", "12", ""}},
    {"the caret put where it stands moves nothing",
     {Typed("12"), CaretAt(2), Typed("3")},
     {"123", ""}},
    {"a run inside the text", {Typed("15"), CaretAt(1), Typed("234")}, {"12345", "15", ""}},
    {"a selection ends the run", {Typed("123"), Selected(1, 1), Typed("9")}, {"193", "123", ""}},
    {"a run over a selection", {Typed("123"), Selected(0, 3), Typed("45")}, {"45", "123", ""}},
    // pastes
    {"a paste is one step and ends the run",
     {Typed("12"), Pasted("34"), Typed("5")},
     {"12345", "1234", "12", ""}},
    {"a paste over a selection", {Typed("123"), Selected(1, 1), Pasted("45")}, {"1453", "123", ""}},
    {"two pastes are two steps", {Pasted("1"), Pasted("2")}, {"12", "1", ""}},
    // Backspace
    {"each Backspace is a step", {Typed("123"), Backspace, Backspace}, {"1", "12", "123", ""}},
    {"Backspace ends the run", {Typed("12"), Backspace, Typed("34")}, {"134", "1", "12", ""}},
    {"Backspace over a selection", {Typed("1234"), Selected(1, 2), Backspace}, {"14", "1234", ""}},
    {"Backspace at the start is no step",
     {Typed("12"), CaretAt(0), Backspace, Typed("3")},
     {"312", "12", ""}},
    // texts written from code
    {"a written text empties the history",
     {Typed("12"), Written("wxyz"), Typed("ab")},
     {"wxyzab", "wxyz"}},
    {"a written text ends the run where it had stopped",
     {Typed("12"), Written("ab"), Typed("c")},
     {"abc", "ab"}},
    // undo and redo
    {"an undo and a redo end the run",
     {Typed("12"), Undone, Redone, Typed("3")},
     {"123", "12", ""}},
    {"an undo ends the run where the undone one had stopped",
     {Written("wxyz"), CaretAt(2), Typed("ab"), Undone, CaretAt(4), Typed("Q")},
     {"wxyzQ", "wxyz"}},
    {"an edit after an undo leaves nothing to redo", {Typed("12"), Undone, Typed("3")}, {"3", ""}},
};

// Each undo and each redo raises one change, with the text it leaves.
TEST(TextBoxCore, EachUndoTakesOneStepBackAndEachRedoBringsItAgain) {
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    TMemEdit Box;
    std::vector<std::string> Changes;
    Box.OnChange = [&Box, &Changes](TObject* /*Sender*/) { Changes.push_back(Box.Text()); };
    for (const TStep& Step : Row.Steps) Do(Box, Step);
    EXPECT_EQ(Box.Text(), Row.Texts.front());
    // Key pressed on the box holding From leaves To, and a change where To differs.
    const auto Press = [&](TKey Key, const std::string& From, const std::string& To) {
      Changes.clear();
      Box.Press(Key);
      EXPECT_EQ(Box.Text(), To) << "from " << From;
      EXPECT_EQ(Changes, std::vector<std::string>(To == From ? 0 : 1, To)) << "from " << From;
    };
    const std::vector<std::string>& Texts = Row.Texts;
    std::size_t At = 0;
    for (; At + 1 < Texts.size(); ++At) Press(TKey::CtrlZ, Texts[At], Texts[At + 1]);
    EXPECT_FALSE(Box.CanUndo());
    Press(TKey::CtrlZ, Texts[At], Texts[At]);
    for (; At > 0; --At) Press(TKey::CtrlY, Texts[At], Texts[At - 1]);
    Press(TKey::CtrlY, Texts[0], Texts[0]);
  }
}
}  // namespace
