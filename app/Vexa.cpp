#include "app/Vexa.h"

#include <cstdio>
#include <string>

#include "app/Unit1.h"
#include "platform/qt/QtApplication.h"

int Vexa(const char* ProgramName) {
  std::string Why;
  if (!TQtApplication::CanStart(Why)) {
    std::fprintf(stderr, "%s\n", Why.c_str());
    return 1;
  }
  TQtApplication Application(ProgramName);
  Application.SetIdentity(KVARELON_APP_ID, ":/window-icon");
  TVexaForm Form(Application.WidgetSet());
  // VexaForm names the window exactly while it exists, however Run ends.
  const struct TMainWindow {
    explicit TMainWindow(TVexaForm& Window) { VexaForm = &Window; }
    ~TMainWindow() { VexaForm = nullptr; }
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;
  } MainWindow(Form);
  Application.OnEndSession([] {
    TMessage Message{WM_ENDSESSION, 1, 0, 0};
    if (VexaForm) VexaForm->WMEndSession(Message);
  });
  VexaForm->Start();
  return Application.Run(*VexaForm);
}
