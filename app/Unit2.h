#pragma once
// The flight window, the planner: pages of groups of fields, with the units of distances
// and times below them, beside the copy button.
// - «Полёт»: the speed of a relativistic factor, a flight at a steady speed, how far a ship
//   gets in a given time aboard, a flight that accelerates and brakes (turning at the
//   midpoint, or coasting at a speed cap), and the acceleration that meets an Earth
//   deadline.
// - «Фазы»: that flight's speed-up, coast and braking, by each clock and in distance.
// - «Обратный путь»: the same flight back after a stay, with years and ages.
// - «Связь»: messages between Earth and that ship, the news at its arrival, and how fast
//   each side sees the other's clock run.
// - «Вид с корабля»: the sky at a typed speed or at the flight's highest: Doppler factors,
//   where the stars appear, the flight's distance as measured aboard.
// - «Двигатель и опасности»: the exhaust speed, named kinds of engine and the fuel of the
//   flight; the energy of a moving mass and of the interstellar gas striking the bow.
// Distances, times and exhaust speeds follow their unit lists; speeds are fractions of the
// speed of light, accelerations g, years of departure and ages years.
//
// Its input fields are number fields exactly like the main window's speed fields: a
// typed character goes to Edit1KeyPress, whose filter lets it through, converts it or
// refuses it with a beep; the field inserts it and raises its change, handled by
// Edit1Change, which cleans the text and then recomputes the results that depend on the
// field. A result field is empty while an input it needs is empty, and "-" while one is
// unreadable or out of range, or when the result is too large to hold. The speed cap may
// stay empty: without one the ship turns at the midpoint; so may the speed of the sky's
// group, which then takes the flight's highest. Button1 puts the whole window, every page,
// on the clipboard as text.
//
// The window is tables (Unit2.cpp): its pages; its groups, each on its page with the one
// calculation that fills it from its inputs; its fields, each with its group, place,
// caption, hint, whether it is an input or a result, and whether it holds a distance, a
// time, an exhaust speed or a number of its own; and the units the lists offer. The rest
// follows from them: the order in which the controls are made and Tab runs, the handlers
// of the inputs, the groups a change recalculates, the conversion into light years, years
// and fractions of c before a calculation and back out of them after it, the captions'
// units, and the copied text.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/FlightCalc.h"
#include "platform/Controls.h"

// What a field holds, or what a calculation makes of what fields hold: empty while a field
// it needs is empty; no value while one holds no number or one out of range, or when the
// result is out of range.
template <class T>
struct TFlightOutcome {
  bool Empty = false;
  std::optional<T> Value;
};

class TFlightForm : public TForm {
 public:
  // Makes the window and its controls from the template, chooses light years, years and
  // fractions of c, then puts 1 g into the acceleration fields through their change
  // handling.
  explicit TFlightForm(TWidgetSet& WidgetSet);
  std::string ClassName() const override { return "TFlightForm"; }

  TPageControl* PageControl1;
  TTabSheet* TabSheet1;          // the flight
  TTabSheet* TabSheet2;          // its phases
  TTabSheet* TabSheet3;          // the way back
  TTabSheet* TabSheet4;          // messages
  TTabSheet* TabSheet5;          // the view from the ship
  TTabSheet* TabSheet6;          // the engine and the hazards
  TDropDownList* DropDownList1;  // the distance unit
  TLabel* Label35;
  TDropDownList* DropDownList2;  // the time unit
  TLabel* Label36;
  TGroupBox* GroupBox1;
  TEdit* Edit1;  // the factor
  TLabel* Label1;
  TEdit* Edit2;  // its speed
  TLabel* Label2;
  TEdit* Edit13;  // 1 - its speed
  TLabel* Label13;
  TGroupBox* GroupBox2;
  TEdit* Edit3;  // the distance
  TLabel* Label3;
  TEdit* Edit4;  // the steady speed
  TLabel* Label4;
  TEdit* Edit5;  // the time on Earth
  TLabel* Label5;
  TEdit* Edit6;  // the time aboard
  TLabel* Label6;
  TGroupBox* GroupBox3;
  TEdit* Edit7;  // the distance
  TLabel* Label7;
  TEdit* Edit8;  // the acceleration
  TLabel* Label8;
  TEdit* Edit14;  // the speed cap
  TLabel* Label14;
  TEdit* Edit9;  // the time on Earth
  TLabel* Label9;
  TEdit* Edit10;  // the time aboard
  TLabel* Label10;
  TEdit* Edit11;  // the highest speed
  TLabel* Label11;
  TEdit* Edit16;  // 1 - the highest speed
  TLabel* Label16;
  TEdit* Edit12;  // the highest factor
  TLabel* Label12;
  TEdit* Edit17;  // the distance coasted
  TLabel* Label17;
  TGroupBox* GroupBox4;  // how far in a time aboard
  TEdit* Edit20;         // the time aboard
  TLabel* Label20;
  TEdit* Edit21;  // the acceleration
  TLabel* Label21;
  TEdit* Edit22;  // the distance reached
  TLabel* Label22;
  TEdit* Edit23;  // the time on Earth
  TLabel* Label23;
  TGroupBox* GroupBox5;  // a deadline
  TEdit* Edit24;         // the distance
  TLabel* Label24;
  TEdit* Edit25;  // the deadline on Earth
  TLabel* Label25;
  TEdit* Edit26;  // the acceleration needed
  TLabel* Label26;
  TEdit* Edit27;  // the time aboard
  TLabel* Label27;

  TGroupBox* GroupBox8;  // the speed-up
  TEdit* Edit37;         // its time aboard
  TLabel* Label37;
  TEdit* Edit38;  // its time on Earth
  TLabel* Label38;
  TEdit* Edit39;  // its distance
  TLabel* Label39;
  TGroupBox* GroupBox9;  // the coast
  TEdit* Edit40;         // its time aboard
  TLabel* Label40;
  TEdit* Edit41;  // its time on Earth
  TLabel* Label41;
  TEdit* Edit42;  // its distance
  TLabel* Label42;
  TEdit* Edit43;  // where the engines fall silent
  TLabel* Label43;
  TEdit* Edit44;  // where they start again to brake
  TLabel* Label44;
  TLabel* Label86;        // says when the flight has no coast
  TGroupBox* GroupBox10;  // the braking
  TEdit* Edit45;          // its time aboard
  TLabel* Label45;
  TEdit* Edit46;  // its time on Earth
  TLabel* Label46;
  TEdit* Edit47;  // its distance
  TLabel* Label47;

  TGroupBox* GroupBox6;  // the way back
  TEdit* Edit28;         // the year of departure
  TLabel* Label28;
  TEdit* Edit29;  // the crew's age at departure
  TLabel* Label29;
  TEdit* Edit30;  // the stay
  TLabel* Label30;
  TEdit* Edit31;  // the year of arrival
  TLabel* Label31;
  TEdit* Edit32;  // the year of return
  TLabel* Label32;
  TEdit* Edit33;  // the crew's age at return
  TLabel* Label33;
  TEdit* Edit34;  // the age at return of one who stayed
  TLabel* Label34;

  TGroupBox* GroupBox11;  // a message from Earth
  TEdit* Edit48;          // sent, Earth time after departure
  TLabel* Label48;
  TEdit* Edit49;  // received, ship time
  TLabel* Label49;
  TEdit* Edit50;  // received, Earth time
  TLabel* Label50;
  TEdit* Edit51;  // the ship's distance then
  TLabel* Label51;
  TGroupBox* GroupBox12;  // a message from the ship
  TEdit* Edit52;          // sent, ship time after departure
  TLabel* Label52;
  TEdit* Edit53;  // received on Earth, Earth time
  TLabel* Label53;
  TGroupBox* GroupBox13;  // the news at arrival
  TEdit* Edit54;          // the latest news the crew has, Earth time
  TLabel* Label54;
  TEdit* Edit55;  // Earth hears of the arrival, Earth time
  TLabel* Label55;
  TEdit* Edit56;  // the year of the latest news
  TLabel* Label56;
  TEdit* Edit57;  // the year Earth hears of the arrival
  TLabel* Label57;
  TEdit* Edit58;  // the horizon of a ship that kept accelerating
  TLabel* Label58;
  TGroupBox* GroupBox14;  // how fast the clocks seem to run
  TEdit* Edit59;          // the moment, Earth time after departure
  TLabel* Label59;
  TEdit* Edit60;  // Earth's clock as the crew sees it
  TLabel* Label60;
  TEdit* Edit61;  // the ship's clock as Earth sees it
  TLabel* Label61;

  TGroupBox* GroupBox15;  // the sky at a speed
  TEdit* Edit62;          // the speed; empty for the flight's highest
  TLabel* Label62;
  TEdit* Edit63;  // the speed seen from
  TLabel* Label63;
  TEdit* Edit64;  // the Doppler factor ahead
  TLabel* Label64;
  TEdit* Edit65;  // the Doppler factor behind
  TLabel* Label65;
  TEdit* Edit66;  // the cone the forward half of the sky crowds into
  TLabel* Label66;
  TEdit* Edit67;  // the ring of unchanged colour
  TLabel* Label67;
  TEdit* Edit68;  // the flight's distance as measured aboard
  TLabel* Label68;
  TGroupBox* GroupBox16;  // a wavelength
  TEdit* Edit69;          // as sent
  TLabel* Label69;
  TEdit* Edit70;  // as seen ahead
  TLabel* Label70;
  TEdit* Edit71;  // as seen behind
  TLabel* Label71;
  TGroupBox* GroupBox17;  // a star's place
  TEdit* Edit72;          // its angle from the course, at rest
  TLabel* Label72;
  TEdit* Edit73;  // as seen aboard
  TLabel* Label73;

  TGroupBox* GroupBox18;         // the engine and its fuel
  TDropDownList* DropDownList3;  // the kind of engine
  TLabel* Label84;
  TDropDownList* DropDownList4;  // the unit of the exhaust speed
  TLabel* Label85;
  TEdit* Edit15;  // the exhaust speed
  TLabel* Label15;
  TEdit* Edit18;  // the mass ratio one way
  TLabel* Label18;
  TEdit* Edit19;  // the fuel per tonne one way
  TLabel* Label19;
  TEdit* Edit74;  // the mass ratio there and back
  TLabel* Label74;
  TEdit* Edit75;  // the fuel per tonne there and back
  TLabel* Label75;
  TGroupBox* GroupBox19;  // the energy of a moving mass
  TEdit* Edit76;          // the mass
  TLabel* Label76;
  TEdit* Edit77;  // the speed
  TLabel* Label77;
  TEdit* Edit78;  // the energy in joules
  TLabel* Label78;
  TEdit* Edit79;  // in megatons of TNT
  TLabel* Label79;
  TGroupBox* GroupBox20;  // the gas striking the bow
  TEdit* Edit80;          // the speed
  TLabel* Label80;
  TEdit* Edit81;  // the gas density
  TLabel* Label81;
  TEdit* Edit82;  // each proton's energy
  TLabel* Label82;
  TEdit* Edit83;  // the power on a square metre
  TLabel* Label83;

  TButton* Button1;  // copy

  // The change handler of the input fields.
  void Edit1Change(TObject* Sender);
  // The key-press handler of the input fields.
  void Edit1KeyPress(TObject* Sender, char& Key);
  // The change handler of the unit lists: the inputs in the list's measure are rewritten in
  // the new unit, so that they keep their size, and every group with a measure is shown
  // again. An input that the new unit cannot write in a field (too large, or so small that
  // nothing of it would remain) keeps the old unit chosen, with a beep.
  void DropDownList1Change(TObject* Sender);
  // The change handler of the engine list: the chosen kind's exhaust speed into Edit15.
  void DropDownList3Change(TObject* Sender);
  // Puts the window's text (CopyText) on the clipboard.
  void Button1Click(TObject* Sender);

  // The window as plain text: the units, then each page's caption and each of its groups'
  // caption and fields, one a line as "caption: text unit", then the constants the window
  // computes with. Lines end in LF.
  std::string CopyText() const;

 private:
  // A group's numbers: its inputs' or its results', in the order of its fields.
  using TNumbers = std::vector<TFlightOutcome<Extended>>;
  struct TPageRow;
  struct TGroupRow;
  // The pages, in the order of their tabs, and the groups, as the template makes them and
  // Tab runs through them (Unit2.cpp).
  static const TPageRow PageRows[];
  static const TGroupRow GroupRows[];

  // The groups' calculations: from the numbers of the group's inputs to those of its
  // results, distances in light years, times in years, accelerations in g, exhaust speeds
  // in fractions of c.
  TNumbers FactorSpeed(const TNumbers& In);
  TNumbers SteadyFlight(const TNumbers& In);
  // Keeps its flight and its distance for the groups that follow it.
  TNumbers BrakedFlight(const TNumbers& In);
  // These take the flight the accelerating group keeps.
  TNumbers SpeedupPhase(const TNumbers& In);
  TNumbers CoastPhase(const TNumbers& In);
  TNumbers BrakingPhase(const TNumbers& In);
  // Keeps the year of departure for the news at arrival.
  TNumbers ReturnFlight(const TNumbers& In);
  TNumbers MessageToShip(const TNumbers& In);
  TNumbers MessageToEarth(const TNumbers& In);
  TNumbers ClockRates(const TNumbers& In);
  TNumbers ArrivalNews(const TNumbers& In);
  // At the typed speed, or at the flight's highest; keeps its rapidity for the two groups
  // that follow it.
  TNumbers ShipView(const TNumbers& In);
  TNumbers Wavelengths(const TNumbers& In);
  TNumbers Aberration(const TNumbers& In);
  TNumbers EngineFuel(const TNumbers& In);
  TNumbers KineticEnergy(const TNumbers& In);
  TNumbers BowGas(const TNumbers& In);
  TNumbers BudgetFlight(const TNumbers& In);
  TNumbers DeadlineFlight(const TNumbers& In);
  // The coast group's note: that the flight has no coast, when it has none.
  std::string CoastNote() const;

  void MakePage(const TPageRow& Page);
  // Makes Group at Left and Top of its page with its lists, fields and note.
  void MakeGroup(const TGroupRow& Group, int Left, int Top, int TabOrder);
  TDropDownList* MakeList(TWinControl& Parent, const char* ListName, const char* LabelName,
                          const char* Caption, const char* Hint, TLabel*& Label, int Left,
                          int Width, int TabOrder);
  // Makes the unit list of the table's row Row.
  void MakeUnitList(std::size_t Row, TWinControl& Parent, int TabOrder);
  void MakeEngineList(TGroupBox& Box, int TabOrder);
  void WireEvents();
  static const TGroupRow& GroupOf(TGroupBox* TFlightForm::*Box);
  static int RowsOf(TGroupBox* TFlightForm::*Group);
  // Whether Group's numbers depend on the chosen units: it has a distance, a time or an
  // exhaust speed, or it follows a group that has.
  static bool InUnits(const TGroupRow& Group);
  // Shows Group's results from its inputs as they stand, then those of the groups that
  // follow it.
  void Recalculate(const TGroupRow& Group);
  // Shows Group's results from its inputs as they stand, in the chosen units, and its note.
  void Show(const TGroupRow& Group);

  // What the accelerating group keeps: its flight, and the distance it flies.
  TFlightOutcome<TBrakedFlight> FFlight{true, std::nullopt};
  TFlightOutcome<Extended> FFlightDistance{true, std::nullopt};
  // What the way back keeps: the year of departure.
  TFlightOutcome<Extended> FDepartureYear{true, std::nullopt};
  // What the sky's group keeps: the rapidity it is seen at.
  TFlightOutcome<Extended> FViewRapidity{true, std::nullopt};
  // The item each unit list held before the user's last choice, in the order of the lists.
  std::vector<int> FUnitChoices;
  // A distance, time or exhaust speed as the user typed it: the text, the unit it was typed
  // in, and its size in light years, years or fractions of c.
  struct TTyped {
    std::string Text;
    const TUnitSize* Unit;
    Extended Base;
  };
  // Each such input's, for the unit lists to write in another unit; none for an input
  // without a number.
  std::map<const TEdit*, TTyped> FTyped;
  // Set while a change of unit rewrites the inputs, which are then shown once, together.
  bool FRewritingUnits = false;
};
