// The flight window's handlers on the in-memory widget set.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit2.h"
#include "platform/SysUtils.h"
#include "platform/Utf8.h"
#include "tests/support/FieldRules.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

std::string Cp(const char* Utf8) {
  return Cp1251FromUtf8(Utf8);
}

TMemEdit& Mem(TEdit* Edit) {
  return dynamic_cast<TMemEdit&>(*Edit);
}

const TControlTemplate& TemplateOf(TEdit* Edit) {
  return Mem(Edit).Template;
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
  std::vector<TEdit*> Inputs() const {
    return {Form.Edit1, Form.Edit3, Form.Edit4, Form.Edit7, Form.Edit8};
  }
  std::vector<TEdit*> Results() const {
    return {Form.Edit2, Form.Edit5, Form.Edit6, Form.Edit9, Form.Edit10, Form.Edit11, Form.Edit12};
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
  for (TEdit* Edit : Results()) EXPECT_EQ(Edit->Text(), "") << TemplateOf(Edit).Name;
  for (TEdit* Edit : {Form.Edit1, Form.Edit3, Form.Edit4, Form.Edit7}) {
    EXPECT_EQ(Edit->Text(), "") << TemplateOf(Edit).Name;
  }
}

TEST_F(FlightFormTest, TemplateHoldsTheDesignedTexts) {
  const auto& Window = dynamic_cast<const TMemFormWindow&>(Form.Window());
  EXPECT_EQ(Window.Template.Caption, Cp("Кварелон — полёт"));
  EXPECT_EQ(Window.Template.PixelsPerInch, 120);
  EXPECT_TRUE(Window.Template.ShowHint);
  const std::vector<std::pair<TGroupBox*, const char*>> Groups = {
      {Form.GroupBox1, "Скорость по коэффициенту"},
      {Form.GroupBox2, "Полёт с постоянной скоростью"},
      {Form.GroupBox3, "Полёт с ускорением и торможением"}};
  for (const auto& [Group, Caption] : Groups) {
    EXPECT_EQ(dynamic_cast<TMemGroupBox&>(*Group).Template.Caption, Cp(Caption));
  }
  for (TEdit* Edit : Inputs()) {
    EXPECT_FALSE(TemplateOf(Edit).ReadOnly) << TemplateOf(Edit).Name;
    EXPECT_FALSE(TemplateOf(Edit).Hint.empty()) << TemplateOf(Edit).Name;
  }
  // Read-only, but in the tab order, so a result can be selected and copied.
  for (TEdit* Edit : Results()) {
    EXPECT_TRUE(TemplateOf(Edit).ReadOnly) << TemplateOf(Edit).Name;
    EXPECT_GE(TemplateOf(Edit).TabOrder, 0) << TemplateOf(Edit).Name;
    EXPECT_FALSE(TemplateOf(Edit).Hint.empty()) << TemplateOf(Edit).Name;
  }
  // The "С" of "в долях С" is the Cyrillic Es, byte 209, not the Latin C.
  for (TLabel* Label : {Form.Label2, Form.Label4}) {
    const std::string& Caption = dynamic_cast<TMemLabel&>(*Label).Template.Caption;
    EXPECT_EQ(static_cast<unsigned char>(Caption.back()), 209) << Caption;
  }
  EXPECT_EQ(dynamic_cast<TMemLabel&>(*Form.Label8).FocusControl, Form.Edit8);
}

// Each group's fields in tab order: the inputs first, then the results row by row.
TEST_F(FlightFormTest, FieldsSitOnTheirGroupsInTabOrder) {
  const std::vector<std::pair<const TWinControl*, std::vector<TEdit*>>> Groups = {
      {Form.GroupBox1, {Form.Edit1, Form.Edit2}},
      {Form.GroupBox2, {Form.Edit3, Form.Edit4, Form.Edit5, Form.Edit6}},
      {Form.GroupBox3,
       {Form.Edit7, Form.Edit8, Form.Edit9, Form.Edit10, Form.Edit11, Form.Edit12}}};
  for (const auto& [Group, Fields] : Groups) {
    for (std::size_t I = 0; I < Fields.size(); ++I) {
      EXPECT_EQ(TemplateOf(Fields[I]).TabOrder, static_cast<int>(I)) << TemplateOf(Fields[I]).Name;
      const std::pair<const TControl*, const TWinControl*> Placement{Fields[I], Group};
      EXPECT_NE(std::find(Widgets.Placements.begin(), Widgets.Placements.end(), Placement),
                Widgets.Placements.end())
          << TemplateOf(Fields[I]).Name;
    }
  }
  const std::vector<std::pair<TGroupBox*, int>> Order = {
      {Form.GroupBox1, 0}, {Form.GroupBox2, 1}, {Form.GroupBox3, 2}};
  for (const auto& [Group, TabOrder] : Order) {
    EXPECT_EQ(dynamic_cast<TMemGroupBox&>(*Group).Template.TabOrder, TabOrder);
    const std::pair<const TControl*, const TWinControl*> Placement{Group, &Form.Window()};
    EXPECT_NE(std::find(Widgets.Placements.begin(), Widgets.Placements.end(), Placement),
              Widgets.Placements.end());
  }
}

struct TGroupRow {
  std::vector<std::string> Inputs;
  std::vector<std::string> Results;
};

// Rows per group; the figures are the reference table's, written to 15 digits.
TEST_F(FlightFormTest, ShowsTheResultsOfEachGroup) {
  struct TGroup {
    std::vector<TEdit*> Inputs;
    std::vector<TEdit*> Results;
    std::vector<TGroupRow> Rows;
  };
  const std::vector<TGroup> Groups = {
      {{Form.Edit1},
       {Form.Edit2},
       {
           {{"2"}, {"0,866025403784439"}},
           {{"1000"}, {"0,999999499999875"}},
           {{"1,5"}, {"0,74535599249993"}},
           {{"1"}, {"0"}},
           {{"0,999"}, {"-"}},
           {{"0"}, {"-"}},
           {{","}, {"-"}},
           {{""}, {""}},
       }},
      {{Form.Edit3, Form.Edit4},
       {Form.Edit5, Form.Edit6},
       {
           {{"4,37", "0,9"}, {"4,85555555555556", "2,11648759814142"}},
           {{"100", "0,1"}, {"1000", "994,98743710662"}},
           {{"4,37", "1"}, {"-", "-"}},
           {{"4,37", "0"}, {"-", "-"}},
           {{"0", "0,9"}, {"-", "-"}},
           {{"", "0,9"}, {"", ""}},
           {{"4,37", ""}, {"", ""}},
       }},
      {{Form.Edit7, Form.Edit8},
       {Form.Edit9, Form.Edit10, Form.Edit11, Form.Edit12},
       {
           {{"4,37", "1"},
            {"6,00250277725247", "3,58239372274783", "0,951655844900633", "3,25556517708461"}},
           {{"100", "1"},
            {"101,919017027388", "9,02077870825562", "0,999819368295549", "52,6147637776798"}},
           {{"4,37", "0"}, {"-", "-", "-", "-"}},
           {{"0", "1"}, {"-", "-", "-", "-"}},
           {{"", "1"}, {"", "", "", ""}},
           {{"4,37", ""}, {"", "", "", ""}},
       }},
  };
  for (const TGroup& Group : Groups) {
    for (const TGroupRow& Row : Group.Rows) {
      for (std::size_t I = 0; I < Group.Inputs.size(); ++I) Enter(Group.Inputs[I], Row.Inputs[I]);
      EXPECT_EQ(Texts(Group.Results), Row.Results)
          << TemplateOf(Group.Inputs[0]).Name << " '" << Row.Inputs[0] << "'";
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

struct TTypingRow {
  char Key;
  std::string EarthTime;
};

TEST_F(FlightFormTest, ResultsFollowEveryTypedKey) {
  Enter(Form.Edit4, "0,9");
  const std::vector<TTypingRow> Rows = {
      {'4', "4,44444444444444"}, {',', "4,44444444444444"},  {'3', "4,77777777777778"},
      {'7', "4,85555555555556"}, {'\b', "4,77777777777778"},
  };
  for (const TTypingRow& Row : Rows) {
    Mem(Form.Edit3).Type(Row.Key);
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
  for (TEdit* Edit : Inputs()) {
    const std::string Name = TemplateOf(Edit).Name;
    Enter(Edit, "");
    long Beeps = BeepCount();
    Mem(Edit).TypeText("a-1.5");
    EXPECT_EQ(Edit->Text(), "1,5") << Name;
    EXPECT_EQ(BeepCount() - Beeps, 2) << Name;
    Beeps = BeepCount();
    Enter(Edit, "  -0.9abc");
    EXPECT_EQ(Edit->Text(), "0,9") << Name;
    EXPECT_EQ(BeepCount() - Beeps, 1) << Name;
    EXPECT_FALSE(Mem(Edit).CanUndo()) << Name;
    Enter(Edit, std::string(30, '7') + ",1");
    EXPECT_EQ(NumberTextFault(Edit->Text(), TFieldLimits{}), "") << Name;
    EXPECT_EQ(Edit->Text().size(), 21u) << Name;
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
      for (TEdit* Edit : Results()) {
        const std::string Text = Edit->Text();
        const bool IsNumber = !Text.empty() && Text.front() != '-' &&
                              Text.find_first_not_of("0123456789,E-") == std::string::npos;
        EXPECT_TRUE(Text == "-" || IsNumber)
            << TemplateOf(Edit).Name << " " << First << " " << Second << ": " << Text;
      }
      // A distance and an acceleration above 0 always give a flight.
      EXPECT_NE(Form.Edit9->Text(), "-") << First << " " << Second;
    }
  }
}

}  // namespace
