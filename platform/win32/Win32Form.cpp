#include <algorithm>
#include <memory>

#include "Win32Control.h"
#include "Win32Controls.h"
#include "Win32Pages.h"
#include "Win32Text.h"
#include "platform/Placement.h"

struct TWin32Session {
  std::function<void()> EndSession;
  HWND MainWindow = nullptr;
};

namespace {
constexpr const wchar_t* FormClass = L"KvarelonForm";
// The program's icon resource, when the build has one.
constexpr int IconResource = 1;

// Whether the system has Face itself with Cyrillic letters, not a stand-in for it: the face a
// Cyrillic font made with that name gets. (Enumerating the font families would tell too, but under
// Wine the first enumeration costs as much as a third of the program's start.)
bool FontExists(const std::wstring& Face) {
  if (Face.empty() || Face.size() >= LF_FACESIZE) return false;
  const HFONT Font =
      CreateFontW(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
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

// The designed face where the system has it with Cyrillic letters: the captions are Russian,
// and a face without them (Wine's MS Sans Serif outside its code page 1251 variant) shows
// bars. Where it is missing, its stand-in may be wider, so a caption of the designed width
// would lose its last letters: Tahoma, the face of Windows' own dialogs since 2000, keeps
// every caption whole, and where even it is missing, the system's dialog face
// "MS Shell Dlg 2" does.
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
  // The caption's small icon, from the resource's small image. Left to RegisterClassExW, it
  // is looked up again from the large icon, which under Wine takes three times as long.
  Class.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IconResource),
                                                IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = FormClass;
  if (!RegisterClassExW(&Class))
    throw std::runtime_error("cannot register the form's window class");
}

// A form's client area: a top-level window with a caption, a system menu and a close
// button, of fixed size unless its template makes it resizable. Esc leaves it open, unless
// its template closes it on Escape; closing it hides it, and Windows activates the window
// behind it.
class TWin32FormWindow final : public TFormWindow, public TWin32Window, public TWin32FormFacts {
 public:
  TWin32FormWindow(const TFormTemplate& Template, std::shared_ptr<TWin32Session> Session)
      : CloseOnEscape(Template.CloseOnEscape),
        FStyle(Template.Resizable ? FixedStyle | WS_THICKFRAME | WS_MAXIMIZEBOX : FixedStyle),
        FSession(std::move(Session)),
        FPixelsPerInch(Template.PixelsPerInch),
        FFontHeight(Template.FontHeight),
        FFontFace(FontFace(Template.FontName)) {
    RegisterFormClass();
    HWND Window = CreateWindowExW(WS_EX_CONTROLPARENT, FormClass,
                                  WideFromCp1251(Template.Caption).c_str(), FStyle, Template.Left,
                                  Template.Top, 1, 1, nullptr, nullptr, Instance(), nullptr);
    if (!Window) throw std::runtime_error("cannot make the form's window");
    Attach(Window);
    Designed = {Template.Left, Template.Top, Template.Left + Template.ClientWidth,
                Template.Top + Template.ClientHeight};
    // The monitor the designed place lies on sets the density.
    const UINT Dpi = GetDpiForWindow(Window);
    SetDensity(Dpi);
    if (Template.ShowHint) {
      FTooltip =
          CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr, Instance(), nullptr);
    }
    const RECT Client = {0, 0, Scaled(Template.ClientWidth, Scale),
                         Scaled(Template.ClientHeight, Scale)};
    RECT Frame = Client;
    // By the style the window was made with, a resizable one's thicker border included.
    AdjustWindowRectExForDpi(&Frame, static_cast<DWORD>(GetWindowLongW(Window, GWL_STYLE)), FALSE,
                             WS_EX_CONTROLPARENT, Dpi);
    PlaceOnWorkArea({Scaled(Template.Left, Scale), Scaled(Template.Top, Scale)},
                    {Client.right, Client.bottom},
                    MarginsAround(ScreenRect(Client), ScreenRect(Frame)));
  }

  ~TWin32FormWindow() override {
    if (HeldHandle()) DestroyWindow(HeldHandle());
    DeleteObject(Font);
  }

  bool Enabled() const override { return IsWindowEnabled(Handle()); }
  void SetEnabled(bool Value) override { EnableWindow(Handle(), Value); }

  // The client area however small the user makes it: a page control anchored to all its
  // sides shrinks with it, and its pages scroll.
  RECT LayoutArea(double /*Scale*/) const override {
    RECT Client = {};
    GetClientRect(Handle(), &Client);
    return Client;
  }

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
    // The control of the chain nearest to From: a page control holds the controls of its
    // pages too.
    auto At = Chain.end();
    for (HWND Holder = From; Holder && At == Chain.end(); Holder = GetParent(Holder)) {
      At = std::find_if(Chain.begin(), Chain.end(), [Holder](const TWin32Window* Control) {
        return Control->HeldHandle() == Holder;
      });
    }
    const std::ptrdiff_t Count = static_cast<std::ptrdiff_t>(Chain.size());
    std::ptrdiff_t Index = At == Chain.end() ? (Backward ? 0 : -1) : At - Chain.begin();
    for (std::ptrdiff_t Step = 0; Step < Count; ++Step) {
      Index = (Index + (Backward ? Count - 1 : 1)) % Count;
      TWin32Window* Control = Chain[static_cast<std::size_t>(Index)];
      if (!IsReachable(Control)) continue;
      HWND Focused = Control->Handle();
      SetFocus(Focused);
      for (HWND Holder = GetParent(Focused); Holder && Holder != Handle();
           Holder = GetParent(Holder)) {
        if (TWin32Window* Container = WindowOf(Holder)) Container->Reveal(Focused);
      }
      Control->FocusedByTab();
      return;
    }
  }

  void AddTooltip(HWND Control, const std::string& Hint) override {
    if (!FTooltip) return;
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
      case WM_SIZE:
        LayOut(Scale);
        break;
      case WM_GETMINMAXINFO:
        if (FStyle & WS_THICKFRAME) {
          // Half the designed size still shows the controls the user is at; the pages
          // scroll to the others. Never more than the work area: Windows holds even a window
          // placed from code to this size.
          const SIZE Least =
              FrameOfClient((Designed.right - Designed.left) / 2,
                          (Designed.bottom - Designed.top) / 2, GetDpiForWindow(Window));
          POINT& Smallest = reinterpret_cast<MINMAXINFO*>(L)->ptMinTrackSize;
          Smallest = {Least.cx, Least.cy};
          MONITORINFO Monitor = {};
          Monitor.cbSize = sizeof Monitor;
          if (GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST), &Monitor)) {
            const RECT& Work = Monitor.rcWork;
            Smallest = {std::min(Smallest.x, Work.right - Work.left),
                        std::min(Smallest.y, Work.bottom - Work.top)};
          }
          return 0;
        }
        break;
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

  const bool CloseOnEscape;

 private:
  const DWORD FStyle;
  static constexpr DWORD FixedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

  // The size of the window whose client area is Width by Height at the template's density,
  // at Dpi pixels per inch.
  SIZE FrameOfClient(int Width, int Height, UINT Dpi) const {
    RECT Frame = {0, 0, Scaled(Width, Scale), Scaled(Height, Scale)};
    AdjustWindowRectExForDpi(&Frame, FStyle, FALSE, WS_EX_CONTROLPARENT, Dpi);
    return {Frame.right - Frame.left, Frame.bottom - Frame.top};
  }

  // Its own flags, not its parents': the form itself may still be hidden.
  // The scale and the font for Dpi pixels per inch.
  void SetDensity(UINT Dpi) {
    Scale = FPixelsPerInch > 0 ? static_cast<double>(Dpi) / FPixelsPerInch : 1.0;
    Font = CreateFontW(-Scaled(FFontHeight, Scale), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, FFontFace.c_str());
  }

  static TScreenRect ScreenRect(const RECT& Rect) {
    return {Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top};
  }

  static bool IsReachable(const TWin32Window* Control) {
    HWND Window = Control->HeldHandle();
    return Window && IsWindowEnabled(Window) && (GetWindowLongW(Window, GWL_STYLE) & WS_VISIBLE);
  }

  // The window's frame at Corner, its client area of Client's size within it by Margins,
  // moved as little as needed to show the whole frame on the work area of the monitor nearest
  // to it; a resizable window larger than that area made as small as needed to fit.
  void PlaceOnWorkArea(TScreenPoint Corner, TScreenSize Client, const TFrameMargins& Margins) {
    const auto FrameAt = [&](TScreenPoint At, TScreenSize Size) {
      return FrameAround({At.X + Margins.Left, At.Y + Margins.Top, Size.Width, Size.Height},
                         Margins);
    };
    TScreenRect Frame = FrameAt(Corner, Client);
    const RECT Wanted = {Frame.Left, Frame.Top, Frame.Left + Frame.Width, Frame.Top + Frame.Height};
    MONITORINFO Monitor = {};
    Monitor.cbSize = sizeof Monitor;
    if (GetMonitorInfoW(MonitorFromRect(&Wanted, MONITOR_DEFAULTTONEAREST), &Monitor)) {
      // Windows places in device pixels: the scale is 1.
      const TScreenRect Work = ScreenRect(Monitor.rcWork);
      const bool Resizable = (GetWindowLongW(Handle(), GWL_STYLE) & WS_THICKFRAME) != 0;
      const TScreenSize Size = OpeningSize(Client, Margins, Work, 1, Resizable);
      Frame = FrameAt(PlacedWhole(FrameAt(Corner, Size), Work, 1), Size);
    }
    SetWindowPos(Handle(), nullptr, Frame.Left, Frame.Top, Frame.Width, Frame.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
      // The controls of a page whose tab is not chosen are out of reach.
      if (GetWindowLongW(Control->Handle(), GWL_STYLE) & WS_VISIBLE)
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

// Whether the focused control asks for the key of Message itself, as a combo box with its
// list dropped down asks for Escape: the dialog manager's question.
bool ControlWantsKey(const MSG& Message) {
  const LRESULT Wants =
      SendMessageW(Message.hwnd, WM_GETDLGCODE, Message.wParam, reinterpret_cast<LPARAM>(&Message));
  return (Wants & (DLGC_WANTMESSAGE | DLGC_WANTALLKEYS)) != 0;
}

// The loop's own keys: Tab and Shift+Tab move along the tab order, Escape closes a form
// whose template says so, Alt with a label's accelerator focuses its control. True when
// the message needs nothing more.
bool HandleFormKey(const MSG& Message) {
  auto* Form = dynamic_cast<TWin32FormWindow*>(WindowOf(GetAncestor(Message.hwnd, GA_ROOT)));
  if (!Form) return false;
  const bool Ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool Alt = GetKeyState(VK_MENU) < 0;
  const bool Shift = GetKeyState(VK_SHIFT) < 0;
  const auto Plain = [Ctrl, Alt] { return !Ctrl && !Alt; };
  if (Message.message == WM_KEYDOWN && Message.wParam == VK_TAB && Plain()) {
    Form->Tab(Message.hwnd, Shift);
    return true;
  }
  if (Message.message == WM_KEYDOWN && Ctrl && !Alt) {
    // The keys that turn the pages of a property sheet.
    const int Steps = Message.wParam == VK_TAB     ? (Shift ? -1 : 1)
                      : Message.wParam == VK_NEXT  ? 1
                      : Message.wParam == VK_PRIOR ? -1
                                                   : 0;
    if (Steps != 0 && TurnPage(Form->Handle(), Message.hwnd, Steps)) return true;
  }
  if (Message.message == WM_KEYDOWN && Message.wParam == VK_ESCAPE && Plain() &&
      Form->CloseOnEscape && !ControlWantsKey(Message)) {
    Form->Close();
    return true;
  }
  if (Message.message == WM_SYSCHAR) {
    for (TWin32Window* Control : ControlsOn(Form->Handle())) {
      if (Control->Accelerate(static_cast<wchar_t>(Message.wParam))) return true;
    }
  }
  return false;
}

void Dispatch(const MSG& Message) {
  if (HandleFormKey(Message) || WheelToPage(Message)) return;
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
