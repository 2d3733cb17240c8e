#pragma once
// The flight window's suites, one for every widget set: the real main window, made and
// shown as the program entry does, afresh for each test, with the flight window opened from
// it by a click on «Полёт…», driven through the set's driver and held to the table of
// cases in FlightCases.h. FlightWindow runs on every widget set; FlightWindowOnScreen adds
// what windows on a screen have besides: the active window, the keyboard focus and its tab
// order; FlightWindowOnDesktop what the desktop's own windows have: the window's place
// beside the main one wherever that was moved, and the program's end with the main window.

#include <string>
#include <vector>

#include "FlightCases.h"
#include "app/Unit2.h"
#include "window/MainWindowSuite.h"

template <class TDriver>
class TFlightWindowFixture : public TMainWindowFixture<TDriver> {
 protected:
  using TKey = TWindowDriver::TKey;
  // The main window's controls by name, the flight window's by field.
  using TMainWindowFixture<TDriver>::Control;
  using TMainWindowFixture<TDriver>::Text;
  using TMainWindowFixture<TDriver>::Type;
  void SetUp() override;
  void TearDown() override;

  TControl& Control(TFlightField Field) const { return *(Flight->*Field); }
  // The template's name of Field, for failure messages.
  std::string Name(TFlightField Field) const;
  std::string Text(TFlightField Field) { return this->Driver->Text(Control(Field)); }
  std::vector<std::string> Texts(const std::vector<TFlightField>& Fields);
  // Shows the page Field stands on, by a click on its tab, unless it is shown.
  void ShowPageOf(TFlightField Field);
  // Types Keys into Field key by key, on its page; a key's control character in Keys (KeyChars),
  // such as
  // "\b" for Backspace, presses that key.
  void Type(TFlightField Field, const std::string& Keys);
  // Puts Text over the whole of Field's text as the user does, on its page: selects it all,
  // then pastes Text over it, or deletes it where Text is empty.
  void Enter(TFlightField Field, const std::string& Text);
  // Whatever the inputs hold, no result is ever an infinity, NaN or a negative time.
  void ExpectSoundResults();

  TFlightForm* Flight = nullptr;
};

class FlightWindow : public TFlightWindowFixture<TWindowDriver> {};
class FlightWindowOnScreen : public TFlightWindowFixture<TScreenDriver> {};
class FlightWindowOnDesktop : public TFlightWindowFixture<TDesktopDriver> {};
