#pragma once
// An in-memory widget set: controls that keep their text, selection and undo history
// in plain members and follow the same change-event rule as the real ones. Unit
// tests, fuzzing and benchmarks run the calculator on it without a display.

#include <string>
#include <type_traits>
#include <vector>

#include "platform/Controls.h"
#include "platform/TextBoxCore.h"
#include "tests/support/Keys.h"

// The line edit of an in-memory box: its text and selection in plain members. Each change
// of its text goes to the box's core, as a toolkit's change signal does.
class TMemLine final : public TNativeLine {
 public:
  std::u16string Units() const override { return FState.Text; }
  TTextState State() const override { return FState; }
  void Select(int Anchor, int Caret) override;
  void Write(const std::u16string& Units) override;
  void ReplaceSelection(const std::u16string& Units) override;

  TTextBoxCore* Core = nullptr;

 private:
  void Changed(TTextState State);

  TTextState FState;
};

// A text box held in memory: the shared body of the in-memory edit box and combo box, on
// the text-box core every widget set shares. The user's actions (Type, Paste, Undo, Redo)
// go through the same road as on screen: a typed character goes to OnKeyPress first, a
// paste raises the change before the line edit takes it; each is an entry from the
// "toolkit", where an exception a handler throws is reported and goes no further.
template <class TBase>
class TMemTextBox : public TCoreTextBox<TBase> {
 public:
  explicit TMemTextBox(const TControlTemplate& ATemplate = {});

  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }

  // The user types one character: OnKeyPress, then the insertion of what it left (the
  // control characters of Backspace, Ctrl+Y and Ctrl+Z act as their keys, other control
  // characters insert nothing).
  void Type(char Key);
  // The user presses Key: types its control character (KeyChars), or selects all for
  // Ctrl+A. No other key reaches a box held in memory.
  void Press(TKey Key);
  // Types each character of Keys in turn.
  void TypeText(const std::string& Keys);
  // The user pastes (or drops) Value over the selection, as one undoable step.
  void Paste(const std::string& Value);
  // The same with UTF-16 units, as another program may leave them on the clipboard.
  void PasteUnits(const std::u16string& Units);
  // The user's undo and redo.
  void Undo();
  void Redo();
  bool CanUndo() const { return FCore.CanUndo(); }
  // Selects Length characters from Start, as the user's mouse or keyboard would.
  void Select(int Start, int Length);
  // The text as the line edit shows it, apart from a pending text.
  std::string ShownText() const;

  const TControlTemplate Template;

 private:
  void Typed(char Key);

  bool FEnabled = true;
  TMemLine FLine;
  TTextBoxCore FCore;
};

using TMemEdit = TMemTextBox<TEdit>;
using TMemComboBox = TMemTextBox<TComboBox>;

extern template class TMemTextBox<TEdit>;
extern template class TMemTextBox<TComboBox>;

// Runs Do on Box as the in-memory box it is, edit box or combo box.
template <class TBox, class TDo>
auto OnMemBox(TBox& Box, TDo Do) {
  constexpr bool Const = std::is_const_v<TBox>;
  using TMemEditOf = std::conditional_t<Const, const TMemEdit, TMemEdit>;
  using TMemComboOf = std::conditional_t<Const, const TMemComboBox, TMemComboBox>;
  if (auto* Edit = dynamic_cast<TMemEditOf*>(&Box)) return Do(*Edit);
  return Do(dynamic_cast<TMemComboOf&>(Box));
}

class TMemButton : public TButton {
 public:
  explicit TMemButton(const TControlTemplate& ATemplate = {}) : Template(ATemplate) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  const TControlTemplate Template;

 private:
  bool FEnabled = true;
};

class TMemLabel : public TLabel {
 public:
  explicit TMemLabel(const TControlTemplate& ATemplate = {}) : Template(ATemplate) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  void SetFocusControl(TControl* Control) override { FocusControl = Control; }
  const TControlTemplate Template;
  TControl* FocusControl = nullptr;

 private:
  bool FEnabled = true;
};

class TMemGroupBox : public TGroupBox {
 public:
  explicit TMemGroupBox(const TControlTemplate& ATemplate = {}) : Template(ATemplate) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  const TControlTemplate Template;

 private:
  bool FEnabled = true;
};

// A drop-down list held in memory. The user's choice (Choose) raises OnChange when it
// chooses another item, as the real lists do.
class TMemDropDownList : public TDropDownList {
 public:
  explicit TMemDropDownList(const TControlTemplate& ATemplate = {}) : Template(ATemplate) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  void SetItems(const std::vector<std::string>& Items) override;
  std::vector<std::string> Items() const override { return FItems; }
  int ItemIndex() const override { return FItemIndex; }
  void SetItemIndex(int Value) override;
  // The user chooses item Index from the open list.
  void Choose(int Index);
  const TControlTemplate Template;

 private:
  bool FEnabled = true;
  std::vector<std::string> FItems;
  int FItemIndex = -1;
};

class TMemWidgetSet;

// A page of an in-memory page control.
class TMemTabSheet : public TTabSheet {
 public:
  explicit TMemTabSheet(const TControlTemplate& ATemplate = {}) : Template(ATemplate) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  const TControlTemplate Template;

 private:
  bool FEnabled = true;
};

// A page control held in memory: its pages and the one shown. The user's choice (Choose)
// raises OnChange when it shows another page, as the real page controls do; the focus on a
// page that is hidden goes to the tab row.
class TMemPageControl : public TPageControl {
 public:
  TMemPageControl(const TControlTemplate& ATemplate, TMemWidgetSet& Widgets)
      : Template(ATemplate), FWidgets(Widgets) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  int PageCount() const override { return static_cast<int>(Sheets.size()); }
  int ActivePageIndex() const override { return FActive; }
  void SetActivePageIndex(int Value) override;
  // The user chooses page Index, by its tab or a key.
  void Choose(int Index);
  // Whether Sheet is the page shown.
  bool Shows(const TTabSheet& Sheet) const;
  const TControlTemplate Template;
  std::vector<const TMemTabSheet*> Sheets;  // in the order they were made

 private:
  bool FEnabled = true;
  TMemWidgetSet& FWidgets;
  int FActive = -1;
};

class TMemFormWindow : public TFormWindow {
 public:
  explicit TMemFormWindow(const TFormTemplate& ATemplate) : Template(ATemplate) {}
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool Value) override { FEnabled = Value; }
  void Show() override {
    Visible = true;
    ++Shown;
  }
  void Close() override {
    Visible = false;
    Closed = true;
  }
  void ShowBeside(const TFormWindow& Anchor) override {
    Show();
    ShownBeside = &Anchor;
  }
  const TFormTemplate Template;
  const TFormWindow* ShownBeside = nullptr;  // the window it was last shown beside
  bool Visible = false;
  bool Closed = false;
  int Shown = 0;  // how often Show brought it to the front

 private:
  bool FEnabled = true;
};

// Makes in-memory controls and keeps the texts of the information dialogs shown.
class TMemWidgetSet : public TWidgetSet {
 public:
  std::unique_ptr<TFormWindow> NewFormWindow(const TFormTemplate& Template) override;
  std::unique_ptr<TGroupBox> NewGroupBox(TWinControl& Parent,
                                         const TControlTemplate& Template) override;
  std::unique_ptr<TLabel> NewLabel(TWinControl& Parent, const TControlTemplate& Template) override;
  std::unique_ptr<TEdit> NewEdit(TWinControl& Parent, const TControlTemplate& Template) override;
  std::unique_ptr<TComboBox> NewComboBox(TWinControl& Parent,
                                         const TControlTemplate& Template) override;
  std::unique_ptr<TButton> NewButton(TWinControl& Parent,
                                     const TControlTemplate& Template) override;
  std::unique_ptr<TDropDownList> NewDropDownList(TWinControl& Parent,
                                                 const TControlTemplate& Template) override;
  std::unique_ptr<TPageControl> NewPageControl(TWinControl& Parent,
                                               const TControlTemplate& Template) override;
  std::unique_ptr<TTabSheet> NewTabSheet(TPageControl& Parent,
                                         const TControlTemplate& Template) override;
  void ShowInformation(const std::string& Text) override { Informations.push_back(Text); }
  void SetClipboardText(const std::string& Text) override { Clipboard = Text; }

  std::vector<std::string> Informations;
  std::string Clipboard;  // the text last put on the clipboard
  // The parent each control was placed on, in the order they were made.
  std::vector<std::pair<TControl*, const TWinControl*>> Placements;

  // The keyboard focus, as a window on a screen has it: the control that holds it (a page
  // control by its tab row), nullptr for none. Controls of one window only: the window
  // that holds the focus is the active one.
  TControl* Focused = nullptr;
  // The user gives Control the focus, as a click into it would.
  void Focus(TControl& Control) { Focused = &Control; }
  // Whether Control is on Container, at any depth.
  bool Within(const TControl& Control, const TWinControl& Container) const;
  // Whether Control is shown: a window while it is open, a control while its window is and
  // no page it is on is hidden.
  bool Showing(const TControl& Control) const;
  // The user presses Key on the focused control: Tab and Shift+Tab move the focus through
  // its window's tab order, the page keys choose the pages of the window's page control,
  // the arrows, Home and End on a tab row choose its pages; a text box takes its own keys.
  // Throws std::invalid_argument for a key no control there takes.
  void Press(TKey Key);

 private:
  const TWinControl* ParentOf(const TControl& Control) const;
  // Appends the controls on Parent that take the focus, in tab order, those of a container
  // in its place; the pages that are hidden, and disabled controls, give none.
  void CollectTabChain(const TWinControl& Parent, std::vector<TControl*>& Chain) const;
  // The page control the page keys act on: the one the focus is in, else the first of the
  // focused control's window; nullptr for none.
  TMemPageControl* PagesOfFocus() const;
  void MoveFocus(int Steps);
};
