#pragma once
// The flight window's table of cases, one for every widget set: each test drives the
// fields by its own set's means and holds them to these rows. Texts are UTF-8.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit2.h"

using TFlightField = TEdit* TFlightForm::*;

// The input fields, in tab order, page by page.
inline const std::vector<TFlightField> FlightInputs = {
    &TFlightForm::Edit1,  &TFlightForm::Edit3,  &TFlightForm::Edit4,  &TFlightForm::Edit20,
    &TFlightForm::Edit21, &TFlightForm::Edit7,  &TFlightForm::Edit8,  &TFlightForm::Edit14,
    &TFlightForm::Edit24, &TFlightForm::Edit25, &TFlightForm::Edit28, &TFlightForm::Edit29,
    &TFlightForm::Edit30, &TFlightForm::Edit52, &TFlightForm::Edit59, &TFlightForm::Edit48,
    &TFlightForm::Edit62, &TFlightForm::Edit69, &TFlightForm::Edit72, &TFlightForm::Edit15,
    &TFlightForm::Edit76, &TFlightForm::Edit77, &TFlightForm::Edit80, &TFlightForm::Edit81};
// The result fields, in tab order, page by page.
inline const std::vector<TFlightField> FlightResults = {
    &TFlightForm::Edit2,  &TFlightForm::Edit13, &TFlightForm::Edit5,  &TFlightForm::Edit6,
    &TFlightForm::Edit22, &TFlightForm::Edit23, &TFlightForm::Edit9,  &TFlightForm::Edit10,
    &TFlightForm::Edit11, &TFlightForm::Edit16, &TFlightForm::Edit12, &TFlightForm::Edit17,
    &TFlightForm::Edit26, &TFlightForm::Edit27, &TFlightForm::Edit37, &TFlightForm::Edit38,
    &TFlightForm::Edit39, &TFlightForm::Edit45, &TFlightForm::Edit46, &TFlightForm::Edit47,
    &TFlightForm::Edit40, &TFlightForm::Edit41, &TFlightForm::Edit42, &TFlightForm::Edit43,
    &TFlightForm::Edit44, &TFlightForm::Edit31, &TFlightForm::Edit32, &TFlightForm::Edit33,
    &TFlightForm::Edit34, &TFlightForm::Edit53, &TFlightForm::Edit60, &TFlightForm::Edit61,
    &TFlightForm::Edit49, &TFlightForm::Edit50, &TFlightForm::Edit51, &TFlightForm::Edit54,
    &TFlightForm::Edit55, &TFlightForm::Edit56, &TFlightForm::Edit57, &TFlightForm::Edit58,
    &TFlightForm::Edit63, &TFlightForm::Edit64, &TFlightForm::Edit65, &TFlightForm::Edit66,
    &TFlightForm::Edit67, &TFlightForm::Edit68, &TFlightForm::Edit70, &TFlightForm::Edit71,
    &TFlightForm::Edit73, &TFlightForm::Edit18, &TFlightForm::Edit19, &TFlightForm::Edit74,
    &TFlightForm::Edit75, &TFlightForm::Edit78, &TFlightForm::Edit79, &TFlightForm::Edit82,
    &TFlightForm::Edit83};
// The fields of each page, from the first page on, in tab order.
inline const std::vector<std::vector<TFlightField>> FlightPages = {
    {&TFlightForm::Edit1,  &TFlightForm::Edit2,  &TFlightForm::Edit13, &TFlightForm::Edit3,
     &TFlightForm::Edit4,  &TFlightForm::Edit5,  &TFlightForm::Edit6,  &TFlightForm::Edit20,
     &TFlightForm::Edit21, &TFlightForm::Edit22, &TFlightForm::Edit23, &TFlightForm::Edit7,
     &TFlightForm::Edit8,  &TFlightForm::Edit14, &TFlightForm::Edit9,  &TFlightForm::Edit10,
     &TFlightForm::Edit11, &TFlightForm::Edit16, &TFlightForm::Edit12, &TFlightForm::Edit17,
     &TFlightForm::Edit24, &TFlightForm::Edit25, &TFlightForm::Edit26, &TFlightForm::Edit27},
    {&TFlightForm::Edit37, &TFlightForm::Edit38, &TFlightForm::Edit39, &TFlightForm::Edit45,
     &TFlightForm::Edit46, &TFlightForm::Edit47, &TFlightForm::Edit40, &TFlightForm::Edit41,
     &TFlightForm::Edit42, &TFlightForm::Edit43, &TFlightForm::Edit44},
    {&TFlightForm::Edit28, &TFlightForm::Edit29, &TFlightForm::Edit30, &TFlightForm::Edit31,
     &TFlightForm::Edit32, &TFlightForm::Edit33, &TFlightForm::Edit34},
    {&TFlightForm::Edit52, &TFlightForm::Edit53, &TFlightForm::Edit59, &TFlightForm::Edit60,
     &TFlightForm::Edit61, &TFlightForm::Edit48, &TFlightForm::Edit49, &TFlightForm::Edit50,
     &TFlightForm::Edit51, &TFlightForm::Edit54, &TFlightForm::Edit55, &TFlightForm::Edit56,
     &TFlightForm::Edit57, &TFlightForm::Edit58},
    {&TFlightForm::Edit62, &TFlightForm::Edit63, &TFlightForm::Edit64, &TFlightForm::Edit65,
     &TFlightForm::Edit66, &TFlightForm::Edit67, &TFlightForm::Edit68, &TFlightForm::Edit69,
     &TFlightForm::Edit70, &TFlightForm::Edit71, &TFlightForm::Edit72, &TFlightForm::Edit73},
    {&TFlightForm::Edit15, &TFlightForm::Edit18, &TFlightForm::Edit19, &TFlightForm::Edit74,
     &TFlightForm::Edit75, &TFlightForm::Edit76, &TFlightForm::Edit77, &TFlightForm::Edit78,
     &TFlightForm::Edit79, &TFlightForm::Edit80, &TFlightForm::Edit81, &TFlightForm::Edit82,
     &TFlightForm::Edit83},
};

// The page (from 0) Field stands on.
inline int FlightPageOf(TFlightField Field) {
  for (std::size_t Page = 0; Page < FlightPages.size(); ++Page) {
    for (const TFlightField Each : FlightPages[Page]) {
      if (Each == Field) return static_cast<int>(Page);
    }
  }
  return -1;
}

// A control of the window, whatever its kind.
using TFlightControl = TControl* (*)(const TFlightForm&);
template <auto Member>
TControl* FlightControl(const TFlightForm& Form) {
  return Form.*Member;
}
// Every control the Tab key reaches with the first page shown, from the first on, and round
// to the first again: the tab row, the page down its first column, then its second, row by
// row, left to right, then the unit lists and the button below the pages.
inline const std::vector<TFlightControl> FlightTabOrder = {
    FlightControl<&TFlightForm::PageControl1>,  FlightControl<&TFlightForm::Edit1>,
    FlightControl<&TFlightForm::Edit2>,         FlightControl<&TFlightForm::Edit13>,
    FlightControl<&TFlightForm::Edit3>,         FlightControl<&TFlightForm::Edit4>,
    FlightControl<&TFlightForm::Edit5>,         FlightControl<&TFlightForm::Edit6>,
    FlightControl<&TFlightForm::Edit20>,        FlightControl<&TFlightForm::Edit21>,
    FlightControl<&TFlightForm::Edit22>,        FlightControl<&TFlightForm::Edit23>,
    FlightControl<&TFlightForm::Edit7>,         FlightControl<&TFlightForm::Edit8>,
    FlightControl<&TFlightForm::Edit14>,        FlightControl<&TFlightForm::Edit9>,
    FlightControl<&TFlightForm::Edit10>,        FlightControl<&TFlightForm::Edit11>,
    FlightControl<&TFlightForm::Edit16>,        FlightControl<&TFlightForm::Edit12>,
    FlightControl<&TFlightForm::Edit17>,        FlightControl<&TFlightForm::Edit24>,
    FlightControl<&TFlightForm::Edit25>,        FlightControl<&TFlightForm::Edit26>,
    FlightControl<&TFlightForm::Edit27>,        FlightControl<&TFlightForm::DropDownList1>,
    FlightControl<&TFlightForm::DropDownList2>, FlightControl<&TFlightForm::Button1>,
    FlightControl<&TFlightForm::PageControl1>};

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
    // Distance, acceleration, speed cap: times, top speed, 1 - v, top factor, coast.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14},
     {&TFlightForm::Edit9, &TFlightForm::Edit10, &TFlightForm::Edit11, &TFlightForm::Edit16,
      &TFlightForm::Edit12, &TFlightForm::Edit17},
     {
         {{"4,37", "1", ""},
          {"6,00250277725247", "3,58239372274783", "0,951655844900633", "0,0483441550993666",
           "3,25556517708461", "0"}},
         {{"100", "1", ""},
          {"101,919017027388", "9,02077870825562", "0,999819368295549", "0,000180631704451156",
           "52,6147637776798", "0"}},
         {{"999999999999999999999", "0,0000000000000000001", ""},
          {"1,01919017027388E21", "9,02077870825562E19", "0,999819368295549",
           "0,000180631704451156", "52,6147637776798", "0"}},
         {{"0,0000000000000000001", "999999999999999999999", ""},
          {"1,01919017027388E-19", "9,02077870825562E-21", "0,999819368295549",
           "0,000180631704451156", "52,6147637776798", "0"}},
         // Near c the speed reads 1 and 1 - v tells how far from it.
         {{"100000000000", "1", ""},
          {"100000000001,937", "49,1336565600597", "1", "1,87681781070877E-22", "51614763778,6798",
           "0"}},
         // Coasting at a cap below the midpoint's speed.
         {{"4,24", "1", "0,5"},
          {"8,99913284653449", "7,88900486819377", "0,5", "0,5", "1,15470053837925",
           "3,94027851130813"}},
         {{"4,37", "1", "0,9516"},
          {"6,00250288673462", "3,58239407904038", "0,9516", "0,0484", "3,25373301814834",
           "0,00354967997947398"}},
         // A cap above the midpoint's speed changes nothing.
         {{"4,37", "1", "0,96"},
          {"6,00250277725247", "3,58239372274783", "0,951655844900633", "0,0483441550993666",
           "3,25556517708461", "0"}},
         // Out of range: a cap of 1, no acceleration.
         {{"4,37", "1", "1"}, {"-", "-", "-", "-", "-", "-"}},
         {{"4,37", "0", ""}, {"-", "-", "-", "-", "-", "-"}},
         {{"", "1", "0,5"}, {"", "", "", "", "", ""}},
         {{"4,37", "", ""}, {"", "", "", "", "", ""}},
     }},
    // The fuel of that flight: distance, acceleration, cap, exhaust speed in fractions of c:
    // the mass ratio and the fuel per tonne, one way, then there and back.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit15},
     {&TFlightForm::Edit18, &TFlightForm::Edit19, &TFlightForm::Edit74, &TFlightForm::Edit75},
     {
         // A photon rocket to 0,5 c and back to rest: e^(2φ) = (1 + v)/(1 - v) = 3.
         {{"4,24", "1", "0,5", "1"}, {"3", "2", "9", "8"}},
         {{"4,37", "1", "0,96", "1"},
          {"40,3700476487633", "39,3700476487633", "1629,74074716342", "1628,74074716342"}},
         {{"1000", "1", "", "0,01"},
          {"8,48842254028312E602", "8,48842254028312E602", "7,20533172223866E1205",
           "7,20533172223866E1205"}},
         // Out of range: an exhaust speed of 0, a mass ratio beyond the type, no flight.
         {{"4,37", "1", "", "0"}, {"-", "-", "-", "-"}},
         {{"1000", "1", "", "0,001"}, {"-", "-", "-", "-"}},
         {{"4,37", "1", "1", "1"}, {"-", "-", "-", "-"}},
         {{"4,37", "1", "", ""}, {"", "", "", ""}},
         {{"", "1", "", "1"}, {"", "", "", ""}},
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
    // The phases of that flight: distance, acceleration, cap: the speed-up's time aboard, time
    // on Earth and distance, the braking's, the coast's, where the engines fall silent and
    // where the braking begins.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14},
     {&TFlightForm::Edit37, &TFlightForm::Edit38, &TFlightForm::Edit39, &TFlightForm::Edit45,
      &TFlightForm::Edit46, &TFlightForm::Edit47, &TFlightForm::Edit40, &TFlightForm::Edit41,
      &TFlightForm::Edit42, &TFlightForm::Edit43, &TFlightForm::Edit44},
     {
         {{"4,24", "1", "0,5"},
          {"0,532121145318111", "0,559287911959111", "0,149860744345933", "0,532121145318111",
           "0,559287911959111", "0,149860744345933", "6,82476257755755", "7,88055702261627",
           "3,94027851130813", "0,149860744345933", "4,09013925565407"}},
         {{"1000", "1", "0,9"},
          {"1,42616121999948", "2,00014632802401", "1,25366972934327", "1,42616121999948",
           "2,00014632802401", "1,25366972934327", "483,107744913679", "1108,32517837924",
           "997,492660541313", "1,25366972934327", "998,746330270657"}},
         // Without a coast the ship turns at the midpoint.
         {{"4,37", "1", ""},
          {"1,79119686137392", "3,00125138862623", "2,185", "1,79119686137392", "3,00125138862623",
           "2,185", "0", "0", "0", "", ""}},
         {{"4,37", "1", "1"}, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
         {{"", "1", ""}, {"", "", "", "", "", "", "", "", "", "", ""}},
     }},
    // A message from Earth to that ship, sent an Earth time after departure: when the ship has
    // it, by its clock and by Earth's, and where; after the arrival the ship waits at 4,24.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit48},
     {&TFlightForm::Edit49, &TFlightForm::Edit50, &TFlightForm::Edit51},
     {
         {{"4,24", "1", "0,5", "0"}, {"0", "0", "0"}},
         {{"4,24", "1", "0,5", "1"}, {"1,55502329658195", "1,74043357673275", "0,740433576732754"}},
         {{"4,24", "1", "0,5", "3"}, {"5,0191249117197", "5,74043357673275", "2,74043357673275"}},
         {{"4,24", "1", "0,5", "20"}, {"23,1298720216593", "24,24", "4,24"}},
         {{"4,24", "1", "1", "1"}, {"-", "-", "-"}},
         {{"4,24", "1", "0,5", ""}, {"", "", ""}},
     }},
    // A message from the ship, sent a time aboard after departure: when Earth has it.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit52},
     {&TFlightForm::Edit53},
     {
         {{"4,24", "1", "0,5", "0"}, {"0"}},
         {{"4,24", "1", "0,5", "0,5"}, {"0,654425483811256"}},
         {{"4,24", "1", "0,5", "5"}, {"8,44774183467672"}},
         {{"4,24", "1", "0,5", "10"}, {"15,3501279783407"}},
         {{"", "1", "0,5", "10"}, {""}},
     }},
    // How fast each side sees the other's clock run at an Earth time after departure.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit59},
     {&TFlightForm::Edit60, &TFlightForm::Edit61},
     {
         {{"4,24", "1", "0,5", "0"}, {"1", "1"}},
         {{"4,24", "1", "0,5", "0,3"}, {"0,737167194522797", "0,763540289833131"}},
         {{"4,24", "1", "0,5", "5"}, {"0,577350269189626", "0,577350269189626"}},
         {{"4,24", "1", "0,5", "20"}, {"1", "1"}},
     }},
    // The news at arrival, and with a year of departure their years; the horizon 1/α.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit28},
     {&TFlightForm::Edit54, &TFlightForm::Edit55, &TFlightForm::Edit56, &TFlightForm::Edit57,
      &TFlightForm::Edit58},
     {
         {{"4,24", "1", "0,5", "2100"},
          {"4,75913284653449", "13,2391328465345", "2104,75913284653", "2113,23913284653",
           "0,968715079572289"}},
         {{"4,24", "1", "0,5", ""},
          {"4,75913284653449", "13,2391328465345", "", "", "0,968715079572289"}},
         {{"", "1", "0,5", "2100"}, {"", "", "", "", ""}},
     }},
    // The sky at a typed speed, or without one at the flight's highest: the speed, the
    // Doppler factors ahead and behind, the forward cone, the ring of unchanged colour, the
    // flight's distance as measured aboard.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit62},
     {&TFlightForm::Edit63, &TFlightForm::Edit64, &TFlightForm::Edit65, &TFlightForm::Edit66,
      &TFlightForm::Edit67, &TFlightForm::Edit68},
     {
         {{"4,24", "1", "0,5", ""},
          {"0,5", "1,73205080756888", "0,577350269189626", "60", "74,4577317766228",
           "3,67194771204602"}},
         {{"4,24", "1", "0,5", "0,8"},
          {"0,8", "3", "0,333333333333333", "36,869897645844", "60", "2,544"}},
         {{"4,24", "1", "0,5", "0,999999999999999"},
          {"0,999999999999999", "44721049,3258035", "2,236083488817E-8", "2,56236293096206E-6",
           "0,0171354941181356", "1,89619879851682E-7"}},
         {{"", "1", "0,5", "0,8"}, {"0,8", "3", "0,333333333333333", "36,869897645844", "60", ""}},
         {{"4,24", "1", "0,5", "1"}, {"-", "-", "-", "-", "-", "-"}},
         {{"", "1", "0,5", ""}, {"", "", "", "", "", ""}},
     }},
    // A star's light and place at the sky's speed: its wavelength ahead and behind, and the
    // angle at which the crew sees a star at a given angle from the course.
    {{&TFlightForm::Edit7, &TFlightForm::Edit8, &TFlightForm::Edit14, &TFlightForm::Edit62,
      &TFlightForm::Edit69, &TFlightForm::Edit72},
     {&TFlightForm::Edit70, &TFlightForm::Edit71, &TFlightForm::Edit73},
     {
         {{"4,24", "1", "0,5", "0,8", "550", "90"},
          {"183,333333333333", "1650", "36,869897645844"}},
         {{"4,24", "1", "0,5", "0,8", "550", "60"},
          {"183,333333333333", "1650", "21,7867892982618"}},
         {{"4,24", "1", "0,5", "0,8", "550", "180"}, {"183,333333333333", "1650", "180"}},
         {{"4,24", "1", "0,5", "0,8", "550", "0"}, {"183,333333333333", "1650", "0"}},
         {{"4,24", "1", "0,5", "", "550", "90"}, {"317,542648054294", "952,627944162883", "60"}},
         {{"4,24", "1", "0,5", "0,999999999999999", "550", "90"},
          {"1,22984591884935E-5", "24596577129,1919", "2,56236293096206E-6"}},
         {{"4,24", "1", "0,5", "0,8", "0", "181"}, {"-", "-", "-"}},
         {{"", "1", "0,5", "", "550", "90"}, {"", "", ""}},
     }},
    // The energy of a mass at a speed, in joules and megatons of TNT: not the "over 100 Mt"
    // sometimes printed for 1 kg at 0,9 c.
    {{&TFlightForm::Edit76, &TFlightForm::Edit77},
     {&TFlightForm::Edit78, &TFlightForm::Edit79},
     {
         {{"1", "0,9"}, {"1,16313061026193E17", "27,7994887729907"}},
         {{"1000", "0,00001"}, {"4493775894,02112", "1,07403821558822E-6"}},
         {{"1", "1"}, {"-", "-"}},
         {{"1", ""}, {"", ""}},
     }},
    // The gas striking the bow: each proton's energy in MeV and the power on a square metre.
    {{&TFlightForm::Edit80, &TFlightForm::Edit81},
     {&TFlightForm::Edit82, &TFlightForm::Edit83},
     {
         {{"0,5", "1"}, {"145,151197184577", "3485,95457176087"}},
         {{"0,999999", "0,1"}, {"662520,449912531", "3182218,16497269"}},
         {{"1", "1"}, {"-", "-"}},
         {{"0,5", ""}, {"", ""}},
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

// The trip of FlightTrip as the unit lists rewrite it, from one choice of units to the next
// (DropDownList1, DropDownList2): its distance (Edit7), its stay (Edit30), and their captions.
// Each rewriting starts from the number typed, so the light years come back as typed.
struct TFlightUnitTrip {
  int Distance;
  int Time;
  std::string Trip;
  std::string Stay;
  std::string DistanceCaption;
  std::string StayCaption;
};
inline const std::vector<TFlightUnitTrip> FlightUnitTrips = {
    {3, 0, "40113497203742,6", "2", "Расстояние, км", "Стоянка у цели, г."},
    {3, 1, "40113497203742,6", "730,5", "Расстояние, км", "Стоянка у цели, сут."},
    {1, 1, "1,29998990965073", "730,5", "Расстояние, пк", "Стоянка у цели, сут."},
    {2, 0, "268142,166837289", "2", "Расстояние, а. е.", "Стоянка у цели, г."},
    {0, 0, "4,24", "2", "Расстояние, св. г.", "Стоянка у цели, г."},
};

// What «Копировать» puts on the clipboard for that trip of 4,24 light years at 1 g, capped at
// 0,5, with photon fuel, leaving in 2100 at 30 and staying 2 years: every page, its groups
// and fields, the sky at the flight's highest speed.
inline const char* const FlightCopyText =
    "Кварелон — полёт\n"
    "Расстояния в св. годах, время в годах\n"
    "\n"
    "== Полёт ==\n"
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
    "Дальность за время на борту\n"
    "Время на борту:\n"
    "Ускорение, в g: 1\n"
    "Расстояние:\n"
    "Время на Земле:\n"
    "\n"
    "Полёт с ускорением и торможением\n"
    "Расстояние: 4,24 св. г.\n"
    "Ускорение, в g: 1\n"
    "Предельная скорость, в долях С: 0,5\n"
    "Время на Земле: 8,99913284653449 г.\n"
    "Время на борту: 7,88900486819377 г.\n"
    "Пиковая скорость: 0,5\n"
    "1 – v: 0,5\n"
    "Пиковый коэффициент: 1,15470053837925\n"
    "Путь по инерции: 3,94027851130813 св. г.\n"
    "\n"
    "Успеть к сроку\n"
    "Расстояние:\n"
    "Срок по часам Земли:\n"
    "Ускорение, в g:\n"
    "Время на борту:\n"
    "\n"
    "== Фазы ==\n"
    "\n"
    "Разгон\n"
    "Время на борту: 0,532121145318111 г.\n"
    "Время на Земле: 0,559287911959111 г.\n"
    "Путь: 0,149860744345933 св. г.\n"
    "\n"
    "Торможение\n"
    "Время на борту: 0,532121145318111 г.\n"
    "Время на Земле: 0,559287911959111 г.\n"
    "Путь: 0,149860744345933 св. г.\n"
    "\n"
    "Полёт по инерции\n"
    "Время на борту: 6,82476257755755 г.\n"
    "Время на Земле: 7,88055702261627 г.\n"
    "Путь: 3,94027851130813 св. г.\n"
    "Выключение двигателей: 0,149860744345933 св. г.\n"
    "Начало торможения: 4,09013925565407 св. г.\n"
    "\n"
    "== Обратный путь ==\n"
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
    "== Связь ==\n"
    "\n"
    "Сообщение с корабля\n"
    "Отправка с корабля:\n"
    "Приём на Земле:\n"
    "\n"
    "Ход чужих часов\n"
    "Миг по часам Земли:\n"
    "Темп часов Земли:\n"
    "Темп часов корабля:\n"
    "\n"
    "Сообщение с Земли\n"
    "Отправка с Земли:\n"
    "Приём на борту:\n"
    "Приём по часам Земли:\n"
    "Корабль на расстоянии:\n"
    "\n"
    "Новости при прибытии\n"
    "Последние новости экипажа: 4,75913284653449 г.\n"
    "Земля узнаёт о прибытии: 13,2391328465345 г.\n"
    "Год последних новостей: 2104,75913284653\n"
    "Год, когда Земля узнаёт: 2113,23913284653\n"
    "Горизонт сообщений: 0,968715079572289 г.\n"
    "\n"
    "== Вид с корабля ==\n"
    "\n"
    "Небо с корабля\n"
    "Скорость, в долях С:\n"
    "Вид при скорости: 0,5\n"
    "Частота впереди, раз: 1,73205080756888\n"
    "Частота позади, раз: 0,577350269189626\n"
    "Передняя полусфера в конусе, °: 60\n"
    "Кольцо неизменного цвета, °: 74,4577317766228\n"
    "Расстояние полёта на борту: 3,67194771204602 св. г.\n"
    "\n"
    "Цвет звезды\n"
    "Длина волны, нм:\n"
    "Впереди, нм:\n"
    "Позади, нм:\n"
    "\n"
    "Место звезды\n"
    "Угол к курсу, °:\n"
    "Виден под углом, °:\n"
    "\n"
    "== Двигатель и опасности ==\n"
    "\n"
    "Двигатель и топливо\n"
    "Двигатель: свой\n"
    "Скорость истечения: 1 С\n"
    "Отношение масс, в одну сторону: 3\n"
    "Топливо на тонну, т, в одну сторону: 2\n"
    "Отношение масс, туда и обратно: 9\n"
    "Топливо на тонну, т, туда и обратно: 8\n"
    "\n"
    "Энергия движения\n"
    "Масса, кг:\n"
    "Скорость, в долях С:\n"
    "Энергия, Дж:\n"
    "Энергия, Мт тротила:\n"
    "\n"
    "Межзвёздный газ у носа\n"
    "Скорость, в долях С:\n"
    "Протонов в куб. см:\n"
    "Энергия протона, МэВ:\n"
    "Мощность, Вт на кв. м:\n"
    "\n"
    "Постоянные:\n"
    "юлианский год = 365,25 суток по 86 400 с\n"
    "световой год = С · юлианский год, С = 299 792 458 м/с\n"
    "астрономическая единица = 149 597 870 700 м\n"
    "парсек = 648 000/пи а. е.\n"
    "g = 9,80665 м/с за секунду\n"
    "1 Мт тротила = 4,184·10^15 Дж\n"
    "энергия покоя протона = 938,27208816 МэВ (CODATA 2018)\n";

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
