// The flight window's handlers on the in-memory widget set.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FlightCases.h"
#include "app/Unit2.h"
#include "platform/SysUtils.h"
#include "platform/Utf8.h"
#include "tests/support/FieldRules.h"
#include "tests/support/FormRows.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

std::string Cp(const std::string& Utf8) {
  return Cp1251FromUtf8(Utf8);
}

TMemEdit& Mem(TEdit* Edit) {
  return dynamic_cast<TMemEdit&>(*Edit);
}

class FlightFormTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecSepOverride(','); }
  void TearDown() override { SetDecSepOverride(0); }

  // Puts Text into an input field as the user's paste would, through its change handling.
  void Enter(TEdit* Edit, const std::string& Text) {
    Mem(Edit).SelectAll();
    Mem(Edit).Paste(Text);
  }
  std::vector<TEdit*> Fields(const std::vector<TFlightField>& Names) const {
    std::vector<TEdit*> Result;
    for (const TFlightField Field : Names) Result.push_back(Form.*Field);
    return Result;
  }
  std::vector<std::string> Texts(const std::vector<TEdit*>& Edits) const {
    std::vector<std::string> Result;
    for (const TEdit* Edit : Edits) Result.push_back(Edit->Text());
    return Result;
  }

  TMemWidgetSet Widgets;
  TFlightForm Form{Widgets};
};

TEST_F(FlightFormTest, OpensWithOneGAndEveryOtherFieldEmpty) {
  EXPECT_EQ(Form.Edit8->Text(), "1");
  for (TEdit* Edit : Fields(FlightResults)) EXPECT_EQ(Edit->Text(), "") << TemplateOf(Edit).Name;
  for (TEdit* Edit : {Form.Edit1, Form.Edit3, Form.Edit4, Form.Edit7}) {
    EXPECT_EQ(Edit->Text(), "") << TemplateOf(Edit).Name;
  }
}

TEST_F(FlightFormTest, WindowHasTheDesignedSettings) {
  EXPECT_EQ(Form.ClassName(), "TFlightForm");
  const TFormTemplate Designed{.Name = "FlightForm",
                               .Caption = Cp("Кварелон — полёт"),
                               .Left = 442,
                               .Top = 149,
                               .ClientWidth = 400,
                               .ClientHeight = 476,
                               .FontName = "MS Sans Serif",
                               .FontHeight = 13,
                               .PixelsPerInch = 120,
                               .ShowHint = true};
  EXPECT_EQ(dynamic_cast<const TMemFormWindow&>(Form.Window()).Template, Designed);
}

// Every control in the order the window made them, with all that its template holds: in
// each group the inputs first in tab order, then the results, read-only but focusable.
TEST_F(FlightFormTest, ControlsFollowTheDesignedTemplate) {
  const std::string Factor =
      Cp("Укажите коэффициент замедления времени, не меньше 1, например \"10\"");
  const std::string FactorSpeed =
      Cp("Скорость в долях С (скорости света), при которой коэффициент равен указанному");
  const std::string Distance = Cp("Укажите расстояние в световых годах, например \"4,37\"");
  const std::string Speed =
      Cp("Укажите скорость полёта в долях С (скорости света), например \"0,9\"");
  const std::string EarthTime = Cp("Время полёта по часам Земли, в годах");
  const std::string ShipTime = Cp("Время полёта по часам корабля, в годах");
  const std::string Acceleration =
      Cp("Укажите ускорение корабля в g (1 g = 9,80665 м/с за секунду): разгон до середины пути, "
         "затем такое же торможение");
  const std::string TopSpeed =
      Cp("Скорость в середине пути, где разгон сменяется торможением, в долях С (скорости света)");
  const std::string TopFactor = Cp("Коэффициент замедления времени в середине пути");
  const std::string SpeedCaption = Cp("Скорость, в долях С");
  const std::string DistanceCaption = Cp("Расстояние, в св. годах");
  const std::string EarthCaption = Cp("Время на Земле, в годах");
  const std::string ShipCaption = Cp("Время на борту, в годах");
  const std::vector<TControlRow> Expected = {
      {"GroupBox1", "TGroupBox", "window", 16, 16, 361, 84, 0, Cp("Скорость по коэффициенту")},
      {"Label1", "TLabel", "GroupBox1", 16, 24, 74, 16, -1, Cp("Коэффициент"), "", false, false,
       "Edit1"},
      {"Label2", "TLabel", "GroupBox1", 192, 24, 127, 16, -1, SpeedCaption, "", false, false,
       "Edit2"},
      {"Edit1", "TEdit", "GroupBox1", 16, 48, 153, 24, 0, "", Factor},
      {"Edit2", "TEdit", "GroupBox1", 192, 48, 153, 24, 1, "", FactorSpeed, true},
      {"GroupBox2", "TGroupBox", "window", 16, 112, 361, 140, 1,
       Cp("Полёт с постоянной скоростью")},
      {"Label3", "TLabel", "GroupBox2", 16, 24, 153, 16, -1, DistanceCaption, "", false, false,
       "Edit3"},
      {"Label4", "TLabel", "GroupBox2", 192, 24, 127, 16, -1, SpeedCaption, "", false, false,
       "Edit4"},
      {"Edit3", "TEdit", "GroupBox2", 16, 48, 153, 24, 0, "", Distance},
      {"Edit4", "TEdit", "GroupBox2", 192, 48, 153, 24, 1, "", Speed},
      {"Label5", "TLabel", "GroupBox2", 16, 80, 153, 16, -1, EarthCaption, "", false, false,
       "Edit5"},
      {"Label6", "TLabel", "GroupBox2", 192, 80, 153, 16, -1, ShipCaption, "", false, false,
       "Edit6"},
      {"Edit5", "TEdit", "GroupBox2", 16, 104, 153, 24, 2, "", EarthTime, true},
      {"Edit6", "TEdit", "GroupBox2", 192, 104, 153, 24, 3, "", ShipTime, true},
      {"GroupBox3", "TGroupBox", "window", 16, 264, 361, 196, 2,
       Cp("Полёт с ускорением и торможением")},
      {"Label7", "TLabel", "GroupBox3", 16, 24, 153, 16, -1, DistanceCaption, "", false, false,
       "Edit7"},
      {"Label8", "TLabel", "GroupBox3", 192, 24, 92, 16, -1, Cp("Ускорение, в g"), "", false, false,
       "Edit8"},
      {"Edit7", "TEdit", "GroupBox3", 16, 48, 153, 24, 0, "", Distance},
      {"Edit8", "TEdit", "GroupBox3", 192, 48, 153, 24, 1, "", Acceleration},
      {"Label9", "TLabel", "GroupBox3", 16, 80, 153, 16, -1, EarthCaption, "", false, false,
       "Edit9"},
      {"Label10", "TLabel", "GroupBox3", 192, 80, 153, 16, -1, ShipCaption, "", false, false,
       "Edit10"},
      {"Edit9", "TEdit", "GroupBox3", 16, 104, 153, 24, 2, "", EarthTime, true},
      {"Edit10", "TEdit", "GroupBox3", 192, 104, 153, 24, 3, "", ShipTime, true},
      {"Label11", "TLabel", "GroupBox3", 16, 136, 108, 16, -1, Cp("Пиковая скорость"), "", false,
       false, "Edit11"},
      {"Label12", "TLabel", "GroupBox3", 192, 136, 131, 16, -1, Cp("Пиковый коэффициент"), "",
       false, false, "Edit12"},
      {"Edit11", "TEdit", "GroupBox3", 16, 160, 153, 24, 4, "", TopSpeed, true},
      {"Edit12", "TEdit", "GroupBox3", 192, 160, 153, 24, 5, "", TopFactor, true},
  };
  const std::vector<TControlRow> Made = MadeControls(Widgets, Form);
  ASSERT_EQ(Made.size(), Expected.size());
  for (size_t I = 0; I < Expected.size(); ++I) EXPECT_EQ(Made[I], Expected[I]) << "control " << I;
  // The "С" of "в долях С" is the Cyrillic Es, byte 209, not the Latin C.
  EXPECT_EQ(SpeedCaption.back(), '\xD1');
  // The groups fit the window and the fields their group.
  for (const TControlRow& Row : Made) {
    const int Width = Row.Parent == "window" ? 400 : 361;
    EXPECT_LE(Row.Left + Row.Width, Width) << Row;
  }
}

// The form's fields name the controls of the same names.
TEST_F(FlightFormTest, FieldsReachTheirControls) {
  const std::vector<std::pair<std::string, const TControl*>> Fields = {
      {"GroupBox1", Form.GroupBox1}, {"Edit1", Form.Edit1},     {"Label1", Form.Label1},
      {"Edit2", Form.Edit2},         {"Label2", Form.Label2},   {"GroupBox2", Form.GroupBox2},
      {"Edit3", Form.Edit3},         {"Label3", Form.Label3},   {"Edit4", Form.Edit4},
      {"Label4", Form.Label4},       {"Edit5", Form.Edit5},     {"Label5", Form.Label5},
      {"Edit6", Form.Edit6},         {"Label6", Form.Label6},   {"GroupBox3", Form.GroupBox3},
      {"Edit7", Form.Edit7},         {"Label7", Form.Label7},   {"Edit8", Form.Edit8},
      {"Label8", Form.Label8},       {"Edit9", Form.Edit9},     {"Label9", Form.Label9},
      {"Edit10", Form.Edit10},       {"Label10", Form.Label10}, {"Edit11", Form.Edit11},
      {"Label11", Form.Label11},     {"Edit12", Form.Edit12},   {"Label12", Form.Label12}};
  for (const auto& [Name, Control] : Fields) EXPECT_EQ(NameOf(Control, Form), Name);
}

// Rows per group; the figures are the reference table's, written to 15 digits.
TEST_F(FlightFormTest, ShowsTheResultsOfEachGroup) {
  for (const TFlightGroup& Group : FlightGroups) {
    for (const TFlightRow& Row : Group.Rows) {
      for (std::size_t I = 0; I < Group.Inputs.size(); ++I) {
        Enter(Form.*Group.Inputs[I], Cp(Row.Inputs[I]));
      }
      EXPECT_EQ(Texts(Fields(Group.Results)), Row.Results)
          << TemplateOf(Form.*Group.Inputs[0]).Name << " '" << Row.Inputs[0] << "'";
    }
  }
}

// Text that no road through a field leaves in it, put there with the handler off.
TEST_F(FlightFormTest, UnreadableInputShowsDashAndAnEmptyOneWins) {
  Form.Edit4->OnChange = nullptr;
  Enter(Form.Edit3, "4,37");
  for (const std::string Text : {"abc", " ", "1,2,3", "1E5000"}) {
    Form.Edit4->SetText(Text);
    Form.SetSteadyFlight();
    EXPECT_EQ(Texts({Form.Edit5, Form.Edit6}), (std::vector<std::string>{"-", "-"})) << Text;
  }
  Enter(Form.Edit3, "");
  EXPECT_EQ(Texts({Form.Edit5, Form.Edit6}), (std::vector<std::string>{"", ""}));
}

TEST_F(FlightFormTest, ResultsFollowEveryTypedKey) {
  Enter(Form.Edit4, "0,9");
  for (const TFlightKeyRow& Row : FlightKeyRows) {
    Mem(Form.Edit3).TypeText(Row.Key);
    EXPECT_EQ(Form.Edit5->Text(), Row.EarthTime) << "after '" << Row.Key << "'";
  }
  Mem(Form.Edit8).Select(0, 1);
  Mem(Form.Edit8).TypeText("10");
  EXPECT_EQ(Form.Edit8->Text(), "10");
  Enter(Form.Edit7, "1");
  EXPECT_EQ(Form.Edit12->Text(), "6,16147637776798");
}

// Every input filters keys and cleans text exactly as a speed field does.
TEST_F(FlightFormTest, EveryInputIsANumberField) {
  for (TEdit* Edit : Fields(FlightInputs)) {
    for (const TFlightInputRow& Row : FlightInputRows) {
      SCOPED_TRACE(TemplateOf(Edit).Name + ": " + Row.Name);
      Enter(Edit, "");
      const long Beeps = BeepCount();
      if (Row.Entry == TFlightEntry::Typed) {
        Mem(Edit).TypeText(Cp(Row.Text));
      } else {
        Enter(Edit, Cp(Row.Text));
        EXPECT_FALSE(Mem(Edit).CanUndo());
      }
      EXPECT_EQ(Edit->Text(), Row.Shown);
      EXPECT_EQ(BeepCount() - Beeps, Row.Beeps);
    }
  }
}

// The check every widget set's flight test leans on tells sound results from faulty ones.
TEST(FlightCasesTest, SoundResultsAreNumbersDashOrNothing) {
  for (const char* Sound : {"", "-", "0", "0,866025403784439", "1,01919017027388E21", "9E-21"}) {
    EXPECT_TRUE(IsSoundResult(Sound)) << Sound;
  }
  for (const char* Faulty :
       {"INF", "NAN", "-1", "-0,5", "1,", ",5", "1E", "1E-", "1,2,3", "1 ", "--", "1E5,0"}) {
    EXPECT_FALSE(IsSoundResult(Faulty)) << Faulty;
  }
}

// Whatever the inputs hold at the fields' limits, a result is a number text or "-".
TEST_F(FlightFormTest, ExtremeInputsGiveNumbersNeverInfinityOrNegativeTimes) {
  const std::vector<std::string> Extremes = {"999999999999999999999", "0,0000000000000000001",
                                             "0,9999999999999999999", "1"};
  for (const std::string& First : Extremes) {
    for (const std::string& Second : Extremes) {
      for (const auto& [A, B] : {std::pair{Form.Edit3, Form.Edit4}, {Form.Edit7, Form.Edit8}}) {
        Enter(A, First);
        Enter(B, Second);
      }
      Enter(Form.Edit1, First);
      for (TEdit* Edit : Fields(FlightResults)) {
        EXPECT_TRUE(IsSoundResult(Edit->Text()))
            << TemplateOf(Edit).Name << " " << First << " " << Second << ": " << Edit->Text();
      }
      // A distance and an acceleration above 0 always give a flight.
      EXPECT_NE(Form.Edit9->Text(), "-") << First << " " << Second;
    }
  }
}

}  // namespace
