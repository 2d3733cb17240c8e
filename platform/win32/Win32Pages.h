#pragma once
// What the message loop does for the pages of page controls: the keys that turn them from
// anywhere in the window, and the mouse wheel over their controls.

#include "Win32Window.h"

// Shows the page Steps pages on (back for a negative Steps, round the ends) of the page
// control that holds Focus, or else of the first one on Form, as the user's choice does;
// false where Form has no page control.
bool TurnPage(HWND Form, HWND Focus, int Steps);

// Hands Message, when it is the mouse wheel's over a control on a page, to the page, which
// scrolls where it can; true then. The controls of a page leave the wheel to it, so that
// scrolling a page over a list does not choose another item of the list.
bool WheelToPage(const MSG& Message);
