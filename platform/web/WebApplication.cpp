#include "WebApplication.h"

#include <stdexcept>
#include <string>

#include "WebPage.h"
#include "platform/Cp1251.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"

TWebApplication::TWebApplication()
    : FOldBeep(SetBeepSound([] { kv_beep(); })), FOldDecSep(SetDecSepSource(PageDecSep)) {}

TWebApplication::~TWebApplication() {
  SetBeepSound(std::move(FOldBeep));
  SetDecSepSource(std::move(FOldDecSep));
}

void TWebApplication::OnEndSession(std::function<void()> /*Handler*/) {}

int TWebApplication::Run(TForm& MainForm) {
  const int Window = WebElement(MainForm.Window());
  if (!Window) throw std::invalid_argument("the main form was not made by the web widget set");
  kv_set_main_window(Window);
  MainForm.Show();
  kv_leave_main();
}

char PageDecSep() {
  const int Unit = kv_decimal_separator();
  if (Unit < 0) return '.';
  return Cp1251Separator(std::u16string(1, static_cast<char16_t>(Unit)));
}
