// The Win32 widget set held to the window suites: the real windows on the EDIT, BUTTON and
// COMBOBOX controls under the program's own message loop, typed into with the messages the
// keyboard brings (SendInput, WM_CHAR), pasted into from the real clipboard, clicked with
// the mouse's messages.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/win32/Win32Controls.h"
#include "win32/Win32Driver.h"
#include "win32/Win32TestMain.h"
#include "window/WindowSuites.h"

namespace {
class TWin32WindowDriver final : public TDesktopDriver {
 public:
  explicit TWin32WindowDriver(TWidgetSet& Widgets) : FWidgets(Widgets) {}
  ~TWin32WindowDriver() override { ProcessMessages(); }
  TWidgetSet& Widgets() override { return FWidgets; }
  void Shown(TForm& /*Form*/) override { ProcessMessages(); }

  void Type(TControl& Box, const std::string& Keys) override {
    Focus(Box);
    ::Type(Keys);
  }
  void Press(TControl& Control, TKey Key) override {
    Focus(Control);
    Press(Key);
  }
  void Paste(TControl& Box, const std::string& Text) override {
    SetClipboard(Utf16(Text));
    Focus(Box);
    ::Press(TKey::CtrlV);
  }
  void PasteUnits(TControl& Box, const std::u16string& Units) override {
    SetClipboard(Units);
    Focus(Box);
    ::Press(TKey::CtrlV);
  }
  void Choose(TControl& List, int Index) override {
    Focus(List);
    const int Count = static_cast<int>(dynamic_cast<const TDropDownList&>(List).Items().size());
    for (int Presses = 0; ChosenItem(List) != Index; ++Presses) {
      if (Presses > Count) throw std::out_of_range("the list has no such item");
      ::Press(ChosenItem(List) < Index ? TKey::Down : TKey::Up);
    }
  }
  void Click(TControl& Control) override { ::Click(Control); }
  void ClickTab(TControl& Pages, int Index) override { ::ClickTab(Pages, Index); }
  TMessageSeen AnswerMessage(const std::function<void()>& Opening) override {
    const TMessageBoxSeen Seen = AnswerMessageBox(Opening);
    return {Seen.Text, Seen.Title, Seen.Button, Seen.Information};
  }

  std::string Text(const TControl& Control) override { return WindowText(Control); }
  std::string Hint(const TForm& Form, const TControl& Control) override {
    return TooltipText(Form, Control);
  }
  bool Enabled(const TControl& Control) override { return IsEnabled(Control); }
  bool Visible(const TControl& Control) override { return IsVisible(Control); }
  bool ReadOnly(const TControl& Box) override { return IsReadOnly(Box); }
  int Chosen(const TControl& List) override { return ChosenItem(List); }
  int ShownPage(const TControl& Pages) override { return ::ShownPage(Pages); }
  std::string ClipboardText() override { return ClipboardUtf8(); }
  std::string ClipboardLineBreak() override { return "\r\n"; }
  std::pair<int, int> Selection(const TControl& Box) override { return ::Selection(Box); }
  bool CanUndo(const TControl& Box) override { return ::CanUndo(Box); }

  void Focus(TControl& Control) override { ::Focus(Control); }
  bool HasFocus(const TControl& Control) override { return ::HasFocus(Control); }
  void Press(TKey Key) override { ::Press(Key); }

  bool Active(const TForm& Form) override { return IsActive(Form); }
  void Activate(const TForm& Form) override { ::Activate(Form); }
  void CloseWindow(const TForm& Form) override {
    PostClose(Form);
    ProcessMessages();
  }
  void MoveTo(const TForm& Form, int Left, int Top) override { ::MoveTo(Form, Left, Top); }
  TScreenRect Frame(const TForm& Form) override { return Screen(ScreenBounds(Form.Window())); }
  TScreenRect WorkArea(const TForm& Form) override { return Screen(::WorkArea(Form)); }
  bool Resizable(const TForm& Form) override { return ::Resizable(Form); }
  TScreenRect Bounds(const TControl& Control) override { return Screen(::Bounds(Control)); }
  int PixelsPerInch(const TForm& Form) override { return WindowDpi(Form); }

  int Run(TForm& Main, const std::function<void()>& Ending) override {
    WhenIdle(Ending);
    return TestApplication().Run(Main);
  }
  std::function<bool()> WindowExists(const TForm& Form) override {
    HWND__* Window = Win32Handle(Form.Window());
    return [Window] { return ::WindowExists(Window); };
  }

 private:
  static TScreenRect Screen(const TRectangle& Place) {
    return {Place.Left, Place.Top, Place.Width, Place.Height};
  }

  TWidgetSet& FWidgets;
};

std::unique_ptr<TDesktopDriver> NewWin32Driver() {
  return std::make_unique<TWin32WindowDriver>(TestApplication().WidgetSet());
}
}  // namespace

INSTANTIATE_WINDOW_SUITES(Win32, "Win32", NewWin32Driver);
