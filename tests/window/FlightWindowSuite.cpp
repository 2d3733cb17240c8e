#include "FlightWindowSuite.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "platform/Utf8.h"
#include "tests/support/FieldRules.h"
#include "tests/support/TestHooks.h"

template <class TDriver>
void TFlightWindowFixture<TDriver>::SetUp() {
  TMainWindowFixture<TDriver>::SetUp();
  this->Click("Button5");
  ASSERT_TRUE(this->Form->FlightForm);
  Flight = this->Form->FlightForm.get();
  this->Driver->Shown(*Flight);
}

template <class TDriver>
void TFlightWindowFixture<TDriver>::TearDown() {
  Flight = nullptr;
  TMainWindowFixture<TDriver>::TearDown();
}

template <class TDriver>
std::string TFlightWindowFixture<TDriver>::Name(TFlightField Field) const {
  return this->Widgets->Name(Control(Field));
}

template <class TDriver>
std::vector<std::string> TFlightWindowFixture<TDriver>::Texts(
    const std::vector<TFlightField>& Fields) {
  std::vector<std::string> Shown;
  for (const TFlightField Field : Fields) Shown.push_back(Text(Field));
  return Shown;
}

template <class TDriver>
void TFlightWindowFixture<TDriver>::ShowPageOf(TFlightField Field) {
  const int Page = FlightPageOf(Field);
  if (this->Driver->ShownPage(*Flight->PageControl1) != Page) {
    this->Driver->ClickTab(*Flight->PageControl1, Page);
  }
}

template <class TDriver>
void TFlightWindowFixture<TDriver>::Type(TFlightField Field, const std::string& Keys) {
  ShowPageOf(Field);
  std::string Run;
  const auto TypeRun = [&] {
    if (!Run.empty()) this->Driver->Type(Control(Field), Run);
    Run.clear();
  };
  for (const char Key : Keys) {
    const std::optional<TKey> Pressed = KeyOf(Key);
    if (!Pressed) {
      Run += Key;
      continue;
    }
    TypeRun();
    this->Driver->Press(Control(Field), *Pressed);
  }
  TypeRun();
}

template <class TDriver>
void TFlightWindowFixture<TDriver>::Enter(TFlightField Field, const std::string& Text) {
  ShowPageOf(Field);
  this->Driver->Press(Control(Field), TKey::CtrlA);
  if (Text.empty()) {
    this->Driver->Press(Control(Field), TKey::Backspace);
  } else {
    this->Driver->Paste(Control(Field), Text);
  }
}

template <class TDriver>
void TFlightWindowFixture<TDriver>::ExpectSoundResults() {
  for (const TFlightField Field : FlightResults) {
    EXPECT_TRUE(IsSoundResult(Text(Field))) << Name(Field) << ": " << Text(Field);
  }
}

template class TFlightWindowFixture<TWindowDriver>;
template class TFlightWindowFixture<TScreenDriver>;
template class TFlightWindowFixture<TDesktopDriver>;

namespace {
using TKey = TWindowDriver::TKey;

TEST_P(FlightWindow, OpensWithOneGAndEveryOtherFieldEmpty) {
  EXPECT_EQ(Driver->Text(Flight->Window()), "Кварелон — полёт");
  EXPECT_TRUE(Driver->Visible(Flight->Window()));
  for (const TFlightField Input : FlightInputs) {
    const bool OneG = Input == &TFlightForm::Edit8 || Input == &TFlightForm::Edit21;
    EXPECT_EQ(Text(Input), OneG ? "1" : "") << Name(Input);
    EXPECT_FALSE(Driver->ReadOnly(Control(Input))) << Name(Input);
  }
  for (const TFlightField Result : FlightResults) {
    EXPECT_EQ(Text(Result), "") << Name(Result);
    EXPECT_TRUE(Driver->ReadOnly(Control(Result))) << Name(Result);
  }
  for (const auto& [List, Unit] :
       {std::pair{Flight->DropDownList1, "св. годах"}, {Flight->DropDownList2, "годах"}}) {
    EXPECT_EQ(Driver->Chosen(*List), 0);
    EXPECT_EQ(Driver->Text(*List), Unit);
    EXPECT_TRUE(Driver->ReadOnly(*List)) << "a list takes no typing";
  }
}

// The flight window does not block the main one: that still takes keys.
TEST_P(FlightWindow, TheMainWindowStillTakesKeys) {
  Type("Edit1", "0,5");
  EXPECT_EQ(Text("Edit2"), "1,15470053837925");
}

TEST_P(FlightWindow, TheMainWindowsButtonSaysWhatItOpens) {
  EXPECT_EQ(Text("Button5"), "Полёт…");
  EXPECT_EQ(Driver->Hint(*Form, Control("Button5")),
            "Время полёта, ускорение и скорость по коэффициенту");
}

// Rows per group; the figures are the reference table's, written to 15 digits.
TEST_P(FlightWindow, EachGroupShowsItsResults) {
  for (const TFlightGroup& Group : FlightGroups) {
    for (const TFlightRow& Row : Group.Rows) {
      SCOPED_TRACE(Name(Group.Inputs[0]) + " '" + Row.Inputs[0] + "'");
      for (std::size_t I = 0; I < Group.Inputs.size(); ++I) Enter(Group.Inputs[I], Row.Inputs[I]);
      EXPECT_EQ(Texts(Group.Results), Row.Results);
      ExpectSoundResults();
    }
  }
}

TEST_P(FlightWindow, ResultsFollowEachTypedKey) {
  Enter(&TFlightForm::Edit4, "0,9");
  for (const TFlightKeyRow& Row : FlightKeyRows) {
    Type(&TFlightForm::Edit3, Row.Key);
    EXPECT_EQ(Text(&TFlightForm::Edit5), Row.EarthTime) << "after '" << Row.Key << "'";
  }
  // What is typed over the selected acceleration replaces it.
  Driver->Press(Control(&TFlightForm::Edit8), TKey::CtrlA);
  Type(&TFlightForm::Edit8, "10");
  EXPECT_EQ(Text(&TFlightForm::Edit8), "10");
  Enter(&TFlightForm::Edit7, "1");
  EXPECT_EQ(Text(&TFlightForm::Edit12), "6,16147637776798");
}

// Every input, emptied first, filters keys and cleans text exactly as a speed field does.
TEST_P(FlightWindow, EveryInputFiltersAndCleans) {
  for (const TFlightField Input : FlightInputs) {
    for (const TFlightInputRow& Row : FlightInputRows) {
      SCOPED_TRACE(Name(Input) + ": " + Row.Name);
      Enter(Input, "");
      const long Beeps = BeepCount();
      if (Row.Entry == TFlightEntry::Typed) {
        Type(Input, Row.Text);
      } else {
        Enter(Input, Row.Text);
        EXPECT_FALSE(Driver->CanUndo(Control(Input)));
      }
      EXPECT_EQ(Text(Input), Row.Shown);
      EXPECT_EQ(BeepCount() - Beeps, Row.Beeps);
    }
  }
}

TEST_P(FlightWindow, JunkPastedIntoAnyInputLeavesANumber) {
  const std::u16string Junk = FlightJunk();
  for (const TFlightField Input : FlightInputs) {
    SCOPED_TRACE(Name(Input));
    Type(Input, "2");
    Driver->PasteUnits(Control(Input), Junk);
    const std::string Cleaned = Cp1251FromUtf8(Text(Input));
    EXPECT_EQ(NumberTextFault(Cleaned, TFieldLimits{}), "") << Cleaned;
    ExpectSoundResults();
  }
}

// Numbers typed in the units chosen are read in them, and the results shown in them.
TEST_P(FlightWindow, ResultsFollowTheChosenUnits) {
  for (const TFlightUnitRow& Row : FlightUnitRows) {
    SCOPED_TRACE("units " + std::to_string(Row.Distance) + " " + std::to_string(Row.Time));
    Enter(&TFlightForm::Edit7, "");
    Enter(&TFlightForm::Edit20, "");
    Driver->Choose(*Flight->DropDownList1, Row.Distance);
    Driver->Choose(*Flight->DropDownList2, Row.Time);
    Enter(&TFlightForm::Edit7, "1");
    Enter(&TFlightForm::Edit20, "1");
    EXPECT_EQ(Driver->Chosen(*Flight->DropDownList1), Row.Distance);
    EXPECT_EQ(Driver->Chosen(*Flight->DropDownList2), Row.Time);
    EXPECT_EQ(Texts({&TFlightForm::Edit9, &TFlightForm::Edit22}),
              (std::vector<std::string>{Row.EarthTime, Row.Reached}));
  }
}

// A change of unit rewrites the typed distances and times in the new unit, so that the trip
// stays the same flight, and each caption names its unit; a number the new unit cannot
// write in a field keeps the old unit chosen, with a beep.
TEST_P(FlightWindow, ChangingAUnitKeepsTheTrip) {
  for (const auto& [Field, Text] : FlightTrip) Enter(Field, Text);
  const std::vector<std::string> Years = Texts({&TFlightForm::Edit31, &TFlightForm::Edit32});
  for (const TFlightUnitTrip& Row : FlightUnitTrips) {
    SCOPED_TRACE("units " + std::to_string(Row.Distance) + " " + std::to_string(Row.Time));
    Driver->Choose(*Flight->DropDownList1, Row.Distance);
    Driver->Choose(*Flight->DropDownList2, Row.Time);
    EXPECT_EQ(Texts({&TFlightForm::Edit7, &TFlightForm::Edit30}),
              (std::vector<std::string>{Row.Trip, Row.Stay}));
    EXPECT_EQ(Driver->Text(*Flight->Label7), Row.DistanceCaption);
    EXPECT_EQ(Driver->Text(*Flight->Label30), Row.StayCaption);
    EXPECT_EQ(Texts({&TFlightForm::Edit31, &TFlightForm::Edit32}), Years);
  }
  // The widest number a field holds, in light years, in parsecs (a step down the list with the
  // arrow key), then not in astronomical units, and back in light years as it was typed.
  Enter(&TFlightForm::Edit3, "999999999999999999999");
  Driver->Press(*Flight->DropDownList1, TKey::Down);
  EXPECT_EQ(Text(&TFlightForm::Edit3), "306601393785551000000");
  const long Beeps = BeepCount();
  Driver->Press(*Flight->DropDownList1, TKey::Down);
  EXPECT_EQ(Driver->Chosen(*Flight->DropDownList1), 1) << "parsecs stay chosen";
  EXPECT_EQ(BeepCount() - Beeps, 1);
  EXPECT_EQ(Text(&TFlightForm::Edit3), "306601393785551000000");
  Driver->Press(*Flight->DropDownList1, TKey::Up);
  EXPECT_EQ(Texts({&TFlightForm::Edit3, &TFlightForm::Edit7}),
            (std::vector<std::string>{"999999999999999999999", "4,24"}));
}

// A named engine writes its exhaust speed in the unit chosen for it, and the fuel follows;
// typing a speed of one's own leaves the list at «свой».
TEST_P(FlightWindow, ANamedEngineGivesItsExhaustSpeed) {
  Enter(&TFlightForm::Edit7, "4,24");
  Enter(&TFlightForm::Edit14, "0,5");
  Driver->ClickTab(*Flight->PageControl1, FlightPageOf(&TFlightForm::Edit15));
  ASSERT_GE(Flight->DropDownList3->Items().size(), 5u);
  EXPECT_EQ(Driver->Text(*Flight->DropDownList3), "свой");
  Driver->Choose(*Flight->DropDownList3, 1);
  EXPECT_EQ(Text(&TFlightForm::Edit15), "1") << "the ideal photon rocket comes first";
  EXPECT_EQ(Texts({&TFlightForm::Edit18, &TFlightForm::Edit19}),
            (std::vector<std::string>{"3", "2"}));
  Driver->Choose(*Flight->DropDownList4, 1);
  EXPECT_EQ(Text(&TFlightForm::Edit15), "299792,458");
  EXPECT_EQ(Driver->Text(*Flight->Label15), "Скорость истечения, км/с");
  EXPECT_EQ(Driver->Chosen(*Flight->DropDownList3), 1) << "the engine stays chosen";
  EXPECT_EQ(Texts({&TFlightForm::Edit18, &TFlightForm::Edit19}),
            (std::vector<std::string>{"3", "2"}));
  Type(&TFlightForm::Edit15, "\b");
  EXPECT_EQ(Driver->Chosen(*Flight->DropDownList3), 0);
}

// «Копировать» puts the whole window on the clipboard, each group with its fields and
// units, then the constants, in the line breaks of the system's plain text.
TEST_P(FlightWindow, CopyPutsTheWholeWindowOnTheClipboard) {
  for (const auto& [Field, Text] : FlightTrip) Enter(Field, Text);
  Driver->Click(*Flight->Button1);
  std::string Expected;
  for (const char Each : std::string(FlightCopyText)) {
    Expected += Each == '\n' ? Driver->ClipboardLineBreak() : std::string(1, Each);
  }
  EXPECT_EQ(Driver->ClipboardText(), Expected);
}

// The in-memory set has no screen, and so no active window nor keyboard focus; the page's
// windows are not the desktop's.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FlightWindowOnScreen);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FlightWindowOnDesktop);

TEST_P(FlightWindowOnScreen, OpensActiveWithTheFocusInItsFirstControl) {
  EXPECT_TRUE(Driver->Active(*Flight));
  EXPECT_TRUE(Driver->HasFocus(*FlightTabOrder[0](*Flight)));
}

// The flight window is the last in the page: after its last control, Tab goes out to the
// browser there.
TEST_P(FlightWindowOnScreen, TabRunsThroughTheGroupsResultsIncluded) {
  ASSERT_TRUE(Driver->HasFocus(*FlightTabOrder[0](*Flight)));
  const std::size_t Round = FlightTabOrder.size() - 1;
  for (std::size_t I = 1; I < Round; ++I) {
    Driver->Press(TKey::Tab);
    EXPECT_TRUE(Driver->HasFocus(*FlightTabOrder[I](*Flight))) << "Tab number " << I;
  }
  Driver->Press(TKey::Tab);
  if (TabGoesRound(*Driver)) {
    EXPECT_TRUE(Driver->HasFocus(*FlightTabOrder[Round](*Flight))) << "round to the first";
  } else {
    EXPECT_FALSE(Driver->Active(*Flight)) << "on out of the window";
  }
  Driver->Press(TKey::ShiftTab);
  EXPECT_TRUE(Driver->HasFocus(*Flight->Button1)) << "Shift+Tab";
}

// Whether a window from Start of Size lies within the screen's First to First + Room on an
// axis where it fits, or starts at First where it is larger.
bool Whole(int Start, int Size, int First, int Room) {
  if (Size > Room) return Start == First;
  return Start >= First && Start + Size <= First + Room;
}

// Beside the main window wherever that has moved, and whole on the screen: to its right
// from the screen's left edge, to its left from its right edge, where there is room.
TEST_P(FlightWindowOnDesktop, OpensBesideTheMainWindow) {
  const TScreenRect Work = Driver->WorkArea(*Form);
  const TScreenRect Main = Driver->Frame(*Form);
  for (const bool AtLeftEdge : {true, false}) {
    SCOPED_TRACE(AtLeftEdge ? "main window at the left edge" : "at the right edge");
    Driver->CloseWindow(*Flight);
    Driver->MoveTo(*Form, AtLeftEdge ? Work.Left : Work.Left + Work.Width - Main.Width,
                   Work.Top + 20);
    Driver->Activate(*Form);
    Click("Button5");
    Driver->Shown(*Flight);
    const TScreenRect Moved = Driver->Frame(*Form);
    const TScreenRect Placed = Driver->Frame(*Flight);
    EXPECT_TRUE(Whole(Placed.Left, Placed.Width, Work.Left, Work.Width)) << Placed.Left;
    EXPECT_TRUE(Whole(Placed.Top, Placed.Height, Work.Top, Work.Height)) << Placed.Top;
    if (Placed.Width <= Work.Width - Moved.Width) {
      EXPECT_EQ(Placed.Top, Moved.Top);
      EXPECT_EQ(Placed.Left, AtLeftEdge ? Moved.Left + Moved.Width : Moved.Left - Placed.Width);
    }
  }
}

// At its template's place, laid out at 120 pixels per inch, on the screen's density:
// between Clear and About, overlapping neither, and next to them in tab order.
TEST_P(FlightWindowOnScreen, ButtonSitsLastInTheBottomRow) {
  const int Dpi = Driver->PixelsPerInch(*Form);
  const auto Scaled = [Dpi](int Pixels) {
    return static_cast<int>(std::lround(Pixels * Dpi / 120.0));
  };
  const TScreenRect Place = Driver->Bounds(Control("Button5"));
  EXPECT_EQ((std::vector<int>{Place.Left, Place.Top, Place.Width, Place.Height}),
            (std::vector<int>{Scaled(112), Scaled(312), Scaled(120), Scaled(24)}))
      << Dpi << " pixels per inch";
  const TScreenRect Clear = Driver->Bounds(Control("Button4"));
  EXPECT_LT(Clear.Left + Clear.Width, Place.Left);
  EXPECT_LT(Place.Left + Place.Width, Driver->Bounds(Control("Button3")).Left);
  Driver->Activate(*Form);
  Driver->Focus(Control("Button4"));
  Driver->Press(TKey::Tab);
  EXPECT_TRUE(Driver->HasFocus(Control("Button5")));
  Driver->Press(TKey::Tab);
  if (TabGoesRound(*Driver)) {
    EXPECT_TRUE(Driver->HasFocus(Control("Edit1")));
  } else {
    EXPECT_TRUE(Driver->Active(*Flight)) << "on to the flight window, next in the page";
  }
}

TEST_P(FlightWindowOnScreen, ASecondClickBringsTheOpenWindowBack) {
  Type(&TFlightForm::Edit1, "2");
  Driver->Activate(*Form);
  ASSERT_TRUE(Driver->Active(*Form));
  Click("Button5");
  Driver->Shown(*Flight);
  EXPECT_TRUE(Driver->Active(*Flight));
  EXPECT_EQ(Form->FlightForm.get(), Flight);
  EXPECT_EQ(Text(&TFlightForm::Edit2), "0,866025403784439");
  // Closed and opened again, it is the same window as the user left it.
  Driver->CloseWindow(*Flight);
  EXPECT_FALSE(Driver->Visible(Flight->Window()));
  EXPECT_TRUE(Driver->Visible(Form->Window()));
  Click("Button5");
  Driver->Shown(*Flight);
  EXPECT_TRUE(Driver->Visible(Flight->Window()));
  EXPECT_TRUE(Driver->Active(*Flight));
  EXPECT_EQ(Text(&TFlightForm::Edit1), "2");
}

// The keyboard alone leaves the flight window and comes back: Escape closes it, from a text
// box as from a button, and gives the focus back to «Полёт…», whose Enter opens it again as
// the user left it. The main window stays open on Escape.
TEST_P(FlightWindowOnScreen, EscapeClosesItAndTheFocusGoesBackToItsButton) {
  Type(&TFlightForm::Edit1, "2");
  for (TControl* Left : {&Control(&TFlightForm::Edit1), static_cast<TControl*>(Flight->Button1)}) {
    SCOPED_TRACE("Escape on " + this->Widgets->Name(*Left));
    Driver->Focus(*Left);
    Driver->Press(TKey::Escape);
    EXPECT_FALSE(Driver->Visible(Flight->Window()));
    // The main window is the one in front again, once the toolkit has activated it.
    Driver->Shown(*Form);
    EXPECT_TRUE(Driver->Active(*Form));
    EXPECT_TRUE(Driver->HasFocus(Control("Button5")));
    Driver->Press(TKey::Escape);
    EXPECT_TRUE(Driver->Visible(Form->Window())) << "the main window stays open";
    Driver->Press(TKey::Enter);
    Driver->Shown(*Flight);
    EXPECT_TRUE(Driver->Visible(Flight->Window()));
    EXPECT_TRUE(Driver->Active(*Flight));
    EXPECT_TRUE(Driver->HasFocus(*Left)) << "the focus is back where the user left it";
    EXPECT_EQ(Text(&TFlightForm::Edit1), "2");
  }
}

// The page keys choose the pages from a field of the page shown, round from the last to the
// first and back.
TEST_P(FlightWindowOnScreen, PageKeysWalkThePagesFromAnyField) {
  const int Pages = static_cast<int>(FlightPages.size());
  Driver->Focus(Control(&TFlightForm::Edit1));
  for (const auto& [Key, Step] : {std::pair{TKey::CtrlPageDown, 1},
                                  {TKey::CtrlTab, 1},
                                  {TKey::CtrlShiftTab, -1},
                                  {TKey::CtrlPageUp, -1},
                                  {TKey::CtrlPageUp, -1},
                                  {TKey::CtrlTab, 1}}) {
    const int Before = Driver->ShownPage(*Flight->PageControl1);
    Driver->Press(Key);
    EXPECT_EQ(Driver->ShownPage(*Flight->PageControl1), (Before + Step + Pages) % Pages);
  }
}

TEST_P(FlightWindowOnDesktop, ClosingTheMainWindowEndsTheProgramWithIt) {
  const std::function<bool()> FlightWindowExists = Driver->WindowExists(*Flight);
  EXPECT_EQ(Driver->Run(*Form, [this] { Driver->CloseWindow(*Form); }), 0);
  Flight = nullptr;
  VexaForm = nullptr;
  Form.reset();
  EXPECT_FALSE(FlightWindowExists());
}

// A planner opened for the first time beside the main window dragged to the top-left corner,
// on the screen and at the scale the set runs on: its frame, title bar first, is on the work
// area, and where the window can be resized, the whole of its frame is.
TEST_P(FlightWindowOnDesktop, OpensWithItsTitleBarOnTheWorkArea) {
  const TScreenRect Work = Driver->WorkArea(*Form);
  Driver->CloseWindow(*Flight);
  Flight = nullptr;
  Form->FlightForm.reset();
  Driver->MoveTo(*Form, Work.Left, Work.Top);
  Driver->Activate(*Form);
  Click("Button5");
  ASSERT_TRUE(Form->FlightForm);
  Flight = Form->FlightForm.get();
  Driver->Shown(*Flight);
  const TScreenRect Main = Driver->Frame(*Form);
  const TScreenRect Placed = Driver->Frame(*Flight);
  SCOPED_TRACE(testing::Message() << "work area " << Work.Left << "," << Work.Top << " "
                                  << Work.Width << "x" << Work.Height << ", main window "
                                  << Main.Left << "," << Main.Top << ", planner " << Placed.Left
                                  << "," << Placed.Top << " " << Placed.Width << "x"
                                  << Placed.Height);
  EXPECT_EQ(Main.Top, Work.Top) << "the main window's frame is where it was dragged";
  EXPECT_GE(Placed.Top, Work.Top);
  EXPECT_GE(Placed.Left, Work.Left);
  if (Driver->Resizable(*Flight)) {
    EXPECT_LE(Placed.Left + Placed.Width, Work.Left + Work.Width);
    EXPECT_LE(Placed.Top + Placed.Height, Work.Top + Work.Height);
  }
}
}  // namespace
