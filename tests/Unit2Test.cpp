// The flight window's template and what its handlers compute, on the in-memory widget set.
// What the user does in the window, on every widget set, is in the window suites
// (window/FlightWindowSuite).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "FlightCases.h"
#include "app/EngineKinds.h"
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
                               .ClientWidth = 976,
                               .ClientHeight = 592,
                               .FontName = "MS Sans Serif",
                               .FontHeight = 13,
                               .PixelsPerInch = 120,
                               .ShowHint = true,
                               .CloseOnEscape = true,
                               .Resizable = true};
  EXPECT_EQ(dynamic_cast<const TMemFormWindow&>(Form.Window()).Template, Designed);
  // The pages stretch with the window; the lists and the button keep to its bottom.
  const TAnchors Pages = TemplateOf(Form.PageControl1).Anchors;
  EXPECT_TRUE(Pages.Left && Pages.Top && Pages.Right && Pages.Bottom);
  const TAnchors Button = TemplateOf(Form.Button1).Anchors;
  EXPECT_TRUE(!Button.Left && !Button.Top && Button.Right && Button.Bottom);
  for (const TControl* Bottom : {static_cast<const TControl*>(Form.DropDownList1),
                                 static_cast<const TControl*>(Form.Label36)}) {
    const TAnchors Anchors = TemplateOf(Bottom).Anchors;
    EXPECT_TRUE(Anchors.Left && !Anchors.Top && !Anchors.Right && Anchors.Bottom);
  }
}

// The window's own controls, its pages, and each page's groups down its first column and
// then its second, as the tab order goes.
TEST_F(FlightFormTest, PagesAndGroupsFollowTheDesignedTemplate) {
  const std::string Distances = Cp(
      "Единица расстояний: световой год = С · юлианский год, С = 299 792 458 м/с; "
      "астрономическая единица = 149 597 870 700 м; парсек = 648 000/пи а. е.");
  const std::string Times = Cp("Единица времени: юлианский год = 365,25 суток");
  const std::vector<TControlRow> Expected = {
      {"PageControl1", "TPageControl", "window", 8, 8, 960, 528, 0},
      {"TabSheet1", "TTabSheet", "PageControl1", 0, 0, 0, 0, -1, Cp("Полёт")},
      {"TabSheet2", "TTabSheet", "PageControl1", 0, 0, 0, 0, -1, Cp("Фазы")},
      {"TabSheet3", "TTabSheet", "PageControl1", 0, 0, 0, 0, -1, Cp("Обратный путь")},
      {"TabSheet4", "TTabSheet", "PageControl1", 0, 0, 0, 0, -1, Cp("Связь")},
      {"TabSheet5", "TTabSheet", "PageControl1", 0, 0, 0, 0, -1, Cp("Вид с корабля")},
      {"TabSheet6", "TTabSheet", "PageControl1", 0, 0, 0, 0, -1, Cp("Двигатель и опасности")},
      {"Label35", "TLabel", "window", 16, 548, 83, 16, -1, Cp("Расстояния в"), "", false, false,
       "DropDownList1"},
      {"DropDownList1", "TDropDownList", "window", 107, 544, 153, 24, 1, "", Distances},
      {"Label36", "TLabel", "window", 284, 548, 49, 16, -1, Cp("время в"), "", false, false,
       "DropDownList2"},
      {"DropDownList2", "TDropDownList", "window", 341, 544, 153, 24, 2, "", Times},
      {"Button1", "TButton", "window", 840, 540, 120, 32, 3, Cp("Копировать"),
       Cp("Скопировать все страницы в буфер обмена текстом: данные, результаты, единицы и "
          "постоянные")},
      {"GroupBox1", "TGroupBox", "TabSheet1", 16, 16, 361, 140, 0, Cp("Скорость по коэффициенту")},
      {"GroupBox2", "TGroupBox", "TabSheet1", 16, 168, 361, 140, 1,
       Cp("Полёт с постоянной скоростью")},
      {"GroupBox4", "TGroupBox", "TabSheet1", 16, 320, 361, 140, 2,
       Cp("Дальность за время на борту")},
      {"GroupBox3", "TGroupBox", "TabSheet1", 389, 16, 540, 308, 3,
       Cp("Полёт с ускорением и торможением")},
      {"GroupBox5", "TGroupBox", "TabSheet1", 389, 336, 540, 140, 4, Cp("Успеть к сроку")},
      {"GroupBox8", "TGroupBox", "TabSheet2", 16, 16, 361, 140, 0, Cp("Разгон")},
      {"GroupBox10", "TGroupBox", "TabSheet2", 16, 168, 361, 140, 1, Cp("Торможение")},
      {"GroupBox9", "TGroupBox", "TabSheet2", 389, 16, 540, 252, 2, Cp("Полёт по инерции")},
      {"GroupBox6", "TGroupBox", "TabSheet3", 16, 16, 540, 252, 0, Cp("Обратный путь")},
      {"GroupBox12", "TGroupBox", "TabSheet4", 16, 16, 361, 84, 0, Cp("Сообщение с корабля")},
      {"GroupBox14", "TGroupBox", "TabSheet4", 16, 112, 361, 140, 1, Cp("Ход чужих часов")},
      {"GroupBox11", "TGroupBox", "TabSheet4", 389, 16, 540, 140, 2, Cp("Сообщение с Земли")},
      {"GroupBox13", "TGroupBox", "TabSheet4", 389, 168, 540, 196, 3, Cp("Новости при прибытии")},
      {"GroupBox15", "TGroupBox", "TabSheet5", 16, 16, 540, 252, 0, Cp("Небо с корабля")},
      {"GroupBox16", "TGroupBox", "TabSheet5", 568, 16, 361, 140, 1, Cp("Цвет звезды")},
      {"GroupBox17", "TGroupBox", "TabSheet5", 568, 168, 361, 84, 2, Cp("Место звезды")},
      {"GroupBox18", "TGroupBox", "TabSheet6", 16, 16, 540, 252, 0, Cp("Двигатель и топливо")},
      {"GroupBox19", "TGroupBox", "TabSheet6", 568, 16, 361, 140, 1, Cp("Энергия движения")},
      {"GroupBox20", "TGroupBox", "TabSheet6", 568, 168, 361, 140, 2,
       Cp("Межзвёздный газ у носа")},
  };
  std::vector<TControlRow> Made;
  for (const TControlRow& Row : MadeControls(Widgets, Form)) {
    if (Row.Class != "TEdit" && Row.Parent.rfind("GroupBox", 0) != 0) Made.push_back(Row);
  }
  EXPECT_EQ(Made, Expected);
}

// Every field sits under its label, which names it with its unit; results are read-only but
// take the focus; every control lies within its group, a label clear of the next column,
// and every group within the room a page has below its tabs.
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
    if (Row.Class == "TGroupBox") {
      EXPECT_LE(Row.Left + Row.Width, 960 - 16) << Row;
      EXPECT_LE(Row.Top + Row.Height, 528 - 40) << Row;
      continue;
    }
    if (!Groups.contains(Row.Parent)) continue;
    const TControlRow& Group = Groups.at(Row.Parent);
    EXPECT_LE(Row.Left + Row.Width, Group.Width - 16) << Row;
    EXPECT_LE(Row.Top + Row.Height, Group.Height - 8) << Row;
    if (Row.Class == "TLabel") {
      // A field's label clear of the field to its right, if any: the columns are half the
      // group apart. A note spans the group.
      if (Row.Left < Group.Width / 2 && !Row.FocusControl.empty()) {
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
  // The captions, word for word, with the units first chosen; "С" is the Cyrillic Es.
  EXPECT_EQ(Labels.at("Edit14").Caption, Cp("Предельная скорость, в долях С"));
  EXPECT_EQ(Labels.at("Edit15").Caption, Cp("Скорость истечения, С"));
  EXPECT_EQ(Labels.at("Edit7").Caption, Cp("Расстояние, св. г."));
  EXPECT_EQ(Labels.at("Edit30").Caption, Cp("Стоянка у цели, г."));
  EXPECT_EQ(Labels.at("Edit14").Caption.back(), '\xD1');
}

// The units' lists offer what the window converts, and their hints state the constants;
// the engine list offers the named engines, its hint their sources.
TEST_F(FlightFormTest, ListsOfferTheUnitsAndTheEnginesAndStateTheirSources) {
  EXPECT_EQ(Form.DropDownList1->Items(), (std::vector<std::string>{Cp("св. годах"), Cp("парсеках"),
                                                                   Cp("а. е."), Cp("километрах")}));
  EXPECT_EQ(Form.DropDownList2->Items(), (std::vector<std::string>{Cp("годах"), Cp("сутках")}));
  EXPECT_EQ(Form.DropDownList4->Items(),
            (std::vector<std::string>{Cp("долях С"), Cp("км/с"), Cp("секундах удельного импульса")}));
  const std::string Distance = TemplateOf(Form.DropDownList1).Hint;
  for (const char* Constant : {"световой год = С · юлианский год", "299 792 458 м/с",
                               "149 597 870 700 м", "парсек = 648 000/пи а. е."}) {
    EXPECT_NE(Distance.find(Cp(Constant)), std::string::npos) << Constant;
  }
  EXPECT_NE(TemplateOf(Form.DropDownList2).Hint.find(Cp("юлианский год = 365,25 суток")),
            std::string::npos);
  EXPECT_NE(TemplateOf(Form.Edit8).Hint.find(Cp("9,80665")), std::string::npos);
  EXPECT_NE(TemplateOf(Form.DropDownList4).Hint.find(Cp("9,80665")), std::string::npos);
  const std::vector<std::string> Engines = Form.DropDownList3->Items();
  ASSERT_EQ(Engines.size(), EngineKinds.size() + 1);
  EXPECT_EQ(Engines[0], Cp("свой"));
  const std::string Sources = TemplateOf(Form.DropDownList3).Hint;
  for (std::size_t I = 0; I < EngineKinds.size(); ++I) {
    EXPECT_EQ(Engines[I + 1], Cp(EngineKinds[I].Name));
    EXPECT_NE(Sources.find(Cp(EngineKinds[I].Source)), std::string::npos) << EngineKinds[I].Name;
  }
}

// The form's fields name the controls of the same names, each label its field.
TEST_F(FlightFormTest, FieldsReachTheirControls) {
  const std::vector<std::pair<std::string, const TControl*>> Controls = {
      {"PageControl1", Form.PageControl1}, {"TabSheet1", Form.TabSheet1},
      {"TabSheet2", Form.TabSheet2},       {"TabSheet3", Form.TabSheet3},
      {"TabSheet4", Form.TabSheet4},       {"TabSheet5", Form.TabSheet5},
      {"TabSheet6", Form.TabSheet6},       {"GroupBox1", Form.GroupBox1},
      {"GroupBox2", Form.GroupBox2},       {"GroupBox3", Form.GroupBox3},
      {"GroupBox4", Form.GroupBox4},       {"GroupBox5", Form.GroupBox5},
      {"GroupBox6", Form.GroupBox6},       {"GroupBox8", Form.GroupBox8},
      {"GroupBox9", Form.GroupBox9},       {"GroupBox10", Form.GroupBox10},
      {"GroupBox11", Form.GroupBox11},     {"GroupBox12", Form.GroupBox12},
      {"GroupBox13", Form.GroupBox13},     {"GroupBox14", Form.GroupBox14},
      {"GroupBox15", Form.GroupBox15},     {"GroupBox16", Form.GroupBox16},
      {"GroupBox17", Form.GroupBox17},     {"GroupBox18", Form.GroupBox18},
      {"GroupBox19", Form.GroupBox19},     {"GroupBox20", Form.GroupBox20},
      {"DropDownList1", Form.DropDownList1}, {"DropDownList2", Form.DropDownList2},
      {"DropDownList3", Form.DropDownList3}, {"DropDownList4", Form.DropDownList4},
      {"Label35", Form.Label35},           {"Label36", Form.Label36},
      {"Label84", Form.Label84},           {"Label85", Form.Label85},
      {"Label86", Form.Label86},           {"Button1", Form.Button1}};
  for (const auto& [Name, Control] : Controls) EXPECT_EQ(NameOf(Control, Form), Name);
  const std::vector<TControlRow> Made = MadeControls(Widgets, Form);
  for (const std::vector<TFlightField>& Page : FlightPages) {
    for (const TFlightField Field : Page) {
      const std::string Name = TemplateOf(Form.*Field).Name;
      ASSERT_EQ(Name.rfind("Edit", 0), 0u) << Name;
      const std::string Label = "Label" + Name.substr(4);
      const auto Row = std::find_if(Made.begin(), Made.end(),
                                    [&Label](const TControlRow& R) { return R.Name == Label; });
      ASSERT_NE(Row, Made.end()) << Label;
      EXPECT_EQ(Row->FocusControl, Name);
    }
  }
  std::size_t Fields = 0;
  for (const std::vector<TFlightField>& Page : FlightPages) Fields += Page.size();
  EXPECT_EQ(Fields, FlightInputs.size() + FlightResults.size());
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
  for (int D = 0; D < static_cast<int>(DistanceFacts.size()); ++D) {
    for (int T = 0; T < static_cast<int>(TimeFacts.size()); ++T) {
      Enter(Form.Edit3, "");
      Choose(Form.DropDownList1, D);
      Choose(Form.DropDownList2, T);
      Enter(Form.Edit3, "1");
      Enter(Form.Edit4, "0,5");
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

// A change of units rewrites the typed numbers and shows the same results as typing the
// rewritten numbers in those units: every group with a distance, a time or an exhaust speed
// is shown again, each group that follows another after it.
TEST_F(FlightFormTest, AChangeOfUnitsShowsWhatTypingInThemWould) {
  const std::vector<std::pair<TFlightField, std::string>> Inputs = {
      {&TFlightForm::Edit1, "2"},     {&TFlightForm::Edit3, "4,37"},  {&TFlightForm::Edit4, "0,9"},
      {&TFlightForm::Edit7, "4,24"},  {&TFlightForm::Edit14, "0,5"},  {&TFlightForm::Edit15, "1"},
      {&TFlightForm::Edit28, "2100"}, {&TFlightForm::Edit29, "30"},   {&TFlightForm::Edit30, "2"},
      {&TFlightForm::Edit20, "10"},   {&TFlightForm::Edit24, "4,24"}, {&TFlightForm::Edit25, "10"},
      {&TFlightForm::Edit48, "1"},    {&TFlightForm::Edit52, "3"},    {&TFlightForm::Edit59, "2"},
      {&TFlightForm::Edit69, "550"},  {&TFlightForm::Edit72, "90"}};
  for (const auto& [Field, Text] : Inputs) Enter(Form.*Field, Text);
  for (const auto& [D, T, W] : {std::tuple{1, 1, 1}, {3, 0, 2}, {2, 1, 0}, {0, 0, 1}}) {
    SCOPED_TRACE("units " + std::to_string(D) + " " + std::to_string(T) + " " +
                 std::to_string(W));
    Choose(Form.DropDownList1, D);
    Choose(Form.DropDownList2, T);
    Choose(Form.DropDownList4, W);
    TFlightForm Typed{Widgets};
    Choose(Typed.DropDownList1, D);
    Choose(Typed.DropDownList2, T);
    Choose(Typed.DropDownList4, W);
    for (const auto& [Field, Text] : Inputs) Enter(Typed.*Field, (Form.*Field)->Text());
    for (const TFlightField Result : FlightResults) {
      EXPECT_EQ((Form.*Result)->Text(), (Typed.*Result)->Text()) << TemplateOf(Form.*Result).Name;
    }
  }
}

// The phases add up to the flight: twice the speed-up (the braking mirrors it) and the coast
// make its times and its distance; the engines fall silent after the speed-up and start
// again where the braking begins. Without a coast the page says so and shows no such places.
TEST_F(FlightFormTest, PhasesAddUpToTheFlight) {
  const auto Number = [](const TEdit* Edit) { return StrToFloat(Edit->Text()); };
  const auto Near = [](Extended A, Extended B) {
    return Abs(A - B) <= Abs(B) * Extended(1) / Extended(10000000000000LL);
  };
  Enter(Form.Edit7, "4,24");
  for (const std::string Cap : {"0,5", "0,99", ""}) {
    SCOPED_TRACE("cap '" + Cap + "'");
    Enter(Form.Edit14, Cap);
    EXPECT_EQ(Texts({Form.Edit37, Form.Edit38, Form.Edit39}),
              Texts({Form.Edit45, Form.Edit46, Form.Edit47}));
    EXPECT_TRUE(Near(2 * Number(Form.Edit37) + Number(Form.Edit40), Number(Form.Edit10)));
    EXPECT_TRUE(Near(2 * Number(Form.Edit38) + Number(Form.Edit41), Number(Form.Edit9)));
    EXPECT_TRUE(Near(2 * Number(Form.Edit39) + Number(Form.Edit42), Extended(424) / 100));
    EXPECT_EQ(Form.Edit42->Text(), Form.Edit17->Text());
    const bool Coasts = Form.Edit17->Text() != "0";
    // Only 0,5 is below the midpoint's speed, about 0,95.
    EXPECT_EQ(Coasts, Cap == "0,5");
    const std::string Note = dynamic_cast<const TMemLabel&>(*Form.Label86).Caption;
    const std::string NoCoast =
        Cp("Полёта по инерции нет: корабль разворачивается в середине пути.");
    EXPECT_EQ(Note, Coasts ? "" : NoCoast);
    EXPECT_EQ(Form.CopyText().find(NoCoast) != std::string::npos, !Coasts);
    if (Coasts) {
      EXPECT_EQ(Form.Edit43->Text(), Form.Edit39->Text());
      EXPECT_TRUE(Near(Number(Form.Edit44), Extended(424) / 100 - Number(Form.Edit39)));
    } else {
      EXPECT_EQ(Texts({Form.Edit43, Form.Edit44}), (std::vector<std::string>{"", ""}));
    }
  }
  Enter(Form.Edit7, "");
  EXPECT_EQ(dynamic_cast<const TMemLabel&>(*Form.Label86).Caption, "");
  EXPECT_EQ(Texts({Form.Edit37, Form.Edit40, Form.Edit43}), (std::vector<std::string>{"", "", ""}));
}

// A result that fits in light years or years but not in kilometres or days shows "-", never
// an infinity: 21994 years aboard at 1 g reach about 1E4930 light years in as many years.
TEST_F(FlightFormTest, AResultPastTheRangeOfItsUnitShowsDash) {
  Enter(Form.Edit20, "21994");
  ASSERT_TRUE(IsSoundResult(Form.Edit22->Text()));
  ASSERT_NE(Form.Edit22->Text(), "-");
  Choose(Form.DropDownList1, 3);
  EXPECT_EQ(Form.Edit22->Text(), "-");
  EXPECT_NE(Form.Edit23->Text(), "-");
  Choose(Form.DropDownList1, 0);
  Choose(Form.DropDownList2, 1);
  EXPECT_NE(Form.Edit22->Text(), "-");
  EXPECT_EQ(Form.Edit23->Text(), "-");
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
                                 {Form.Edit24, Form.Edit25},
                                 {Form.Edit48, Form.Edit52},
                                 {Form.Edit59, Form.Edit62},
                                 {Form.Edit69, Form.Edit72},
                                 {Form.Edit76, Form.Edit77},
                                 {Form.Edit80, Form.Edit81}}) {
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
