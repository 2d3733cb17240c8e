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
  // False, with Why set to one line saying so and what the user can do, when Qt would
  // find no display to open: QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY are all unset
  // or empty.
  static bool CanStart(std::string& Why);

  // Starts Qt with the program name as its only argument, so no command line reaches
  // it, loads Qt's translations for the system's language, and installs the beep sound
  // and the DecSep source (see LocaleDecSep). Where Qt cannot start (a display that does
  // not answer, an unknown platform) the program ends here with one line on standard
  // error and exit code 1, instead of Qt's abort.
  explicit TQtApplication(const char* ProgramName);
  ~TQtApplication() override;
  TWidgetSet& WidgetSet() override { return FWidgetSet; }

  // Names the program to the desktop: DesktopId is the id of its desktop entry (without
  // ".desktop"), by which the desktop matches the windows to the entry and shows the
  // entry's icon. The windows' own icon, for desktops that do not, is made of the files in
  // the resource folder IconFolder: each "<side>.argb" is a square image, uncompressed,
  // premultiplied 32-bit ARGB words in the machine's byte order; other files are skipped.
  void SetIdentity(const char* DesktopId, const char* IconFolder);

  // Handler runs on the GUI thread, from the event loop, when the session manager asks
  // the program to save its data (log-off, shut-down) and on SIGTERM, SIGHUP or SIGINT.
  void OnEndSession(std::function<void()> Handler) override;

  // Shows and activates MainForm, then runs the event loop until MainForm closes,
  // whatever other windows are open; gives the loop's exit code, 0 after a close.
  // MainForm must have been made with WidgetSet().
  int Run(TForm& MainForm) override;

 private:
  class TEndSignals;
  void LoadQtTranslations();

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
