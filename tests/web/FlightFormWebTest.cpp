// What only the page has on the flight window, beyond the window suites: its place in the
// page's row of windows, and its frame drawn by the page, with a close button and a title
// bar that drags it.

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

TEST_F(FlightFormWebTest, TheTitleBarDragsTheWindow) {
  const std::string Left = Frame() + ".getBoundingClientRect().left";
  const std::string Top = Frame() + ".getBoundingClientRect().top";
  const double Was[] = {std::stod(Ask(Left)), std::stod(Ask(Top))};
  Drag(IdOf(Flight->Window()) + "-title", 40, 30);
  EXPECT_DOUBLE_EQ(std::stod(Ask(Left)), Was[0] + 40);
  EXPECT_DOUBLE_EQ(std::stod(Ask(Top)), Was[1] + 30);
}

}  // namespace
