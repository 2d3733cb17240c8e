// The web widget set held to the contract, on the page's input elements in headless
// Chromium, typed into and pasted into with the browser's trusted input.

#include <memory>
#include <string>

#include "contract/ControlContract.h"
#include "platform/web/WebControls.h"
#include "web/WebDriver.h"

namespace {
class TWebContractDriver final : public TContractDriver {
 public:
  TWidgetSet& Widgets() override { return FWidgets; }

  void Type(TCustomTextBox& Box, char Key) override {
    Focus(Box);
    TypeKeys(Utf8FromCp1251(std::string(1, Key)));
  }
  void Press(TCustomTextBox& Box, TKey Key) override {
    Focus(Box);
    ::Press(Key);
  }
  void Paste(TCustomTextBox& Box, const std::string& Text) override {
    SetClipboard(Utf8FromCp1251(Text));
    Press(Box, TKey::CtrlV);
  }
  void Redo(TCustomTextBox& Box) override { Press(Box, TKey::CtrlY); }
  std::string Shown(const TCustomTextBox& Box) override { return ShownText(Box); }

  void Step(TDropDownList& List, int Steps) override {
    Focus(List);
    for (int Step = 0; Step != Steps; Steps > 0 ? ++Step : --Step) {
      ::Press(Steps > 0 ? TKey::Down : TKey::Up);
    }
  }

  void ClickTab(TPageControl& Pages, int Index) override { ::ClickTab(Pages, Index); }
  int ShownPage(const TPageControl& Pages) override { return ::ShownPage(Pages); }
  bool Visible(const TControl& Control) override { return ::Visible(Control); }
  void Focus(TControl& Control) override { ::Focus(Control); }
  bool HasFocus(const TControl& Control) override { return ::HasFocus(Control); }
  void PressFocused(TKey Key) override { ::Press(Key); }

 private:
  TWebWidgetSet FWidgets;
};

std::unique_ptr<TContractDriver> NewWebDriver() {
  return std::make_unique<TWebContractDriver>();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Web, ControlContract,
                         testing::Values(TContractSubject{"web", NewWebDriver}));
