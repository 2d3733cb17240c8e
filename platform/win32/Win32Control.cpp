#include "Win32Control.h"

#include <stdexcept>

#include "Win32Text.h"

namespace {

TWin32FormFacts& FormOf(HWND Window) {
  auto* Form = dynamic_cast<TWin32FormFacts*>(WindowOf(GetAncestor(Window, GA_ROOT)));
  if (!Form) throw std::invalid_argument("the parent control is not on a Win32 form");
  return *Form;
}

HWND ParentHandle(TWinControl& Parent) {
  const auto* Control = dynamic_cast<const TWin32Window*>(&Parent);
  HWND Window = Control ? Control->HeldHandle() : nullptr;
  if (!Window) throw std::invalid_argument("the parent control has no Win32 window");
  return Window;
}

}  // namespace

double FormScale(HWND Window) {
  return FormOf(Window).Scale;
}

HWND NewChild(TWinControl& Parent, const wchar_t* Class, DWORD Style, DWORD ExStyle,
              const TControlTemplate& Template, int ExtraHeight) {
  HWND ParentWindow = ParentHandle(Parent);
  const TWin32FormFacts& Form = FormOf(ParentWindow);
  const double Scale = Form.Scale;
  const RECT Designed = DesignedRect(Template, ExtraHeight);
  HWND Window = CreateWindowExW(
      ExStyle, Class, WideFromCp1251(Template.Caption).c_str(), WS_CHILD | WS_VISIBLE | Style,
      Scaled(Designed.left, Scale), Scaled(Designed.top, Scale),
      Scaled(Designed.right - Designed.left, Scale), Scaled(Designed.bottom - Designed.top, Scale),
      ParentWindow, nullptr, Instance(), nullptr);
  if (!Window) throw std::runtime_error("cannot make the control's window");
  SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Form.Font), FALSE);
  return Window;
}

void AddHint(HWND Control, const std::string& Hint) {
  if (!Hint.empty()) FormOf(Control).AddTooltip(Control, Hint);
}
