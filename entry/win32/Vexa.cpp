#include "entry/Vexa.h"

#include "app/RunVexa.h"
#include "platform/win32/Win32Application.h"

// Windows always has a desktop to open the window on.
int Vexa(const char* /*ProgramName*/) {
  TWin32Application Application;
  return RunVexa(Application);
}
