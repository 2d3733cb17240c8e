#pragma once
// The flight window. In the first column: the units of distances and times, the speed of a
// relativistic factor, and the times of a flight at a steady speed. In the second: a flight
// that accelerates and brakes (turning at the midpoint, or coasting at a speed cap), its
// fuel, and the way back with the years and ages of a return. In the third: how far a
// ship gets in a given time aboard, and the acceleration that meets an Earth deadline.
// Distances and times follow the two unit lists; speeds are fractions of the speed of
// light, accelerations g, years of departure and ages years.
//
// Its input fields are number fields exactly like the main window's speed fields: a
// typed character goes to Edit1KeyPress, whose filter lets it through, converts it or
// refuses it with a beep; the field inserts it and raises its change, handled by
// Edit1Change, which cleans the text and then recomputes the results that depend on the
// field. A result field is empty while an input it needs is empty, and "-" while one is
// unreadable or out of range, or when the result is too large to hold. The speed cap and
// the exhaust speed may stay empty: without a cap the ship turns at the midpoint, and
// without an exhaust speed only the fuel stays empty. Button1 puts the whole window on the
// clipboard as text.
//
// The window is three tables (Unit2.cpp): its groups, each with the one calculation that
// fills it from its inputs; its fields, each with its group, place, caption, hint, whether
// it is an input or a result, and whether it holds a distance, a time or a number of its
// own; and the units the two lists offer. The rest follows from them: the order in which
// the controls are made and Tab runs, the handlers of the inputs, the group a change
// recalculates, the conversion of distances and times into light years and years before
// a calculation and back out of them after it, and the copied text.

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
  // Makes the window and its controls from the template, chooses light years and years,
  // then puts 1 g into the acceleration fields through their change handling.
  explicit TFlightForm(TWidgetSet& WidgetSet);
  std::string ClassName() const override { return "TFlightForm"; }

  TGroupBox* GroupBox7;          // the units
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
  TEdit* Edit15;  // the exhaust speed
  TLabel* Label15;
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
  TEdit* Edit18;  // the mass ratio
  TLabel* Label18;
  TEdit* Edit19;  // the fuel per tonne of payload
  TLabel* Label19;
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
  TButton* Button1;  // copy

  // The change handler of the input fields.
  void Edit1Change(TObject* Sender);
  // The key-press handler of the input fields.
  void Edit1KeyPress(TObject* Sender, char& Key);
  // The change handler of the unit lists: every group with a distance or a time again, in
  // the new units, and the way back with it.
  void DropDownList1Change(TObject* Sender);
  // Puts the window's text (CopyText) on the clipboard.
  void Button1Click(TObject* Sender);

  // The window as plain text: the units, then each group's caption and its fields, one a
  // line as "caption: text unit", then the constants the window computes with. Lines end
  // in LF.
  std::string CopyText() const;

 private:
  // A group's numbers: its inputs' or its results', in the order of its fields.
  using TNumbers = std::vector<TFlightOutcome<Extended>>;
  struct TGroupRow;
  // The groups, as the template makes them and Tab runs through them (Unit2.cpp).
  static const TGroupRow GroupRows[];

  // The groups' calculations: from the numbers of the group's inputs to those of its
  // results, distances in light years, times in years, accelerations in g.
  TNumbers FactorSpeed(const TNumbers& In);
  TNumbers SteadyFlight(const TNumbers& In);
  // Keeps its flight for the way back.
  TNumbers BrakedFlight(const TNumbers& In);
  // Of the flight the accelerating group keeps.
  TNumbers ReturnFlight(const TNumbers& In);
  TNumbers BudgetFlight(const TNumbers& In);
  TNumbers DeadlineFlight(const TNumbers& In);

  // Makes Group at Top with its fields, or with the unit lists for the units group.
  void MakeGroup(const TGroupRow& Group, int TabOrder, int Top);
  void MakeUnitLists();
  void WireEvents();
  static const TGroupRow& GroupOf(TGroupBox* TFlightForm::*Box);
  // Whether Group's numbers depend on the chosen units: it has a distance or a time, or it
  // follows a group that has.
  static bool InUnits(const TGroupRow& Group);
  // Shows Group's results from its inputs as they stand, then those of the groups that
  // follow it.
  void Recalculate(const TGroupRow& Group);
  // Shows Group's results from its inputs as they stand, in the chosen units.
  void Show(const TGroupRow& Group);

  // The accelerating group's flight, kept for the way back.
  TFlightOutcome<TBrakedFlight> FFlight{true, std::nullopt};
};
