// The real window on the Win32 controls, driven under Wine, in what only Win32 has: the
// other ways of pasting, the clipboard's UTF-16 units and the EDIT's own limit, the undo's
// one level, hints and the hand cursor, captions in the font found, the session's end. The
// rest of what the user does in it is the window suites' (WindowWin32Test).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "platform/Utf8.h"
#include "tests/support/FieldRules.h"
#include "win32/WindowFixture.h"

namespace {
constexpr std::size_t MiB = 1024 * 1024;

class VexaFormWin32Test : public TWin32WindowTest {};

// The ways of pasting Windows has besides Ctrl+V: Shift+Insert and the context menu.
TEST_F(VexaFormWin32Test, PastedJunkIsCleanedWithOneBeepAndNoUndoWhateverTheWay) {
  const struct {
    const char* Name;
    void (*Paste)(const TObject&);
  } Ways[] = {{"Shift+Insert", [](const TObject&) { Press(TKey::ShiftInsert); }},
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

// The EDIT's undo has one level: undone once more from its context menu, the moved
// separator comes back.
TEST_F(VexaFormWin32Test, UndoFromTheContextMenuUndoesTheUndo) {
  TypeInto(Form->Edit1, "0,5");
  Type(",");
  Press(TKey::CtrlZ);
  ASSERT_EQ(Text(Form->Edit1), "0,5");
  UndoFromMenu(*Form->Edit1);
  EXPECT_EQ(Text(Form->Edit1), "5,");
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
