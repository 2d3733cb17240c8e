// The page control on the page, where it goes beyond what every widget set shares: the tab
// pattern as assistive technology reads it (roles, the chosen state, the roving Tab stop),
// Home and End, pages that scroll in a window smaller than their design, and controls that
// keep their distance to the sides of a window the user resizes. All input is the browser's
// trusted input.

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
  // The page shown, with no choice recorded yet and the focus on its tab.
  void StartOn(int Page) {
    Form->Pages->SetActivePageIndex(Page);
    ClickElement(TabId(Page));
    Choices.clear();
  }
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
  PressKey("ArrowRight");
  EXPECT_EQ(PatternState(*Form), "chosen other other") << "after an arrow key";
  Focus(*Form->Before);
  PressKey("PageUp", false, true);
  EXPECT_EQ(PatternState(*Form), "other other chosen") << "after Ctrl+PageUp";
  Form->Pages->SetActivePageIndex(1);
  EXPECT_EQ(PatternState(*Form), "other chosen other") << "after a choice from code";
  EXPECT_EQ(Choices, (std::vector<int>{2, 0, 2})) << "one change a choice, none from code";
}

// Automatic activation: the key chooses the page and the focus stays on its tab.
TEST_F(PageControlWeb, KeysOnTheTabRowChooseRoundFromEitherEnd) {
  struct TCase {
    int From;
    const char* Key;
    int To;
  };
  const TCase Cases[] = {
      {0, "ArrowRight", 1}, {2, "ArrowRight", 0}, {1, "ArrowLeft", 0}, {0, "ArrowLeft", 2},
      {1, "Home", 0},       {0, "End", 2},        {2, "End", 2},       {1, "ArrowDown", 1},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Key) + " from page " + std::to_string(Case.From));
    StartOn(Case.From);
    PressKey(Case.Key);
    EXPECT_EQ(Form->Pages->ActivePageIndex(), Case.To);
    EXPECT_EQ(FocusedId(), TabId(Case.To));
    EXPECT_EQ(Choices, Case.To == Case.From ? std::vector<int>{} : std::vector<int>{Case.To});
  }
}

// Ctrl+Tab reaches a page in headless Chromium, whose input goes to the page unseen by the
// browser's own tabs; a desktop browser keeps it, and Ctrl+PageDown, for its tabs.
TEST_F(PageControlWeb, WindowKeysChooseFromAnywhereAndTheFocusLeavesAHiddenPage) {
  struct TCase {
    const char* Key;
    bool Shift;
    TControl* From;
    int To;
    std::string FocusAfter;
  };
  const TCase Cases[] = {
      {"PageDown", false, Form->First, 1, TabId(1)},
      {"PageUp", false, Form->First, 2, TabId(2)},
      {"Tab", false, Form->Second, 1, TabId(1)},
      {"Tab", true, Form->Second, 2, TabId(2)},
      {"PageDown", false, Form->Before, 1, IdOf(*Form->Before)},
      {"Tab", true, Form->Ok, 2, IdOf(*Form->Ok)},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string("Ctrl+") + (Case.Shift ? "Shift+" : "") + Case.Key + " in " +
                 IdOf(*Case.From));
    StartOn(0);
    Focus(*Case.From);
    PressKey(Case.Key, Case.Shift, true);
    EXPECT_EQ(Form->Pages->ActivePageIndex(), Case.To);
    EXPECT_EQ(FocusedId(), Case.FocusAfter);
    EXPECT_EQ(Choices, std::vector<int>{Case.To});
  }
}

TEST_F(PageControlWeb, TabGoesFromTheChosenTabThroughItsPageInTabOrderAndOut) {
  const std::vector<std::string> Forward = {IdOf(*Form->Before), TabId(0),
                                            IdOf(*Form->First),  IdOf(*Form->Second),
                                            IdOf(*Form->Far),    IdOf(*Form->After)};
  Focus(*Form->Before);
  for (std::size_t Step = 1; Step < Forward.size(); ++Step) {
    PressKey("Tab");
    EXPECT_EQ(FocusedId(), Forward[Step]) << "Tab number " << Step;
  }
  for (std::size_t Step = Forward.size() - 1; Step > 0; --Step) {
    PressKey("Tab", true);
    EXPECT_EQ(FocusedId(), Forward[Step - 1]) << "Shift+Tab back to place " << Step - 1;
  }
  // Only the chosen tab is a Tab stop, and only the shown page's controls.
  Form->Pages->SetActivePageIndex(1);
  Focus(*Form->Before);
  PressKey("Tab");
  EXPECT_EQ(FocusedId(), TabId(1));
  PressKey("Tab");
  EXPECT_EQ(FocusedId(), IdOf(*Form->Go));
  PressKey("Tab");
  EXPECT_EQ(FocusedId(), IdOf(*Form->After));
  EXPECT_TRUE(Choices.empty());
}

TEST_F(PageControlWeb, ChoiceFromCodeRaisesNothingAndTakesTheFocusOffAHiddenPage) {
  Focus(*Form->Second);
  for (const int Outside : {3, -1}) {
    Form->Pages->SetActivePageIndex(Outside);
    EXPECT_EQ(Form->Pages->ActivePageIndex(), 0) << "index " << Outside;
  }
  EXPECT_EQ(FocusedId(), IdOf(*Form->Second));
  Form->Pages->SetActivePageIndex(2);
  EXPECT_EQ(FocusedId(), TabId(2));
  Focus(*Form->Before);
  Form->Pages->SetActivePageIndex(1);
  EXPECT_EQ(FocusedId(), IdOf(*Form->Before));
  ClickElement(TabId(1));
  EXPECT_EQ(Form->Pages->PageCount(), 3);
  EXPECT_TRUE(Choices.empty()) << "a click on the chosen tab chooses nothing new";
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
