// The real window on the Win32 controls, driven under Wine with the messages the
// keyboard, the mouse, the clipboard and the session's end bring.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowCases.h"
#include "platform/SysUtils.h"
#include "platform/Utf8.h"
#include "tests/support/FieldRules.h"
#include "win32/WindowFixture.h"

namespace {
constexpr std::size_t MiB = 1024 * 1024;

class VexaFormWin32Test : public TWin32WindowTest {};

TEST_F(VexaFormWin32Test, StartsEmptyWithButtonsDisabledAndFocusInTheUpperSpeed) {
  for (const TEdit* Edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4}) {
    EXPECT_EQ(Text(Edit), "");
  }
  EXPECT_FALSE(IsEnabled(*Form->Button1));
  EXPECT_FALSE(IsEnabled(*Form->Button2));
  EXPECT_TRUE(HasFocus(*Form->Edit1));
  EXPECT_EQ(WindowText(Form->Window()), "Кварелон");
}

TEST_F(VexaFormWin32Test, TabOrderFollowsTheTemplate) {
  const struct {
    const char* Name;
    bool ButtonsUsable;
    std::vector<TControl*> Order;
  } Cases[] = {
      {"disabled buttons are skipped",
       false,
       {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4, Form->Button3, Form->Button4,
        Form->Button5, Form->Edit1}},
      {"all usable",
       true,
       {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4, Form->Button1, Form->Button2,
        Form->Button3, Form->Button4, Form->Button5, Form->Edit1}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    if (Case.ButtonsUsable) {
      TypeInto(Form->Edit3, "0,5");
      TypeInto(Form->Edit4, "0,5");
    }
    Focus(*Form->Edit1);
    for (std::size_t I = 1; I < Case.Order.size(); ++I) {
      Press(TKey::Tab);
      EXPECT_TRUE(HasFocus(*Case.Order[I])) << "Tab number " << I;
    }
    Press(TKey::ShiftTab);
    EXPECT_TRUE(HasFocus(*Case.Order[Case.Order.size() - 2])) << "Shift+Tab";
  }
}

TEST_F(VexaFormWin32Test, TabIntoAFieldSelectsItsText) {
  TypeInto(Form->Edit4, "0,25");
  Focus(*Form->Edit3);
  Press(TKey::Tab);
  EXPECT_EQ(Selection(*Form->Edit4), std::make_pair(0, 4));
}

TEST_F(VexaFormWin32Test, TypingASpeedShowsItsFactor) {
  for (const std::string& Keys : NinetyPercentKeys) {
    SCOPED_TRACE(Keys);
    Form->Button4->Click();
    const long Beeps = BeepCount();
    TypeInto(Form->Edit1, Keys);
    EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
    EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
    EXPECT_EQ(BeepCount(), Beeps);
  }
}

TEST_F(VexaFormWin32Test, RefusedKeysBeepAndInsertNothing) {
  const long Beeps = BeepCount();
  TypeInto(Form->Edit1, RefusedKeys);
  EXPECT_EQ(Text(Form->Edit1), "");
  EXPECT_EQ(BeepCount() - Beeps, static_cast<long>(Utf16(RefusedKeys).size()));
}

// A character outside the code page, and each half of one written as two units.
TEST_F(VexaFormWin32Test, TypedCharactersOutsideTheCodePageAreRefused) {
  TypeInto(Form->Edit1, "0,5");
  const long Beeps = BeepCount();
  Type("ä😀");
  EXPECT_EQ(Text(Form->Edit1), "0,5");
  EXPECT_EQ(BeepCount() - Beeps, 3);
}

TEST_F(VexaFormWin32Test, BackspaceAndDeleteReachTheField) {
  TypeInto(Form->Edit1, "0,95");
  Press(TKey::Backspace);
  EXPECT_EQ(Text(Form->Edit1), "0,9");
  EXPECT_EQ(Text(Form->Edit2), "2,29415733870562");
  Press(TKey::CtrlA);
  Press(TKey::Delete);
  EXPECT_EQ(Text(Form->Edit1), "");
  EXPECT_EQ(Text(Form->Edit2), "");
}

TEST_F(VexaFormWin32Test, CtrlASelectsTheWholeText) {
  for (TEdit* Edit : {Form->Edit1, Form->Edit2}) {
    Form->Edit1->SetText("0,75");
    Focus(*Edit);
    Press(TKey::CtrlA);
    EXPECT_EQ(Selection(*Edit), std::make_pair(0, static_cast<int>(Text(Edit).size())))
        << Text(Edit);
  }
  Focus(*Form->Edit1);
  Press(TKey::CtrlA);
  Type("3");
  EXPECT_EQ(Text(Form->Edit1), "3");
}

// The three ways of pasting: Ctrl+V, Shift+Insert and the context menu.
TEST_F(VexaFormWin32Test, PastedJunkIsCleanedWithOneBeepAndNoUndo) {
  const struct {
    const char* Name;
    void (*Paste)(const TObject&);
  } Ways[] = {{"Ctrl+V", [](const TObject&) { Press(TKey::CtrlV); }},
              {"Shift+Insert", [](const TObject&) { Press(TKey::ShiftInsert); }},
              {"context menu", PasteFromMenu}};
  for (const auto& Way : Ways) {
    SCOPED_TRACE(Way.Name);
    Form->Button4->Click();
    SetClipboard(u"  0.9abc");
    Focus(*Form->Edit1);
    const long Beeps = BeepCount();
    Way.Paste(*Form->Edit1);
    EXPECT_EQ(Text(Form->Edit1), "0,9");
    EXPECT_EQ(Text(Form->Edit2), "2,29415733870562");
    EXPECT_EQ(BeepCount() - Beeps, 1);
    EXPECT_FALSE(CanUndo(*Form->Edit1));
    Press(TKey::CtrlZ);
    EXPECT_EQ(Text(Form->Edit1), "0,9");
  }
}

TEST_F(VexaFormWin32Test, CleanPasteIsOneUndoStep) {
  TypeInto(Form->Edit1, "0,3");
  SetClipboard(u"75");
  Press(TKey::CtrlV);
  EXPECT_EQ(Text(Form->Edit1), "0,375");
  Press(TKey::CtrlZ);
  EXPECT_EQ(Text(Form->Edit1), "0,3");
  EXPECT_EQ(Text(Form->Edit2), "1,04828483672192");
}

// Units with no byte in the code page are dropped by the cleaner, whichever they are.
TEST_F(VexaFormWin32Test, PasteWithUnitsOutsideTheCodePageIsCleaned) {
  const struct {
    const char* Name;
    std::u16string Pasted;
  } Cases[] = {{"lone high surrogate",
                u"0,\xD83D"
                u"9"},
               {"lone low surrogate",
                u"\xDE00"
                u"0,9"},
               {"emoji", u"0,😀9"},
               {"a with diaeresis", u"0,ä9"},
               {"Arabic decimal separator",
                u"0\x066B"
                u",9"},
               {"NUL ends the clipboard's text", std::u16string(u"0,9\0"
                                                                u"5",
                                                                5)}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form->Button4->Click();
    SetClipboard(Case.Pasted);
    Focus(*Form->Edit1);
    Press(TKey::CtrlV);
    EXPECT_EQ(Text(Form->Edit1), "0,9");
    EXPECT_EQ(Text(Form->Edit2), "2,29415733870562");
  }
}

// Past the EDIT's own limit of 32767 characters: the cleaner sees the whole paste, so a
// number at its end survives. Left empty: any number text will do.
TEST_F(VexaFormWin32Test, TenMebibytePastesLeaveANumber) {
  const struct {
    const char* Name;
    std::u16string Pasted;
    std::string Left;
  } Cases[] = {
      {"junk with a number at the end", std::u16string(10 * MiB, u'x') + u"0,5", "0,5"},
      {"separators", std::u16string(10 * MiB, u','), ""},
      {"digits", u"0," + std::u16string(10 * MiB, u'7'), ""},
      {"lone surrogates", std::u16string(10 * MiB, u'\xD800') + u"0,25", "0,25"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form->Button4->Click();
    SetClipboard(Case.Pasted);
    Focus(*Form->Edit3);
    const long Beeps = BeepCount();
    Press(TKey::CtrlV);
    const std::string Left = Text(Form->Edit3);
    if (!Case.Left.empty()) {
      EXPECT_EQ(Left, Case.Left);
    }
    EXPECT_EQ(NumberTextFault(Cp1251FromUtf8(Left), TFieldLimits{}), "");
    EXPECT_EQ(BeepCount() - Beeps, 1);
    EXPECT_FALSE(CanUndo(*Form->Edit3));
  }
}

TEST_F(VexaFormWin32Test, ASeparatorTypedIntoANumberMovesAndOneUndoBringsItBack) {
  TypeInto(Form->Edit1, "0,5");
  const long Beeps = BeepCount();
  Type(",");
  EXPECT_EQ(Text(Form->Edit1), "5,");
  EXPECT_EQ(Selection(*Form->Edit1), std::make_pair(2, 2));
  EXPECT_EQ(Text(Form->Edit2), "-");
  EXPECT_EQ(BeepCount(), Beeps);
  Press(TKey::CtrlZ);
  EXPECT_EQ(Text(Form->Edit1), "0,5");
  EXPECT_EQ(Text(Form->Edit2), "1,15470053837925");
  UndoFromMenu(*Form->Edit1);
  EXPECT_EQ(Text(Form->Edit1), "5,");
}

TEST_F(VexaFormWin32Test, ButtonsFollowTheLowerSpeeds) {
  TypeInto(Form->Edit3, "0,5");
  EXPECT_FALSE(IsEnabled(*Form->Button1));
  TypeInto(Form->Edit4, "0,5");
  EXPECT_TRUE(IsEnabled(*Form->Button1));
  EXPECT_TRUE(IsEnabled(*Form->Button2));
  Press(TKey::Backspace);
  EXPECT_EQ(Text(Form->Edit4), "0,");
  EXPECT_FALSE(IsEnabled(*Form->Button1));
  EXPECT_FALSE(IsEnabled(*Form->Button2));
}

TEST_F(VexaFormWin32Test, AddsAndSubtractsThroughClicks) {
  for (const TSumRow& Sum : SumRows) {
    SCOPED_TRACE(Sum.Name);
    Form->Button4->Click();
    TypeInto(Form->Edit3, Sum.Speed1);
    TypeInto(Form->Edit4, Sum.Speed2);
    const long Before = BeepCount();
    Click(Sum.Plus ? *Form->Button1 : *Form->Button2);
    EXPECT_EQ(Text(Form->Edit1), Sum.Result);
    EXPECT_EQ(Text(Form->Edit2), Sum.Factor);
    EXPECT_EQ(BeepCount() - Before, Sum.Beeps);
  }
}

// A click, Enter and Space on a focused button each add or subtract once.
TEST_F(VexaFormWin32Test, AddsAndSubtractsByClickEnterAndSpace) {
  const struct {
    const char* Name;
    void (*Push)(const TObject&);
  } Ways[] = {{"click", Click},
              {"Enter", [](const TObject& Button) { Focus(Button), Press(TKey::Enter); }},
              {"Space", [](const TObject& Button) { Focus(Button), Press(TKey::Space); }}};
  for (const auto& Way : Ways) {
    SCOPED_TRACE(Way.Name);
    Form->Button4->Click();
    TypeInto(Form->Edit3, "0,5");
    TypeInto(Form->Edit4, "0,5");
    Way.Push(*Form->Button1);
    EXPECT_EQ(Text(Form->Edit1), "0,8");
    EXPECT_EQ(Text(Form->Edit2), "1,66666666666667");
    Way.Push(*Form->Button2);
    EXPECT_EQ(Text(Form->Edit1), "0");
    EXPECT_EQ(Text(Form->Edit2), "-");
  }
}

TEST_F(VexaFormWin32Test, ClearEmptiesEverythingAndDisablesTheButtons) {
  for (TEdit* Edit : {Form->Edit1, Form->Edit3, Form->Edit4}) TypeInto(Edit, "0,5");
  EXPECT_TRUE(IsEnabled(*Form->Button1));
  const long Beeps = BeepCount();
  Click(*Form->Button4);
  for (const TEdit* Edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4}) {
    EXPECT_EQ(Text(Edit), "");
  }
  EXPECT_FALSE(IsEnabled(*Form->Button1));
  EXPECT_FALSE(IsEnabled(*Form->Button2));
  EXPECT_EQ(BeepCount(), Beeps);
}

TEST_F(VexaFormWin32Test, AboutShowsTheThreeParagraphsInAnInformationBox) {
  const TMessageBoxSeen Seen = ClickAndCloseMessageBox(*Form->Button3);
  EXPECT_EQ(Seen.Title, "Информация");
  EXPECT_EQ(Seen.Text,
            "Эта программа помогает посчитать коэффициент замедления времени, увеличения "
            "массы, сжатия расстояний для субсветовых скоростей. И так же помогает "
            "посчитать сумму или разность двух субсветовых скоростей (результат выводится "
            "в левом верхнем поле).\n\nСкорости должны указываться в виде дробного числа "
            "больше нуля, но меньше 1, например \"0,75\", \"0,3\".\n\nСайт программы: " +
                SiteAddress + ".");
  EXPECT_TRUE(Seen.Information);
  EXPECT_TRUE(IsVisible(Form->Window()));
}

TEST_F(VexaFormWin32Test, HintsAndHandCursorFollowTheTemplate) {
  EXPECT_EQ(TooltipText(*Form, *Form->Edit1),
            "Укажите в этом поле желаемую скорость в долях С (скорости света), например \"0,9\"");
  EXPECT_EQ(TooltipText(*Form, *Form->Button4), "Очищает все поля");
  EXPECT_EQ(TooltipText(*Form, *Form->Edit3), "");
  for (const TButton* Button : {Form->Button1, Form->Button2, Form->Button3}) {
    EXPECT_TRUE(ShowsHandCursor(*Button));
  }
  EXPECT_FALSE(ShowsHandCursor(*Form->Button4));
  EXPECT_FALSE(ShowsHandCursor(*Form->Edit1));
}

// In the font the window found, whatever the system lacks: every caption whole, every
// label as wide as its text, the group boxes' captions inside their frames.
TEST_F(VexaFormWin32Test, EveryCaptionIsWhole) {
  for (const TObject* Control : std::vector<const TObject*>{
           Form->Label1, Form->Label2, Form->Label3, Form->Label4, Form->Button1, Form->Button2,
           Form->Button3, Form->Button4, Form->GroupBox1, Form->GroupBox2}) {
    EXPECT_TRUE(CaptionFits(*Control)) << WindowText(*Control);
  }
}

TEST_F(VexaFormWin32Test, EndOfSessionIsAnsweredZeroAndClosesTheWindow) {
  EXPECT_EQ(SendEndSession(*Form, true), 0);
  EXPECT_FALSE(IsVisible(Form->Window()));
}

TEST_F(VexaFormWin32Test, RunEndsWithZeroWhenTheSessionEnds) {
  PostEndSession(*Form);
  EXPECT_EQ(Application->Run(*Form), 0);
  EXPECT_FALSE(IsVisible(Form->Window()));
}

// The program of this build, or the one KVARELON_PROGRAM names (an installed copy).
TEST(VexaProgramTest, EndsWithExitCodeZeroWhenTheSessionEnds) {
  const char* Installed = std::getenv("KVARELON_PROGRAM");
  EXPECT_EQ(EndSessionOfProgram(Installed ? Installed : KVARELON_PROGRAM), 0);
}
}  // namespace
