#include "ControlContract.h"

#include <climits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/FormTemplates.h"

// A group box holding a label, an edit box and a combo box, and a button beside it.
class ControlContract::TContractForm : public TForm {
 public:
  explicit TContractForm(TWidgetSet& WidgetSet)
      : TForm(WidgetSet, DialogForm("ContractForm", "Contract", 40, 40, 400, 200)) {
    Group =
        Own(Widgets().NewGroupBox(Window(), Captioned(At("Group", 16, 16, 361, 113, 0), "Group")));
    Label = Own(Widgets().NewLabel(*Group, Captioned(At("Label", 16, 24, 80, 16), "Label")));
    Edit = Own(Widgets().NewEdit(*Group, At("Edit", 16, 48, 153, 24, 0)));
    Combo = Own(Widgets().NewComboBox(*Group, At("Combo", 192, 48, 153, 24, 1)));
    Button =
        Own(Widgets().NewButton(Window(), Captioned(At("Button", 16, 152, 75, 25, 1), "Button")));
    List = Own(Widgets().NewDropDownList(Window(), At("List", 192, 152, 153, 24, 2)));
    List->SetItems({"ly", "pc", "\xE0. \xE5.", "km"});
    List->SetItemIndex(0);
  }

  TGroupBox* Group;
  TLabel* Label;
  TEdit* Edit;
  TComboBox* Combo;
  TButton* Button;
  TDropDownList* List;
};

void ControlContract::SetUp() {
  TearDown();
  Driver = GetParam().NewDriver();
  Form = std::make_unique<TContractForm>(Driver->Widgets());
  for (TCustomTextBox* Each :
       {static_cast<TCustomTextBox*>(Form->Edit), static_cast<TCustomTextBox*>(Form->Combo)}) {
    Each->OnChange = [this](TObject* Sender) {
      auto& Changed = dynamic_cast<TCustomTextBox&>(*Sender);
      Changes.push_back(Changed.Text());
      ShownAtChanges.push_back(Driver->Shown(Changed));
      if (ChangeRule) ChangeRule(Changed);
    };
    Each->OnKeyPress = [this](TObject* /*Sender*/, char& Key) {
      Keys += Key;
      if (KeyRule) KeyRule(Key);
    };
  }
  Form->List->OnChange = [this](TObject* Sender) {
    Choices.push_back(dynamic_cast<TDropDownList&>(*Sender).ItemIndex());
  };
  Form->Show();
  Driver->Shown(*Form);
}

void ControlContract::TearDown() {
  Pages.reset();
  Form.reset();
  Driver.reset();
  Changes.clear();
  ShownAtChanges.clear();
  Choices.clear();
  Keys.clear();
  KeyRule = nullptr;
  ChangeRule = nullptr;
}

TCustomTextBox& ControlContract::Box(TBoxKind Kind) const {
  if (Kind == ComboBox) return *Form->Combo;
  return *Form->Edit;
}

void ControlContract::TypeKey(TCustomTextBox& Subject, char Key) {
  if (const std::optional<TKey> Pressed = KeyOf(Key)) {
    Driver->Press(Subject, *Pressed);
  } else {
    Driver->Type(Subject, Key);
  }
}

void ControlContract::TypeText(TCustomTextBox& Subject, const std::string& Typed) {
  for (const char Key : Typed) TypeKey(Subject, Key);
}

TCustomTextBox& ControlContract::FreshBox(TBoxKind Kind, const std::string& Typed, int Start,
                                          int Length) {
  SetUp();
  TCustomTextBox& Subject = Box(Kind);
  TypeText(Subject, Typed);
  if (Start >= 0) {
    Subject.SetSelStart(Start);
    Subject.SetSelLength(Length);
  }
  Changes.clear();
  ShownAtChanges.clear();
  return Subject;
}

std::string ControlContract::TextShown(const TCustomTextBox& Subject) const {
  const std::string Text = Subject.Text();
  EXPECT_EQ(Driver->Shown(Subject), Text) << "the widget shows another text than the box has";
  return Text;
}

namespace {
// Both kinds of box, each named for a failure message.
struct TKindName {
  int Kind;
  const char* Name;
};
constexpr TKindName BoxKinds[] = {{0, "edit box"}, {1, "combo box"}};

constexpr int Unset = INT_MIN;  // no selection is made, or nothing is checked
const char* const NotChecked = nullptr;
}  // namespace

// Writing the text from code

TEST_P(ControlContract, SetTextRaisesChangeInsideTheCallOnlyWhenTheTextDiffers) {
  struct TRow {
    const char* Case;
    std::string Typed;  // by the user, first; "\b" is Backspace
    int Start, Length;  // then selected from code
    std::string Written;
    int Changes;
    int SelStart, SelLength;  // after the write
    const char* Undone;       // the text after the user's undo
  };
  const TRow Rows[] = {
      {"another text", "0,5", 1, 0, "0,75", 1, 4, 0, "0,75"},
      {"the text it holds keeps caret and undo", "0,85\b", 2, 0, "0,8", 0, 2, 0, "0,85"},
      {"the text it holds keeps the selection", "12,5", 1, 2, "12,5", 0, 1, 2, NotChecked},
      {"empty over empty keeps the undo", "5\b", Unset, 0, "", 0, 0, 0, "5"},
      {"empties the box", "0,5", Unset, 0, "", 1, 0, 0, ""},
      {"Cyrillic", "", Unset, 0, "\xE1\xE2", 1, 2, 0, "\xE1\xE2"},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), Row.Typed, Row.Start, Row.Length);
      Subject.SetText(Row.Written);
      EXPECT_EQ(Changes, std::vector<std::string>(Row.Changes, Row.Written));
      EXPECT_EQ(TextShown(Subject), Row.Written);
      EXPECT_EQ(Subject.SelStart(), Row.SelStart);
      EXPECT_EQ(Subject.SelLength(), Row.SelLength);
      if (Row.Undone) {
        Undo(Subject);
        EXPECT_EQ(TextShown(Subject), Row.Undone);
      }
    }
  }
}

// Selection

TEST_P(ControlContract, SelectionIsKeptWithinTheText) {
  struct TRow {
    const char* Case;
    int Start;
    int Length;  // Unset: SetSelLength is not called
    int SelStart, SelLength;
    std::string SelText;
  };
  // On "12,5" with everything selected.
  const TRow Rows[] = {
      {"start drops the selection", 1, Unset, 1, 0, ""},
      {"start beyond the end", 10, Unset, 4, 0, ""},
      {"start below 0", -3, Unset, 0, 0, ""},
      {"start then length", 1, 2, 1, 2, "2,"},
      {"length beyond the end", 1, 99, 1, 3, "2,5"},
      {"length at the 32-bit limit", 1, INT_MAX, 1, 3, "2,5"},
      {"length 0", 2, 0, 2, 0, ""},
      {"negative length", 2, -1, 2, 0, ""},
      {"length from 0", 0, 4, 0, 4, "12,5"},
  };
  for (const TKindName Kind : BoxKinds) {
    TCustomTextBox& Subject = Box(TBoxKind(Kind.Kind));
    TypeText(Subject, "12,5");
    EXPECT_EQ(Subject.SelStart(), 4) << Kind.Name << ": the caret after what was typed";
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      Subject.SelectAll();
      EXPECT_EQ(Subject.SelStart(), 0);
      EXPECT_EQ(Subject.SelLength(), 4);
      Changes.clear();
      Subject.SetSelStart(Row.Start);
      if (Row.Length != Unset) Subject.SetSelLength(Row.Length);
      EXPECT_EQ(Subject.SelStart(), Row.SelStart);
      EXPECT_EQ(Subject.SelLength(), Row.SelLength);
      EXPECT_EQ(Subject.SelText(), Row.SelText);
      EXPECT_EQ(Subject.Text(), "12,5");
      EXPECT_TRUE(Changes.empty());
    }
  }
}

// The undoable replace and the undo buffer

TEST_P(ControlContract, ReplaceSelUndoableIsOneStepOfTheUsersUndo) {
  struct TRow {
    const char* Case;
    std::string Typed;
    int Start, Length;
    std::string Replacement;
    std::string After;
    int Caret;
  };
  // The keystroke filter's separator move selects all, then replaces.
  const TRow Rows[] = {
      {"whole text", "0,5", 0, 3, "5,", "5,", 2},
      {"whole text by nothing", "0,5", 0, 3, "", "", 0},
      {"part by nothing", "12,5", 1, 2, "", "15", 1},
      {"one character", "12,5", 1, 1, "7", "17,5", 2},
      {"at the caret", "12", 1, 0, "9", "192", 2},
      {"at the end, where the typing stopped", "12", 2, 0, "9", "129", 3},
      {"Cyrillic", "12", 0, 2, "\xE1", "\xE1", 1},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), Row.Typed, Row.Start, Row.Length);
      Subject.ReplaceSelUndoable(Row.Replacement);
      EXPECT_EQ(Changes, std::vector<std::string>{Row.After});
      EXPECT_EQ(TextShown(Subject), Row.After);
      EXPECT_EQ(Subject.SelStart(), Row.Caret);
      EXPECT_EQ(Subject.SelLength(), 0);
      Undo(Subject);
      EXPECT_EQ(TextShown(Subject), Row.Typed);
      EXPECT_EQ(Changes, (std::vector<std::string>{Row.After, Row.Typed}));
    }
  }
}

TEST_P(ControlContract, ClearUndoLeavesNothingToUndoAndKeepsTheSelection) {
  struct TRow {
    const char* Case;
    int Start, Length;
  };
  const TRow Rows[] = {
      {"caret in the middle", 2, 0},
      {"caret at the start", 0, 0},
      {"caret at the end", 4, 0},
      {"a selection", 1, 2},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), "12,5", Row.Start, Row.Length);
      Subject.ClearUndo();
      EXPECT_EQ(Subject.SelStart(), Row.Start);
      EXPECT_EQ(Subject.SelLength(), Row.Length);
      Undo(Subject);
      EXPECT_EQ(Subject.Text(), "12,5");
      EXPECT_TRUE(Changes.empty());
    }
  }
}

// The key path

TEST_P(ControlContract, TypedKeyPassesOnKeyPressThenWhatItLeftIsInserted) {
  struct TRow {
    const char* Case;
    std::string Typed;  // with no rule, first
    int Start, Length;
    char Key;
    char Left;  // what OnKeyPress leaves in Key
    std::string After;
    int Caret;
    int Changes;
  };
  const TRow Rows[] = {
      {"digit let through", "12", 2, 0, '5', '5', "125", 3, 1},
      {"digit at the start", "12", 0, 0, '5', '5', "512", 1, 1},
      {"code 0 inserts nothing", "12", 2, 0, '5', 0, "12", 2, 0},
      {"a replaced key inserts the replacement", "12", 2, 0, '.', ',', "12,", 3, 1},
      {"a Cyrillic key replaced", "12", 2, 0, '\xE1', ',', "12,", 3, 1},
      {"a Cyrillic key let through", "12", 2, 0, '\xE1', '\xE1', "12\xE1", 3, 1},
      {"over a selection", "12,5", 1, 2, '7', '7', "175", 2, 1},
      {"refused over a selection", "12,5", 1, 2, '7', 0, "12,5", Unset, 0},
      {"Backspace let through deletes", "12", 2, 0, '\b', '\b', "1", 1, 1},
      {"Backspace refused deletes nothing", "12", 2, 0, '\b', 0, "12", 2, 0},
      {"Backspace over a selection", "12,5", 1, 2, '\b', '\b', "15", 1, 1},
      {"Backspace at the start", "12", 0, 0, '\b', '\b', "12", 0, 0},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), Row.Typed, Row.Start, Row.Length);
      Keys.clear();
      KeyRule = [&Row](char& Key) { Key = Row.Left; };
      TypeKey(Subject, Row.Key);
      EXPECT_EQ(Keys, std::string(1, Row.Key));
      EXPECT_EQ(TextShown(Subject), Row.After);
      if (Row.Caret != Unset) {
        EXPECT_EQ(Subject.SelStart(), Row.Caret);
      }
      EXPECT_EQ(Changes, std::vector<std::string>(Row.Changes, Row.After));
    }
  }
}

TEST_P(ControlContract, CtrlZPassesOnKeyPressThenUndoes) {
  for (const TKindName Kind : BoxKinds) {
    for (const bool LetThrough : {true, false}) {
      SCOPED_TRACE(std::string(Kind.Name) + (LetThrough ? ": let through" : ": refused"));
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), "0,5");
      Subject.SelectAll();
      Subject.ReplaceSelUndoable("5,");
      Changes.clear();
      Keys.clear();
      KeyRule = [LetThrough](char& Key) {
        if (!LetThrough) Key = 0;
      };
      Undo(Subject);
      EXPECT_EQ(Keys, std::string(1, KeyChar(TKey::CtrlZ)));
      const std::string Expected = LetThrough ? "0,5" : "5,";
      EXPECT_EQ(Subject.Text(), Expected);
      EXPECT_EQ(Changes, std::vector<std::string>(LetThrough ? 1 : 0, Expected));
    }
  }
}

TEST_P(ControlContract, BoxWithoutOnKeyPressTakesKeysAsTyped) {
  for (const TKindName Kind : BoxKinds) {
    SCOPED_TRACE(Kind.Name);
    TCustomTextBox& Subject = Box(TBoxKind(Kind.Kind));
    Subject.OnKeyPress = nullptr;
    TypeText(Subject, "1a\xE1\b2");
    EXPECT_EQ(Subject.Text(), "1a2");
    EXPECT_EQ(Changes, (std::vector<std::string>{"1", "1a", "1a\xE1", "1a", "1a2"}));
    Changes.clear();
  }
}

// The paste, redo, and handlers that throw

TEST_P(ControlContract, PasteReachesOnChangeBeforeTheWidgetShowsItAsOneUndoStep) {
  struct TRow {
    const char* Case;
    std::string Typed;
    int Start, Length;
    std::string Pasted;
    std::vector<std::string> Changes;  // the first with the text the paste makes
    std::string After;
    std::string Undone;  // after one undo
  };
  // The change handler keeps digits and ',' only, as a number field's cleaner does.
  const TRow Rows[] = {
      {"at the caret", "0,5", Unset, 0, "12", {"0,512"}, "0,512", "0,5"},
      {"over a selection", "12,5", 1, 2, "7", {"175"}, "175", "12,5"},
      {"into an empty box", "", Unset, 0, "3,5", {"3,5"}, "3,5", ""},
      {"Cyrillic", "1", Unset, 0, "\xE1", {"1\xE1", "1"}, "1", "1"},
      {"cleaned by the handler: nothing left to undo",
       "0,5",
       Unset,
       0,
       "1a2",
       {"0,51a2", "0,512"},
       "0,512",
       "0,512"},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), Row.Typed, Row.Start, Row.Length);
      const std::string Before = TextShown(Subject);
      ChangeRule = [](TCustomTextBox& Box) {
        std::string Clean = Box.Text();
        std::erase_if(Clean, [](char C) { return !(C == ',' || (C >= '0' && C <= '9')); });
        if (Clean != Box.Text()) Box.SetText(Clean);
      };
      Driver->Paste(Subject, Row.Pasted);
      EXPECT_EQ(Changes, Row.Changes);
      ASSERT_FALSE(ShownAtChanges.empty());
      EXPECT_EQ(ShownAtChanges.front(), Before) << "the widget showed the paste before OnChange";
      EXPECT_EQ(TextShown(Subject), Row.After);
      Undo(Subject);
      EXPECT_EQ(TextShown(Subject), Row.Undone);
    }
  }
}

TEST_P(ControlContract, RedoBringsBackWhatUndoTookBack) {
  for (const TKindName Kind : BoxKinds) {
    for (const bool Pasted : {false, true}) {
      SCOPED_TRACE(std::string(Kind.Name) + (Pasted ? ": a paste" : ": an undoable replace"));
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), "0,5", 0, 3);
      if (Pasted) {
        Driver->Paste(Subject, "5,");
      } else {
        Subject.ReplaceSelUndoable("5,");
      }
      Undo(Subject);
      EXPECT_EQ(TextShown(Subject), "0,5");
      Changes.clear();
      Driver->Redo(Subject);
      EXPECT_EQ(TextShown(Subject), "5,");
      EXPECT_EQ(Changes, std::vector<std::string>{"5,"});
    }
  }
}

// A written text, the caret put at 2, "ab" typed and undone: the caret put at 4, where the
// undone run had ended, starts a run of its own. The user types first, so that the box has
// the focus before the caret is put (a Win32 combo box selects all as it takes the focus).
TEST_P(ControlContract, TypingAfterAnUndoIsAStepOfItsOwn) {
  for (const TKindName Kind : BoxKinds) {
    SCOPED_TRACE(Kind.Name);
    TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), "1");
    Subject.SetText("wxyz");
    Subject.SetSelStart(2);
    TypeText(Subject, "ab");
    Undo(Subject);
    EXPECT_EQ(TextShown(Subject), "wxyz");
    Subject.SetSelStart(4);
    TypeText(Subject, "Q");
    EXPECT_EQ(TextShown(Subject), "wxyzQ");
    Undo(Subject);
    EXPECT_EQ(TextShown(Subject), "wxyz");
  }
}

TEST_P(ControlContract, HandlerThatMovesTheCaretOrEditsCommitsThePendingPasteFirst) {
  enum TOperation { CaretAt1, SelectFrom1, SelectAll, ReplaceSel, ClearUndo };
  struct TRow {
    const char* Case;
    TOperation Operation;  // by OnChange, the first time it runs
    std::string After;
    int SelStart, SelLength;
    std::vector<std::string> Changes;
    std::string Undone;  // after one undo
  };
  // "34" pasted at the end of "12": "1234" is pending while the handler runs.
  const TRow Rows[] = {
      {"the caret moved", CaretAt1, "1234", 1, 0, {"1234"}, "12"},
      {"a selection from code", SelectFrom1, "1234", 1, 2, {"1234"}, "12"},
      {"everything selected", SelectAll, "1234", 0, 4, {"1234"}, "12"},
      {"an undoable replace", ReplaceSel, "12349", 5, 0, {"1234", "12349"}, "1234"},
      {"the undo emptied", ClearUndo, "1234", 4, 0, {"1234"}, "1234"},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), "12");
      bool Operated = false;
      ChangeRule = [&Row, &Operated](TCustomTextBox& Box) {
        if (std::exchange(Operated, true)) return;
        switch (Row.Operation) {
          case CaretAt1:
            return Box.SetSelStart(1);
          case SelectFrom1:
            Box.SetSelStart(1);
            return Box.SetSelLength(2);
          case SelectAll:
            return Box.SelectAll();
          case ReplaceSel:
            return Box.ReplaceSelUndoable("9");
          case ClearUndo:
            return Box.ClearUndo();
        }
      };
      Driver->Paste(Subject, "34");
      EXPECT_EQ(Changes, Row.Changes);
      EXPECT_EQ(TextShown(Subject), Row.After);
      EXPECT_EQ(Subject.SelStart(), Row.SelStart);
      EXPECT_EQ(Subject.SelLength(), Row.SelLength);
      Undo(Subject);
      EXPECT_EQ(TextShown(Subject), Row.Undone);
    }
  }
}

TEST_P(ControlContract, HandlerThatThrowsLeavesTheBoxWorking) {
  enum TThrower { FromOnChange, FromOnKeyPress };
  struct TRow {
    const char* Case;
    TThrower Thrower;
    char Key;  // typed, or 0 to paste Pasted
    std::string Pasted;
    std::string Failed;                // the box after the failed edit
    std::vector<std::string> Changes;  // the failed edit's and the next key's
  };
  // On "12", the caret at the end; the handler throws once, then the user types '6'.
  const TRow Rows[] = {
      {"OnChange of a typed key: the key stays", FromOnChange, '5', "", "125", {"125", "1256"}},
      {"OnChange of a paste: the paste is dropped", FromOnChange, 0, "7", "12", {"127", "126"}},
      {"OnKeyPress: the key is dropped", FromOnKeyPress, '5', "", "12", {"126"}},
  };
  for (const TKindName Kind : BoxKinds) {
    for (const TRow& Row : Rows) {
      SCOPED_TRACE(std::string(Kind.Name) + ": " + Row.Case);
      TCustomTextBox& Subject = FreshBox(TBoxKind(Kind.Kind), "12");
      int Throws = 1;
      const auto ThrowOnce = [&Throws] {
        if (Throws-- > 0) throw std::runtime_error("a handler failed");
      };
      if (Row.Thrower == FromOnChange) {
        ChangeRule = [&ThrowOnce](TCustomTextBox&) { ThrowOnce(); };
      } else {
        KeyRule = [&ThrowOnce](char&) { ThrowOnce(); };
      }
      if (Row.Key) {
        Driver->Type(Subject, Row.Key);
      } else {
        Driver->Paste(Subject, Row.Pasted);
      }
      EXPECT_EQ(Throws, 0) << "the handler was not called";
      EXPECT_EQ(TextShown(Subject), Row.Failed);
      Driver->Type(Subject, '6');
      EXPECT_EQ(TextShown(Subject), Row.Failed + "6");
      EXPECT_EQ(Changes, Row.Changes);
      Undo(Subject);
      EXPECT_EQ(TextShown(Subject), "") << "the typing is one step of the undo";
    }
  }
}

// Enabled state and kinds

TEST_P(ControlContract, EnabledIsTheControlsOwnFlag) {
  EXPECT_TRUE(Form->Edit->Enabled());
  Form->Group->SetEnabled(false);
  EXPECT_FALSE(Form->Group->Enabled());
  EXPECT_TRUE(Form->Edit->Enabled()) << "a disabled parent leaves the child's own flag";
  Form->Edit->SetEnabled(false);
  Form->Group->SetEnabled(true);
  EXPECT_FALSE(Form->Edit->Enabled());

  int Clicks = 0;
  Form->Button->OnClick = [&Clicks](TObject* /*Sender*/) { ++Clicks; };
  Form->Button->Click();
  Form->Button->SetEnabled(false);
  EXPECT_FALSE(Form->Button->Enabled());
  Form->Button->Click();
  EXPECT_EQ(Clicks, 1) << "a disabled button does nothing";
}

TEST_P(ControlContract, ClassNamesAreExact) {
  const struct {
    const TObject& Control;
    const char* Name;
  } Rows[] = {{*Form->Edit, "TEdit"},        {*Form->Combo, "TComboBox"},
              {*Form->Button, "TButton"},    {*Form->Label, "TLabel"},
              {*Form->Group, "TGroupBox"},   {Form->Window(), "TFormWindow"},
              {*Form->List, "TDropDownList"}};
  for (const auto& Row : Rows) EXPECT_EQ(Row.Control.ClassName(), Row.Name);
}

// Drop-down lists

TEST_P(ControlContract, DropDownListChosenFromCodeRaisesNothing) {
  struct TRow {
    const char* Case;
    int Chosen;
    int ItemIndex;  // after the choice
  };
  const TRow Rows[] = {
      {"another item", 2, 2},      {"the last item", 3, 3},     {"the item it holds", 0, 0},
      {"below the items", -1, -1}, {"beyond the items", 4, -1},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    SetUp();
    EXPECT_EQ(Form->List->Items(), (std::vector<std::string>{"ly", "pc", "\xE0. \xE5.", "km"}));
    Form->List->SetItemIndex(Row.Chosen);
    EXPECT_EQ(Form->List->ItemIndex(), Row.ItemIndex);
    EXPECT_EQ(Choices, std::vector<int>{});
  }
  Form->List->SetItems({"y", "d"});
  EXPECT_EQ(Form->List->ItemIndex(), -1) << "new items leave none chosen";
  EXPECT_EQ(Form->List->Items(), (std::vector<std::string>{"y", "d"}));
}

TEST_P(ControlContract, DropDownListRaisesChangeOnceForTheUsersChoice) {
  struct TRow {
    const char* Case;
    int From;                  // chosen from code first
    int Steps;                 // then by the user's arrow keys: down, or up below 0
    std::vector<int> Choices;  // what OnChange saw
  };
  const TRow Rows[] = {
      {"one down", 0, 1, {1}},
      {"two down", 0, 2, {1, 2}},
      {"one up", 2, -1, {1}},
      {"down at the last item stays", 3, 1, {}},
      {"up at the first item stays", 0, -1, {}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    SetUp();
    Form->List->SetItemIndex(Row.From);
    Driver->Step(*Form->List, Row.Steps);
    EXPECT_EQ(Choices, Row.Choices);
    EXPECT_EQ(Form->List->ItemIndex(), Row.Choices.empty() ? Row.From : Row.Choices.back());
  }
}

// Page controls

// A button, a page control of three pages and a button, in this tab order. The first page's
// controls were made in another order than their tab order; the third page's edit box sits
// in a group box.
class ControlContract::TPagesForm : public TForm {
 public:
  explicit TPagesForm(TWidgetSet& WidgetSet)
      : TForm(WidgetSet, DialogForm("PagesForm", "Pages", 40, 40, 480, 320)) {
    Before =
        Own(Widgets().NewButton(Window(), Captioned(At("Before", 16, 16, 75, 25, 0), "Before")));
    Pages = Own(Widgets().NewPageControl(Window(), At("Pages", 16, 48, 448, 216, 1)));
    TTabSheet* First =
        Own(Widgets().NewTabSheet(*Pages, Captioned(At("First", 0, 0, 0, 0), "First")));
    FirstEdit = Own(Widgets().NewEdit(*First, At("FirstEdit", 16, 56, 153, 24, 1)));
    FirstButton =
        Own(Widgets().NewButton(*First, Captioned(At("FirstButton", 16, 16, 75, 25, 0), "Do")));
    FirstCombo = Own(Widgets().NewComboBox(*First, At("FirstCombo", 192, 56, 153, 24, 2)));
    TTabSheet* Second =
        Own(Widgets().NewTabSheet(*Pages, Captioned(At("Second", 0, 0, 0, 0), "Second")));
    SecondEdit = Own(Widgets().NewEdit(*Second, At("SecondEdit", 16, 16, 153, 24, 0)));
    TTabSheet* Third = Own(Widgets().NewTabSheet(
        *Pages, Captioned(At("Third", 0, 0, 0, 0), "\xD2\xF0\xE5\xF2\xFC\xFF")));
    TGroupBox* Group =
        Own(Widgets().NewGroupBox(*Third, Captioned(At("ThirdGroup", 8, 8, 361, 81, 0), "Group")));
    ThirdEdit = Own(Widgets().NewEdit(*Group, At("ThirdEdit", 16, 32, 153, 24, 0)));
    After = Own(Widgets().NewButton(Window(), Captioned(At("After", 16, 280, 75, 25, 2), "After")));
    Sheets = {First, Second, Third};
  }

  // The controls that take the focus, each with its name.
  std::vector<std::pair<const TControl*, std::string>> Named() const {
    return {{Before, "Before"},         {Pages, "Pages"},
            {FirstEdit, "FirstEdit"},   {FirstButton, "FirstButton"},
            {FirstCombo, "FirstCombo"}, {SecondEdit, "SecondEdit"},
            {ThirdEdit, "ThirdEdit"},   {After, "After"}};
  }
  TControl& Control(const std::string& Name) const {
    for (const auto& [Each, EachName] : Named()) {
      if (EachName == Name) return const_cast<TControl&>(*Each);
    }
    throw std::invalid_argument("no control " + Name);
  }

  TButton* Before;
  TPageControl* Pages;
  std::vector<TTabSheet*> Sheets;
  TEdit* FirstEdit;
  TButton* FirstButton;
  TComboBox* FirstCombo;
  TEdit* SecondEdit;
  TEdit* ThirdEdit;
  TButton* After;
};

ControlContract::TPagesForm& ControlContract::FreshPages() {
  TearDown();
  Driver = GetParam().NewDriver();
  Pages = std::make_unique<TPagesForm>(Driver->Widgets());
  Pages->Pages->OnChange = [this](TObject* Sender) {
    Choices.push_back(dynamic_cast<TPageControl&>(*Sender).ActivePageIndex());
  };
  Pages->Show();
  Driver->Shown(*Pages);
  return *Pages;
}

std::string ControlContract::FocusedName() {
  std::string Focused;
  for (const auto& [Control, Name] : Pages->Named()) {
    if (!Driver->HasFocus(*Control)) continue;
    EXPECT_EQ(Focused, "") << "two controls hold the focus: " << Focused << " and " << Name;
    Focused = Name;
  }
  return Focused;
}

// The edit box of each page of the pages form.
const char* const PageEdits[] = {"FirstEdit", "SecondEdit", "ThirdEdit"};

TEST_P(ControlContract, PageControlShowsItsFirstPageAndPagesChosenFromCodeRaiseNothing) {
  struct TRow {
    const char* Case;
    int Chosen;  // from code, on the first page
    int Shown;   // the page shown then
  };
  const TRow Rows[] = {
      {"another page", 1, 1},     {"the last page", 2, 2},    {"the page shown", 0, 0},
      {"below the pages", -1, 0}, {"beyond the pages", 3, 0},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    TPagesForm& Subject = FreshPages();
    EXPECT_EQ(Subject.Pages->PageCount(), 3);
    EXPECT_EQ(Subject.Pages->ActivePageIndex(), 0);
    EXPECT_EQ(Driver->ShownPage(*Subject.Pages), 0);
    Subject.Pages->SetActivePageIndex(Row.Chosen);
    EXPECT_EQ(Subject.Pages->ActivePageIndex(), Row.Shown);
    EXPECT_EQ(Driver->ShownPage(*Subject.Pages), Row.Shown);
    for (int Page = 0; Page < 3; ++Page) {
      EXPECT_EQ(Driver->Visible(Subject.Control(PageEdits[Page])), Page == Row.Shown)
          << PageEdits[Page];
    }
    EXPECT_TRUE(Driver->Visible(*Subject.After));
    EXPECT_EQ(Choices, std::vector<int>{});
  }
  EXPECT_EQ(Pages->Pages->ClassName(), "TPageControl");
  EXPECT_EQ(Pages->Sheets.front()->ClassName(), "TTabSheet");
}

TEST_P(ControlContract, PageChosenFromCodeTakesTheFocusOffTheHiddenPageOnly) {
  struct TRow {
    const char* Case;
    const char* Focused;  // before page 1 is chosen from code
    const char* After;    // the focus then
  };
  const TRow Rows[] = {
      {"on the page hidden", "FirstEdit", "Pages"},
      {"on the tab row", "Pages", "Pages"},
      {"outside the page control", "After", "After"},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    TPagesForm& Subject = FreshPages();
    Driver->Focus(Subject.Control(Row.Focused));
    EXPECT_EQ(FocusedName(), Row.Focused);
    Subject.Pages->SetActivePageIndex(1);
    EXPECT_EQ(FocusedName(), Row.After);
    EXPECT_EQ(Choices, std::vector<int>{});
  }
}

TEST_P(ControlContract, ClickOnATabShowsItsPageRaisesChangeOnceAndFocusesTheTabRow) {
  struct TRow {
    const char* Case;
    int From;                  // chosen from code first
    int Clicked;               // then the tab the user clicks
    std::vector<int> Choices;  // what OnChange saw
  };
  const TRow Rows[] = {
      {"the last tab", 0, 2, {2}},
      {"the tab before", 2, 1, {1}},
      {"the first tab", 1, 0, {0}},
      {"the tab of the page shown", 1, 1, {}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    TPagesForm& Subject = FreshPages();
    Subject.Pages->SetActivePageIndex(Row.From);
    Driver->Focus(Subject.Control(PageEdits[Row.From]));
    Driver->ClickTab(*Subject.Pages, Row.Clicked);
    EXPECT_EQ(Choices, Row.Choices);
    EXPECT_EQ(Subject.Pages->ActivePageIndex(), Row.Clicked);
    EXPECT_EQ(Driver->ShownPage(*Subject.Pages), Row.Clicked);
    EXPECT_EQ(FocusedName(), "Pages");
  }
}

TEST_P(ControlContract, PageKeysChooseTheNextOrPreviousPageFromAnywhereInTheWindow) {
  struct TRow {
    TKey Key;
    const char* Name;
    int From;  // chosen from code first
    int To;    // chosen by the key
  };
  const TRow Chords[] = {
      {TKey::CtrlTab, "Ctrl+Tab", 0, 1},
      {TKey::CtrlTab, "Ctrl+Tab", 2, 0},
      {TKey::CtrlPageDown, "Ctrl+PageDown", 1, 2},
      {TKey::CtrlPageDown, "Ctrl+PageDown", 2, 0},
      {TKey::CtrlShiftTab, "Ctrl+Shift+Tab", 1, 0},
      {TKey::CtrlShiftTab, "Ctrl+Shift+Tab", 0, 2},
      {TKey::CtrlPageUp, "Ctrl+PageUp", 2, 1},
      {TKey::CtrlPageUp, "Ctrl+PageUp", 0, 2},
  };
  struct TPlace {
    const char* Case;
    const char* Focused;  // before the key, on the page chosen first
    const char* After;    // the focus after it
  };
  // The focus on the page that is hidden goes to the tab row, as from code.
  const TPlace Places[] = {
      {"from the tab row", "Pages", "Pages"},
      {"from a button before the page control", "Before", "Before"},
      {"from a button after it", "After", "After"},
      {"from the page shown", nullptr, "Pages"},
  };
  for (const TRow& Row : Chords) {
    for (const TPlace& Place : Places) {
      SCOPED_TRACE(std::string(Row.Name) + " from page " + std::to_string(Row.From) + " " +
                   Place.Case);
      TPagesForm& Subject = FreshPages();
      Subject.Pages->SetActivePageIndex(Row.From);
      const char* Focused = Place.Focused ? Place.Focused : PageEdits[Row.From];
      Driver->Focus(Subject.Control(Focused));
      ASSERT_EQ(FocusedName(), Focused);
      Driver->PressFocused(Row.Key);
      EXPECT_EQ(Choices, std::vector<int>{Row.To});
      EXPECT_EQ(Subject.Pages->ActivePageIndex(), Row.To);
      EXPECT_EQ(Driver->ShownPage(*Subject.Pages), Row.To);
      EXPECT_EQ(FocusedName(), Place.After);
    }
  }
}

TEST_P(ControlContract, ArrowsHomeAndEndOnTheTabRowChooseAPageAndKeepTheFocusThere) {
  struct TRow {
    const char* Case;
    int From;  // chosen from code first
    TKey Key;
    int To;
  };
  const TRow Rows[] = {
      {"Right to the next", 0, TKey::Right, 1},       {"Left to the one before", 2, TKey::Left, 1},
      {"Right at the last stays", 2, TKey::Right, 2}, {"Left at the first stays", 0, TKey::Left, 0},
      {"Home to the first", 2, TKey::Home, 0},        {"End to the last", 0, TKey::End, 2},
      {"Home at the first stays", 0, TKey::Home, 0},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    TPagesForm& Subject = FreshPages();
    Subject.Pages->SetActivePageIndex(Row.From);
    Driver->Focus(*Subject.Pages);
    Driver->PressFocused(Row.Key);
    EXPECT_EQ(Choices, Row.To == Row.From ? std::vector<int>{} : std::vector<int>{Row.To});
    EXPECT_EQ(Subject.Pages->ActivePageIndex(), Row.To);
    EXPECT_EQ(Driver->ShownPage(*Subject.Pages), Row.To);
    EXPECT_EQ(FocusedName(), "Pages");
  }
}

TEST_P(ControlContract, TabGoesFromTheTabRowThroughTheShownPageInItsTabOrderAndOut) {
  struct TRow {
    const char* Case;
    int Page;                       // chosen from code, the focus then on the tab row
    TKey Key;                       // pressed once for each name of Path
    std::vector<std::string> Path;  // where the focus goes
  };
  const TRow Rows[] = {
      {"the first page, forward",
       0,
       TKey::Tab,
       {"FirstButton", "FirstEdit", "FirstCombo", "After"}},
      {"the first page, back", 0, TKey::ShiftTab, {"Before"}},
      {"the second page", 1, TKey::Tab, {"SecondEdit", "After"}},
      {"a page with a group box", 2, TKey::Tab, {"ThirdEdit", "After"}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    TPagesForm& Subject = FreshPages();
    Subject.Pages->SetActivePageIndex(Row.Page);
    Driver->Focus(*Subject.Pages);
    std::vector<std::string> Path;
    for (std::size_t Step = 0; Step < Row.Path.size(); ++Step) {
      Driver->PressFocused(Row.Key);
      Path.push_back(FocusedName());
    }
    EXPECT_EQ(Path, Row.Path);
    // And back the same way to the tab row.
    const TKey Back = Row.Key == TKey::Tab ? TKey::ShiftTab : TKey::Tab;
    std::vector<std::string> BackPath;
    for (std::size_t Step = 0; Step < Row.Path.size(); ++Step) {
      Driver->PressFocused(Back);
      BackPath.push_back(FocusedName());
    }
    std::vector<std::string> Expected(Row.Path.rbegin() + 1, Row.Path.rend());
    Expected.push_back("Pages");
    EXPECT_EQ(BackPath, Expected);
    EXPECT_EQ(Choices, std::vector<int>{}) << "Tab chose a page";
  }
}
