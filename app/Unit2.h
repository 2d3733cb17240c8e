#pragma once
// The flight window: the speed of a relativistic factor (upper group), the times of a
// flight at a steady speed (middle group), and of a flight that accelerates to the
// midpoint and brakes after it (lower group). Distances are light years, times years,
// speeds fractions of the speed of light, accelerations g.
//
// Its input fields are number fields exactly like the main window's speed fields: a
// typed character goes to Edit1KeyPress, whose filter lets it through, converts it or
// refuses it with a beep; the field inserts it and raises its change, handled by
// Edit1Change, which cleans the text and then recomputes the results of the field's
// group. A result field is empty while an input of its group is empty, and "-" while
// one is unreadable or out of range, or when the result is too large to hold.

#include "platform/Controls.h"

class TFlightForm : public TForm {
 public:
  // Makes the window and its controls from the template, then puts 1 g into the
  // acceleration field through its change handling.
  explicit TFlightForm(TWidgetSet& WidgetSet);
  std::string ClassName() const override { return "TFlightForm"; }

  TGroupBox* GroupBox1;
  TEdit* Edit1;  // the factor
  TLabel* Label1;
  TEdit* Edit2;  // its speed
  TLabel* Label2;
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
  TEdit* Edit9;  // the time on Earth
  TLabel* Label9;
  TEdit* Edit10;  // the time aboard
  TLabel* Label10;
  TEdit* Edit11;  // the highest speed, at the midpoint
  TLabel* Label11;
  TEdit* Edit12;  // the highest factor
  TLabel* Label12;

  // The change handler of the five input fields.
  void Edit1Change(TObject* Sender);
  // The key-press handler of the five input fields.
  void Edit1KeyPress(TObject* Sender, char& Key);
  // Shows in Edit2 the speed of Edit1's factor.
  void SetFactorSpeed();
  // Shows in Edit5 and Edit6 the times of a flight over Edit3's distance at Edit4's speed.
  void SetSteadyFlight();
  // Shows in Edit9 to Edit12 the times, highest speed and highest factor of a flight over
  // Edit7's distance at Edit8's acceleration, braking from the midpoint.
  void SetBrakedFlight();

 private:
  void WireEvents();
};
