// The window's handlers and calculations, on the in-memory widget set: what the user
// cannot reach through the window (the template, the handlers' own steps, the x87 unit).
// What the user does in the window is the window suite's (WindowMemTest and the others).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/SysUtils.h"
#include "platform/Utf8.h"
#include "tests/support/FormRows.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

std::string Cp(const char* Utf8) {
  return Cp1251FromUtf8(Utf8);
}

class VexaFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecSepOverride(',');
    VexaForm = &Form;
    Form.Start();
  }
  void TearDown() override {
    VexaForm = nullptr;
    SetDecSepOverride(0);
  }

  TMemEdit& Mem(TEdit* Edit) { return dynamic_cast<TMemEdit&>(*Edit); }
  // Puts Text into a speed field as the user's paste would, through its change handling.
  void Enter(TEdit* Edit, const std::string& Text) {
    Mem(Edit).SelectAll();
    Mem(Edit).Paste(Text);
  }
  bool ButtonsEnabled() {
    EXPECT_EQ(Form.Button1->Enabled(), Form.Button2->Enabled());
    return Form.Button1->Enabled();
  }

  TMemWidgetSet Widgets;
  TVexaForm Form{Widgets};
};

TEST_F(VexaFormTest, WindowHasTheDesignedSettings) {
  EXPECT_EQ(Form.ClassName(), "TVexaForm");
  const TFormTemplate Designed{.Name = "VexaForm",
                               .Caption = Cp("Кварелон"),
                               .Left = 858,
                               .Top = 149,
                               .ClientWidth = 400,
                               .ClientHeight = 359,
                               .FontName = "MS Sans Serif",
                               .FontHeight = 13,
                               .PixelsPerInch = 120,
                               .ShowHint = true};
  EXPECT_EQ(dynamic_cast<const TMemFormWindow&>(Form.Window()).Template, Designed);
}

// Every control in the order the window made them, with all that its template holds.
TEST_F(VexaFormTest, ControlsFollowTheDesignedTemplate) {
  const char* H1 =
      "Укажите в этом поле желаемую скорость в долях С (скорости света), например \"0,9\"";
  const char* H2 =
      "Коэффициент замедления времени, увеличения массы, сжатия расстояний для указанной "
      "скорости";
  const std::vector<TControlRow> Expected = {
      {"GroupBox1", "TGroupBox", "window", 16, 16, 361, 113, 0,
       Cp("Определение релятивизма субсветовой скорости"), ""},
      {"Label1", "TLabel", "GroupBox1", 16, 24, 127, 16, -1, Cp("Скорость, в долях С"), "", false,
       false, "Edit1"},
      {"Label2", "TLabel", "GroupBox1", 192, 24, 80, 16, -1, Cp("Релятивизм"), "", false, false,
       "Edit2"},
      {"Edit1", "TEdit", "GroupBox1", 16, 48, 153, 24, 0, "", Cp(H1)},
      {"Edit2", "TEdit", "GroupBox1", 192, 48, 153, 24, 1, "", Cp(H2), true},
      {"GroupBox2", "TGroupBox", "window", 16, 152, 361, 129, 1,
       Cp("Сложение-вычитание субсветовых скоростей"), ""},
      {"Label3", "TLabel", "GroupBox2", 16, 24, 137, 16, -1, Cp("Скорость 1, в долях С"), "", false,
       false, "Edit3"},
      {"Label4", "TLabel", "GroupBox2", 192, 24, 137, 16, -1, Cp("Скорость 2, в долях С"), "",
       false, false, "Edit4"},
      {"Edit3", "TEdit", "GroupBox2", 16, 48, 153, 24, 0, "", ""},
      {"Edit4", "TEdit", "GroupBox2", 192, 48, 153, 24, 1, "", ""},
      {"Button1", "TButton", "GroupBox2", 104, 88, 75, 25, 2, Cp("Сложить"), "", false, true},
      {"Button2", "TButton", "GroupBox2", 184, 88, 75, 25, 3, Cp("Вычесть"), "", false, true},
      {"Button3", "TButton", "window", 248, 304, 129, 33, 2, Cp("О программе"), "", false, true},
      {"Button4", "TButton", "window", 16, 312, 81, 25, 3, Cp("Очистить"), Cp("Очищает все поля")},
      {"Button5", "TButton", "window", 112, 312, 120, 24, 4, Cp("Полёт…"),
       Cp("Время полёта, ускорение и скорость по коэффициенту")},
  };
  const std::vector<TControlRow> Made = MadeControls(Widgets, Form);
  ASSERT_EQ(Made.size(), Expected.size());
  for (size_t I = 0; I < Expected.size(); ++I) EXPECT_EQ(Made[I], Expected[I]) << "control " << I;
  // The "С" of "в долях С" is the Cyrillic Es, byte 209, not the Latin C.
  for (size_t Label : {1, 6, 7}) EXPECT_EQ(Made[Label].Caption.back(), '\xD1') << Made[Label];
  EXPECT_NE(Made[3].Hint.find("\xD1 ("), std::string::npos) << Made[3];
}

// The form's fields name the controls of the same names.
TEST_F(VexaFormTest, FieldsReachTheirControls) {
  const std::vector<std::pair<std::string, const TControl*>> Fields = {
      {"GroupBox1", Form.GroupBox1}, {"Edit1", Form.Edit1},     {"Label1", Form.Label1},
      {"Edit2", Form.Edit2},         {"Label2", Form.Label2},   {"GroupBox2", Form.GroupBox2},
      {"Edit3", Form.Edit3},         {"Label3", Form.Label3},   {"Edit4", Form.Edit4},
      {"Label4", Form.Label4},       {"Button1", Form.Button1}, {"Button2", Form.Button2},
      {"Button3", Form.Button3},     {"Button4", Form.Button4}, {"Button5", Form.Button5}};
  for (const auto& [Name, Control] : Fields) EXPECT_EQ(NameOf(Control, Form), Name);
}

TEST_F(VexaFormTest, TwentyNinesReadAsExactlyOne) {
  // The field would cut this text to 21 characters, so it goes to the calculation directly.
  Form.Edit1->OnChange = nullptr;
  Form.Edit1->SetText("0," + std::string(20, '9'));
  Form.SetRelativty();
  EXPECT_EQ(Form.Edit2->Text(), "-");
}

TEST_F(VexaFormTest, UnreadableUpperSpeedShowsDash) {
  Form.Edit1->OnChange = nullptr;
  const std::vector<std::string> Texts = {"abc", " ", "1,2,3", std::string("0,5\0", 4), "1E5000"};
  for (const std::string& Text : Texts) {
    Form.Edit1->SetText(Text);
    Form.SetRelativty();
    EXPECT_EQ(Form.Edit2->Text(), "-") << "Edit1 '" << Text << "'";
  }
}

TEST_F(VexaFormTest, AnUnreadableLowerSpeedDisablesBoth) {
  Enter(Form.Edit3, "0,5");
  Enter(Form.Edit4, "0,5");
  ASSERT_TRUE(ButtonsEnabled());
  Form.Edit4->OnChange = nullptr;
  Form.Edit4->SetText("x");
  Form.SetButtons();
  EXPECT_FALSE(ButtonsEnabled());
}

// What SumU itself writes, before Edit1's change handling cleans it: the number-to-text
// form with its sign and, below 0.0001, its exponent.
TEST_F(VexaFormTest, SumUWritesTheGeneralFormat) {
  const struct {
    std::string Speed3;
    std::string Speed4;
    bool Plus;
    std::string Written;
  } Rows[] = {
      {"0,3", "0,5", false, "-0,235294117647059"},
      {"0,00001", "0,00001", true, "1,9999999998E-5"},
      {"0,9", "0,9", true, "0,994475138121547"},
  };
  for (const auto& Row : Rows) {
    Form.Button4Click(nullptr);
    Enter(Form.Edit3, Row.Speed3);
    Enter(Form.Edit4, Row.Speed4);
    Form.Edit1->OnChange = nullptr;
    Form.SumU(Row.Plus);
    EXPECT_EQ(Form.Edit1->Text(), Row.Written)
        << Row.Speed3 << (Row.Plus ? " + " : " - ") << Row.Speed4;
    Form.Edit1->OnChange = Form.Edit3->OnChange;
  }
}

#if !KVARELON_EXTENDED_PORTABLE
// Windows may start a program with the x87 unit rounding to 53 bits; the window's own steps
// (x^2, 1 - x^2, the sums and quotients) must still round to 64.
TEST_F(VexaFormTest, DigitsHoldWhenTheCallerRoundsTo53Bits) {
  const uint16_t Callers = TX87Environment::ControlWord();
  TX87Environment::SetControlWord(static_cast<uint16_t>((Callers & ~0x0300) | 0x0200));
  Enter(Form.Edit1, "0,999999");
  const std::string Factor = Form.Edit2->Text();
  Enter(Form.Edit3, "0,9999999");
  Enter(Form.Edit4, "0,9999999");
  Form.Button1->Click();
  const std::string Sum = Form.Edit1->Text();
  const std::string SumFactor = Form.Edit2->Text();
  Enter(Form.Edit4, "0,999999");
  Form.Button2->Click();
  const std::string Difference = Form.Edit1->Text();
  TX87Environment::SetControlWord(Callers);
  EXPECT_EQ(Factor, "707,1069579633");  // 53 bits: 707,106957968858
  EXPECT_EQ(Sum, "0,999999999999995");
  EXPECT_EQ(SumFactor, "9999984,84118307");    // 53 bits: 10003998,7864526
  EXPECT_EQ(Difference, "0,818181892561974");  // 53 bits: 0,8181818926029
}
#endif

TEST_F(VexaFormTest, SameResultAgainRaisesNothing) {
  Enter(Form.Edit3, "0,5");
  Enter(Form.Edit4, "0,5");
  Form.Button1->Click();
  int Changes = 0;
  Form.Edit1->OnChange = [&](TObject*) { ++Changes; };
  Form.Button1->Click();
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Form.Edit1->Text(), "0,8");
}

TEST_F(VexaFormTest, SumUWritesNothingForUnreadableSpeeds) {
  Enter(Form.Edit1, "0,5");
  Enter(Form.Edit3, "0,5");
  Form.SumU(true);  // Edit4 empty
  EXPECT_EQ(Form.Edit1->Text(), "0,5");
}

TEST_F(VexaFormTest, ClearEmptiesEveryFieldInOrderWithoutBeeping) {
  for (TEdit* Edit : {Form.Edit1, Form.Edit3, Form.Edit4}) Enter(Edit, "0,5");
  ASSERT_EQ(Form.Edit2->Text(), "1,15470053837925");
  ASSERT_TRUE(ButtonsEnabled());
  std::string Edit2WhenEdit3Emptied = "not seen";
  auto Edit3Change = Form.Edit3->OnChange;
  Form.Edit3->OnChange = [&](TObject* Sender) {
    Edit2WhenEdit3Emptied = Form.Edit2->Text();
    Edit3Change(Sender);
  };
  const long Beeps = BeepCount();
  Form.Button4->Click();
  EXPECT_EQ(Edit2WhenEdit3Emptied, "");
  for (TEdit* Edit : {Form.Edit1, Form.Edit2, Form.Edit3, Form.Edit4}) {
    EXPECT_EQ(Edit->Text(), "");
  }
  EXPECT_FALSE(ButtonsEnabled());
  EXPECT_EQ(BeepCount(), Beeps);
}

TEST_F(VexaFormTest, ClearOfEmptyFieldsRaisesNoChange) {
  int Changes = 0;
  for (TEdit* Edit : {Form.Edit1, Form.Edit3, Form.Edit4}) {
    Edit->OnChange = [&](TObject*) { ++Changes; };
  }
  Form.Button4->Click();
  EXPECT_EQ(Changes, 0);
}

// The paragraphs of an About message, split at the empty lines (LF CR LF CR) between them.
std::vector<std::string> Paragraphs(const std::string& Message) {
  const std::string Gap = "\n\r\n\r";
  std::vector<std::string> Split;
  std::size_t From = 0;
  for (std::size_t At; (At = Message.find(Gap, From)) != std::string::npos; From = At + Gap.size())
    Split.push_back(Message.substr(From, At - From));
  Split.push_back(Message.substr(From));
  return Split;
}

TEST(AboutTextTest, NamesTheSiteOnlyWhereTheBuildSetsOne) {
  const std::vector<std::string> Told = {
      Cp("Эта программа помогает посчитать коэффициент замедления времени, увеличения массы, "
         "сжатия расстояний для субсветовых скоростей, а также сумму или разность двух "
         "субсветовых скоростей (результат выводится в левом верхнем поле)."),
      AboutPlanner,
      Cp("Скорости должны указываться в виде дробного числа больше нуля, но меньше 1, например "
         "\"0,75\", \"0,3\".")};
  std::vector<std::string> WithSite = Told;
  WithSite.push_back(Cp("Сайт программы: https://kvarelon.ru."));
  EXPECT_EQ(Paragraphs(AboutText("")), Told);
  EXPECT_EQ(Paragraphs(AboutText("https://kvarelon.ru")), WithSite);
}

// The planner's paragraph tells each thing the flight window answers.
TEST(AboutTextTest, TellsWhatThePlannerAnswers) {
  for (const char* Told : {"«Полёт…»", "на борту и на Земле", "топливо", "обратный путь",
                           "фазы разгона", "по инерции", "торможения", "сообщения", "видит экипаж",
                           "звёзд", "двигатели", "энергию", "межзвёздного газа"}) {
    EXPECT_NE(AboutPlanner.find(Cp(Told)), std::string::npos) << Told;
  }
}

TEST_F(VexaFormTest, AboutShowsTheTextWithTheBuildsSite) {
  Form.Button3->Click();
  ASSERT_EQ(Widgets.Informations.size(), 1u);
  EXPECT_EQ(Widgets.Informations[0], AboutText(SiteAddress));
}

TEST_F(VexaFormTest, SessionEndClosesTheWindowWhateverItsFlag) {
  for (std::uintptr_t EndsForReal : {0u, 1u}) {
    TMessage Message{WM_ENDSESSION, EndsForReal, 0, 12345};
    auto& Window = dynamic_cast<TMemFormWindow&>(Form.Window());
    Window.Closed = false;
    Form.WMEndSession(Message);
    EXPECT_EQ(Message.Result, 0);
    EXPECT_TRUE(Window.Closed) << "flag " << EndsForReal;
  }
}

TEST_F(VexaFormTest, FlightButtonOpensOneFlightWindowAndBringsItBack) {
  ASSERT_EQ(Form.FlightForm, nullptr);
  Form.Button5->Click();
  ASSERT_NE(Form.FlightForm, nullptr);
  TFlightForm* Opened = Form.FlightForm.get();
  auto& Window = dynamic_cast<TMemFormWindow&>(Opened->Window());
  EXPECT_TRUE(Window.Visible);
  EXPECT_EQ(Window.ShownBeside, &Form.Window()) << "it opens beside the main window";
  EXPECT_EQ(Window.Template.Caption, Cp("Кварелон — полёт"));
  // The user's input stays when the window is brought back, also after closing it.
  dynamic_cast<TMemEdit&>(*Opened->Edit1).TypeText("2");
  Form.Button5->Click();
  Window.Close();
  Form.Button5->Click();
  EXPECT_EQ(Form.FlightForm.get(), Opened);
  EXPECT_EQ(Window.Shown, 3);
  EXPECT_TRUE(Window.Visible);
  EXPECT_EQ(Opened->Edit2->Text(), "0,866025403784439");
  // Nothing of the main window changed meanwhile.
  for (TEdit* Edit : {Form.Edit1, Form.Edit2, Form.Edit3, Form.Edit4}) EXPECT_EQ(Edit->Text(), "");
  EXPECT_FALSE(ButtonsEnabled());
}

}  // namespace
