#pragma once
// A control of the Win32 widget set: a window made on a form from a template row.

#include <string>

#include "Win32Window.h"
#include "platform/Controls.h"

// How many lines the drop-down list of a combo box or a drop-down list shows.
constexpr int ComboListLines = 8;

inline RECT DesignedRect(const TControlTemplate& Template, int ExtraHeight) {
  return {Template.Left, Template.Top, Template.Left + Template.Width,
          Template.Top + Template.Height + ExtraHeight};
}

// What a form gives the controls made on it: how many pixels of the screen a pixel of its
// template is, the font they show in, and its tooltips. A form's window is one.
class TWin32FormFacts {
 public:
  virtual ~TWin32FormFacts() = default;
  // Adds Hint as the tooltip of Control, when the form shows hints.
  virtual void AddTooltip(HWND Control, const std::string& Hint) = 0;

  double Scale = 1.0;
  HFONT Font = nullptr;
};

// How many pixels of the screen a pixel of the template is on the form Window is on.
double FormScale(HWND Window);

// A child window of Class at the template's place on Parent (on a TWin32FormFacts), in the
// form's font; ExtraHeight more below it at the design density.
HWND NewChild(TWinControl& Parent, const wchar_t* Class, DWORD Style, DWORD ExStyle,
              const TControlTemplate& Template, int ExtraHeight = 0);
// Adds Hint as the tooltip of Control, when its form shows hints.
void AddHint(HWND Control, const std::string& Hint);

// A control of kind TBase on the window Window, which it takes into its keeping.
template <class TBase>
class TWin32Control : public TBase, public TWin32Window {
 public:
  TWin32Control(HWND Window, const TControlTemplate& Template, bool Focusable,
                int ExtraHeight = 0) {
    Attach(Window);
    Designed = DesignedRect(Template, ExtraHeight);
    DropDown = ExtraHeight;
    TabOrder = Template.TabOrder;
    TakesFocus = Focusable && Template.TabOrder >= 0;
    HandPoint = Template.HandPointCursor;
    Anchors = Template.Anchors;
    if (TWin32Window* Parent = WindowOf(GetParent(Window))) Parent->Adopt(*this);
    // Its parent may have been resized since it was designed.
    if (Anchors.Right || Anchors.Bottom) Place(FormScale(Window));
    AddHint(Window, Template.Hint);
  }

  // The control's own flag, not whether a disabled parent blocks it.
  bool Enabled() const override { return IsWindowEnabled(Handle()); }
  void SetEnabled(bool Value) override { EnableWindow(Handle(), Value); }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    if (Msg == WM_SETCURSOR) return HandCursor(Window, Msg, W, L);
    if (Msg == WM_SIZE && Window == this->HeldHandle()) LayOut(FormScale(Window));
    return TWin32Window::Message(Window, Msg, W, L);
  }
};
