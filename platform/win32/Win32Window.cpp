#include "Win32Window.h"

#include "platform/Border.h"

TWin32Window* WindowOf(HWND Window) {
  return Window ? static_cast<TWin32Window*>(GetPropW(Window, ControlProperty)) : nullptr;
}

std::vector<TWin32Window*> ControlsOn(HWND Window, std::vector<TWin32Window*> Controls) {
  for (HWND Child = GetWindow(Window, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
    TWin32Window* Control = WindowOf(Child);
    if (Control && Control->HeldHandle() == Child) Controls.push_back(Control);
    Controls = ControlsOn(Child, std::move(Controls));
  }
  return Controls;
}

namespace {
LRESULT HandleHeld(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
  auto* Self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (!Self) {
    const WNDPROC Own = TWin32Window::OwnProcOf(Window);
    if (Msg == WM_NCDESTROY) RemovePropW(Window, OwnProcProperty);
    return CallWindowProcW(Own, Window, Msg, W, L);
  }
  switch (Msg) {
    case WM_COMMAND:
      // Group boxes and combo boxes stand between some controls and the form: each
      // window hands the notifications of its children to the control that sent them.
      if (TWin32Window* Sender = WindowOf(reinterpret_cast<HWND>(L))) Sender->Notified(HIWORD(W));
      break;
    case WM_NCDESTROY:
      Self->Detach(Window);
      return HandleHeld(Window, Msg, W, L);
    default:
      break;
  }
  return Self->Message(Window, Msg, W, L);
}
}  // namespace

// Every message of a held window comes through here, so no exception a handler throws
// crosses the system's frames; a failed message is answered 0.
LRESULT CALLBACK HeldWindowProc(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
  return AtBorder(
      "a window message", [&] { return HandleHeld(Window, Msg, W, L); }, LRESULT(0));
}

std::wstring WindowText(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(
      static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}
