// The page control on the page, where it goes beyond what every widget set shares (the
// contract): the tab pattern as assistive technology reads it (roles, the chosen state, the
// roving Tab stop), pages that scroll in a window smaller than their design, and controls
// that keep their distance to the sides of a window the user resizes. All input is the
// browser's trusted input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FormTemplates.h"
#include "platform/web/WebControls.h"
#include "web/WebDriver.h"

namespace {

// A resizable window, designed at 120 pixels per inch (0,8 CSS pixels a pixel): an edit box
// before a page control of three pages, which fills the window but for a row below it, an
// edit box after it, and a button in the lower right corner.
class TPagesForm : public TForm {
 public:
  explicit TPagesForm(TWidgetSet& WidgetSet)
      : TForm(WidgetSet, Resizable(DialogForm("PagesForm", "Страницы", 40, 40, 500, 400))) {
    constexpr TAnchors AllSides{true, true, true, true};
    constexpr TAnchors LowerLeft{true, false, false, true};
    constexpr TAnchors LowerRight{false, false, true, true};
    constexpr TAnchors Across{true, true, true, false};
    Before = Own(Widgets().NewEdit(Window(), At("Before", 10, 10, 100, 25, 0)));
    Pages = Own(Widgets().NewPageControl(
        Window(), Anchored(Captioned(At("Pages", 10, 45, 480, 300, 1), "Страницы"), AllSides)));
    for (const char* Caption : {"Один", "Два", "Три"}) {
      Sheets.push_back(
          Own(Widgets().NewTabSheet(*Pages, Captioned(At("Sheet", 0, 0, 0, 0), Caption))));
    }
    // Made out of tab order, which the page's Tab must follow all the same.
    Second = Own(Widgets().NewEdit(*Sheets[0], At("Second", 20, 20, 100, 25, 1)));
    First = Own(Widgets().NewEdit(*Sheets[0], At("First", 20, 60, 100, 25, 0)));
    Far = Own(Widgets().NewEdit(*Sheets[0], At("Far", 360, 230, 100, 25, 2)));
    Go = Own(Widgets().NewButton(*Sheets[1], Captioned(At("Go", 20, 20, 100, 25, 0), "Go")));
    Stretched =
        Own(Widgets().NewEdit(*Sheets[2], Anchored(At("Stretched", 20, 20, 440, 25, 0), Across)));
    Corner = Own(
        Widgets().NewEdit(*Sheets[2], Anchored(At("Corner", 360, 230, 100, 25, 1), LowerRight)));
    After = Own(Widgets().NewEdit(Window(), Anchored(At("After", 10, 360, 100, 25, 2), LowerLeft)));
    Ok = Own(Widgets().NewButton(
        Window(), Anchored(Captioned(At("Ok", 390, 360, 100, 25, 3), "OK"), LowerRight)));
  }

  TEdit* Before;
  TPageControl* Pages;
  std::vector<TTabSheet*> Sheets;
  TEdit* Second;
  TEdit* First;
  TEdit* Far;
  TButton* Go;
  TEdit* Stretched;
  TEdit* Corner;
  TEdit* After;
  TButton* Ok;
};

class PageControlWeb : public testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TPagesForm>(Widgets);
    Form->Pages->OnChange = [this](TObject* Sender) {
      Choices.push_back(dynamic_cast<TPageControl&>(*Sender).ActivePageIndex());
    };
    Form->Show();
  }
  void TearDown() override {
    Form.reset();
    SetViewport(1280, 800);
  }

  std::string TabId(int Page) const { return IdOf(*Form->Sheets.at(Page)) + "-tab"; }
  std::string ClientId() const { return IdOf(Form->Window()); }
  // Left and top of the element with Id within the window's client area, its width and
  // height, in CSS pixels as shown.
  std::vector<int> Box(const std::string& Id) {
    return AskNumbers(
        "((b, c) => [b.left - c.left, b.top - c.top, b.width, b.height]"
        ".map(Math.round))(document.getElementById('" +
        Id + "').getBoundingClientRect(), " + ElementOf(Form->Window()) +
        ".getBoundingClientRect())");
  }
  // How far the page's content reaches beyond what it shows, across and down.
  std::vector<int> Overflow(int Page) {
    return AskNumbers("(p => [p.scrollWidth - p.clientWidth, p.scrollHeight - p.clientHeight])(" +
                      ElementOf(*Form->Sheets.at(Page)) + ")");
  }

  TWebWidgetSet Widgets;
  std::unique_ptr<TPagesForm> Form;
  std::vector<int> Choices;
};

// The tab pattern's state of every tab and page, one string a page, "chosen" or "other":
// the role of each, the chosen state, the tab in the Tab order, the page shown, and each
// naming the other.
std::string PatternState(const TPagesForm& Form) {
  return AskText(
      "(pages => [...pages.querySelectorAll('[role=tab]')].map(tab => {"
      "  const page = document.getElementById(tab.getAttribute('aria-controls'));"
      "  const chosen = tab.getAttribute('aria-selected') === 'true' &&"
      "      tab.tabIndex === 0 && !page.hidden;"
      "  const other = tab.getAttribute('aria-selected') === 'false' &&"
      "      tab.tabIndex === -1 && page.hidden;"
      "  const named = page.getAttribute('role') === 'tabpanel' &&"
      "      page.getAttribute('aria-labelledby') === tab.id &&"
      "      tab.parentElement.getAttribute('role') === 'tablist' &&"
      "      tab.parentElement.getAttribute('aria-label') === 'Страницы';"
      "  return !named ? 'unnamed' : chosen ? 'chosen' : other ? 'other' : 'mixed';"
      "}).join(' '))(" +
      ElementOf(*Form.Pages) + ")");
}

TEST_F(PageControlWeb, TheTabPatternFollowsEveryWayOfChoosing) {
  EXPECT_EQ(PatternState(*Form), "chosen other other");
  EXPECT_EQ(AskText("document.getElementById('" + TabId(1) + "').textContent"), "Два");

  ClickElement(TabId(2));
  EXPECT_EQ(PatternState(*Form), "other other chosen") << "after a click";
  PressKey("Home");
  EXPECT_EQ(PatternState(*Form), "chosen other other") << "after a key on the tab row";
  Focus(*Form->Before);
  PressKey("PageUp", false, true);
  EXPECT_EQ(PatternState(*Form), "other other chosen") << "after Ctrl+PageUp";
  Form->Pages->SetActivePageIndex(1);
  EXPECT_EQ(PatternState(*Form), "other chosen other") << "after a choice from code";
  EXPECT_EQ(Choices, (std::vector<int>{2, 0, 2})) << "one change a choice, none from code";
  // The chosen tab is the page control's one Tab stop, whichever it is.
  Focus(*Form->Before);
  PressKey("Tab");
  EXPECT_EQ(FocusedId(), TabId(1));
  EXPECT_EQ(AccessibilityViolations(*Form->Pages), "[]");
}

TEST_F(PageControlWeb, APageAsLargeAsDesignedDoesNotScrollAndASmallerOneDoes) {
  for (int Page = 0; Page < 3; ++Page) {
    Form->Pages->SetActivePageIndex(Page);
    EXPECT_EQ(Overflow(Page), (std::vector<int>{0, 0})) << "page " << Page << " as designed";
  }
  Form->Pages->SetActivePageIndex(0);
  // The window follows the page's view down; its page keeps its design and scrolls.
  SetViewport(320, 260);
  const std::vector<int> Client = Box(ClientId());
  EXPECT_LT(Client.at(2), 400);
  EXPECT_LT(Client.at(3), 320);
  EXPECT_LE(std::stod(Ask(ElementOf(Form->Window()) + ".getBoundingClientRect().right")), 320.0)
      << "the window is within the page's view";
  const std::vector<int> Hidden = Overflow(0);
  EXPECT_GT(Hidden.at(0), 0);
  EXPECT_GT(Hidden.at(1), 0);
  // The far control, reached by Tab, is scrolled into the page's view.
  Focus(*Form->Second);
  PressKey("Tab");
  ASSERT_EQ(FocusedId(), IdOf(*Form->Far));
  const std::vector<int> Page = Box(IdOf(*Form->Sheets[0]));
  const std::vector<int> Far = Box(IdOf(*Form->Far));
  EXPECT_GE(Far.at(0), Page.at(0));
  EXPECT_GE(Far.at(1), Page.at(1));
  EXPECT_LE(Far.at(0) + Far.at(2), Page.at(0) + Page.at(2));
  EXPECT_LE(Far.at(1) + Far.at(3), Page.at(1) + Page.at(3));
}

// Each control's box after the window's corner is dragged by (100, 60) and then by
// (-250, -200), less its box before: what moved and what grew.
TEST_F(PageControlWeb, AnchoredControlsKeepTheirDistanceToTheSidesOfAResizedWindow) {
  Form->Pages->SetActivePageIndex(2);
  struct TExpected {
    const char* Name;
    std::string Id;
    std::vector<int> Change;  // left, top, width, height
  };
  const TExpected Grown[] = {
      {"the window", ClientId(), {0, 0, 100, 60}},
      {"the page control", IdOf(*Form->Pages), {0, 0, 100, 60}},
      {"an unanchored box", IdOf(*Form->Before), {0, 0, 0, 0}},
      {"a box anchored across", IdOf(*Form->Stretched), {0, 0, 100, 0}},
      {"a box on a page anchored right and bottom", IdOf(*Form->Corner), {100, 60, 0, 0}},
      {"a box anchored left and bottom", IdOf(*Form->After), {0, 60, 0, 0}},
      {"a button anchored right and bottom", IdOf(*Form->Ok), {100, 60, 0, 0}},
  };
  std::vector<std::vector<int>> Was;
  for (const TExpected& Each : Grown) Was.push_back(Box(Each.Id));
  DragCorner(ClientId(), 100, 60);
  for (std::size_t At = 0; At < std::size(Grown); ++At) {
    const std::vector<int> Now = Box(Grown[At].Id);
    std::vector<int> Change;
    for (std::size_t Side = 0; Side < 4; ++Side) Change.push_back(Now.at(Side) - Was[At].at(Side));
    EXPECT_EQ(Change, Grown[At].Change) << Grown[At].Name;
  }
  // Smaller than designed: the page keeps its design and scrolls; the window's own controls
  // stay at their sides.
  DragCorner(ClientId(), -250, -200);
  EXPECT_EQ(Box(ClientId()).at(2), 400 - 150);
  const std::vector<int> Hidden = Overflow(2);
  EXPECT_GT(Hidden.at(0), 0);
  EXPECT_GT(Hidden.at(1), 0);
  const std::vector<int> Client = Box(ClientId());
  const std::vector<int> Ok = Box(IdOf(*Form->Ok));
  EXPECT_EQ(Client.at(0) + Client.at(2) - (Ok.at(0) + Ok.at(2)), 8) << "right distance";
  EXPECT_EQ(Client.at(1) + Client.at(3) - (Ok.at(1) + Ok.at(3)), 12) << "bottom distance";
}
}  // namespace
