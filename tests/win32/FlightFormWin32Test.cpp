// The flight window on the Win32 controls, opened from the real main window: what only
// Win32 shows of it (its captions, and the opening button's, whole at each monitor's
// density; closing it leaves the program's message loop running). The user's work in it
// is in the window suites (window/FlightWindowSuite), which WindowWin32Test runs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
// caption whole, and every label clear of its group's frame and of the label beside it.
TEST_F(FlightFormWin32Test, EveryCaptionIsWholeAndClearOfItsNeighbours) {
  const std::vector<const TGroupBox*> Groups = {
      Flight->GroupBox1, Flight->GroupBox2, Flight->GroupBox3, Flight->GroupBox4,
      Flight->GroupBox5, Flight->GroupBox6, Flight->GroupBox7};
  const std::vector<std::pair<const TLabel*, const TGroupBox*>> Labels = {
      {Flight->Label35, Flight->GroupBox7}, {Flight->Label36, Flight->GroupBox7},
      {Flight->Label1, Flight->GroupBox1},  {Flight->Label2, Flight->GroupBox1},
      {Flight->Label13, Flight->GroupBox1}, {Flight->Label3, Flight->GroupBox2},
      {Flight->Label4, Flight->GroupBox2},  {Flight->Label5, Flight->GroupBox2},
      {Flight->Label6, Flight->GroupBox2},  {Flight->Label7, Flight->GroupBox3},
      {Flight->Label8, Flight->GroupBox3},  {Flight->Label14, Flight->GroupBox3},
      {Flight->Label15, Flight->GroupBox3}, {Flight->Label9, Flight->GroupBox3},
      {Flight->Label10, Flight->GroupBox3}, {Flight->Label11, Flight->GroupBox3},
      {Flight->Label16, Flight->GroupBox3}, {Flight->Label12, Flight->GroupBox3},
      {Flight->Label17, Flight->GroupBox3}, {Flight->Label18, Flight->GroupBox3},
      {Flight->Label19, Flight->GroupBox3}, {Flight->Label28, Flight->GroupBox6},
      {Flight->Label29, Flight->GroupBox6}, {Flight->Label30, Flight->GroupBox6},
      {Flight->Label31, Flight->GroupBox6}, {Flight->Label32, Flight->GroupBox6},
      {Flight->Label33, Flight->GroupBox6}, {Flight->Label34, Flight->GroupBox6},
      {Flight->Label20, Flight->GroupBox4}, {Flight->Label21, Flight->GroupBox4},
      {Flight->Label22, Flight->GroupBox4}, {Flight->Label23, Flight->GroupBox4},
      {Flight->Label24, Flight->GroupBox5}, {Flight->Label25, Flight->GroupBox5},
      {Flight->Label26, Flight->GroupBox5}, {Flight->Label27, Flight->GroupBox5}};
  int From = 96;
  for (const int Dpi : {96, 120, 144, 192}) {
    if (Dpi != From) SendDpiChanged(*Flight, From, Dpi);
    From = Dpi;
    for (const TGroupBox* Group : Groups) {
      EXPECT_TRUE(CaptionFits(*Group)) << Dpi << " dpi: " << WindowText(*Group);
    }
    EXPECT_TRUE(CaptionFits(*Flight->Button1)) << Dpi << " dpi";
    for (const auto& [Label, Group] : Labels) {
      SCOPED_TRACE(std::to_string(Dpi) + " dpi: " + WindowText(*Label));
      EXPECT_TRUE(CaptionFits(*Label));
      const TRectangle Place = Bounds(*Label);
      const TRectangle Frame = Bounds(*Group);
      EXPECT_LE(Place.Left + Place.Width, Frame.Width - Dpi / 24);
      // A label of the left column ends before the right column begins.
      if (Place.Left < Frame.Width / 2) {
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
