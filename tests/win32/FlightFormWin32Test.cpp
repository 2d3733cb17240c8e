// The flight window on the Win32 controls, opened from the real main window and driven
// under Wine with the messages the keyboard, the mouse and the clipboard bring.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FlightCases.h"
#include "app/Unit2.h"
#include "platform/Utf8.h"
#include "tests/support/FieldRules.h"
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

  // Puts Text over the whole of Edit's text as the user does: pasted, or deleted when empty.
  void Enter(TEdit* Edit, const std::string& Text) {
    Focus(*Edit);
    Press(TKey::CtrlA);
    if (Text.empty()) {
      Press(TKey::Delete);
    } else {
      SetClipboard(Utf16(Text));
      Press(TKey::CtrlV);
    }
  }
  // Whatever a group shows, no result is ever an infinity, NaN or a negative time.
  void ExpectSoundResults() {
    for (const TFlightField Field : FlightResults) {
      EXPECT_TRUE(IsSoundResult(Text(Flight->*Field))) << Text(Flight->*Field);
    }
  }

  TFlightForm* Flight = nullptr;
};

TEST_F(FlightFormWin32Test, OpensActiveWithFocusInTheFactorAndOneG) {
  EXPECT_EQ(WindowText(Flight->Window()), "Кварелон — полёт");
  EXPECT_TRUE(IsVisible(Flight->Window()));
  EXPECT_TRUE(IsActive(*Flight));
  EXPECT_TRUE(HasFocus(*FlightTabOrder[0](*Flight)));
  EXPECT_EQ(Text(Flight->Edit8), "1");
  for (const TFlightField Field : FlightResults) {
    EXPECT_TRUE(IsReadOnly(*(Flight->*Field)));
    EXPECT_EQ(Text(Flight->*Field), "");
  }
  for (const TFlightField Field : FlightInputs) EXPECT_FALSE(IsReadOnly(*(Flight->*Field)));
  // The main window is not blocked: it still takes keys.
  Activate(*Form);
  TypeInto(Form->Edit1, "0,5");
  EXPECT_EQ(Text(Form->Edit2), "1,15470053837925");
}

TEST_F(FlightFormWin32Test, TabRunsThroughTheGroupsResultsIncluded) {
  ASSERT_TRUE(HasFocus(*FlightTabOrder[0](*Flight)));
  for (std::size_t I = 1; I < FlightTabOrder.size(); ++I) {
    Press(TKey::Tab);
    EXPECT_TRUE(HasFocus(*FlightTabOrder[I](*Flight))) << "Tab number " << I;
  }
  Press(TKey::ShiftTab);
  EXPECT_TRUE(HasFocus(*Flight->Button1)) << "Shift+Tab";
}

TEST_F(FlightFormWin32Test, EveryInputFiltersAndCleans) {
  for (const TFlightField Field : FlightInputs) {
    TEdit* Edit = Flight->*Field;
    for (const TFlightInputRow& Row : FlightInputRows) {
      SCOPED_TRACE(Row.Name);
      Enter(Edit, "");
      const long Beeps = BeepCount();
      if (Row.Entry == TFlightEntry::Typed) {
        TypeInto(Edit, Row.Text);
      } else {
        Enter(Edit, Row.Text);
        EXPECT_FALSE(CanUndo(*Edit));
      }
      EXPECT_EQ(Text(Edit), Row.Shown);
      EXPECT_EQ(BeepCount() - Beeps, Row.Beeps);
    }
  }
}

TEST_F(FlightFormWin32Test, JunkPastedIntoAnyInputLeavesANumber) {
  SetClipboard(FlightJunk());
  for (const TFlightField Field : FlightInputs) {
    TEdit* Edit = Flight->*Field;
    TypeInto(Edit, "2");
    PasteFromMenu(*Edit);
    const std::string Cleaned = Cp1251FromUtf8(Text(Edit));
    EXPECT_EQ(NumberTextFault(Cleaned, TFieldLimits{}), "") << Cleaned;
    ExpectSoundResults();
  }
}

TEST_F(FlightFormWin32Test, ResultsFollowEachTypedKey) {
  Enter(Flight->Edit4, "0,9");
  Focus(*Flight->Edit3);
  for (const TFlightKeyRow& Row : FlightKeyRows) {
    if (Row.Key == "\b") {
      Press(TKey::Backspace);
    } else {
      Type(Row.Key);
    }
    EXPECT_EQ(Text(Flight->Edit5), Row.EarthTime) << "after '" << Row.Key << "'";
  }
}

TEST_F(FlightFormWin32Test, EachGroupShowsItsResults) {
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

// The arrow keys on the focused list choose the units; results follow.
TEST_F(FlightFormWin32Test, UnitListsChooseTheUnitsByKey) {
  Enter(Flight->Edit7, "1");
  Enter(Flight->Edit20, "1");
  EXPECT_EQ(WindowText(*Flight->DropDownList1), "св. годах");
  for (const TFlightUnitRow& Row : FlightUnitRows) {
    for (const auto& [List, Index] :
         {std::pair{Flight->DropDownList1, Row.Distance}, {Flight->DropDownList2, Row.Time}}) {
      Focus(*List);
      while (List->ItemIndex() != Index) {
        Press(List->ItemIndex() < Index ? TKey::Down : TKey::Up);
      }
    }
    EXPECT_EQ(Text(Flight->Edit9), Row.EarthTime) << Row.Distance << " " << Row.Time;
    EXPECT_EQ(Text(Flight->Edit22), Row.Reached) << Row.Distance << " " << Row.Time;
  }
}

TEST_F(FlightFormWin32Test, CopyPutsTheWholeWindowOnTheClipboard) {
  for (const auto& [Field, Text] : FlightTrip) Enter(Flight->*Field, Text);
  Click(*Flight->Button1);
  std::string Expected;
  for (const char Each : std::string(FlightCopyText)) {
    if (Each == '\n') Expected += '\r';
    Expected += Each;
  }
  EXPECT_EQ(ClipboardUtf8(), Expected);
}

// Beside the main window wherever that has moved: to its right from the screen's left edge,
// to its left from its right edge.
TEST_F(FlightFormWin32Test, OpensBesideTheMainWindow) {
  const TRectangle Work = WorkArea(*Form);
  const TRectangle Main = ScreenBounds(Form->Window());
  for (const bool AtLeftEdge : {true, false}) {
    SCOPED_TRACE(AtLeftEdge ? "main window at the left edge" : "at the right edge");
    PostClose(*Flight);
    ProcessMessages();
    MoveTo(*Form, AtLeftEdge ? Work.Left : Work.Left + Work.Width - Main.Width, Work.Top + 20);
    Activate(*Form);
    Click(*Form->Button5);
    const TRectangle Moved = ScreenBounds(Form->Window());
    const TRectangle Placed = ScreenBounds(Flight->Window());
    EXPECT_EQ(Placed.Top, Moved.Top);
    EXPECT_EQ(Placed.Left, AtLeftEdge ? Moved.Left + Moved.Width : Moved.Left - Placed.Width);
  }
}

TEST_F(FlightFormWin32Test, ButtonSitsLastInTheBottomRow) {
  EXPECT_EQ(WindowText(*Form->Button5), "Полёт…");
  EXPECT_EQ(TooltipText(*Form, *Form->Button5),
            "Время полёта, ускорение и скорость по коэффициенту");
  // The template's place at 120 pixels per inch, on the test's 96.
  const TRectangle Place = Bounds(*Form->Button5);
  EXPECT_EQ((std::vector<int>{Place.Left, Place.Top, Place.Width, Place.Height}),
            (std::vector<int>{90, 250, 96, 19}));
  EXPECT_LT(Bounds(*Form->Button4).Left + Bounds(*Form->Button4).Width, Place.Left);
  EXPECT_LT(Place.Left + Place.Width, Bounds(*Form->Button3).Left);
  EXPECT_TRUE(CaptionFits(*Form->Button5));
  Activate(*Form);
  Focus(*Form->Button4);
  Press(TKey::Tab);
  EXPECT_TRUE(HasFocus(*Form->Button5));
  Press(TKey::Tab);
  EXPECT_TRUE(HasFocus(*Form->Edit1));
}

TEST_F(FlightFormWin32Test, ASecondClickBringsTheOpenWindowBack) {
  TypeInto(Flight->Edit1, "2");
  Activate(*Form);
  ASSERT_TRUE(IsActive(*Form));
  Click(*Form->Button5);
  EXPECT_TRUE(IsActive(*Flight));
  EXPECT_EQ(Form->FlightForm.get(), Flight);
  EXPECT_EQ(Text(Flight->Edit2), "0,866025403784439");
  // Closed and opened again, it is the same window as the user left it.
  PostClose(*Flight);
  ProcessMessages();
  EXPECT_FALSE(IsVisible(Flight->Window()));
  EXPECT_TRUE(IsVisible(Form->Window()));
  Click(*Form->Button5);
  EXPECT_TRUE(IsVisible(Flight->Window()));
  EXPECT_TRUE(IsActive(*Flight));
  EXPECT_EQ(Text(Flight->Edit1), "2");
}

TEST_F(FlightFormWin32Test, ClosingTheFlightWindowLeavesTheProgramRunning) {
  PostClose(*Flight);
  // Had the flight window ended the loop, Run would return before this closes the main.
  CloseWhenIdle(*Form);
  EXPECT_EQ(Application->Run(*Form), 0);
  EXPECT_FALSE(IsVisible(Flight->Window()));
  EXPECT_FALSE(IsVisible(Form->Window()));
}

TEST_F(FlightFormWin32Test, ClosingTheMainWindowEndsTheProgramWithIt) {
  HWND__* FlightWindow = Win32Handle(Flight->Window());
  PostClose(*Form);
  EXPECT_EQ(Application->Run(*Form), 0);
  Flight = nullptr;
  VexaForm = nullptr;
  Form.reset();
  EXPECT_FALSE(WindowExists(FlightWindow));
}

}  // namespace
