// The number keystroke filter, driven through in-memory boxes: a typed key goes to
// NumFeildKeyPress from the box's key-press event, and the box then inserts what the
// filter left, as a real one does.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fields/MyOnFeild.h"
#include "platform/MemControls.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"

namespace {

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();

// A field's limits and the locale's separator.
struct TLimits {
  int32_t MaxLen = 21;
  int32_t Decimals = 20;
  bool AllowMinus = false;
  char Sep = ',';
};

std::ostream& operator<<(std::ostream& Out, const TLimits& Limits) {
  return Out << " MaxLen " << Limits.MaxLen << " Decimals " << Limits.Decimals << " AllowMinus "
             << Limits.AllowMinus << " DecSep '" << Limits.Sep << "'";
}

// A key as a reader can tell it: printable ASCII as itself, anything else by its code.
std::string Shown(char Key) {
  const int Code = static_cast<unsigned char>(Key);
  if (Code > 32 && Code < 127) return std::string("'") + Key + "'";
  return "code " + std::to_string(Code);
}

// Sets the locale's separator for one test and drops the override after it.
class TDecSepScope {
 public:
  explicit TDecSepScope(char Sep) { SetDecSepOverride(Sep); }
  ~TDecSepScope() { SetDecSepOverride('\0'); }
  TDecSepScope(const TDecSepScope&) = delete;
  TDecSepScope& operator=(const TDecSepScope&) = delete;
};

// One call of a box's change handler: who sent it, and where the caret stood.
struct TChangeCall {
  TObject* Sender;
  int Caret;
  bool operator==(const TChangeCall&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TChangeCall& Call) {
  return Out << "{" << Call.Sender << ", caret " << Call.Caret << "}";
}

// What one typed key did: the filter's verdict as the key-press event returned, and
// the box after it had inserted that verdict.
struct TTyped {
  char KeyOut = 0;
  int SelStart = 0;
  int SelLength = 0;
  long Beeps = 0;
  std::vector<TChangeCall> Changes;
  std::string Text;
  int Caret = 0;
};

// Puts Text and the selection into Box, then types Key through the filter. The change
// handler only records its calls, so Text is what the box holds right after inserting.
template <class TBox>
TTyped TypeKey(TBox& Box, const std::string& Text, int SelStart, int SelLength, char Key,
               const TLimits& Limits) {
  TDecSepScope Sep(Limits.Sep);
  TTyped Typed;
  Box.SetText(Text);
  Box.Select(SelStart, SelLength);
  Box.ClearUndo();
  Box.OnChange = [&Typed, &Box](TObject* Sender) {
    Typed.Changes.push_back({Sender, Box.SelStart()});
  };
  const long BeepsBefore = BeepCount();
  Box.OnKeyPress = [&](TObject* Sender, char& Typing) {
    NumFeildKeyPress(Sender, Typing, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
    Typed.KeyOut = Typing;
    Typed.SelStart = Box.SelStart();
    Typed.SelLength = Box.SelLength();
    Typed.Beeps = BeepCount() - BeepsBefore;
  };
  Box.Type(Key);
  Typed.Text = Box.Text();
  Typed.Caret = Box.SelStart();
  return Typed;
}

struct TKeyCase {
  std::string Text;
  int SelStart;
  int SelLength;
  char Key;
  // the verdict when the key-press event returns
  char KeyOut;
  int SelStartOut;
  int SelLengthOut;
  long Beeps;
  // the box once it has inserted KeyOut
  std::string Gives;
  int Caret;
  TLimits Limits{};
};

std::ostream& operator<<(std::ostream& Out, const TKeyCase& Case) {
  return Out << "'" << Case.Text << "' selection " << Case.SelStart << "+" << Case.SelLength
             << " key " << Shown(Case.Key) << Case.Limits;
}

const std::string Ones20(20, '1');
const std::string Ones21(21, '1');

const TKeyCase KeyCases[] = {
    // characters of no class are refused
    {"12", 2, 0, 'a', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, ' ', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, '+', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, 'e', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, '\xC6', 0, 2, 0, 1, "12", 2},
    {"12", 2, 0, '\x7F', 0, 2, 0, 1, "12", 2},
    // control characters pass untouched
    {"12", 2, 0, '\b', '\b', 2, 0, 0, "1", 1},
    {"12", 2, 0, '\x01', '\x01', 2, 0, 0, "12", 2},
    {"12", 2, 0, '\x1F', '\x1F', 2, 0, 0, "12", 2},
    // shifted digit keys become their digits
    {"12", 2, 0, '!', '1', 2, 0, 0, "121", 3},
    {"12", 2, 0, '@', '2', 2, 0, 0, "122", 3},
    {"12", 2, 0, '#', '3', 2, 0, 0, "123", 3},
    {"12", 2, 0, '\xB9', '3', 2, 0, 0, "123", 3},
    {"12", 2, 0, '$', '4', 2, 0, 0, "124", 3},
    {"12", 2, 0, '%', '5', 2, 0, 0, "125", 3},
    {"12", 2, 0, '^', '6', 2, 0, 0, "126", 3},
    {"12", 2, 0, '&', '7', 2, 0, 0, "127", 3},
    {"12", 2, 0, '*', '8', 2, 0, 0, "128", 3},
    {"12", 2, 0, '(', '9', 2, 0, 0, "129", 3},
    {"12", 2, 0, ')', '0', 2, 0, 0, "120", 3},
    // every separator key becomes DecSep
    {"", 0, 0, ',', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '.', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '/', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '<', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '>', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '?', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xC1', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xDE', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xE1', ',', 0, 0, 0, ",", 1},
    {"", 0, 0, '\xFE', ',', 0, 0, 0, ",", 1},
    {"12", 2, 0, '?', ',', 2, 0, 0, "12,", 3},
    {"12", 2, 0, ',', '.', 2, 0, 0, "12.", 3, {.Sep = '.'}},
    // whole numbers take no separator
    {"12", 2, 0, ',', 0, 2, 0, 1, "12", 2, {.Decimals = 0}},
    {"12", 2, 0, '.', 0, 2, 0, 1, "12", 2, {.Decimals = 0}},
    {"12", 2, 0, '\xFE', 0, 2, 0, 1, "12", 2, {.Decimals = 0}},
    {"12", 2, 0, ',', 0, 2, 0, 1, "12", 2, {.Decimals = -1}},
    // a separator touching the separator
    {"1,5", 1, 0, ',', 0, 1, 0, 1, "1,5", 1},
    {"1,5", 1, 0, '.', 0, 1, 0, 1, "1,5", 1},
    {"1,5", 2, 0, ',', 0, 2, 0, 1, "1,5", 2},
    {"1,5", 2, 0, '.', 0, 2, 0, 1, "1,5", 2},
    {"12,5", 1, 1, ',', ',', 1, 2, 0, "1,5", 2},
    {"1,25", 2, 1, ',', ',', 1, 2, 0, "1,5", 2},
    // separator moves
    {"0,5", 3, 0, ',', 0, 2, 0, 0, "5,", 2},
    {"0,5", 0, 0, ',', 0, 1, 0, 0, ",05", 1},
    {"10,5", 1, 0, ',', 0, 2, 0, 0, "1,05", 2},
    {"12,34", 5, 0, '.', 0, 5, 0, 0, "1234,", 5},
    {"00,5", 4, 0, ',', 0, 2, 0, 0, "5,", 2},
    {"0,05", 4, 0, ',', 0, 2, 0, 0, "5,", 2},
    {"0,53", 3, 0, ',', 0, 2, 0, 0, "5,3", 2},
    {"00,531", 4, 0, ',', 0, 2, 0, 0, "5,31", 2},
    {"123,5", 1, 1, ',', 0, 2, 0, 0, "1,35", 2},
    // a separator after a leading minus or touching the separator behind it
    {"-5", 1, 0, ',', 0, 1, 0, 1, "-5", 1, {.AllowMinus = true}},
    {"-5,3", 3, 0, '/', 0, 3, 0, 1, "-5,3", 3, {.AllowMinus = true}},
    // too many decimals, and the length test
    {Ones21, 0, 0, ',', 0, 0, 0, 1, Ones21, 0},
    {Ones21, 1, 0, ',', 0, 1, 0, 1, Ones21, 1},
    {Ones20, 20, 0, ',', ',', 20, 0, 0, Ones20 + ",", 21},
    {"12345", 1, 0, ',', 0, 1, 0, 1, "12345", 1, {.Decimals = 3}},
    {"12345", 2, 0, ',', ',', 2, 0, 0, "12,345", 3, {.Decimals = 3}},
    // minus
    {"5", 0, 0, '-', 0, 0, 0, 1, "5", 0},
    {"", 0, 0, '-', 0, 0, 0, 1, "", 0},
    {"5", 0, 0, '-', '-', 0, 0, 0, "-5", 1, {.AllowMinus = true}},
    {"5", 1, 0, '-', 0, 1, 0, 1, "5", 1, {.AllowMinus = true}},
    {Ones21, 0, 0, '-', 0, 0, 0, 1, Ones21, 0, {.AllowMinus = true}},
    {"0", 0, 0, '-', '-', 0, 1, 0, "-", 1, {.Decimals = 0, .AllowMinus = true}},
    {"0", 0, 0, '-', '-', 0, 0, 0, "-0", 1, {.AllowMinus = true}},
    {"0", 0, 0, '-', '-', 0, 0, 0, "-0", 1, {.Decimals = -1, .AllowMinus = true}},
    // zeros
    {"", 0, 0, '0', '0', 0, 0, 0, "0", 1},
    {"0", 1, 0, '0', 0, 1, 0, 1, "0", 1},
    {"0", 0, 0, '0', '0', 0, 0, 0, "00", 1},
    {"0,5", 1, 0, '0', 0, 1, 0, 1, "0,5", 1},
    {"5", 1, 0, '0', '0', 1, 0, 0, "50", 2},
    {"50", 1, 0, '0', 0, 1, 0, 1, "50", 1},
    {"50", 2, 0, '0', '0', 2, 0, 0, "500", 3},
    {"100", 1, 1, '0', '0', 1, 2, 0, "10", 2},
    {"105", 1, 1, '0', '0', 1, 1, 0, "105", 2},
    // a digit replaces a leading zero
    {"0", 1, 0, '5', '5', 0, 1, 1, "5", 1},
    {"0,5", 1, 0, '3', '3', 0, 1, 1, "3,5", 1},
    {"0,5", 1, 2, '3', '3', 0, 3, 1, "3", 1},
    {"-0", 2, 0, '5', '5', 1, 1, 1, "-5", 2, {.AllowMinus = true}},
    {"-", 1, 0, '0', '0', 1, 0, 0, "-0", 2, {.AllowMinus = true}},
    {"-", 1, 0, '0', 0, 1, 0, 1, "-", 1, {.Decimals = 0, .AllowMinus = true}},
    // the decimals limit
    {"1,23", 4, 0, '5', '5', 3, 1, 1, "1,25", 4, {.Decimals = 2}},
    {"1,23", 2, 0, '5', '5', 2, 1, 1, "1,53", 3, {.Decimals = 2}},
    {"1,23", 3, 0, '5', '5', 3, 1, 1, "1,25", 4, {.Decimals = 2}},
    {"1,23", 1, 0, '5', '5', 1, 0, 0, "15,23", 2, {.Decimals = 2}},
    {"1,23", 3, 1, '5', '5', 3, 1, 0, "1,25", 4, {.Decimals = 2}},
    {"1,2", 3, 0, '5', '5', 3, 0, 0, "1,25", 4, {.Decimals = 2}},
    {"," + Ones20, 21, 0, '5', '5', 20, 1, 1, "," + Ones20.substr(1) + "5", 21, {.MaxLen = 22}},
    // a full field
    {"0," + Ones20.substr(1), 21, 0, '5', 0, 21, 0, 1, "0," + Ones20.substr(1), 21},
    {Ones21, 20, 1, '5', '5', 20, 1, 0, Ones20 + "5", 21},
    {Ones21, 21, 0, '5', 0, 21, 0, 1, Ones21, 21},
};

TEST(NumFeildKeyPressTable, GivesTheKeySelectionBeepsAndText) {
  for (const TKeyCase& Case : KeyCases) {
    SCOPED_TRACE(testing::Message() << Case);
    TMemEdit Edit;
    const TTyped Typed =
        TypeKey(Edit, Case.Text, Case.SelStart, Case.SelLength, Case.Key, Case.Limits);
    EXPECT_EQ(Shown(Typed.KeyOut), Shown(Case.KeyOut));
    EXPECT_EQ(Typed.SelStart, Case.SelStartOut);
    EXPECT_EQ(Typed.SelLength, Case.SelLengthOut);
    EXPECT_EQ(Typed.Beeps, Case.Beeps);
    EXPECT_EQ(Typed.Text, Case.Gives);
    EXPECT_EQ(Typed.Caret, Case.Caret);
    // The box raises its change event once for an insertion that changed the text, and
    // the filter raises it once after a separator move.
    EXPECT_EQ(Typed.Changes.size(), Case.Gives == Case.Text ? 0u : 1u);
  }
}

struct TMoveCase {
  std::string Text;
  int SelStart;
  int SelLength;
  char Key;
  std::string Gives;
  int Caret;
};

std::ostream& operator<<(std::ostream& Out, const TMoveCase& Case) {
  return Out << "'" << Case.Text << "' selection " << Case.SelStart << "+" << Case.SelLength
             << " key " << Shown(Case.Key);
}

const TMoveCase MoveCases[] = {
    {"0,5", 3, 0, ',', "5,", 2},          {"0,5", 0, 0, ',', ",05", 1},
    {"10,5", 1, 0, '.', "1,05", 2},       {"12,34", 5, 0, '/', "1234,", 5},
    {"123,5", 1, 1, '\xE1', "1,35", 2},   {"a12,5 7", 2, 0, ',', "a1,25 7", 3},
    {"a00,53 7", 5, 0, '.', "a5,3 7", 3},
};

// A separator move rewrites the box as one undoable step, consumes the key without a
// beep and raises the box's own change event once the caret stands at the moved
// separator. A combo box keeps its change handler while its text is written, and the
// in-memory one raises the event for that write as well, with the caret at the end.
template <class TBox>
void CheckSeparatorMoves(bool WriteRaisesChange) {
  for (const TMoveCase& Case : MoveCases) {
    SCOPED_TRACE(testing::Message() << Case);
    TBox Box;
    const TTyped Typed = TypeKey(Box, Case.Text, Case.SelStart, Case.SelLength, Case.Key, {});
    EXPECT_EQ(Typed.KeyOut, 0);
    EXPECT_EQ(Typed.Beeps, 0);
    EXPECT_EQ(Typed.Text, Case.Gives);
    EXPECT_EQ(Typed.Caret, Case.Caret);
    EXPECT_EQ(Box.SelLength(), 0);
    std::vector<TChangeCall> Expected;
    if (WriteRaisesChange) Expected.push_back({&Box, static_cast<int>(Case.Gives.size())});
    Expected.push_back({&Box, Case.Caret});
    EXPECT_EQ(Typed.Changes, Expected);
    Box.Undo();
    EXPECT_EQ(Box.Text(), Case.Text);
    EXPECT_FALSE(Box.CanUndo());
  }
}

TEST(NumFeildKeyPressSeparatorMove, OnAnEditBox) {
  CheckSeparatorMoves<TMemEdit>(false);
}

TEST(NumFeildKeyPressSeparatorMove, OnAComboBox) {
  CheckSeparatorMoves<TMemComboBox>(true);
}

// An edit box by class name that counts how often its text is read and can report a
// selection of its own choosing, as no well-behaved box would.
class TProbeEdit : public TMemEdit {
 public:
  std::string Text() const override {
    ++TextReads;
    return TMemEdit::Text();
  }
  std::string SelText() const override { return ReportedSelText.value_or(TMemEdit::SelText()); }
  int SelStart() const override { return ReportedSelStart.value_or(TMemEdit::SelStart()); }
  int SelLength() const override { return ReportedSelLength.value_or(TMemEdit::SelLength()); }

  mutable int TextReads = 0;
  std::optional<std::string> ReportedSelText;
  std::optional<int> ReportedSelStart;
  std::optional<int> ReportedSelLength;
};

TEST(NumFeildKeyPressControlChar, PassesWithoutLookingAtTheField) {
  for (int Code = 0; Code < 32; ++Code) {
    SCOPED_TRACE(testing::Message() << "code " << Code);
    TProbeEdit Edit;
    Edit.SetText("12");
    char Key = static_cast<char>(Code);
    const long BeepsBefore = BeepCount();
    NumFeildKeyPress(&Edit, Key, 21, 20, false);
    EXPECT_EQ(Key, static_cast<char>(Code));
    EXPECT_EQ(BeepCount(), BeepsBefore);
    EXPECT_EQ(Edit.TextReads, 0);
  }
}

// An edit box under a class name of its own: another kind of control.
class TNamedEdit : public TMemEdit {
 public:
  std::string ClassName() const override { return "TNumberEdit"; }
};

TEST(NumFeildKeyPressOtherControl, LeavesEveryKeyAndTheControlAlone) {
  TMemButton Button;
  TMemLabel Label;
  TNamedEdit Named;
  Named.SetText("0,5");
  Named.Select(3, 0);
  const std::vector<std::pair<const char*, TObject*>> Controls = {
      {"button", &Button}, {"label", &Label}, {"named edit", &Named}, {"none", nullptr}};
  for (const auto& [Name, Control] : Controls) {
    for (int Code = 0; Code < 256; ++Code) {
      SCOPED_TRACE(testing::Message() << Name << " code " << Code);
      char Key = static_cast<char>(Code);
      const long BeepsBefore = BeepCount();
      NumFeildKeyPress(Control, Key, 21, 20, true);
      EXPECT_EQ(Key, static_cast<char>(Code));
      EXPECT_EQ(BeepCount(), BeepsBefore);
    }
  }
  EXPECT_EQ(Named.Text(), "0,5");
  EXPECT_EQ(Named.SelStart(), 3);
}

// What the filter may leave in Key: nothing, the key itself, the digit a shifted digit
// key stands for, or DecSep for a separator key.
bool IsAllowedVerdict(char Key, char KeyOut) {
  const std::string Shifted = "!@#\xB9$%^&*()";
  const std::string Digits = "12334567890";
  const std::string SeparatorKeys = ",./<>?\xC1\xDE\xE1\xFE";
  if (KeyOut == 0 || KeyOut == Key) return true;
  if (KeyOut == DecSep()) return SeparatorKeys.find(Key) != std::string::npos;
  const size_t P = Shifted.find(Key);
  return P != std::string::npos && KeyOut == Digits[P];
}

TEST(NumFeildKeyPressSnapshot, SelectionOutsideTheTextIndexesNothingOutside) {
  TDecSepScope Sep(',');
  const std::string Texts[] = {"", "0", "12,5", "-0,5", ","};
  const std::optional<int> Starts[] = {-5, -1, 7, 40, MaxInt, MinInt};
  const std::optional<int> Lengths[] = {std::nullopt, -3, 2, 40, MaxInt, MinInt};
  const std::optional<std::string> SelTexts[] = {std::nullopt, "123456"};
  const TLimits LimitsSet[] = {{}, {.Decimals = 0, .AllowMinus = true}};
  for (const std::string& Text : Texts) {
    for (const auto& Start : Starts) {
      for (const auto& Length : Lengths) {
        for (const auto& SelText : SelTexts) {
          for (const TLimits& Limits : LimitsSet) {
            for (int Code = 32; Code < 256; ++Code) {
              SCOPED_TRACE(testing::Message()
                           << "'" << Text << "' reported selection " << *Start << "+"
                           << Length.value_or(0) << " SelText '" << SelText.value_or("") << "' "
                           << Shown(static_cast<char>(Code)) << Limits);
              TProbeEdit Edit;
              Edit.SetText(Text);
              Edit.ReportedSelStart = Start;
              Edit.ReportedSelLength = Length;
              Edit.ReportedSelText = SelText;
              const char Key = static_cast<char>(Code);
              char KeyOut = Key;
              EXPECT_NO_THROW(NumFeildKeyPress(&Edit, KeyOut, Limits.MaxLen, Limits.Decimals,
                                               Limits.AllowMinus));
              EXPECT_TRUE(IsAllowedVerdict(Key, KeyOut)) << "gave " << Shown(KeyOut);
              if (HasFailure()) return;
            }
          }
        }
      }
    }
  }
}

// Digits with at most one separator (none without decimals), a minus sign only in front
// and only where allowed and never directly before the separator, at most MaxLen
// characters and Decimals decimals.
bool IsNumberText(const std::string& S, const TLimits& Limits) {
  if (static_cast<int64_t>(S.size()) > Limits.MaxLen) return false;
  const size_t Start = !S.empty() && S[0] == '-' && Limits.AllowMinus ? 1 : 0;
  size_t SepAt = std::string::npos;
  for (size_t I = Start; I < S.size(); ++I) {
    if (S[I] >= '0' && S[I] <= '9') continue;
    if (S[I] != Limits.Sep || Limits.Decimals <= 0 || SepAt != std::string::npos) return false;
    if (Start == 1 && I == 1) return false;
    SepAt = I;
  }
  return SepAt == std::string::npos ||
         static_cast<int64_t>(S.size() - SepAt - 1) <= Limits.Decimals;
}

// A number text as the cleaner leaves it: no zero in front of another digit.
std::string RandomNumberText(std::mt19937& Random, const TLimits& Limits) {
  const auto Below = [&Random](int N) {
    return std::uniform_int_distribution<int>(0, N - 1)(Random);
  };
  const auto Digit = [&Below](int From) {
    return static_cast<char>('0' + From + Below(10 - From));
  };
  std::string S;
  if (Limits.AllowMinus && Below(3) == 0) S += '-';
  const int Whole = Below(std::min(Limits.MaxLen, 8) + 1);
  for (int I = 0; I < Whole && static_cast<int>(S.size()) < Limits.MaxLen; ++I) {
    S += Digit(I == 0 && Whole > 1 ? 1 : 0);
  }
  const bool AfterMinus = S == "-";
  if (Limits.Decimals > 0 && !AfterMinus && Below(2) == 0 &&
      static_cast<int>(S.size()) < Limits.MaxLen) {
    S += Limits.Sep;
    const int Decimals = Below(Limits.Decimals + 1);
    for (int I = 0; I < Decimals && static_cast<int>(S.size()) < Limits.MaxLen; ++I) {
      S += Digit(0);
    }
  }
  return S;
}

TEST(NumFeildKeyPressRandom, WithTheCleanerTheFieldKeepsANumberText) {
  const TLimits LimitsSet[] = {
      {},
      {.AllowMinus = true},
      {.MaxLen = 6, .Decimals = 2, .AllowMinus = true},
      {.Decimals = 0, .AllowMinus = true},
      {.Decimals = -1},
      {.MaxLen = 8, .Decimals = 3, .Sep = '.'},
      {.AllowMinus = true, .Sep = '.'},
  };
  const std::string KeyPool = "0123456789!@#\xB9$%^&*(),./<>?\xC1\xDE\xE1\xFE-\b\x1A a";
  std::mt19937 Random(20240611);
  const auto Below = [&Random](int N) {
    return std::uniform_int_distribution<int>(0, N - 1)(Random);
  };
  for (const TLimits& Limits : LimitsSet) {
    TDecSepScope Sep(Limits.Sep);
    for (int Trial = 0; Trial < 3000; ++Trial) {
      const std::string Text = RandomNumberText(Random, Limits);
      ASSERT_TRUE(IsNumberText(Text, Limits)) << "'" << Text << "'" << Limits;
      TMemEdit Edit;
      Edit.SetText(Text);
      const int Start = Below(static_cast<int>(Text.size()) + 1);
      const int Length = Below(static_cast<int>(Text.size()) - Start + 1);
      Edit.Select(Start, Length);
      Edit.OnChange = [&Limits](TObject* Sender) {
        NumFeildChange(Sender, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
      };
      std::string Keys;
      Edit.OnKeyPress = [&](TObject* Sender, char& Key) {
        const char Typed = Key;
        NumFeildKeyPress(Sender, Key, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
        EXPECT_TRUE(IsAllowedVerdict(Typed, Key)) << Shown(Typed) << " gave " << Shown(Key);
      };
      const int KeyCount = 1 + Below(4);
      for (int I = 0; I < KeyCount; ++I) {
        const char Key =
            Below(5) == 0 ? static_cast<char>(Below(256))
                          : KeyPool[static_cast<size_t>(Below(static_cast<int>(KeyPool.size())))];
        Keys += Shown(Key) + " ";
        Edit.Type(Key);
        EXPECT_TRUE(IsNumberText(Edit.Text(), Limits)) << "'" << Edit.Text() << "'";
      }
      if (HasFailure()) {
        FAIL() << "from '" << Text << "' selection " << Start << "+" << Length << " keys " << Keys
               << Limits;
      }
    }
  }
}

struct TAfterKeyCase {
  std::string Text;
  int32_t SelStart;
  std::string SelText;
  char Ch;
  std::string Gives;
};

TEST(TextAfterKey, ReplacesTheSelectionByTheCharacter) {
  const TAfterKeyCase Cases[] = {
      {"12", 1, "", '5', "152"},
      {"12", 0, "", '-', "-12"},
      {"12", 2, "", ',', "12,"},
      {"", 0, "", '0', "0"},
      {"12,5", 1, "2,", '3', "135"},
      {"12", 0, "12", '7', "7"},
      // code 0, or any control character, only takes the selection away
      {"12,5", 1, "2,", '\0', "15"},
      {"12", 1, "", '\b', "12"},
      // a selection reported outside the text is cut to it
      {"12", -1, "", '5', "512"},
      {"12", -3, "ab", '5', "512"},
      {"12", 5, "", '5', "125"},
      {"12", 1, "xyz", '5', "15"},
      {"12", MaxInt, "", '5', "125"},
      {"12", MinInt, "", '5', "512"},
  };
  for (const TAfterKeyCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "'" << Case.Text << "' SelStart " << Case.SelStart
                                    << " SelText '" << Case.SelText << "' " << Shown(Case.Ch));
    TFeildRec Rec;
    Rec.Text = Case.Text;
    Rec.SelText = Case.SelText;
    Rec.SelStart = Case.SelStart;
    Rec.SelLength = static_cast<int32_t>(Case.SelText.size());
    EXPECT_EQ(TextAfterKey(Rec, Case.Ch), Case.Gives);
  }
}

TEST(StripLeadingZeros, KeepsOneZeroOnlyBeforeANonDigit) {
  const struct {
    std::string In;
    std::string Out;
    bool Changed;
  } Cases[] = {
      {"007", "7", true},  {"05,", "5,", true},   {"00,5", "0,5", true}, {"000", "0", true},
      {"00", "0", true},   {"0,5", "0,5", false}, {"0", "0", false},     {"", "", false},
      {"50", "50", false}, {"0a", "0a", false},   {"00a", "0a", true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE("'" + Case.In + "'");
    std::string S = Case.In;
    EXPECT_EQ(StripLeadingZeros(S), Case.Changed);
    EXPECT_EQ(S, Case.Out);
  }
}

}  // namespace
