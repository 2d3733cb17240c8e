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

namespace {
// Where a child spans along one side of its parent: from the near end of the parent's layout
// area, at its designed distance; kept at its designed distance from the far end too where
// it follows that end, stretched when it keeps both.
struct TSpan {
  int Start;
  int Size;
};
TSpan SpanOn(LONG Near, LONG Far, bool KeepsNear, bool KeepsFar, LONG AreaNear, LONG AreaFar,
             LONG Room, double Scale) {
  TSpan Span = {static_cast<int>(AreaNear) + Scaled(Near, Scale), Scaled(Far - Near, Scale)};
  if (!KeepsFar) return Span;
  const int End = static_cast<int>(AreaFar) - Scaled(Room - Far, Scale);
  if (KeepsNear) {
    Span.Size = std::max(End - Span.Start, 0);
  } else {
    Span.Start = End - Span.Size;
  }
  return Span;
}
}  // namespace

void TWin32Window::Place(double Scale) {
  HWND Window = Handle();
  const TWin32Window* Parent = WindowOf(GetParent(Window));
  // A parent the set does not hold has no layout of its own: the control stays as designed.
  const RECT Area = Parent ? Parent->LayoutArea(Scale) : RECT{};
  const SIZE Room = Parent ? Parent->DesignedClient() : SIZE{};
  const bool Follows = Parent != nullptr;
  const TSpan Across = SpanOn(Designed.left, Designed.right, Anchors.Left, Follows && Anchors.Right,
                              Area.left, Area.right, Room.cx, Scale);
  const TSpan Down = SpanOn(Designed.top, Designed.bottom, Anchors.Top, Follows && Anchors.Bottom,
                            Area.top, Area.bottom, Room.cy, Scale);
  SetWindowPos(Window, nullptr, Across.Start, Down.Start, Across.Size, Down.Size,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT TWin32Window::LayoutArea(double Scale) const {
  RECT Client = {};
  GetClientRect(Handle(), &Client);
  const SIZE Room = DesignedClient();
  return {0, 0, std::max<LONG>(Client.right, Scaled(Room.cx, Scale)),
          std::max<LONG>(Client.bottom, Scaled(Room.cy, Scale))};
}

void TWin32Window::LayOut(double Scale) {
  // The others keep their place: a scroll moves them with the window's contents, a change
  // of density rescales every control.
  for (HWND Child = GetWindow(Handle(), GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
    TWin32Window* Control = WindowOf(Child);
    if (Control && Control->HeldHandle() == Child &&
        (Control->Anchors.Right || Control->Anchors.Bottom)) {
      Control->Place(Scale);
    }
  }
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
    case WM_NOTIFY: {
      // Likewise for the common controls' notifications: a tab control's, say.
      const auto& Header = *reinterpret_cast<const NMHDR*>(L);
      if (TWin32Window* Sender = WindowOf(Header.hwndFrom)) Sender->Notified(Header.code);
      break;
    }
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
