#pragma once
// The application object in the browser: the widget set its forms are made with, the beep
// (a short tone) and the decimal separator of the browser's language.

#include "WebControls.h"
#include "platform/Application.h"

class TWebApplication final : public TApplication {
 public:
  // Installs the beep sound (MessageBeep) and the DecSep source (see PageDecSep); the
  // destructor takes both back.
  TWebApplication();
  ~TWebApplication() override;

  TWidgetSet& WidgetSet() override { return FWidgetSet; }
  // A page has no session to end: closing its tab ends the program, with no word to it.
  void OnEndSession(std::function<void()> Handler) override;
  // Shows MainForm and leaves the program to the page's events: never returns, and
  // nothing on the caller's stack is destroyed. Throws std::invalid_argument for a form
  // not made with WidgetSet().
  [[noreturn]] int Run(TForm& MainForm) override;

 private:
  TWebWidgetSet FWidgetSet;
  std::function<void()> FOldBeep;
  std::function<char()> FOldDecSep;
};

// The decimal separator of the browser's language (Intl.NumberFormat), read afresh at
// every call, as a code page 1251 byte; '.' where it is not one character of the code
// page.
char PageDecSep();
