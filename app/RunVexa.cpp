#include "app/RunVexa.h"

#include "app/Unit1.h"

int RunVexa(TApplication& Application) {
  TVexaForm Form(Application.WidgetSet());
  VexaForm = &Form;
  // Cleared before the window goes, also when the loop ends by an exception.
  const struct TFormReset {
    ~TFormReset() { VexaForm = nullptr; }
  } Reset;
  Application.OnEndSession([] {
    TMessage Message{WM_ENDSESSION, 1, 0, 0};
    if (VexaForm) VexaForm->WMEndSession(Message);
  });
  VexaForm->Start();
  return Application.Run(*VexaForm);
}
