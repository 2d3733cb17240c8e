#include "Win32Controls.h"

#include <algorithm>
#include <cwctype>

#include "Win32Control.h"
#include "Win32Text.h"
#include "Win32TextBox.h"

namespace {
// A group box that stands as the parent of its controls, which a dialog's group box
// never does: the BUTTON paints no background and answers its children's colour
// questions with nothing, so the box fills itself and hands those questions to its parent.
class TWin32GroupBox final : public TWin32Control<TGroupBox> {
 public:
  using TWin32Control::TWin32Control;

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    switch (Msg) {
      case WM_ERASEBKGND: {
        RECT Client;
        GetClientRect(Window, &Client);
        FillRect(reinterpret_cast<HDC>(W), &Client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
      }
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLOREDIT:
        return SendMessageW(GetParent(Window), Msg, W, L);
      default:
        return TWin32Control::Message(Window, Msg, W, L);
    }
  }
};

// Sized by its text, as the template's sizes were measured at design.
void SizeToText(HWND Label) {
  HDC Canvas = GetDC(Label);
  const HGDIOBJ Old =
      SelectObject(Canvas, reinterpret_cast<HGDIOBJ>(SendMessageW(Label, WM_GETFONT, 0, 0)));
  RECT Bounds = {};
  const std::wstring Caption = WindowText(Label);
  DrawTextW(Canvas, Caption.c_str(), static_cast<int>(Caption.size()), &Bounds, DT_CALCRECT);
  SelectObject(Canvas, Old);
  ReleaseDC(Label, Canvas);
  SetWindowPos(Label, nullptr, 0, 0, Bounds.right, Bounds.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class TWin32Label final : public TWin32Control<TLabel> {
 public:
  TWin32Label(HWND Label, const TControlTemplate& Template)
      : TWin32Control(Label, Template, false) {
    SizeToText(Label);
  }

  // Moved with its parent's sides, it keeps the size of its text.
  void Place(double Scale) override {
    TWin32Control::Place(Scale);
    SizeToText(Handle());
  }
  void Rescale(double Scale, HFONT Font) override {
    TWin32Control::Rescale(Scale, Font);
    SizeToText(Handle());
  }
  void SetFocusControl(TControl* Control) override { FFocusControl = Control; }
  void SetCaption(const std::string& Value) override {
    SetWindowTextW(Handle(), WideFromCp1251(Value).c_str());
    SizeToText(Handle());
  }

  // Focuses the focus control when Key is the accelerator that the caption marks with '&'.
  bool Accelerate(wchar_t Key) override {
    if (!FFocusControl) return false;
    const std::wstring Caption = WindowText(Handle());
    const std::size_t At = Caption.find(L'&');
    if (At == std::wstring::npos || At + 1 >= Caption.size() ||
        std::towupper(Caption[At + 1]) != std::towupper(Key)) {
      return false;
    }
    HWND Target = Win32Handle(*FFocusControl);
    if (!Target) return false;
    SetFocus(Target);
    return true;
  }

 private:
  TControl* FFocusControl = nullptr;
};

class TWin32Button final : public TWin32Control<TButton> {
 public:
  using TWin32Control::TWin32Control;

  void Notified(UINT Code) override {
    if (Code == BN_CLICKED) Click();
  }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    // Space clicks a focused button by the BUTTON's own handling; Enter does here, as
    // it does in a dialog, which this window is not.
    if (Msg == WM_KEYDOWN && W == VK_RETURN) {
      Click();
      return 0;
    }
    return TWin32Control::Message(Window, Msg, W, L);
  }
};
}  // namespace

std::unique_ptr<TGroupBox> TWin32WidgetSet::NewGroupBox(TWinControl& Parent,
                                                        const TControlTemplate& Template) {
  HWND Box =
      NewChild(Parent, WC_BUTTONW, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, Template);
  return std::make_unique<TWin32GroupBox>(Box, Template, false);
}

std::unique_ptr<TLabel> TWin32WidgetSet::NewLabel(TWinControl& Parent,
                                                  const TControlTemplate& Template) {
  HWND Label = NewChild(Parent, WC_STATICW, SS_LEFT, 0, Template);
  return std::make_unique<TWin32Label>(Label, Template);
}

std::unique_ptr<TEdit> TWin32WidgetSet::NewEdit(TWinControl& Parent,
                                                const TControlTemplate& Template) {
  return NewWin32Edit(Parent, Template);
}

std::unique_ptr<TComboBox> TWin32WidgetSet::NewComboBox(TWinControl& Parent,
                                                        const TControlTemplate& Template) {
  return NewWin32ComboBox(Parent, Template);
}

std::unique_ptr<TButton> TWin32WidgetSet::NewButton(TWinControl& Parent,
                                                    const TControlTemplate& Template) {
  HWND Button = NewChild(Parent, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0, Template);
  return std::make_unique<TWin32Button>(Button, Template, true);
}

void TWin32WidgetSet::SetClipboardText(const std::string& Text) {
  std::wstring Units;
  for (const wchar_t Unit : WideFromCp1251(WithLfBreaks(Text))) {
    if (Unit == L'\n') Units += L'\r';
    Units += Unit;
  }
  // The clipboard keeps data only from an owner window: the active one.
  if (!OpenClipboard(GetActiveWindow())) return;
  EmptyClipboard();
  if (HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE, (Units.size() + 1) * sizeof(wchar_t))) {
    auto* Copy = static_cast<wchar_t*>(GlobalLock(Data));
    std::copy(Units.begin(), Units.end(), Copy);
    Copy[Units.size()] = L'\0';
    GlobalUnlock(Data);
    if (!SetClipboardData(CF_UNICODETEXT, Data)) GlobalFree(Data);
  }
  CloseClipboard();
}

void TWin32WidgetSet::ShowInformation(const std::string& Text) {
  MessageBoxW(GetActiveWindow(), WideFromCp1251(WithLfBreaks(Text)).c_str(), L"Информация",
              MB_OK | MB_ICONINFORMATION);
}

HWND__* Win32Handle(const TObject& Control) {
  const auto* Window = dynamic_cast<const TWin32Window*>(&Control);
  return Window ? Window->HeldHandle() : nullptr;
}
