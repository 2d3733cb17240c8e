#pragma once
// Number fields: an edit box or combo box that holds only number text.
//
// Every entry point takes a snapshot of the field (TFeildRec), works on the snapshot
// and writes it back in one go only when something is to change. The keystroke
// filter (NumFeildKeyPress) judges each typed character before the field inserts
// it; the text cleaner (NumFeildChange) rewrites the field after every change,
// whatever its origin. Both take the field's limits: MaxLen, the most characters;
// Decimals, the most digits after the separator (0 or less: whole numbers only);
// AllowMinus, whether the number may begin with a minus sign. The separator is always
// written as DecSep, the locale's.
//
// Texts are code page 1251 bytes; text positions count from 1, selection positions
// from 0, so the character just after the caret is at Text position SelStart + 1.

#include <cstdint>
#include <string>

#include "platform/Controls.h"

// A snapshot of an edit box or a combo box. After a successful ReadFeild exactly one
// of Combo and Edit is set; the record does not own the control.
struct TFeildRec {
  std::string Text;
  std::string SelText;
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  TComboBox* Combo = nullptr;
  TEdit* Edit = nullptr;
};

// Empties Text and SelText and zeroes the selection; forgets the control only when
// ClearControls is true.
void ClearFeildRec(TFeildRec& Rec, bool ClearControls);

// Captures Control into Rec when its class name is exactly TEdit or TComboBox and
// returns true. For none, returns false and leaves Rec as it was; for any other
// control, returns false, forgets Rec's control and keeps the rest.
bool ReadFeild(TObject* Control, TFeildRec& Rec);

// Writes Rec's Text into its control (as one undoable step when CanUndo, else by
// setting the text), then its SelStart and SelLength as they stand; never SelText.
// An edit box's change handler is swapped out meanwhile, so the write raises no change
// event, and is back afterwards even when a control operation throws. A combo box
// keeps its handler. A record that names no control writes nothing.
void WriteFeild(const TFeildRec& Rec, bool CanUndo);

// Brings Rec.SelStart within 0..length of Rec.Text, then selects SelLength
// characters from it in Rec's control, with an edit box's change handler swapped out
// (and back even when a control operation throws).
void SelectFeild(TFeildRec& Rec);

// Empties the undo buffer of an edit box or combo box; does nothing to anything else.
void ClearFeildUndo(TObject* Control);

// The character of S at 1-based Pos, or code 0 when Pos lies outside 1..length of S.
char CharAt(const std::string& S, int32_t Pos);

// Rewrites Rec.Text into a number text of at most MaxLen characters and Decimals
// decimals, moving SelStart and SelLength to keep their place among the characters
// that remain (never below 0). Characters cut off at either limit move neither, so
// SelStart may come out past the end. True when the text changed; false leaves Rec
// exactly as it came. Works on Rec alone, never on its control. Linear in the length of
// the text, whatever MaxLen is.
bool CleanNumText(TFeildRec& Rec, int32_t MaxLen, int32_t Decimals, bool AllowMinus);

// The change handler's first step: cleans Control's text; when it had to change,
// writes the cleaned text and selection back, beeps once and empties the undo buffer.
void NumFeildChange(TObject* Control, int32_t MaxLen, int32_t Decimals, bool AllowMinus);

// The key-press handler's step: leaves Key, replaces it (a shifted digit key by its
// digit, a separator key by DecSep) or sets it to code 0 with a beep; it may move the
// selection so that Key overwrites a neighbour, or move the field's separator to the
// caret itself (Key consumed, the change handler called). Control characters pass.
void NumFeildKeyPress(TObject* Control, char& Key, int32_t MaxLen, int32_t Decimals,
                      bool AllowMinus);

// Rec.Text with its selection replaced by Ch (by nothing for a code below 32).
std::string TextAfterKey(const TFeildRec& Rec, char Ch);

// Removes the zeros at the start of S that stand before a digit, keeping one before
// any other character: '007' -> '7', '00,5' -> '0,5', '000' -> '0'. True when S changed.
bool StripLeadingZeros(std::string& S);
