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

#include <string>
#include <vector>

#include "platform/Controls.h"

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
  // The change handler of the unit lists: every group again, in the new units.
  void DropDownList1Change(TObject* Sender);
  // Puts the window's text (CopyText) on the clipboard.
  void Button1Click(TObject* Sender);

  // Shows in Edit2 and Edit13 the speed of Edit1's factor and 1 minus it.
  void SetFactorSpeed();
  // Shows in Edit5 and Edit6 the times of a flight over Edit3's distance at Edit4's speed.
  void SetSteadyFlight();
  // Shows in Edit9 to Edit12 and Edit16 to Edit19 the flight over Edit7's distance at
  // Edit8's acceleration, capped at Edit14's speed, and its fuel at Edit15's exhaust speed;
  // then the way back.
  void SetBrakedFlight();
  // Shows in Edit31 to Edit34 the return of that flight, leaving in Edit28's year at
  // Edit29's age and staying Edit30.
  void SetReturnFlight();
  // Shows in Edit22 and Edit23 how far a ship gets in Edit20's time aboard at Edit21's
  // acceleration, and in what time on Earth.
  void SetBudgetFlight();
  // Shows in Edit26 and Edit27 the acceleration that covers Edit24's distance by Edit25's
  // time on Earth, and its time aboard.
  void SetDeadlineFlight();

  // The window as plain text: the units, then each group's caption and its fields, one a
  // line as "caption: text unit", then the constants the window computes with. Lines end
  // in LF.
  std::string CopyText() const;

 private:
  // What a field holds: a distance, a time, or a number of its own unit.
  enum class TMeasure { Plain, Distance, Time };
  struct TField {
    std::string Caption;
    TEdit* Edit;
    TMeasure Measure;
  };
  struct TGroup {
    std::string Caption;
    std::vector<TField> Fields;
  };

  // Makes a group box with Rows rows of fields; the fields made next go on it.
  TGroupBox* NewGroup(const char* Name, int Left, int Top, int Width, int Rows, int TabOrder,
                      const char* Caption);
  // Makes EditNumber and its LabelNumber above it on the last group, in Column (0 or 1)
  // and Row, Tab within the group; a Result is read-only.
  TEdit* NewField(TLabel*& Label, const char* Number, int Column, int Row, int Tab,
                  const char* Caption, const char* Hint, bool Result, TMeasure Measure);
  void WireEvents();

  std::vector<TGroup> FGroups;  // as the window shows them, for CopyText
  TGroupBox* FGroup = nullptr;  // the group NewField places on
  int FGroupWidth = 0;
};
