#pragma once
// One contract for every widget set: the control operations the number fields stand on
// (text, selection, the undoable replace, clearing the undo buffer, the change-event
// rule, the key path through OnKeyPress, the paste, undo and redo, and handlers that
// throw), the text as the toolkit's widget shows it, the enabled flag and the class names,
// and the page control (the user's ways of choosing a page, the focus through its pages), as
// tables of cases that run unchanged on each set. A widget set joins by giving a driver
// and instantiating the suite in its own test program with one line:
//
//   INSTANTIATE_TEST_SUITE_P(Qt, ControlContract, testing::Values(TContractSubject{"Qt",
//   NewQtDriver}));

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "tests/support/Keys.h"

// What the contract needs of a widget set besides its controls: the widget set, and the
// user's hands on a box through the toolkit's own road for input.
class TContractDriver {
 public:
  TContractDriver() = default;
  TContractDriver(const TContractDriver&) = delete;
  TContractDriver& operator=(const TContractDriver&) = delete;
  virtual ~TContractDriver() = default;

  virtual TWidgetSet& Widgets() = 0;
  // The form's window has been shown; a toolkit may wait here until it is on screen.
  virtual void Shown(TForm& /*Form*/) {}
  // The user types Key, a code page 1251 character, into Box as the keyboard delivers it.
  virtual void Type(TCustomTextBox& Box, char Key) = 0;
  // The user presses Key in Box: Backspace, or Ctrl+Z, the user's undo.
  virtual void Press(TCustomTextBox& Box, TKey Key) = 0;
  // The user pastes Text (code page 1251) into Box with the platform's paste key.
  virtual void Paste(TCustomTextBox& Box, const std::string& Text) = 0;
  // The user's redo as the platform gives it.
  virtual void Redo(TCustomTextBox& Box) = 0;
  // The text Box's widget shows, read back from the widget itself.
  virtual std::string Shown(const TCustomTextBox& Box) = 0;
  // The user moves List's choice Steps items down (up where below 0) with the arrow keys
  // while it has the focus.
  virtual void Step(TDropDownList& List, int Steps) = 0;

  // The user clicks the tab of page Index of Pages with the mouse.
  virtual void ClickTab(TPageControl& Pages, int Index) = 0;
  // The page Pages' widget shows, read back from the widget; -1 for none.
  virtual int ShownPage(const TPageControl& Pages) = 0;
  // Whether Control's widget is shown: its window is open and no page it is on is hidden.
  virtual bool Visible(const TControl& Control) = 0;
  // Gives Control the keyboard focus, as a click into it would without choosing anything:
  // a text box's edit part, a page control's tab row.
  virtual void Focus(TControl& Control) = 0;
  // Whether Control holds the keyboard focus: a text box by its edit part, a page control by
  // its tab row.
  virtual bool HasFocus(const TControl& Control) = 0;
  // The user presses Key on the control that holds the focus in the active window.
  virtual void PressFocused(TKey Key) = 0;
};

// The widget set a test program holds to the contract.
struct TContractSubject {
  const char* Name;
  std::unique_ptr<TContractDriver> (*NewDriver)();
};

// Names the widget set in a failure message.
inline void PrintTo(const TContractSubject& Subject, std::ostream* Out) {
  *Out << Subject.Name;
}

class ControlContract : public testing::TestWithParam<TContractSubject> {
 protected:
  // A fresh driver and form, with boxes that record their changes and keys.
  void SetUp() override;
  void TearDown() override;
  enum TBoxKind { EditBox, ComboBox };
  TCustomTextBox& Box(TBoxKind Kind) const;
  // Starts a row of a table afresh: a new form's box of Kind, holding Typed as the user
  // typed it, with Length characters selected from Start (a Start below 0 leaves the caret
  // where the typing left it), and no change recorded yet.
  TCustomTextBox& FreshBox(TBoxKind Kind, const std::string& Typed, int Start = -1, int Length = 0);
  // The user types Key into the box: a character, or the control character of a key
  // (KeyChars), which presses that key.
  void TypeKey(TCustomTextBox& Box, char Key);
  // The user types each character of Keys into the box.
  void TypeText(TCustomTextBox& Box, const std::string& Keys);
  void Undo(TCustomTextBox& Box) { Driver->Press(Box, TKey::CtrlZ); }
  // Box's text, and that its widget shows the same.
  std::string TextShown(const TCustomTextBox& Box) const;

  std::unique_ptr<TContractDriver> Driver;
  class TContractForm;
  std::unique_ptr<TContractForm> Form;
  // The texts each box's OnChange saw, in order, what its widget showed meanwhile, and
  // the keys its OnKeyPress saw.
  std::vector<std::string> Changes;
  std::vector<std::string> ShownAtChanges;
  std::string Keys;
  // The item List held each time its OnChange ran.
  std::vector<int> Choices;
  // Applied by OnKeyPress to Key after recording it; none leaves every key as it came.
  std::function<void(char&)> KeyRule;
  // Applied by OnChange to the box after recording it.
  std::function<void(TCustomTextBox&)> ChangeRule;

  // A fresh form with a page control between two buttons (TPagesForm), shown; its pages
  // record the user's choices in Choices.
  class TPagesForm;
  TPagesForm& FreshPages();
  std::unique_ptr<TPagesForm> Pages;
  // The name of the control of the pages form that holds the focus; "" for none of them.
  std::string FocusedName();
};
