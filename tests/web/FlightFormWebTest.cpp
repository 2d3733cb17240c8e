// What only the page has on the flight window, beyond the window suites: its place in the
// page's row of windows and in the page's tab order, and its frame drawn by the page, with
// a close button and a title bar that drags it.

#include <string>
#include <vector>

#include "app/Unit2.h"
#include "web/WebWindowFixture.h"

namespace {

class FlightFormWebTest : public TWebWindowTest {
 protected:
  void SetUp() override {
    TWebWindowTest::SetUp();
    Click(*Form->Button5);
    ASSERT_TRUE(Form->FlightForm);
    Flight = Form->FlightForm.get();
  }

  // The script expression for the flight window's frame.
  std::string Frame() {
    return "document.getElementById('" + IdOf(Flight->Window()) + "').kvFrame";
  }
  std::string Shown() { return "!" + Frame() + ".hidden"; }

  TFlightForm* Flight = nullptr;
};

// The page's row of windows puts it right after the main window: beside it where the row
// has room, below it where it wraps.
TEST_F(FlightFormWebTest, OpensNextToTheMainWindowInThePagesRow) {
  EXPECT_TRUE(Is(Shown()));
  const std::string Main = "document.getElementById('" + IdOf(Form->Window()) + "').kvFrame";
  EXPECT_TRUE(Is(Main + ".nextElementSibling === " + Frame()));
  EXPECT_TRUE(Is(Frame() + ".getBoundingClientRect().left >= " + Main +
                 ".getBoundingClientRect().right || " + Frame() +
                 ".getBoundingClientRect().top >= " + Main + ".getBoundingClientRect().bottom"));
}

TEST_F(FlightFormWebTest, TheCloseButtonHidesItAndASecondClickBringsItBackAsLeft) {
  TypeInto(Flight->Edit3, "4,37");
  ClickElement(IdOf(Flight->Window()) + "-close");
  EXPECT_FALSE(Is(Shown()));
  EXPECT_TRUE(Is("!document.getElementById('" + IdOf(Form->Window()) + "').kvFrame.hidden"));
  Click(*Form->Button5);
  EXPECT_TRUE(Is(Shown()));
  EXPECT_EQ(Text(Flight->Edit3), "4,37");
  EXPECT_EQ(FocusedId(), IdOf(*Flight->Edit3)) << "the focus is back where the user left it";
}

// No window keeps the focus in: Shift+Tab from the flight window's first control reaches
// its close button, then «Полёт…» in the main window before it; Tab comes back the same way,
// and Enter on the close button closes the window, the focus back on «Полёт…».
TEST_F(FlightFormWebTest, TheKeyboardLeavesTheWindowAndReachesItsCloseButton) {
  const std::string Close = IdOf(Flight->Window()) + "-close";
  ASSERT_EQ(FocusedId(), IdOf(*Flight->DropDownList1));
  PressKey("Tab", true);
  EXPECT_EQ(FocusedId(), Close);
  PressKey("Tab", true);
  EXPECT_EQ(FocusedId(), IdOf(*Form->Button5));
  PressKey("Tab");
  EXPECT_EQ(FocusedId(), Close);
  EXPECT_EQ(AskText("document.getElementById('" + Close + "').getAttribute('aria-keyshortcuts')"),
            "Escape")
      << "a screen reader tells that Escape closes the window too";
  PressKey("Enter");
  EXPECT_FALSE(Is(Shown()));
  EXPECT_EQ(FocusedId(), IdOf(*Form->Button5));
}

TEST_F(FlightFormWebTest, TheTitleBarDragsTheWindow) {
  const std::string Left = Frame() + ".getBoundingClientRect().left";
  const std::string Top = Frame() + ".getBoundingClientRect().top";
  const double Was[] = {std::stod(Ask(Left)), std::stod(Ask(Top))};
  Drag(IdOf(Flight->Window()) + "-title", 40, 30);
  EXPECT_DOUBLE_EQ(std::stod(Ask(Left)), Was[0] + 40);
  EXPECT_DOUBLE_EQ(std::stod(Ask(Top)), Was[1] + 30);
}

// Opened again from «Полёт…», it stands beside the main window once more, where a drag had
// moved it away.
TEST_F(FlightFormWebTest, OpensAgainBesideTheMainWindowUndragged) {
  const std::string Left = Frame() + ".getBoundingClientRect().left";
  const std::string Top = Frame() + ".getBoundingClientRect().top";
  const double Beside[] = {std::stod(Ask(Left)), std::stod(Ask(Top))};
  Drag(IdOf(Flight->Window()) + "-title", 40, 30);
  ASSERT_NE(std::stod(Ask(Top)), Beside[1]) << "the drag moved it";
  ClickElement(IdOf(Flight->Window()) + "-close");
  Click(*Form->Button5);
  EXPECT_TRUE(Is(Shown()));
  EXPECT_DOUBLE_EQ(std::stod(Ask(Left)), Beside[0]);
  EXPECT_DOUBLE_EQ(std::stod(Ask(Top)), Beside[1]);
}

// On a phone's width the tabs take more rows rather than cut their captions short: each
// shows its whole caption, inside the window's frame, and a click on it shows its page.
TEST_F(FlightFormWebTest, OnAPhonesWidthEveryTabShowsItsWholeCaptionAndItsPage) {
  SetViewport(360, 740);
  const std::string Tabs =
      "[..." + ElementOf(*Flight->PageControl1) + ".querySelectorAll('[role=tab]')]";
  const std::vector<int> Cut = AskNumbers(Tabs + ".map((t) => t.scrollWidth - t.clientWidth)");
  const std::vector<int> Outside = AskNumbers(
      "((f) => " + Tabs +
      ".map((t) => t.getBoundingClientRect()).map((b) => Math.round(Math.max(0, f.left - b.left, "
      "b.right - f.right))))(" + Frame() + ".getBoundingClientRect())");
  std::vector<int> Shown;
  for (int Page = 5; Page >= 0; --Page) {
    ClickTab(*Flight->PageControl1, Page);
    Shown.push_back(ShownPage(*Flight->PageControl1));
  }
  SetViewport(1280, 800);
  EXPECT_EQ(Cut, std::vector<int>(6, 0)) << "the width each tab's caption lacks";
  EXPECT_EQ(Outside, std::vector<int>(6, 0)) << "how far each tab reaches past the window";
  EXPECT_EQ(Shown, (std::vector<int>{5, 4, 3, 2, 1, 0})) << "the page each click shows";
}

}  // namespace
