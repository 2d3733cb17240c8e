#include "Win32Window.h"

#include <algorithm>
#include <unordered_map>

#include "platform/Border.h"

namespace {
struct THeldWindow {
  TWin32Window* Control = nullptr;  // nullptr once the control has let the window go
  WNDPROC OwnProc = nullptr;        // the procedure the window had before it was first held
};

// Every window held since it was made, until it is destroyed. The widget set runs on
// one thread. Never destroyed itself: a window may outlive the program's static objects.
std::unordered_map<HWND, THeldWindow>& HeldWindows() {
  static auto* Table = new std::unordered_map<HWND, THeldWindow>;
  return *Table;
}
}  // namespace

TWin32Window* WindowOf(HWND Window) {
  const auto Held = HeldWindows().find(Window);
  return Held == HeldWindows().end() ? nullptr : Held->second.Control;
}

void TWin32Window::Attach(HWND Window) {
  if (!FHandle) FHandle = Window;
  FAttached.push_back(Window);
  const auto [Held, New] = HeldWindows().try_emplace(Window);
  Held->second.Control = this;
  if (!New) return;  // held before and let go: the replacement still stands
  Held->second.OwnProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Window, GWLP_WNDPROC));
  SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HeldWindowProc));
}

void TWin32Window::Detach(HWND Window) {
  const auto Held = HeldWindows().find(Window);
  if (Held != HeldWindows().end()) Held->second.Control = nullptr;
  FAttached.erase(std::remove(FAttached.begin(), FAttached.end(), Window), FAttached.end());
  if (Window == FHandle) FHandle = nullptr;
}

LRESULT TWin32Window::CallOwnProc(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
  const auto Held = HeldWindows().find(Window);
  const WNDPROC Own = Held == HeldWindows().end() ? DefWindowProcW : Held->second.OwnProc;
  return CallWindowProcW(Own, Window, Msg, W, L);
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
  TWin32Window* Self = WindowOf(Window);
  if (!Self) {
    const LRESULT Result = TWin32Window::CallOwnProc(Window, Msg, W, L);
    if (Msg == WM_NCDESTROY) HeldWindows().erase(Window);
    return Result;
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
