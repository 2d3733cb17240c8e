#include "Win32Driver.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/win32/Win32Controls.h"

namespace {
std::wstring Wide(std::string_view Utf8) {
  if (Utf8.empty()) return {};
  std::wstring Units(Utf8.size(), L'\0');
  Units.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), Units.data(),
                          static_cast<int>(Units.size()))));
  return Units;
}

// Each unit on its own, lone surrogates included (WC_ERR_INVALID_CHARS is not set, so
// one becomes U+FFFD's bytes).
std::string Utf8(std::wstring_view Units) {
  if (Units.empty()) return {};
  const int Size = WideCharToMultiByte(CP_UTF8, 0, Units.data(), static_cast<int>(Units.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string Bytes(static_cast<std::size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Units.data(), static_cast<int>(Units.size()), Bytes.data(), Size,
                      nullptr, nullptr);
  return Bytes;
}

HWND Handle(const TObject& Control) {
  HWND Window = Win32Handle(Control);
  if (!Window) throw std::invalid_argument("the control has no Win32 window");
  return Window;
}

// The window that takes a control's keys and text: a combo box's edit part.
HWND EditWindow(const TObject& Control) {
  HWND Window = Handle(Control);
  COMBOBOXINFO Info = {};
  Info.cbSize = sizeof Info;
  if (GetComboBoxInfo(Window, &Info) && Info.hwndItem) return Info.hwndItem;
  return Window;
}

std::wstring TextOf(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(
      static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

HWND Focused() {
  HWND Window = GetFocus();
  if (!Window) throw std::logic_error("no window has the focus");
  return Window;
}

// A key and the keys held with it.
struct TKeyStroke {
  WORD VirtualKey;
  std::vector<WORD> Held;
};

TKeyStroke StrokeOf(TKey Key) {
  switch (Key) {
    case TKey::Tab:
      return {VK_TAB, {}};
    case TKey::ShiftTab:
      return {VK_TAB, {VK_SHIFT}};
    case TKey::Enter:
      return {VK_RETURN, {}};
    case TKey::Space:
      return {VK_SPACE, {}};
    case TKey::Escape:
      return {VK_ESCAPE, {}};
    case TKey::Backspace:
      return {VK_BACK, {}};
    case TKey::Delete:
      return {VK_DELETE, {}};
    case TKey::CtrlA:
      return {'A', {VK_CONTROL}};
    case TKey::CtrlV:
      return {'V', {VK_CONTROL}};
    case TKey::CtrlY:
      return {'Y', {VK_CONTROL}};
    case TKey::CtrlZ:
      return {'Z', {VK_CONTROL}};
    case TKey::ShiftInsert:
      return {VK_INSERT, {VK_SHIFT}};
    case TKey::Down:
      return {VK_DOWN, {}};
    case TKey::Up:
      return {VK_UP, {}};
    case TKey::Left:
      return {VK_LEFT, {}};
    case TKey::Right:
      return {VK_RIGHT, {}};
    case TKey::Home:
      return {VK_HOME, {}};
    case TKey::End:
      return {VK_END, {}};
    case TKey::CtrlTab:
      return {VK_TAB, {VK_CONTROL}};
    case TKey::CtrlShiftTab:
      return {VK_TAB, {VK_CONTROL, VK_SHIFT}};
    case TKey::CtrlPageDown:
      return {VK_NEXT, {VK_CONTROL}};
    case TKey::CtrlPageUp:
      return {VK_PRIOR, {VK_CONTROL}};
  }
  throw std::invalid_argument("unknown key");
}

INPUT KeyInput(WORD VirtualKey, bool Up) {
  INPUT Input = {};
  Input.type = INPUT_KEYBOARD;
  Input.ki.wVk = VirtualKey;
  Input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VirtualKey, MAPVK_VK_TO_VSC));
  // The keys of the block between the letters and the number pad.
  constexpr std::array<WORD, 10> Extended = {VK_DELETE, VK_INSERT, VK_DOWN, VK_UP,   VK_LEFT,
                                             VK_RIGHT,  VK_HOME,   VK_END,  VK_NEXT, VK_PRIOR};
  if (std::find(Extended.begin(), Extended.end(), VirtualKey) != Extended.end())
    Input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  if (Up) Input.ki.dwFlags |= KEYEVENTF_KEYUP;
  return Input;
}

TMessageBoxSeen Seen;

BOOL CALLBACK ReadAndCloseMessageBox(HWND Window, LPARAM /*Data*/) {
  wchar_t Class[16] = {};
  GetClassNameW(Window, Class, 16);
  if (std::wstring_view(Class) != L"#32770" || !IsWindowVisible(Window)) return TRUE;
  Seen.Title = Utf8(TextOf(Window));
  // The message box's text is the static control 0xFFFF; its icon a static of its own.
  Seen.Text = Utf8(TextOf(GetDlgItem(Window, 0xFFFF)));
  Seen.Button = Utf8(TextOf(GetDlgItem(Window, IDOK)));
  const HICON Information = LoadIconW(nullptr, IDI_INFORMATION);
  for (HWND Child = GetWindow(Window, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
    if ((GetWindowLongW(Child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) continue;
    Seen.Information =
        reinterpret_cast<HICON>(SendMessageW(Child, STM_GETICON, 0, 0)) == Information;
  }
  PostMessageW(Window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

void CALLBACK LookForMessageBox(HWND /*Window*/, UINT /*Msg*/, UINT_PTR Timer, DWORD /*Time*/) {
  EnumThreadWindows(GetCurrentThreadId(), ReadAndCloseMessageBox, 0);
  if (!Seen.Title.empty()) KillTimer(nullptr, Timer);
}
}  // namespace

void Focus(const TObject& Control) {
  SetFocus(Handle(Control));
  ProcessMessages();
}

// The control's own window or its edit part, not a control on it: a page control's tab row
// holds the focus, not its pages.
bool HasFocus(const TObject& Control) {
  HWND Window = GetFocus();
  return Window && (Window == Handle(Control) || Window == EditWindow(Control));
}

void Type(std::string_view Text) {
  for (const wchar_t Unit : Wide(Text)) {
    PostMessageW(Focused(), WM_CHAR, Unit, 1);
    ProcessMessages();
  }
}

void Press(TKey Key) {
  const TKeyStroke Stroke = StrokeOf(Key);
  std::vector<INPUT> Inputs;
  for (const WORD Held : Stroke.Held) Inputs.push_back(KeyInput(Held, false));
  Inputs.push_back(KeyInput(Stroke.VirtualKey, false));
  Inputs.push_back(KeyInput(Stroke.VirtualKey, true));
  for (auto Held = Stroke.Held.rbegin(); Held != Stroke.Held.rend(); ++Held) {
    Inputs.push_back(KeyInput(*Held, true));
  }
  SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
  ProcessMessages();
}

void PressAlt(wchar_t Key) {
  PostMessageW(Focused(), WM_SYSCHAR, Key, static_cast<LPARAM>(1) << 29);
  ProcessMessages();
}

std::u16string Utf16(std::string_view Utf8) {
  const std::wstring Units = Wide(Utf8);
  return {Units.begin(), Units.end()};
}

void SetClipboard(std::u16string_view Units) {
  if (!OpenClipboard(nullptr)) throw std::runtime_error("cannot open the clipboard");
  EmptyClipboard();
  HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE, (Units.size() + 1) * sizeof(wchar_t));
  auto* Copy = static_cast<wchar_t*>(GlobalLock(Data));
  std::copy(Units.begin(), Units.end(), Copy);
  Copy[Units.size()] = L'\0';
  GlobalUnlock(Data);
  SetClipboardData(CF_UNICODETEXT, Data);
  CloseClipboard();
}

std::string ClipboardUtf8() {
  std::wstring Text;
  if (!OpenClipboard(nullptr)) throw std::runtime_error("cannot open the clipboard");
  if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* Units = static_cast<const wchar_t*>(GlobalLock(Data))) {
      Text = Units;
      GlobalUnlock(Data);
    }
  }
  CloseClipboard();
  return Utf8(Text);
}

void PasteFromMenu(const TObject& Control) {
  SendMessageW(EditWindow(Control), WM_PASTE, 0, 0);
  ProcessMessages();
}

void UndoFromMenu(const TObject& Control) {
  SendMessageW(EditWindow(Control), EM_UNDO, 0, 0);
  ProcessMessages();
}

std::string WindowText(const TObject& Control) {
  return Utf8(TextOf(EditWindow(Control)));
}

std::string CaptionText(HWND Window) {
  return Utf8(TextOf(Window));
}

HWND ParentOf(HWND Window) {
  return GetParent(Window);
}

std::vector<HWND> ChildWindows(const TForm& Form, const wchar_t* ClassName) {
  struct TSearch {
    const wchar_t* ClassName;
    std::vector<HWND> Found;
  } Search{ClassName, {}};
  EnumChildWindows(
      Handle(Form.Window()),
      [](HWND Child, LPARAM Searching) {
        auto& Each = *reinterpret_cast<TSearch*>(Searching);
        wchar_t Name[64] = {};
        GetClassNameW(Child, Name, 64);
        if (lstrcmpiW(Name, Each.ClassName) == 0) Each.Found.push_back(Child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

std::pair<int, int> Selection(const TObject& Control) {
  DWORD Start = 0;
  DWORD End = 0;
  SendMessageW(EditWindow(Control), EM_GETSEL, reinterpret_cast<WPARAM>(&Start),
               reinterpret_cast<LPARAM>(&End));
  return {static_cast<int>(Start), static_cast<int>(End)};
}

bool CanUndo(const TObject& Control) {
  return SendMessageW(EditWindow(Control), EM_CANUNDO, 0, 0) != 0;
}

bool IsEnabled(const TObject& Control) {
  return IsWindowEnabled(Handle(Control));
}

bool IsVisible(const TObject& Control) {
  return IsWindowVisible(Handle(Control));
}

// A drop-down list is a combo box without an edit part.
bool IsReadOnly(const TObject& Control) {
  HWND Window = EditWindow(Control);
  COMBOBOXINFO Info = {};
  Info.cbSize = sizeof Info;
  if (GetComboBoxInfo(Window, &Info)) return true;
  return (GetWindowLongW(Window, GWL_STYLE) & ES_READONLY) != 0;
}

int ChosenItem(const TObject& List) {
  return static_cast<int>(SendMessageW(Handle(List), CB_GETCURSEL, 0, 0));
}

void Activate(const TForm& Form) {
  SetForegroundWindow(Handle(Form.Window()));
  ProcessMessages();
}

bool IsActive(const TForm& Form) {
  HWND Window = Handle(Form.Window());
  return GetActiveWindow() == Window && GetForegroundWindow() == Window;
}

void Click(const TObject& Control) {
  HWND Window = Handle(Control);
  RECT Client;
  GetClientRect(Window, &Client);
  const LPARAM Middle = MAKELPARAM(Client.right / 2, Client.bottom / 2);
  PostMessageW(Window, WM_LBUTTONDOWN, MK_LBUTTON, Middle);
  PostMessageW(Window, WM_LBUTTONUP, 0, Middle);
  ProcessMessages();
}

void ClickTab(const TObject& Pages, int Index) {
  HWND Tabs = Handle(Pages);
  RECT Tab = {};
  if (!SendMessageW(Tabs, TCM_GETITEMRECT, static_cast<WPARAM>(Index),
                    reinterpret_cast<LPARAM>(&Tab)))
    throw std::out_of_range("the page control has no such tab");
  const LPARAM Middle = MAKELPARAM((Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2);
  PostMessageW(Tabs, WM_LBUTTONDOWN, MK_LBUTTON, Middle);
  PostMessageW(Tabs, WM_LBUTTONUP, 0, Middle);
  ProcessMessages();
}

int ShownPage(const TObject& Pages) {
  HWND Tabs = Handle(Pages);
  // The pages are the tab control's windows of their own class, in the order they were made.
  int Shown = -1;
  int Index = 0;
  for (HWND Child = GetWindow(Tabs, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
    wchar_t Class[32] = {};
    GetClassNameW(Child, Class, 32);
    if (std::wstring_view(Class) != L"KvarelonPage") continue;
    if (IsWindowVisible(Child)) {
      if (Shown >= 0) return -1;
      Shown = Index;
    }
    ++Index;
  }
  // The tab drawn as chosen must be the page's.
  return Shown == SendMessageW(Tabs, TCM_GETCURSEL, 0, 0) ? Shown : -1;
}

TMessageBoxSeen AnswerMessageBox(const std::function<void()>& Opening) {
  Seen = {};
  const UINT_PTR Timer = SetTimer(nullptr, 0, 50, LookForMessageBox);
  Opening();
  KillTimer(nullptr, Timer);
  return Seen;
}

bool ShowsHandCursor(const TObject& Control) {
  HWND Window = Handle(Control);
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  SendMessageW(Window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Window),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor() == LoadCursorW(nullptr, IDC_HAND);
}

std::string TooltipText(const TForm& Form, const TObject& Control) {
  HWND Owner = Handle(Form.Window());
  for (HWND Tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); Tip;
       Tip = FindWindowExW(nullptr, Tip, TOOLTIPS_CLASSW, nullptr)) {
    if (GetWindow(Tip, GW_OWNER) != Owner) continue;
    std::array<wchar_t, 1024> Text{};
    TTTOOLINFOW Tool = {};
    Tool.cbSize = TTTOOLINFOW_V2_SIZE;
    Tool.hwnd = Owner;
    Tool.uId = reinterpret_cast<UINT_PTR>(Handle(Control));
    Tool.lpszText = Text.data();
    SendMessageW(Tip, TTM_GETTEXTW, Text.size(), reinterpret_cast<LPARAM>(&Tool));
    return Utf8(Text.data());
  }
  return {};
}

void SendDpiChanged(const TForm& Form, int OldDpi, int Dpi) {
  HWND Window = Handle(Form.Window());
  RECT Frame;
  GetWindowRect(Window, &Frame);
  const RECT Suggested = {Frame.left, Frame.top,
                          Frame.left + MulDiv(Frame.right - Frame.left, Dpi, OldDpi),
                          Frame.top + MulDiv(Frame.bottom - Frame.top, Dpi, OldDpi)};
  SendMessageW(Window, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
  ProcessMessages();
}

bool WindowExists(HWND__* Window) {
  return IsWindow(Window);
}

TRectangle Bounds(const TObject& Control) {
  return Bounds(Handle(Control));
}

TRectangle Bounds(HWND Window) {
  RECT Frame;
  GetWindowRect(Window, &Frame);
  MapWindowPoints(HWND_DESKTOP, GetParent(Window), reinterpret_cast<POINT*>(&Frame), 2);
  return {Frame.left, Frame.top, Frame.right - Frame.left, Frame.bottom - Frame.top};
}

TRectangle ScreenBounds(const TObject& Control) {
  RECT Frame;
  GetWindowRect(Handle(Control), &Frame);
  return {Frame.left, Frame.top, Frame.right - Frame.left, Frame.bottom - Frame.top};
}

int WindowDpi(const TForm& Form) {
  return static_cast<int>(GetDpiForWindow(Handle(Form.Window())));
}

TRectangle WorkArea(const TForm& Form) {
  MONITORINFO Monitor = {};
  Monitor.cbSize = sizeof Monitor;
  GetMonitorInfoW(MonitorFromWindow(Handle(Form.Window()), MONITOR_DEFAULTTONEAREST), &Monitor);
  const RECT& Work = Monitor.rcWork;
  return {Work.left, Work.top, Work.right - Work.left, Work.bottom - Work.top};
}

void MoveTo(const TForm& Form, int Left, int Top) {
  SetWindowPos(Handle(Form.Window()), nullptr, Left, Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ProcessMessages();
}

bool Resizable(const TForm& Form) {
  return (GetWindowLongW(Handle(Form.Window()), GWL_STYLE) & WS_THICKFRAME) != 0;
}

TRectangle ClientArea(const TObject& Control) {
  RECT Client = {};
  GetClientRect(Handle(Control), &Client);
  return {0, 0, Client.right, Client.bottom};
}

TRectangle DisplayArea(const TObject& Pages) {
  RECT Area = {};
  GetClientRect(Handle(Pages), &Area);
  SendMessageW(Handle(Pages), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&Area));
  return {Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top};
}

void ResizeClient(const TForm& Form, int Width, int Height) {
  HWND Window = Handle(Form.Window());
  RECT Frame = {0, 0, Width, Height};
  AdjustWindowRectExForDpi(&Frame, static_cast<DWORD>(GetWindowLongW(Window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(Window, GWL_EXSTYLE)),
                           GetDpiForWindow(Window));
  SetWindowPos(Window, nullptr, 0, 0, Frame.right - Frame.left, Frame.bottom - Frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ProcessMessages();
}

TRectangle SmallestFrame(const TForm& Form) {
  MINMAXINFO Limits = {};
  Limits.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  SendMessageW(Handle(Form.Window()), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Limits));
  return {0, 0, Limits.ptMinTrackSize.x, Limits.ptMinTrackSize.y};
}

bool ShowsScrollBar(const TObject& Control, bool Vertical) {
  SCROLLBARINFO Bar = {};
  Bar.cbSize = sizeof Bar;
  if (!GetScrollBarInfo(Handle(Control), Vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &Bar))
    return false;
  return !(Bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

void TurnWheel(const TObject& Control, int Notches) {
  HWND Window = Handle(Control);
  RECT Frame = {};
  GetWindowRect(Window, &Frame);
  // The wheel's message goes to the window under the pointer, which hands it to its parent
  // when it has no use for it.
  PostMessageW(Window, WM_MOUSEWHEEL, MAKEWPARAM(0, Notches * WHEEL_DELTA),
               MAKELPARAM((Frame.left + Frame.right) / 2, (Frame.top + Frame.bottom) / 2));
  ProcessMessages();
}

bool CaptionFits(const TObject& Control) {
  return CaptionFits(Handle(Control));
}

bool CaptionFits(HWND Window) {
  const std::wstring Caption = TextOf(Window);
  HDC Canvas = GetDC(Window);
  const HGDIOBJ Old =
      SelectObject(Canvas, reinterpret_cast<HGDIOBJ>(SendMessageW(Window, WM_GETFONT, 0, 0)));
  // Drawn as the controls draw their captions: '&' marks an accelerator.
  RECT Size = {};
  DrawTextW(Canvas, Caption.c_str(), static_cast<int>(Caption.size()), &Size,
            DT_CALCRECT | DT_SINGLELINE);
  SelectObject(Canvas, Old);
  ReleaseDC(Window, Canvas);
  RECT Client;
  GetClientRect(Window, &Client);
  return Size.right <= Client.right && Size.bottom <= Client.bottom;
}

long long SendEndSession(const TForm& Form, bool Ending) {
  const LRESULT Answer = SendMessageW(Handle(Form.Window()), WM_ENDSESSION, Ending, 0);
  ProcessMessages();
  return Answer;
}

void PostEndSession(const TForm& Form) {
  PostMessageW(Handle(Form.Window()), WM_ENDSESSION, TRUE, 0);
}

long EndSessionOfProgram(const char* Path) {
  // Wine's drive Z: is the Unix root.
  std::wstring CommandLine = L"\"Z:" + Wide(Path) + L"\"";
  std::replace(CommandLine.begin(), CommandLine.end(), L'/', L'\\');
  STARTUPINFOW Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process = {};
  if (!CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &Startup, &Process)) {
    return -1;
  }
  constexpr DWORD HalfMinute = 30000;
  WaitForInputIdle(Process.hProcess, HalfMinute);
  struct TFound {
    DWORD ProcessId;
    HWND Window;
  } Found = {Process.dwProcessId, nullptr};
  const auto FindForm = [](HWND Window, LPARAM Data) -> BOOL {
    auto& Wanted = *reinterpret_cast<TFound*>(Data);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Window, &Owner);
    wchar_t Class[32] = {};
    GetClassNameW(Window, Class, 32);
    if (Owner != Wanted.ProcessId || std::wstring_view(Class) != L"KvarelonForm" ||
        !IsWindowVisible(Window)) {
      return TRUE;
    }
    Wanted.Window = Window;
    return FALSE;
  };
  for (int Tries = 0; !Found.Window && Tries < 300; ++Tries) {
    EnumWindows(FindForm, reinterpret_cast<LPARAM>(&Found));
    if (!Found.Window) Sleep(100);
  }
  DWORD ExitCode = static_cast<DWORD>(-1);
  DWORD_PTR Answer = 1;
  if (Found.Window &&
      SendMessageTimeoutW(Found.Window, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, HalfMinute, &Answer) &&
      Answer == 0 && WaitForSingleObject(Process.hProcess, HalfMinute) == WAIT_OBJECT_0) {
    GetExitCodeProcess(Process.hProcess, &ExitCode);
  } else {
    TerminateProcess(Process.hProcess, 1);
  }
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return static_cast<long>(ExitCode);
}

void PostClose(const TForm& Form) {
  PostMessageW(Handle(Form.Window()), WM_CLOSE, 0, 0);
}

void WhenIdle(std::function<void()> Action) {
  // The loop hands out timer messages only when nothing is posted and no WM_QUIT waits.
  static std::function<void()> Pending;
  Pending = std::move(Action);
  SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR Timer, DWORD) {
    KillTimer(nullptr, Timer);
    const std::function<void()> Due = std::move(Pending);
    Due();
  });
}

void CloseWhenIdle(const TForm& Form) {
  HWND Closed = Handle(Form.Window());
  WhenIdle([Closed] { PostMessageW(Closed, WM_CLOSE, 0, 0); });
}

void DestroyWindowOf(const TObject& Control) {
  DestroyWindow(Handle(Control));
  ProcessMessages();
}

std::u16string UserSeparator() {
  wchar_t Point[LOCALE_NAME_MAX_LENGTH] = {};
  const int Count =
      GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Point, LOCALE_NAME_MAX_LENGTH);
  return std::u16string(Point, Point + std::max(Count - 1, 0));
}
