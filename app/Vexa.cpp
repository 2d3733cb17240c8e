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
  VexaForm = &Form;
  Application.OnEndSession([] {
    TMessage Message{WM_ENDSESSION, 1, 0, 0};
    VexaForm->WMEndSession(Message);
  });
  VexaForm->Start();
  const int ExitCode = Application.Run(*VexaForm);
  VexaForm = nullptr;
  return ExitCode;
}
