// The number fields' two routines on texts of the window's full length, 21 characters,
// with Google Benchmark: the cleaner on a snapshot, the keystroke filter on the
// in-memory edit box; and the factor of a speed, text in and text out, on the Extended
// implementation the build computes on. Prints rows of the figures table: the median of five
// repetitions, in nanoseconds per call.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BenchTools.h"
#include "ExtendedName.h"
#include "app/Unit1.h"
#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
#include "platform/SysUtils.h"
#include "tests/support/MemControls.h"

namespace {
// Digits with the separator second: a number text as long as the window allows.
std::string FullNumber() {
  return FixSep("0,1234567890123456789");
}

TFeildRec Snapshot(const std::string& Text) {
  TFeildRec Rec;
  Rec.Text = Text;
  Rec.SelStart = static_cast<int32_t>(Text.size());
  return Rec;
}

void CleanNumber(benchmark::State& State) {
  TFeildRec Rec = Snapshot(FullNumber());
  for (auto _ : State) {
    // A number text comes back unchanged, so the same snapshot serves every call.
    benchmark::DoNotOptimize(CleanNumText(Rec, NumMaxLen, NumDecimals, false));
  }
}

void CopySnapshot(benchmark::State& State) {
  const TFeildRec Junk = Snapshot(MixedJunk(NumMaxLen, 21, TFigures::Throughout));
  for (auto _ : State) {
    TFeildRec Rec = Junk;
    benchmark::DoNotOptimize(Rec);
  }
}

void CleanJunk(benchmark::State& State) {
  const TFeildRec Junk = Snapshot(MixedJunk(NumMaxLen, 21, TFigures::Throughout));
  {
    TFeildRec Rec = Junk;
    if (!CleanNumText(Rec, NumMaxLen, NumDecimals, false)) State.SkipWithError("junk left as is");
  }
  for (auto _ : State) {
    TFeildRec Rec = Junk;
    benchmark::DoNotOptimize(CleanNumText(Rec, NumMaxLen, NumDecimals, false));
  }
}

// One key typed into an edit box holding Text with the caret at Caret. The filter only
// judges these keys and leaves the field as it was, so every call starts from the same
// state without putting anything back.
struct TKeyCase {
  std::string Text;
  int Caret;
  char Key;
};

void KeyPress(benchmark::State& State, const TKeyCase& Case) {
  TMemEdit Edit;
  Edit.SetText(Case.Text);
  Edit.Select(Case.Caret, 0);
  char Key = Case.Key;
  NumFeildKeyPress(&Edit, Key, NumMaxLen, NumDecimals, false);
  if (Edit.Text() != Case.Text || Edit.SelStart() != Case.Caret || Edit.SelLength() != 0) {
    State.SkipWithError("the filter changed the field");
  }
  for (auto _ : State) {
    Key = Case.Key;
    NumFeildKeyPress(&Edit, Key, NumMaxLen, NumDecimals, false);
    benchmark::DoNotOptimize(Key);
  }
}

// The filter's heaviest road: a separator typed into a number that has one moves it to
// the caret and rewrites the field. Typed after the fourth digit, then after the first,
// it moves there and back, so the calls alternate between the two.
void SeparatorMove(benchmark::State& State) {
  const std::string Number = FixSep("1,2345678901234567890");
  const std::string Moved = FixSep("1234,5678901234567890");
  TMemEdit Edit;
  Edit.SetText(Number);
  const auto Move = [&Edit](int Caret) {
    Edit.Select(Caret, 0);
    char Key = ',';
    NumFeildKeyPress(&Edit, Key, NumMaxLen, NumDecimals, false);
  };
  Move(5);
  const bool There = Edit.Text() == Moved;
  Move(1);
  if (!There || Edit.Text() != Number) State.SkipWithError("the separator did not move");
  int Caret = 5;
  for (auto _ : State) {
    Move(Caret);
    Caret = 6 - Caret;
  }
}

// The window's factor of a 21-character speed: the text read (StrToFloat), 1/√(1 − v²) worked
// out, the factor written (FloatToStr) into the factor field, which already shows it.
void FactorOfSpeed(benchmark::State& State) {
  TMemWidgetSet Widgets;
  TVexaForm Form(Widgets);
  Form.Edit1->SetText(FullNumber());
  const std::string Factor = Form.Edit2->Text();
  if (Factor.empty() || Factor == "-") State.SkipWithError("no factor shown");
  for (auto _ : State) Form.SetRelativty();
  if (Form.Edit2->Text() != Factor) State.SkipWithError("the factor changed");
}

void ReadNumber(benchmark::State& State) {
  const std::string Number = FullNumber();
  for (auto _ : State) benchmark::DoNotOptimize(StrToFloat(Number));
}

// A speed of Size characters, "0," and digits: StrToFloat reads it in time linear in Size.
void ReadLongNumber(benchmark::State& State, std::size_t Size) {
  const std::string Number = FixSep("0,") + std::string(Size - 2, '7');
  for (auto _ : State) benchmark::DoNotOptimize(StrToFloat(Number));
}

void WriteNumber(benchmark::State& State) {
  const Extended Speed = StrToFloat(FullNumber());
  for (auto _ : State) benchmark::DoNotOptimize(FloatToStr(Speed));
}

// One table row per benchmark: the median of its repetitions.
class TRowReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*Context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& Result : Runs) {
      if (Result.error_occurred) {
        std::fprintf(stderr, "FieldBench: %s: %s\n", Result.run_name.function_name.c_str(),
                     Result.error_message.c_str());
        Failed = true;
      } else if (Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median") {
        PrintRow(Result.run_name.function_name, FormatNs(Result.GetAdjustedRealTime()));
      }
    }
  }
  bool Failed = false;
};
}  // namespace

int main(int argc, char** argv) {
  const std::string Number = FullNumber();
  const std::string Twenty = Number.substr(0, 20);
  const std::string Digits = "12345678901234567890";
  const std::vector<std::pair<std::string, TKeyCase>> Keys{
      {"NumFeildKeyPress, digit after 20 characters: let through", {Twenty, 20, '9'}},
      {"NumFeildKeyPress, shifted digit after 20 characters: made a digit", {Twenty, 20, '('}},
      {"NumFeildKeyPress, separator key after 20 digits: made DecSep", {Digits, 20, '/'}},
      {"NumFeildKeyPress, digit into 21 characters: refused, beep", {Number, 21, '5'}},
      {"NumFeildKeyPress, letter into 21 characters: refused, beep", {Number, 10, 'x'}},
  };
  // Five repetitions, of which the row shows the median.
  const auto Repeated = [](benchmark::internal::Benchmark* Bench) {
    Bench->Repetitions(5)->ReportAggregatesOnly(true);
  };
  Repeated(benchmark::RegisterBenchmark("CleanNumText, 21-character number text: left as is",
                                        CleanNumber));
  Repeated(benchmark::RegisterBenchmark(
      "CleanNumText, 21 characters of junk, copying the snapshot included", CleanJunk));
  Repeated(benchmark::RegisterBenchmark("copying a 21-character snapshot, as the row above does",
                                        CopySnapshot));
  for (const auto& [Name, Case] : Keys) {
    Repeated(benchmark::RegisterBenchmark(Name.c_str(), KeyPress, Case));
  }
  Repeated(benchmark::RegisterBenchmark(
      "NumFeildKeyPress, separator moved to the caret in 21 characters, field rewritten",
      SeparatorMove));
  const std::string On = std::string(", on the ") + ExtendedImplementation + " Extended";
  Repeated(benchmark::RegisterBenchmark(
      ("factor of a 21-character speed, text in and text out (SetRelativty)" + On).c_str(),
      FactorOfSpeed));
  Repeated(benchmark::RegisterBenchmark(("StrToFloat of a 21-character speed" + On).c_str(),
                                        ReadNumber));
  for (const auto& [Size, Name] :
       {std::pair{std::size_t{1} << 20, "1 MiB"}, std::pair{std::size_t{10} << 20, "10 MiB"}}) {
    Repeated(benchmark::RegisterBenchmark(
        ("StrToFloat of a " + std::string(Name) + " speed text" + On).c_str(), ReadLongNumber,
        Size));
  }
  Repeated(
      benchmark::RegisterBenchmark(("FloatToStr of a speed, 15 digits" + On).c_str(), WriteNumber));
  benchmark::Initialize(&argc, argv);
  TRowReporter Rows;
  benchmark::RunSpecifiedBenchmarks(&Rows);
  benchmark::Shutdown();
  return Rows.Failed ? 1 : 0;
}
