// What only the page has on the flight window, beyond the window suites: its place in the
// page's row of windows and in the page's tab order, and its frame drawn by the page, with
// a close button and a title bar that drags it.

#include <string>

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
  void TearDown() override {
    SetViewport(1280, 800);
    TWebWindowTest::TearDown();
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

// No window keeps the focus in: Shift+Tab from the flight window's first control, the chosen
// tab of its pages, reaches its close button, then «Полёт…» in the main window before it; Tab comes back the same way,
// and Enter on the close button closes the window, the focus back on «Полёт…».
TEST_F(FlightFormWebTest, TheKeyboardLeavesTheWindowAndReachesItsCloseButton) {
  const std::string Close = IdOf(Flight->Window()) + "-close";
  ASSERT_TRUE(HasFocus(*Flight->PageControl1));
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

// On a phone's width the planner's tabs are wider than its window: each keeps its whole
// caption, and the tab row scrolls to show the tab chosen, by Ctrl+PageDown from a unit list
// below the pages (where the focus stays) as by the keys on the tab row.
TEST_F(FlightFormWebTest, OnAPhoneEveryTabKeepsItsCaptionAndTheChosenOneIsInView) {
  SetViewport(360, 740);
  const std::string Row = ElementOf(*Flight->PageControl1) + ".kvTabs";
  ASSERT_GT(std::stod(Ask(Row + ".scrollWidth / " + Row + ".clientWidth")), 1.5)
      << "the tabs are much wider than the window";
  // Whether the whole of page Index's tab, caption and all, is within the tab row's view.
  const auto WholeInView = [&](int Index) {
    return Ask("((tab, row) => tab.scrollWidth <= tab.clientWidth &&"
               " tab.getBoundingClientRect().left >= row.getBoundingClientRect().left &&"
               " tab.getBoundingClientRect().right <= row.getBoundingClientRect().right)(" +
               Row + ".children[" + std::to_string(Index) + "], " + Row + ")") == "true";
  };
  const int Pages = Flight->PageControl1->PageCount();
  Focus(*Flight->DropDownList1);
  for (int Step = 1; Step <= Pages; ++Step) {
    PressKey("PageDown", false, true);
    EXPECT_TRUE(WholeInView(Step % Pages)) << "Ctrl+PageDown number " << Step;
  }
  EXPECT_EQ(FocusedId(), IdOf(*Flight->DropDownList1));
  Focus(*Flight->PageControl1);
  PressKey("End");
  EXPECT_TRUE(WholeInView(Pages - 1)) << "after End on the tab row";
  PressKey("Home");
  EXPECT_TRUE(WholeInView(0)) << "after Home on the tab row";
}

}  // namespace
