// The real window against hostile text: megabytes of junk pasted from the real clipboard
// and dropped from outside into its speed fields, then undone and redone. After every
// step each speed field holds number text, the factor field and the buttons agree with
// the speeds, and every cleaning beeps once.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "app/Unit1.h"
#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtText.h"
#include "tests/support/TestHooks.h"

namespace {

constexpr qsizetype MiB = 1024 * 1024;
// What a speed field may hold: at most this many characters, this many after the ','.
constexpr qsizetype MostCharacters = 21;
constexpr qsizetype MostDecimals = 20;

enum THostileKind { MixedJunk, SeparatorsOnly, MinusSignsOnly, NulsOnly, Digits, DecimalDigits };

// Digits, separators and minus signs among letters, Cyrillic, blanks and control
// characters, NULs, lone surrogates of both halves, emoji, right-to-left marks and
// overrides, and combining accents, drawn at random with a fixed seed.
QString MixedJunkText(qsizetype Units) {
  const std::vector<QString> Pieces = {"0",
                                       "1",
                                       "2",
                                       "3",
                                       "4",
                                       "5",
                                       "6",
                                       "7",
                                       "8",
                                       "9",
                                       ",",
                                       ".",
                                       "-",
                                       " ",
                                       "a",
                                       "Z",
                                       "E",
                                       QString::fromUtf8("ж"),
                                       QString::fromUtf8("Ё"),
                                       QString::fromUtf8("№"),
                                       QString(QChar(0)),
                                       QString(QChar(0xD83D)),
                                       QString(QChar(0xDE00)),
                                       QString::fromUtf8("😀"),
                                       QString(QChar(0x200F)),
                                       QString(QChar(0x202E)),
                                       QString(QChar(0x0301)),
                                       "\t",
                                       "\n",
                                       "\r"};
  std::mt19937 Random(20240601);
  std::uniform_int_distribution<std::size_t> Pick(0, Pieces.size() - 1);
  QString Text;
  Text.reserve(Units + 1);
  while (Text.size() < Units) Text += Pieces[Pick(Random)];
  Text.truncate(Units);
  return Text;
}

QString Repeated(const QString& Piece, qsizetype Units) {
  return Piece.repeated(Units / Piece.size() + 1).left(Units);
}

QString HostileText(int Kind, qsizetype Units) {
  switch (Kind) {
    case MixedJunk:
      return MixedJunkText(Units);
    case SeparatorsOnly:
      return Repeated(",.", Units);
    case MinusSignsOnly:
      return Repeated("-", Units);
    case NulsOnly:
      return Repeated(QString(QChar(0)), Units);
    case Digits:
      return Repeated("1234567890", Units);
    default:
      return "0," + Repeated("1234567890", Units - 2);
  }
}

// What the cleaner makes of a field that holds Text with the caret at Caret.
TFeildRec Cleaned(const QString& Text, qsizetype Caret) {
  TFeildRec Rec;
  Rec.Text = Cp1251FromQString(Text);
  Rec.SelStart = static_cast<int32_t>(Caret);
  CleanNumText(Rec, MostCharacters, MostDecimals, false);
  return Rec;
}

// A number text read as the window reads a speed: a "," alone reads as 0, anything that
// is no number gives none.
std::optional<Extended> ValueOf(const QString& Text) {
  try {
    return StrToFloat(FixSep(Cp1251FromQString(Text)));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

bool IsSubLight(const QString& Speed) {
  const std::optional<Extended> Value = ValueOf(Speed);
  return Value && *Value > 0 && *Value < 1;
}

void VerifyNumberText(const QString& Name, const QString& Text) {
  static const QRegularExpression Number("^[0-9]*(,[0-9]*)?$");
  const QString Seen = Name + " holds \"" + Text + "\"";
  QVERIFY2(Number.match(Text).hasMatch(), qPrintable(Seen));
  QVERIFY2(Text.size() <= MostCharacters, qPrintable(Seen));
  const qsizetype Sep = Text.indexOf(',');
  QVERIFY2(Sep < 0 || Text.size() - Sep - 1 <= MostDecimals, qPrintable(Seen));
}

// The factor field as it must be for Speed: empty for no speed, "-" for a speed that is
// not strictly between 0 and 1, else 1/sqrt(1 - v^2) to its 15 digits.
void VerifyFactor(const QString& Speed, const QString& Shown) {
  const QString Seen = "speed \"" + Speed + "\" shows \"" + Shown + "\"";
  if (Speed.isEmpty()) {
    QVERIFY2(Shown.isEmpty(), qPrintable(Seen));
  } else if (!IsSubLight(Speed)) {
    QVERIFY2(Shown == "-", qPrintable(Seen));
  } else {
    const Extended V = *ValueOf(Speed);
    const Extended Expected = 1 / Sqrt(1 - V * V);
    const std::optional<Extended> Factor = ValueOf(Shown);
    QVERIFY2(Factor, qPrintable(Seen));
    QVERIFY2(Abs(*Factor - Expected) <= Expected / Extended(1000000000000LL), qPrintable(Seen));
  }
}

}  // namespace

class HostileInputGuiTest : public TWindowTest {
  Q_OBJECT

 private:
  TEdit* Field(const QString& Name) { return Name == "Edit1" ? Form->Edit1 : Form->Edit3; }
  // Every speed field holds number text, Edit2 shows Edit1's factor and the buttons are
  // usable exactly while both lower speeds are sub-light.
  void VerifyWindow() {
    for (TEdit* Speed : {Form->Edit1, Form->Edit3, Form->Edit4}) {
      VerifyNumberText(Line(Speed)->objectName(), Text(Speed));
      if (QTest::currentTestFailed()) return;
    }
    VerifyFactor(Text(Form->Edit1), Text(Form->Edit2));
    if (QTest::currentTestFailed()) return;
    const bool Usable = IsSubLight(Text(Form->Edit3)) && IsSubLight(Text(Form->Edit4));
    QCOMPARE(Push(Form->Button1)->isEnabled(), Usable);
    QCOMPARE(Push(Form->Button2)->isEnabled(), Usable);
  }

  // After a cleaning the undo buffer is empty: undo and both redo keys leave the field
  // as it is, with no beep.
  void VerifyUndoAndRedoKeepTheCleanedText(TEdit* Edit) {
    const QString Kept = Text(Edit);
    const long Beeps = BeepCount();
    QVERIFY(!Line(Edit)->isUndoAvailable());
    Press(Edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(Edit), Kept);
    Press(Edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Text(Edit), Kept);
    Press(Edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Text(Edit), Kept);
    QCOMPARE(BeepCount(), Beeps);
    VerifyWindow();
  }

  // Undo takes back exactly the one step from Before to After, and both redo keys bring
  // it again; the window follows each time, with no beep.
  void VerifyOneUndoStep(TEdit* Edit, const QString& Before, const QString& After) {
    const long Beeps = BeepCount();
    for (const QKeyCombination Redo :
         {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y}) {
      Press(Edit, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(Text(Edit), Before);
      VerifyWindow();
      if (QTest::currentTestFailed()) return;
      Press(Edit, Redo.key(), Redo.keyboardModifiers());
      QCOMPARE(Text(Edit), After);
      VerifyWindow();
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(BeepCount(), Beeps);
  }

 private Q_SLOTS:
  void initTestCase() { SetDecSepOverride(','); }

  void init() {
    OpenWindow();
    // Edit3's speed then decides whether the buttons are usable.
    TypeInto(Form->Edit4, "0,5");
  }

  void cleanup() { CloseWindow(); }

  void pastedHostileTextLeavesANumber_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("overAll");  // pasted over all of "0,3", else after it
    const struct {
      const char* Name;
      THostileKind Kind;
    } Kinds[] = {{"mixed junk", MixedJunk},
                 {"separators only", SeparatorsOnly},
                 {"minus signs only", MinusSignsOnly},
                 {"NULs only", NulsOnly},
                 {"digits", Digits},
                 {"0, and digits", DecimalDigits}};
    for (const QString Field : {"Edit1", "Edit3"}) {
      for (const auto& Kind : Kinds) {
        for (const bool OverAll : {true, false}) {
          QTest::newRow(qPrintable(QStringLiteral("%1: 10 MiB of %2 %3")
                                       .arg(Field, Kind.Name, OverAll ? "over all" : "at the end")))
              << Field << int(Kind.Kind) << OverAll;
        }
      }
    }
  }
  void pastedHostileTextLeavesANumber() {
    QFETCH(QString, field);
    QFETCH(int, kind);
    QFETCH(bool, overAll);
    TEdit* Edit = Field(field);
    const QString Pasted = HostileText(kind, 10 * MiB);
    TypeInto(Edit, "0,3");
    if (overAll) Press(Edit, Qt::Key_A, Qt::ControlModifier);
    const QString Whole = overAll ? Pasted : "0,3" + Pasted;
    const TFeildRec Expected = Cleaned(Whole, Whole.size());
    const long Beeps = BeepCount();
    Paste(Edit, Pasted);
    QCOMPARE(Text(Edit), QStringFromCp1251(Expected.Text));
    QCOMPARE(Line(Edit)->cursorPosition(),
             std::min<int>(Expected.SelStart, static_cast<int>(Expected.Text.size())));
    QCOMPARE(BeepCount() - Beeps, 1L);
    VerifyWindow();
    if (QTest::currentTestFailed()) return;
    VerifyUndoAndRedoKeepTheCleanedText(Edit);
  }

  void droppedHostileTextLeavesANumber_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("atEnd");  // dropped behind "0,3", else in front of it
    const struct {
      const char* Name;
      THostileKind Kind;
    } Kinds[] = {{"mixed junk", MixedJunk}, {"NULs only", NulsOnly}, {"digits", Digits}};
    for (const QString Field : {"Edit1", "Edit3"}) {
      for (const auto& Kind : Kinds) {
        for (const bool AtEnd : {true, false}) {
          QTest::newRow(qPrintable(QStringLiteral("%1: 10 MiB of %2 %3")
                                       .arg(Field, Kind.Name, AtEnd ? "at the end" : "in front")))
              << Field << int(Kind.Kind) << AtEnd;
        }
      }
    }
  }
  void droppedHostileTextLeavesANumber() {
    QFETCH(QString, field);
    QFETCH(int, kind);
    QFETCH(bool, atEnd);
    TEdit* Edit = Field(field);
    const QString Dropped = HostileText(kind, 10 * MiB);
    TypeInto(Edit, "0,3");
    // A drop goes where it lands and replaces no selection.
    Press(Edit, Qt::Key_A, Qt::ControlModifier);
    const QRect Box = Line(Edit)->rect();
    const QPoint At(atEnd ? Box.right() - 1 : Box.left() + 1, Box.center().y());
    const int Position = atEnd ? 3 : 0;
    QCOMPARE(Line(Edit)->cursorPositionAt(At), Position);
    const QString Whole = QString("0,3").insert(Position, Dropped);
    const TFeildRec Expected = Cleaned(Whole, Position + Dropped.size());
    const long Beeps = BeepCount();
    QVERIFY(DropOn(Line(Edit), Dropped, At));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Text(Edit), QStringFromCp1251(Expected.Text));
    QCOMPARE(BeepCount() - Beeps, 1L);
    VerifyWindow();
    if (QTest::currentTestFailed()) return;
    VerifyUndoAndRedoKeepTheCleanedText(Edit);
  }

  void cleanPasteOrDropIsOneUndoStep_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("dropped");
    for (const QString Field : {"Edit1", "Edit3"}) {
      QTest::newRow(qPrintable(Field + ": paste")) << Field << false;
      QTest::newRow(qPrintable(Field + ": drop")) << Field << true;
    }
  }
  void cleanPasteOrDropIsOneUndoStep() {
    QFETCH(QString, field);
    QFETCH(bool, dropped);
    TEdit* Edit = Field(field);
    TypeInto(Edit, "0,3");
    const long Beeps = BeepCount();
    if (dropped) {
      const QRect Box = Line(Edit)->rect();
      QVERIFY(DropOn(Line(Edit), "75", QPoint(Box.right() - 1, Box.center().y())));
    } else {
      Paste(Edit, "75");
    }
    QCOMPARE(Text(Edit), QStringLiteral("0,375"));
    QCOMPARE(BeepCount(), Beeps);
    VerifyWindow();
    if (QTest::currentTestFailed()) return;
    VerifyOneUndoStep(Edit, "0,3", "0,375");
  }
};

QTEST_MAIN(HostileInputGuiTest)
#include "HostileInputGuiTest.moc"
