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
//
// The planner, opened by the main window's flight button with a whole voyage typed in, so
// that every group on every page has results: a page switch (Ctrl+PageDown through all the
// pages, round and round), a key typed into the flight's distance (Edit7, which the groups
// on every page follow) and a change of the distance unit (which rewrites the typed trip
// and shows every group again), each timed from the event until the window has painted the
// frame it asked for: the event returned and the events it posted, the repaint among them,
// processed. And a typed key in Edit7 against a plain QLineEdit as for Edit1.

#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BenchTools.h"
#include "ExtendedName.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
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
constexpr int PageRounds = 50;
constexpr int RecomputeRounds = 50;
// One frame at 60 Hz: the most a page switch or a recalculation may take to show.
constexpr double FrameNs = 16e6;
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
// Into a distance of 4,24 light years: three more digits and their erasure, so that every
// key leaves a distance the whole voyage is computed for.
const std::vector<TKey> TypedDigits{{Qt::Key_1, '1'}, {Qt::Key_2, '2'}, {Qt::Key_3, '3'}};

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

// Nanoseconds per key over CyclesPerRound cycles of typing Typed and erasing it.
double TimeKeys(QLineEdit& Target, const std::vector<TKey>& Typed) {
  Focus(Target);
  const int64_t Start = MonotonicNs();
  for (int Cycle = 0; Cycle < CyclesPerRound; ++Cycle) {
    Press(Target, Typed);
    Press(Target, Erased);
  }
  const auto Keys = static_cast<double>(CyclesPerRound * (Typed.size() + Erased.size()));
  return static_cast<double>(MonotonicNs() - Start) / Keys;
}

// Prints the row of a typed key in Ours against the same key in Plain: the median time a
// key of KeyRounds rounds, each round typing Typed and erasing it CyclesPerRound times in
// one field, then in the other (in turn, the other first), outside the repaints.
void CompareKeys(const std::string& Figure, QLineEdit& Ours, QLineEdit& Plain,
                 const std::vector<TKey>& Typed) {
  std::vector<double> OursTimes;
  std::vector<double> PlainTimes;
  for (int Round = 0; Round < KeyRounds; ++Round) {
    if (Round % 2 == 0) {
      OursTimes.push_back(TimeKeys(Ours, Typed));
      PlainTimes.push_back(TimeKeys(Plain, Typed));
    } else {
      PlainTimes.push_back(TimeKeys(Plain, Typed));
      OursTimes.push_back(TimeKeys(Ours, Typed));
    }
    // The repaints the keys asked for happen here, outside the timing.
    QApplication::processEvents();
  }
  const double OursNs = Median(OursTimes);
  const double PlainNs = Median(PlainTimes);
  const int KeysPerSide =
      KeyRounds * CyclesPerRound * static_cast<int>(Typed.size() + Erased.size());
  PrintRow(Figure + " end to end on the " + ExtendedImplementation +
               " Extended vs a plain QLineEdit, median of " + std::to_string(KeyRounds) +
               " rounds, " + std::to_string(KeysPerSide) + " keys a side",
           FormatNs(OursNs), FormatNs(PlainNs), FormatRatio(OursNs / PlainNs),
           AgainstGoal(OursNs / PlainNs, 1.5));
}

// How long one event took until its frame was painted: by the wall clock, and on the
// process's CPU clock, which a wait for the CPU while other programs run does not advance.
struct TFrameTime {
  double WallNs;
  double CpuNs;
};

// The times from sending Key with Modifiers to Target, as the platform delivers it
// (shortcuts first), until the frame it asked for has been painted.
TFrameTime TimeToFrame(QWidget& Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  const int64_t Start = MonotonicNs();
  const int64_t StartCpu = ProcessCpuNs();
  QTest::keyClick(&Target, Key, Modifiers);
  QApplication::processEvents();
  return {static_cast<double>(MonotonicNs() - Start),
          static_cast<double>(ProcessCpuNs() - StartCpu)};
}

// The times of many events, each until its frame was painted.
class TFrameTimes {
 public:
  void Add(TFrameTime Time) {
    FWall.push_back(Time.WallNs);
    FCpu.push_back(Time.CpuNs);
  }
  // Prints the median and the worst by the wall clock against one frame, and the worst on
  // the CPU clock, which tells a slow frame from one that waited for the CPU.
  void Print(const std::string& Figure) const {
    const std::string Of = " of " + std::to_string(FWall.size());
    const double Median = ::Median(FWall);
    const double Worst = *std::max_element(FWall.begin(), FWall.end());
    const double WorstCpu = *std::max_element(FCpu.begin(), FCpu.end());
    PrintRow(Figure + ", median" + Of, FormatNs(Median), "", "", AgainstTime(Median, FrameNs));
    PrintRow(Figure + ", worst" + Of, FormatNs(Worst), "", "", AgainstTime(Worst, FrameNs));
    PrintRow(Figure + ", worst on the process's CPU clock" + Of, FormatNs(WorstCpu), "", "",
             AgainstTime(WorstCpu, FrameNs));
  }

 private:
  std::vector<double> FWall;
  std::vector<double> FCpu;
};

// A plain line edit in a window of its own, with Like's font and size, in a window of
// WindowSize, so that laying out and updating its text costs what Like's does; it takes a
// text of any length, as the program's fields do, or it would cut the pastes short. Its
// change handler is empty.
class TPlainLine {
 public:
  TPlainLine(const QWidget& Like, QSize WindowSize) {
    FLine.setFont(Like.font());
    FLine.setGeometry(Like.geometry());
    FLine.setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(&FLine, &QLineEdit::textChanged, &FLine, [](const QString&) {});
    FWindow.resize(WindowSize);
    FWindow.show();
  }
  QLineEdit& Line() { return FLine; }

 private:
  QWidget FWindow;
  QLineEdit FLine{&FWindow};
};

// Counts the paint events that reach Window or a widget in it, while it lives.
class TPaintCount final : public QObject {
 public:
  explicit TPaintCount(const QWidget& Window) : FWindow(Window) {
    QApplication::instance()->installEventFilter(this);
  }
  ~TPaintCount() override { QApplication::instance()->removeEventFilter(this); }
  TPaintCount(const TPaintCount&) = delete;
  TPaintCount& operator=(const TPaintCount&) = delete;
  long Count() const { return FCount; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const auto* Widget = qobject_cast<const QWidget*>(Watched);
    if (Event->type() == QEvent::Paint && Widget && Widget->window() == &FWindow) ++FCount;
    return false;
  }

 private:
  const QWidget& FWindow;
  long FCount = 0;
};

using TPlannerField = TEdit* TFlightForm::*;
// A voyage of 4,24 light years at 1 g, capped at 0,5, with a photon rocket, leaving in 2100
// at 30 and staying 2 years; messages sent a year out, the sky at the flight's highest, a
// star abeam, 1 kg at 0,9 and gas of one proton a cm³ at 0,5: every input a group needs.
const std::vector<std::pair<TPlannerField, std::string>> Voyage{
    {&TFlightForm::Edit7, "4,24"},  {&TFlightForm::Edit14, "0,5"}, {&TFlightForm::Edit15, "1"},
    {&TFlightForm::Edit28, "2100"}, {&TFlightForm::Edit29, "30"},  {&TFlightForm::Edit30, "2"},
    {&TFlightForm::Edit48, "1"},    {&TFlightForm::Edit52, "1"},   {&TFlightForm::Edit59, "1"},
    {&TFlightForm::Edit69, "500"},  {&TFlightForm::Edit72, "90"},  {&TFlightForm::Edit76, "1"},
    {&TFlightForm::Edit77, "0,9"},  {&TFlightForm::Edit80, "0,5"}, {&TFlightForm::Edit81, "1"}};
// Results that follow the trip's distance, one on each page that has one (under a cap the
// fuel depends on the cap alone): the flight's Earth time, the distance coasted, the year
// of arrival, the latest news at arrival and the distance measured aboard.
const std::vector<TPlannerField> Followers{&TFlightForm::Edit9, &TFlightForm::Edit42,
                                           &TFlightForm::Edit31, &TFlightForm::Edit54,
                                           &TFlightForm::Edit68};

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
    FPlain.emplace(*QtWidget(*FForm.Edit1), QtWidget(FForm.Window())->size());
    QApplication::processEvents();
  }
  ~TWindowBench() { VexaForm = nullptr; }
  TVexaForm& Main() { return FForm; }
  TWindowBench(const TWindowBench&) = delete;
  TWindowBench& operator=(const TWindowBench&) = delete;

  // False, with a line on standard error, unless one cycle does in both fields what
  // the timed cycles are taken to do.
  bool KeysWork() {
    const long Beeps = BeepCount();
    const bool Focused = Focus(Speed()) && Focus(PlainLine());
    Press(Speed(), TypedSpeed);
    Press(PlainLine(), TypedSpeed);
    const bool Typed = FForm.Edit1->Text() == FixSep("0,9") &&
                       FForm.Edit2->Text() == FixSep("2,29415733870562") &&
                       PlainLine().text() == QStringLiteral("0,9");
    Press(Speed(), Erased);
    Press(PlainLine(), Erased);
    const bool Empty = FForm.Edit1->Text().empty() && FForm.Edit2->Text().empty() &&
                       PlainLine().text().isEmpty() && BeepCount() == Beeps;
    if (!Focused) std::fprintf(stderr, "WindowBench: a line edit cannot take the focus\n");
    if (!Typed || !Empty) std::fprintf(stderr, "WindowBench: the key cycle does not work\n");
    return Focused && Typed && Empty;
  }

  void Keys() { CompareKeys("one typed key, Edit1", Speed(), PlainLine(), TypedSpeed); }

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
      PlainLine().setText(QString());
      Plain[I].push_back(TimePaste(PlainLine(), Clips[I]));
      const bool Taken = PlainLine().text().size() == Clips[I].size();
      PlainLine().setText(QString());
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

  QLineEdit& PlainLine() { return FPlain->Line(); }

  TVexaForm FForm;
  std::optional<TPlainLine> FPlain;
};

// The planner, opened from the main window as its user opens it, with the voyage typed in.
class TPlannerBench {
 public:
  explicit TPlannerBench(TVexaForm& Main) {
    Main.Button5->Click();
    FFlight = Main.FlightForm.get();
    for (const auto& [Field, Text] : Voyage) (FFlight->*Field)->SetText(FixSep(Text));
    FPlain.emplace(Distance(), QtWidget(FFlight->Window())->size());
    PlainLine().setText(Distance().text());
    QApplication::processEvents();
  }
  TPlannerBench(const TPlannerBench&) = delete;
  TPlannerBench& operator=(const TPlannerBench&) = delete;

  // False, with a line on standard error, unless the page keys go from page to page, each
  // painted, and a typed key and a change of unit reach the groups on every page.
  bool Works() {
    const bool Pages = PagesWork();
    const bool Keys = KeysWork();
    const bool Units = UnitsWork();
    if (!Pages) std::fprintf(stderr, "WindowBench: Ctrl+PageDown does not show the next page\n");
    if (!Keys) std::fprintf(stderr, "WindowBench: a key in Edit7 does not reach every page\n");
    if (!Units) std::fprintf(stderr, "WindowBench: the distance unit does not rewrite the trip\n");
    return Pages && Keys && Units;
  }

  // Ctrl+PageDown from the window's focus, PageRounds times through every page.
  void PageSwitches() {
    Focus(Distance());
    TFrameTimes Times;
    for (int Switch = 0; Switch < PageRounds * FFlight->PageControl1->PageCount(); ++Switch) {
      Times.Add(TimeToFrame(*QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier));
    }
    Times.Print("planner: page switch (Ctrl+PageDown) until painted, every page in turn");
  }

  // A key into the trip's distance and a step of its unit, each until painted.
  void Recomputes() {
    FFlight->PageControl1->SetActivePageIndex(0);
    Focus(Distance());
    TFrameTimes Keys;
    for (int Round = 0; Round < RecomputeRounds; ++Round) {
      for (const TKey& Key : TypedDigits) Keys.Add(TimeToFrame(Distance(), Key.Code, {}));
      for (const TKey& Key : Erased) Keys.Add(TimeToFrame(Distance(), Key.Code, {}));
    }
    Keys.Print("planner: a key in the distance (Edit7) until painted, every page's groups "
               "recalculated");
    TFrameTimes Units;
    for (int Round = 0; Round < RecomputeRounds; ++Round) {
      for (Qt::Key Step : {Qt::Key_Down, Qt::Key_Up}) Units.Add(TimeToFrame(DistanceUnit(), Step, {}));
    }
    Units.Print("planner: the distance unit stepped (DropDownList1) until painted, the trip "
                "rewritten and every page's groups shown");
  }

  void Keys() { CompareKeys("one typed key, planner's Edit7", Distance(), PlainLine(), TypedDigits); }

 private:
  // Every Ctrl+PageDown shows the next page, round to the first, and paints the window.
  bool PagesWork() {
    TPaintCount Paints(*QtWidget(FFlight->Window()));
    Focus(Distance());
    TPageControl& Pages = *FFlight->PageControl1;
    bool Stepped = Pages.PageCount() > 1;
    for (int Page = 0; Page < Pages.PageCount(); ++Page) {
      const int Next = (Pages.ActivePageIndex() + 1) % Pages.PageCount();
      const long Before = Paints.Count();
      TimeToFrame(*QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
      Stepped = Stepped && Pages.ActivePageIndex() == Next && Paints.Count() > Before;
    }
    return Stepped;
  }

  // A digit typed into the distance changes a result on every page; its erasure gives
  // them back, and the distance with them.
  bool KeysWork() {
    Focus(Distance());
    const std::vector<std::string> Before = FollowerTexts();
    const QString Typed = Distance().text();
    TimeToFrame(Distance(), TypedDigits[0].Code, {});
    const std::vector<std::string> After = FollowerTexts();
    bool Changed = Distance().text() != Typed;
    for (std::size_t I = 0; I < Before.size(); ++I) {
      Changed = Changed && After[I] != Before[I] && !After[I].empty() && After[I] != "-";
    }
    TimeToFrame(Distance(), Backspace.Code, {});
    return Changed && FollowerTexts() == Before && Distance().text() == Typed;
  }

  // A step of the distance unit rewrites the distance typed; the step back gives it back.
  bool UnitsWork() {
    const QString Typed = Distance().text();
    TimeToFrame(DistanceUnit(), Qt::Key_Down, {});
    const bool Rewritten = FFlight->DropDownList1->ItemIndex() == 1 && Distance().text() != Typed;
    TimeToFrame(DistanceUnit(), Qt::Key_Up, {});
    return Rewritten && FFlight->DropDownList1->ItemIndex() == 0 && Distance().text() == Typed;
  }

  std::vector<std::string> FollowerTexts() const {
    std::vector<std::string> Texts;
    for (TPlannerField Field : Followers) Texts.push_back((FFlight->*Field)->Text());
    return Texts;
  }
  QLineEdit& Distance() { return *qobject_cast<QLineEdit*>(QtWidget(*FFlight->Edit7)); }
  QWidget& DistanceUnit() { return *QtWidget(*FFlight->DropDownList1); }
  QLineEdit& PlainLine() { return FPlain->Line(); }

  TFlightForm* FFlight;
  std::optional<TPlainLine> FPlain;
};
}  // namespace

// Usage: WindowBench [keys|cleaning|pastes|pages|recalculation|planner-keys]   (one part
// alone, for a profiler; all by default)
int main(int argc, char** argv) {
  const std::string Part = argc > 1 ? argv[1] : "";
  const std::vector<std::string> Parts{"keys",  "cleaning",      "pastes",
                                       "pages", "recalculation", "planner-keys"};
  if (!Part.empty() && std::find(Parts.begin(), Parts.end(), Part) == Parts.end()) {
    std::fprintf(stderr, "usage: WindowBench [keys|cleaning|pastes|pages|recalculation|"
                         "planner-keys]\n");
    return 2;
  }
  const auto Runs = [&Part](const char* Name) { return Part.empty() || Part == Name; };
  // glibc raises its mmap threshold to the size of each large block freed, after which
  // blocks up to that size come from heap pages touched before, while larger ones still
  // come fresh from the kernel. Which sizes pay for fresh pages would then depend on what
  // ran before; fixed at glibc's starting value, every paste pays as the program's first.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  TQtApplication Application(argv[0]);
  TWindowBench Bench(Application.WidgetSet());
  if (Runs("keys")) {
    if (!Bench.KeysWork()) return 1;
    Bench.Keys();
  }
  if (Runs("cleaning")) Bench.Cleaning();
  if (Runs("pastes") && !Bench.Pastes()) return 1;
  if (!Runs("pages") && !Runs("recalculation") && !Runs("planner-keys")) return 0;
  TPlannerBench Planner(Bench.Main());
  if (!Planner.Works()) return 1;
  if (Runs("pages")) Planner.PageSwitches();
  if (Runs("recalculation")) Planner.Recomputes();
  if (Runs("planner-keys")) Planner.Keys();
  return 0;
}
