#pragma once
// The application object on Qt 6: the QApplication, the widget set its forms are made
// with, the system beep, the locale's decimal separator and the end of the session.

#include <functional>
#include <memory>
#include <string>

#include "QtControls.h"
#include "platform/Application.h"

class QApplication;
class QLocale;

class TQtApplication final : public TApplication {
 public:
  // False, with Why set to one line telling how to run the program without a display
  // (under Xvfb, or on the offscreen platform), when Qt would find no display to open:
  // QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY are all unset or empty.
  static bool CanStart(std::string& Why);

  // Starts Qt with the program name as its only argument, so no command line reaches
  // it, and installs the beep sound and the DecSep source (see LocaleDecSep).
  explicit TQtApplication(const char* ProgramName);
  ~TQtApplication() override;
  TWidgetSet& WidgetSet() override { return FWidgetSet; }

  // Handler runs on the GUI thread, from the event loop, when the session manager asks
  // the program to save its data (log-off, shut-down) and on SIGTERM, SIGHUP or SIGINT.
  void OnEndSession(std::function<void()> Handler) override;

  // Shows and activates MainForm, then runs the event loop until the last window
  // closes (closing MainForm ends it); gives the loop's exit code, 0 after a close.
  // MainForm must have been made with WidgetSet().
  int Run(TForm& MainForm) override;

 private:
  class TEndSignals;

  std::string FProgramName;
  int FArgc = 1;
  char* FArgv[2];
  std::unique_ptr<QApplication> FApplication;
  TQtWidgetSet FWidgetSet;
  std::function<void()> FEndSession;
  std::unique_ptr<TEndSignals> FEndSignals;
};

// Locale's decimal point as a code page 1251 byte; a point the code page cannot hold
// (the Arabic decimal separator, for one) gives '.'. DecSep reads it from the default
// locale at every call, which is the system's (LC_ALL, LC_NUMERIC, LANG) unless a test
// sets another with QLocale::setDefault.
char LocaleDecSep(const QLocale& Locale);
