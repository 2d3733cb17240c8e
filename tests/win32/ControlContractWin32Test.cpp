// The Win32 widget set held to the contract, on the real EDIT and COMBOBOX controls under
// the program's own message loop, typed into with the messages the keyboard brings.
//
// No row needed an answer of Win32's own but redo: the controls compare before WM_SETTEXT
// (which raises EN_CHANGE for the same text too), keep the caret at the end after a write,
// and undo with EM_UNDO, whose one level is all that a row asks of it; its redo is the
// same undo once more.

#include <memory>
#include <string>

#include "contract/ControlContract.h"
#include "platform/Cp1251.h"
#include "platform/Utf8.h"
#include "platform/win32/Win32Controls.h"
#include "win32/Win32Driver.h"
#include "win32/Win32TestMain.h"

namespace {

class TWin32ContractDriver final : public TContractDriver {
 public:
  explicit TWin32ContractDriver(TWidgetSet& Widgets) : FWidgets(Widgets) {}
  ~TWin32ContractDriver() override { ProcessMessages(); }
  TWidgetSet& Widgets() override { return FWidgets; }
  void Shown(TForm& /*Form*/) override { ProcessMessages(); }

  void Type(TCustomTextBox& Box, char Key) override {
    Focus(Box);
    ::Type(Utf8FromCp1251(std::string(1, Key)));
  }
  void Press(TCustomTextBox& Box, TKey Key) override {
    Focus(Box);
    ::Press(Key);
  }

  void Paste(TCustomTextBox& Box, const std::string& Text) override {
    SetClipboard(Utf16Text(Text));
    Press(Box, TKey::CtrlV);
  }

  // The EDIT's undo has one level, which its undo undoes: the user's redo is Ctrl+Z again.
  void Redo(TCustomTextBox& Box) override { Press(Box, TKey::CtrlZ); }

  std::string Shown(const TCustomTextBox& Box) override { return Cp1251FromUtf8(WindowText(Box)); }

  void Step(TDropDownList& List, int Steps) override {
    Focus(List);
    for (int Step = 0; Step != Steps; Steps > 0 ? ++Step : --Step) {
      ::Press(Steps > 0 ? TKey::Down : TKey::Up);
    }
  }

  void ClickTab(TPageControl& Pages, int Index) override { ::ClickTab(Pages, Index); }
  int ShownPage(const TPageControl& Pages) override { return ::ShownPage(Pages); }
  bool Visible(const TControl& Control) override { return IsVisible(Control); }
  void Focus(TControl& Control) override { ::Focus(Control); }
  bool HasFocus(const TControl& Control) override { return ::HasFocus(Control); }
  void PressFocused(TKey Key) override { ::Press(Key); }

 private:
  TWidgetSet& FWidgets;
};

std::unique_ptr<TContractDriver> NewWin32Driver() {
  return std::make_unique<TWin32ContractDriver>(TestApplication().WidgetSet());
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, ControlContract,
                         testing::Values(TContractSubject{"Win32", NewWin32Driver}));
