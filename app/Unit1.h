#pragma once
// The calculator's window: the relativistic factor of one speed (upper group) and the
// relativistic sum and difference of two (lower group). Speeds are fractions of the
// speed of light, 80-bit extended numbers read from the fields' texts.
//
// How an edit flows. A character typed into a speed field (Edit1, Edit3, Edit4) goes
// to Edit1KeyPress, whose filter lets it through, turns it into a digit or the decimal
// separator, or refuses it with a beep. The field inserts what is left and raises its
// change, handled by Edit1Change: the cleaner rewrites the text if it is not a number
// text (a beep, the undo buffer emptied), SetButtons re-weighs the lower speeds when
// one of them changed, and SetRelativty shows the factor of Edit1's speed in Edit2.
// Text that arrives any other way (paste, undo, the program's own writes) takes the
// same change road. A click on add or subtract writes the combined speed into Edit1,
// whose change then runs inside that write. Button5 opens the flight window beside it.

#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/WinApi.h"

class TFlightForm;

// The About message's parts, code page 1251. NewLine is LF then CR.
extern const std::string NewLine;
extern const std::string AboutInfo;     // the main window's calculations
extern const std::string AboutPlanner;  // what the flight window tells
extern const std::string AboutSpeeds;   // how a speed is typed
// The program's site as the build was told it; empty where it was told none.
extern const std::string SiteAddress;
// The About message: its paragraphs with an empty line between them, the last one naming
// Site where Site is not empty.
std::string AboutText(const std::string& Site);

class TVexaForm : public TForm {
 public:
  // Makes the window and its controls from the template; no change event is raised.
  explicit TVexaForm(TWidgetSet& WidgetSet);
  ~TVexaForm() override;
  std::string ClassName() const override { return "TVexaForm"; }

  TGroupBox* GroupBox1;
  TEdit* Edit1;  // the speed whose factor is shown
  TLabel* Label1;
  TEdit* Edit2;  // its factor, read-only
  TLabel* Label2;
  TGroupBox* GroupBox2;
  TEdit* Edit3;  // the two speeds to add or subtract
  TLabel* Label3;
  TEdit* Edit4;
  TLabel* Label4;
  TButton* Button1;  // add
  TButton* Button2;  // subtract
  TButton* Button3;  // About
  TButton* Button4;  // Clear
  TButton* Button5;  // the flight window

  // Called once after the window is made and before it is shown.
  void Start();
  // Enables add and subtract exactly while Edit3 and Edit4 both hold speeds strictly
  // between 0 and 1; the two buttons are always enabled together.
  void SetButtons();
  void Button3Click(TObject* Sender);
  // The change handler of the three speed fields.
  void Edit1Change(TObject* Sender);
  // The key-press handler of the three speed fields.
  void Edit1KeyPress(TObject* Sender, char& Key);
  // Writes into Edit1 the relativistic sum (Plus) or difference of Edit3's and Edit4's
  // speeds; writes nothing when either is unreadable or negative.
  void SumU(bool Plus);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  // Shows in Edit2 the factor 1/sqrt(1 - x^2) of Edit1's speed x: empty for an empty
  // Edit1, "-" unless 0 < x < 1.
  void SetRelativty();
  void Button4Click(TObject* Sender);
  // The user's session ends: answers 0 and closes the main window, whatever the
  // message's flag says.
  void WMEndSession(TMessage& Message);
  // Opens the flight window, not modal, made at the first click; a later click brings
  // it to the front as the user left it. It closes with this window.
  void Button5Click(TObject* Sender);

  // The flight window, once Button5 has opened it.
  std::unique_ptr<TFlightForm> FlightForm;

 private:
  void WireEvents();
};

// The one window of the program, set while it exists.
extern TVexaForm* VexaForm;
