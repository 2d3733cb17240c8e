#include "Win32Pages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Win32Control.h"
#include "Win32Controls.h"
#include "Win32Text.h"

namespace {
constexpr const wchar_t* PageClass = L"KvarelonPage";
// How far a line of a page's scroll bar moves it, at the template's density: about one row
// of controls.
constexpr int ScrollLine = 24;

void RegisterPageClass() {
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof Class;
  if (GetClassInfoExW(Instance(), PageClass, &Class)) return;
  Class.lpfnWndProc = DefWindowProcW;
  Class.hInstance = Instance();
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The face colour, in which the tab control draws its body under the classic look (the
  // one Wine shows), so the page and the frame around it are of one piece.
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = PageClass;
  if (!RegisterClassExW(&Class))
    throw std::runtime_error("cannot register the page's window class");
}

// The part of Client, a tab control's client area, below its tabs and inside its frame.
RECT DisplayArea(HWND Tabs, RECT Client) {
  SendMessageW(Tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&Client));
  return Client;
}

// How far to scroll along one side so that the span from Near to Far shows within the
// first Size pixels: its near end first, where it is larger than them.
LONG ScrollInto(LONG Near, LONG Far, LONG Size) {
  if (Near < 0) return Near;
  if (Far > Size) return std::min(Far - Size, Near);
  return 0;
}

// A page: a window of its own class on the tab control, filling its display area. Its
// controls lie on it as designed; where the page is smaller than they need, it shows scroll
// bars, and the bars, the wheel and the focus moving by Tab scroll them together
// (ScrollWindowEx moves the child windows).
class TWin32TabSheet final : public TWin32Control<TTabSheet> {
 public:
  // DesignedArea is the display area of the page control as designed.
  TWin32TabSheet(HWND Page, const TControlTemplate& Template, int Index, SIZE DesignedArea)
      : TWin32Control(Page, Template, false) {
    // The tab order walks into a page in the order of the tabs; only a shown one counts.
    TabOrder = Index;
    Anchors = {true, true, true, true};
    Designed = {0, 0, DesignedArea.cx, DesignedArea.cy};
    Place(FormScale(Page));
  }

  // The page control's display area, whatever the designed geometry.
  void Place(double /*Scale*/) override {
    HWND Tabs = GetParent(Handle());
    RECT Client = {};
    GetClientRect(Tabs, &Client);
    const RECT Area = DisplayArea(Tabs, Client);
    SetWindowPos(Handle(), nullptr, Area.left, Area.top, Area.right - Area.left,
                 Area.bottom - Area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowScrollBars();
  }

  // The designed display area, or the controls' reach where it is larger.
  SIZE DesignedClient() const override {
    const SIZE Needed = Reach();
    return {std::max(Designed.right, Needed.cx), std::max(Designed.bottom, Needed.cy)};
  }

  void Adopt(const TWin32Window& Child) override {
    const SIZE Before = Reach();
    FReach = {std::min(FReach.left, Child.Designed.left), std::min(FReach.top, Child.Designed.top),
              std::max(FReach.right, Child.Designed.right),
              std::max(FReach.bottom, Child.Designed.bottom - Child.DropDown)};
    const SIZE After = Reach();
    if (After.cx != Before.cx || After.cy != Before.cy) ShowScrollBars();
  }

  RECT LayoutArea(double Scale) const override {
    RECT Area = TWin32Control::LayoutArea(Scale);
    OffsetRect(&Area, -FOffset.x, -FOffset.y);
    return Area;
  }

  void Reveal(HWND Descendant) override {
    RECT Shown = {};
    GetWindowRect(Descendant, &Shown);
    MapWindowPoints(HWND_DESKTOP, Handle(), reinterpret_cast<POINT*>(&Shown), 2);
    RECT Client = {};
    GetClientRect(Handle(), &Client);
    ScrollTo({FOffset.x + ScrollInto(Shown.left, Shown.right, Client.right),
              FOffset.y + ScrollInto(Shown.top, Shown.bottom, Client.bottom)});
  }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    switch (Msg) {
      case WM_SIZE: {
        const LRESULT Result = TWin32Control::Message(Window, Msg, W, L);
        ShowScrollBars();
        return Result;
      }
      case WM_HSCROLL:
      case WM_VSCROLL:
        // The page's own bars, not a scroll bar control on it.
        if (L != 0) break;
        Scroll(Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(W));
        return 0;
      case WM_MOUSEWHEEL:
      case WM_MOUSEHWHEEL: {
        const int Bar = Msg == WM_MOUSEHWHEEL ? SB_HORZ : SB_VERT;
        // A page with nothing to scroll that way leaves the wheel to its parent.
        if (!CanScroll(Bar)) break;
        UINT Lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0);
        // The wheel turned away from the user scrolls down, but right when tilted right.
        const int Turned = Bar == SB_VERT ? -GET_WHEEL_DELTA_WPARAM(W) : GET_WHEEL_DELTA_WPARAM(W);
        const int By = MulDiv(Turned, static_cast<int>(Lines) * LinePixels(), WHEEL_DELTA);
        ScrollTo(Bar == SB_HORZ ? POINT{FOffset.x + By, FOffset.y}
                                : POINT{FOffset.x, FOffset.y + By});
        return 0;
      }
      default:
        break;
    }
    return TWin32Control::Message(Window, Msg, W, L);
  }

 private:
  int LinePixels() const { return Scaled(ScrollLine, FormScale(Handle())); }

  // How far the controls reach as designed, with the margin they keep from the page's
  // nearer side; nothing without controls.
  SIZE Reach() const {
    if (FReach.left > FReach.right) return {0, 0};
    const LONG Margin = std::min(FReach.left, FReach.top);
    return {FReach.right + Margin, FReach.bottom + Margin};
  }

  // The size the controls need, in pixels.
  SIZE Extent() const {
    const double Scale = FormScale(Handle());
    const SIZE Needed = Reach();
    return {Scaled(Needed.cx, Scale), Scaled(Needed.cy, Scale)};
  }

  bool CanScroll(int Bar) const {
    SCROLLINFO Info = {};
    Info.cbSize = sizeof Info;
    Info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(Handle(), Bar, &Info);
    return Info.nPage > 0 && Info.nMax - Info.nMin + 1 > static_cast<int>(Info.nPage);
  }

  // Shows a bar for each side along which the page is smaller than its controls, hides it
  // where it is not, and scrolls back what no longer needs scrolling.
  void ShowScrollBars() {
    // Showing or hiding a bar resizes the page, which comes back here.
    if (FShowingBars) return;
    FShowingBars = true;
    const SIZE Needed = Extent();
    // The page has no border: its whole window is what it shows without bars.
    RECT Whole = {};
    GetWindowRect(Handle(), &Whole);
    const LONG Width = Whole.right - Whole.left;
    const LONG Height = Whole.bottom - Whole.top;
    const UINT Dpi = GetDpiForWindow(Handle());
    const int BarWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, Dpi);
    const int BarHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, Dpi);
    // A bar on one side narrows the other, which may then need its own.
    bool Across = Needed.cx > Width;
    bool Down = Needed.cy > Height - (Across ? BarHeight : 0);
    Across = Needed.cx > Width - (Down ? BarWidth : 0);
    SetRange(SB_HORZ, Needed.cx, Width - (Down ? BarWidth : 0));
    SetRange(SB_VERT, Needed.cy, Height - (Across ? BarHeight : 0));
    FShowingBars = false;
    ScrollTo(FOffset);
  }

  void SetRange(int Bar, LONG Needed, LONG Shown) {
    SCROLLINFO Info = {};
    Info.cbSize = sizeof Info;
    Info.fMask = SIF_RANGE | SIF_PAGE;
    Info.nMax = static_cast<int>(Needed) - 1;
    Info.nPage = static_cast<UINT>(std::max<LONG>(Shown, 0));
    SetScrollInfo(Handle(), Bar, &Info, TRUE);
  }

  void Scroll(int Bar, WORD Request) {
    SCROLLINFO Info = {};
    Info.cbSize = sizeof Info;
    Info.fMask = SIF_ALL;
    GetScrollInfo(Handle(), Bar, &Info);
    int To = Info.nPos;
    switch (Request) {
      case SB_LINEUP:
        To -= LinePixels();
        break;
      case SB_LINEDOWN:
        To += LinePixels();
        break;
      case SB_PAGEUP:
        To -= static_cast<int>(Info.nPage);
        break;
      case SB_PAGEDOWN:
        To += static_cast<int>(Info.nPage);
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        To = Info.nTrackPos;
        break;
      case SB_TOP:
        To = 0;
        break;
      case SB_BOTTOM:
        To = Info.nMax;
        break;
      default:
        return;
    }
    ScrollTo(Bar == SB_HORZ ? POINT{To, FOffset.y} : POINT{FOffset.x, To});
  }

  // Scrolls the controls so that the page's top left corner shows the point To of them,
  // kept within their extent.
  void ScrollTo(POINT To) {
    RECT Client = {};
    GetClientRect(Handle(), &Client);
    const SIZE Needed = Extent();
    To.x = std::clamp<LONG>(To.x, 0, std::max<LONG>(Needed.cx - Client.right, 0));
    To.y = std::clamp<LONG>(To.y, 0, std::max<LONG>(Needed.cy - Client.bottom, 0));
    const int Right = static_cast<int>(FOffset.x - To.x);
    const int Down = static_cast<int>(FOffset.y - To.y);
    FOffset = To;
    SetScrollPos(Handle(), SB_HORZ, static_cast<int>(To.x), TRUE);
    SetScrollPos(Handle(), SB_VERT, static_cast<int>(To.y), TRUE);
    if (Right != 0 || Down != 0) {
      ScrollWindowEx(Handle(), Right, Down, nullptr, nullptr, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
  }

  // The nearest sides and the farthest of the controls as designed; none yet.
  RECT FReach = {LONG_MAX, LONG_MAX, 0, 0};
  POINT FOffset = {0, 0};  // the point of the controls at the page's top left corner
  bool FShowingBars = false;
};

// A tab control over pages that are its children; a click on a tab gives it the focus
// (TCS_FOCUSONBUTTONDOWN, which Wine's does without). The tab control tells of the user's
// choice alone (TCN_SELCHANGE, from a click or an arrow key on the focused tabs); a choice
// made from code (TCM_SETCURSEL) raises nothing.
class TWin32PageControl final : public TWin32Control<TPageControl> {
 public:
  TWin32PageControl(HWND Tabs, const TControlTemplate& Template)
      : TWin32Control(Tabs, Template, true) {
    PadTabs();
  }

  void Rescale(double Scale, HFONT Font) override {
    PadTabs();
    TWin32Control::Rescale(Scale, Font);
  }

  int PageCount() const override {
    return static_cast<int>(SendMessageW(Handle(), TCM_GETITEMCOUNT, 0, 0));
  }
  int ActivePageIndex() const override {
    return static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0));
  }
  void SetActivePageIndex(int Value) override {
    if (Value < 0 || Value >= PageCount()) return;
    SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(Value), 0);
    ShowChosen();
  }

  // Shows the page Steps pages on, round the ends, as the user's choice.
  void Turn(int Steps) {
    const int Count = PageCount();
    if (Count > 0) Choose(((ActivePageIndex() + Steps) % Count + Count) % Count);
  }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    // The tab control takes the arrows itself, but not the ends of the row.
    if (Msg == WM_KEYDOWN && (W == VK_HOME || W == VK_END)) {
      Choose(W == VK_HOME ? 0 : PageCount() - 1);
      return 0;
    }
    return TWin32Control::Message(Window, Msg, W, L);
  }

  void Notified(UINT Code) override {
    if (Code != TCN_SELCHANGE) return;
    ShowChosen();
    Change();
  }

  // A tab captioned as Template says, after the others, and its page.
  std::unique_ptr<TTabSheet> AddPage(const TControlTemplate& Template) {
    HWND Tabs = Handle();
    const int Index = PageCount();
    std::wstring Caption = WideFromCp1251(Template.Caption);
    TCITEMW Item = {};
    Item.mask = TCIF_TEXT;
    Item.pszText = Caption.data();
    SendMessageW(Tabs, TCM_INSERTITEMW, static_cast<WPARAM>(Index),
                 reinterpret_cast<LPARAM>(&Item));
    RegisterPageClass();
    HWND Page =
        CreateWindowExW(WS_EX_CONTROLPARENT, PageClass, Caption.c_str(),
                        WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL, 0,
                        0, 0, 0, Tabs, nullptr, Instance(), nullptr);
    if (!Page) throw std::runtime_error("cannot make the page's window");
    FPages.push_back(Page);
    auto Sheet = std::make_unique<TWin32TabSheet>(Page, Template, Index, DesignedDisplayArea());
    // The first tab may have made room for the row of tabs: the pages follow.
    LayOut(FormScale(Tabs));
    if (Index == 0) SendMessageW(Tabs, TCM_SETCURSEL, 0, 0);
    ShowChosen();
    return Sheet;
  }

 private:
  // The room around a tab's caption that the tab control keeps at 96 pixels per inch, at the
  // window's density: the control itself does not scale it.
  void PadTabs() {
    const int Dpi = static_cast<int>(GetDpiForWindow(Handle()));
    SendMessageW(Handle(), TCM_SETPADDING, 0, MAKELPARAM(MulDiv(6, Dpi, 96), MulDiv(3, Dpi, 96)));
  }

  // The display area's size as designed, at the template's density.
  SIZE DesignedDisplayArea() const {
    const double Scale = FormScale(Handle());
    const RECT Area = DisplayArea(Handle(), {0, 0, Scaled(Designed.right - Designed.left, Scale),
                                             Scaled(Designed.bottom - Designed.top, Scale)});
    return {std::lround((Area.right - Area.left) / Scale),
            std::lround((Area.bottom - Area.top) / Scale)};
  }

  // Shows page To as the user's choice: raises OnChange when another page shows.
  void Choose(int To) {
    if (To == ActivePageIndex() || To < 0 || To >= PageCount() || !IsWindowEnabled(Handle()))
      return;
    SetActivePageIndex(To);
    Change();
  }

  // Shows the chosen page and hides the others; the focus on a page hidden goes to the tabs.
  void ShowChosen() {
    const int Chosen = ActivePageIndex();
    HWND Focus = GetFocus();
    for (std::size_t Index = 0; Index < FPages.size(); ++Index) {
      HWND Page = FPages[Index];
      if (!IsWindow(Page)) continue;
      const bool Shows = static_cast<int>(Index) == Chosen;
      if (!Shows && Focus && (Page == Focus || IsChild(Page, Focus))) SetFocus(Handle());
      ShowWindow(Page, Shows ? SW_SHOWNA : SW_HIDE);
    }
  }

  std::vector<HWND> FPages;  // in the order of the tabs
};
}  // namespace

bool TurnPage(HWND Form, HWND Focus, int Steps) {
  TWin32PageControl* Pages = nullptr;
  for (HWND Window = Focus; Window && Window != Form && !Pages; Window = GetParent(Window)) {
    Pages = dynamic_cast<TWin32PageControl*>(WindowOf(Window));
  }
  for (TWin32Window* Control : ControlsOn(Form)) {
    if (Pages) break;
    Pages = dynamic_cast<TWin32PageControl*>(Control);
  }
  if (!Pages) return false;
  Pages->Turn(Steps);
  return true;
}

bool WheelToPage(const MSG& Message) {
  if (Message.message != WM_MOUSEWHEEL && Message.message != WM_MOUSEHWHEEL) return false;
  for (HWND Window = Message.hwnd; Window; Window = GetParent(Window)) {
    if (dynamic_cast<TWin32TabSheet*>(WindowOf(Window))) {
      SendMessageW(Window, Message.message, Message.wParam, Message.lParam);
      return true;
    }
  }
  return false;
}

std::unique_ptr<TPageControl> TWin32WidgetSet::NewPageControl(TWinControl& Parent,
                                                              const TControlTemplate& Template) {
  HWND Tabs =
      NewChild(Parent, WC_TABCONTROLW,
               WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | TCS_FOCUSONBUTTONDOWN, 0, Template);
  return std::make_unique<TWin32PageControl>(Tabs, Template);
}

std::unique_ptr<TTabSheet> TWin32WidgetSet::NewTabSheet(TPageControl& Parent,
                                                        const TControlTemplate& Template) {
  auto* Pages = dynamic_cast<TWin32PageControl*>(&Parent);
  if (!Pages || !Pages->HeldHandle())
    throw std::invalid_argument("the page control was not made by the Win32 widget set");
  return Pages->AddPage(Template);
}
