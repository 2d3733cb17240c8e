#pragma once
// The user's hands on the page, for the browser's tests: each call asks the driver outside
// the page (run-page.js) to act on the browser over its remote protocol, with input the
// browser takes for the user's, and returns once the browser has handled it. Texts are
// UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Utf8.h"
#include "tests/support/Keys.h"

// Types Text key by key as a keyboard with the Latin and the Russian layout brings it;
// characters on no key arrive as an input method's text.
void TypeKeys(std::string_view Text);
// One key: "Backspace", "Tab", "Enter", "Escape", " " (Space), "Delete", "ArrowUp",
// "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End", "PageUp" or "PageDown"; with Shift,
// with Ctrl too where Ctrl is set.
void PressKey(std::string_view Key, bool Shift = false, bool Ctrl = false);
// Ctrl with Letter; Command is the browser's editing command the key stands for ("paste"),
// which the remote protocol must be told.
void PressCtrl(char Letter, bool Shift = false, std::string_view Command = {});
// Key as PressKey or PressCtrl presses it, with the editing command of a Ctrl key. The page's
// keyboard has no Shift+Insert.
void Press(TKey Key);
// The browser's editing command alone, as its context menu gives it: "paste", "undo"...
void RunCommand(std::string_view Command);
// Text committed by an input method, after it was composed in place.
void Compose(std::string_view Text);
// Text dropped onto Control, dragged from another program.
void Drop(const TControl& Control, std::string_view Text);
void SetClipboard(std::string_view Text);
// A click of the left mouse button in the middle of Control (or of the element with Id).
void Click(const TControl& Control);
void ClickElement(std::string_view Id);
// Drags the element with Id by Dx, Dy CSS pixels with the mouse.
void Drag(std::string_view Id, int Dx, int Dy);
// Drags the lower right corner of the element with Id, its resizer, by Dx, Dy CSS pixels.
void DragCorner(std::string_view Id, int Dx, int Dy);
// The browser's view of the page becomes Width by Height CSS pixels, as a window resized.
void SetViewport(int Width, int Height);
// Gives Control the focus, as the user's click would, keeping its selection; a page
// control's goes to its chosen tab.
void Focus(const TControl& Control);
// Whether Control holds the focus; a page control does on any of its tabs.
bool HasFocus(const TControl& Control);
// Whether Control's element is shown: its window open, no page it is on hidden, and not
// hidden itself.
bool Visible(const TControl& Control);
// A click on the tab of page Index of the page control Pages.
void ClickTab(const TControl& Pages, int Index);
// The page the page control Pages shows, from 0; -1 for none.
int ShownPage(const TControl& Pages);

// The value of a script expression in the page, as JSON.
std::string Ask(std::string_view Expression);
// The value of a script expression in the page as a string, in UTF-8.
std::string AskText(std::string_view Expression);
// The value of a script expression in the page that gives an array of integers.
std::vector<int> AskNumbers(std::string_view Expression);
// The id of Control's element, and a script expression for the element.
std::string IdOf(const TControl& Control);
std::string ElementOf(const TControl& Control);
// The id of the element with the focus; "" for none.
std::string FocusedId();

// The text Box's element shows, in code page 1251.
std::string ShownText(const TCustomTextBox& Box);

// What axe-core finds wrong for assistive technology with Control and what it holds, as a
// JSON array of violations with the elements they are on; [] for nothing.
std::string AccessibilityViolations(const TControl& Control);

// Tells the driver that the program is done, with its exit code.
void Finish(int ExitCode);
