#pragma once
// The page's side of the controls: the functions of the library files in js/ that the
// widget set calls. An element is known by the number the page gives it; texts cross as
// UTF-16 code units, a pointer and a count, never as code page 1251.

extern "C" {
// A window on the page, titled Caption, its client area Width by Height CSS pixels in
// FontPixels-high type, placed in the page's row of windows by Left, with a close button
// in its title bar, closed by Escape too where CloseOnEscape; a Resizable one is no larger
// than the page's view, and the user may resize it. Owner is what its events report.
int kv_new_window(void* Owner, const char16_t* Caption, int CaptionLength, int Left, int Width,
                  int Height, int FontPixels, int CloseOnEscape, int Resizable);
// Window is the program's main window: it has no close button, as closing the page's
// tab is what ends the program.
void kv_set_main_window(int Window);
// The element of the kind named Kind inside Parent, at its place among Parent's children
// for TabOrder (-1: takes no focus). The page's script names the kinds (KvKinds in
// js/controls.js): GroupBox, Label, Edit, ComboBox, Button, DropDownList, PageControl.
int kv_new_control(int Parent, const char* Kind, int TabOrder);
// From now on Element's events reach Owner: a button's clicks (Owner a TButton), a text
// box's input (Owner the box's TWebTextInput).
void kv_listen_button(int Element, void* Owner);
void kv_listen_text_box(int Element, void* Owner);
// A drop-down list's choices by the user reach Owner (a TDropDownList).
void kv_listen_list(int Element, void* Owner);
// The sides of its parent whose designed distance an element keeps (kv_place).
enum : int { kv_side_left = 1, kv_side_top = 2, kv_side_right = 4, kv_side_bottom = 8 };
// Element at its designed place, keeping its distance to the parent's Sides as the parent's
// size departs from the parent's design.
void kv_place(int Element, int Left, int Top, int Width, int Height, int Sides);
void kv_set_caption(int Element, const char16_t* Caption, int Length);
// The hint, as a tooltip too when AsTooltip; Element's description for assistive
// technology either way.
void kv_set_hint(int Element, const char16_t* Hint, int Length, int AsTooltip);
void kv_set_read_only(int Element);
void kv_set_hand_point(int Element);
// Label takes its name and accelerator to Control.
void kv_set_label_for(int Label, int Control);
int kv_enabled(int Element);
void kv_set_enabled(int Element, int Value);
void kv_remove(int Element);

// Leaves main for good, keeping everything main's callees made on the stack: the page's
// events reach it afterwards.
[[noreturn]] void kv_leave_main();

// Shows the window in front of the others; the first time, focuses its first control in
// tab order that takes the focus.
void kv_show_window(int Window);
void kv_close_window(int Window);
// Shows the window as kv_show_window does, next after Anchor in the page's row of windows:
// to its right where the row has room for it, else wrapped to the next row.
void kv_show_window_beside(int Window, int Anchor);

// A page control's pages: a page added after the others (the first one shown), as large as
// the page control below its tab row; its caption is its tab's. The user's choice of
// another page reaches Owner (a TPageControl). The chosen page is -1 before any is added;
// setting an index outside the pages changes nothing.
int kv_add_page(int PageControl);
void kv_listen_pages(int PageControl, void* Owner);
int kv_page_count(int PageControl);
int kv_page_index(int PageControl);
void kv_set_page_index(int PageControl, int Index);

// A text box's value and selection, in code units.
int kv_value_length(int Box);
void kv_copy_value(int Box, char16_t* Units);
void kv_set_value(int Box, const char16_t* Units, int Length);
// Where the selection started and where it ends (equal for a caret).
int kv_selection_anchor(int Box);
int kv_selection_caret(int Box);
void kv_set_selection(int Box, int Anchor, int Caret);

// A drop-down list's items: cleared, then added one by one; the chosen item, -1 for none.
void kv_clear_items(int List);
void kv_add_item(int List, const char16_t* Item, int Length);
int kv_item_index(int List);
void kv_set_item_index(int List, int Index);

// Puts Text on the system clipboard as plain text.
void kv_copy_text(const char16_t* Text, int Length);

// The modal information dialog; returns at once, the dialog stays until closed.
void kv_show_information(const char16_t* Text, int Length);
// A short tone, once the page has had a user gesture.
void kv_beep();
// The browser language's decimal separator as one code unit; -1 when it is not one unit.
int kv_decimal_separator();
}
