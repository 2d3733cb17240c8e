#pragma once
// What the window suites need of a widget set: the widget set that makes the windows, and
// the user's hands on their controls through the toolkit's own road for input (real key
// events, the real clipboard, real clicks). A widget set joins the suites with a driver
// and one line in its own test program (window/WindowSuites.h):
//
//   INSTANTIATE_WINDOW_SUITES(Qt, "Qt", NewQtDriver);
//
// Texts are UTF-8, as the toolkit shows them.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "platform/Controls.h"
#include "platform/Placement.h"
#include "tests/support/Keys.h"

// An information dialog as the user saw it before closing it with its button.
struct TMessageSeen {
  std::string Text;
  std::string Title;         // empty where the widget set draws no dialog
  std::string Button;        // the caption of its one button; empty likewise
  bool Information = false;  // it is of the information kind
};

class TWindowDriver {
 public:
  // The keys the suites press. Backspace, Enter, Ctrl+A and Ctrl+Z reach a text box on every
  // widget set; the others only a window on a screen, with a keyboard focus.
  using TKey = ::TKey;

  TWindowDriver() = default;
  TWindowDriver(const TWindowDriver&) = delete;
  TWindowDriver& operator=(const TWindowDriver&) = delete;
  virtual ~TWindowDriver() = default;

  virtual TWidgetSet& Widgets() = 0;
  // Form's window has been shown; a toolkit waits here until it is the active one.
  virtual void Shown(TForm& /*Form*/) {}

  // The user clicks into Box and types each character of Keys as the keyboard brings it.
  virtual void Type(TControl& Box, const std::string& Keys) = 0;
  // The user clicks into Control (a text box, or a button where there is a keyboard focus)
  // and presses Key.
  virtual void Press(TControl& Control, TKey Key) = 0;
  // The user puts Text on the clipboard and pastes it into Box at its caret.
  virtual void Paste(TControl& Box, const std::string& Text) = 0;
  // The same with UTF-16 units on the clipboard as another program may leave them, lone
  // surrogates and all.
  virtual void PasteUnits(TControl& Box, const std::u16string& Units) = 0;
  // The user chooses item Index (from 0) of the drop-down list List, one item after the
  // other as the keyboard's arrows bring them.
  virtual void Choose(TControl& List, int Index) = 0;
  // A left click on Control, as the mouse brings it.
  virtual void Click(TControl& Control) = 0;
  // A left click on the tab of page Index (from 0) of the page control Pages.
  virtual void ClickTab(TControl& Pages, int Index) = 0;
  // Runs Opening, which opens an information dialog, reads the dialog and closes it with
  // its button.
  virtual TMessageSeen AnswerMessage(const std::function<void()>& Opening) = 0;

  // The text Control shows: a text box's text, a form window's title, a drop-down list's
  // chosen item.
  virtual std::string Text(const TControl& Control) = 0;
  // The tooltip Form's window shows for Control; empty for none.
  virtual std::string Hint(const TForm& Form, const TControl& Control) = 0;
  virtual bool Enabled(const TControl& Control) = 0;
  virtual bool Visible(const TControl& Control) = 0;
  // Whether the user cannot change Box's text; a drop-down list's, by typing.
  virtual bool ReadOnly(const TControl& Box) = 0;
  // The item List shows chosen, from 0; -1 for none.
  virtual int Chosen(const TControl& List) = 0;
  // The page the page control Pages shows, from 0, read back from its widget; -1 for none.
  virtual int ShownPage(const TControl& Pages) = 0;
  // The text on the system's clipboard, with the line breaks it keeps there.
  virtual std::string ClipboardText() = 0;
  // The line break of plain text on the system's clipboard.
  virtual std::string ClipboardLineBreak() = 0;
  // The selection of Box: its start and its end; both the caret where none is selected.
  virtual std::pair<int, int> Selection(const TControl& Box) = 0;
  // Whether the user's undo would revert anything in Box.
  virtual bool CanUndo(const TControl& Box) = 0;
};

// A widget set whose windows are on a screen: one control holds the keyboard focus, and
// keys go to it.
class TScreenDriver : public TWindowDriver {
 public:
  using TWindowDriver::Press;
  // Gives Control the keyboard focus, as a click into it would; a page control's goes to its
  // tab row.
  virtual void Focus(TControl& Control) = 0;
  // Whether Control (or its edit part, or a page control's tab row) holds the keyboard focus.
  virtual bool HasFocus(const TControl& Control) = 0;
  // Presses Key on the control that holds the focus: the page keys (Ctrl+Tab...) anywhere in
  // a window with a page control choose its pages.
  virtual void Press(TKey Key) = 0;

  // Whether Form's window is the active one.
  virtual bool Active(const TForm& Form) = 0;
  // Makes Form's window the active one, as a click on its caption does.
  virtual void Activate(const TForm& Form) = 0;
  // Closes Form's window with its close button.
  virtual void CloseWindow(const TForm& Form) = 0;
  // Control's place on its parent and its size, in pixels.
  virtual TScreenRect Bounds(const TControl& Control) = 0;
  // The density Form's window is laid out at, in pixels per inch.
  virtual int PixelsPerInch(const TForm& Form) = 0;
};

// A widget set whose windows are the desktop's own: the user places them anywhere on the
// screen, and closing the main one ends the program.
class TDesktopDriver : public TScreenDriver {
 public:
  // Moves Form's window, its frame's top left corner to Left, Top, as a drag of its caption.
  virtual void MoveTo(const TForm& Form, int Left, int Top) = 0;
  // Form's window's place on the screen, its frame included.
  virtual TScreenRect Frame(const TForm& Form) = 0;
  // The area of the screen Form's window is on that windows may take.
  virtual TScreenRect WorkArea(const TForm& Form) = 0;

  // Runs the program's message loop with Main as its main form, as the program entry
  // does, until the loop ends; gives its exit code. Ending runs once the loop is running.
  virtual int Run(TForm& Main, const std::function<void()>& Ending) = 0;
  // A probe of whether Form's window exists, which may still be asked once Form is gone.
  virtual std::function<bool()> WindowExists(const TForm& Form) = 0;
};

// The widget set a test program holds to a window suite.
template <class TDriver>
struct TSubject {
  const char* Name;
  std::unique_ptr<TDriver> (*NewDriver)();
};
using TWindowSubject = TSubject<TWindowDriver>;
using TScreenSubject = TSubject<TScreenDriver>;
using TDesktopSubject = TSubject<TDesktopDriver>;

// Names the widget set in a failure message.
template <class TDriver>
void PrintTo(const TSubject<TDriver>& Subject, std::ostream* Out) {
  *Out << Subject.Name;
}
