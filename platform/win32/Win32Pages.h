#pragma once
// The page control's keys that work from anywhere in its window.

#include "Win32Window.h"

// Shows the page Steps pages on (back for a negative Steps, round the ends) of the page
// control that holds Focus, or else of the first one on Form, as the user's choice does;
// false where Form has no page control.
bool TurnPage(HWND Form, HWND Focus, int Steps);
