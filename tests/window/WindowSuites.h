#pragma once
// Every window suite, and the one line with which a widget set's test program joins each
// suite its driver's level allows:
//
//   INSTANTIATE_WINDOW_SUITES(Qt, "Qt", NewQtDriver);
//
// "Qt" names the set in failure messages; NewQtDriver gives a std::unique_ptr to its driver. A
// TWindowDriver joins MainWindow and FlightWindow; a TScreenDriver MainWindowOnScreen and
// FlightWindowOnScreen besides; a TDesktopDriver FlightWindowOnDesktop too. The tests are named as
// gtest names any instantiation: Qt/MainWindow.StartsEmptyWithButtonsDisabled/0.

#include <memory>
#include <type_traits>
#include <vector>

#include "window/FlightWindowSuite.h"
#include "window/MainWindowSuite.h"

// The widget set Name as a subject of the suites of TLevel, its driver made by NewDriver;
// none where that driver stands below TLevel.
template <class TLevel, auto NewDriver>
std::vector<TSubject<TLevel>> SubjectsAt(const char* Name) {
  using TDriver = typename decltype(NewDriver())::element_type;
  if constexpr (std::is_base_of_v<TLevel, TDriver>) {
    return {{Name, []() -> std::unique_ptr<TLevel> { return NewDriver(); }}};
  } else {
    return {};
  }
}

#define INSTANTIATE_WINDOW_SUITE(Set, Name, Suite, TLevel, NewDriver) \
  INSTANTIATE_TEST_SUITE_P(Set, Suite, testing::ValuesIn(SubjectsAt<TLevel, NewDriver>(Name)))

#define INSTANTIATE_WINDOW_SUITES(Set, Name, NewDriver)                                \
  INSTANTIATE_WINDOW_SUITE(Set, Name, MainWindow, TWindowDriver, NewDriver);           \
  INSTANTIATE_WINDOW_SUITE(Set, Name, FlightWindow, TWindowDriver, NewDriver);         \
  INSTANTIATE_WINDOW_SUITE(Set, Name, MainWindowOnScreen, TScreenDriver, NewDriver);   \
  INSTANTIATE_WINDOW_SUITE(Set, Name, FlightWindowOnScreen, TScreenDriver, NewDriver); \
  INSTANTIATE_WINDOW_SUITE(Set, Name, FlightWindowOnDesktop, TDesktopDriver, NewDriver)
