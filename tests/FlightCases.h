#pragma once
// The flight window's table of cases, one for every widget set: each test drives the
// fields by its own set's means and holds them to these rows. Texts are UTF-8.

#include <string>
#include <vector>

#include "app/Unit2.h"

using TFlightField = TEdit* TFlightForm::*;

// The input fields, in tab order.
inline const std::vector<TFlightField> FlightInputs = {&TFlightForm::Edit1, &TFlightForm::Edit3,
                                                       &TFlightForm::Edit4, &TFlightForm::Edit7,
                                                       &TFlightForm::Edit8};
// The result fields, in tab order.
inline const std::vector<TFlightField> FlightResults = {
    &TFlightForm::Edit2,  &TFlightForm::Edit5,  &TFlightForm::Edit6, &TFlightForm::Edit9,
    &TFlightForm::Edit10, &TFlightForm::Edit11, &TFlightForm::Edit12};
// Every field the Tab key reaches, from the first on, and round to the first again.
inline const std::vector<TFlightField> FlightTabOrder = {
    &TFlightForm::Edit1, &TFlightForm::Edit2,  &TFlightForm::Edit3,  &TFlightForm::Edit4,
    &TFlightForm::Edit5, &TFlightForm::Edit6,  &TFlightForm::Edit7,  &TFlightForm::Edit8,
    &TFlightForm::Edit9, &TFlightForm::Edit10, &TFlightForm::Edit11, &TFlightForm::Edit12,
    &TFlightForm::Edit1};

// One row of a group: the texts entered into its inputs, each over the input's whole text
// ("" empties it), and what its results then show, to 15 digits.
struct TFlightRow {
  std::vector<std::string> Inputs;
  std::vector<std::string> Results;
};
struct TFlightGroup {
  std::vector<TFlightField> Inputs;
  std::vector<TFlightField> Results;
  std::vector<TFlightRow> Rows;
};

inline const std::vector<TFlightGroup> FlightGroups = {
    {{&TFlightForm::Edit1},
     {&TFlightForm::Edit2},
     {
         {{"2"}, {"0,866025403784439"}},
         {{"1000"}, {"0,999999499999875"}},
         {{"1,5"}, {"0,74535599249993"}},
         {{"1"}, {"0"}},
         {{"0,999"}, {"-"}},
         {{"0"}, {"-"}},
         {{","}, {"-"}},
         {{""}, {""}},
     }},
    {{&TFlightForm::Edit3, &TFlightForm::Edit4},
     {&TFlightForm::Edit5, &TFlightForm::Edit6},
     {
         {{"4,37", "0,9"}, {"4,85555555555556", "2,11648759814142"}},
         {{"100", "0,1"}, {"1000", "994,98743710662"}},
         {{"4,37", "1"}, {"-", "-"}},
         {{"4,37", "0"}, {"-", "-"}},
         {{"0", "0,9"}, {"-", "-"}},
         {{"", "0,9"}, {"", ""}},
         {{"4,37", ""}, {"", ""}},
     }},
    {{&TFlightForm::Edit7, &TFlightForm::Edit8},
     {&TFlightForm::Edit9, &TFlightForm::Edit10, &TFlightForm::Edit11, &TFlightForm::Edit12},
     {
         {{"4,37", "1"},
          {"6,00250277725247", "3,58239372274783", "0,951655844900633", "3,25556517708461"}},
         {{"100", "1"},
          {"101,919017027388", "9,02077870825562", "0,999819368295549", "52,6147637776798"}},
         {{"999999999999999999999", "0,0000000000000000001"},
          {"1,01919017027388E21", "9,02077870825562E19", "0,999819368295549", "52,6147637776798"}},
         {{"0,0000000000000000001", "999999999999999999999"},
          {"1,01919017027388E-19", "9,02077870825562E-21", "0,999819368295549",
           "52,6147637776798"}},
         {{"4,37", "0"}, {"-", "-", "-", "-"}},
         {{"0", "1"}, {"-", "-", "-", "-"}},
         {{"", "1"}, {"", "", "", ""}},
         {{"4,37", ""}, {"", "", "", ""}},
     }},
};

// Keys typed one by one at the end of the distance of a steady flight at 0,9 ("\b" is
// Backspace), and the time on Earth shown after each.
struct TFlightKeyRow {
  std::string Key;
  std::string EarthTime;
};
inline const std::vector<TFlightKeyRow> FlightKeyRows = {
    {"4", "4,44444444444444"}, {",", "4,44444444444444"},  {"3", "4,77777777777778"},
    {"7", "4,85555555555556"}, {"\b", "4,77777777777778"},
};

// How a text reaches an input: typed key by key, or pasted over its whole text.
enum class TFlightEntry { Typed, Pasted };
struct TFlightInputRow {
  const char* Name;
  TFlightEntry Entry;
  std::string Text;
  std::string Shown;
  long Beeps;  // the system beeps it sounds
};
// Each input, emptied first, filters and cleans as a speed field does.
inline const std::vector<TFlightInputRow> FlightInputRows = {
    {"letters, a minus and a point typed", TFlightEntry::Typed, "a-Ж1.5", "1,5", 3},
    {"spaces, a minus and letters pasted", TFlightEntry::Pasted, "  -0.9abc", "0,9", 1},
    {"too many digits pasted", TFlightEntry::Pasted, std::string(30, '7'), std::string(21, '7'), 1},
};

// Junk of every kind, in UTF-16 with lone surrogates, to paste over an input's caret: it
// must leave a number text and sound results.
inline std::u16string FlightJunk() {
  std::u16string Junk = u"\u202E\U0001F600ж-1";
  Junk += u'\0';
  Junk += static_cast<char16_t>(0xD800);
  Junk += u"..,3E-5\t";
  Junk.append(100000, static_cast<char16_t>(0xDE00));
  return Junk;
}

// Whether a result field's text is sound: empty, "-", or a number that is neither
// negative, infinite nor NaN: digits, then optionally "," and digits, then optionally "E",
// a minus and digits.
inline bool IsSoundResult(const std::string& Text) {
  if (Text.empty() || Text == "-") return true;
  std::size_t At = 0;
  const auto Take = [&](char C) {
    if (At == Text.size() || Text[At] != C) return false;
    ++At;
    return true;
  };
  const auto TakeDigits = [&] {
    const std::size_t From = At;
    while (At < Text.size() && Text[At] >= '0' && Text[At] <= '9') ++At;
    return At > From;
  };
  if (!TakeDigits()) return false;
  if (Take(',') && !TakeDigits()) return false;
  if (Take('E')) {
    Take('-');
    if (!TakeDigits()) return false;
  }
  return At == Text.size();
}
