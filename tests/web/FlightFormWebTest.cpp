// The flight window on the page, opened from the real main window as a second window
// inside the page, driven with the browser's trusted keys, clicks and clipboard.

#include <string>
#include <vector>

#include "FlightCases.h"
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

  // The script expression for the flight window's frame, and for its title bar's parts.
  std::string Frame() {
    return "document.getElementById('" + IdOf(Flight->Window()) + "').kvFrame";
  }
  std::string Shown() { return "!" + Frame() + ".hidden"; }
  void ExpectSoundResults() {
    for (const TFlightField Field : FlightResults) {
      EXPECT_TRUE(IsSoundResult(Text(Flight->*Field))) << Text(Flight->*Field);
    }
  }

  TFlightForm* Flight = nullptr;
};

TEST_F(FlightFormWebTest, OpensBesideTheMainWindowWithFocusInTheFactorAndOneG) {
  EXPECT_TRUE(Is(Shown()));
  EXPECT_EQ(FocusedId(), IdOf(*Flight->Edit1));
  EXPECT_EQ(Text(Flight->Edit8), "1");
  EXPECT_TRUE(Is(Frame() + ".querySelector('h1').textContent === '" + "Кварелон — полёт'"));
}

TEST_F(FlightFormWebTest, TabRunsThroughTheGroupsResultsIncluded) {
  Focus(*(Flight->*FlightTabOrder.front()));
  for (std::size_t I = 1; I + 1 < FlightTabOrder.size(); ++I) {
    PressKey("Tab");
    EXPECT_EQ(FocusedId(), IdOf(*(Flight->*FlightTabOrder[I]))) << "Tab number " << I;
  }
}

TEST_F(FlightFormWebTest, EveryInputFiltersAndCleans) {
  for (const TFlightField Field : FlightInputs) {
    for (const TFlightInputRow& Row : FlightInputRows) {
      SCOPED_TRACE(std::string(Row.Name) + " into " + IdOf(*(Flight->*Field)));
      Enter(Flight->*Field, "");
      const long Beeps = BeepCount();
      if (Row.Entry == TFlightEntry::Typed) {
        TypeKeys(Row.Text);
      } else {
        Enter(Flight->*Field, Row.Text);
      }
      EXPECT_EQ(Text(Flight->*Field), Row.Shown);
      EXPECT_EQ(BeepCount() - Beeps, Row.Beeps);
    }
  }
}

TEST_F(FlightFormWebTest, ResultsFollowEachTypedKey) {
  Enter(Flight->Edit4, "0,9");
  Focus(*Flight->Edit3);
  for (const TFlightKeyRow& Row : FlightKeyRows) {
    if (Row.Key == "\b") {
      PressKey("Backspace");
    } else {
      TypeKeys(Row.Key);
    }
    EXPECT_EQ(Text(Flight->Edit5), Row.EarthTime) << "after '" << Row.Key << "'";
  }
}

TEST_F(FlightFormWebTest, EachGroupShowsItsResults) {
  for (const TFlightGroup& Group : FlightGroups) {
    for (const TFlightRow& Row : Group.Rows) {
      SCOPED_TRACE("'" + Row.Inputs[0] + "'");
      for (std::size_t I = 0; I < Group.Inputs.size(); ++I) {
        Enter(Flight->*Group.Inputs[I], Row.Inputs[I]);
      }
      for (std::size_t I = 0; I < Group.Results.size(); ++I) {
        EXPECT_EQ(Text(Flight->*Group.Results[I]), Row.Results[I]) << "result " << I;
      }
      ExpectSoundResults();
    }
  }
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
