// The keystroke filter the way the window uses it: a number field of the in-memory widget
// set whose key press runs NumFeildKeyPress and whose change runs NumFeildChange, both with
// the same limits. The field is given any text by the program (its change handler cleans
// it), then a run of keys, each typed at a caret or selection of its own: the filter, the
// field's insertion and the cleaner run as on screen, and each is checked on the way.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "FuzzChecks.h"
#include "fields/MyOnFeild.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

// What the comma, period and slash keys type, with or without Shift, in either layout.
const std::string SeparatorKeys = ",./<>?\xC1\xDE\xE1\xFE";

constexpr size_t MostTextBytes = 48;
constexpr int MostKeys = 32;

bool IsControlChar(char C) {
  return static_cast<unsigned char>(C) < 32;
}

template <class TBox>
class TFieldUnderTest {
 public:
  explicit TFieldUnderTest(const TFieldLimits& Limits) : FLimits(Limits) {
    // The box reports and swallows what a handler throws, as every widget set does: here
    // any exception is a finding.
    FBox.OnKeyPress = [this](TObject* Sender, char& Key) {
      ThrowingNothing("the filter throws nothing", [&] { KeyPress(Sender, Key); });
    };
    FBox.OnChange = [this](TObject* Sender) {
      ThrowingNothing("the cleaner throws nothing", [&] { Change(Sender); });
    };
  }

  // The program writes Text into the field, as a calculation writes its result.
  void Write(const std::string& Text) { FBox.SetText(Text); }

  // The user selects Length characters from Start, then types Key.
  void Type(int Start, int Length, char Key) {
    FBox.Select(Start, Length);
    const TFeildRec Before = Snapshot();
    FTyping = true;
    FBox.Type(Key);
    FTyping = false;
    const TFeildRec After = Snapshot();
    const std::string Fault = NumberTextFault(After.Text, FLimits);
    Require(Fault.empty(), "after a key and its cleaning the field holds a number text", [&] {
      return Fault + "\nbefore " + Described(Before) + ", key " + Quoted(std::string(1, Key)) +
             "\nafter  " + Described(After) + "\n" + Described(FLimits);
    });
  }

 private:
  static constexpr bool IsEdit = std::is_same_v<TBox, TMemEdit>;

  template <class TDo>
  static void ThrowingNothing(std::string_view Property, TDo Do) {
    try {
      Do();
    } catch (const std::exception& Error) {
      Require(false, Property, [&] { return std::string(Error.what()); });
    } catch (...) {
      Require(false, Property, [] { return std::string("an exception of no standard kind"); });
    }
  }

  TFeildRec Snapshot() const {
    TFeildRec Rec;
    Rec.Text = FBox.Text();
    Rec.SelStart = FBox.SelStart();
    Rec.SelLength = FBox.SelLength();
    return Rec;
  }

  void KeyPress(TObject* Sender, char& Key) {
    const char KeyIn = Key;
    const TFeildRec Before = Snapshot();
    const long Beeps = BeepCount();
    const long ChangeBeeps = FChangeBeeps;
    const long Changes = FChanges;
    NumFeildKeyPress(Sender, Key, FLimits.MaxLen, FLimits.Decimals, FLimits.AllowMinus);
    // Beeps of the cleaner, run from inside the filter after a separator move, are not its own.
    const long FilterBeeps = BeepCount() - Beeps - (FChangeBeeps - ChangeBeeps);
    const bool Moved = FChanges != Changes;
    const TFeildRec After = Snapshot();
    const auto Details = [&] {
      return "before " + Described(Before) + ", key " + Quoted(std::string(1, KeyIn)) +
             "\nafter  " + Described(After) + ", key " + Quoted(std::string(1, Key)) + ", " +
             std::to_string(FilterBeeps) + " beeps" + (Moved ? ", change handler called" : "") +
             "\n" + Described(FLimits) + (IsEdit ? ", edit box" : ", combo box");
    };

    Require(MayFilterReturn(KeyIn, Key, FLimits),
            "the filter leaves code 0, the key, its digit, DecSep or an allowed minus", Details);
    Require(FilterBeeps <= 1, "the filter beeps at most once", Details);
    if (IsControlChar(KeyIn)) {
      Require(FilterBeeps == 0 && !Moved && After.Text == Before.Text &&
                  After.SelStart == Before.SelStart && After.SelLength == Before.SelLength,
              "a control character passes the filter untouched", Details);
      return;
    }
    if (Moved) {
      Require(Key == 0 && FilterBeeps == 0 && SeparatorKeys.find(KeyIn) != std::string::npos,
              "only a separator key moves the separator, silently, consuming the key", Details);
      return;
    }
    Require(After.Text == Before.Text, "the filter changes the text only by moving the separator",
            Details);
    if (Key == 0) {
      Require(FilterBeeps == 1 && After.SelStart == Before.SelStart &&
                  After.SelLength == Before.SelLength,
              "a refused key beeps and leaves the selection alone", Details);
      return;
    }
    Require(FilterBeeps == 0 || IsDigit(Key),
            "a key let through beeps only when a digit overwrites", Details);
    // Where the filter moves the selection it skips the length test, which is safe only
    // because the key then replaces at least one character.
    Require((After.SelStart == Before.SelStart && After.SelLength == Before.SelLength) ||
                After.SelLength > 0,
            "a selection moved by the filter is never empty", Details);
  }

  void Change(TObject* Sender) {
    const TFeildRec In = Snapshot();
    const auto InDetails = [&] {
      return "field " + Described(In) + "\n" + Described(FLimits) +
             (IsEdit ? ", edit box" : ", combo box");
    };
    Require(Sender == &FBox, "the change event names its field", InDetails);
    Require(!IsEdit || FChangeDepth == 0, "the cleaner's own write raises no change in an edit box",
            InDetails);
    // A key is let through only while the text left without the selection is shorter than
    // MaxLen, or where it replaces a selection: so no text a key makes is longer. The undo
    // restores texts the cleaner had left, and the separator move makes no text longer.
    Require(!FTyping || static_cast<int64_t>(In.Text.size()) <= std::max(FLimits.MaxLen, 0),
            "a typed key never makes the text longer than MaxLen", InDetails);

    const long Beeps = BeepCount();
    ++FChangeDepth;
    NumFeildChange(Sender, FLimits.MaxLen, FLimits.Decimals, FLimits.AllowMinus);
    --FChangeDepth;
    const long CleanerBeeps = BeepCount() - Beeps;
    if (FChangeDepth == 0) FChangeBeeps += CleanerBeeps;
    ++FChanges;

    const TFeildRec Out = Snapshot();
    CheckCleaned(In, Out, FLimits);
    const bool Changed = Out.Text != In.Text;
    const auto Details = [&] {
      return "in  " + Described(In) + "\nout " + Described(Out) + ", " +
             std::to_string(CleanerBeeps) + " beeps\n" + Described(FLimits) +
             (IsEdit ? ", edit box" : ", combo box");
    };
    // A combo box raises its change event for the cleaner's write, so a second cleaning runs
    // inside the first and may beep too.
    Require((CleanerBeeps > 0) == Changed && (!IsEdit || CleanerBeeps <= 1),
            "the cleaner beeps once exactly when it changes the text", Details);
    if (Changed) {
      Require(!FBox.CanUndo(), "a cleaned field's undo buffer is empty", Details);
    } else {
      Require(Out.SelStart == In.SelStart && Out.SelLength == In.SelLength,
              "a field the cleaner leaves alone keeps its selection", Details);
    }
  }

  TBox FBox;
  const TFieldLimits FLimits;
  bool FTyping = false;
  int FChangeDepth = 0;
  long FChanges = 0;
  long FChangeBeeps = 0;  // beeps of the outermost cleanings
};

template <class TBox>
void Run(FuzzedDataProvider& In, const TFieldLimits& Limits) {
  TFieldUnderTest<TBox> Field(Limits);
  Field.Write(In.ConsumeRandomLengthString(MostTextBytes));
  for (int Keys = 0; Keys < MostKeys && In.remaining_bytes() > 0; ++Keys) {
    const int Start = In.ConsumeIntegralInRange(-2, 40);
    const int Length = In.ConsumeIntegralInRange(-2, 40);
    Field.Type(Start, Length, In.ConsumeIntegral<char>());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  const TFieldLimits Limits = ConsumeFieldLimits(In);
  SetDecSepOverride(Limits.Sep);
  if (In.ConsumeBool()) {
    Run<TMemComboBox>(In, Limits);
  } else {
    Run<TMemEdit>(In, Limits);
  }
  return 0;
}
