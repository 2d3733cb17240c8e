// What only the page has on the main window, beyond the window suites: the browser's menu
// command, drops, its input method, the redo keys, input the module has no memory for, the
// dialog's Escape, tooltips and descriptions, and captions in the page's own font. Driven
// in headless Chromium with the browser's trusted input, in Russian.

#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "web/WebWindowFixture.h"

namespace {

const std::string NinetyPercent = "0,9";
const std::string NinetyPercentFactor = "2,29415733870562";

class VexaFormWebTest : public TWebWindowTest {};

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

// The context menu's Undo and Redo, the editing commands alone, walk the same history as
// the keys.
TEST_F(VexaFormWebTest, TheMenusUndoAndRedoReachTheField) {
  TypeInto(Form->Edit1, "0,9");
  RunCommand("undo");
  EXPECT_EQ(Text(Form->Edit1), "");
  EXPECT_EQ(Text(Form->Edit2), "");
  RunCommand("redo");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
  TypeInto(Form->Edit1, "5");
  RunCommand("undo");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent) << "a second step, after the history was offered";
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
                   Utf8FromCp1251(AboutPlanner.substr(0, 40)) + "')"));
    // The site's line is there only where the build names a site.
    EXPECT_EQ(Is(Dialog + ".textContent.includes('Сайт программы')"), !SiteAddress.empty());
    PressKey(Key);
    EXPECT_FALSE(Is(Dialog + ".open"));
    EXPECT_EQ(FocusedId(), IdOf(*Form->Button3)) << "the focus goes back to the button";
  }
}

// Where the module has no memory left for what the user typed or pasted, the page drops it:
// the field keeps its text, and the page answers the next key.
TEST_F(VexaFormWebTest, InputTheModuleHasNoMemoryForIsDropped) {
  // The module's allocator fails during the next input event, and only then.
  const std::string NoMemoryForTheNextInput = R"((() => {
      const real = _malloc;
      addEventListener('beforeinput', () => { _malloc = () => 0; }, {capture: true, once: true});
      addEventListener('beforeinput', () => { _malloc = real; }, {once: true});
    })())";
  TypeInto(Form->Edit1, "0,");
  Ask(NoMemoryForTheNextInput);
  TypeKeys("9");
  EXPECT_EQ(Text(Form->Edit1), "0,") << "typed";
  SetClipboard("9");
  Ask(NoMemoryForTheNextInput);
  PressCtrl('v', false, "paste");
  EXPECT_EQ(Text(Form->Edit1), "0,") << "pasted";
  TypeKeys("9");
  EXPECT_EQ(Text(Form->Edit1), NinetyPercent);
  EXPECT_EQ(Text(Form->Edit2), NinetyPercentFactor);
}

// A hint is a tooltip where the template shows hints, and the control's description either
// way: the text of the element its aria-describedby names.
TEST_F(VexaFormWebTest, HintsAndDescriptionsFollowTheTemplate) {
  const auto Description = [](const TControl& Control) {
    return "document.getElementById(" + ElementOf(Control) +
           ".getAttribute('aria-describedby')).textContent";
  };
  const std::string Hint = ElementOf(*Form->Edit1) + ".title";
  EXPECT_TRUE(Is(Hint + ".length > 0"));
  EXPECT_TRUE(Is(Hint + " === " + Description(*Form->Edit1)));
  EXPECT_TRUE(Is(ElementOf(*Form->Button3) + ".title === ''"));
  EXPECT_TRUE(Is(Description(*Form->Button3) + ".length > 0"));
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
