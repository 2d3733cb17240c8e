#include "WebDriver.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/Cp1251.h"
#include "platform/web/WebControls.h"
#include "platform/web/WebPage.h"

extern "C" char* kv_drive(const char* Request);

namespace {
// Text as a JSON string.
std::string Quoted(std::string_view Text) {
  std::string Json = "\"";
  for (const char Ch : Text) {
    const auto Byte = static_cast<unsigned char>(Ch);
    if (Ch == '"' || Ch == '\\') {
      Json += '\\';
      Json += Ch;
    } else if (Byte < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      Json += "\\u00";
      Json += Hex[Byte >> 4];
      Json += Hex[Byte & 15];
    } else {
      Json += Ch;
    }
  }
  return Json + '"';
}

// The request's fields for an element and a move.
std::string Moved(std::string_view Id, int Dx, int Dy) {
  return "\"id\":" + Quoted(Id) + ",\"dx\":" + std::to_string(Dx) + ",\"dy\":" + std::to_string(Dy);
}

// Sends the request {"op": Op, ...Fields} and gives the driver's answer.
std::string Drive(std::string_view Op, const std::string& Fields = {}) {
  const std::string Request =
      "{\"op\":" + Quoted(Op) + (Fields.empty() ? std::string() : "," + Fields) + "}";
  const std::unique_ptr<char, decltype(&std::free)> Answer(kv_drive(Request.c_str()), std::free);
  return Answer.get();
}
}  // namespace

void TypeKeys(std::string_view Text) {
  Drive("keys", "\"text\":" + Quoted(Text));
}

void PressKey(std::string_view Key, bool Shift, bool Ctrl) {
  Drive("press", "\"key\":" + Quoted(Key) + ",\"shift\":" + (Shift ? "true" : "false") +
                     ",\"ctrl\":" + (Ctrl ? "true" : "false"));
}

void PressCtrl(char Letter, bool Shift, std::string_view Command) {
  Drive("ctrl", "\"letter\":" + Quoted(std::string(1, Letter)) +
                    ",\"shift\":" + (Shift ? "true" : "false") + ",\"command\":" + Quoted(Command));
}

void Press(TKey Key) {
  switch (Key) {
    case TKey::Backspace:
      return PressKey("Backspace");
    case TKey::Enter:
      return PressKey("Enter");
    case TKey::Escape:
      return PressKey("Escape");
    case TKey::Tab:
      return PressKey("Tab");
    case TKey::ShiftTab:
      return PressKey("Tab", true);
    case TKey::Space:
      return PressKey(" ");
    case TKey::Delete:
      return PressKey("Delete");
    case TKey::Up:
      return PressKey("ArrowUp");
    case TKey::Down:
      return PressKey("ArrowDown");
    case TKey::CtrlA:
      return PressCtrl('a', false, "selectAll");
    case TKey::CtrlV:
      return PressCtrl('v', false, "paste");
    case TKey::CtrlY:
      return PressCtrl('y', false, "redo");
    case TKey::CtrlZ:
      return PressCtrl('z', false, "undo");
    case TKey::Left:
      return PressKey("ArrowLeft");
    case TKey::Right:
      return PressKey("ArrowRight");
    case TKey::Home:
      return PressKey("Home");
    case TKey::End:
      return PressKey("End");
    case TKey::CtrlTab:
      return PressKey("Tab", false, true);
    case TKey::CtrlShiftTab:
      return PressKey("Tab", true, true);
    case TKey::CtrlPageDown:
      return PressKey("PageDown", false, true);
    case TKey::CtrlPageUp:
      return PressKey("PageUp", false, true);
    case TKey::ShiftInsert:
      break;
  }
  throw std::invalid_argument("the page's keyboard has no such key");
}

void RunCommand(std::string_view Command) {
  Drive("command", "\"command\":" + Quoted(Command));
}

void Compose(std::string_view Text) {
  Drive("compose", "\"text\":" + Quoted(Text));
}

void Drop(const TControl& Control, std::string_view Text) {
  Drive("drop", "\"id\":" + Quoted(IdOf(Control)) + ",\"text\":" + Quoted(Text));
}

void SetClipboard(std::string_view Text) {
  Drive("clipboard", "\"text\":" + Quoted(Text));
}

void Click(const TControl& Control) {
  ClickElement(IdOf(Control));
}

void ClickElement(std::string_view Id) {
  Drive("click", "\"id\":" + Quoted(Id));
}

void Drag(std::string_view Id, int Dx, int Dy) {
  Drive("drag", Moved(Id, Dx, Dy));
}

void DragCorner(std::string_view Id, int Dx, int Dy) {
  Drive("resize", Moved(Id, Dx, Dy));
}

void SetViewport(int Width, int Height) {
  Drive("viewport", "\"width\":" + std::to_string(Width) + ",\"height\":" + std::to_string(Height));
}

void Focus(const TControl& Control) {
  Ask("(e => (e.kvTabs ? e.kvTabs.querySelector('[aria-selected=true]') : e).focus())(" +
      ElementOf(Control) + ")");
}

bool HasFocus(const TControl& Control) {
  return Ask("(e => e.kvTabs ? e.kvTabs.contains(document.activeElement) : "
             "e === document.activeElement)(" +
             ElementOf(Control) + ")") == "true";
}

bool Visible(const TControl& Control) {
  return Ask(ElementOf(Control) + ".checkVisibility()") == "true";
}

void ClickTab(const TControl& Pages, int Index) {
  ClickElement(AskText(ElementOf(Pages) + ".kvTabs.children[" + std::to_string(Index) + "].id"));
}

int ShownPage(const TControl& Pages) {
  return std::stoi(Ask("[..." + ElementOf(Pages) +
                       ".querySelectorAll(':scope > [role=tabpanel]')]" +
                       ".findIndex(page => !page.hidden)"));
}

std::string Ask(std::string_view Expression) {
  return Drive("evaluate", "\"expression\":" + Quoted(Expression));
}

std::string AskText(std::string_view Expression) {
  return Drive("text", "\"expression\":" + Quoted(Expression));
}

std::vector<int> AskNumbers(std::string_view Expression) {
  const std::string Json = Ask(Expression);
  std::vector<int> Found;
  for (std::size_t At = Json.find_first_of("-0123456789"); At != std::string::npos;
       At = Json.find_first_of("-0123456789", At)) {
    std::size_t Length = 0;
    Found.push_back(std::stoi(Json.substr(At), &Length));
    At += Length;
  }
  return Found;
}

std::string IdOf(const TControl& Control) {
  return "kv-" + std::to_string(WebElement(Control));
}

std::string ElementOf(const TControl& Control) {
  return "document.getElementById(\"" + IdOf(Control) + "\")";
}

std::string FocusedId() {
  return AskText("document.activeElement ? document.activeElement.id : ''");
}

std::string ShownText(const TCustomTextBox& Box) {
  const int Element = WebElement(Box);
  std::u16string Units(static_cast<std::size_t>(kv_value_length(Element)), u'\0');
  kv_copy_value(Element, Units.data());
  return Cp1251Text(Units);
}

std::string AccessibilityViolations(const TControl& Control) {
  return Drive("axe", "\"id\":" + Quoted(IdOf(Control)));
}

void Finish(int ExitCode) {
  Drive("exit", "\"code\":" + std::to_string(ExitCode));
}
