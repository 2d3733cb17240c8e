#pragma once
// What every window of the Win32 widget set stands on: the windows a control or form
// holds, subclassed so that their messages reach it through one window procedure, which
// is the exception border of the whole set.

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Controls.h"

inline int Scaled(int Pixels, double Scale) {
  return static_cast<int>(std::lround(Pixels * Scale));
}

inline HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

LRESULT CALLBACK HeldWindowProc(HWND Window, UINT Msg, WPARAM W, LPARAM L);

// What every control and form window has: the windows it holds, subclassed so that
// their messages reach it, and known to WindowOf. A window destroyed by Windows (with its
// parent, say) is forgotten; destroying the object destroys its window.
//
// The subclassing replaces the window procedure. Which object holds a window, and the
// procedure the window had before, are kept in the program's own table, not in window
// properties or window words: under Wine each property read or written and each window
// word written is a request to the Wine server, and the main window made a hundred of
// them before it showed (SetWindowSubclass, besides, reads a property for every message).
// A window let go keeps the replacement, which then hands everything to the window's own
// procedure: another subclass made since may stand on top of it.
class TWin32Window {
 public:
  TWin32Window() = default;
  TWin32Window(const TWin32Window&) = delete;
  TWin32Window& operator=(const TWin32Window&) = delete;
  virtual ~TWin32Window() {
    // Nothing the windows receive while they die may reach this half-destroyed object.
    HWND Own = FHandle;
    while (!FAttached.empty()) Detach(FAttached.back());
    if (Own) DestroyWindow(Own);
  }

  HWND HeldHandle() const { return FHandle; }
  HWND Handle() const {
    if (!FHandle) throw std::logic_error("the control's window has been destroyed");
    return FHandle;
  }

  // Where a form's tab order puts this control among its parent's children; -1 when
  // it takes no focus.
  int TabOrder = -1;
  bool TakesFocus = false;
  bool HandPoint = false;
  // Place and size on the parent at the template's density.
  RECT Designed = {};
  // How much of Designed's height, at the bottom, is a combo box's list when dropped down.
  LONG DropDown = 0;
  // The sides of its parent whose distance the control keeps when the parent is resized.
  TAnchors Anchors;

  // Handles a message of one of the held windows; by default, as the window's class does.
  virtual LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
    return CallOwnProc(Window, Msg, W, L);
  }
  // A notification that one of the held windows sent its parent: the code of a WM_COMMAND
  // or of a WM_NOTIFY.
  virtual void Notified(UINT /*Code*/) {}
  // Places the control as Place does, in Font.
  virtual void Rescale(double Scale, HFONT Font) {
    Place(Scale);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
  }
  // Places the control on its parent: its designed geometry times Scale within the parent's
  // layout area, moved or stretched with the sides of it that its anchors name.
  virtual void Place(double Scale);
  // The size of the client area that the children were designed on, at the template's
  // density.
  virtual SIZE DesignedClient() const {
    return {Designed.right - Designed.left, Designed.bottom - Designed.top};
  }
  // Where the designed client area lies now, in client pixels: by default as large as the
  // client area, but never smaller than designed times Scale, so that no child shrinks below
  // its designed size or moves over its neighbours.
  virtual RECT LayoutArea(double Scale) const;
  // Places again the children that follow a side of this window other than the left and
  // top one, after the window's size changed.
  void LayOut(double Scale);
  // Child, a control, has just been made on this window.
  virtual void Adopt(const TWin32Window& /*Child*/) {}
  // Brings Descendant, which has just taken the focus, into view where this window shows
  // only part of its children.
  virtual void Reveal(HWND /*Descendant*/) {}
  // The focus came by Tab or Shift+Tab.
  virtual void FocusedByTab() {}
  // Focuses the control a label leads to when Key is the label's accelerator; true then.
  virtual bool Accelerate(wchar_t /*Key*/) { return false; }

  // Stops handling Window's messages; the first window held is the control's own.
  void Detach(HWND Window);

  // Window's message handled by the window's own procedure, as before it was held.
  static LRESULT CallOwnProc(HWND Window, UINT Msg, WPARAM W, LPARAM L);

 protected:
  void Attach(HWND Window);

  LRESULT HandCursor(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
    if (HandPoint && LOWORD(L) == HTCLIENT) {
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
    return CallOwnProc(Window, Msg, W, L);
  }

 private:
  HWND FHandle = nullptr;
  std::vector<HWND> FAttached;
};

// The object holding Window, or nullptr.
TWin32Window* WindowOf(HWND Window);
// The controls on Window and on its containers, depth first.
std::vector<TWin32Window*> ControlsOn(HWND Window, std::vector<TWin32Window*> Controls = {});
std::wstring WindowText(HWND Window);
