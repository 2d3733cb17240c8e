// The program entry of the calculator, step for step as app/Vexa.cpp takes it, with one
// addition: the first painted frame of the window is reported (see FirstFrame.h), and
// that ends the run. The start-up benchmark times it against BareStartup.

#include <cstdio>
#include <string>

#include "FirstFrame.h"
#include "app/Unit1.h"
#include "platform/qt/QtApplication.h"

int main(int argc, char** argv) {
  std::string Why;
  if (!TQtApplication::CanStart(Why)) {
    std::fprintf(stderr, "%s\n", Why.c_str());
    return 1;
  }
  TQtApplication Application(argv[0]);
  TVexaForm Form(Application.WidgetSet());
  VexaForm = &Form;
  Application.OnEndSession([] {
    TMessage Message{WM_ENDSESSION, 1, 0, 0};
    VexaForm->WMEndSession(Message);
  });
  VexaForm->Start();
  ReportFirstFrame(*QtWidget(Form.Window()), DescribeAsked(argc, argv));
  const int ExitCode = Application.Run(*VexaForm);
  VexaForm = nullptr;
  return ExitCode;
}
