// The web widget set held to the window suites: the real windows on the page's own
// elements in headless Chromium, typed into with the browser's trusted keys, pasted into
// from the real clipboard by the paste command, clicked with the mouse.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/web/WebControls.h"
#include "web/WebDriver.h"
#include "window/WindowSuites.h"

namespace {
// The script expression for the frame of Form's window.
std::string FrameOf(const TForm& Form) {
  return ElementOf(Form.Window()) + ".kvFrame";
}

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
    ::Press(TKey::CtrlV);
  }
  // As a script string of \u escapes, which keeps lone surrogates as they are.
  void PasteUnits(TControl& Box, const std::u16string& Units) override {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Literal;
    for (const char16_t Unit : Units) {
      Literal += "\\u";
      for (int Shift = 12; Shift >= 0; Shift -= 4) Literal += Hex[(Unit >> Shift) & 15];
    }
    Ask("navigator.clipboard.writeText('" + Literal + "')");
    Focus(Box);
    ::Press(TKey::CtrlV);
  }
  void Choose(TControl& List, int Index) override {
    Focus(List);
    for (int At = Chosen(List); At != Index; At += At < Index ? 1 : -1) {
      ::Press(At < Index ? TKey::Down : TKey::Up);
    }
  }
  void Click(TControl& Control) override { ::Click(Control); }
  void ClickTab(TControl& Pages, int Index) override { ::ClickTab(Pages, Index); }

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
    if (dynamic_cast<const TDropDownList*>(&Control)) {
      return AskText("(" + ElementOf(Control) + ".selectedOptions[0] || {text: ''}).text");
    }
    return AskText(ElementOf(Control) + ".textContent");
  }
  std::string Hint(const TForm& /*Form*/, const TControl& Control) override {
    return AskText(ElementOf(Control) + ".title");
  }
  bool Enabled(const TControl& Control) override {
    return Ask("!" + ElementOf(Control) + ".matches(':disabled, [aria-disabled]')") == "true";
  }
  bool Visible(const TControl& Control) override { return ::Visible(Control); }
  // A select takes no typing.
  bool ReadOnly(const TControl& Box) override {
    return Ask("(e => e.tagName === 'SELECT' || e.readOnly)(" + ElementOf(Box) + ")") == "true";
  }
  std::pair<int, int> Selection(const TControl& Box) override {
    return {std::stoi(Ask(ElementOf(Box) + ".selectionStart")),
            std::stoi(Ask(ElementOf(Box) + ".selectionEnd"))};
  }
  int Chosen(const TControl& List) override {
    return std::stoi(Ask(ElementOf(List) + ".selectedIndex"));
  }
  int ShownPage(const TControl& Pages) override { return ::ShownPage(Pages); }
  std::string ClipboardText() override { return AskText("navigator.clipboard.readText()"); }
  // The browser keeps a text's line breaks on the clipboard as the page wrote them.
  std::string ClipboardLineBreak() override { return "\n"; }
  bool CanUndo(const TControl& Box) override {
    const auto* TextBox = dynamic_cast<const TCustomTextBox*>(&Box);
    if (!TextBox) throw std::invalid_argument("no undo on " + IdOf(Box));
    return WebCanUndo(*TextBox);
  }

  void Focus(TControl& Control) override { ::Focus(Control); }
  bool HasFocus(const TControl& Control) override { return ::HasFocus(Control); }
  // The active window holds the page's focus.
  bool Active(const TForm& Form) override {
    return Ask(FrameOf(Form) + ".contains(document.activeElement)") == "true";
  }
  void Activate(const TForm& Form) override { ClickElement(IdOf(Form.Window()) + "-title"); }
  void CloseWindow(const TForm& Form) override { ClickElement(IdOf(Form.Window()) + "-close"); }
  TScreenRect Bounds(const TControl& Control) override {
    const std::string Element = ElementOf(Control);
    const std::vector<int> Place =
        AskNumbers("[" + Element + ".offsetLeft, " + Element + ".offsetTop, " + Element +
                   ".offsetWidth, " + Element + ".offsetHeight]");
    return {Place.at(0), Place.at(1), Place.at(2), Place.at(3)};
  }
  // CSS pixels are 96 to the inch.
  int PixelsPerInch(const TForm& /*Form*/) override { return 96; }

  void Press(TKey Key) override { ::Press(Key); }

 private:
  TWebWidgetSet FWidgets;
};

std::unique_ptr<TScreenDriver> NewWebDriver() {
  return std::make_unique<TWebWindowDriver>();
}
}  // namespace

INSTANTIATE_WINDOW_SUITES(Web, "web", NewWebDriver);
