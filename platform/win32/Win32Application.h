#pragma once
// The application object on Win32: the widget set its forms are made with, the system
// beep, the user's decimal separator and the end of the session.

#include "Win32Controls.h"
#include "platform/Application.h"

class TWin32Application final : public TApplication {
 public:
  // Loads the common controls and installs the beep sound (MessageBeep) and the DecSep
  // source (the user's locale, see UserDecSep); the destructor takes both back.
  TWin32Application();
  ~TWin32Application() override;

  TWidgetSet& WidgetSet() override { return FWidgetSet; }
  // Handler runs when the main form's window receives WM_ENDSESSION, whatever its flag
  // says; the message is answered 0.
  void OnEndSession(std::function<void()> Handler) override;
  // Shows MainForm and runs the message loop until MainForm's window closes; gives the
  // loop's exit code, 0 after a close. Throws std::invalid_argument for a form not made
  // with WidgetSet().
  int Run(TForm& MainForm) override;

 private:
  TWin32WidgetSet FWidgetSet;
};
