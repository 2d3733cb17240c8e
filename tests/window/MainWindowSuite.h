#pragma once
// The main window's suites, one for every widget set: the real window, made and shown as
// the program entry does, afresh for each test, driven through the set's driver with its
// controls named as the template names them. MainWindow runs on every widget set;
// MainWindowOnScreen adds what a window on a screen has besides: the keyboard focus, the
// keys that move it or press a button, and the dialog's frame.
//
// Tab after a window's last control goes round to its first on the desktop's own windows;
// on the page, whose windows are regions of it that keep no focus in, it goes on to the
// next window and out to the browser, as on every page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Unit1.h"
#include "window/NamedControls.h"
#include "window/WindowDriver.h"

template <class TDriver>
class TMainWindowFixture : public testing::TestWithParam<TSubject<TDriver>> {
 protected:
  using TKey = TWindowDriver::TKey;
  void SetUp() override;
  void TearDown() override;

  TControl& Control(const std::string& Name) const;
  void Type(const std::string& Name, const std::string& Keys) { Driver->Type(Control(Name), Keys); }
  void Press(const std::string& Name, TKey Key) { Driver->Press(Control(Name), Key); }
  void Paste(const std::string& Name, const std::string& Text) {
    Driver->Paste(Control(Name), Text);
  }
  void Click(const std::string& Name) { Driver->Click(Control(Name)); }
  std::string Text(const std::string& Name) { return Driver->Text(Control(Name)); }
  bool Enabled(const std::string& Name) { return Driver->Enabled(Control(Name)); }
  // Whether add and subtract are usable, which they always are together.
  bool ButtonsEnabled();

  std::unique_ptr<TDriver> Driver;
  std::unique_ptr<TNamingWidgetSet> Widgets;
  std::unique_ptr<TVexaForm> Form;
};

// Whether Tab goes round within each window, as it does on the desktop's own windows.
inline bool TabGoesRound(const TScreenDriver& Driver) {
  return dynamic_cast<const TDesktopDriver*>(&Driver) != nullptr;
}

class MainWindow : public TMainWindowFixture<TWindowDriver> {};

class MainWindowOnScreen : public TMainWindowFixture<TScreenDriver> {
 protected:
  // The name of the control that holds the focus; "" for none of the window's.
  std::string Focused();
};
