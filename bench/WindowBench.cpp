// The real window against a plain QLineEdit, one typed key at a time and one paste at a
// time, on the platform plugin QT_QPA_PLATFORM names (offscreen under make bench).
//
// A key is a key press carrying its text and the release, sent to the line edit as the
// GUI tests send them. In Edit1 it goes through the keystroke filter, the insertion, the
// cleaner and the factor's recalculation; in the plain QLineEdit (same font and size)
// only through the insertion and an empty change handler. Both type the same cycle,
// '0' ',' '9' and three Backspaces, so the fields stay short; every key counts once.
//
// A paste is Ctrl+V with the clipboard already holding the junk, timed until the key
// event returns: the change handler, cleaner included, has run by then. The cleaner is
// also timed alone on the same texts. Sizes alternate within each round.

#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "BenchTools.h"
#include "ExtendedName.h"
#include "app/Unit1.h"
#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
#include "platform/WinApi.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtText.h"
#include "tests/support/TestHooks.h"

namespace {
constexpr int KeyRounds = 20;
constexpr int CyclesPerRound = 200;
constexpr int CleanRounds = 9;
constexpr int PasteRounds = 9;
// A plain line edit takes seconds over a paste of 10 MiB, laying out all of it.
constexpr int PlainPasteRounds = 3;
constexpr std::size_t MiB = 1024 * 1024;
const std::vector<std::size_t> PasteSizes{1 * MiB, 10 * MiB};

std::string SizeName(std::size_t Index) {
  return std::to_string(PasteSizes[Index] / MiB) + " MiB";
}

std::vector<std::string> JunkOfEachSize(TFigures Figures) {
  std::vector<std::string> Junks;
  for (std::size_t Size : PasteSizes)
    Junks.push_back(MixedJunk(Size, static_cast<unsigned>(Size), Figures));
  return Junks;
}

// How much longer the larger size took: medians, 10 MiB over 1 MiB.
double Growth(const std::vector<std::vector<double>>& Times) {
  return Median(Times[1]) / Median(Times[0]);
}

struct TKey {
  Qt::Key Code;
  char Text;
};
constexpr TKey Backspace{Qt::Key_Backspace, '\b'};
const std::vector<TKey> TypedSpeed{{Qt::Key_0, '0'}, {Qt::Key_Comma, ','}, {Qt::Key_9, '9'}};
const std::vector<TKey> Erased{Backspace, Backspace, Backspace};

void Send(QWidget& Target, QEvent::Type Type, Qt::Key Code, Qt::KeyboardModifiers Modifiers,
          char Text) {
  QKeyEvent Event(Type, Code, Modifiers, QString(QChar(Text)));
  QApplication::sendEvent(&Target, &Event);
}

void Press(QWidget& Target, const std::vector<TKey>& Keys) {
  for (const TKey& Key : Keys) {
    Send(Target, QEvent::KeyPress, Key.Code, Qt::NoModifier, Key.Text);
    Send(Target, QEvent::KeyRelease, Key.Code, Qt::NoModifier, Key.Text);
  }
}

// Gives Line's window the activation and Line the focus, as the user's typing finds
// them: a focused line edit keeps its caret blinking and the input method informed.
bool Focus(QLineEdit& Line) {
  Line.window()->activateWindow();
  Line.setFocus();
  QApplication::processEvents();
  return Line.hasFocus();
}

// Nanoseconds per key over CyclesPerRound cycles of typing the speed and erasing it.
double TimeKeys(QLineEdit& Target) {
  Focus(Target);
  const int64_t Start = MonotonicNs();
  for (int Cycle = 0; Cycle < CyclesPerRound; ++Cycle) {
    Press(Target, TypedSpeed);
    Press(Target, Erased);
  }
  const auto Keys = static_cast<double>(CyclesPerRound * (TypedSpeed.size() + Erased.size()));
  return static_cast<double>(MonotonicNs() - Start) / Keys;
}

// Ctrl+V types the control character 22, as the platform's key events carry it.
double TimePaste(QLineEdit& Line, const QString& Text) {
  QApplication::clipboard()->setText(Text);
  const int64_t Start = MonotonicNs();
  Send(Line, QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, '\x16');
  const int64_t End = MonotonicNs();
  Send(Line, QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, '\x16');
  return static_cast<double>(End - Start);
}

// The text the cleaner leaves of Junk pasted into an empty field, and the time it took.
struct TCleaned {
  std::string Text;
  double Ns;
};

TCleaned CleanAlone(const std::string& Junk) {
  TFeildRec Rec;
  Rec.Text = Junk;
  Rec.SelStart = static_cast<int32_t>(Junk.size());
  const int64_t Start = MonotonicNs();
  CleanNumText(Rec, NumMaxLen, NumDecimals, false);
  const int64_t End = MonotonicNs();
  return {Rec.Text, static_cast<double>(End - Start)};
}

class TWindowBench {
 public:
  explicit TWindowBench(TWidgetSet& Widgets) : FForm(Widgets) {
    VexaForm = &FForm;
    FForm.Start();
    FForm.Show();
    // The plain line edit sits in a window of its own, with Edit1's font and size, so
    // laying out and updating its text costs what Edit1's does; it takes a text of any
    // length, as Edit1 does, or it would cut the pastes short.
    const QWidget& Edit1 = *QtWidget(*FForm.Edit1);
    FPlain.setFont(Edit1.font());
    FPlain.setGeometry(Edit1.geometry());
    FPlain.setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(&FPlain, &QLineEdit::textChanged, &FPlain, [](const QString&) {});
    FPlainWindow.resize(QtWidget(FForm.Window())->size());
    FPlainWindow.show();
    QApplication::processEvents();
  }
  ~TWindowBench() { VexaForm = nullptr; }
  TWindowBench(const TWindowBench&) = delete;
  TWindowBench& operator=(const TWindowBench&) = delete;

  // False, with a line on standard error, unless one cycle does in both fields what
  // the timed cycles are taken to do.
  bool KeysWork() {
    const long Beeps = BeepCount();
    const bool Focused = Focus(Speed()) && Focus(FPlain);
    Press(Speed(), TypedSpeed);
    Press(FPlain, TypedSpeed);
    const bool Typed = FForm.Edit1->Text() == FixSep("0,9") &&
                       FForm.Edit2->Text() == FixSep("2,29415733870562") &&
                       FPlain.text() == QStringLiteral("0,9");
    Press(Speed(), Erased);
    Press(FPlain, Erased);
    const bool Empty = FForm.Edit1->Text().empty() && FForm.Edit2->Text().empty() &&
                       FPlain.text().isEmpty() && BeepCount() == Beeps;
    if (!Focused) std::fprintf(stderr, "WindowBench: a line edit cannot take the focus\n");
    if (!Typed || !Empty) std::fprintf(stderr, "WindowBench: the key cycle does not work\n");
    return Focused && Typed && Empty;
  }

  void Keys() {
    std::vector<double> Ours;
    std::vector<double> Plain;
    for (int Round = 0; Round < KeyRounds; ++Round) {
      if (Round % 2 == 0) {
        Ours.push_back(TimeKeys(Speed()));
        Plain.push_back(TimeKeys(FPlain));
      } else {
        Plain.push_back(TimeKeys(FPlain));
        Ours.push_back(TimeKeys(Speed()));
      }
      // The repaints the keys asked for happen here, outside the timing.
      QApplication::processEvents();
    }
    const double OursNs = Median(Ours);
    const double PlainNs = Median(Plain);
    const int KeysPerSide =
        KeyRounds * CyclesPerRound * static_cast<int>(TypedSpeed.size() + Erased.size());
    PrintRow(std::string("one typed key, Edit1 end to end on the ") + ExtendedImplementation +
                 " Extended vs a plain QLineEdit, median of " + std::to_string(KeyRounds) +
                 " rounds, " + std::to_string(KeysPerSide) + " keys a side",
             FormatNs(OursNs), FormatNs(PlainNs), FormatRatio(OursNs / PlainNs),
             AgainstGoal(OursNs / PlainNs, 1.5));
  }

  // The cleaner alone on both kinds of junk, each size and kind in turn every round. Junk
  // with figures throughout gives it its 21 characters within a few dozen, so what that
  // time grows with is freeing the junk it replaces; only the junk it reads to the end,
  // figures at the end, tells how its reading grows.
  void Cleaning() {
    for (TFigures Figures : {TFigures::Throughout, TFigures::AtEnd}) {
      const bool ReadsAll = Figures == TFigures::AtEnd;
      const std::string Where = ReadsAll ? "figures only at the end"
                                         : "figures throughout: 21 characters read, the junk freed";
      const std::vector<std::string> Junks = JunkOfEachSize(Figures);
      std::vector<std::vector<double>> Times(Junks.size());
      for (int Round = 0; Round < CleanRounds; ++Round) {
        for (std::size_t I = 0; I < Junks.size(); ++I) Times[I].push_back(CleanAlone(Junks[I]).Ns);
      }
      for (std::size_t I = 0; I < Junks.size(); ++I) {
        PrintRow("CleanNumText alone, " + SizeName(I) + " of junk, " + Where,
                 FormatNs(Median(Times[I])));
      }
      if (ReadsAll) {
        PrintRow("linearity of CleanNumText alone, " + Where + ", time(10 MiB) / time(1 MiB)",
                 FormatRatio(Growth(Times)), "", "", AgainstGoal(Growth(Times), 12));
      }
    }
  }

  // Pastes junk with its figures at the end, the cleaner's most work, into Edit1, then
  // into the plain line edit. False when a paste left Edit1 with another text than the
  // cleaner alone gives, or the plain line edit without the whole text.
  bool Pastes() {
    const std::vector<std::string> Junks = JunkOfEachSize(TFigures::AtEnd);
    std::vector<QString> Clips;
    std::vector<std::string> Cleaned;
    for (const std::string& Junk : Junks) {
      Clips.push_back(QStringFromCp1251(Junk));
      Cleaned.push_back(CleanAlone(Junk).Text);
    }
    std::vector<std::vector<double>> Ours(Junks.size());
    std::vector<std::vector<double>> Plain(Junks.size());
    // Both fields start empty and without undo history: setText empties it, where
    // clear() would keep every removed character as an undo step.
    const auto PasteOurs = [&](std::size_t I) {
      FForm.Edit1->SetText("");
      Ours[I].push_back(TimePaste(Speed(), Clips[I]));
      return FForm.Edit1->Text() == Cleaned[I];
    };
    const auto PastePlain = [&](std::size_t I) {
      FPlain.setText(QString());
      Plain[I].push_back(TimePaste(FPlain, Clips[I]));
      const bool Taken = FPlain.text().size() == Clips[I].size();
      FPlain.setText(QString());
      return Taken;
    };
    // Edit1's pastes come first, all of them, so that the plain line edit's, which go
    // through hundreds of megabytes (its layout, an undo step a character), cannot
    // disturb them; the ratio of the two is far from 1 either way.
    for (int Round = 0; Round < PasteRounds; ++Round) {
      for (std::size_t I = 0; I < Junks.size(); ++I) {
        if (!PasteOurs(I)) {
          std::fprintf(stderr, "WindowBench: the paste into Edit1 was not cleaned as alone\n");
          return false;
        }
      }
    }
    for (int Round = 0; Round < PlainPasteRounds; ++Round) {
      for (std::size_t I = 0; I < Junks.size(); ++I) {
        if (!PastePlain(I)) {
          std::fprintf(stderr, "WindowBench: the plain line edit did not take the paste\n");
          return false;
        }
      }
    }
    for (std::size_t I = 0; I < Junks.size(); ++I) {
      const double OursNs = Median(Ours[I]);
      const double PlainNs = Median(Plain[I]);
      PrintRow("paste " + SizeName(I) + " of junk (Ctrl+V), Edit1 end to end (median of " +
                   std::to_string(PasteRounds) + ") vs a plain QLineEdit (median of " +
                   std::to_string(PlainPasteRounds) + ")",
               FormatNs(OursNs), FormatNs(PlainNs), FormatRatio(OursNs / PlainNs));
    }
    PrintRow("linearity of the paste, time(10 MiB) / time(1 MiB)", FormatRatio(Growth(Ours)),
             FormatRatio(Growth(Plain)), "", AgainstGoal(Growth(Ours), 12));
    return true;
  }

 private:
  QLineEdit& Speed() { return *qobject_cast<QLineEdit*>(QtWidget(*FForm.Edit1)); }

  TVexaForm FForm;
  QWidget FPlainWindow;
  QLineEdit FPlain{&FPlainWindow};
};
}  // namespace

// Usage: WindowBench [keys|cleaning|pastes]   (one part alone, for a profiler; all by default)
int main(int argc, char** argv) {
  const std::string Part = argc > 1 ? argv[1] : "";
  if (!Part.empty() && Part != "keys" && Part != "cleaning" && Part != "pastes") {
    std::fprintf(stderr, "usage: WindowBench [keys|cleaning|pastes]\n");
    return 2;
  }
  // glibc raises its mmap threshold to the size of each large block freed, after which
  // blocks up to that size come from heap pages touched before, while larger ones still
  // come fresh from the kernel. Which sizes pay for fresh pages would then depend on what
  // ran before; fixed at glibc's starting value, every paste pays as the program's first.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  TQtApplication Application(argv[0]);
  TWindowBench Bench(Application.WidgetSet());
  if (Part.empty() || Part == "keys") {
    if (!Bench.KeysWork()) return 1;
    Bench.Keys();
  }
  if (Part.empty() || Part == "cleaning") Bench.Cleaning();
  if (Part.empty() || Part == "pastes") return Bench.Pastes() ? 0 : 1;
  return 0;
}
