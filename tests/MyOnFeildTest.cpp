// The number fields: snapshot, text cleaner and keystroke filter, on in-memory boxes.
// A typed key goes to NumFeildKeyPress from the box's key-press event, and the box then
// inserts what the filter left, as a real one does.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fields/MyOnFeild.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "tests/support/FieldRules.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

// A class derived from the edit box or the combo box under a name of its own: the
// number fields must take it for another control.
template <class TBox>
class TRenamed : public TBox {
 public:
  explicit TRenamed(std::string Name) : FName(std::move(Name)) {}
  std::string ClassName() const override { return FName; }

 private:
  const std::string FName;
};
using TMyEdit = TRenamed<TMemEdit>;
using TMyComboBox = TRenamed<TMemComboBox>;

// Makes DecSep answer Sep for one scope.
class TDecSepScope {
 public:
  explicit TDecSepScope(char Sep) { SetDecSepOverride(Sep); }
  ~TDecSepScope() { SetDecSepOverride(0); }
  TDecSepScope(const TDecSepScope&) = delete;
  TDecSepScope& operator=(const TDecSepScope&) = delete;
};

// An edit box that counts what is written into it and keeps the positions it was given.
class TRecordingEdit : public TMemEdit {
 public:
  void SetText(const std::string& Value) override {
    ++Writes;
    TMemEdit::SetText(Value);
  }
  void ReplaceSelUndoable(const std::string& Value) override {
    ++Writes;
    TMemEdit::ReplaceSelUndoable(Value);
  }
  void SetSelStart(int Value) override {
    ++Writes;
    GivenStart = Value;
    TMemEdit::SetSelStart(Value);
  }
  void SetSelLength(int Value) override {
    ++Writes;
    GivenLength = Value;
    TMemEdit::SetSelLength(Value);
  }
  void ClearUndo() override {
    ++UndoClears;
    TMemEdit::ClearUndo();
  }
  int Writes = 0;
  int UndoClears = 0;
  int GivenStart = 0;
  int GivenLength = 0;
};

// A box holding Text with Length characters selected from Start.
template <class TBox>
void Fill(TBox& Box, const std::string& Text, int Start, int Length) {
  Box.SetText(Text);
  Box.Select(Start, Length);
}

// Counts the calls of a box's change handler.
template <class TBox>
void CountChanges(TBox& Box, int& Changes) {
  Box.OnChange = [&Changes](TObject*) { ++Changes; };
}

// The record's own control, whichever kind TBox is.
TCustomTextBox* RecBox(const TFeildRec& Rec, const TMemEdit*) {
  return Rec.Edit;
}
TCustomTextBox* RecBox(const TFeildRec& Rec, const TMemComboBox*) {
  return Rec.Combo;
}
TCustomTextBox* OtherBox(const TFeildRec& Rec, const TMemEdit*) {
  return Rec.Combo;
}
TCustomTextBox* OtherBox(const TFeildRec& Rec, const TMemComboBox*) {
  return Rec.Edit;
}

// A record that names Box, read from it.
template <class TBox>
TFeildRec RecOf(TBox& Box) {
  TFeildRec Rec;
  EXPECT_TRUE(ReadFeild(&Box, Rec));
  return Rec;
}

// ---------------------------------------------------------------------------
// Snapshot routines, on both kinds of box

template <class TBox>
class FeildSnapshot : public testing::Test {
 protected:
  TBox Box;
  static constexpr const TBox* Kind = nullptr;
};
using TBoxKinds = testing::Types<TMemEdit, TMemComboBox>;
TYPED_TEST_SUITE(FeildSnapshot, TBoxKinds);

TYPED_TEST(FeildSnapshot, ReadFeildCapturesCaretAndSelection) {
  struct TCase {
    int Start, Length;
    std::string SelText;
  };
  const TCase Cases[] = {{2, 0, ""}, {2, 2, ",5"}, {0, 4, "12,5"}, {4, 0, ""}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE("'12,5' selected " + std::to_string(C.Start) + ", " + std::to_string(C.Length));
    Fill(this->Box, "12,5", C.Start, C.Length);
    TMemEdit StaleEdit;
    TMemComboBox StaleCombo;
    TFeildRec Rec;
    Rec.Edit = &StaleEdit;  // the reference to another control must not survive
    Rec.Combo = &StaleCombo;
    ASSERT_TRUE(ReadFeild(&this->Box, Rec));
    EXPECT_EQ(Rec.Text, "12,5");
    EXPECT_EQ(Rec.SelText, C.SelText);
    EXPECT_EQ(Rec.SelStart, C.Start);
    EXPECT_EQ(Rec.SelLength, C.Length);
    EXPECT_EQ(RecBox(Rec, this->Kind), &this->Box);
    EXPECT_EQ(OtherBox(Rec, this->Kind), nullptr);
  }
}

TYPED_TEST(FeildSnapshot, WriteFeildUndoableReplacesTheWholeTextAsOneStep) {
  struct TCase {
    std::string Before, After;
    int Start, Length;
  };
  const TCase Cases[] = {{"1,,5", "1,5", 2, 0}, {"1,,5", "", 0, 0}, {"7", "1,25", 1, 2}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE("'" + C.Before + "' -> '" + C.After + "'");
    Fill(this->Box, C.Before, 1, 0);
    TFeildRec Rec = RecOf(this->Box);
    Rec.Text = C.After;
    Rec.SelStart = C.Start;
    Rec.SelLength = C.Length;
    WriteFeild(Rec, true);
    EXPECT_EQ(this->Box.Text(), C.After);
    EXPECT_EQ(this->Box.SelStart(), C.Start);
    EXPECT_EQ(this->Box.SelLength(), C.Length);
    this->Box.Undo();
    EXPECT_EQ(this->Box.Text(), C.Before);
    EXPECT_FALSE(this->Box.CanUndo());
  }
}

TYPED_TEST(FeildSnapshot, WriteFeildSetsTextAndSelection) {
  Fill(this->Box, "9", 1, 0);
  TFeildRec Rec = RecOf(this->Box);
  Rec.Text = "12,5";
  Rec.SelText = "ignored";
  Rec.SelStart = 1;
  Rec.SelLength = 2;
  WriteFeild(Rec, false);
  EXPECT_EQ(this->Box.Text(), "12,5");
  EXPECT_EQ(this->Box.SelText(), "2,");
  EXPECT_FALSE(this->Box.CanUndo());
}

TYPED_TEST(FeildSnapshot, ClearFeildUndoEmptiesTheUndoBuffer) {
  Fill(this->Box, "1", 1, 0);
  this->Box.Paste("2");
  ASSERT_TRUE(this->Box.CanUndo());
  ClearFeildUndo(&this->Box);
  EXPECT_FALSE(this->Box.CanUndo());
  this->Box.Undo();
  EXPECT_EQ(this->Box.Text(), "12");
}

TYPED_TEST(FeildSnapshot, SelectFeildBringsSelStartIntoTheText) {
  struct TCase {
    int Start, Length;
    int RecStart;  // corrected in the record
    int BoxStart, BoxLength;
  };
  const TCase Cases[] = {
      {-3, 2, 0, 0, 2},        {-1, 1, 0, 0, 1}, {INT32_MIN, 4, 0, 0, 4}, {10, 2, 4, 4, 0},
      {INT32_MAX, 0, 4, 4, 0}, {1, 2, 1, 1, 2},  {4, 0, 4, 4, 0},         {0, 0, 0, 0, 0},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE("SelStart " + std::to_string(C.Start) + ", SelLength " + std::to_string(C.Length));
    Fill(this->Box, "12,5", 0, 0);
    TFeildRec Rec = RecOf(this->Box);
    Rec.SelStart = C.Start;
    Rec.SelLength = C.Length;
    SelectFeild(Rec);
    EXPECT_EQ(Rec.SelStart, C.RecStart);
    EXPECT_EQ(Rec.SelLength, C.Length);
    EXPECT_EQ(this->Box.SelStart(), C.BoxStart);
    EXPECT_EQ(this->Box.SelLength(), C.BoxLength);
    EXPECT_EQ(this->Box.Text(), "12,5");
  }
}

TYPED_TEST(FeildSnapshot, ClearFeildRecForgetsTheControlOnlyWhenAsked) {
  for (const bool ClearControls : {false, true}) {
    SCOPED_TRACE(ClearControls ? "ClearControls true" : "ClearControls false");
    Fill(this->Box, "12,5", 1, 2);
    TFeildRec Rec = RecOf(this->Box);
    ClearFeildRec(Rec, ClearControls);
    EXPECT_EQ(Rec.Text, "");
    EXPECT_EQ(Rec.SelText, "");
    EXPECT_EQ(Rec.SelStart, 0);
    EXPECT_EQ(Rec.SelLength, 0);
    EXPECT_EQ(RecBox(Rec, this->Kind), ClearControls ? nullptr : &this->Box);
    EXPECT_EQ(OtherBox(Rec, this->Kind), nullptr);
  }
}

// ---------------------------------------------------------------------------
// Change-handler swap: only the edit box's handler is taken away while it is written

TEST(FeildSnapshotEdit, WritesRaiseNoChangeAndKeepTheHandler) {
  TMemEdit Edit;
  Fill(Edit, "1,,5", 4, 0);
  int Changes = 0;
  CountChanges(Edit, Changes);
  TFeildRec Rec = RecOf(Edit);
  Rec.Text = "1,5";
  Rec.SelStart = 2;
  WriteFeild(Rec, true);
  Rec.Text = "7";
  WriteFeild(Rec, false);
  SelectFeild(Rec);
  EXPECT_EQ(Edit.Text(), "7");
  EXPECT_EQ(Changes, 0);
  Edit.Change();  // the handler in place afterwards is the one set before
  EXPECT_EQ(Changes, 1);
}

// The box, not the snapshot, decides what to make of positions outside the text.
TEST(FeildSnapshotEdit, WriteFeildPassesPositionsAsTheyStand) {
  struct TCase {
    int Start, Length;
  };
  const TCase Cases[] = {{25, 0}, {2, 30}, {-4, -3}, {INT32_MAX, INT32_MIN}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Start) + ", " + std::to_string(C.Length));
    TRecordingEdit Edit;
    TFeildRec Rec = RecOf(Edit);
    Rec.Text = "1,23";
    Rec.SelStart = C.Start;
    Rec.SelLength = C.Length;
    WriteFeild(Rec, false);
    EXPECT_EQ(Edit.GivenStart, C.Start);
    EXPECT_EQ(Edit.GivenLength, C.Length);
    SelectFeild(Rec);
    EXPECT_EQ(Edit.GivenLength, C.Length);
  }
}

TEST(FeildSnapshotCombo, WritesRaiseItsChangeEvent) {
  TMemComboBox Combo;
  Fill(Combo, "1,,5", 4, 0);
  int Changes = 0;
  CountChanges(Combo, Changes);
  TFeildRec Rec = RecOf(Combo);
  Rec.Text = "1,5";
  WriteFeild(Rec, true);
  EXPECT_EQ(Changes, 1);
  Rec.Text = "7";
  WriteFeild(Rec, false);
  EXPECT_EQ(Changes, 2);
}

// An edit box whose text operations fail, as a toolkit may.
class TFailingEdit : public TMemEdit {
 public:
  void SetText(const std::string&) override { throw std::runtime_error("set text failed"); }
  void ReplaceSelUndoable(const std::string&) override {
    throw std::runtime_error("replace failed");
  }
  void SetSelStart(int) override { throw std::runtime_error("select failed"); }
};

TEST(FeildSnapshotEdit, HandlerIsBackAfterAFailedWrite) {
  TFailingEdit Edit;
  int Changes = 0;
  CountChanges(Edit, Changes);
  TFeildRec Rec = RecOf(Edit);
  Rec.Text = "5";
  EXPECT_THROW(WriteFeild(Rec, true), std::runtime_error);
  EXPECT_THROW(WriteFeild(Rec, false), std::runtime_error);
  EXPECT_THROW(SelectFeild(Rec), std::runtime_error);
  Edit.Change();
  EXPECT_EQ(Changes, 1);
}

// ---------------------------------------------------------------------------
// Controls that are not number fields

// A record with something in every member, naming both Edit and Combo.
TFeildRec FilledRec(TMemEdit& Edit, TMemComboBox& Combo) {
  return {
      .Text = "x", .SelText = "y", .SelStart = 3, .SelLength = 4, .Combo = &Combo, .Edit = &Edit};
}

// Rec still holds the text and selection FilledRec gave it.
void ExpectFilledSnapshot(const TFeildRec& Rec) {
  EXPECT_EQ(Rec.Text, "x");
  EXPECT_EQ(Rec.SelText, "y");
  EXPECT_EQ(Rec.SelStart, 3);
  EXPECT_EQ(Rec.SelLength, 4);
}

TEST(ReadFeild, NoneLeavesTheRecordExactlyAsItWas) {
  TMemEdit Edit;
  TMemComboBox Combo;
  TFeildRec Rec = FilledRec(Edit, Combo);
  EXPECT_FALSE(ReadFeild(nullptr, Rec));
  ExpectFilledSnapshot(Rec);
  EXPECT_EQ(Rec.Edit, &Edit);
  EXPECT_EQ(Rec.Combo, &Combo);
}

TEST(ReadFeild, OtherControlsForgetTheControlAndKeepTheRest) {
  TMemButton Button;
  TMemLabel Label;
  // The name is compared whole and with its case.
  TMyEdit Renamed[] = {TMyEdit("TMyEdit"), TMyEdit("TEditX"), TMyEdit("TEdi"), TMyEdit("tedit")};
  TMyComboBox RenamedCombos[] = {TMyComboBox("TMyComboBox"), TMyComboBox("TComboBox "),
                                 TMyComboBox("TEdit ")};
  std::vector<TObject*> Others = {&Button, &Label};
  for (TMyEdit& MyEdit : Renamed) Others.push_back(&MyEdit);
  for (TMyComboBox& MyCombo : RenamedCombos) Others.push_back(&MyCombo);
  TMemEdit Edit;
  TMemComboBox Combo;
  for (TObject* Other : Others) {
    SCOPED_TRACE(Other->ClassName());
    TFeildRec Rec = FilledRec(Edit, Combo);
    EXPECT_FALSE(ReadFeild(Other, Rec));
    ExpectFilledSnapshot(Rec);
    EXPECT_EQ(Rec.Edit, nullptr);
    EXPECT_EQ(Rec.Combo, nullptr);
  }
}

TEST(ClearFeildUndo, LeavesOtherControlsAlone) {
  TMyEdit MyEdit("TMyEdit");
  TMyComboBox MyCombo("TMyComboBox");
  MyEdit.Paste("1");
  MyCombo.Paste("1");
  ClearFeildUndo(&MyEdit);
  ClearFeildUndo(&MyCombo);
  TMemButton Button;
  ClearFeildUndo(&Button);
  ClearFeildUndo(nullptr);
  EXPECT_TRUE(MyEdit.CanUndo());
  EXPECT_TRUE(MyCombo.CanUndo());
}

TEST(WriteFeild, ARecordNamingNoControlWritesNothing) {
  TMemEdit Edit;
  Fill(Edit, "12", 1, 0);
  TFeildRec Rec = RecOf(Edit);
  ClearFeildRec(Rec, true);
  Rec.Text = "5";
  Rec.SelStart = 9;
  WriteFeild(Rec, true);
  WriteFeild(Rec, false);
  SelectFeild(Rec);
  EXPECT_EQ(Rec.SelStart, 1);  // the correction still stands
  EXPECT_EQ(Edit.Text(), "12");
  EXPECT_EQ(Edit.SelStart(), 1);
}

TEST(CharAt, Table) {
  struct TCase {
    std::string S;
    int32_t Pos;
    char Expected;
  };
  const TCase Cases[] = {
      {"12,5", 1, '1'},
      {"12,5", 3, ','},
      {"12,5", 4, '5'},
      {"12,5", 0, '\0'},
      {"12,5", -1, '\0'},
      {"12,5", 5, '\0'},
      {"12,5", INT32_MIN, '\0'},
      {"12,5", INT32_MAX, '\0'},
      {"", 0, '\0'},
      {"", 1, '\0'},
      {"", -1, '\0'},
      {"\xE0", 1, '\xE0'},
      // longer than a string keeps inside itself, so the text lies on the heap
      {"1234567890,1234567890", 0, '\0'},
      {"1234567890,1234567890", 1, '1'},
      {"1234567890,1234567890", 21, '0'},
      {"1234567890,1234567890", 22, '\0'},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(CharAt(C.S, C.Pos), C.Expected) << "CharAt('" << C.S << "', " << C.Pos << ")";
  }
}

// ---------------------------------------------------------------------------
// Text cleaner

struct TCleanCase {
  std::string In;
  int32_t Start, Length;
  TFieldLimits Limits;
  std::string Out;
  int32_t OutStart, OutLength;
  bool Changed;
};

std::string Describe(const TCleanCase& C) {
  return "'" + C.In + "' selected " + std::to_string(C.Start) + ", " + std::to_string(C.Length) +
         "; MaxLen " + std::to_string(C.Limits.MaxLen) + ", Decimals " +
         std::to_string(C.Limits.Decimals) + (C.Limits.AllowMinus ? ", minus" : "") + ", DecSep '" +
         C.Limits.Sep + "'";
}

// Cleans every row; a row that comes out unchanged must leave the record exactly as
// it came, its control and selected text included.
void CheckCleaning(const TCleanCase& C) {
  SCOPED_TRACE(Describe(C));
  TDecSepScope Sep(C.Limits.Sep);
  TMemEdit Edit;
  TFeildRec Rec;
  Rec.Text = C.In;
  Rec.SelText = "kept";
  Rec.SelStart = C.Start;
  Rec.SelLength = C.Length;
  Rec.Edit = &Edit;
  EXPECT_EQ(CleanNumText(Rec, C.Limits.MaxLen, C.Limits.Decimals, C.Limits.AllowMinus), C.Changed);
  EXPECT_EQ(Rec.Text, C.Out);
  EXPECT_EQ(Rec.SelStart, C.OutStart);
  EXPECT_EQ(Rec.SelLength, C.OutLength);
  const bool Blanks = !C.In.empty() && C.In.find_first_not_of(' ') == std::string::npos;
  EXPECT_EQ(Rec.SelText, Blanks ? "" : "kept");
  EXPECT_EQ(Rec.Edit, &Edit);
  EXPECT_EQ(Rec.Combo, nullptr);
}

TEST(CleanNumText, Table) {
  const TFieldLimits Minus{.AllowMinus = true};
  const TCleanCase Cases[] = {
      // empty, blanks
      {"", 0, 0, {}, "", 0, 0, false},
      {"   ", 3, 0, {}, "", 0, 0, true},
      {"  0,9", 5, 0, {}, "0,9", 3, 0, true},
      {"  0,9", 0, 0, {}, "0,9", 0, 0, true},
      // separators written as DecSep
      {"0,5", 3, 0, {}, "0,5", 3, 0, false},
      {"0.5", 3, 0, {}, "0,5", 3, 0, true},
      {"0.5", 3, 0, {.Sep = '.'}, "0.5", 3, 0, false},
      {"0,5", 3, 0, {.Sep = '.'}, "0.5", 3, 0, true},
      {".5", 2, 0, {}, ",5", 2, 0, true},
      {",", 1, 0, {}, ",", 1, 0, false},
      {"5,", 2, 0, {}, "5,", 2, 0, false},
      // leading zeros
      {"00,5", 4, 0, {}, "0,5", 3, 0, true},
      {"00,5", 2, 0, {}, "0,5", 1, 0, true},
      {"05", 1, 0, {}, "05", 1, 0, false},
      {"05", 2, 0, {}, "5", 1, 0, true},
      {"05", 0, 0, {}, "5", 0, 0, true},
      {"0005", 4, 0, {}, "5", 1, 0, true},
      {"0005", 3, 0, {}, "05", 1, 0, true},
      // separator moves
      {"0,0,5", 5, 0, {}, "0,05", 4, 0, true},
      {"1,2,3", 5, 0, {}, "12,3", 4, 0, true},
      {"12,3,4", 5, 0, {}, "123,4", 4, 0, true},
      {"1,2,34", 2, 0, {}, "12,34", 1, 0, true},
      {"1,2,34", 1, 3, {}, "12,34", 1, 2, true},
      {"12,5,", 5, 0, {}, "12,5", 4, 0, true},
      {"10,5,", 5, 0, {}, "105,", 4, 0, true},
      {"0,5,", 4, 0, {}, "0,5", 3, 0, true},
      {",5,3", 3, 0, {}, "5,3", 2, 0, true},
      {",05,3", 4, 0, {}, "05,3", 3, 0, true},
      {",05", 3, 0, {}, ",05", 3, 0, false},
      {"05,3", 3, 0, {}, "5,3", 2, 0, true},
      {"05,3", 1, 0, {}, "05,3", 1, 0, false},
      {"1,,5", 3, 0, {}, "1,5", 2, 0, true},
      // minus sign
      {"-0,5", 4, 0, {}, "0,5", 3, 0, true},
      {"-0,5", 4, 0, Minus, "-0,5", 4, 0, false},
      {"-,5", 2, 0, Minus, "-5", 1, 0, true},
      {"a-5", 2, 0, Minus, "-5", 1, 0, true},
      {"--5", 2, 0, Minus, "-5", 1, 0, true},
      {"  -5", 4, 0, Minus, "-5", 2, 0, true},
      {"1-2", 2, 0, Minus, "12", 1, 0, true},
      {"-", 1, 0, {}, "", 0, 0, true},
      {"-0", 2, 0, Minus, "-0", 2, 0, false},
      {"-0", 0, 0, Minus, "-", 0, 0, true},
      {"-05", 3, 0, Minus, "-5", 2, 0, true},
      // other characters
      {"12a3", 4, 0, {}, "123", 3, 0, true},
      {"12a3", 3, 0, {}, "123", 2, 0, true},
      {"1a2b3", 0, 5, {}, "123", 0, 3, true},
      {"1 2", 3, 0, {}, "12", 2, 0, true},
      // length and decimals limits move no caret
      {"1234567890123456789012345", 25, 0, {}, "123456789012345678901", 25, 0, true},
      {"0,1234567890123456789012", 24, 0, {}, "0,1234567890123456789", 24, 0, true},
      {"0,1234567890123456789012", 24, 0, {.MaxLen = 30}, "0,12345678901234567890", 24, 0, true},
      {",1234567890123456789012", 23, 0, {}, ",12345678901234567890", 23, 0, true},
      {"1,2345", 6, 0, {.Decimals = 2}, "1,23", 6, 0, true},
      // whole numbers
      {"0,5", 3, 0, {.Decimals = 0}, "5", 1, 0, true},
      {"1,5", 3, 0, {.Decimals = 0}, "15", 2, 0, true},
      {"007", 3, 0, {.Decimals = 0}, "7", 1, 0, true},
      {"00", 2, 0, {.Decimals = 0}, "0", 1, 0, true},
      {"5", 1, 0, {.MaxLen = 0}, "", 1, 0, true},
      {"12", 2, 0, {.MaxLen = 1}, "1", 2, 0, true},
      // a DecSep that is neither comma nor full stop
      {"1,5", 3, 0, {.Sep = '/'}, "1/5", 3, 0, true},
      {"1/5", 3, 0, {.Sep = '/'}, "15", 2, 0, true},
  };
  for (const TCleanCase& C : Cases) CheckCleaning(C);
}

TEST(CleanNumText, MoreBehaviour) {
  const TFieldLimits Minus{.AllowMinus = true};
  const TCleanCase Cases[] = {
      // a digit anywhere after the later separator decides, whatever stands between
      {"12,5,a7", 7, 0, {}, "125,7", 5, 0, true},
      {"12,5,-", 6, 0, {}, "12,5", 4, 0, true},
      // a separator after a zero that is not a leading one always gives way
      {"10,5,a", 6, 0, {}, "105,", 4, 0, true},
      // a separator behind a leading zero stays, behind a minus sign too
      {"-0,5,7", 6, 0, Minus, "-0,57", 5, 0, true},
      // no second zero behind the leading zero, also behind a minus sign
      {"-00,5", 5, 0, Minus, "-0,5", 4, 0, true},
      // a zero in front of the separator, or alone, stays wherever the caret is
      {"0,5", 0, 0, {}, "0,5", 0, 0, false},
      {"0", 0, 0, {}, "0", 0, 0, false},
      {"0", 1, 0, {.Decimals = 0}, "0", 1, 0, false},
      // whole numbers: a zero goes when a digit follows, the caret plays no part
      {"05", 1, 0, {.Decimals = 0}, "5", 0, 0, true},
      {"0a", 1, 0, {.Decimals = 0}, "0", 1, 0, true},
      {"0,5", 3, 0, {.Decimals = -1}, "5", 1, 0, true},
      // dropped characters shrink a selection that held them
      {" 12", 0, 2, {}, "12", 0, 1, true},
      {"1a2b3", 1, 2, {}, "123", 1, 1, true},
      {"1a2b3", 1, 4, {}, "123", 1, 2, true},
      // positions from outside the text are moved only as the rules say
      {"1a", -2, -1, {}, "1", 0, 0, true},
      {"1a", 100, 0, {}, "1", 99, 0, true},
      {"1a", INT32_MAX, INT32_MAX, {}, "1", INT32_MAX - 1, INT32_MAX, true},
      {"1a", 1, INT32_MAX, {}, "1", 1, INT32_MAX - 1, true},
      {"1a", INT32_MIN, INT32_MIN, {}, "1", 0, 0, true},
      {"1a",
       INT32_MAX,
       0,
       {.MaxLen = INT32_MAX, .Decimals = INT32_MAX},
       "1",
       INT32_MAX - 1,
       0,
       true},
      // limits of 0 or less
      {"  ", 2, 0, {.MaxLen = 0}, "", 0, 0, true},
      {"5", 1, 0, {.MaxLen = -1}, "", 1, 0, true},
      // every byte that is not a digit, separator or minus sign is left out
      {std::string("1\0\t+/\xE0\xFF"
                   "2",
                   8),
       8,
       0,
       {},
       "12",
       2,
       0,
       true},
  };
  for (const TCleanCase& C : Cases) CheckCleaning(C);
}

// A separator move can uncover a zero at the start that only the next pass removes.
TEST(CleanNumText, UncoveredZeroGoesOnTheNextPass) {
  TDecSepScope Sep(',');
  TFeildRec Rec;
  Rec.Text = ",05,3";
  Rec.SelStart = 4;
  ASSERT_TRUE(CleanNumText(Rec, 21, 20, false));
  EXPECT_EQ(Rec.Text, "05,3");
  ASSERT_EQ(Rec.SelStart, 3);
  ASSERT_TRUE(CleanNumText(Rec, 21, 20, false));
  EXPECT_EQ(Rec.Text, "5,3");
  EXPECT_EQ(Rec.SelStart, 2);
}

// Ten mebibytes with no length limit: a cleaning that shifted the text for each
// separator it moves would not finish.
TEST(CleanNumText, LongTextOfSeparatorsIsCleanedInOnePass) {
  TDecSepScope Sep(',');
  const int32_t Ones = 5 * 1024 * 1024;
  TFeildRec Rec;
  for (int32_t I = 1; I < Ones; ++I) Rec.Text += "1.";
  Rec.Text += '1';
  Rec.SelStart = static_cast<int32_t>(Rec.Text.size());
  ASSERT_TRUE(CleanNumText(Rec, INT32_MAX, INT32_MAX, false));
  EXPECT_EQ(Rec.Text.size(), static_cast<size_t>(Ones) + 1);
  EXPECT_EQ(Rec.Text.find_first_not_of('1'), static_cast<size_t>(Ones) - 1);
  EXPECT_EQ(Rec.Text.substr(Ones - 2), "1,1");
  EXPECT_EQ(Rec.SelStart, Ones + 1);
  EXPECT_EQ(Rec.SelLength, 0);
}

// Whether a character stands in Allowed.
bool IsIn(char C, const std::string& Allowed) {
  return Allowed.find(C) != std::string::npos;
}

// True when Out is a number text within the limits.
testing::AssertionResult IsNumberText(const std::string& Out, const TFieldLimits& L) {
  const std::string Fault = NumberTextFault(Out, L);
  if (Fault.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Fault;
}

// True when Out holds only characters of In, in their order, a comma or full stop of
// In standing for the separator.
testing::AssertionResult IsDrawnFrom(const std::string& Out, const std::string& In, char Sep) {
  size_t I = 0;
  for (const char C : Out) {
    while (I < In.size() && !(In[I] == C || (C == Sep && IsIn(In[I], ",.")))) ++I;
    if (I == In.size()) return testing::AssertionFailure() << "not drawn from the text";
    ++I;
  }
  return testing::AssertionSuccess();
}

TEST(CleanNumText, RandomTextsComeOutAsNumberTexts) {
  std::mt19937 Random(20240521);
  const std::string Alphabet = std::string("0123456789000,,..--  a/+\xE0\xFF", 26) + '\0';
  const char Seps[] = {',', ',', '.', '/'};
  for (int Round = 0; Round < 100000; ++Round) {
    std::string In;
    const int Length = static_cast<int>(Random() % 16);
    for (int I = 0; I < Length; ++I) In += Alphabet[Random() % Alphabet.size()];
    TFieldLimits L;
    L.MaxLen = static_cast<int32_t>(Random() % 12) - 1;
    L.Decimals = static_cast<int32_t>(Random() % 5) - 1;
    L.AllowMinus = Random() % 2 == 0;
    L.Sep = Seps[Random() % 4];
    TFeildRec Rec;
    Rec.Text = In;
    Rec.SelText = "kept";
    Rec.SelStart = static_cast<int32_t>(Random() % 20) - 2;
    Rec.SelLength = static_cast<int32_t>(Random() % 20) - 2;
    const TFeildRec Before = Rec;
    const TCleanCase Case{In, Rec.SelStart, Rec.SelLength, L, "", 0, 0, false};
    SCOPED_TRACE(Describe(Case));

    TDecSepScope Sep(L.Sep);
    const bool Changed = CleanNumText(Rec, L.MaxLen, L.Decimals, L.AllowMinus);
    EXPECT_EQ(Changed, Rec.Text != In);
    if (Changed) {
      EXPECT_GE(Rec.SelStart, 0);
      EXPECT_GE(Rec.SelLength, 0);
    } else {
      EXPECT_EQ(Rec.SelStart, Before.SelStart);
      EXPECT_EQ(Rec.SelLength, Before.SelLength);
    }
    // The separator is never a minus sign here, so the text must be a number text.
    EXPECT_TRUE(IsNumberText(Rec.Text, L)) << "'" << Rec.Text << "'";
    EXPECT_TRUE(IsDrawnFrom(Rec.Text, In, L.Sep)) << "'" << Rec.Text << "'";
    if (HasFailure()) return;
  }
}

// ---------------------------------------------------------------------------
// The change handler's cleaning, on in-memory controls

// Cleans Box on every change, as the window's change handler does, counting entries.
template <class TBox>
void CleanOnChange(TBox& Box, int& Entries) {
  Box.OnChange = [&Entries](TObject* Sender) {
    ++Entries;
    NumFeildChange(Sender, 21, 20, false);
  };
}

TEST(NumFeildChange, CleansBeepsOnceAndEmptiesTheUndoBuffer) {
  TDecSepScope Sep(',');
  TRecordingEdit Edit;
  int Entries = 0;
  CleanOnChange(Edit, Entries);
  const long Beeps = BeepCount();
  Edit.Paste("12a3");
  EXPECT_EQ(Edit.Text(), "123");
  EXPECT_EQ(Edit.SelStart(), 3);
  EXPECT_EQ(Edit.SelLength(), 0);
  EXPECT_EQ(BeepCount() - Beeps, 1);
  EXPECT_FALSE(Edit.CanUndo());
  // Setting the text may empty a box's undo buffer already; the cleaner does not rely on it.
  EXPECT_EQ(Edit.UndoClears, 1);
  EXPECT_EQ(Entries, 1);
}

TEST(NumFeildChange, KeepsTheSelectionAmongTheCharactersLeft) {
  TDecSepScope Sep(',');
  TMemEdit Edit;
  int Entries = 0;
  Fill(Edit, "1", 0, 0);
  CleanOnChange(Edit, Entries);
  Edit.Paste("a2b3");  // '1' stays behind the paste
  EXPECT_EQ(Edit.Text(), "231");
  EXPECT_EQ(Edit.SelStart(), 2);
}

TEST(NumFeildChange, CleanTextIsNotWritten) {
  TDecSepScope Sep(',');
  struct TCase {
    std::string Before;
    std::string Paste;  // over the whole text
  };
  const TCase Cases[] = {{"7", "0,5"}, {"7", ""}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE("'" + C.Paste + "'");
    TRecordingEdit Edit;
    Fill(Edit, C.Before, 0, 1);
    int Entries = 0;
    CleanOnChange(Edit, Entries);
    const long Beeps = BeepCount();
    Edit.Writes = 0;
    Edit.Paste(C.Paste);
    EXPECT_EQ(Entries, 1);
    EXPECT_EQ(Edit.Writes, 0);  // the paste is the user's, not the box's operation
    EXPECT_EQ(Edit.Text(), C.Paste);
    EXPECT_EQ(BeepCount(), Beeps);
    EXPECT_TRUE(Edit.CanUndo());
    EXPECT_EQ(Edit.UndoClears, 0);
  }
}

TEST(NumFeildChange, LeavesOtherControlsAlone) {
  TDecSepScope Sep(',');
  TMyEdit MyEdit("TMyEdit");
  Fill(MyEdit, "12a3", 4, 0);
  MyEdit.Paste("b");
  TMemButton Button;
  const long Beeps = BeepCount();
  NumFeildChange(&MyEdit, 21, 20, false);
  NumFeildChange(&Button, 21, 20, false);
  NumFeildChange(nullptr, 21, 20, false);
  EXPECT_EQ(MyEdit.Text(), "12a3b");
  EXPECT_TRUE(MyEdit.CanUndo());
  EXPECT_EQ(BeepCount(), Beeps);
}

// A combo box keeps its change handler while it is written, so its own write
// brings the cleaner back once, on text that is already clean.
TEST(NumFeildChange, ComboBoxIsCleanedAndEnteredOnceMore) {
  TDecSepScope Sep(',');
  TMemComboBox Combo;
  int Entries = 0;
  CleanOnChange(Combo, Entries);
  const long Beeps = BeepCount();
  Combo.Paste("1.2.5");
  EXPECT_EQ(Combo.Text(), "12,5");
  EXPECT_EQ(Combo.SelStart(), 4);
  EXPECT_EQ(Entries, 2);
  EXPECT_EQ(BeepCount() - Beeps, 1);
  EXPECT_FALSE(Combo.CanUndo());
}

// ---------------------------------------------------------------------------
// Keystroke filter

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();

// A key as a reader can tell it: printable ASCII as itself, anything else by its code.
std::string Shown(char Key) {
  const int Code = static_cast<unsigned char>(Key);
  if (Code > 32 && Code < 127) return std::string("'") + Key + "'";
  return "code " + std::to_string(Code);
}

// One call of a box's change handler: who sent it, and where the caret stood.
struct TChangeCall {
  TObject* Sender;
  int Caret;
  bool operator==(const TChangeCall&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TChangeCall& Call) {
  return Out << "{" << Call.Sender << ", caret " << Call.Caret << "}";
}

// What one typed key did: the filter's verdict as the key-press event returned, and
// the box after it had inserted that verdict.
struct TTyped {
  char KeyOut = 0;
  int SelStart = 0;
  int SelLength = 0;
  long Beeps = 0;
  std::vector<TChangeCall> Changes;
  std::string Text;
  int Caret = 0;
};

// Puts Text and the selection into Box, then types Key through the filter. The change
// handler only records its calls, so Text is what the box holds right after inserting.
template <class TBox>
TTyped TypeKey(TBox& Box, const std::string& Text, int SelStart, int SelLength, char Key,
               const TFieldLimits& Limits) {
  TDecSepScope Sep(Limits.Sep);
  TTyped Typed;
  Box.SetText(Text);
  Box.Select(SelStart, SelLength);
  Box.ClearUndo();
  Box.OnChange = [&Typed, &Box](TObject* Sender) {
    Typed.Changes.push_back({Sender, Box.SelStart()});
  };
  const long BeepsBefore = BeepCount();
  Box.OnKeyPress = [&](TObject* Sender, char& Typing) {
    NumFeildKeyPress(Sender, Typing, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
    Typed.KeyOut = Typing;
    Typed.SelStart = Box.SelStart();
    Typed.SelLength = Box.SelLength();
    Typed.Beeps = BeepCount() - BeepsBefore;
  };
  Box.Type(Key);
  Typed.Text = Box.Text();
  Typed.Caret = Box.SelStart();
  return Typed;
}

struct TKeyCase {
  std::string Text;
  int SelStart;
  int SelLength;
  char Key;
  // the verdict when the key-press event returns
  char KeyOut;
  int SelStartOut;
  int SelLengthOut;
  long Beeps;
  // the box once it has inserted KeyOut
  std::string Gives;
  int Caret;
  TFieldLimits Limits{};
};

std::ostream& operator<<(std::ostream& Out, const TKeyCase& Case) {
  return Out << "'" << Case.Text << "' selection " << Case.SelStart << "+" << Case.SelLength
             << " key " << Shown(Case.Key) << Case.Limits;
}

const std::string Ones20(20, '1');
const std::string Ones21(21, '1');

const TKeyCase KeyCases[] = {
    // characters of no class are refused
    {"12", 2, 0, 'a', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, ' ', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, '+', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, 'e', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, '\xC6', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, '\x7F', 0, 2, 0, 1, "12", 2},
    // control characters pass untouched
    {"12", 2, 0, '\b', '\b', 2, 0, 0, "1", 1},
    {"12", 2, 0, '\x01', '\x01', 2, 0, 0, "12", 2},
    {"12", 2, 0, '\x1F', '\x1F', 2, 0, 0, "12", 2},
    // shifted digit keys become their digits
    {"12", 2, 0, '!', '1', 2, 0, 0, "121", 3},
    {"12", 2, 0, '@', '2', 2, 0, 0, "122", 3},
    {"12", 2, 0, '#', '3', 2, 0, 0, "123", 3},
    {"12", 2, 0, '\xB9', '3', 2, 0, 0, "123", 3},
    {"12", 2, 0, '$', '4', 2, 0, 0, "124", 3},
    {"12", 2, 0, '%', '5', 2, 0, 0, "125", 3},
    {"12", 2, 0, '^', '6', 2, 0, 0, "126", 3},
    {"12", 2, 0, '&', '7', 2, 0, 0, "127", 3},
    {"12", 2, 0, '*', '8', 2, 0, 0, "128", 3},
    {"12", 2, 0, '(', '9', 2, 0, 0, "129", 3},
    {"12", 2, 0, ')', '0', 2, 0, 0, "120", 3},
    // every separator key becomes DecSep
    {"", 0, 0, ',', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '.', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '/', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '<', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '>', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '?', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xC1', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xDE', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xE1', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xFE', ',', 0, 0, 0, ",", 1},
    {"12", 2, 0, '?', ',', 2, 0, 0, "12,", 3},
    {"12", 2, 0, ',', '.', 2, 0, 0, "12.", 3, {.Sep = '.'}},
    // whole numbers take no separator
    {"12", 2, 0, ',', 0, 2, 0, 1, "12", 2, {.Decimals = 0}},
    {"12", 2, 0, '.', 0, 2, 0, 1, "12", 2, {.Decimals = 0}},
    {"12", 2, 0, '\xFE', 0, 2, 0, 1, "12", 2, {.Decimals = 0}},
    {"12", 2, 0, ',', 0, 2, 0, 1, "12", 2, {.Decimals = -1}},
    // a separator touching the separator
    {"1,5", 1, 0, ',', 0, 1, 0, 1, "1,5", 1},
    {"1,5", 1, 0, '.', 0, 1, 0, 1, "1,5", 1},
    {"1,5", 2, 0, ',', 0, 2, 0, 1, "1,5", 2},
    {"1,5", 2, 0, '.', 0, 2, 0, 1, "1,5", 2},
    {"12,5", 1, 1, ',', ',', 1, 2, 0, "1,5", 2},
    {"1,25", 2, 1, ',', ',', 1, 2, 0, "1,5", 2},
    // separator moves
    {"0,5", 3, 0, ',', 0, 2, 0, 0, "5,", 2},
    {"0,5", 0, 0, ',', 0, 1, 0, 0, ",05", 1},
    {"10,5", 1, 0, ',', 0, 2, 0, 0, "1,05", 2},
    {"12,34", 5, 0, '.', 0, 5, 0, 0, "1234,", 5},
    {"00,5", 4, 0, ',', 0, 2, 0, 0, "5,", 2},
    {"0,05", 4, 0, ',', 0, 2, 0, 0, "5,", 2},
    {"0,53", 3, 0, ',', 0, 2, 0, 0, "5,3", 2},
    {"00,531", 4, 0, ',', 0, 2, 0, 0, "5,31", 2},
    {"123,5", 1, 1, ',', 0, 2, 0, 0, "1,35", 2},
    // a separator after a leading minus or touching the separator behind it
    {"-5", 1, 0, ',', 0, 1, 0, 1, "-5", 1, {.AllowMinus = true}},
    {"-5,3", 3, 0, '/', 0, 3, 0, 1, "-5,3", 3, {.AllowMinus = true}},
    // too many decimals, and the length test
    {Ones21, 0, 0, ',', 0, 0, 0, 1, Ones21, 0},
    {Ones21, 1, 0, ',', 0, 1, 0, 1, Ones21, 1},
    {Ones20, 20, 0, ',', ',', 20, 0, 0, Ones20 + ",", 21},
    {"12345", 1, 0, ',', 0, 1, 0, 1, "12345", 1, {.Decimals = 3}},
    {"12345", 2, 0, ',', ',', 2, 0, 0, "12,345", 3, {.Decimals = 3}},
    // minus
    {"5", 0, 0, '-', 0, 0, 0, 1, "5", 0},
    {"", 0, 0, '-', 0, 0, 0, 1, "", 0},
    {"5", 0, 0, '-', '-', 0, 0, 0, "-5", 1, {.AllowMinus = true}},
    {"5", 1, 0, '-', 0, 1, 0, 1, "5", 1, {.AllowMinus = true}},
    {Ones21, 0, 0, '-', 0, 0, 0, 1, Ones21, 0, {.AllowMinus = true}},
    {"0", 0, 0, '-', '-', 0, 1, 0, "-", 1, {.Decimals = 0, .AllowMinus = true}},
    {"0", 0, 0, '-', '-', 0, 0, 0, "-0", 1, {.AllowMinus = true}},
    {"0", 0, 0, '-', '-', 0, 0, 0, "-0", 1, {.Decimals = -1, .AllowMinus = true}},
    // zeros
    {"", 0, 0, '0', '0', 0, 0, 0, "0", 1},
    {"0", 1, 0, '0', 0, 1, 0, 1, "0", 1},
    {"0", 0, 0, '0', '0', 0, 0, 0, "00", 1},
    {"0,5", 1, 0, '0', 0, 1, 0, 1, "0,5", 1},
    {"5", 1, 0, '0', '0', 1, 0, 0, "50", 2},
    {"50", 1, 0, '0', 0, 1, 0, 1, "50", 1},
    {"50", 2, 0, '0', '0', 2, 0, 0, "500", 3},
    {"100", 1, 1, '0', '0', 1, 2, 0, "10", 2},
    {"105", 1, 1, '0', '0', 1, 1, 0, "105", 2},
    // a digit replaces a leading zero
    {"0", 1, 0, '5', '5', 0, 1, 1, "5", 1},
    {"0,5", 1, 0, '3', '3', 0, 1, 1, "3,5", 1},
    {"0,5", 1, 2, '3', '3', 0, 3, 1, "3", 1},
    {"-0", 2, 0, '5', '5', 1, 1, 1, "-5", 2, {.AllowMinus = true}},
    {"-", 1, 0, '0', '0', 1, 0, 0, "-0", 2, {.AllowMinus = true}},
    {"-", 1, 0, '0', 0, 1, 0, 1, "-", 1, {.Decimals = 0, .AllowMinus = true}},
    // the decimals limit
    {"1,23", 4, 0, '5', '5', 3, 1, 1, "1,25", 4, {.Decimals = 2}},
    {"1,23", 2, 0, '5', '5', 2, 1, 1, "1,53", 3, {.Decimals = 2}},
    {"1,23", 3, 0, '5', '5', 3, 1, 1, "1,25", 4, {.Decimals = 2}},
    {"1,23", 1, 0, '5', '5', 1, 0, 0, "15,23", 2, {.Decimals = 2}},
    {"1,23", 3, 1, '5', '5', 3, 1, 0, "1,25", 4, {.Decimals = 2}},
    {"1,2", 3, 0, '5', '5', 3, 0, 0, "1,25", 4, {.Decimals = 2}},
    {"," + Ones20, 21, 0, '5', '5', 20, 1, 1, "," + Ones20.substr(1) + "5", 21, {.MaxLen = 22}},
    // a full field
    {"0," + Ones20.substr(1), 21, 0, '5', 0, 21, 0, 1, "0," + Ones20.substr(1), 21},
    {Ones21, 20, 1, '5', '5', 20, 1, 0, Ones20 + "5", 21},
    {Ones21, 21, 0, '5', 0, 21, 0, 1, Ones21, 21},
};

TEST(NumFeildKeyPressTable, GivesTheKeySelectionBeepsAndText) {
  for (const TKeyCase& Case : KeyCases) {
    SCOPED_TRACE(testing::Message() << Case);
    TMemEdit Edit;
    const TTyped Typed =
        TypeKey(Edit, Case.Text, Case.SelStart, Case.SelLength, Case.Key, Case.Limits);
    EXPECT_EQ(Shown(Typed.KeyOut), Shown(Case.KeyOut));
    EXPECT_EQ(Typed.SelStart, Case.SelStartOut);
    EXPECT_EQ(Typed.SelLength, Case.SelLengthOut);
    EXPECT_EQ(Typed.Beeps, Case.Beeps);
    EXPECT_EQ(Typed.Text, Case.Gives);
    EXPECT_EQ(Typed.Caret, Case.Caret);
    // The box raises its change event once for an insertion that changed the text, and
    // the filter raises it once after a separator move.
    EXPECT_EQ(Typed.Changes.size(), Case.Gives == Case.Text ? 0u : 1u);
  }
}

struct TMoveCase {
  std::string Text;
  int SelStart;
  int SelLength;
  char Key;
  std::string Gives;
  int Caret;
};

std::ostream& operator<<(std::ostream& Out, const TMoveCase& Case) {
  return Out << "'" << Case.Text << "' selection " << Case.SelStart << "+" << Case.SelLength
             << " key " << Shown(Case.Key);
}

const TMoveCase MoveCases[] = {
    {"0,5", 3, 0, ',', "5,", 2},
    {"0,5", 0, 0, ',', ",05", 1},
    {"10,5", 1, 0, '.', "1,05", 2},
    {"12,34", 5, 0, '/', "1234,", 5},
    {"123,5", 1, 1, '\xE1', "1,35", 2},
    {"a12,5 7", 2, 0, ',', "a1,25 7", 3},
    {"a00,53 7", 5, 0, '.', "a5,3 7", 3},
    // the separator at either edge of the number, and a number of the field's full length
    {"5,", 0, 0, ',', ",5", 1},
    {",5", 2, 0, ',', "5,", 2},
    {"1," + std::string(19, '1'), 0, 0, ',', "," + Ones20, 1},
};

// A separator move rewrites the box as one undoable step, consumes the key without a
// beep and raises the box's own change event once the caret stands at the moved
// separator. A combo box keeps its change handler while its text is written, and the
// in-memory one raises the event for that write as well, with the caret at the end.
template <class TBox>
void CheckSeparatorMoves(bool WriteRaisesChange) {
  for (const TMoveCase& Case : MoveCases) {
    SCOPED_TRACE(testing::Message() << Case);
    TBox Box;
    const TTyped Typed = TypeKey(Box, Case.Text, Case.SelStart, Case.SelLength, Case.Key, {});
    EXPECT_EQ(Typed.KeyOut, 0);
    EXPECT_EQ(Typed.Beeps, 0);
    EXPECT_EQ(Typed.Text, Case.Gives);
    EXPECT_EQ(Typed.Caret, Case.Caret);
    EXPECT_EQ(Box.SelLength(), 0);
    std::vector<TChangeCall> Expected;
    if (WriteRaisesChange) Expected.push_back({&Box, static_cast<int>(Case.Gives.size())});
    Expected.push_back({&Box, Case.Caret});
    EXPECT_EQ(Typed.Changes, Expected);
    Box.Undo();
    EXPECT_EQ(Box.Text(), Case.Text);
    EXPECT_FALSE(Box.CanUndo());
  }
}

TEST(NumFeildKeyPressSeparatorMove, OnAnEditBox) {
  CheckSeparatorMoves<TMemEdit>(false);
}

TEST(NumFeildKeyPressSeparatorMove, OnAComboBox) {
  CheckSeparatorMoves<TMemComboBox>(true);
}

// An edit box by class name that counts how often its text is read and can report a
// selection of its own choosing, as no well-behaved box would.
class TProbeEdit : public TMemEdit {
 public:
  std::string Text() const override {
    ++TextReads;
    return TMemEdit::Text();
  }
  std::string SelText() const override { return ReportedSelText.value_or(TMemEdit::SelText()); }
  int SelStart() const override { return ReportedSelStart.value_or(TMemEdit::SelStart()); }
  int SelLength() const override { return ReportedSelLength.value_or(TMemEdit::SelLength()); }

  mutable int TextReads = 0;
  std::optional<std::string> ReportedSelText;
  std::optional<int> ReportedSelStart;
  std::optional<int> ReportedSelLength;
};

TEST(NumFeildKeyPressControlChar, PassesWithoutLookingAtTheField) {
  for (int Code = 0; Code < 32; ++Code) {
    SCOPED_TRACE(testing::Message() << "code " << Code);
    TProbeEdit Edit;
    Edit.SetText("12");
    char Key = static_cast<char>(Code);
    const long BeepsBefore = BeepCount();
    NumFeildKeyPress(&Edit, Key, 21, 20, false);
    EXPECT_EQ(Key, static_cast<char>(Code));
    EXPECT_EQ(BeepCount(), BeepsBefore);
    EXPECT_EQ(Edit.TextReads, 0);
  }
}

TEST(NumFeildKeyPressOtherControl, LeavesEveryKeyAndTheControlAlone) {
  TMemButton Button;
  TMemLabel Label;
  TMyEdit Named("TNumberEdit");
  Named.SetText("0,5");
  Named.Select(3, 0);
  const std::vector<std::pair<const char*, TObject*>> Controls = {
      {"button", &Button}, {"label", &Label}, {"named edit", &Named}, {"none", nullptr}};
  for (const auto& [Name, Control] : Controls) {
    for (int Code = 0; Code < 256; ++Code) {
      SCOPED_TRACE(testing::Message() << Name << " code " << Code);
      char Key = static_cast<char>(Code);
      const long BeepsBefore = BeepCount();
      NumFeildKeyPress(Control, Key, 21, 20, true);
      EXPECT_EQ(Key, static_cast<char>(Code));
      EXPECT_EQ(BeepCount(), BeepsBefore);
    }
  }
  EXPECT_EQ(Named.Text(), "0,5");
  EXPECT_EQ(Named.SelStart(), 3);
}

TEST(NumFeildKeyPressSnapshot, SelectionOutsideTheTextIndexesNothingOutside) {
  TDecSepScope Sep(',');
  const std::string Texts[] = {"", "0", "12,5", "-0,5", ","};
  const std::optional<int> Starts[] = {-5, -1, 7, 40, MaxInt, MinInt};
  const std::optional<int> Lengths[] = {std::nullopt, -3, 2, 40, MaxInt, MinInt};
  const std::optional<std::string> SelTexts[] = {std::nullopt, "123456"};
  const TFieldLimits LimitsSet[] = {{}, {.Decimals = 0, .AllowMinus = true}};
  for (const std::string& Text : Texts) {
    for (const auto& Start : Starts) {
      for (const auto& Length : Lengths) {
        for (const auto& SelText : SelTexts) {
          for (const TFieldLimits& Limits : LimitsSet) {
            for (int Code = 32; Code < 256; ++Code) {
              SCOPED_TRACE(testing::Message()
                           << "'" << Text << "' reported selection " << *Start << "+"
                           << Length.value_or(0) << " SelText '" << SelText.value_or("") << "' "
                           << Shown(static_cast<char>(Code)) << Limits);
              TProbeEdit Edit;
              Edit.SetText(Text);
              Edit.ReportedSelStart = Start;
              Edit.ReportedSelLength = Length;
              Edit.ReportedSelText = SelText;
              const char Key = static_cast<char>(Code);
              char KeyOut = Key;
              EXPECT_NO_THROW(NumFeildKeyPress(&Edit, KeyOut, Limits.MaxLen, Limits.Decimals,
                                               Limits.AllowMinus));
              EXPECT_TRUE(MayFilterReturn(Key, KeyOut, Limits)) << "gave " << Shown(KeyOut);
              if (HasFailure()) return;
            }
          }
        }
      }
    }
  }
}

// A box that reports the largest selection length from inside its text: the filter
// must not wrap the selection's end, and where it widens the selection the box selects
// to the end of its text.
TEST(NumFeildKeyPressSnapshot, SelectionLengthAtTheLimit) {
  struct TCase {
    std::string Text;
    int Caret;  // the box's own selection is empty
    char Key;
    TFieldLimits Limits;
    char KeyOut;
    long Beeps;
    std::string Gives;
    int CaretOut;
  };
  const TCase Cases[] = {
      // the separator before the caret joins the selection
      {"1,5", 2, ',', {}, ',', 0, "1,", 2},
      // a digit typed after a leading zero takes the zero in
      {"0,5", 1, '3', {}, '3', 1, "3", 1},
      // at the decimals limit the last decimal is overwritten
      {"1,23", 4, '5', {.Decimals = 2}, '5', 1, "1,25", 4},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "'" << Case.Text << "' caret " << Case.Caret << " reported length " << MaxInt
                 << " key " << Shown(Case.Key) << Case.Limits);
    TProbeEdit Edit;
    Edit.ReportedSelLength = MaxInt;
    const TTyped Typed = TypeKey(Edit, Case.Text, Case.Caret, 0, Case.Key, Case.Limits);
    EXPECT_EQ(Shown(Typed.KeyOut), Shown(Case.KeyOut));
    EXPECT_EQ(Typed.Beeps, Case.Beeps);
    EXPECT_EQ(Typed.Text, Case.Gives);
    EXPECT_EQ(Typed.Caret, Case.CaretOut);
  }
}

// A number text as the cleaner leaves it: no zero in front of another digit.
std::string RandomNumberText(std::mt19937& Random, const TFieldLimits& Limits) {
  const auto Below = [&Random](int N) {
    return std::uniform_int_distribution<int>(0, N - 1)(Random);
  };
  const auto Digit = [&Below](int From) {
    return static_cast<char>('0' + From + Below(10 - From));
  };
  std::string S;
  if (Limits.AllowMinus && Below(3) == 0) S += '-';
  const int Whole = Below(std::min(Limits.MaxLen, 8) + 1);
  for (int I = 0; I < Whole && static_cast<int>(S.size()) < Limits.MaxLen; ++I) {
    S += Digit(I == 0 && Whole > 1 ? 1 : 0);
  }
  const bool AfterMinus = S == "-";
  if (Limits.Decimals > 0 && !AfterMinus && Below(2) == 0 &&
      static_cast<int>(S.size()) < Limits.MaxLen) {
    S += Limits.Sep;
    const int Decimals = Below(Limits.Decimals + 1);
    for (int I = 0; I < Decimals && static_cast<int>(S.size()) < Limits.MaxLen; ++I) {
      S += Digit(0);
    }
  }
  return S;
}

TEST(NumFeildKeyPressRandom, WithTheCleanerTheFieldKeepsANumberText) {
  const TFieldLimits LimitsSet[] = {
      {},
      {.AllowMinus = true},
      {.MaxLen = 6, .Decimals = 2, .AllowMinus = true},
      {.Decimals = 0, .AllowMinus = true},
      {.Decimals = -1},
      {.MaxLen = 8, .Decimals = 3, .Sep = '.'},
      {.AllowMinus = true, .Sep = '.'},
  };
  const std::string KeyPool = "0123456789!@#\xB9$%^&*(),./<>?\xC1\xDE\xE1\xFE-\b\x1A a";
  std::mt19937 Random(20240611);
  const auto Below = [&Random](int N) {
    return std::uniform_int_distribution<int>(0, N - 1)(Random);
  };
  for (const TFieldLimits& Limits : LimitsSet) {
    TDecSepScope Sep(Limits.Sep);
    for (int Trial = 0; Trial < 3000; ++Trial) {
      const std::string Text = RandomNumberText(Random, Limits);
      ASSERT_TRUE(IsNumberText(Text, Limits)) << "'" << Text << "'" << Limits;
      TMemEdit Edit;
      Edit.SetText(Text);
      const int Start = Below(static_cast<int>(Text.size()) + 1);
      const int Length = Below(static_cast<int>(Text.size()) - Start + 1);
      Edit.Select(Start, Length);
      Edit.OnChange = [&Limits](TObject* Sender) {
        NumFeildChange(Sender, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
      };
      std::string Keys;
      Edit.OnKeyPress = [&](TObject* Sender, char& Key) {
        const char Typed = Key;
        NumFeildKeyPress(Sender, Key, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
        EXPECT_TRUE(MayFilterReturn(Typed, Key, Limits)) << Shown(Typed) << " gave " << Shown(Key);
      };
      const int KeyCount = 1 + Below(4);
      for (int I = 0; I < KeyCount; ++I) {
        const char Key =
            Below(5) == 0 ? static_cast<char>(Below(256))
                          : KeyPool[static_cast<size_t>(Below(static_cast<int>(KeyPool.size())))];
        Keys += Shown(Key) + " ";
        Edit.Type(Key);
        EXPECT_TRUE(IsNumberText(Edit.Text(), Limits)) << "'" << Edit.Text() << "'";
      }
      if (HasFailure()) {
        FAIL() << "from '" << Text << "' selection " << Start << "+" << Length << " keys " << Keys
               << Limits;
      }
    }
  }
}

struct TAfterKeyCase {
  std::string Text;
  int32_t SelStart;
  std::string SelText;
  char Ch;
  std::string Gives;
};

TEST(TextAfterKey, ReplacesTheSelectionByTheCharacter) {
  const TAfterKeyCase Cases[] = {
      {"12", 1, "", '5', "152"},
      {"12", 0, "", '-', "-12"},
      {"12", 2, "", ',', "12,"},
      {"", 0, "", '0', "0"},
      {"12,5", 1, "2,", '3', "135"},
      {"12", 0, "12", '7', "7"},
      // code 0, or any control character, only takes the selection away
      {"12,5", 1, "2,", '\0', "15"},
      {"12", 1, "", '\b', "12"},
      // a selection reported outside the text is cut to it
      {"12", -1, "", '5', "512"},
      {"12", -3, "ab", '5', "512"},
      {"12", 5, "", '5', "125"},
      {"12", 1, "xyz", '5', "15"},
      {"12", MaxInt, "", '5', "125"},
      {"12", MinInt, "", '5', "512"},
  };
  for (const TAfterKeyCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "'" << Case.Text << "' SelStart " << Case.SelStart
                                    << " SelText '" << Case.SelText << "' " << Shown(Case.Ch));
    TFeildRec Rec;
    Rec.Text = Case.Text;
    Rec.SelText = Case.SelText;
    Rec.SelStart = Case.SelStart;
    Rec.SelLength = static_cast<int32_t>(Case.SelText.size());
    EXPECT_EQ(TextAfterKey(Rec, Case.Ch), Case.Gives);
  }
}

TEST(StripLeadingZeros, KeepsOneZeroOnlyBeforeANonDigit) {
  const struct {
    std::string In;
    std::string Out;
    bool Changed;
  } Cases[] = {
      {"007", "7", true},  {"05,", "5,", true},   {"00,5", "0,5", true}, {"000", "0", true},
      {"00", "0", true},   {"0,5", "0,5", false}, {"0", "0", false},     {"", "", false},
      {"50", "50", false}, {"0a", "0a", false},   {"00a", "0a", true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE("'" + Case.In + "'");
    std::string S = Case.In;
    EXPECT_EQ(StripLeadingZeros(S), Case.Changed);
    EXPECT_EQ(S, Case.Out);
  }
}

}  // namespace
