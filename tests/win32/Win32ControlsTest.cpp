// The Win32 widget set on the real controls under Wine: the text box operations on an
// EDIT and on a COMBOBOX's edit part, the key path, pastes, and the form's own rules
// (density, tab order, hints, cursor, labels, accelerators, closing, end of session).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/FormTemplates.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "platform/win32/Win32Application.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32Text.h"
#include "tests/support/TestHooks.h"
#include "win32/Win32Driver.h"

namespace {
TFormTemplate FormTemplate(bool ShowHint) {
  TFormTemplate T = DialogForm("TestForm", "Проба", 40, 40, 300, 200);
  T.ShowHint = ShowHint;
  return T;
}

// An edit box and a combo box in a group box, a label for each, a read-only edit box
// and a button beside the group box.
class TTestForm : public TForm {
 public:
  TTestForm(TWidgetSet& W, bool ShowHint) : TForm(W, FormTemplate(ShowHint)) {
    Group = Own(W.NewGroupBox(Window(), Captioned(At("Group", 8, 8, 140, 140, 0), "Группа")));
    Label1 = Own(W.NewLabel(*Group, Captioned(At("EditLabel", 10, 16, 40, 16), "&Скорость")));
    Edit = Own(W.NewEdit(*Group, Hinted(At("Edit", 10, 40, 120, 24, 0), "Подсказка")));
    Label2 = Own(W.NewLabel(*Group, Captioned(At("ComboLabel", 10, 76, 40, 16), "Сп&исок")));
    Combo = Own(W.NewComboBox(*Group, At("Combo", 10, 100, 120, 24, 1)));
    Button = Own(
        W.NewButton(Window(), HandPoint(Captioned(At("Button", 200, 150, 80, 25, 2), "Кнопка"))));
    ReadOnly = Own(W.NewEdit(Window(), ::ReadOnly(At("ReadOnly", 160, 100, 120, 24, 1))));
    Label1->SetFocusControl(Edit);
    Label2->SetFocusControl(Combo);
  }

  TGroupBox* Group;
  TLabel* Label1;
  TEdit* Edit;
  TLabel* Label2;
  TComboBox* Combo;
  TButton* Button;
  TEdit* ReadOnly;
};

class Win32ControlsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Application = std::make_unique<TWin32Application>(); }
  static void TearDownTestSuite() { Application.reset(); }

  void SetUp() override { Open(true); }
  void TearDown() override {
    Form.reset();
    ProcessMessages();
  }
  void Open(bool ShowHint) {
    Form.reset();
    Form = std::make_unique<TTestForm>(Application->WidgetSet(), ShowHint);
    for (TCustomTextBox* Box : Boxes()) {
      Box->OnChange = [this](TObject* Sender) { Changes.push_back(Sender); };
    }
    Form->Show();
    ProcessMessages();
  }
  // The tests of text boxes run on both kinds; a failure names the kind.
  std::vector<TCustomTextBox*> Boxes() const { return {Form->Edit, Form->Combo}; }
  // The box's text and selection as the control shows them.
  static std::string Shown(const TCustomTextBox& Box) { return WindowText(Box); }

  static std::unique_ptr<TWin32Application> Application;
  std::unique_ptr<TTestForm> Form;
  std::vector<TObject*> Changes;
};

std::unique_ptr<TWin32Application> Win32ControlsTest::Application;

TEST_F(Win32ControlsTest, ClassNamesAreExact) {
  EXPECT_EQ(Form->Edit->ClassName(), "TEdit");
  EXPECT_EQ(Form->Combo->ClassName(), "TComboBox");
  EXPECT_EQ(Form->Button->ClassName(), "TButton");
  EXPECT_EQ(Form->Label1->ClassName(), "TLabel");
  EXPECT_EQ(Form->Group->ClassName(), "TGroupBox");
}

// WM_SETTEXT raises EN_CHANGE even for the same text and leaves the caret at the start.
TEST_F(Win32ControlsTest, SetTextRaisesChangeOnceOnlyWhenTextDiffers) {
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    Changes.clear();
    Box->SetText("0,75");
    EXPECT_EQ(Changes, std::vector<TObject*>{Box});
    EXPECT_EQ(Shown(*Box), "0,75");
    EXPECT_EQ(Box->SelStart(), 4);
    EXPECT_FALSE(CanUndo(*Box));
    Box->SetText("0,75");
    Box->SetText(std::string("\xE1\x98", 2));
    EXPECT_EQ(Changes.size(), 2U);
    EXPECT_EQ(Shown(*Box), "б\uFFFD");
    EXPECT_EQ(Box->Text(), std::string("\xE1\x98", 2));
  }
}

TEST_F(Win32ControlsTest, SelectionIsClampedToTheText) {
  const struct {
    int SelStart, SelLength;
    int WantStart, WantLength;
    const char* WantText;
  } Cases[] = {{1, 2, 1, 2, "23"}, {0, 9, 0, 5, "12345"}, {9, 1, 5, 0, ""},
               {-3, 1, 0, 1, "1"}, {4, -2, 4, 0, ""},     {2, 3, 2, 3, "345"}};
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    Box->SetText("12345");
    for (const auto& Case : Cases) {
      Box->SetSelStart(Case.SelStart);
      Box->SetSelLength(Case.SelLength);
      EXPECT_EQ(Box->SelStart(), Case.WantStart) << Case.SelStart << " " << Case.SelLength;
      EXPECT_EQ(Box->SelLength(), Case.WantLength) << Case.SelStart << " " << Case.SelLength;
      EXPECT_EQ(Box->SelText(), Case.WantText) << Case.SelStart << " " << Case.SelLength;
      EXPECT_EQ(Selection(*Box), std::make_pair(Case.WantStart, Case.WantStart + Case.WantLength));
    }
    Box->SelectAll();
    EXPECT_EQ(Box->SelText(), "12345");
  }
}

// EM_REPLACESEL raises EN_CHANGE also when nothing changed.
TEST_F(Win32ControlsTest, ReplaceSelUndoableIsUndoneByOneCtrlZ) {
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    Box->SetText("0,5");
    Box->SetSelStart(2);
    Box->SetSelLength(1);
    Changes.clear();
    Box->ReplaceSelUndoable("75");
    EXPECT_EQ(Shown(*Box), "0,75");
    EXPECT_EQ(Box->SelStart(), 4);
    EXPECT_EQ(Changes.size(), 1U);
    std::vector<std::string> Seen;
    Box->OnChange = [&](TObject*) { Seen.push_back(Box->Text()); };
    Focus(*Box);
    Press(TKey::CtrlZ);
    EXPECT_EQ(Shown(*Box), "0,5");
    EXPECT_EQ(Seen, std::vector<std::string>{"0,5"});
    Box->SetSelStart(1);
    Box->ReplaceSelUndoable("");
    EXPECT_EQ(Seen.size(), 1U);
  }
}

TEST_F(Win32ControlsTest, ClearUndoLeavesNothingToUndoAndKeepsSelection) {
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    Box->SetText("12345");
    Box->SetSelStart(1);
    Box->SetSelLength(2);
    Box->ReplaceSelUndoable("9");
    Box->SetSelStart(1);
    Box->SetSelLength(3);
    ASSERT_TRUE(CanUndo(*Box));
    Box->ClearUndo();
    EXPECT_FALSE(CanUndo(*Box));
    EXPECT_EQ(Box->SelStart(), 1);
    EXPECT_EQ(Box->SelLength(), 3);
    Focus(*Box);
    Press(TKey::CtrlZ);
    EXPECT_EQ(Shown(*Box), "1945");
  }
}

// The EDIT's own limit is 32767 characters.
TEST_F(Win32ControlsTest, BoxHasNoLengthLimitOfItsOwn) {
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    // Compared by size: a failure must not print the text.
    const std::string Long(40000, '7');
    Box->SetText(Long);
    EXPECT_EQ(Box->Text().size(), Long.size());
    Focus(*Box);
    Box->SetSelStart(40000);
    Type("8");
    EXPECT_EQ(Box->Text().size(), Long.size() + 1);
    EXPECT_EQ(Box->Text().back(), '8');
  }
}

// What OnKeyPress leaves goes on: the typed unit itself when it comes back unchanged, so a
// unit outside the code page survives; a changed key as its own unit; code 0 nothing.
TEST_F(Win32ControlsTest, TypedCharacterPassesOnKeyPressAsItsByte) {
  const struct {
    const char* Typed;
    char Seen;
    char Answer;  // 0: refuse; Same: leave as it came
    const char* Inserted;
  } Cases[] = {{"5", '5', '5', "5"},   {"б", '\xE1', '\xE1', "б"}, {"ю", '\xFE', ',', ","},
               {"x", 'x', 0, ""},      {"ä", '\x98', '\x98', "ä"}, {"№", '\xB9', '\xB9', "№"},
               {"1", '1', '\xC6', "Ж"}};
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    for (const auto& Case : Cases) {
      Box->SetText("");
      std::vector<char> Seen;
      Box->OnKeyPress = [&](TObject* Sender, char& Key) {
        EXPECT_EQ(Sender, Box);
        Seen.push_back(Key);
        Key = Case.Answer;
      };
      Changes.clear();
      Focus(*Box);
      Type(Case.Typed);
      EXPECT_EQ(Seen, std::vector<char>{Case.Seen}) << Case.Typed;
      EXPECT_EQ(Shown(*Box), Case.Inserted) << Case.Typed;
      EXPECT_EQ(Changes.size(), *Case.Inserted ? 1U : 0U) << Case.Typed;
    }
    Box->OnKeyPress = nullptr;
  }
}

// Backspace, Ctrl+Z and Ctrl+A reach OnKeyPress as their control characters, then do
// their work unless refused.
TEST_F(Win32ControlsTest, ControlCharactersPassOnKeyPressThenTheBox) {
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    std::string Seen;
    bool Refuse = false;
    Box->OnKeyPress = [&](TObject*, char& Key) {
      Seen += Key;
      if (Refuse) Key = 0;
    };
    Box->SetText("0,5");
    // A combo box selects its whole text when it takes the focus.
    Focus(*Box);
    Box->SetSelStart(3);
    Press(TKey::Backspace);
    EXPECT_EQ(Shown(*Box), "0,");
    Press(TKey::CtrlA);
    EXPECT_EQ(Box->SelLength(), 2);
    Refuse = true;
    Box->SetSelStart(2);
    Press(TKey::Backspace);
    Press(TKey::CtrlA);
    EXPECT_EQ(Shown(*Box), "0,");
    EXPECT_EQ(Box->SelLength(), 0);
    EXPECT_EQ(Seen, std::string("\b\x01\b\x01"));
    Box->OnKeyPress = nullptr;
  }
}

// A paste reaches OnChange before the EDIT takes it: the box reports the text to come.
TEST_F(Win32ControlsTest, PasteReachesOnChangeBeforeTheEdit) {
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    Box->SetText("0,5");
    Focus(*Box);
    Box->SetSelStart(2);
    SetClipboard(u"7ä");
    std::string Reported;
    std::string OnScreen;
    int Caret = -1;
    Box->OnChange = [&](TObject*) {
      Reported = Box->Text();
      OnScreen = Shown(*Box);
      Caret = Box->SelStart();
    };
    Press(TKey::CtrlV);
    EXPECT_EQ(Reported,
              "0,7\x98"
              "5");
    EXPECT_EQ(OnScreen, "0,5");
    EXPECT_EQ(Caret, 4);
    EXPECT_EQ(Shown(*Box), "0,7ä5");
    EXPECT_EQ(Selection(*Box), std::make_pair(4, 4));
    Press(TKey::CtrlZ);
    EXPECT_EQ(Shown(*Box), "0,5");
  }
}

// A handler that writes the text decides what the EDIT takes; the same text keeps the
// pasted units, also those outside the code page.
TEST_F(Win32ControlsTest, SetTextDuringAPasteReplacesIt) {
  const struct {
    const char* Written;  // nullptr: the text reported back unchanged
    const char* Shown;
    std::size_t Changes;
  } Cases[] = {{"0,9", "0,9", 2}, {nullptr, "0ä", 1}};
  for (TCustomTextBox* Box : Boxes()) {
    SCOPED_TRACE(Box->ClassName());
    for (const auto& Case : Cases) {
      Box->SetText("0");
      SetClipboard(u"ä");
      Changes.clear();
      Box->OnChange = [&](TObject* Sender) {
        Changes.push_back(Sender);
        if (Changes.size() == 1) Box->SetText(Case.Written ? Case.Written : Box->Text());
      };
      Focus(*Box);
      Box->SetSelStart(1);
      Press(TKey::CtrlV);
      EXPECT_EQ(Shown(*Box), Case.Shown);
      EXPECT_EQ(Changes.size(), Case.Changes);
      EXPECT_FALSE(CanUndo(*Box));
    }
  }
}

TEST_F(Win32ControlsTest, ReadOnlyBoxTakesNoPasteAndTypesNothing) {
  int KeyPresses = 0;
  Form->ReadOnly->OnKeyPress = [&](TObject*, char&) { ++KeyPresses; };
  SetClipboard(u"123");
  Focus(*Form->ReadOnly);
  Press(TKey::CtrlV);
  PasteFromMenu(*Form->ReadOnly);
  Type("4");
  EXPECT_EQ(Shown(*Form->ReadOnly), "");
  EXPECT_TRUE(Changes.empty());
  EXPECT_EQ(KeyPresses, 0);
}

TEST_F(Win32ControlsTest, TextCrossesAsOneBytePerUnit) {
  const struct {
    std::wstring Units;
    std::string Bytes;
  } Cases[] = {{L"0,75", "0,75"},
               {L"Сб ё№", "\xD1\xE1 \xB8\xB9"},
               {L"1\xD83D\xDE00"
                L"2",
                "1\x98\x98"
                "2"},
               {L"\xD800"
                L"5",
                "\x98"
                "5"},
               {L"", ""}};
  for (const auto& Case : Cases) {
    EXPECT_EQ(Cp1251FromWide(Case.Units), Case.Bytes);
    EXPECT_EQ(Cp1251FromWide(Case.Units).size(), Case.Units.size());
  }
  EXPECT_EQ(WideFromCp1251("\xD1\xE1\x98"), L"Сб\xFFFD");
}

// Scaled from the template's 120 pixels per inch to the monitor's density.
TEST_F(Win32ControlsTest, ControlsFollowTheTemplateAtTheMonitorsDensity) {
  const TRectangle Client = Bounds(*Form->Edit);
  const TRectangle Button = Bounds(*Form->Button);
  // Wine's density, 96 unless the prefix says otherwise, gives a factor of 96/120 or more.
  EXPECT_NEAR(static_cast<double>(Button.Left) / 200, static_cast<double>(Button.Width) / 80, 0.02);
  EXPECT_NEAR(static_cast<double>(Client.Width) / 120, static_cast<double>(Button.Width) / 80,
              0.02);
  EXPECT_GE(Button.Width, 64);
}

// Onto a monitor of 1.5 times the density: every control follows, the labels fit their
// text in the larger font.
TEST_F(Win32ControlsTest, ControlsFollowTheMonitorsDensityWhenItChanges) {
  const TRectangle Button = Bounds(*Form->Button);
  const int Dpi = static_cast<int>(std::lround(Button.Width * 120.0 / 80));
  const TRectangle Label = Bounds(*Form->Label1);
  SendDpiChanged(*Form, Dpi, Dpi * 3 / 2);
  const TRectangle Scaled = Bounds(*Form->Button);
  EXPECT_NEAR(Scaled.Left, Button.Left * 1.5, 1);
  EXPECT_NEAR(Scaled.Width, Button.Width * 1.5, 1);
  EXPECT_GT(Bounds(*Form->Label1).Width, Label.Width);
  EXPECT_TRUE(CaptionFits(*Form->Label1));
  EXPECT_TRUE(CaptionFits(*Form->Button));
}

TEST_F(Win32ControlsTest, LabelsSizeThemselvesToTheirText) {
  const TRectangle Label = Bounds(*Form->Label1);
  EXPECT_GT(Label.Width, 40);
  EXPECT_TRUE(CaptionFits(*Form->Label1));
  EXPECT_TRUE(CaptionFits(*Form->Button));
}

TEST_F(Win32ControlsTest, HintsShowOnlyWithShowHint) {
  EXPECT_EQ(TooltipText(*Form, *Form->Edit), "Подсказка");
  Open(false);
  EXPECT_EQ(TooltipText(*Form, *Form->Edit), "");
}

TEST_F(Win32ControlsTest, HandCursorWhereTheTemplateAsksForIt) {
  EXPECT_TRUE(ShowsHandCursor(*Form->Button));
  EXPECT_FALSE(ShowsHandCursor(*Form->Edit));
}

TEST_F(Win32ControlsTest, TabOrderFollowsTabOrderWithinParents) {
  EXPECT_TRUE(HasFocus(*Form->Edit));
  const std::vector<const TObject*> Order = {Form->Combo, Form->ReadOnly, Form->Button, Form->Edit};
  for (const TObject* Next : Order) {
    Press(TKey::Tab);
    EXPECT_TRUE(HasFocus(*Next));
  }
  Form->Combo->SetEnabled(false);
  Press(TKey::Tab);
  EXPECT_TRUE(HasFocus(*Form->ReadOnly));
}

TEST_F(Win32ControlsTest, AltWithALabelsAcceleratorFocusesItsControl) {
  Focus(*Form->Button);
  PressAlt(L'и');
  EXPECT_TRUE(HasFocus(*Form->Combo));
  PressAlt(L'С');
  EXPECT_TRUE(HasFocus(*Form->Edit));
}

TEST_F(Win32ControlsTest, EnterAndSpaceClickAFocusedButtonUnlessDisabled) {
  int Clicks = 0;
  Form->Button->OnClick = [&](TObject* Sender) {
    EXPECT_EQ(Sender, Form->Button);
    ++Clicks;
  };
  Focus(*Form->Button);
  Press(TKey::Enter);
  Press(TKey::Space);
  Click(*Form->Button);
  EXPECT_EQ(Clicks, 3);
  Form->Button->SetEnabled(false);
  Form->Button->Click();
  Click(*Form->Button);
  EXPECT_EQ(Clicks, 3);
  EXPECT_FALSE(Form->Button->Enabled());
}

TEST_F(Win32ControlsTest, EnterInABoxIsTypedAndClicksNothing) {
  int Clicks = 0;
  Form->Button->OnClick = [&](TObject*) { ++Clicks; };
  std::string Seen;
  Form->Edit->OnKeyPress = [&](TObject*, char& Key) { Seen += Key; };
  Focus(*Form->Edit);
  Press(TKey::Enter);
  EXPECT_EQ(Seen, "\r");
  EXPECT_EQ(Clicks, 0);
}

TEST_F(Win32ControlsTest, EscapeLeavesTheFormOpen) {
  for (const TObject* Control : std::vector<const TObject*>{Form->Edit, Form->Button}) {
    Focus(*Control);
    Press(TKey::Escape);
    EXPECT_TRUE(IsVisible(Form->Window()));
  }
}

TEST_F(Win32ControlsTest, CloseHidesTheFormAndEndsTheLoopOfTheMainForm) {
  PostClose(*Form);
  EXPECT_EQ(Application->Run(*Form), 0);
  EXPECT_FALSE(IsVisible(Form->Window()));
  EXPECT_EQ(Form->Edit->Text(), "");
}

TEST_F(Win32ControlsTest, EndOfSessionCallsTheHandlerAndIsAnsweredZero) {
  for (const bool Ending : {true, false}) {
    int Calls = 0;
    Application->OnEndSession([&Calls] { ++Calls; });
    EXPECT_EQ(SendEndSession(*Form, Ending), 0);
    EXPECT_EQ(Calls, 1) << "flag " << Ending;
  }
  Application->OnEndSession({});
}

TEST_F(Win32ControlsTest, ControlAndWindowDieInEitherOrder) {
  TEdit* Edit = Form->Edit;
  DestroyWindowOf(*Edit);
  EXPECT_EQ(Win32Handle(*Edit), nullptr);
  EXPECT_THROW(Edit->Text(), std::logic_error);
  for (const bool Combo : {false, true}) {
    std::unique_ptr<TCustomTextBox> Box;
    if (Combo) {
      Box = Application->WidgetSet().NewComboBox(*Form->Group, At("Extra", 10, 10, 50, 20, 3));
    } else {
      Box = Application->WidgetSet().NewEdit(*Form->Group, At("Extra", 10, 10, 50, 20, 3));
    }
    HWND__* Window = Win32Handle(*Box);
    ASSERT_TRUE(WindowExists(Window));
    Box.reset();
    EXPECT_FALSE(WindowExists(Window)) << Combo;
  }
  Form.reset();
}

TEST_F(Win32ControlsTest, ParentFromAnotherWidgetSetIsRefused) {
  class TForeign : public TWinControl {
   public:
    std::string ClassName() const override { return "TForeign"; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
  } Foreign;
  EXPECT_THROW(Application->WidgetSet().NewEdit(Foreign, At("Edit", 0, 0, 10, 10, 0)),
               std::invalid_argument);
}

TEST_F(Win32ControlsTest, BeepSoundsAndIsCounted) {
  const long Beeps = BeepCount();
  MessageBeep(0);
  EXPECT_EQ(BeepCount() - Beeps, 1);
}

// DecSep asks the user's locale settings, as the control panel sets them. Wine reads
// those once per program, so a change made while the test runs is not seen: the value
// the program found must do.
TEST(Win32DecSepTest, DecSepIsTheUsersSeparator) {
  const TWin32Application Application;
  const char Users = Cp1251Separator(UserSeparator());
  EXPECT_EQ(UserDecSep(), Users);
  EXPECT_EQ(DecSep(), Users);
}

TEST(Win32DecSepTest, SeparatorFallsBackToAPoint) {
  EXPECT_EQ(Cp1251Separator(u","), ',');
  EXPECT_EQ(Cp1251Separator(u"\x066B"), '.');
  EXPECT_EQ(Cp1251Separator(u""), '.');
  EXPECT_EQ(Cp1251Separator(u",,"), '.');
}
}  // namespace
