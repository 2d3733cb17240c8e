// The calculator's window as a bare Win32 program: the same controls, geometry, texts,
// hints, font and density, and nothing else: no widget set, no key path, no handlers. It
// is the baseline of StartupWin32Bench.

#include <windows.h>
// clang-format off
#include <commctrl.h>
// clang-format on

#include <cmath>

namespace {
struct TChild {
  const wchar_t* Class;
  const wchar_t* Text;
  const wchar_t* Hint;
  int Parent;  // index of the group box it stands in, or -1 for the form
  RECT Designed;
  DWORD Style;
  DWORD ExStyle;
};

// Left, top, width, height at 120 pixels per inch, as the template has them.
constexpr RECT At(int Left, int Top, int Width, int Height) {
  return {Left, Top, Left + Width, Top + Height};
}

constexpr DWORD Edit = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr const wchar_t* Edit1Hint =
    L"Укажите в этом поле желаемую скорость в долях С (скорости света), например \"0,9\"";
constexpr const wchar_t* Edit2Hint =
    L"Коэффициент замедления времени, увеличения массы, сжатия расстояний для указанной "
    L"скорости";
constexpr TChild Children[] = {
    {L"BUTTON", L"Определение релятивизма субсветовой скорости", nullptr, -1, At(16, 16, 361, 113),
     BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT},
    {L"STATIC", L"Скорость, в долях С", nullptr, 0, At(16, 24, 127, 16), SS_LEFT, 0},
    {L"STATIC", L"Релятивизм", nullptr, 0, At(192, 24, 80, 16), SS_LEFT, 0},
    {L"EDIT", L"", Edit1Hint, 0, At(16, 48, 153, 24), Edit, WS_EX_CLIENTEDGE},
    {L"EDIT", L"", Edit2Hint, 0, At(192, 48, 153, 24), Edit | ES_READONLY, WS_EX_CLIENTEDGE},
    {L"BUTTON", L"Сложение-вычитание субсветовых скоростей", nullptr, -1, At(16, 152, 361, 129),
     BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT},
    {L"STATIC", L"Скорость 1, в долях С", nullptr, 5, At(16, 24, 137, 16), SS_LEFT, 0},
    {L"STATIC", L"Скорость 2, в долях С", nullptr, 5, At(192, 24, 137, 16), SS_LEFT, 0},
    {L"EDIT", L"", nullptr, 5, At(16, 48, 153, 24), Edit, WS_EX_CLIENTEDGE},
    {L"EDIT", L"", nullptr, 5, At(192, 48, 153, 24), Edit, WS_EX_CLIENTEDGE},
    {L"BUTTON", L"Сложить", nullptr, 5, At(104, 88, 75, 25), WS_TABSTOP | WS_DISABLED, 0},
    {L"BUTTON", L"Вычесть", nullptr, 5, At(184, 88, 75, 25), WS_TABSTOP | WS_DISABLED, 0},
    {L"BUTTON", L"О программе", nullptr, -1, At(248, 304, 129, 33), WS_TABSTOP, 0},
    {L"BUTTON", L"Очистить", L"Очищает все поля", -1, At(16, 312, 81, 25), WS_TABSTOP, 0},
    {L"BUTTON", L"Полёт…", L"Время полёта, ускорение и скорость по коэффициенту", -1,
     At(112, 312, 120, 24), WS_TABSTOP, 0},
};

LRESULT CALLBACK FormProc(HWND Window, UINT Msg, WPARAM W, LPARAM L) {
  if (Msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(Window, Msg, W, L);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = FormProc;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = L"BareForm";
  RegisterClassExW(&Class);
  constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  HWND Form = CreateWindowExW(WS_EX_CONTROLPARENT, L"BareForm", L"Кварелон", Style, 858, 149, 1, 1,
                              nullptr, nullptr, Instance, nullptr);
  const UINT Dpi = GetDpiForWindow(Form);
  const auto Scaled = [Dpi](int Pixels) {
    return static_cast<int>(std::lround(Pixels * Dpi / 120.0));
  };
  HFONT Font = CreateFontW(-Scaled(13), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  RECT Frame = {0, 0, Scaled(400), Scaled(359)};
  AdjustWindowRectExForDpi(&Frame, Style, FALSE, WS_EX_CONTROLPARENT, Dpi);
  SetWindowPos(Form, nullptr, Scaled(858), Scaled(149), Frame.right - Frame.left,
               Frame.bottom - Frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  INITCOMMONCONTROLSEX Classes = {sizeof Classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&Classes);
  HWND Tooltip = CreateWindowExW(
      WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Form, nullptr, Instance, nullptr);
  HWND Made[sizeof Children / sizeof Children[0]] = {};
  for (int I = 0; I < static_cast<int>(sizeof Children / sizeof Children[0]); ++I) {
    const TChild& C = Children[I];
    HWND Parent = C.Parent < 0 ? Form : Made[C.Parent];
    Made[I] = CreateWindowExW(
        C.ExStyle, C.Class, C.Text, WS_CHILD | WS_VISIBLE | C.Style, Scaled(C.Designed.left),
        Scaled(C.Designed.top), Scaled(C.Designed.right - C.Designed.left),
        Scaled(C.Designed.bottom - C.Designed.top), Parent, nullptr, Instance, nullptr);
    SendMessageW(Made[I], WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    if (!C.Hint) continue;
    TTTOOLINFOW Tool = {};
    Tool.cbSize = TTTOOLINFOW_V2_SIZE;
    Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    Tool.hwnd = Form;
    Tool.uId = reinterpret_cast<UINT_PTR>(Made[I]);
    Tool.lpszText = const_cast<wchar_t*>(C.Hint);
    SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
  }
  ShowWindow(Form, SW_SHOWNORMAL);
  SetFocus(Made[3]);
  UpdateWindow(Form);
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(Form, &Message)) {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
  DeleteObject(Font);
  return 0;
}
