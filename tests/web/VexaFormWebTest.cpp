// The main window on the page's own elements in headless Chromium, driven with the
// browser's trusted keys, clicks, clipboard, drops and input method, in Russian.

#include <string>
#include <vector>

#include "MainWindowCases.h"
#include "platform/Utf8.h"
#include "web/WebWindowFixture.h"

namespace {

class VexaFormWebTest : public TWebWindowTest {};

TEST_F(VexaFormWebTest, StartsEmptyWithButtonsDisabledAndFocusInTheUpperSpeed) {
  for (const TEdit* Edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4}) {
    EXPECT_EQ(Text(Edit), "");
  }
  EXPECT_TRUE(Is(ElementOf(*Form->Button1) + ".disabled"));
  EXPECT_TRUE(Is(ElementOf(*Form->Button2) + ".disabled"));
  EXPECT_EQ(FocusedId(), IdOf(*Form->Edit1));
}

TEST_F(VexaFormWebTest, TabOrderFollowsTheTemplate) {
  TypeInto(Form->Edit3, "0,5");
  TypeInto(Form->Edit4, "0,5");
  const std::vector<const TControl*> Chain = {Form->Edit1,   Form->Edit2,   Form->Edit3,
                                              Form->Edit4,   Form->Button1, Form->Button2,
                                              Form->Button3, Form->Button4, Form->Button5};
  Focus(*Form->Edit1);
  for (std::size_t I = 1; I < Chain.size(); ++I) {
    PressKey("Tab");
    EXPECT_EQ(FocusedId(), IdOf(*Chain[I])) << "Tab number " << I;
  }
  for (std::size_t I = Chain.size() - 1; I-- > 0;) {
    PressKey("Tab", true);
    EXPECT_EQ(FocusedId(), IdOf(*Chain[I])) << "Shift+Tab back to " << I;
  }
}

TEST_F(VexaFormWebTest, TypingASpeedShowsItsFactor) {
  for (const std::string& Keys : NinetyPercentKeys) {
    SCOPED_TRACE(Keys);
    Form->Edit1->SetText("");
    const long Beeps = BeepCount();
    TypeInto(Form->Edit1, Keys);
    EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
    EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
    EXPECT_EQ(BeepCount(), Beeps);
  }
}

TEST_F(VexaFormWebTest, RefusedKeysBeepAndInsertNothing) {
  const long Beeps = BeepCount();
  TypeInto(Form->Edit1, RefusedKeys);
  EXPECT_EQ(Text(Form->Edit1), "");
  EXPECT_EQ(BeepCount() - Beeps, static_cast<long>(Cp1251FromUtf8(RefusedKeys).size()));
}

// An emoji is two UTF-16 code units, each judged as a character of its own, as on Windows.
TEST_F(VexaFormWebTest, CharactersFromNoKeyAreRefusedUnitByUnit) {
  const long Beeps = BeepCount();
  TypeInto(Form->Edit1, "5\xE2\x82\xAC\xF0\x9F\x98\x80");  // 5, the euro sign, an emoji
  EXPECT_EQ(Text(Form->Edit1), "5");
  EXPECT_EQ(BeepCount() - Beeps, 3);
}

TEST_F(VexaFormWebTest, BackspaceAndDeleteReachTheField) {
  TypeInto(Form->Edit1, "0,95");
  PressKey("Backspace");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
  Form->Edit1->SetSelStart(0);
  PressKey("Delete");
  EXPECT_EQ(Text(Form->Edit1), ",9");
}

TEST_F(VexaFormWebTest, PastedJunkIsCleanedWithOneBeepByKeyAndByMenu) {
  for (const bool ByMenu : {false, true}) {
    SCOPED_TRACE(ByMenu ? "the menu's command" : "Ctrl+V");
    Form->Edit1->SetText("");
    SetClipboard("ab0.9\xE2\x80\x8F\xF0\x9F\x98\x80x");  // with an RTL mark and an emoji
    Focus(*Form->Edit1);
    const long Beeps = BeepCount();
    if (ByMenu) {
      RunCommand("paste");
    } else {
      PressCtrl('v', false, "paste");
    }
    EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
    EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
    EXPECT_EQ(BeepCount() - Beeps, 1);
    PressCtrl('z');
    EXPECT_EQ(Text(Form->Edit1), NinetyPercent) << "a cleaned paste leaves nothing to undo";
  }
}

TEST_F(VexaFormWebTest, CleanPasteIsOneUndoStep) {
  TypeInto(Form->Edit1, "0,");
  SetClipboard("9");
  PressCtrl('v', false, "paste");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  PressCtrl('z');
  EXPECT_EQ(Text(Form->Edit1), "0,");
  PressCtrl('y');
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
}

TEST_F(VexaFormWebTest, DroppedTextIsCleaned) {
  const long Beeps = BeepCount();
  Drop(*Form->Edit1, "x0,9y");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
  EXPECT_EQ(BeepCount() - Beeps, 1);
}

TEST_F(VexaFormWebTest, TypingIsUndoneAndRedoneByKeys) {
  TypeInto(Form->Edit1, "0,9");
  PressCtrl('z');
  EXPECT_EQ(Text(Form->Edit1), "") << "characters typed one after another are one step";
  EXPECT_EQ(Text(Form->Edit2), "");
  PressCtrl('y');
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
  PressCtrl('z');
  PressCtrl('z', true);
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent) << "Ctrl+Shift+Z redoes too";
}

TEST_F(VexaFormWebTest, ComposedTextEndsAsNumberText) {
  Focus(*Form->Edit1);
  Compose("0,9\xD0\xB6");  // 0,9ж
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
}

TEST_F(VexaFormWebTest, TenMebibytesOfJunkPastedLeaveANumberAndAPageThatAnswers) {
  // 0,9, then right-to-left marks, lone surrogates, emoji and letters: 10 MiB of UTF-16.
  Focus(*Form->Edit1);
  Ask("navigator.clipboard.writeText('0,9' + '\\u200F\\uDE00\\uD800\\u0436\\uD83D\\uDE00'"
      ".repeat(1 << 20))");
  PressCtrl('v', false, "paste");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  Form->Edit1->SetText("");
  TypeInto(Form->Edit1, "0,9");
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor) << "the page answers typing again";
}

TEST_F(VexaFormWebTest, AddsAndSubtractsByClickEnterAndSpace) {
  for (const TSumRow& Row : SumRows) {
    SCOPED_TRACE(Row.Name);
    Form->Edit1->SetText("");
    Form->Edit3->SetText(Cp1251FromUtf8(Row.Speed1));
    Form->Edit4->SetText(Cp1251FromUtf8(Row.Speed2));
    TButton* Button = Row.Plus ? Form->Button1 : Form->Button2;
    for (const char* How : {"click", "Enter", "Space"}) {
      SCOPED_TRACE(How);
      Form->Edit1->SetText("");
      const long Beeps = BeepCount();
      if (std::string(How) == "click") {
        Click(*Button);
      } else {
        Focus(*Button);
        PressKey(std::string(How) == "Enter" ? "Enter" : " ");
      }
      EXPECT_EQ(Text(Form->Edit1), Row.Result);
      EXPECT_EQ(Text(Form->Edit2), Row.Factor);
      EXPECT_EQ(BeepCount() - Beeps, Row.Beeps);
    }
  }
}

TEST_F(VexaFormWebTest, ClearEmptiesEverythingAndDisablesTheButtons) {
  TypeInto(Form->Edit1, "0,9");
  TypeInto(Form->Edit3, "0,5");
  TypeInto(Form->Edit4, "0,5");
  EXPECT_FALSE(Is(ElementOf(*Form->Button1) + ".disabled"));
  Click(*Form->Button4);
  for (const TEdit* Edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4}) {
    EXPECT_EQ(Text(Edit), "");
  }
  EXPECT_TRUE(Is(ElementOf(*Form->Button1) + ".disabled"));
}

TEST_F(VexaFormWebTest, AboutOpensAModalDialogThatEnterAndEscapeClose) {
  const std::string Dialog = "document.getElementById('kv-information')";
  for (const char* Key : {"Enter", "Escape"}) {
    SCOPED_TRACE(Key);
    Click(*Form->Button3);
    ASSERT_TRUE(Is(Dialog + ".open"));
    EXPECT_TRUE(Is(Dialog + ".matches(':modal')"));
    EXPECT_TRUE(Is(Dialog + ".querySelector('p').textContent.startsWith('" +
                   Utf8FromCp1251(AboutInfo.substr(0, 20)) + "')"));
    EXPECT_TRUE(Is(Dialog + ".querySelector('p').textContent.includes('" +
                   Utf8FromCp1251(SiteAddress) + "')"));
    PressKey(Key);
    EXPECT_FALSE(Is(Dialog + ".open"));
    EXPECT_EQ(FocusedId(), IdOf(*Form->Button3)) << "the focus goes back to the button";
  }
}

TEST_F(VexaFormWebTest, HintsAndDescriptionsFollowTheTemplate) {
  const std::string Hint = ElementOf(*Form->Edit1) + ".title";
  EXPECT_TRUE(Is(Hint + ".length > 0"));
  EXPECT_TRUE(Is(Hint + " === " + ElementOf(*Form->Edit1) + ".getAttribute('aria-description')"));
  EXPECT_TRUE(Is(ElementOf(*Form->Button3) + ".title === ''"));
  EXPECT_TRUE(Is(ElementOf(*Form->Button3) + ".getAttribute('aria-description').length > 0"));
  EXPECT_TRUE(Is("getComputedStyle(" + ElementOf(*Form->Button3) + ").cursor === 'pointer'"));
  EXPECT_TRUE(Is("getComputedStyle(" + ElementOf(*Form->Button4) + ").cursor === 'default'"));
  EXPECT_TRUE(Is(ElementOf(*Form->Label1) + ".control === " + ElementOf(*Form->Edit1)));
}

TEST_F(VexaFormWebTest, EveryCaptionIsWhole) {
  for (const TControl* Control : std::vector<const TControl*>{
           Form->Label1, Form->Label2, Form->Label3, Form->Label4, Form->Button1, Form->Button2,
           Form->Button3, Form->Button4, Form->Button5}) {
    const std::string Element = ElementOf(*Control);
    EXPECT_TRUE(Is(Element + ".scrollWidth <= " + Element + ".clientWidth + 1 && " + Element +
                   ".getBoundingClientRect().right <= " + Element +
                   ".parentElement.getBoundingClientRect().right"))
        << IdOf(*Control) << " " << Ask(Element + ".textContent");
  }
}

}  // namespace
