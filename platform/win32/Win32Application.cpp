#include "Win32Application.h"

#include <stdexcept>

#include "Win32System.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"

TWin32Application::TWin32Application() {
  LoadCommonControls();
  SetBeepSound(SystemBeep);
  SetDecSepSource(UserDecSep);
}

TWin32Application::~TWin32Application() {
  SetBeepSound({});
  SetDecSepSource({});
}

void TWin32Application::OnEndSession(std::function<void()> Handler) {
  FWidgetSet.OnEndSession(std::move(Handler));
}

int TWin32Application::Run(TForm& MainForm) {
  if (!Win32Handle(MainForm.Window()))
    throw std::invalid_argument("the main form was not made with the Win32 widget set");
  FWidgetSet.SetMainForm(&MainForm);
  const struct TMainReset {
    TWin32WidgetSet& Widgets;
    ~TMainReset() { Widgets.SetMainForm(nullptr); }
  } Reset{FWidgetSet};
  MainForm.Show();
  return RunMessageLoop();
}
