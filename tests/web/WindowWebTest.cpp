// The web widget set held to the window suites: the real windows on the page's own
// elements in headless Chromium, typed into with the browser's trusted keys, pasted into
// from the real clipboard by the paste command, clicked with the mouse.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/web/WebControls.h"
#include "web/WebDriver.h"
#include "window/MainWindowSuite.h"

namespace {
class TWebWindowDriver final : public TScreenDriver {
 public:
  TWidgetSet& Widgets() override { return FWidgets; }

  void Type(TControl& Box, const std::string& Keys) override {
    Focus(Box);
    TypeKeys(Keys);
  }
  void Press(TControl& Control, TKey Key) override {
    Focus(Control);
    Press(Key);
  }
  void Paste(TControl& Box, const std::string& Text) override {
    SetClipboard(Text);
    Focus(Box);
    PressCtrl('v', false, "paste");
  }
  void Click(TControl& Control) override { ::Click(Control); }

  // The page's dialog does not hold Opening: it is read once Opening has returned, and
  // closed with its button.
  TMessageSeen AnswerMessage(const std::function<void()>& Opening) override {
    Opening();
    const std::string Dialog = "document.getElementById('kv-information')";
    TMessageSeen Seen;
    if (Ask(Dialog + ".open") != "true") return Seen;
    Seen.Text = AskText(Dialog + ".querySelector('p').textContent");
    Seen.Title = AskText(Dialog + ".querySelector('h2').textContent");
    Seen.Button = AskText(Dialog + ".querySelector('button').textContent");
    Seen.Information = Ask(Dialog + ".matches(':modal')") == "true";
    ClickElement("kv-information-ok");
    return Seen;
  }

  // A form window's text is its title bar's.
  std::string Text(const TControl& Control) override {
    if (dynamic_cast<const TFormWindow*>(&Control)) {
      return AskText("document.getElementById('" + IdOf(Control) + "-title').textContent");
    }
    if (const auto* Box = dynamic_cast<const TCustomTextBox*>(&Control)) {
      return Utf8FromCp1251(ShownText(*Box));
    }
    return AskText(ElementOf(Control) + ".textContent");
  }
  bool Enabled(const TControl& Control) override {
    return Ask("!" + ElementOf(Control) + ".matches(':disabled, [aria-disabled]')") == "true";
  }
  bool Visible(const TControl& Control) override {
    return Ask(ElementOf(Control) + ".checkVisibility()") == "true";
  }
  bool ReadOnly(const TControl& Box) override {
    return Ask(ElementOf(Box) + ".readOnly") == "true";
  }
  std::pair<int, int> Selection(const TControl& Box) override {
    return {std::stoi(Ask(ElementOf(Box) + ".selectionStart")),
            std::stoi(Ask(ElementOf(Box) + ".selectionEnd"))};
  }
  bool CanUndo(const TControl& Box) override {
    const auto* TextBox = dynamic_cast<const TCustomTextBox*>(&Box);
    if (!TextBox) throw std::invalid_argument("no undo on " + IdOf(Box));
    return WebCanUndo(*TextBox);
  }

  void Focus(TControl& Control) override { ::Focus(Control); }
  bool HasFocus(const TControl& Control) override { return FocusedId() == IdOf(Control); }
  void Press(TKey Key) override {
    switch (Key) {
      case TKey::Backspace:
        return PressKey("Backspace");
      case TKey::Undo:
        return PressCtrl('z', false, "undo");
      case TKey::Enter:
        return PressKey("Enter");
      case TKey::Tab:
        return PressKey("Tab");
      case TKey::ShiftTab:
        return PressKey("Tab", true);
      case TKey::Space:
        return PressKey(" ");
      case TKey::Delete:
        return PressKey("Delete");
      case TKey::SelectAll:
        return PressCtrl('a', false, "selectAll");
    }
  }

 private:
  TWebWidgetSet FWidgets;
};

std::unique_ptr<TScreenDriver> NewWebDriver() {
  return std::make_unique<TWebWindowDriver>();
}
std::unique_ptr<TWindowDriver> NewWebWindowDriver() {
  return NewWebDriver();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Web, MainWindow,
                         testing::Values(TWindowSubject{"web", NewWebWindowDriver}));
INSTANTIATE_TEST_SUITE_P(Web, MainWindowOnScreen,
                         testing::Values(TScreenSubject{"web", NewWebDriver}));
