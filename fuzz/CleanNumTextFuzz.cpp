// The text cleaner on records of every shape: any bytes, any selection (negative and past
// the end too), any limits and each separator. Besides what every cleaning must leave (see
// CheckCleaned), it checks the cleaner's result and what it does to the record, that the
// comma and the full stop as DecSep clean alike, and that cleaning again settles at once.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"
#include "fields/MyOnFeild.h"
#include "platform/SysUtils.h"
#include "tests/support/MemControls.h"
#include "tests/support/TestHooks.h"

namespace {

// The controls a record may name. The cleaner must never touch them, so any will do.
TMemEdit Edit;
TMemComboBox Combo;

TFeildRec ConsumeRec(FuzzedDataProvider& In) {
  TFeildRec Rec;
  Rec.SelStart = ConsumeCount(In, -3, 48);
  Rec.SelLength = ConsumeCount(In, -3, 48);
  const int Controls = In.ConsumeIntegralInRange(0, 3);
  Rec.Edit = (Controls & 1) != 0 ? &Edit : nullptr;
  Rec.Combo = (Controls & 2) != 0 ? &Combo : nullptr;
  // The cleaner must not read SelText: any bytes that do not match the selection will show it.
  Rec.SelText = In.ConsumeRandomLengthString(4);
  Rec.Text = In.ConsumeRemainingBytesAsString();
  return Rec;
}

bool SameRec(const TFeildRec& A, const TFeildRec& B) {
  return A.Text == B.Text && A.SelText == B.SelText && A.SelStart == B.SelStart &&
         A.SelLength == B.SelLength && A.Combo == B.Combo && A.Edit == B.Edit;
}

bool Clean(TFeildRec& Rec, const TFieldLimits& Limits) {
  return CleanNumText(Rec, Limits.MaxLen, Limits.Decimals, Limits.AllowMinus);
}

// The digits after the separator of a cleaned text, or -1 when it holds none.
int64_t DecimalsOf(const std::string& Text, char Sep) {
  const size_t At = Text.find(Sep);
  return At == std::string::npos ? -1 : static_cast<int64_t>(Text.size() - At - 1);
}

void CheckResult(const TFeildRec& In, const TFeildRec& Out, bool Changed,
                 const TFieldLimits& Limits) {
  const auto Details = [&] {
    return "in  " + Described(In) + "\nout " + Described(Out) + ", SelText " + Quoted(Out.SelText) +
           ", returned " + (Changed ? "true" : "false") + "\n" + Described(Limits);
  };
  Require(Changed == (Out.Text != In.Text),
          "CleanNumText returns true exactly when the text changed", Details);
  if (!Changed) {
    Require(SameRec(In, Out), "a false result leaves the record exactly as it came", Details);
    return;
  }
  Require(Out.SelStart >= 0 && Out.SelLength >= 0, "a cleaned record has no negative selection",
          Details);
  Require(Out.Edit == In.Edit && Out.Combo == In.Combo, "the cleaner never changes the controls",
          Details);
  if (In.Text.find_first_not_of(' ') == std::string::npos) {
    Require(Out.Text.empty() && Out.SelText.empty() && Out.SelStart == 0 && Out.SelLength == 0,
            "a text of blanks empties the record", Details);
  } else {
    Require(Out.SelText == In.SelText, "SelText is written only when the record is emptied",
            Details);
  }
}

// A caret and selection that lay within the incoming text lie within the cleaned text too,
// unless one of the two length cuts took characters away behind them. A cut leaves at least
// MaxLen - 1 characters (MaxLen, less the leading zero that may go after it) or exactly
// Decimals decimals, so a text with neither cannot have been cut.
void CheckSelectionInText(const TFeildRec& In, const TFeildRec& Out, const TFieldLimits& Limits) {
  if (In.SelStart < 0 || In.SelLength < 0 ||
      static_cast<int64_t>(In.SelStart) + In.SelLength > static_cast<int64_t>(In.Text.size())) {
    return;
  }
  const bool MaybeCut =
      static_cast<int64_t>(Out.Text.size()) + 1 >= Limits.MaxLen ||
      (Limits.Decimals > 0 && DecimalsOf(Out.Text, Limits.Sep) == Limits.Decimals);
  if (MaybeCut) return;
  Require(
      static_cast<int64_t>(Out.SelStart) + Out.SelLength <= static_cast<int64_t>(Out.Text.size()),
      "a selection within the text stays within it when nothing was cut", [&] {
        return "in  " + Described(In) + "\nout " + Described(Out) + "\n" + Described(Limits);
      });
}

// The comma and the full stop both stand for the separator, so with one of them as DecSep
// the cleaning is the same as with the other, but for the separator it writes.
void CheckSeparatorChoice(const TFeildRec& In, const TFeildRec& Out, const TFieldLimits& Limits) {
  if (Limits.Sep != ',' && Limits.Sep != '.') return;
  const char Other = Limits.Sep == ',' ? '.' : ',';
  TFeildRec Alt = In;
  SetDecSepOverride(Other);
  Clean(Alt, Limits);
  SetDecSepOverride(Limits.Sep);
  std::string AltText = Alt.Text;
  std::replace(AltText.begin(), AltText.end(), Other, Limits.Sep);
  // A record that comes out unchanged keeps a negative selection that a changed one loses.
  Require(AltText == Out.Text && std::max(Alt.SelStart, 0) == std::max(Out.SelStart, 0) &&
              std::max(Alt.SelLength, 0) == std::max(Out.SelLength, 0),
          "the comma and the full stop as DecSep clean alike", [&] {
            return "in  " + Described(In) + "\nout " + Described(Out) + "\nwith DecSep " +
                   Quoted(std::string(1, Other)) + ": " + Described(Alt) + "\n" + Described(Limits);
          });
}

// A clean text with a clean caret is left alone. One pass need not give one: it may uncover a
// zero behind a moved separator, and it writes a separator that a slash locale drops when it
// reads it back. A second pass always does.
void CheckSecondPass(const TFeildRec& Out, const TFieldLimits& Limits) {
  TFeildRec Second = Out;
  const bool SecondChanged = Clean(Second, Limits);
  CheckCleaned(Out, Second, Limits);
  const bool OutIsClean = LeadingZeroFault(Out.Text, Out.SelStart, Limits).empty() &&
                          (Limits.Sep != '/' || Out.Text.find('/') == std::string::npos);
  const auto Details = [&] {
    return "first  " + Described(Out) + "\nsecond " + Described(Second) + "\n" + Described(Limits);
  };
  Require(!(OutIsClean && SecondChanged), "the cleaner leaves a clean text alone", Details);
  TFeildRec Third = Second;
  Require(!Clean(Third, Limits), "two passes of the cleaner give a clean text", Details);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  const TFieldLimits Limits = ConsumeFieldLimits(In);
  const TFeildRec Rec = ConsumeRec(In);
  SetDecSepOverride(Limits.Sep);

  TFeildRec Out = Rec;
  const bool Changed = Clean(Out, Limits);
  CheckResult(Rec, Out, Changed, Limits);
  CheckCleaned(Rec, Out, Limits);
  CheckSelectionInText(Rec, Out, Limits);
  CheckSeparatorChoice(Rec, Out, Limits);
  CheckSecondPass(Out, Limits);
  return 0;
}
