#pragma once
// The application object as the program entry sees it, whatever toolkit stands behind:
// the widget set its forms are made with, the end of the user's session, the message loop.

#include <functional>

#include "Controls.h"

class TApplication {
 public:
  TApplication() = default;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  virtual ~TApplication() = default;

  virtual TWidgetSet& WidgetSet() = 0;
  // Handler runs from the message loop when the user's session ends (log-off,
  // shut-down), and wherever the system has another way of asking the program to end.
  virtual void OnEndSession(std::function<void()> Handler) = 0;
  // Shows and activates MainForm, then runs the message loop until MainForm closes;
  // gives the loop's exit code, 0 after a close. MainForm must have been made with
  // WidgetSet().
  virtual int Run(TForm& MainForm) = 0;
};
