#pragma once
// The keys the tests press, one vocabulary for the contract, the window suites and every
// widget set's driver: each driver turns a key into its toolkit's own input, the in-memory
// set into the control character it brings.

#include <optional>

enum class TKey {
  Backspace,
  Enter,
  Escape,
  Tab,
  ShiftTab,
  Space,
  Delete,
  Up,
  Down,
  CtrlA,        // select all
  CtrlV,        // paste
  CtrlY,        // redo where the line edit has one
  CtrlZ,        // undo
  ShiftInsert,  // paste, the other key Windows has for it
  // Arrows and the ends of a row, as a page control's tab row takes them.
  Left,
  Right,
  Home,
  End,
  // The page keys: the next page of a page control, and the one before, from anywhere in
  // its window.
  CtrlTab,
  CtrlShiftTab,
  CtrlPageDown,
  CtrlPageUp,
};

// Keys that reach a text box's OnKeyPress as a control character before they act, on every
// widget set, and that the in-memory set takes as these characters alone.
struct TKeyChar {
  TKey Key;
  char Char;
};
inline constexpr TKeyChar KeyChars[] = {
    {TKey::Backspace, '\b'},
    {TKey::Enter, '\r'},
    {TKey::CtrlY, '\x19'},
    {TKey::CtrlZ, '\x1A'},
};

// The control character KeyChars gives Key; 0 for a key it does not list.
constexpr char KeyChar(TKey Key) {
  for (const TKeyChar& Each : KeyChars) {
    if (Each.Key == Key) return Each.Char;
  }
  return 0;
}

// The key whose control character Char is; none for any other character.
constexpr std::optional<TKey> KeyOf(char Char) {
  for (const TKeyChar& Each : KeyChars) {
    if (Each.Char == Char) return Each.Key;
  }
  return std::nullopt;
}
