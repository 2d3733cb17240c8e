#include "Win32TextBox.h"

#include <cwchar>
#include <optional>

#include "Win32Control.h"
#include "platform/TextBoxCore.h"

namespace {
constexpr wchar_t CtrlA = 1;

// Input that edits the EDIT's text or acts on it as it stands.
bool IsEditingInput(UINT Msg) {
  switch (Msg) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
      return true;
    default:
      return false;
  }
}

// The text on the clipboard, up to its first NUL; empty when it holds none.
std::wstring ClipboardText(HWND Owner) {
  std::wstring Text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(Owner)) return Text;
  if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* Units = static_cast<const wchar_t*>(GlobalLock(Data))) {
      const std::size_t Most = GlobalSize(Data) / sizeof(wchar_t);
      Text.assign(Units, wcsnlen(Units, Most));
      GlobalUnlock(Data);
    }
  }
  CloseClipboard();
  return Text;
}

// A box whose text lives in the EDIT Line: the box's own window for an edit box, the
// edit part of a combo box. The core keeps the protocol (TextBoxCore.h); this is its line
// edit, which keeps the user's undo itself: the EDIT's own, of one level, which the
// EDIT's context menu shows.
//
// Where the EDIT differs from the other widget sets, the box answers for it: WM_SETTEXT
// raises EN_CHANGE even for the same text and puts the caret at the start, so a write
// puts the caret at the end (the core compares and raises the change); the EDIT's own
// limit of 32767 characters is lifted with EM_SETLIMITTEXT(0).
template <class TBase>
class TWin32TextBox final : public TWin32Control<TCoreTextBox<TBase>>, private TNativeLine {
 public:
  TWin32TextBox(HWND Box, HWND Line, const TControlTemplate& Template, int ExtraHeight = 0)
      : TWin32Control<TCoreTextBox<TBase>>(Box, Template, true, ExtraHeight),
        FLine(Line),
        FCore(*this, *this, TUndoKeeper::Line) {
    this->UseCore(FCore);
    if (Line != Box) {
      this->Attach(Line);
      AddHint(Line, Template.Hint);
    }
    SendMessageW(Line, EM_SETLIMITTEXT, 0, 0);
  }

  void Notified(UINT Code) override {
    if (Code == EN_CHANGE) FCore.NativeChanged();
  }

  void FocusedByTab() override { SendMessageW(Line(), EM_SETSEL, 0, -1); }

  LRESULT Message(HWND Window, UINT Msg, WPARAM W, LPARAM L) override {
    if (Window != FLine) return TWin32Control<TCoreTextBox<TBase>>::Message(Window, Msg, W, L);
    if (IsEditingInput(Msg)) FCore.CommitPending();
    switch (Msg) {
      case WM_CHAR:
      case WM_IME_CHAR: {
        const std::optional<wchar_t> Unit = Typed(static_cast<wchar_t>(W));
        if (!Unit) return 0;
        // The classic EDIT has no Ctrl+A, which users of current Windows expect.
        if (*Unit == CtrlA) {
          SendMessageW(Window, EM_SETSEL, 0, -1);
          return 0;
        }
        return this->CallOwnProc(Window, WM_CHAR, *Unit, L);
      }
      case WM_KEYDOWN:
        // Ctrl+A selects all when its character has passed OnKeyPress, not before: Wine's
        // EDIT of common controls 6 would select all on the key itself.
        if (W == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) return 0;
        break;
      case WM_PASTE:
        if (!Editable()) break;
        Paste();
        return 0;
      case WM_UNDO:
      case EM_UNDO:
        FCore.Undo();
        // As the EDIT answers for a single line.
        return TRUE;
      default:
        break;
    }
    return TWin32Control<TCoreTextBox<TBase>>::Message(Window, Msg, W, L);
  }

 private:
  HWND Line() const {
    this->Handle();  // the edit part goes with the combo box
    return FLine;
  }
  bool Editable() const { return !(GetWindowLongW(FLine, GWL_STYLE) & ES_READONLY); }

  std::u16string Units() const override {
    const std::wstring Text = WindowText(Line());
    return {Text.begin(), Text.end()};
  }
  TTextState State() const override {
    DWORD Start = 0;
    DWORD End = 0;
    SendMessageW(Line(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start),
                 reinterpret_cast<LPARAM>(&End));
    return {Units(), static_cast<int>(Start), static_cast<int>(End)};
  }
  void Select(int Anchor, int Caret) override {
    SendMessageW(Line(), EM_SETSEL, static_cast<WPARAM>(Anchor), Caret);
  }
  // The EDIT would leave the caret at the start.
  void Write(const std::u16string& Units) override {
    const std::wstring Text(Units.begin(), Units.end());
    SetWindowTextW(Line(), Text.c_str());
    SendMessageW(FLine, EM_SETSEL, Text.size(), static_cast<LPARAM>(Text.size()));
    SendMessageW(FLine, EM_EMPTYUNDOBUFFER, 0, 0);
  }
  // As a step of the user's undo of its own: the EDIT would merge an insertion that
  // continues the last one (typed characters, say) into that step. Its undo has one
  // level, so emptying it first loses nothing undo could still reach.
  void ReplaceSelection(const std::u16string& Units) override {
    const std::wstring Text(Units.begin(), Units.end());
    SendMessageW(Line(), EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(FLine, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Text.c_str()));
  }
  void UndoOwn() override { this->CallOwnProc(Line(), EM_UNDO, 0, 0); }
  void ClearOwnUndo() override { SendMessageW(Line(), EM_EMPTYUNDOBUFFER, 0, 0); }

  // The unit that goes on to the EDIT after OnKeyPress has judged it; none for code 0.
  std::optional<wchar_t> Typed(wchar_t Unit) {
    if (!Editable()) return Unit;
    const std::optional<char16_t> Left = FCore.KeyPressed(static_cast<char16_t>(Unit));
    if (!Left) return std::nullopt;
    return static_cast<wchar_t>(*Left);
  }

  // As the EDIT's own paste: the clipboard's text over the selection; nothing when
  // both are empty.
  void Paste() {
    FCore.CommitPending();
    const std::wstring Units = ClipboardText(FLine);
    const TTextState Now = State();
    if (Units.empty() && Now.Anchor == Now.Caret) return;
    FCore.Arrive(Now.Anchor, Now.Caret - Now.Anchor, {Units.begin(), Units.end()});
  }

  HWND FLine;
  TTextBoxCore FCore;
};
}  // namespace

// A read-only box's EDIT is made so: made read-only later, the style change would
// send its messages through the hint's subclass (under Wine, each message there asks the
// Wine server).
std::unique_ptr<TEdit> NewWin32Edit(TWinControl& Parent, const TControlTemplate& Template) {
  const DWORD ReadOnly = Template.ReadOnly ? ES_READONLY : 0;
  HWND Edit = NewChild(Parent, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL | ReadOnly, WS_EX_CLIENTEDGE,
                       Template);
  return std::make_unique<TWin32TextBox<TEdit>>(Edit, Edit, Template);
}

std::unique_ptr<TComboBox> NewWin32ComboBox(TWinControl& Parent, const TControlTemplate& Template) {
  // Without CBS_AUTOHSCROLL the edit part would take no more text than it can show.
  const int ListHeight = ComboListLines * Template.Height;
  HWND Combo =
      NewChild(Parent, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
               Template, ListHeight);
  COMBOBOXINFO Info = {};
  Info.cbSize = sizeof Info;
  if (!GetComboBoxInfo(Combo, &Info) || !Info.hwndItem) {
    DestroyWindow(Combo);
    throw std::runtime_error("the combo box has no edit part");
  }
  if (Template.ReadOnly) SendMessageW(Info.hwndItem, EM_SETREADONLY, TRUE, 0);
  return std::make_unique<TWin32TextBox<TComboBox>>(Combo, Info.hwndItem, Template, ListHeight);
}
