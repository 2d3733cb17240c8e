#include "entry/Vexa.h"

#include <cstdio>
#include <string>

#include "app/RunVexa.h"
#include "platform/qt/QtApplication.h"

int Vexa(const char* ProgramName) {
  std::string Why;
  if (!TQtApplication::CanStart(Why)) {
    std::fprintf(stderr, "%s\n", Why.c_str());
    return 1;
  }
  TQtApplication Application(ProgramName);
  Application.SetIdentity(KVARELON_APP_ID, ":/window-icon");
  return RunVexa(Application);
}
