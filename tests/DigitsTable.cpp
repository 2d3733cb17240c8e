// Prints, for COUNT random speed texts made from SEED, what the windows show: the factor of a
// speed in Edit1, and Edit1 with its factor after adding and after subtracting two speeds;
// then every result of the flight window in tab order, with the factor 1 + speed 1, speed 1
// as the distance, the time aboard and the stay, speed 2 as the speed, the acceleration,
// the speed cap and the exhaust speed, 1 + speed 1 as the deadline, leaving in 2100 at 30,
// and the units changing from row to row; then the voyage's further results (see
// VoyageColumns) and what the crew sees and meets (ShipColumns). The Linux and the Windows build
// print the same table when their number routines agree; the script tools/digits-crosscheck
// compares the two.
//
// Usage: DigitsTable SEED COUNT [FIRST]
// FIRST skips the table's first FIRST rows, so that slow runs (under an emulator) can print
// parts of one table side by side.
// Each line: speed 1, speed 2, factor of speed 1, Edit1 and Edit2 after add, after subtract,
// then the flight window's results in tab order, separated by blanks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/FlightCalc.h"
#include "app/ShipCalc.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/SysUtils.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

// Speed texts as users type them: '0,' and 1 to 19 digits, some starting with a run of zeros
// (close to 0) or of nines (close to 1), now and then with '.' for the separator. The
// generator is the standard's exactly specified mt19937_64, and every draw is taken from its
// raw output, so both builds make the same texts.
class TSpeedTexts {
 public:
  explicit TSpeedTexts(uint64_t Seed) : FRandom(Seed) {}

  std::string Next() {
    const uint64_t Kind = Below(10);  // 0: close to 0, 1 and 2: close to 1, else plain
    const uint64_t Digits = 1 + Below(19);
    const uint64_t Run = Kind <= 2 ? Below(Digits + 1) : 0;
    std::string Text = Below(20) == 0 ? "0." : "0,";
    for (uint64_t Digit = 0; Digit < Digits; ++Digit) {
      Text += Digit < Run ? (Kind == 0 ? '0' : '9') : static_cast<char>('0' + Below(10));
    }
    return Text;
  }

 private:
  uint64_t Below(uint64_t Bound) { return FRandom() % Bound; }

  std::mt19937_64 FRandom;
};

// A speed text as a number, whichever separator it has.
Extended Read(std::string Text) {
  std::replace(Text.begin(), Text.end(), '.', ',');
  return StrToFloat(Text);
}

using TResults = std::optional<std::vector<Extended>>;

// Count texts of Results, or as many "-" where the routine gave none, each after a blank.
void Append(std::string& Line, const TResults& Results, std::size_t Count) {
  for (std::size_t I = 0; I < Count; ++I) Line += ' ' + (Results ? FloatToStr((*Results)[I]) : "-");
}

// The further results of a flight of Distance light years at Acceleration g, capped at
// Acceleration c: its acceleration and the speed-up's and the coast's times and distances;
// where a message Earth sends Distance years after departure meets the ship; when Earth
// receives the one the ship sends Distance years aboard; the news at the arrival; the clock
// rates at Earth time Distance; and Acceleration as an exhaust speed in km/s and in seconds
// of impulse.
std::string VoyageColumns(Extended Distance, Extended Acceleration) {
  TResults Phases, ToShip, ToEarth, News, Rates;
  if (const auto F = CalcBrakedFlight(Distance, Acceleration, Acceleration)) {
    Phases = std::vector{
        F->Alpha,          F->Speedup.ShipTime, F->Speedup.EarthTime, F->Speedup.Distance,
        F->Coast.ShipTime, F->Coast.EarthTime,  F->Coast.Distance};
    if (const auto M = CalcMessageToShip(*F, Distance)) {
      ToShip = std::vector{M->ShipTime, M->EarthTime, M->Distance};
    }
    if (const auto Received = CalcMessageToEarth(*F, Distance)) ToEarth = std::vector{*Received};
    if (const auto N = CalcArrivalNews(*F)) {
      News = std::vector{N->LatestNews, N->EarthHears, N->Horizon};
    }
    if (const auto R = CalcClockRates(*F, Distance)) {
      Rates = std::vector{R->EarthSeenAboard, R->ShipSeenOnEarth};
    }
  }
  std::string Line;
  Append(Line, Phases, 7);
  Append(Line, ToShip, 3);
  Append(Line, ToEarth, 1);
  Append(Line, News, 3);
  Append(Line, Rates, 2);
  for (const TUnitSize* Unit : {&KilometrePerSecond, &SpecificImpulse}) {
    const auto Speed = FromBaseUnit(Acceleration, *Unit);
    Append(Line, Speed ? TResults{std::vector{*Speed}} : std::nullopt, 1);
  }
  return Line;
}

// What the crew sees and meets at Speed: its rapidity, the sky's speed, Doppler factors, cone
// and ring, where a star at Angle degrees (speed 1 times 180) appears, Angle light years as
// measured aboard, a wavelength of Angle ahead and behind; the energy of Angle kilograms at
// Speed, and the bow gas at Speed through Angle protons a cubic centimetre.
std::string ShipColumns(Extended Angle, Extended Speed) {
  TResults View, Seen, Energy, Gas;
  if (const auto Rapidity = CalcRapidity(Speed)) {
    if (const auto V = CalcShipView(*Rapidity)) {
      View = std::vector{*Rapidity,        V->Speed,       V->DopplerAhead,
                         V->DopplerBehind, V->ForwardCone, V->UnchangedRing};
    }
    const auto Star =
        CalcAberration(*Rapidity, Calculate([](Extended A) { return A * 180; }, Angle));
    const auto Aboard = CalcDistanceAboard(*Rapidity, Angle);
    const auto Light = CalcWavelengths(*Rapidity, Angle);
    if (Star && Aboard && Light) Seen = std::vector{*Star, *Aboard, Light->Ahead, Light->Behind};
  }
  if (const auto E = CalcKineticEnergy(Angle, Speed)) Energy = std::vector{E->Joules, E->Megatons};
  if (const auto G = CalcBowGas(Speed, Angle)) Gas = std::vector{G->ProtonEnergy, G->Power};
  std::string Line;
  Append(Line, View, 6);
  Append(Line, Seen, 4);
  Append(Line, Energy, 2);
  Append(Line, Gas, 2);
  return Line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: DigitsTable SEED COUNT [FIRST]\n");
    return 2;
  }
  const uint64_t Seed = std::strtoull(argv[1], nullptr, 10);
  const uint64_t Count = std::strtoull(argv[2], nullptr, 10);
  const uint64_t FirstRow = argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 0;
  // Large writes: under Wine each one crosses to the host.
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
  SetDecSepOverride(',');
  TMemWidgetSet Widgets;
  TVexaForm Form(Widgets);
  VexaForm = &Form;
  Form.Start();
  TFlightForm Flight(Widgets);
  Flight.Edit28->SetText("2100");
  Flight.Edit29->SetText("30");
  TSpeedTexts Speeds(Seed);
  std::string Line;
  for (uint64_t Row = 0; Row < FirstRow; ++Row) {
    Speeds.Next();
    Speeds.Next();
  }
  for (uint64_t Row = FirstRow; Row < FirstRow + Count; ++Row) {
    const std::string First = Speeds.Next();
    const std::string Second = Speeds.Next();
    Form.Button4Click(nullptr);
    Form.Edit1->SetText(First);
    Line = First + ' ' + Second + ' ' + Form.Edit2->Text();
    Form.Edit3->SetText(First);
    Form.Edit4->SetText(Second);
    for (TButton* Button : {Form.Button1, Form.Button2}) {
      Button->Click();
      Line += ' ' + Form.Edit1->Text() + ' ' + Form.Edit2->Text();
    }
    // Each distance unit in turn, and days every other four rows, chosen with the distances
    // and times empty, so that the units rewrite none of the last row's.
    for (TEdit* Input : {Flight.Edit3, Flight.Edit7, Flight.Edit20, Flight.Edit24, Flight.Edit30}) {
      Input->SetText("");
    }
    dynamic_cast<TMemDropDownList&>(*Flight.DropDownList1).Choose(static_cast<int>(Row % 4));
    dynamic_cast<TMemDropDownList&>(*Flight.DropDownList2).Choose(static_cast<int>(Row / 4 % 2));
    // "0,ddd" becomes the factor "1,ddd", just above 1, and a deadline just past the distance.
    const std::string AboveOne = '1' + First.substr(1);
    Flight.Edit1->SetText(AboveOne);
    Flight.Edit25->SetText(AboveOne);
    for (TEdit* Input : {Flight.Edit3, Flight.Edit7, Flight.Edit20, Flight.Edit24, Flight.Edit30}) {
      Input->SetText(First);
    }
    for (TEdit* Input : {Flight.Edit4, Flight.Edit8, Flight.Edit14, Flight.Edit15, Flight.Edit21}) {
      Input->SetText(Second);
    }
    for (const TEdit* Result :
         {Flight.Edit2,  Flight.Edit13, Flight.Edit5,  Flight.Edit6,  Flight.Edit9,
          Flight.Edit10, Flight.Edit11, Flight.Edit16, Flight.Edit12, Flight.Edit17,
          Flight.Edit18, Flight.Edit19, Flight.Edit31, Flight.Edit32, Flight.Edit33,
          Flight.Edit34, Flight.Edit22, Flight.Edit23, Flight.Edit26, Flight.Edit27}) {
      Line += ' ' + Result->Text();
    }
    Line += VoyageColumns(Read(First), Read(Second));
    Line += ShipColumns(Read(First), Read(Second));
    Line += '\n';
    std::fwrite(Line.data(), 1, Line.size(), stdout);
  }
  VexaForm = nullptr;
  return std::fflush(stdout) == 0 ? 0 : 1;
}
