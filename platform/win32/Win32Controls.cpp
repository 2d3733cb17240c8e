#include "Win32Controls.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Win32Text.h"
#include "platform/Placement.h"

struct TWin32Session {
  std::function<void()> EndSession;
  HWND MainWindow = nullptr;
};

namespace {
constexpr const wchar_t* FormClass = L"KvarelonForm";
// The window property that leads from a window to the control object holding it.
constexpr const wchar_t* ControlProperty = L"Kvarelon.Control";
// The window property that keeps a held window's own procedure.
constexpr const wchar_t* OwnProcProperty = L"Kvarelon.OwnProc";
constexpr wchar_t CtrlA = 1;
// The program's icon resource, when the build has one.
constexpr int IconResource = 1;
// How many lines a combo box's drop-down list shows.
constexpr int ComboListLines = 8;

int Scaled(int Pixels, double Scale) {
  return static_cast<int>(std::lround(Pixels * Scale));
}

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

LRESULT CALLBACK HeldWindowProc(HWND Window, UINT Msg, WPARAM W, LPARAM L);

// What every control and form window has: the windows it holds, subclassed so that
// their messages reach it, and known by their ControlProperty. A window destroyed by
// Windows (with its parent, say) is forgotten; destroying the object destroys its window.
//
// The subclassing replaces the window procedure and keeps the object in GWLP_USERDATA,
// so a message reaches its object without a property lookup (SetWindowSubclass looks
// one up for every message, and under Wine each lookup asks the Wine server). A window
// let go keeps the replacement, which then hands everything to the window's own
// procedure: another subclass made since may stand on top of it.
class TWin32Window {
 public:
  TWin32Window() = default;
  TWin32Window(const TWin32Window&) = delete;
  TWin32Window& operator=(const TWin32Window&) = delete;
  virtual ~TWin32Window() {
    // Nothing the windows receive while they die may reach this half-destroyed object.
    HWND Own = FHandle;
    while (!FAttached.empty()) Detach(FAttached.back().Window);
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

  // Handles a message of one of the held windows; by default, as the window's class does.
  virtual LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
    return CallOwnProc(Window, Msg, W, L);
  }
  // A notification (WM_COMMAND) that one of the held windows sent its parent.
  virtual void Notified(WORD /*Code*/) {}
  // Places the control at its designed geometry times Scale, in Font.
  virtual void Rescale(double Scale, HFONT Font) {
    SetWindowPos(Handle(), nullptr, Scaled(Designed.left, Scale), Scaled(Designed.top, Scale),
                 Scaled(Designed.right - Designed.left, Scale),
                 Scaled(Designed.bottom - Designed.top, Scale), SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
  }
  // The focus came by Tab or Shift+Tab.
  virtual void FocusedByTab() {}

  // Stops handling Window's messages; the first window held is the control's own.
  void Detach(HWND Window) {
    SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
    RemovePropW(Window, ControlProperty);
    FAttached.erase(std::remove_if(FAttached.begin(), FAttached.end(),
                                   [Window](const THeld& Held) { return Held.Window == Window; }),
                    FAttached.end());
    if (Window == FHandle) FHandle = nullptr;
  }

  // Window's message handled by the window's own procedure, as before it was held.
  LRESULT CallOwnProc(HWND Window, UINT Msg, WPARAM W, LPARAM L) const {
    for (const THeld& Held : FAttached) {
      if (Held.Window == Window) return CallWindowProcW(Held.OwnProc, Window, Msg, W, L);
    }
    return CallWindowProcW(OwnProcOf(Window), Window, Msg, W, L);
  }

  // The window procedure Window had before it was first held.
  static WNDPROC OwnProcOf(HWND Window) {
    return reinterpret_cast<WNDPROC>(GetPropW(Window, OwnProcProperty));
  }

 protected:
  void Attach(HWND Window) {
    if (!FHandle) FHandle = Window;
    SetPropW(Window, ControlProperty, this);
    const auto Own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Window, GWLP_WNDPROC));
    SetPropW(Window, OwnProcProperty, reinterpret_cast<HANDLE>(Own));
    FAttached.push_back({Window, Own});
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HeldWindowProc));
  }

  LRESULT HandCursor(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
    if (HandPoint && LOWORD(L) == HTCLIENT) {
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
    return CallOwnProc(Window, Msg, W, L);
  }

 private:
  struct THeld {
    HWND Window;
    WNDPROC OwnProc;
  };
  HWND FHandle = nullptr;
  std::vector<THeld> FAttached;
};

TWin32Window* WindowOf(HWND Window) {
  return Window ? static_cast<TWin32Window*>(GetPropW(Window, ControlProperty)) : nullptr;
}

// The controls on Window and on its containers, depth first.
std::vector<TWin32Window*> ControlsOn(HWND Window, std::vector<TWin32Window*> Controls = {}) {
  for (HWND Child = GetWindow(Window, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
    TWin32Window* Control = WindowOf(Child);
    if (Control && Control->HeldHandle() == Child) Controls.push_back(Control);
    Controls = ControlsOn(Child, std::move(Controls));
  }
  return Controls;
}

LRESULT CALLBACK HeldWindowProc(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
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
      return HeldWindowProc(Window, Msg, W, L);
    default:
      break;
  }
  return Self->Message(Window, Msg, W, L);
}

std::wstring WindowText(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(
      static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

// Whether the system has Face itself, not a stand-in for it: the face a font made with
// that name gets. (Enumerating the font families would tell too, but under Wine the first
// enumeration costs as much as a third of the program's start.)
bool FontExists(const std::wstring& Face) {
  if (Face.empty() || Face.size() >= LF_FACESIZE) return false;
  const HFONT Font =
      CreateFontW(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, Face.c_str());
  HDC Screen = GetDC(nullptr);
  const HGDIOBJ Old = SelectObject(Screen, Font);
  wchar_t Chosen[LF_FACESIZE] = {};
  GetTextFaceW(Screen, LF_FACESIZE, Chosen);
  SelectObject(Screen, Old);
  ReleaseDC(nullptr, Screen);
  DeleteObject(Font);
  return CompareStringOrdinal(Chosen, -1, Face.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The designed face where the system has it. Wine lacks "MS Sans Serif" and its stand-in
// for it is wider, so a caption of the designed width would lose its last letters:
// Tahoma, the face of Windows' own dialogs since 2000, keeps every caption whole, and
// where even it is missing, the system's dialog face "MS Shell Dlg 2" does.
std::wstring FontFace(const std::string& Designed) {
  for (const std::wstring& Face : {WideFromCp1251(Designed), std::wstring(L"Tahoma")}) {
    if (FontExists(Face)) return Face;
  }
  return L"MS Shell Dlg 2";
}

void RegisterFormClass() {
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof Class;
  if (GetClassInfoExW(Instance(), FormClass, &Class)) return;
  Class.lpfnWndProc = DefWindowProcW;
  Class.hInstance = Instance();
  Class.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(IconResource));
  if (!Class.hIcon) Class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = FormClass;
  if (!RegisterClassExW(&Class))
    throw std::runtime_error("cannot register the form's window class");
}

// A form's client area: a top-level window with a caption, a system menu and a close
// button, of fixed size. Esc leaves it open; closing it hides it.
class TWin32FormWindow final : public TFormWindow, public TWin32Window {
 public:
  TWin32FormWindow(const TFormTemplate& Template, std::shared_ptr<TWin32Session> Session)
      : FSession(std::move(Session)),
        FPixelsPerInch(Template.PixelsPerInch),
        FFontHeight(Template.FontHeight),
        FFontFace(FontFace(Template.FontName)) {
    RegisterFormClass();
    HWND Window = CreateWindowExW(WS_EX_CONTROLPARENT, FormClass,
                                  WideFromCp1251(Template.Caption).c_str(), Style, Template.Left,
                                  Template.Top, 1, 1, nullptr, nullptr, Instance(), nullptr);
    if (!Window) throw std::runtime_error("cannot make the form's window");
    Attach(Window);
    // The monitor the designed place lies on sets the density.
    const UINT Dpi = GetDpiForWindow(Window);
    SetDensity(Dpi);
    if (Template.ShowHint) {
      FTooltip =
          CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr, Instance(), nullptr);
    }
    RECT Frame = {0, 0, Scaled(Template.ClientWidth, Scale), Scaled(Template.ClientHeight, Scale)};
    AdjustWindowRectExForDpi(&Frame, Style, FALSE, WS_EX_CONTROLPARENT, Dpi);
    PlaceOnWorkArea(Scaled(Template.Left, Scale), Scaled(Template.Top, Scale),
                    Frame.right - Frame.left, Frame.bottom - Frame.top);
  }

  ~TWin32FormWindow() override {
    if (HeldHandle()) DestroyWindow(HeldHandle());
    DeleteObject(Font);
  }

  bool Enabled() const override { return IsWindowEnabled(Handle()); }
  void SetEnabled(bool Value) override { EnableWindow(Handle(), Value); }

  void Show() override {
    HWND Window = Handle();
    // The first control in tab order has the focus when the window first activates.
    if (!FLastFocus) {
      const std::vector<TWin32Window*> Chain = TabChain();
      const auto First = std::find_if(Chain.begin(), Chain.end(), IsReachable);
      if (First != Chain.end()) FLastFocus = (*First)->Handle();
    }
    ShowWindow(Window, SW_SHOWNORMAL);
    SetForegroundWindow(Window);
    if (FLastFocus) SetFocus(FLastFocus);
    UpdateWindow(Window);
  }

  void Close() override { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

  void ShowBeside(const TFormWindow& Anchor) override {
    Show();
    HWND Other = Win32Handle(Anchor);
    RECT Beside;
    RECT Frame;
    MONITORINFO Monitor = {};
    Monitor.cbSize = sizeof Monitor;
    if (!Other || !GetWindowRect(Other, &Beside) || !GetWindowRect(Handle(), &Frame) ||
        !GetMonitorInfoW(MonitorFromWindow(Other, MONITOR_DEFAULTTONEAREST), &Monitor)) {
      return;
    }
    // Windows places in device pixels: the scale is 1.
    const TScreenPoint Corner =
        PlacedBeside(ScreenRect(Beside), ScreenRect(Frame), ScreenRect(Monitor.rcWork), 1);
    SetWindowPos(Handle(), nullptr, Corner.X, Corner.Y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Moves the focus from the control that holds From to the next (or previous) one in
  // the tab order that is enabled and visible, round the end.
  void Tab(HWND From, bool Backward) {
    const std::vector<TWin32Window*> Chain = TabChain();
    if (Chain.empty()) return;
    const auto Holds = [From](const TWin32Window* Control) {
      return Control->HeldHandle() == From || IsChild(Control->HeldHandle(), From);
    };
    const auto At = std::find_if(Chain.begin(), Chain.end(), Holds);
    const std::ptrdiff_t Count = static_cast<std::ptrdiff_t>(Chain.size());
    std::ptrdiff_t Index = At == Chain.end() ? (Backward ? 0 : -1) : At - Chain.begin();
    for (std::ptrdiff_t Step = 0; Step < Count; ++Step) {
      Index = (Index + (Backward ? Count - 1 : 1)) % Count;
      TWin32Window* Control = Chain[static_cast<std::size_t>(Index)];
      if (!IsReachable(Control)) continue;
      SetFocus(Control->Handle());
      Control->FocusedByTab();
      return;
    }
  }

  // Adds Hint as the tooltip of Control, when the form shows hints.
  void AddHint(HWND Control, const std::string& Hint) {
    if (!FTooltip || Hint.empty()) return;
    std::wstring Text = WideFromCp1251(Hint);
    TTTOOLINFOW Tool = {};
    Tool.cbSize = TTTOOLINFOW_V2_SIZE;
    Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    Tool.hwnd = Handle();
    Tool.uId = reinterpret_cast<UINT_PTR>(Control);
    Tool.lpszText = Text.data();
    SendMessageW(FTooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
  }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    switch (Msg) {
      case WM_CLOSE:
        ShowWindow(Window, SW_HIDE);
        if (FSession->MainWindow == Window) PostQuitMessage(0);
        return 0;
      case WM_ENDSESSION:
        if (FSession->EndSession) FSession->EndSession();
        return 0;
      case WM_DPICHANGED: {
        // Moved onto a monitor of another density: every control and the font follow, and
        // the window takes the place Windows suggests.
        const HFONT Old = Font;
        SetDensity(HIWORD(W));
        for (TWin32Window* Control : ControlsOn(Window)) Control->Rescale(Scale, Font);
        DeleteObject(Old);
        const RECT& Suggested = *reinterpret_cast<const RECT*>(L);
        SetWindowPos(Window, nullptr, Suggested.left, Suggested.top,
                     Suggested.right - Suggested.left, Suggested.bottom - Suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_ACTIVATE:
        // As a dialog does: the focus leaves with the window and comes back with it.
        if (LOWORD(W) == WA_INACTIVE) {
          HWND Focus = GetFocus();
          if (IsChild(Window, Focus)) FLastFocus = Focus;
        } else if (FLastFocus && IsWindow(FLastFocus)) {
          SetFocus(FLastFocus);
          return 0;
        }
        break;
      default:
        break;
    }
    return TWin32Window::Message(Window, Msg, W, L);
  }

  double Scale = 1.0;
  HFONT Font = nullptr;

 private:
  static constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

  // Its own flags, not its parents': the form itself may still be hidden.
  // The scale and the font for Dpi pixels per inch.
  void SetDensity(UINT Dpi) {
    Scale = FPixelsPerInch > 0 ? static_cast<double>(Dpi) / FPixelsPerInch : 1.0;
    Font = CreateFontW(-Scaled(FFontHeight, Scale), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, FFontFace.c_str());
  }

  static TScreenRect ScreenRect(const RECT& Rect) {
    return {Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top};
  }

  static bool IsReachable(const TWin32Window* Control) {
    HWND Window = Control->HeldHandle();
    return Window && IsWindowEnabled(Window) && (GetWindowLongW(Window, GWL_STYLE) & WS_VISIBLE);
  }

  // The designed place, moved as little as needed to show the whole window on the
  // work area of the monitor nearest to it.
  void PlaceOnWorkArea(int Left, int Top, int Width, int Height) {
    const RECT Wanted = {Left, Top, Left + Width, Top + Height};
    MONITORINFO Monitor = {};
    Monitor.cbSize = sizeof Monitor;
    if (GetMonitorInfoW(MonitorFromRect(&Wanted, MONITOR_DEFAULTTONEAREST), &Monitor)) {
      const RECT& Work = Monitor.rcWork;
      Left = std::max<int>(Work.left, std::min<int>(Left, Work.right - Width));
      Top = std::max<int>(Work.top, std::min<int>(Top, Work.bottom - Height));
    }
    SetWindowPos(Handle(), nullptr, Left, Top, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The form's controls in tab order: the children of each window by TabOrder, the
  // controls inside a container in the container's place.
  std::vector<TWin32Window*> TabChain() const {
    std::vector<TWin32Window*> Chain;
    CollectTabChain(Handle(), Chain);
    return Chain;
  }

  static void CollectTabChain(HWND Parent, std::vector<TWin32Window*>& Chain) {
    std::vector<TWin32Window*> Children;
    for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
      TWin32Window* Control = WindowOf(Child);
      if (Control && Control->HeldHandle() == Child && Control->TabOrder >= 0)
        Children.push_back(Control);
    }
    std::stable_sort(
        Children.begin(), Children.end(),
        [](const TWin32Window* A, const TWin32Window* B) { return A->TabOrder < B->TabOrder; });
    for (TWin32Window* Control : Children) {
      if (Control->TakesFocus) Chain.push_back(Control);
      CollectTabChain(Control->Handle(), Chain);
    }
  }

  std::shared_ptr<TWin32Session> FSession;
  const int FPixelsPerInch;
  const int FFontHeight;
  const std::wstring FFontFace;
  HWND FTooltip = nullptr;
  HWND FLastFocus = nullptr;
};

HWND ParentHandle(TWinControl& Parent) {
  HWND Window = Win32Handle(Parent);
  if (!Window) throw std::invalid_argument("the parent control has no Win32 window");
  return Window;
}

TWin32FormWindow& FormOf(HWND Window) {
  auto* Form = dynamic_cast<TWin32FormWindow*>(WindowOf(GetAncestor(Window, GA_ROOT)));
  if (!Form) throw std::invalid_argument("the parent control is not on a Win32 form");
  return *Form;
}

RECT DesignedRect(const TControlTemplate& Template, int ExtraHeight) {
  return {Template.Left, Template.Top, Template.Left + Template.Width,
          Template.Top + Template.Height + ExtraHeight};
}

// A child window of Class at the template's place on Parent, in the form's font;
// ExtraHeight more below it at the design density.
HWND NewChild(TWinControl& Parent, const wchar_t* Class, DWORD Style, DWORD ExStyle,
              const TControlTemplate& Template, int ExtraHeight = 0) {
  HWND ParentWindow = ParentHandle(Parent);
  const TWin32FormWindow& Form = FormOf(ParentWindow);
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

// A control of kind TBase on the window Window, which it takes into its keeping.
template <class TBase>
class TWin32Control : public TBase, public TWin32Window {
 public:
  TWin32Control(HWND Window, const TControlTemplate& Template, bool Focusable,
                int ExtraHeight = 0) {
    Attach(Window);
    Designed = DesignedRect(Template, ExtraHeight);
    TabOrder = Template.TabOrder;
    TakesFocus = Focusable && Template.TabOrder >= 0;
    HandPoint = Template.HandPointCursor;
    FormOf(Window).AddHint(Window, Template.Hint);
  }

  // The control's own flag, not whether a disabled parent blocks it.
  bool Enabled() const override { return IsWindowEnabled(Handle()); }
  void SetEnabled(bool Value) override { EnableWindow(Handle(), Value); }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    if (Msg == WM_SETCURSOR) return HandCursor(Window, Msg, W, L);
    return TWin32Window::Message(Window, Msg, W, L);
  }
};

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

  void Rescale(double Scale, HFONT Font) override {
    TWin32Control::Rescale(Scale, Font);
    SizeToText(Handle());
  }
  void SetFocusControl(TControl* Control) override { FFocusControl = Control; }

  // Focuses the focus control when Key is the accelerator that the caption marks with '&'.
  bool Accelerate(wchar_t Key) {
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

  void Notified(WORD Code) override {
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

// A drop-down list on a COMBOBOX with CBS_DROPDOWNLIST. The list tells of the user's choice
// alone (CBN_SELCHANGE), a choice made from code raises nothing; but it tells of an arrow
// key that leaves the choice as it was too, so the choice is compared with the last one.
class TWin32DropDownList final : public TWin32Control<TDropDownList> {
 public:
  using TWin32Control::TWin32Control;

  void SetItems(const std::vector<std::string>& Items) override {
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::string& Item : Items) {
      const std::wstring Text = WideFromCp1251(Item);
      SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text.c_str()));
    }
    FChosen = ItemIndex();
  }
  std::vector<std::string> Items() const override {
    std::vector<std::string> Items;
    const LRESULT Count = SendMessageW(Handle(), CB_GETCOUNT, 0, 0);
    for (LRESULT I = 0; I < Count; ++I) {
      std::wstring Text(static_cast<std::size_t>(SendMessageW(Handle(), CB_GETLBTEXTLEN, I, 0)),
                        L'\0');
      SendMessageW(Handle(), CB_GETLBTEXT, I, reinterpret_cast<LPARAM>(Text.data()));
      Items.push_back(Cp1251FromWide(Text));
    }
    return Items;
  }
  int ItemIndex() const override {
    return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
  }
  void SetItemIndex(int Value) override {
    const LRESULT Count = SendMessageW(Handle(), CB_GETCOUNT, 0, 0);
    SendMessageW(Handle(), CB_SETCURSEL, Value >= 0 && Value < Count ? Value : -1, 0);
    FChosen = ItemIndex();
  }
  void Notified(WORD Code) override {
    if (Code != CBN_SELCHANGE || ItemIndex() == FChosen) return;
    FChosen = ItemIndex();
    Change();
  }

 private:
  int FChosen = -1;  // the item chosen when the list last told of it
};

// Input that edits the EDIT's text or acts on it as it stands.
bool IsEditingInput(UINT Msg) {
  switch (Msg) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
      return true;
    default:
      return false;
  }
}

// The text on the clipboard, up to its first NUL; empty when it holds none.
std::wstring ClipboardText(HWND Owner) {
  std::wstring Text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(Owner)) return Text;
  if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* Units = static_cast<const wchar_t*>(GlobalLock(Data))) {
      const std::size_t Most = GlobalSize(Data) / sizeof(wchar_t);
      Text.assign(Units, wcsnlen(Units, Most));
      GlobalUnlock(Data);
    }
  }
  CloseClipboard();
  return Text;
}

// A box whose text lives in the EDIT Line: the box's own window for an edit box, the
// edit part of a combo box.
//
// A paste is pending at first: the box reports it (Text, SelText, SelStart, SelLength)
// and raises OnChange while the EDIT still holds what it held. A handler that writes the
// text (SetText) replaces the pending text, so the EDIT only ever takes what was
// written. Any other operation on the box, and any input that reaches the EDIT, commits
// the pending text first; so does the return of a handler that left it alone.
//
// Where the EDIT differs from the other widget sets, the box answers for it: WM_SETTEXT
// raises EN_CHANGE even for the same text and puts the caret at the start, so SetText
// compares first, raises the change itself and puts the caret at the end; EM_REPLACESEL
// raises EN_CHANGE even when nothing changed, so ReplaceSelUndoable compares too; the
// EDIT's own limit of 32767 characters is lifted with EM_SETLIMITTEXT(0).
template <class TBase>
class TWin32TextBox final : public TWin32Control<TBase> {
 public:
  TWin32TextBox(HWND Box, HWND Line, const TControlTemplate& Template, int ExtraHeight = 0)
      : TWin32Control<TBase>(Box, Template, true, ExtraHeight), FLine(Line) {
    if (Line != Box) {
      this->Attach(Line);
      FormOf(Box).AddHint(Line, Template.Hint);
    }
    SendMessageW(Line, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(Line, EM_SETREADONLY, Template.ReadOnly, 0);
  }

  std::string Text() const override {
    return FPending ? FPending->Text : Cp1251FromWide(WindowText(Line()));
  }
  void SetText(const std::string& Value) override {
    if (!FPending) {
      if (Value == Text()) return;
      Write(WideFromCp1251(Value));
      this->Change();
      return;
    }
    const bool Differs = Value != FPending->Text;
    // The pending text itself keeps its characters outside the code page.
    const std::wstring Units = Differs ? WideFromCp1251(Value) : PendingWholeText();
    FPending.reset();
    Write(Units);
    if (Differs) this->Change();
  }
  std::string SelText() const override {
    if (FPending) return {};
    const auto [Start, End] = Selection();
    return Cp1251FromWide(WindowText(Line()).substr(Start, End - Start));
  }
  int SelStart() const override {
    return FPending ? FPending->Caret() : static_cast<int>(Selection().first);
  }
  int SelLength() const override {
    if (FPending) return 0;
    const auto [Start, End] = Selection();
    return static_cast<int>(End - Start);
  }
  void SetSelStart(int Value) override {
    CommitPending();
    const int Caret = std::clamp(Value, 0, Length());
    SendMessageW(Line(), EM_SETSEL, static_cast<WPARAM>(Caret), Caret);
  }
  void SetSelLength(int Value) override {
    CommitPending();
    const int Start = SelStart();
    const int End = Start + std::clamp(Value, 0, Length() - Start);
    SendMessageW(Line(), EM_SETSEL, static_cast<WPARAM>(Start), End);
  }
  void SelectAll() override {
    CommitPending();
    SendMessageW(Line(), EM_SETSEL, 0, -1);
  }
  void ReplaceSelUndoable(const std::string& Value) override {
    CommitPending();
    AsOneChange([&] {
      ReplaceSel(WideFromCp1251(Value));
      return 0;
    });
  }
  void ClearUndo() override {
    CommitPending();
    SendMessageW(Line(), EM_EMPTYUNDOBUFFER, 0, 0);
  }

  void Notified(WORD Code) override {
    if (Code == EN_CHANGE && !FQuiet) this->Change();
  }

  void FocusedByTab() override { SendMessageW(Line(), EM_SETSEL, 0, -1); }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    if (Window != FLine) return TWin32Control<TBase>::Message(Window, Msg, W, L);
    if (IsEditingInput(Msg)) CommitPending();
    switch (Msg) {
      case WM_CHAR:
      case WM_IME_CHAR: {
        const std::optional<wchar_t> Unit = Typed(static_cast<wchar_t>(W));
        if (!Unit) return 0;
        // The classic EDIT has no Ctrl+A, which users of current Windows expect.
        if (*Unit == CtrlA) {
          SendMessageW(Window, EM_SETSEL, 0, -1);
          return 0;
        }
        return this->CallOwnProc(Window, WM_CHAR, *Unit, L);
      }
      case WM_KEYDOWN:
        // Ctrl+A selects all when its character has passed OnKeyPress, not before: Wine's
        // EDIT of common controls 6 would select all on the key itself.
        if (W == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) return 0;
        break;
      case WM_PASTE:
        if (!Editable()) break;
        Paste();
        return 0;
      case WM_UNDO:
      case EM_UNDO:
        return AsOneChange([&] { return TWin32Control<TBase>::Message(Window, Msg, W, L); });
      default:
        break;
    }
    return TWin32Control<TBase>::Message(Window, Msg, W, L);
  }

 private:
  // Start and Count of the EDIT's text replaced by Units; Text is the whole text as it
  // will be, in code page 1251.
  struct TPendingText {
    int Start;
    int Count;
    std::wstring Units;
    std::string Text;
    int Caret() const { return Start + static_cast<int>(Units.size()); }
  };

  HWND Line() const {
    this->Handle();  // the edit part goes with the combo box
    return FLine;
  }
  int Length() const { return GetWindowTextLengthW(Line()); }
  bool Editable() const { return !(GetWindowLongW(FLine, GWL_STYLE) & ES_READONLY); }

  std::pair<std::size_t, std::size_t> Selection() const {
    DWORD Start = 0;
    DWORD End = 0;
    SendMessageW(Line(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start),
                 reinterpret_cast<LPARAM>(&End));
    return {Start, End};
  }

  // The unit that goes on to the EDIT after OnKeyPress has judged Unit as its byte:
  // Unit itself when the key came back unchanged, so characters outside the code page
  // survive; none for code 0.
  std::optional<wchar_t> Typed(wchar_t Unit) {
    if (!Editable() || !this->OnKeyPress) return Unit;
    const char Byte = Cp1251FromWideChar(Unit);
    char Key = Byte;
    this->OnKeyPress(this, Key);
    if (Key == 0) return std::nullopt;
    return Key == Byte ? Unit : WideCharFromCp1251(Key);
  }

  // As the EDIT's own paste: the clipboard's text over the selection; nothing when
  // both are empty.
  void Paste() {
    CommitPending();
    std::wstring Units = ClipboardText(FLine);
    const auto [Start, End] = Selection();
    if (Units.empty() && Start == End) return;
    const std::wstring Before = WindowText(Line());
    std::string Whole;
    Whole.reserve(Before.size() - (End - Start) + Units.size());
    AppendCp1251(Whole, std::wstring_view(Before).substr(0, Start));
    AppendCp1251(Whole, Units);
    AppendCp1251(Whole, std::wstring_view(Before).substr(End));
    // Moved, not copied: a paste may be megabytes.
    FPending = TPendingText{static_cast<int>(Start), static_cast<int>(End - Start),
                            std::move(Units), std::move(Whole)};
    this->Change();
    CommitPending();
  }

  // As one undoable step, like the EDIT's own paste; the box has raised its change already.
  void CommitPending() {
    if (!FPending) return;
    const TPendingText Pending = std::move(*FPending);
    FPending.reset();
    Quietly([&] {
      SendMessageW(FLine, EM_SETSEL, static_cast<WPARAM>(Pending.Start),
                   Pending.Start + Pending.Count);
      ReplaceSel(Pending.Units);
    });
  }

  // The whole text as the pending replacement leaves it, in code units.
  std::wstring PendingWholeText() const {
    return WindowText(FLine).replace(static_cast<std::size_t>(FPending->Start),
                                     static_cast<std::size_t>(FPending->Count), FPending->Units);
  }

  // As a step of the user's undo of its own: the EDIT would merge an insertion that
  // continues the last one (typed characters, say) into that step. Its undo has one
  // level, so emptying it first loses nothing undo could still reach.
  void ReplaceSel(const std::wstring& Units) {
    SendMessageW(Line(), EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(Line(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Units.c_str()));
  }

  // The text from code: caret at the end, nothing left to undo, no change raised.
  void Write(const std::wstring& Units) {
    Quietly([&] {
      SetWindowTextW(Line(), Units.c_str());
      SendMessageW(FLine, EM_SETSEL, Units.size(), static_cast<LPARAM>(Units.size()));
      SendMessageW(FLine, EM_EMPTYUNDOBUFFER, 0, 0);
    });
  }

  // Wine's EDIT undoes a replacement in two steps, each with its EN_CHANGE, the first
  // with a text that never stood: the box raises one change for the whole.
  template <class TEditing>
  LRESULT AsOneChange(TEditing Editing) {
    const std::wstring Before = WindowText(FLine);
    LRESULT Result = 0;
    Quietly([&] { Result = Editing(); });
    if (WindowText(FLine) != Before) this->Change();
    return Result;
  }

  template <class TWrite>
  void Quietly(TWrite Edit) {
    const bool Was = FQuiet;
    FQuiet = true;
    Edit();
    FQuiet = Was;
  }

  HWND FLine;
  std::optional<TPendingText> FPending;
  bool FQuiet = false;
};

// The loop's own keys: Tab and Shift+Tab move along the tab order, Alt with a label's
// accelerator focuses its control. True when the message needs nothing more.
bool HandleFormKey(const MSG& Message) {
  auto* Form = dynamic_cast<TWin32FormWindow*>(WindowOf(GetAncestor(Message.hwnd, GA_ROOT)));
  if (!Form) return false;
  if (Message.message == WM_KEYDOWN && Message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
      GetKeyState(VK_MENU) >= 0) {
    Form->Tab(Message.hwnd, GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  if (Message.message == WM_SYSCHAR) {
    for (TWin32Window* Control : ControlsOn(Form->Handle())) {
      auto* Label = dynamic_cast<TWin32Label*>(Control);
      if (Label && Label->Accelerate(static_cast<wchar_t>(Message.wParam))) return true;
    }
  }
  return false;
}

void Dispatch(const MSG& Message) {
  if (HandleFormKey(Message)) return;
  TranslateMessage(&Message);
  DispatchMessageW(&Message);
}
}  // namespace

TWin32WidgetSet::TWin32WidgetSet() : FSession(std::make_shared<TWin32Session>()) {}

TWin32WidgetSet::~TWin32WidgetSet() = default;

void TWin32WidgetSet::OnEndSession(std::function<void()> Handler) {
  FSession->EndSession = std::move(Handler);
}

void TWin32WidgetSet::SetMainForm(TForm* Form) {
  FSession->MainWindow = Form ? Win32Handle(Form->Window()) : nullptr;
}

std::unique_ptr<TFormWindow> TWin32WidgetSet::NewFormWindow(const TFormTemplate& Template) {
  return std::make_unique<TWin32FormWindow>(Template, FSession);
}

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
  HWND Edit = NewChild(Parent, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, Template);
  return std::make_unique<TWin32TextBox<TEdit>>(Edit, Edit, Template);
}

std::unique_ptr<TComboBox> TWin32WidgetSet::NewComboBox(TWinControl& Parent,
                                                        const TControlTemplate& Template) {
  // Without CBS_AUTOHSCROLL the edit part would take no more text than it can show.
  const int ListHeight = ComboListLines * Template.Height;
  HWND Combo =
      NewChild(Parent, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
               Template, ListHeight);
  COMBOBOXINFO Info = {};
  Info.cbSize = sizeof Info;
  if (!GetComboBoxInfo(Combo, &Info) || !Info.hwndItem) {
    DestroyWindow(Combo);
    throw std::runtime_error("the combo box has no edit part");
  }
  return std::make_unique<TWin32TextBox<TComboBox>>(Combo, Info.hwndItem, Template, ListHeight);
}

std::unique_ptr<TButton> TWin32WidgetSet::NewButton(TWinControl& Parent,
                                                    const TControlTemplate& Template) {
  HWND Button = NewChild(Parent, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0, Template);
  return std::make_unique<TWin32Button>(Button, Template, true);
}

std::unique_ptr<TDropDownList> TWin32WidgetSet::NewDropDownList(TWinControl& Parent,
                                                                const TControlTemplate& Template) {
  const int ListHeight = ComboListLines * Template.Height;
  HWND List = NewChild(Parent, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                       Template, ListHeight);
  return std::make_unique<TWin32DropDownList>(List, Template, true, ListHeight);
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

int RunMessageLoop() {
  MSG Message;
  BOOL Got;
  while ((Got = GetMessageW(&Message, nullptr, 0, 0)) != 0) {
    if (Got == -1) return 1;
    Dispatch(Message);
  }
  return static_cast<int>(Message.wParam);
}

void ProcessMessages() {
  MSG Message;
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (Message.message == WM_QUIT) {
      // Left for the loop that waits for it.
      PostQuitMessage(static_cast<int>(Message.wParam));
      return;
    }
    Dispatch(Message);
  }
}

HWND__* Win32Handle(const TObject& Control) {
  const auto* Window = dynamic_cast<const TWin32Window*>(&Control);
  return Window ? Window->HeldHandle() : nullptr;
}
