#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fields/MyOnFeild.h"
#include "platform/MemControls.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"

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

TEST(ReadFeild, NoneLeavesTheRecordExactlyAsItWas) {
  TMemEdit Edit;
  TMemComboBox Combo;
  TFeildRec Rec;
  Rec.Text = "x";
  Rec.SelText = "x";
  Rec.SelStart = 1;
  Rec.SelLength = 1;
  Rec.Edit = &Edit;
  Rec.Combo = &Combo;
  EXPECT_FALSE(ReadFeild(nullptr, Rec));
  EXPECT_EQ(Rec.Text, "x");
  EXPECT_EQ(Rec.SelText, "x");
  EXPECT_EQ(Rec.SelStart, 1);
  EXPECT_EQ(Rec.SelLength, 1);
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
    TFeildRec Rec;
    Rec.Text = "x";
    Rec.SelText = "y";
    Rec.SelStart = 3;
    Rec.SelLength = 4;
    Rec.Edit = &Edit;
    Rec.Combo = &Combo;
    EXPECT_FALSE(ReadFeild(Other, Rec));
    EXPECT_EQ(Rec.Text, "x");
    EXPECT_EQ(Rec.SelText, "y");
    EXPECT_EQ(Rec.SelStart, 3);
    EXPECT_EQ(Rec.SelLength, 4);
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
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(CharAt(C.S, C.Pos), C.Expected) << "CharAt('" << C.S << "', " << C.Pos << ")";
  }
}

// ---------------------------------------------------------------------------
// Text cleaner

struct TLimits {
  int32_t MaxLen = 21;
  int32_t Decimals = 20;
  bool AllowMinus = false;
  char Sep = ',';
};

struct TCleanCase {
  std::string In;
  int32_t Start, Length;
  TLimits Limits;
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
  const TLimits Minus{.AllowMinus = true};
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
  const TLimits Minus{.AllowMinus = true};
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
testing::AssertionResult IsNumberText(const std::string& Out, const TLimits& L) {
  size_t Seps = 0;
  size_t SepAt = 0;
  for (size_t I = 0; I < Out.size(); ++I) {
    const char C = Out[I];
    if (C == L.Sep) {
      ++Seps;
      SepAt = I;
    } else if (C == '-') {
      if (!L.AllowMinus || I != 0) return testing::AssertionFailure() << "stray minus sign";
    } else if (!IsIn(C, "0123456789")) {
      return testing::AssertionFailure() << "stray character " << int{C};
    }
  }
  if (Seps > (L.Decimals > 0 ? 1u : 0u))
    return testing::AssertionFailure() << Seps << " separators";
  if (Out.size() > static_cast<size_t>(std::max(L.MaxLen, 0))) {
    return testing::AssertionFailure() << "longer than MaxLen";
  }
  if (Seps == 1 && Out.size() - SepAt - 1 > static_cast<size_t>(L.Decimals)) {
    return testing::AssertionFailure() << "too many decimals";
  }
  return testing::AssertionSuccess();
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
    TLimits L;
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
    EXPECT_EQ(Edit.Writes, 1);  // the paste alone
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

}  // namespace
