// The flight window on the Win32 controls, opened from the real main window: what only
// Win32 shows of it (its captions, and the opening button's, whole at each monitor's
// density; closing it leaves the program's message loop running). The user's work in it
// is in the window suites (window/FlightWindowSuite), which WindowWin32Test runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FlightCases.h"
#include "app/Unit2.h"
#include "win32/WindowFixture.h"

namespace {

class FlightFormWin32Test : public TWin32WindowTest {
 protected:
  void SetUp() override {
    TWin32WindowTest::SetUp();
    Click(*Form->Button5);
    ASSERT_TRUE(Form->FlightForm);
    Flight = Form->FlightForm.get();
  }

  TFlightForm* Flight = nullptr;
};

// At the test's 96 pixels per inch and once moved onto monitors of 120, 144 and 192: every
// caption of every page whole, and every label clear of its group's frame and of the label
// beside it.
TEST_F(FlightFormWin32Test, EveryCaptionIsWholeAndClearOfItsNeighbours) {
  const std::vector<HWND__*> Groups = ChildWindows(*Flight, L"Button");
  const std::vector<HWND__*> Labels = ChildWindows(*Flight, L"Static");
  ASSERT_GE(Labels.size(), FlightInputs.size() + FlightResults.size());
  int From = 96;
  for (const int Dpi : {96, 120, 144, 192}) {
    if (Dpi != From) SendDpiChanged(*Flight, From, Dpi);
    From = Dpi;
    for (HWND__* const Group : Groups) {
      EXPECT_TRUE(CaptionFits(Group)) << Dpi << " dpi: " << CaptionText(Group);
    }
    for (HWND__* const Label : Labels) {
      SCOPED_TRACE(std::to_string(Dpi) + " dpi: " + CaptionText(Label));
      EXPECT_TRUE(CaptionFits(Label));
      HWND__* const Parent = ParentOf(Label);
      if (std::find(Groups.begin(), Groups.end(), Parent) == Groups.end()) continue;
      const TRectangle Place = Bounds(Label);
      const TRectangle Frame = Bounds(Parent);
      EXPECT_LE(Place.Left + Place.Width, Frame.Width - Dpi / 24);
      // A label of the left column ends before the right column begins; a note spans both.
      if (Place.Left < Frame.Width / 2 && Label != Win32Handle(*Flight->Label86)) {
        EXPECT_LT(Place.Left + Place.Width, Frame.Width / 2 + Dpi / 12);
      }
    }
  }
}

// The caption of the main window's button that opens it, as drawn in its font.
TEST_F(FlightFormWin32Test, OpeningButtonsCaptionFits) {
  EXPECT_TRUE(CaptionFits(*Form->Button5));
}

TEST_F(FlightFormWin32Test, ClosingTheFlightWindowLeavesTheProgramRunning) {
  PostClose(*Flight);
  // Had the flight window ended the loop, Run would return before this closes the main.
  CloseWhenIdle(*Form);
  EXPECT_EQ(Application->Run(*Form), 0);
  EXPECT_FALSE(IsVisible(Flight->Window()));
  EXPECT_FALSE(IsVisible(Form->Window()));
}

}  // namespace
