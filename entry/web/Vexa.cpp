#include "entry/Vexa.h"

#include "app/RunVexa.h"
#include "platform/web/WebApplication.h"

// A page always has somewhere to show the window.
int Vexa(const char* /*ProgramName*/) {
  TWebApplication Application;
  return RunVexa(Application);
}
