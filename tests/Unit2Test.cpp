// The flight window's template and what its handlers compute, on the in-memory widget set.
// What the user does in the window, on every widget set, is in the window suites
// (window/FlightWindowSuite).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FlightCases.h"
#include "app/Unit2.h"
#include "platform/SysUtils.h"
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

void Choose(TDropDownList* List, int Index) {
  dynamic_cast<TMemDropDownList&>(*List).Choose(Index);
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

// A unit by its definition: its name in the list, the symbol after a number in it, and how
// many of it make a light year or a Julian year (light year = 299 792 458 m/s times 365,25
// days of 86 400 s; astronomical unit = 149 597 870 700 m; parsec = 648 000/pi of them).
struct TUnitFact {
  const char* Name;
  const char* Symbol;
  const char* PerBase;
};

const std::vector<TUnitFact> DistanceFacts = {{"св. годах", "св. г.", "1"},
                                              {"парсеках", "пк", "0,306601393785550567"},
                                              {"а. е.", "а. е.", "63241,0770842662803"},
                                              {"километрах", "км", "9460730472580,8"}};
const std::vector<TUnitFact> TimeFacts = {{"годах", "г.", "1"}, {"сутках", "сут.", "365,25"}};

// The fact of the unit List offers at Index.
const TUnitFact& FactOf(const TDropDownList* List, int Index, const std::vector<TUnitFact>& Facts) {
  const std::string Name = Utf8FromCp1251(List->Items().at(static_cast<std::size_t>(Index)));
  const auto Fact = std::find_if(Facts.begin(), Facts.end(),
                                 [&Name](const TUnitFact& F) { return Name == F.Name; });
  if (Fact == Facts.end()) throw std::runtime_error("no such unit: " + Name);
  return *Fact;
}

// Each line of Text, UTF-8.
std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> Result;
  for (std::size_t Start = 0, End; (End = Text.find('\n', Start)) != std::string::npos;
       Start = End + 1) {
    Result.push_back(Utf8FromCp1251(Text.substr(Start, End - Start)));
  }
  return Result;
}

// For every choice of units, the copied text names the units the window computed in: one of
// the distance unit at half the speed of light takes two of it over the speed of light on
// Earth, in the time unit the copied text names after it.
TEST_F(FlightFormTest, CopiedTextNamesTheUnitsTheNumbersAreIn) {
  ASSERT_EQ(Form.DropDownList1->Items().size(), DistanceFacts.size());
  ASSERT_EQ(Form.DropDownList2->Items().size(), TimeFacts.size());
  Enter(Form.Edit3, "1");
  Enter(Form.Edit4, "0,5");
  for (int D = 0; D < static_cast<int>(DistanceFacts.size()); ++D) {
    for (int T = 0; T < static_cast<int>(TimeFacts.size()); ++T) {
      Choose(Form.DropDownList1, D);
      Choose(Form.DropDownList2, T);
      const TUnitFact& Distance = FactOf(Form.DropDownList1, D, DistanceFacts);
      const TUnitFact& Time = FactOf(Form.DropDownList2, T, TimeFacts);
      SCOPED_TRACE(std::string(Distance.Name) + ", " + Time.Name);
      const std::vector<std::string> Copied = Lines(Form.CopyText());
      const auto Steady = std::find(Copied.begin(), Copied.end(), "Полёт с постоянной скоростью");
      ASSERT_LT(Steady + 3, Copied.end());
      EXPECT_EQ(Copied[1], std::string("Расстояния в ") + Distance.Name + ", время в " + Time.Name);
      EXPECT_EQ(Steady[1], std::string("Расстояние: 1 ") + Distance.Symbol);
      const std::string EarthTime = "Время на Земле: ";
      ASSERT_EQ(Steady[3].substr(0, EarthTime.size()), EarthTime);
      const std::string Number = Steady[3].substr(EarthTime.size());
      const std::size_t Blank = Number.find(' ');
      ASSERT_NE(Blank, std::string::npos) << Number;
      EXPECT_EQ(Number.substr(Blank + 1), Time.Symbol);
      const Extended Expected = 2 / StrToFloat(Distance.PerBase) * StrToFloat(Time.PerBase);
      EXPECT_LT(Abs(StrToFloat(Number.substr(0, Blank)) / Expected - 1),
                Extended(1) / Extended(1000000000000LL))
          << Number;
    }
  }
}

// The results are the same whether the units were chosen before the numbers were entered
// or after: a change of units recalculates every group that has a distance or a time, the
// way back after the flight it reuses.
TEST_F(FlightFormTest, ResultsDoNotDependOnWhetherTheUnitsOrTheNumbersCameFirst) {
  const std::vector<std::pair<TFlightField, std::string>> Inputs = {
      {&TFlightForm::Edit1, "2"},     {&TFlightForm::Edit3, "4,37"},  {&TFlightForm::Edit4, "0,9"},
      {&TFlightForm::Edit7, "4,24"},  {&TFlightForm::Edit14, "0,5"},  {&TFlightForm::Edit15, "1"},
      {&TFlightForm::Edit28, "2100"}, {&TFlightForm::Edit29, "30"},   {&TFlightForm::Edit30, "2"},
      {&TFlightForm::Edit20, "10"},   {&TFlightForm::Edit24, "4,24"}, {&TFlightForm::Edit25, "10"}};
  for (const auto& [Field, Text] : Inputs) Enter(Form.*Field, Text);
  for (int D = 0; D < static_cast<int>(Form.DropDownList1->Items().size()); ++D) {
    for (int T = 0; T < static_cast<int>(Form.DropDownList2->Items().size()); ++T) {
      SCOPED_TRACE("units " + std::to_string(D) + " " + std::to_string(T));
      Choose(Form.DropDownList1, D);
      Choose(Form.DropDownList2, T);
      TFlightForm UnitsFirst{Widgets};
      Choose(UnitsFirst.DropDownList1, D);
      Choose(UnitsFirst.DropDownList2, T);
      for (const auto& [Field, Text] : Inputs) Enter(UnitsFirst.*Field, Text);
      for (const TFlightField Result : FlightResults) {
        EXPECT_EQ((Form.*Result)->Text(), (UnitsFirst.*Result)->Text())
            << TemplateOf(Form.*Result).Name;
      }
    }
  }
}

// Text that no road through a field leaves in it, put there with the handler off and read
// when the units change.
TEST_F(FlightFormTest, UnreadableInputShowsDashAndAnEmptyOneWins) {
  Form.Edit4->OnChange = nullptr;
  Enter(Form.Edit3, "4,37");
  for (const std::string Text : {"abc", " ", "1,2,3", "1E5000"}) {
    Form.Edit4->SetText(Text);
    Form.DropDownList1Change(Form.DropDownList1);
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
