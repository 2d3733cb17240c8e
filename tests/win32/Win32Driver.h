#pragma once
// The user's means of reaching the real Win32 controls in tests: the messages the keyboard,
// the mouse and the clipboard would bring, handled by the program's own message loop
// (ProcessMessages). Free of <windows.h>, so a test can see the calculator's own names.
// Texts are UTF-8 here, converted to UTF-16 for the API.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/win32/Win32Controls.h"
#include "tests/support/Keys.h"

// Gives Control the keyboard focus, as a click into it would.
void Focus(const TObject& Control);
// Whether Control (or its edit part) has the keyboard focus.
bool HasFocus(const TObject& Control);

// Types each UTF-16 unit of Utf8 as the keyboard delivers it to the focused window: a
// WM_CHAR each, handled one after the other.
void Type(std::string_view Utf8);
// Presses and releases the key, with Ctrl or Shift held around it, as keyboard input
// (SendInput): the focused window of the active form gets it.
void Press(TKey Key);

// Alt with the key of Key: the WM_SYSCHAR it brings to the focused window.
void PressAlt(wchar_t Key);

// The UTF-16 units of a UTF-8 text.
std::u16string Utf16(std::string_view Utf8);
// Puts Units (UTF-16, lone surrogates allowed) on the clipboard as its text.
void SetClipboard(std::u16string_view Units);
// The clipboard's text as UTF-8, its line breaks as they are; empty when it holds none.
std::string ClipboardUtf8();
// The context menu's Paste on Control's edit window: WM_PASTE.
void PasteFromMenu(const TObject& Control);
// Ctrl+Z as the edit window's context menu sends it: EM_UNDO.
void UndoFromMenu(const TObject& Control);

// The text Control's window shows, as UTF-8 (units outside the code page survive).
std::string WindowText(const TObject& Control);
// Window's own text, UTF-8.
std::string CaptionText(HWND__* Window);
HWND__* ParentOf(HWND__* Window);
// Every window of ClassName (as GetClassName gives it, any case) within Form's window, at any
// depth, in the order Windows lists them.
std::vector<HWND__*> ChildWindows(const TForm& Form, const wchar_t* ClassName);
// The selection of a text box's edit window: its start and its end.
std::pair<int, int> Selection(const TObject& Control);
bool CanUndo(const TObject& Control);
bool IsEnabled(const TObject& Control);
bool IsVisible(const TObject& Control);
// Whether the user cannot edit Control's text: an EDIT with ES_READONLY, or a combo box
// that is a drop-down list.
bool IsReadOnly(const TObject& Control);
// The item a combo box shows chosen, from 0; -1 for none.
int ChosenItem(const TObject& List);

// Makes Form's window the active one, as a click on its caption does.
void Activate(const TForm& Form);
// Whether Form's window is the active one and the system's foreground window.
bool IsActive(const TForm& Form);

// A left click on Control, as the mouse brings it.
void Click(const TObject& Control);
// A left click on the tab of page Index (from 0) of the page control Pages, as the mouse
// brings it.
void ClickTab(const TObject& Pages, int Index);
// The page the page control Pages shows, from 0: its only visible page, when its tab is the
// one drawn chosen; -1 otherwise.
int ShownPage(const TObject& Pages);

// Runs Opening and, while the message box it opens waits, reads the box's title, text
// and button and closes it with OK. All empty when no message box opened.
struct TMessageBoxSeen {
  std::string Title;
  std::string Text;
  std::string Button;        // the OK button's caption
  bool Information = false;  // it shows the information icon
};
TMessageBoxSeen AnswerMessageBox(const std::function<void()>& Opening);

// Whether the mouse over Control shows the hand cursor.
bool ShowsHandCursor(const TObject& Control);
// The tooltip Form's window shows for Control; empty for none.
std::string TooltipText(const TForm& Form, const TObject& Control);

// Sends WM_DPICHANGED to Form's window as Windows does when the window moves onto a monitor
// of Dpi pixels per inch, with the window's rectangle scaled from the old density.
void SendDpiChanged(const TForm& Form, int OldDpi, int Dpi);
// Whether Window still exists.
bool WindowExists(HWND__* Window);
// Control's place on its parent and its size, in pixels.
struct TRectangle {
  int Left, Top, Width, Height;
};
TRectangle Bounds(const TObject& Control);
TRectangle Bounds(HWND__* Window);
// Control's window's place on the screen, its frame included.
TRectangle ScreenBounds(const TObject& Control);
// The density Form's window is laid out at, in pixels per inch.
int WindowDpi(const TForm& Form);
// The work area of the monitor Form's window is on.
TRectangle WorkArea(const TForm& Form);
// Moves Form's window, its frame's top left corner to Left, Top, as a drag of its caption.
void MoveTo(const TForm& Form, int Left, int Top);
// Whether the user can resize Form's window by its frame.
bool Resizable(const TForm& Form);
// Control's client area: its size, at 0, 0.
TRectangle ClientArea(const TObject& Control);
// Where the page control Pages puts its pages: its client area below the tabs and inside
// their frame (TCM_ADJUSTRECT).
TRectangle DisplayArea(const TObject& Pages);
// Resizes Form's window to a client area of Width by Height pixels, as a drag of its frame
// ends.
void ResizeClient(const TForm& Form, int Width, int Height);
// The smallest size of Form's window, frame included, that a drag of its frame leaves it
// (WM_GETMINMAXINFO, asked as Windows asks it).
TRectangle SmallestFrame(const TForm& Form);
// Whether Control shows its own vertical (or horizontal) scroll bar.
bool ShowsScrollBar(const TObject& Control, bool Vertical);
// Turns the mouse wheel by Notches (away from the user above 0) with the pointer over
// Control.
void TurnWheel(const TObject& Control, int Notches);
// Whether Control's caption fits in it as drawn in its font, on one line.
bool CaptionFits(const TObject& Control);
bool CaptionFits(HWND__* Window);

// Sends WM_ENDSESSION to Form's window as Windows does at the end of the session (Ending
// is its flag); gives the answer.
long long SendEndSession(const TForm& Form, bool Ending);
// Posts WM_CLOSE to Form's window, as its close button does, for a message loop to come.
void PostClose(const TForm& Form);
// Runs Action from a timer: once the message loop has handled every posted message and
// had no word to end.
void WhenIdle(std::function<void()> Action);
// Closes Form's window when idle, as its close button does.
void CloseWhenIdle(const TForm& Form);
// Destroys Control's window behind the control's back, as Windows may.
void DestroyWindowOf(const TObject& Control);
// The user's decimal separator as the locale settings give it (GetLocaleInfoW).
std::u16string UserSeparator();

// Posts WM_ENDSESSION (the session ends) to Form's window, for a message loop to come.
void PostEndSession(const TForm& Form);
// Starts the program at Path (a Unix path under Wine), waits for its form window, ends
// the session for it and gives its exit code; -1 when it did not start, show its window
// or end within half a minute.
long EndSessionOfProgram(const char* Path);
