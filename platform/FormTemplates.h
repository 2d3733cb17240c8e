#pragma once
// Form templates and their rows, written as the designer shows them: At(...) gives a
// control's place, and the other routines each add one setting. Texts are written in
// UTF-8 and kept in code page 1251.

#include "Controls.h"

// A form with the dialog frame of every window of the program: the font "MS Sans
// Serif" 13 pixels high at 120 pixels per inch, hints on.
TFormTemplate DialogForm(const char* Name, const char* Utf8Caption, int Left, int Top,
                         int ClientWidth, int ClientHeight);
// The form closes on Escape, as a tool window does.
TFormTemplate ClosesOnEscape(TFormTemplate T);
// The user may resize the form; its pages scroll when it is smaller than they are.
TFormTemplate Resizable(TFormTemplate T);

// A control named Name at Left, Top, Width, Height within its parent, TabOrder within
// the parent (-1: takes no focus).
TControlTemplate At(const char* Name, int Left, int Top, int Width, int Height, int TabOrder = -1);
TControlTemplate Captioned(TControlTemplate T, const char* Utf8Caption);
TControlTemplate Hinted(TControlTemplate T, const char* Utf8Hint);
TControlTemplate HandPoint(TControlTemplate T);
// What the control does, for assistive technology, on a control without a hint.
TControlTemplate Described(TControlTemplate T, const char* Utf8Description);
TControlTemplate ReadOnly(TControlTemplate T);
// The control keeps its distance to the sides of its parent that Anchors name.
TControlTemplate Anchored(TControlTemplate T, TAnchors Anchors);
