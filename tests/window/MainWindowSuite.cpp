#include "MainWindowSuite.h"

#include <vector>

#include "platform/Utf8.h"
#include "tests/support/TestHooks.h"

template <class TDriver>
void TMainWindowFixture<TDriver>::SetUp() {
  SetDecSepOverride(',');
  Driver = this->GetParam().NewDriver();
  Widgets = std::make_unique<TNamingWidgetSet>(Driver->Widgets());
  Form = std::make_unique<TVexaForm>(*Widgets);
  VexaForm = Form.get();
  Form->Start();
  Form->Show();
  Driver->Shown(*Form);
}

template <class TDriver>
void TMainWindowFixture<TDriver>::TearDown() {
  VexaForm = nullptr;
  Form.reset();
  Widgets.reset();
  Driver.reset();
  SetDecSepOverride(0);
}

template <class TDriver>
TControl& TMainWindowFixture<TDriver>::Control(const std::string& Name) const {
  return Widgets->Named(Form->Window(), Name);
}

template <class TDriver>
bool TMainWindowFixture<TDriver>::ButtonsEnabled() {
  const bool Add = Enabled("Button1");
  EXPECT_EQ(Enabled("Button2"), Add) << "add and subtract differ";
  return Add;
}

template class TMainWindowFixture<TWindowDriver>;
template class TMainWindowFixture<TScreenDriver>;
template class TMainWindowFixture<TDesktopDriver>;

// The last made first: a control before the group box around it, which a toolkit may count
// as holding the focus of its children.
std::string MainWindowOnScreen::Focused() {
  const std::vector<std::string> Names = Widgets->Names(Form->Window());
  for (auto Name = Names.rbegin(); Name != Names.rend(); ++Name) {
    if (Driver->HasFocus(Control(*Name))) return *Name;
  }
  return "";
}

namespace {
using TKey = TWindowDriver::TKey;

const std::vector<std::string> Speeds = {"Edit1", "Edit3", "Edit4"};
const std::vector<std::string> Fields = {"Edit1", "Edit2", "Edit3", "Edit4"};

// Keys typed into the empty upper speed field that each give 0,9 and its factor without a
// beep: every separator key of the Latin and the Russian layout, shifted or not, and a
// shifted digit key.
const std::vector<std::string> NinetyPercentKeys = {"0,9", "0.9", "0/9", "0?9", "0<9", "0>9",
                                                    "0б9", "0ю9", "0Б9", "0Ю9", "0,("};
const std::string NinetyPercentFactor = "2,29415733870562";

// The About box's text as shown: the build's, its site address a build setting, with
// the box's line breaks.
std::string About() {
  return Utf8FromCp1251(WithLfBreaks(AboutText(SiteAddress)));
}

TEST_P(MainWindow, StartsEmptyWithButtonsDisabled) {
  EXPECT_EQ(Driver->Text(Form->Window()), "Кварелон");
  for (const std::string& Field : Fields) EXPECT_EQ(Text(Field), "") << Field;
  EXPECT_FALSE(Enabled("Button1"));
  EXPECT_FALSE(Enabled("Button2"));
  EXPECT_TRUE(Driver->ReadOnly(Control("Edit2")));
  for (const std::string& Speed : Speeds) EXPECT_FALSE(Driver->ReadOnly(Control(Speed))) << Speed;
}

TEST_P(MainWindow, TypingASpeedShowsItsFactor) {
  for (const std::string& Keys : NinetyPercentKeys) {
    SCOPED_TRACE(Keys);
    Click("Button4");
    const long Beeps = BeepCount();
    Type("Edit1", Keys);
    EXPECT_EQ(Text("Edit1"), "0,9");
    EXPECT_EQ(Text("Edit2"), NinetyPercentFactor);
    EXPECT_EQ(BeepCount(), Beeps);
  }
}

TEST_P(MainWindow, RefusedKeysBeepAndInsertNothing) {
  const long Beeps = BeepCount();
  Type("Edit1", "a-Ж ");
  EXPECT_EQ(Text("Edit1"), "");
  EXPECT_EQ(BeepCount() - Beeps, 4);
}

// A character outside the code page, and each half of one written as two UTF-16 units.
TEST_P(MainWindow, TypedCharactersOutsideTheCodePageAreRefused) {
  Type("Edit1", "0,5");
  const long Beeps = BeepCount();
  Type("Edit1", "ä😀");
  EXPECT_EQ(Text("Edit1"), "0,5");
  EXPECT_EQ(BeepCount() - Beeps, 3);
}

TEST_P(MainWindow, BackspaceReachesTheField) {
  Type("Edit1", "0,95");
  Press("Edit1", TKey::Backspace);
  EXPECT_EQ(Text("Edit1"), "0,9");
  EXPECT_EQ(Text("Edit2"), NinetyPercentFactor);
}

TEST_P(MainWindow, PastedJunkIsCleanedWithOneBeepAndNoUndo) {
  const long Beeps = BeepCount();
  Paste("Edit1", "  0.9abc");
  EXPECT_EQ(Text("Edit1"), "0,9");
  EXPECT_EQ(Text("Edit2"), NinetyPercentFactor);
  EXPECT_EQ(BeepCount() - Beeps, 1);
  EXPECT_FALSE(Driver->CanUndo(Control("Edit1")));
  Press("Edit1", TKey::CtrlZ);
  EXPECT_EQ(Text("Edit1"), "0,9");
}

TEST_P(MainWindow, CleanPasteIsOneUndoStep) {
  Type("Edit1", "0,3");
  Paste("Edit1", "75");
  EXPECT_EQ(Text("Edit1"), "0,375");
  Press("Edit1", TKey::CtrlZ);
  EXPECT_EQ(Text("Edit1"), "0,3");
  EXPECT_EQ(Text("Edit2"), "1,04828483672192");
}

// The factor of the speed in Edit1, with every digit of the 80-bit computation.
TEST_P(MainWindow, ShowsTheFactorOfThePastedSpeed) {
  const struct {
    std::string Speed;
    std::string Factor;
  } Rows[] = {
      {"0,9", NinetyPercentFactor},
      {"0.9", NinetyPercentFactor},
      {"0,5", "1,15470053837925"},
      {"0,1", "1,00503781525921"},
      {"0,8", "1,66666666666667"},
      {"0,999999", "707,1069579633"},  // 64-bit doubles would give 707,106957949232
      {"0,0000000001", "1"},
      {"0," + std::string(19, '9'), "2147483648"},
      {"1", "-"},
      {"0", "-"},
      {",", "-"},
      {"", ""},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE("Edit1 '" + Row.Speed + "'");
    Click("Button4");
    Paste("Edit1", Row.Speed);
    EXPECT_EQ(Text("Edit2"), Row.Factor);
  }
}

TEST_P(MainWindow, ButtonsFollowTheLowerSpeeds) {
  Type("Edit3", "0,5");
  EXPECT_FALSE(Enabled("Button1"));
  Type("Edit4", "0,5");
  EXPECT_TRUE(Enabled("Button1"));
  EXPECT_TRUE(Enabled("Button2"));
  Press("Edit4", TKey::Backspace);
  EXPECT_EQ(Text("Edit4"), "0,");
  EXPECT_FALSE(Enabled("Button1"));
  EXPECT_FALSE(Enabled("Button2"));
}

TEST_P(MainWindow, ButtonsAreUsableOnlyForTwoSubLightSpeeds) {
  const struct {
    std::string Speed3;
    std::string Speed4;
    bool Enabled;
  } Rows[] = {
      {"0,5", "0,5", true}, {"0,5", "", false},  {"", "0,5", false},  {"0", "0,5", false},
      {"0,5", "1", false},  {"1", "0,5", false}, {"0,5", "0", false}, {"0,999", "0,001", true},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE("'" + Row.Speed3 + "' '" + Row.Speed4 + "'");
    Click("Button4");
    Paste("Edit3", Row.Speed3);
    Paste("Edit4", Row.Speed4);
    EXPECT_EQ(ButtonsEnabled(), Row.Enabled);
  }
}

TEST_P(MainWindow, TypingInTheUpperFieldLeavesTheButtonsAlone) {
  Type("Edit3", "0,5");
  Type("Edit4", "0,5");
  Type("Edit1", "0,9");
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_EQ(Text("Edit2"), NinetyPercentFactor);
  // A change of a lower field recomputes the factor, which stays what it was.
  for (int I = 0; I < 3; ++I) Press("Edit3", TKey::Backspace);
  Type("Edit3", "1");
  EXPECT_FALSE(ButtonsEnabled());
  EXPECT_EQ(Text("Edit2"), NinetyPercentFactor);
}

// Two speeds typed into the lower fields, added or subtracted with a click: the result and
// its factor in the upper fields, and the beeps the button sounds.
TEST_P(MainWindow, AddsAndSubtractsThroughClicks) {
  const struct {
    const char* Name;
    std::string Speed1;
    std::string Speed2;
    bool Plus;
    std::string Result;
    std::string Factor;
    long Beeps;
  } Rows[] = {
      {"0,5 + 0,5", "0,5", "0,5", true, "0,8", "1,66666666666667", 0},
      {"0,5 - 0,5", "0,5", "0,5", false, "0", "-", 0},
      {"0,9 + 0,9", "0,9", "0,9", true, "0,994475138121547", "9,52631578947372", 0},
      {"0,9999999 + 0,9999999", "0,9999999", "0,9999999", true, "0,999999999999995",
       "9999984,84118307", 0},
      {"0,3 - 0,5 loses its sign", "0,3", "0,5", false, "0,235294117647059", "1,02888680553696", 1},
      {"0,00001 + 0,00001 loses its exponent", "0,00001", "0,00001", true, "1,99999999985", "-", 1},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Click("Button4");
    Type("Edit3", Row.Speed1);
    Type("Edit4", Row.Speed2);
    const long Beeps = BeepCount();
    Click(Row.Plus ? "Button1" : "Button2");
    EXPECT_EQ(Text("Edit1"), Row.Result);
    EXPECT_EQ(Text("Edit2"), Row.Factor);
    EXPECT_EQ(BeepCount() - Beeps, Row.Beeps);
  }
}

TEST_P(MainWindow, DisabledButtonsDoNothing) {
  Type("Edit3", "0,5");
  Type("Edit4", "1");
  ASSERT_FALSE(ButtonsEnabled());
  Click("Button1");
  Click("Button2");
  EXPECT_EQ(Text("Edit1"), "");
}

TEST_P(MainWindow, ASeparatorTypedIntoANumberMovesAndOneUndoBringsItBack) {
  Type("Edit1", "0,5");
  const long Beeps = BeepCount();
  Type("Edit1", ",");
  EXPECT_EQ(Text("Edit1"), "5,");
  EXPECT_EQ(Driver->Selection(Control("Edit1")), std::make_pair(2, 2));
  EXPECT_EQ(Text("Edit2"), "-");
  EXPECT_EQ(BeepCount(), Beeps);
  Press("Edit1", TKey::CtrlZ);
  EXPECT_EQ(Text("Edit1"), "0,5");
  EXPECT_EQ(Text("Edit2"), "1,15470053837925");
}

TEST_P(MainWindow, ClearEmptiesEverythingAndDisablesTheButtons) {
  for (const std::string& Speed : Speeds) Type(Speed, "0,5");
  EXPECT_EQ(Text("Edit2"), "1,15470053837925");
  EXPECT_TRUE(ButtonsEnabled());
  const long Beeps = BeepCount();
  Click("Button4");
  for (const std::string& Field : Fields) EXPECT_EQ(Text(Field), "") << Field;
  EXPECT_FALSE(ButtonsEnabled());
  EXPECT_EQ(BeepCount(), Beeps);
}

// Enter in a speed field clicks no button.
TEST_P(MainWindow, EnterInASpeedFieldClicksNothing) {
  Type("Edit3", "0,5");
  Type("Edit4", "0,5");
  Press("Edit4", TKey::Enter);
  EXPECT_EQ(Text("Edit1"), "");
  EXPECT_EQ(Text("Edit4"), "0,5");
}

TEST_P(MainWindow, AboutShowsItsParagraphs) {
  const TMessageSeen Seen = Driver->AnswerMessage([this] { Click("Button3"); });
  EXPECT_EQ(Seen.Text, About());
  EXPECT_TRUE(Seen.Information);
  EXPECT_TRUE(Driver->Visible(Form->Window()));
}

// Writing the text a field already holds changes nothing, its undo included.
TEST_P(MainWindow, AddingTheSameSumAgainKeepsTheUndoOfEdit1) {
  Type("Edit3", "0,5");
  Type("Edit4", "0,5");
  Click("Button1");
  EXPECT_EQ(Text("Edit1"), "0,8");
  Type("Edit1", "5");
  Press("Edit1", TKey::Backspace);
  Click("Button1");
  EXPECT_EQ(Text("Edit1"), "0,8");
  Press("Edit1", TKey::CtrlZ);
  EXPECT_EQ(Text("Edit1"), "0,85");
  EXPECT_EQ(Text("Edit2"), "1,898315991505");
}

TEST_P(MainWindow, ClearKeepsTheUndoOfAFieldThatWasEmpty) {
  Type("Edit3", "5");
  Press("Edit3", TKey::Backspace);
  Click("Button4");
  Press("Edit3", TKey::CtrlZ);
  EXPECT_EQ(Text("Edit3"), "5");
}

// The in-memory set has no screen, and so no keyboard focus.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MainWindowOnScreen);

TEST_P(MainWindowOnScreen, StartsWithTheFocusInTheUpperSpeed) {
  EXPECT_EQ(Focused(), "Edit1");
}

TEST_P(MainWindowOnScreen, TabOrderFollowsTheTemplate) {
  const struct {
    const char* Name;
    bool ButtonsUsable;
    std::vector<std::string> Order;
  } Cases[] = {
      {"disabled buttons are skipped",
       false,
       {"Edit1", "Edit2", "Edit3", "Edit4", "Button3", "Button4", "Button5", "Edit1"}},
      {"all usable",
       true,
       {"Edit1", "Edit2", "Edit3", "Edit4", "Button1", "Button2", "Button3", "Button4", "Button5",
        "Edit1"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    if (Case.ButtonsUsable) {
      Type("Edit3", "0,5");
      Type("Edit4", "0,5");
    }
    Driver->Focus(Control("Edit1"));
    std::vector<std::string> Seen{Focused()};
    for (std::size_t I = 1; I < Case.Order.size(); ++I) {
      Driver->Press(TKey::Tab);
      Seen.push_back(Focused());
    }
    std::vector<std::string> Expected = Case.Order;
    if (!TabGoesRound(*Driver)) Expected.back() = "";
    EXPECT_EQ(Seen, Expected);
    Driver->Press(TKey::ShiftTab);
    EXPECT_EQ(Focused(), Case.Order[Case.Order.size() - 2]) << "Shift+Tab";
  }
}

TEST_P(MainWindowOnScreen, TabIntoAFieldSelectsItsText) {
  Type("Edit4", "0,25");
  Driver->Focus(Control("Edit3"));
  Driver->Press(TKey::Tab);
  EXPECT_EQ(Driver->Selection(Control("Edit4")), std::make_pair(0, 4));
}

// In a speed field and in the read-only factor alike; what is typed then replaces it all.
TEST_P(MainWindowOnScreen, CtrlASelectsTheWholeText) {
  Type("Edit1", "0,75");
  for (const std::string Field : {"Edit1", "Edit2"}) {
    Press(Field, TKey::CtrlA);
    EXPECT_EQ(Driver->Selection(Control(Field)),
              std::make_pair(0, static_cast<int>(Text(Field).size())))
        << Field << " " << Text(Field);
  }
  Press("Edit1", TKey::CtrlA);
  Type("Edit1", "3");
  EXPECT_EQ(Text("Edit1"), "3");
}

TEST_P(MainWindowOnScreen, DeleteReachesTheField) {
  Type("Edit1", "0,9");
  Press("Edit1", TKey::CtrlA);
  Driver->Press(TKey::Delete);
  EXPECT_EQ(Text("Edit1"), "");
  EXPECT_EQ(Text("Edit2"), "");
}

// Enter and Space on a focused button each add or subtract once.
TEST_P(MainWindowOnScreen, EnterAndSpaceOnAFocusedButtonClickIt) {
  for (const TKey Key : {TKey::Enter, TKey::Space}) {
    SCOPED_TRACE(Key == TKey::Enter ? "Enter" : "Space");
    Click("Button4");
    Type("Edit3", "0,5");
    Type("Edit4", "0,5");
    Press("Button1", Key);
    EXPECT_EQ(Text("Edit1"), "0,8");
    EXPECT_EQ(Text("Edit2"), "1,66666666666667");
    Press("Button2", Key);
    EXPECT_EQ(Text("Edit1"), "0");
    EXPECT_EQ(Text("Edit2"), "-");
  }
}

// From the last speed Tab reaches add; Enter then clicks whichever button has the focus.
TEST_P(MainWindowOnScreen, EnterClicksTheButtonTabReached) {
  Type("Edit3", "0,5");
  Type("Edit4", "0,5");
  Driver->Press(TKey::Tab);
  ASSERT_EQ(Focused(), "Button1");
  Driver->Press(TKey::Enter);
  EXPECT_EQ(Text("Edit1"), "0,8");
  const TMessageSeen Seen = Driver->AnswerMessage([this] { Press("Button3", TKey::Enter); });
  EXPECT_EQ(Seen.Text, About());
  Press("Button4", TKey::Enter);
  for (const std::string& Speed : Speeds) EXPECT_EQ(Text(Speed), "") << Speed;
}

TEST_P(MainWindowOnScreen, AboutIsAnInformationBox) {
  const TMessageSeen Seen = Driver->AnswerMessage([this] { Click("Button3"); });
  EXPECT_EQ(Seen.Title, "Информация");
  // The drivers find the OK button by its role; its caption is the system's own ("ОК" on
  // the Russian Windows the Win32 tests run on, "OK" in Qt's untranslated box).
  EXPECT_TRUE(Seen.Button == "OK" || Seen.Button == "ОК") << Seen.Button;
  EXPECT_TRUE(Seen.Information);
  EXPECT_EQ(Seen.Text, About());
}
}  // namespace
