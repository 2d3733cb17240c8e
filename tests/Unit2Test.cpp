// The flight window's template and what its handlers compute, on the in-memory widget set.
// What the user does in the window, on every widget set, is in the window suites
// (window/FlightWindowSuite).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FlightCases.h"
#include "app/Unit2.h"
#include "platform/Utf8.h"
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

TEST_F(FlightFormTest, WindowHasTheDesignedSettings) {
  EXPECT_EQ(Form.ClassName(), "TFlightForm");
  const TFormTemplate Designed{.Name = "FlightForm",
                               .Caption = Cp("Кварелон — полёт"),
                               .Left = 442,
                               .Top = 149,
                               .ClientWidth = 1318,
                               .ClientHeight = 660,
                               .FontName = "MS Sans Serif",
                               .FontHeight = 13,
                               .PixelsPerInch = 120,
                               .ShowHint = true};
  EXPECT_EQ(dynamic_cast<const TMemFormWindow&>(Form.Window()).Template, Designed);
}

// The groups in three columns, read down each column in turn, as the tab order goes.
TEST_F(FlightFormTest, GroupsFollowTheDesignedTemplate) {
  const std::vector<TControlRow> Expected = {
      {"GroupBox7", "TGroupBox", "window", 16, 16, 361, 84, 0, Cp("Единицы")},
      {"GroupBox1", "TGroupBox", "window", 16, 112, 361, 140, 1, Cp("Скорость по коэффициенту")},
      {"GroupBox2", "TGroupBox", "window", 16, 264, 361, 140, 2,
       Cp("Полёт с постоянной скоростью")},
      {"GroupBox3", "TGroupBox", "window", 389, 16, 540, 364, 3,
       Cp("Полёт с ускорением и торможением")},
      {"GroupBox6", "TGroupBox", "window", 389, 392, 540, 252, 4, Cp("Обратный путь")},
      {"GroupBox4", "TGroupBox", "window", 941, 16, 361, 140, 5, Cp("Дальность за время на борту")},
      {"GroupBox5", "TGroupBox", "window", 941, 168, 361, 140, 6, Cp("Успеть к сроку")},
      {"Button1", "TButton", "window", 1182, 612, 120, 32, 7, Cp("Копировать"),
       Cp("Скопировать всё окно в буфер обмена текстом: данные, результаты, единицы и "
          "постоянные")},
  };
  std::vector<TControlRow> Made;
  for (const TControlRow& Row : MadeControls(Widgets, Form)) {
    if (Row.Parent == "window") Made.push_back(Row);
  }
  EXPECT_EQ(Made, Expected);
}

// Every field sits under its label, which names it; results are read-only but take the
// focus; every control lies within its group, and a label clear of the next column.
TEST_F(FlightFormTest, FieldsSitUnderTheirLabelsWithinTheirGroups) {
  const std::vector<TControlRow> Made = MadeControls(Widgets, Form);
  std::map<std::string, TControlRow> Groups;
  std::map<std::string, TControlRow> Labels;
  for (const TControlRow& Row : Made) {
    if (Row.Class == "TGroupBox") Groups[Row.Name] = Row;
    if (Row.Class == "TLabel") Labels[Row.FocusControl] = Row;
  }
  const std::vector<TEdit*> Results = Fields(FlightResults);
  for (const TControlRow& Row : Made) {
    if (Row.Parent == "window") {
      EXPECT_LE(Row.Left + Row.Width, 1318 - 16) << Row;
      EXPECT_LE(Row.Top + Row.Height, 660 - 16) << Row;
      continue;
    }
    const TControlRow& Group = Groups.at(Row.Parent);
    EXPECT_LE(Row.Left + Row.Width, Group.Width - 16) << Row;
    EXPECT_LE(Row.Top + Row.Height, Group.Height - 8) << Row;
    if (Row.Class == "TLabel") {
      // Clear of the field to its right, if any: the columns are half the group apart.
      if (Row.Left < Group.Width / 2) {
        EXPECT_LE(Row.Left + Row.Width, Group.Width / 2 + 8) << Row;
      }
      continue;
    }
    const TControlRow& Label = Labels.at(Row.Name);
    EXPECT_EQ(Label.Left, Row.Left) << Row;
    EXPECT_EQ(Label.Top + 24, Row.Top) << Row;
    EXPECT_GE(Row.TabOrder, 0) << Row;
    const bool Result = std::any_of(Results.begin(), Results.end(), [&Row](const TEdit* Edit) {
      return TemplateOf(Edit).Name == Row.Name;
    });
    EXPECT_EQ(Row.ReadOnly, Result) << Row;
    EXPECT_FALSE(Row.Hint.empty()) << Row;
  }
  // The captions the window was asked for, word for word; "С" is the Cyrillic Es.
  EXPECT_EQ(Labels.at("Edit14").Caption, Cp("Предельная скорость, в долях С"));
  EXPECT_EQ(Labels.at("Edit15").Caption, Cp("Скорость истечения, в долях С"));
  EXPECT_EQ(Labels.at("Edit14").Caption.back(), '\xD1');
}

// The units' lists offer what the window converts, and their hints state the constants.
TEST_F(FlightFormTest, UnitListsOfferTheUnitsAndStateTheConstants) {
  EXPECT_EQ(Form.DropDownList1->Items(), (std::vector<std::string>{Cp("св. годах"), Cp("парсеках"),
                                                                   Cp("а. е."), Cp("километрах")}));
  EXPECT_EQ(Form.DropDownList2->Items(), (std::vector<std::string>{Cp("годах"), Cp("сутках")}));
  const std::string Distance = TemplateOf(Form.DropDownList1).Hint;
  for (const char* Constant : {"световой год = С · юлианский год", "299 792 458 м/с",
                               "149 597 870 700 м", "парсек = 648 000/пи а. е."}) {
    EXPECT_NE(Distance.find(Cp(Constant)), std::string::npos) << Constant;
  }
  EXPECT_NE(TemplateOf(Form.DropDownList2).Hint.find(Cp("юлианский год = 365,25 суток")),
            std::string::npos);
  EXPECT_NE(TemplateOf(Form.Edit8).Hint.find(Cp("9,80665")), std::string::npos);
}

// The form's fields name the controls of the same names.
TEST_F(FlightFormTest, FieldsReachTheirControls) {
  const std::vector<std::pair<std::string, const TControl*>> Fields = {
      {"GroupBox1", Form.GroupBox1},
      {"GroupBox2", Form.GroupBox2},
      {"GroupBox3", Form.GroupBox3},
      {"GroupBox4", Form.GroupBox4},
      {"GroupBox5", Form.GroupBox5},
      {"GroupBox6", Form.GroupBox6},
      {"GroupBox7", Form.GroupBox7},
      {"DropDownList1", Form.DropDownList1},
      {"DropDownList2", Form.DropDownList2},
      {"Label35", Form.Label35},
      {"Label36", Form.Label36},
      {"Button1", Form.Button1}};
  for (const auto& [Name, Control] : Fields) EXPECT_EQ(NameOf(Control, Form), Name);
  const std::vector<const TEdit*> Edits = {
      Form.Edit1,  Form.Edit2,  Form.Edit3,  Form.Edit4,  Form.Edit5,  Form.Edit6,  Form.Edit7,
      Form.Edit8,  Form.Edit9,  Form.Edit10, Form.Edit11, Form.Edit12, Form.Edit13, Form.Edit14,
      Form.Edit15, Form.Edit16, Form.Edit17, Form.Edit18, Form.Edit19, Form.Edit20, Form.Edit21,
      Form.Edit22, Form.Edit23, Form.Edit24, Form.Edit25, Form.Edit26, Form.Edit27, Form.Edit28,
      Form.Edit29, Form.Edit30, Form.Edit31, Form.Edit32, Form.Edit33, Form.Edit34};
  const std::vector<const TLabel*> Labels = {
      Form.Label1,  Form.Label2,  Form.Label3,  Form.Label4,  Form.Label5,  Form.Label6,
      Form.Label7,  Form.Label8,  Form.Label9,  Form.Label10, Form.Label11, Form.Label12,
      Form.Label13, Form.Label14, Form.Label15, Form.Label16, Form.Label17, Form.Label18,
      Form.Label19, Form.Label20, Form.Label21, Form.Label22, Form.Label23, Form.Label24,
      Form.Label25, Form.Label26, Form.Label27, Form.Label28, Form.Label29, Form.Label30,
      Form.Label31, Form.Label32, Form.Label33, Form.Label34};
  for (std::size_t I = 0; I < Edits.size(); ++I) {
    EXPECT_EQ(NameOf(Edits[I], Form), "Edit" + std::to_string(I + 1));
    EXPECT_EQ(NameOf(Labels[I], Form), "Label" + std::to_string(I + 1));
    EXPECT_EQ(dynamic_cast<const TMemLabel&>(*Labels[I]).FocusControl, Edits[I]);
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
      for (const auto& [A, B] : {std::pair{Form.Edit3, Form.Edit4},
                                 {Form.Edit7, Form.Edit8},
                                 {Form.Edit14, Form.Edit15},
                                 {Form.Edit28, Form.Edit29},
                                 {Form.Edit20, Form.Edit21},
                                 {Form.Edit24, Form.Edit25}}) {
        Enter(A, First);
        Enter(B, Second);
      }
      Enter(Form.Edit1, First);
      // Without a cap, and at the least one.
      for (const char* Cap : {"", "0,0000000000000000001"}) {
        Enter(Form.Edit14, Cap);
        for (TEdit* Edit : Fields(FlightResults)) {
          EXPECT_TRUE(IsSoundResult(Edit->Text()))
              << TemplateOf(Edit).Name << " " << First << " " << Second << ": " << Edit->Text();
        }
        // A distance and an acceleration above 0 always give a flight.
        EXPECT_NE(Form.Edit9->Text(), "-") << First << " " << Second << " cap '" << Cap << "'";
      }
    }
  }
}

}  // namespace
