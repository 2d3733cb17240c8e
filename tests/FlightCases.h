#pragma once
// The flight window's table of cases, one for every widget set: each test drives the
// fields by its own set's means and holds them to these rows. Texts are UTF-8.

#include <string>
#include <utility>
#include <vector>

#include "app/Unit2.h"

using TFlightField = TEdit* TFlightForm::*;

// The input fields, in tab order.
inline const std::vector<TFlightField> FlightInputs = {
    &TFlightForm::Edit1,  &TFlightForm::Edit3,  &TFlightForm::Edit4,  &TFlightForm::Edit7,
    &TFlightForm::Edit8,  &TFlightForm::Edit14, &TFlightForm::Edit15, &TFlightForm::Edit28,
    &TFlightForm::Edit29, &TFlightForm::Edit30, &TFlightForm::Edit20, &TFlightForm::Edit21,
    &TFlightForm::Edit24, &TFlightForm::Edit25};
// The result fields, in tab order.
inline const std::vector<TFlightField> FlightResults = {
    &TFlightForm::Edit2,  &TFlightForm::Edit13, &TFlightForm::Edit5,  &TFlightForm::Edit6,
    &TFlightForm::Edit9,  &TFlightForm::Edit10, &TFlightForm::Edit11, &TFlightForm::Edit16,
    &TFlightForm::Edit12, &TFlightForm::Edit17, &TFlightForm::Edit18, &TFlightForm::Edit19,
    &TFlightForm::Edit31, &TFlightForm::Edit32, &TFlightForm::Edit33, &TFlightForm::Edit34,
    &TFlightForm::Edit22, &TFlightForm::Edit23, &TFlightForm::Edit26, &TFlightForm::Edit27};

// A control of the window, whatever its kind.
using TFlightControl = TControl* (*)(const TFlightForm&);
template <auto Member>
TControl* FlightControl(const TFlightForm& Form) {
  return Form.*Member;
}
// Every control the Tab key reaches, from the first on, and round to the first again: down
// the first column, then the second, then the third, row by row, left to right.
inline const std::vector<TFlightControl> FlightTabOrder = {
    FlightControl<&TFlightForm::DropDownList1>, FlightControl<&TFlightForm::DropDownList2>,
    FlightControl<&TFlightForm::Edit1>,         FlightControl<&TFlightForm::Edit2>,
    FlightControl<&TFlightForm::Edit13>,        FlightControl<&TFlightForm::Edit3>,
    FlightControl<&TFlightForm::Edit4>,         FlightControl<&TFlightForm::Edit5>,
    FlightControl<&TFlightForm::Edit6>,         FlightControl<&TFlightForm::Edit7>,
    FlightControl<&TFlightForm::Edit8>,         FlightControl<&TFlightForm::Edit14>,
    FlightControl<&TFlightForm::Edit15>,        FlightControl<&TFlightForm::Edit9>,
    FlightControl<&TFlightForm::Edit10>,        FlightControl<&TFlightForm::Edit11>,
    FlightControl<&TFlightForm::Edit16>,        FlightControl<&TFlightForm::Edit12>,
    FlightControl<&TFlightForm::Edit17>,        FlightControl<&TFlightForm::Edit18>,
    FlightControl<&TFlightForm::Edit19>,        FlightControl<&TFlightForm::Edit28>,
    FlightControl<&TFlightForm::Edit29>,        FlightControl<&TFlightForm::Edit30>,
    FlightControl<&TFlightForm::Edit31>,        FlightControl<&TFlightForm::Edit32>,
    FlightControl<&TFlightForm::Edit33>,        FlightControl<&TFlightForm::Edit34>,
    FlightControl<&TFlightForm::Edit20>,        FlightControl<&TFlightForm::Edit21>,
    FlightControl<&TFlightForm::Edit22>,        FlightControl<&TFlightForm::Edit23>,
    FlightControl<&TFlightForm::Edit24>,        FlightControl<&TFlightForm::Edit25>,
    FlightControl<&TFlightForm::Edit26>,        FlightControl<&TFlightForm::Edit27>,
    FlightControl<&TFlightForm::Button1>,       FlightControl<&TFlightForm::DropDownList1>};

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
     {&TFlightForm::Edit2, &TFlightForm::Edit13},
     {
         {{"2"}, {"0,866025403784439", "0,133974596215561"}},
         {{"1000"}, {"0,999999499999875", "5,00000125000063E-7"}},
         {{"1,5"}, {"0,74535599249993", "0,25464400750007"}},
         {{"1"}, {"0", "1"}},
         {{"0,999"}, {"-", "-"}},
         {{"0"}, {"-", "-"}},
         {{","}, {"-", "-"}},
         {{""}, {"", ""}},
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
    // Distance, acceleration, speed cap, exhaust speed: times, top speed, 1 - v, top factor,
    // coast, mass ratio, fuel per tonne.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit15},
     {&TFlightForm::Edit9, &TFlightForm::Edit10, &TFlightForm::Edit11, &TFlightForm::Edit16,
      &TFlightForm::Edit12, &TFlightForm::Edit17, &TFlightForm::Edit18, &TFlightForm::Edit19},
     {
         {{"4,37", "1", "", ""},
          {"6,00250277725247", "3,58239372274783", "0,951655844900633", "0,0483441550993666",
           "3,25556517708461", "0", "", ""}},
         {{"100", "1", "", ""},
          {"101,919017027388", "9,02077870825562", "0,999819368295549", "0,000180631704451156",
           "52,6147637776798", "0", "", ""}},
         {{"999999999999999999999", "0,0000000000000000001", "", ""},
          {"1,01919017027388E21", "9,02077870825562E19", "0,999819368295549",
           "0,000180631704451156", "52,6147637776798", "0", "", ""}},
         {{"0,0000000000000000001", "999999999999999999999", "", ""},
          {"1,01919017027388E-19", "9,02077870825562E-21", "0,999819368295549",
           "0,000180631704451156", "52,6147637776798", "0", "", ""}},
         // Near c the speed reads 1 and 1 - v tells how far from it.
         {{"100000000000", "1", "", ""},
          {"100000000001,937", "49,1336565600597", "1", "1,87681781070877E-22", "51614763778,6798",
           "0", "", ""}},
         // Coasting at a cap below the midpoint's speed; photon fuel.
         {{"4,24", "1", "0,5", "1"},
          {"8,99913284653449", "7,88900486819377", "0,5", "0,5", "1,15470053837925",
           "3,94027851130813", "3", "2"}},
         {{"4,37", "1", "0,9516", ""},
          {"6,00250288673462", "3,58239407904038", "0,9516", "0,0484", "3,25373301814834",
           "0,00354967997947398", "", ""}},
         // A cap above the midpoint's speed changes nothing.
         {{"4,37", "1", "0,96", "1"},
          {"6,00250277725247", "3,58239372274783", "0,951655844900633", "0,0483441550993666",
           "3,25556517708461", "0", "40,3700476487633", "39,3700476487633"}},
         {{"1000", "1", "", "0,01"},
          {"1001,93555696875", "13,4486223277432", "0,999998130431768", "1,86956823177107E-6",
           "517,147637776798", "0", "8,48842254028312E602", "8,48842254028312E602"}},
         // Out of range: a cap of 1, an exhaust speed of 0, a mass ratio beyond the type.
         {{"4,37", "1", "1", "1"}, {"-", "-", "-", "-", "-", "-", "-", "-"}},
         {{"4,37", "1", "", "0"},
          {"6,00250277725247", "3,58239372274783", "0,951655844900633", "0,0483441550993666",
           "3,25556517708461", "0", "-", "-"}},
         {{"1000", "1", "", "0,001"},
          {"1001,93555696875", "13,4486223277432", "0,999998130431768", "1,86956823177107E-6",
           "517,147637776798", "0", "-", "-"}},
         {{"4,37", "0", "", "1"}, {"-", "-", "-", "-", "-", "-", "-", "-"}},
         {{"", "1", "0,5", "1"}, {"", "", "", "", "", "", "", ""}},
         {{"4,37", "", "", ""}, {"", "", "", "", "", "", "", ""}},
     }},
    // The way back of the accelerating group's flight: distance, acceleration, cap, year,
    // age, stay.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit28,
      &TFlightForm::Edit29, &TFlightForm::Edit30},
     {&TFlightForm::Edit31, &TFlightForm::Edit32, &TFlightForm::Edit33, &TFlightForm::Edit34},
     {
         {{"4,24", "1", "0,5", "2100", "30", "2"},
          {"2108,99913284653", "2119,99826569307", "47,7780097363875", "49,998265693069"}},
         {{"4,37", "1", "", "2100", "30", "0"},
          {"2106,00250277725", "2112,0050055545", "37,1647874454957", "42,0050055545049"}},
         {{"4,24", "1", "1", "2100", "30", "2"}, {"-", "-", "-", "-"}},
         {{"4,24", "1", "0,5", "2100", "30", ""}, {"", "", "", ""}},
         {{"", "1", "0,5", "2100", "30", "2"}, {"", "", "", ""}},
     }},
    // How far in a time aboard: ship time, acceleration.
    {{&TFlightForm::Edit20, &TFlightForm::Edit21},
     {&TFlightForm::Edit22, &TFlightForm::Edit23},
     {
         {{"0,000001", "1"}, {"2,58073818888405E-13", "1,00000000000004E-6"}},
         {{"10", "1"}, {"167,033130300547", "168,959452728874"}},
         {{"10000", "1"}, {"3,86282825014258E2241", "3,86282825014258E2241"}},
         {{"0,0220092066078824013", "1000000"}, {"3,72829682657146E4927", "3,72829682657146E4927"}},
         {{"1000000", "1"}, {"-", "-"}},
         {{"0", "1"}, {"-", "-"}},
         {{"10", ""}, {"", ""}},
     }},
    // A deadline: distance, Earth time.
    {{&TFlightForm::Edit24, &TFlightForm::Edit25},
     {&TFlightForm::Edit26, &TFlightForm::Edit27},
     {
         {{"4,24", "10"}, {"0,200303913925294", "8,75470565979894"}},
         {{"4,24", "4,2400001"}, {"19374301,3629223", "1,82558063278825E-6"}},
         {{"4,24", "4,24"}, {"-", "-"}},
         {{"4,24", "4"}, {"-", "-"}},
         {{"4,24", ""}, {"", ""}},
     }},
};

// The units: with distances in each unit (DropDownList1) and times in each (DropDownList2),
// the accelerating flight over "1" at 1 g (its time on Earth, Edit9), and the distance
// reached in "1" aboard at 1 g (Edit22).
struct TFlightUnitRow {
  int Distance;
  int Time;
  std::string EarthTime;
  std::string Reached;
};
inline const std::vector<TFlightUnitRow> FlightUnitRows = {
    {0, 0, "2,20790858467672", "0,263854359581054"},
    {1, 0, "4,82451057914127", "0,080898114403945"},
    {2, 0, "0,0078276118663586", "16686,4338932851"},
    {3, 0, "6,39978951853937E-7", "2496254980011,77"},
    {0, 1, "806,438610553172", "1,93447700414387E-6"},
    {3, 1, "0,00023375231216465", "18301565,5416107"},
};

// A trip of 4,24 light years at 1 g, capped at 0,5, with photon fuel, leaving in 2100 at 30
// and staying 2 years: each input and its text.
inline const std::vector<std::pair<TFlightField, std::string>> FlightTrip = {
    {&TFlightForm::Edit7, "4,24"},  {&TFlightForm::Edit14, "0,5"}, {&TFlightForm::Edit15, "1"},
    {&TFlightForm::Edit28, "2100"}, {&TFlightForm::Edit29, "30"},  {&TFlightForm::Edit30, "2"}};

// What «Копировать» puts on the clipboard for that trip of 4,24 light years at 1 g, capped at
// 0,5, with photon fuel, leaving in 2100 at 30 and staying 2 years.
inline const char* const FlightCopyText =
    "Кварелон — полёт\n"
    "Расстояния в св. годах, время в годах\n"
    "\n"
    "Скорость по коэффициенту\n"
    "Коэффициент:\n"
    "Скорость, в долях С:\n"
    "1 – v:\n"
    "\n"
    "Полёт с постоянной скоростью\n"
    "Расстояние:\n"
    "Скорость, в долях С:\n"
    "Время на Земле:\n"
    "Время на борту:\n"
    "\n"
    "Полёт с ускорением и торможением\n"
    "Расстояние: 4,24 св. г.\n"
    "Ускорение, в g: 1\n"
    "Предельная скорость, в долях С: 0,5\n"
    "Скорость истечения, в долях С: 1\n"
    "Время на Земле: 8,99913284653449 г.\n"
    "Время на борту: 7,88900486819377 г.\n"
    "Пиковая скорость: 0,5\n"
    "1 – v: 0,5\n"
    "Пиковый коэффициент: 1,15470053837925\n"
    "Путь по инерции: 3,94027851130813 св. г.\n"
    "Отношение масс: 3\n"
    "Топливо на тонну груза, т: 2\n"
    "\n"
    "Обратный путь\n"
    "Год отправления: 2100\n"
    "Возраст при отправлении: 30\n"
    "Стоянка у цели: 2 г.\n"
    "Год прибытия: 2108,99913284653\n"
    "Год возвращения: 2119,99826569307\n"
    "Возраст экипажа по возвращении: 47,7780097363875\n"
    "Возраст оставшегося на Земле: 49,998265693069\n"
    "\n"
    "Дальность за время на борту\n"
    "Время на борту:\n"
    "Ускорение, в g: 1\n"
    "Расстояние:\n"
    "Время на Земле:\n"
    "\n"
    "Успеть к сроку\n"
    "Расстояние:\n"
    "Срок по часам Земли:\n"
    "Ускорение, в g:\n"
    "Время на борту:\n"
    "\n"
    "Постоянные:\n"
    "юлианский год = 365,25 суток по 86 400 с\n"
    "световой год = С · юлианский год, С = 299 792 458 м/с\n"
    "астрономическая единица = 149 597 870 700 м\n"
    "парсек = 648 000/пи а. е.\n"
    "g = 9,80665 м/с за секунду\n";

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
