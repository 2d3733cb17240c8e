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
    constexpr char Backspace = 8;
    constexpr char CtrlZ = 26;
    if (Key == Backspace) {
      PressKey("Backspace");
    } else if (Key == CtrlZ) {
      PressCtrl('z');
    } else {
      TypeKeys(Utf8FromCp1251(std::string(1, Key)));
    }
  }
  void Paste(TCustomTextBox& Box, const std::string& Text) override {
    SetClipboard(Utf8FromCp1251(Text));
    Focus(Box);
    PressCtrl('v', false, "paste");
  }
  void Redo(TCustomTextBox& Box) override {
    Focus(Box);
    PressCtrl('y');
  }
  std::string Shown(const TCustomTextBox& Box) override { return ShownText(Box); }

  void Step(TDropDownList& List, int Steps) override {
    Focus(List);
    for (int Step = 0; Step != Steps; Steps > 0 ? ++Step : --Step) {
      PressKey(Steps > 0 ? "ArrowDown" : "ArrowUp");
    }
  }

 private:
  TWebWidgetSet FWidgets;
};

std::unique_ptr<TContractDriver> NewWebDriver() {
  return std::make_unique<TWebContractDriver>();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Web, ControlContract,
                         testing::Values(TContractSubject{"web", NewWebDriver}));
