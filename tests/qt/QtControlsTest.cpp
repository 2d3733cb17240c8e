// The Qt controls, driven with real key events on real line edits and combo boxes, and
// the application object around them.

#include <signal.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestSupport.h"
#include "fields/MyOnFeild.h"
#include "platform/Cp1251.h"
#include "platform/FormTemplates.h"
#include "platform/SysUtils.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtText.h"
#include "tests/support/MemControls.h"

namespace {
TQtApplication* Application = nullptr;

// The logical density of Qt's offscreen screen, on which these tests run.
constexpr qreal OffscreenDpi = 96;

QByteArray Bytes(const std::string& Text) {
  return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string String(const QByteArray& Bytes) {
  return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

TFormTemplate FormRow(bool ShowHint) {
  TFormTemplate Row = DialogForm("TestForm", "Проба", 60, 40, 400, 359);
  Row.ShowHint = ShowHint;
  return Row;
}

// Made in this order, so that the tab order (Button, Combo, Edit, ReadOnlyEdit) is not
// the order of creation.
const TControlTemplate GroupRow = Captioned(At("Group", 16, 16, 361, 240, 1), "Группа полей");
const TControlTemplate LabelRow = Captioned(At("Label", 16, 24, 127, 16), "Скорость, в долях С");
const TControlTemplate EditRow = Hinted(At("Edit", 16, 48, 153, 24, 1), "Укажите скорость");
const TControlTemplate ComboRow = Described(At("Combo", 192, 48, 153, 24, 0), "Выбор скорости");
const TControlTemplate ReadOnlyRow = ReadOnly(At("ReadOnlyEdit", 16, 96, 153, 24, 2));
const TControlTemplate ButtonRow =
    Described(HandPoint(Hinted(Captioned(At("Button", 248, 304, 129, 33, 0), "О программе"),
                               "Показывает справку")),
              "Не показывается");

class TTestForm : public TForm {
 public:
  TTestForm(TWidgetSet& WidgetSet, bool ShowHint) : TForm(WidgetSet, FormRow(ShowHint)) {
    Group = Own(Widgets().NewGroupBox(Window(), GroupRow));
    Label = Own(Widgets().NewLabel(*Group, LabelRow));
    Edit = Own(Widgets().NewEdit(*Group, EditRow));
    Combo = Own(Widgets().NewComboBox(*Group, ComboRow));
    ReadOnlyEdit = Own(Widgets().NewEdit(*Group, ReadOnlyRow));
    Button = Own(Widgets().NewButton(Window(), ButtonRow));
    Label->SetFocusControl(Edit);
  }

  TGroupBox* Group;
  TLabel* Label;
  TEdit* Edit;
  TComboBox* Combo;
  TEdit* ReadOnlyEdit;
  TButton* Button;
};

enum TBoxKind { EditBox, ComboBox };

// Adds one row for the edit box and one for the combo box, the box kind first.
template <class... TValues>
void BoxRows(const char* Case, const TValues&... Values) {
  ((QTest::newRow(qPrintable(QStringLiteral("edit: %1").arg(Case))) << int(EditBox))
   << ... << Values);
  ((QTest::newRow(qPrintable(QStringLiteral("combo: %1").arg(Case))) << int(ComboBox))
   << ... << Values);
}

// Runs Inspect on the message box that is about to open, then presses its OK button.
// Inspect only records: the box must be answered whatever it finds.
void AnswerMessageBox(std::function<void(const QMessageBox&)> Inspect) {
  auto* Poll = new QTimer(qApp);
  QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Inspect] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box) return;
    Poll->deleteLater();
    Poll->stop();
    Inspect(*Box);
    Box->button(QMessageBox::Ok)->click();
  });
  Poll->start(10);
}

// The entries of a context menu as "+Caption" when enabled, "-Caption" when not, without
// the key shown beside them; a separator is "".
QStringList MenuEntries(const QMenu& Menu) {
  QStringList Entries;
  for (const QAction* Action : Menu.actions()) {
    if (Action->isSeparator()) {
      Entries << QString();
    } else {
      Entries << (Action->isEnabled() ? "+" : "-") + Action->text().section('\t', 0, 0);
    }
  }
  return Entries;
}

// The entries of the context menu, in the language the system asks for: these tests run
// in Russian and once more in English, and Qt's translation must be loaded for Russian.
enum class TMenuEntry { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };
QString Caption(TMenuEntry Entry) {
  static const char* const English[] = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                        "&Paste", "Delete", "Select All"};
  static const char* const Russian[] = {"&Отменить действие", "&Повторить действие", "&Вырезать",
                                        "&Копировать",        "В&ставить",           "Удалить",
                                        "Выделить всё"};
  const bool InRussian = QLocale::system().language() == QLocale::Russian;
  return QString::fromUtf8((InRussian ? Russian : English)[static_cast<int>(Entry)]);
}

// Opens the context menu of Line at the end of its text.
QMenu* OpenContextMenu(QLineEdit* Line) {
  const QPoint At(Line->width() - 2, Line->height() / 2);
  QContextMenuEvent Click(QContextMenuEvent::Mouse, At, Line->mapToGlobal(At));
  QApplication::sendEvent(Line, &Click);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Puts the variables back as they were when it was made.
class TEnvironmentGuard {
 public:
  explicit TEnvironmentGuard(std::vector<const char*> Names) {
    for (const char* Name : Names) {
      FSaved.push_back({Name, qEnvironmentVariableIsSet(Name), qgetenv(Name)});
    }
  }
  ~TEnvironmentGuard() {
    for (const TSaved& Saved : FSaved) {
      if (Saved.Set) {
        qputenv(Saved.Name, Saved.Value);
      } else {
        qunsetenv(Saved.Name);
      }
    }
  }

 private:
  struct TSaved {
    const char* Name;
    bool Set;
    QByteArray Value;
  };
  std::vector<TSaved> FSaved;
};

// The roads by which text reaches a box in one piece.
enum TRoute { CtrlV, ShiftInsert, ContextMenuPaste, DropFromOutside };

class TDefaultLocaleGuard {
 public:
  ~TDefaultLocaleGuard() { QLocale::setDefault(QLocale::system()); }
};
}  // namespace

class TQtControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void cp1251TableIsTheCodePage();
  void cp1251GivesNoByteForUnitsOutsideIt_data();
  void cp1251GivesNoByteForUnitsOutsideIt();
  void qtTextIsOneBytePerCodeUnit_data();
  void qtTextIsOneBytePerCodeUnit();

  void selectionReads_data();
  void selectionReads();
  void snapshotReadsAndWritesTheRealBox_data();
  void snapshotReadsAndWritesTheRealBox();
  void snapshotWriteWithoutUndoThenClearUndoLeavesNothingToUndo_data();
  void snapshotWriteWithoutUndoThenClearUndoLeavesNothingToUndo();
  void selectFeildBringsTheCaretIntoTheText_data();
  void selectFeildBringsTheCaretIntoTheText();

  void typedCharacterReachesOnKeyPressAsItsByte_data();
  void typedCharacterReachesOnKeyPressAsItsByte();
  void keyLeftByOnKeyPressIsInserted_data();
  void keyLeftByOnKeyPressIsInserted();
  void controlCharacterPassesOnKeyPressThenTheLineEdit_data();
  void controlCharacterPassesOnKeyPressThenTheLineEdit();
  void keyWithoutCharacterSkipsOnKeyPress_data();
  void keyWithoutCharacterSkipsOnKeyPress();
  void inputMethodCommitIsTypedCharacterByCharacter_data();
  void inputMethodCommitIsTypedCharacterByCharacter();
  void boxHasNoLengthLimitOfItsOwn_data();
  void boxHasNoLengthLimitOfItsOwn();
  void enterInComboBoxAddsNoItem();
  void readOnlyBoxAndBoxWithoutHandlerTakeKeysDirectly();
  void textInOnePieceReachesOnChangeBeforeTheLineEdit_data();
  void textInOnePieceReachesOnChangeBeforeTheLineEdit();
  void middleClickPastesTheSelectionThroughTheBox_data();
  void middleClickPastesTheSelectionThroughTheBox();
  void setTextOverPendingTextRaisesChangeOnlyWhenItDiffers_data();
  void setTextOverPendingTextRaisesChangeOnlyWhenItDiffers();
  void operationDuringPendingTextCommitsItFirst_data();
  void operationDuringPendingTextCommitsItFirst();
  void committedPasteIsOneUndoStep_data();
  void committedPasteIsOneUndoStep();
  void dropFromOutsideGoesWhereItLands_data();
  void dropFromOutsideGoesWhereItLands();
  void readOnlyBoxTakesNoPasteAndNoDrop();
  void contextMenuEntriesActOnTheBox_data();
  void contextMenuEntriesActOnTheBox();
  void pasteOutsideCodePageReadsAsNoCp1251Byte_data();
  void pasteOutsideCodePageReadsAsNoCp1251Byte();

  void formWindowFollowsTemplate();
  void escapeLeavesFormOpen();
  void controlsFollowTemplate_data();
  void controlsFollowTemplate();
  void hintsShowOnlyWithShowHint();
  void labelSizesItselfAndNamesItsFocusControl();
  void tabOrderFollowsTabOrderWithinParents();
  void equalTabOrdersKeepTheOrderOfCreation();
  void controlsHaveAccessibleNamesAndDescriptions();
  void templateScaleIsTheScreensDensityOverTheTemplates();
  void buttonClickRaisesOnClickUnlessDisabled();
  void enabledIsTheControlsOwnFlag();
  void controlAndWidgetDieInEitherOrder();
  void parentFromAnotherWidgetSetIsRefused();
  void showInformationShowsEachLineBreakOnce_data();
  void showInformationShowsEachLineBreakOnce();

  void qtGetsOnlyTheProgramName();
  void canStartNeedsADisplay_data();
  void canStartNeedsADisplay();
  void localeDecSep_data();
  void localeDecSep();
  void decSepFollowsTheLocaleAtEveryCall();
  void endSignalCallsHandlerFromEventLoop_data();
  void endSignalCallsHandlerFromEventLoop();
  void runEndsWithZeroWhenMainWindowCloses();

 private:
  TCustomTextBox& Box(int Kind) const;
  QWidget* Widget(const TObject& Control) const;
  QLineEdit* Line(int Kind) const;
  void Deliver(int Route, int Kind, const QString& Units);
  QByteArrayList ChangeTexts() const;

  std::unique_ptr<TTestForm> Form;
  // What the boxes' handlers saw: each change's sender and text, each key's byte.
  std::vector<const TObject*> ChangeSenders;
  QByteArrayList Changes;
  // What the box's line edit itself held at each change.
  QStringList LineTexts;
  // Applied by every box's OnChange after recording the change.
  std::function<void(TCustomTextBox&)> ChangeRule;
  std::vector<const TObject*> KeySenders;
  QByteArray Keys;
  // Applied by every box's OnKeyPress after recording the key.
  std::function<void(char&)> KeyRule;
  std::vector<const TObject*> Clicks;
};

void TQtControlsTest::init() {
  Form = std::make_unique<TTestForm>(Application->WidgetSet(), true);
  for (TCustomTextBox* Each :
       {static_cast<TCustomTextBox*>(Form->Edit), static_cast<TCustomTextBox*>(Form->Combo),
        static_cast<TCustomTextBox*>(Form->ReadOnlyEdit)}) {
    Each->OnChange = [this](TObject* Sender) {
      auto& Changed = dynamic_cast<TCustomTextBox&>(*Sender);
      ChangeSenders.push_back(Sender);
      Changes.append(Bytes(Changed.Text()));
      LineTexts.append(LineOf(Changed)->text());
      if (ChangeRule) ChangeRule(Changed);
    };
    Each->OnKeyPress = [this](TObject* Sender, char& Key) {
      KeySenders.push_back(Sender);
      Keys.append(Key);
      if (KeyRule) KeyRule(Key);
    };
  }
  Form->Button->OnClick = [this](TObject* Sender) { Clicks.push_back(Sender); };
  Form->Show();
  QVERIFY(QTest::qWaitForWindowExposed(Widget(Form->Window())));
}

void TQtControlsTest::snapshotReadsAndWritesTheRealBox_data() {
  QTest::addColumn<int>("box");
  // A combo box keeps its change handler while it is written, so it sees the write.
  QTest::addColumn<int>("changesDuringWrite");
  QTest::newRow("edit") << int(EditBox) << 0;
  QTest::newRow("combo") << int(ComboBox) << 1;
}

void TQtControlsTest::snapshotReadsAndWritesTheRealBox() {
  QFETCH(int, box);
  QFETCH(int, changesDuringWrite);
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12,5");
  LineOf(Subject)->setSelection(2, 2);
  TFeildRec Rec;
  QVERIFY(ReadFeild(&Subject, Rec));
  QCOMPARE(Bytes(Rec.Text), QByteArray("12,5"));
  QCOMPARE(Bytes(Rec.SelText), QByteArray(",5"));
  QCOMPARE(Rec.SelStart, 2);
  QCOMPARE(Rec.SelLength, 2);
  QCOMPARE(Rec.Edit != nullptr, box == EditBox);
  QCOMPARE(Rec.Combo != nullptr, box == ComboBox);

  Subject.SetText("1,,5");
  Changes.clear();
  Rec.Text = "1,5";
  Rec.SelStart = 2;
  Rec.SelLength = 0;
  WriteFeild(Rec, true);
  QCOMPARE(Bytes(Subject.Text()), QByteArray("1,5"));
  QCOMPARE(LineOf(Subject)->cursorPosition(), 2);
  QCOMPARE(Changes.size(), changesDuringWrite);
  // The handler is back: the user's undo is a change like any other.
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Bytes(Subject.Text()), QByteArray("1,,5"));
  QCOMPARE(Changes.last(), QByteArray("1,,5"));
}

void TQtControlsTest::snapshotWriteWithoutUndoThenClearUndoLeavesNothingToUndo_data() {
  QTest::addColumn<int>("box");
  BoxRows("12a3 cleaned to 123");
}

void TQtControlsTest::snapshotWriteWithoutUndoThenClearUndoLeavesNothingToUndo() {
  QFETCH(int, box);
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12a3");
  TFeildRec Rec;
  QVERIFY(ReadFeild(&Subject, Rec));
  Rec.Text = "123";
  Rec.SelStart = 3;
  WriteFeild(Rec, false);
  ClearFeildUndo(&Subject);
  QVERIFY(!LineOf(Subject)->isUndoAvailable());
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Bytes(Subject.Text()), QByteArray("123"));
  QCOMPARE(LineOf(Subject)->cursorPosition(), 3);
}

void TQtControlsTest::selectFeildBringsTheCaretIntoTheText_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("correctedStart");
  BoxRows("before the text", -3, 0);
  BoxRows("past the end", 10, 4);
}

void TQtControlsTest::selectFeildBringsTheCaretIntoTheText() {
  QFETCH(int, box);
  QFETCH(int, selStart);
  QFETCH(int, correctedStart);
  TCustomTextBox& Subject = Box(box);
  Subject.SetText("12,5");
  Changes.clear();
  TFeildRec Rec;
  QVERIFY(ReadFeild(&Subject, Rec));
  Rec.SelStart = selStart;
  Rec.SelLength = 2;
  SelectFeild(Rec);
  QCOMPARE(Rec.SelStart, correctedStart);
  QCOMPARE(Rec.SelLength, 2);
  QCOMPARE(Subject.SelStart(), correctedStart);
  QCOMPARE(Subject.SelLength(), std::min(2, 4 - correctedStart));
  QCOMPARE(Changes.size(), 0);
}

void TQtControlsTest::cleanup() {
  Form.reset();
  ChangeSenders.clear();
  Changes.clear();
  LineTexts.clear();
  ChangeRule = nullptr;
  KeySenders.clear();
  Keys.clear();
  KeyRule = nullptr;
  Clicks.clear();
  Application->OnEndSession(nullptr);
  QGuiApplication::clipboard()->clear();
}

TCustomTextBox& TQtControlsTest::Box(int Kind) const {
  if (Kind == ComboBox) return *Form->Combo;
  return *Form->Edit;
}

QWidget* TQtControlsTest::Widget(const TObject& Control) const {
  return QtWidget(Control);
}

QLineEdit* TQtControlsTest::Line(int Kind) const {
  return LineOf(Box(Kind));
}

// Code page 1251

void TQtControlsTest::cp1251TableIsTheCodePage() {
  // Bytes 0x80 to 0xFF as the code page defines them; 0x98 is unassigned.
  const QString Upper = QString::fromUtf8(
      "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ"
      "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
  QCOMPARE(Upper.size(), 128);
  for (unsigned Byte = 0; Byte < 256; ++Byte) {
    const char16_t Expected = Byte < 0x80 ? char16_t(Byte) : Upper[Byte - 0x80].unicode();
    const auto Unit = Utf16FromCp1251(static_cast<unsigned char>(Byte));
    QVERIFY2(Unit == Expected, qPrintable(QStringLiteral("byte 0x%1").arg(Byte, 0, 16)));
    if (Byte != NoCp1251Byte) {
      QVERIFY2(Cp1251FromUtf16(Unit) == Byte,
               qPrintable(QStringLiteral("round trip of byte 0x%1").arg(Byte, 0, 16)));
    }
  }
  QCOMPARE(Cp1251FromUtf16(Utf16FromCp1251(NoCp1251Byte)), NoCp1251Byte);
}

void TQtControlsTest::cp1251GivesNoByteForUnitsOutsideIt_data() {
  QTest::addColumn<int>("unit");
  QTest::newRow("a with diaeresis") << 0xE4;
  QTest::newRow("lone high surrogate") << 0xD83D;
  QTest::newRow("lone low surrogate") << 0xDE00;
  QTest::newRow("C1 control U+0098") << 0x98;
  QTest::newRow("replacement character") << 0xFFFD;
  QTest::newRow("Greek Omega") << 0x3A9;
  QTest::newRow("Arabic decimal separator") << 0x66B;
  QTest::newRow("last unit") << 0xFFFF;
}

void TQtControlsTest::cp1251GivesNoByteForUnitsOutsideIt() {
  QFETCH(int, unit);
  QCOMPARE(Cp1251FromUtf16(static_cast<char16_t>(unit)), NoCp1251Byte);
  // And no unit but the 255 of the table has a byte.
  int WithByte = 0;
  for (unsigned Unit = 0; Unit <= 0xFFFF; ++Unit) {
    const unsigned char Byte = Cp1251FromUtf16(static_cast<char16_t>(Unit));
    if (Byte == NoCp1251Byte) continue;
    ++WithByte;
    QCOMPARE(unsigned(Utf16FromCp1251(Byte)), Unit);
  }
  QCOMPARE(WithByte, 255);
}

void TQtControlsTest::qtTextIsOneBytePerCodeUnit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("back");
  QTest::newRow("number") << "0,75" << QByteArray("0,75") << "0,75";
  QTest::newRow("Cyrillic") << QString::fromUtf8("Сб ё№") << QByteArray("\xD1\xE1 \xB8\xB9")
                            << QString::fromUtf8("Сб ё№");
  QTest::newRow("emoji is two units") << QString::fromUtf8("1😀2")
                                      << QByteArray(
                                             "1\x98\x98"
                                             "2")
                                      << QString::fromUtf8("1\uFFFD\uFFFD2");
  QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "5"
                                  << QByteArray(
                                         "\x98"
                                         "5")
                                  << QString::fromUtf8("\uFFFD5");
  QTest::newRow("a with diaeresis")
      << QString::fromUtf8("ä") << QByteArray("\x98") << QString::fromUtf8("\uFFFD");
  QTest::newRow("empty") << QString() << QByteArray() << QString();
}

void TQtControlsTest::qtTextIsOneBytePerCodeUnit() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, back);
  QCOMPARE(Bytes(Cp1251FromQString(text)), bytes);
  QCOMPARE(QStringFromCp1251(String(bytes)), back);
}

// The change event

// Selection and undo

void TQtControlsTest::selectionReads_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("selLength");
  QTest::addColumn<QByteArray>("selText");
  // The user's selection is made on "12,5"; a negative length selects backwards.
  BoxRows("caret after 12", 2, 0, 2, 0, QByteArray());
  BoxRows("caret at start", 0, 0, 0, 0, QByteArray());
  BoxRows("caret at end", 4, 0, 4, 0, QByteArray());
  BoxRows(",5 selected", 2, 2, 2, 2, QByteArray(",5"));
  BoxRows(",5 selected backwards", 4, -2, 2, 2, QByteArray(",5"));
  BoxRows("all selected", 0, 4, 0, 4, QByteArray("12,5"));
}

void TQtControlsTest::selectionReads() {
  QFETCH(int, box);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(int, selStart);
  QFETCH(int, selLength);
  QFETCH(QByteArray, selText);
  Box(box).SetText("12,5");
  if (length == 0) {
    Line(box)->setCursorPosition(start);
  } else {
    Line(box)->setSelection(start, length);
  }
  QCOMPARE(Box(box).SelStart(), selStart);
  QCOMPARE(Box(box).SelLength(), selLength);
  QCOMPARE(Bytes(Box(box).SelText()), selText);
}

// The key path

void TQtControlsTest::typedCharacterReachesOnKeyPressAsItsByte_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QByteArray>("keys");
  BoxRows("digit", QString("7"), 0, QByteArray("7"));
  BoxRows("Cyrillic b", QString::fromUtf8("б"), 0, QByteArray("\xE1"));
  BoxRows("Cyrillic capital Yo", QString::fromUtf8("Ё"), int(Qt::ShiftModifier),
          QByteArray("\xA8"));
  BoxRows("numero sign", QString::fromUtf8("№"), 0, QByteArray("\xB9"));
  BoxRows("a with diaeresis", QString::fromUtf8("ä"), 0, QByteArray("\x98"));
  BoxRows("emoji, one unit at a time", QString::fromUtf8("😀"), 0, QByteArray("\x98\x98"));
  // The line edit would insert a character typed with Alt: it is filtered like any other.
  BoxRows("Alt+5", QString("5"), int(Qt::AltModifier), QByteArray("5"));
  BoxRows("Alt+a", QString("a"), int(Qt::AltModifier), QByteArray("a"));
}

void TQtControlsTest::typedCharacterReachesOnKeyPressAsItsByte() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(int, modifiers);
  QFETCH(QByteArray, keys);
  QTest::sendKeyEvent(QTest::Click, Widget(Box(box)), Qt::Key_unknown, typed,
                      Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Keys, keys);
  for (const TObject* Sender : KeySenders) QCOMPARE(Sender, &Box(box));
  // A key left as it came inserts what was typed, even outside the code page.
  QCOMPARE(Line(box)->text(), typed);
}

void TQtControlsTest::keyLeftByOnKeyPressIsInserted_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<QByteArrayList>("changes");
  // The rule: "." becomes ",", "x" becomes code 0, "ю" becomes "б".
  BoxRows("replaced key", QByteArray(), 0, 0, QString("0.5"), QByteArray("0,5"),
          QByteArrayList{"0", "0,", "0,5"});
  BoxRows("replaced key over a selection", QByteArray("123"), 1, 1, QString("."), QByteArray("1,3"),
          QByteArrayList{"1,3"});
  BoxRows("replaced by Cyrillic", QByteArray(), 0, 0, QString::fromUtf8("ю"), QByteArray("\xE1"),
          QByteArrayList{"\xE1"});
  BoxRows("code 0 inserts nothing", QByteArray("12"), 2, 0, QString("x"), QByteArray("12"),
          QByteArrayList{});
  BoxRows("code 0 keeps the selection", QByteArray("123"), 0, 3, QString("x"), QByteArray("123"),
          QByteArrayList{});
  BoxRows("each key its own change", QByteArray("1"), 1, 0, QString("2x3"), QByteArray("123"),
          QByteArrayList{"12", "123"});
}

void TQtControlsTest::keyLeftByOnKeyPressIsInserted() {
  QFETCH(int, box);
  QFETCH(QByteArray, before);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QString, typed);
  QFETCH(QByteArray, after);
  QFETCH(QByteArrayList, changes);
  KeyRule = [](char& Key) {
    if (Key == '.') Key = ',';
    if (Key == 'x') Key = 0;
    if (Key == '\xFE') Key = '\xE1';
  };
  TCustomTextBox& Subject = Box(box);
  Subject.SetText(String(before));
  Subject.SetSelStart(start);
  Subject.SetSelLength(length);
  Changes.clear();
  for (const QChar Char : typed) TypeChars(Widget(Subject), Char);
  QCOMPARE(Bytes(Subject.Text()), after);
  QCOMPARE(Changes, changes);
  if (changes.isEmpty()) QCOMPARE(Subject.SelLength(), length);
}

void TQtControlsTest::controlCharacterPassesOnKeyPressThenTheLineEdit_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("zeroed");
  QTest::addColumn<QByteArray>("keys");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<int>("selLength");
  const int Ctrl = Qt::ControlModifier;
  BoxRows("Backspace", QString("12"), int(Qt::Key_Backspace), 0, false, QByteArray("12\b"),
          QByteArray("1"), 0);
  BoxRows("Backspace zeroed", QString("12"), int(Qt::Key_Backspace), 0, true, QByteArray("12\b"),
          QByteArray("12"), 0);
  BoxRows("Ctrl+Z", QString("12"), int(Qt::Key_Z), Ctrl, false, QByteArray("12\x1A"), QByteArray(),
          0);
  BoxRows("Ctrl+Z zeroed", QString("12"), int(Qt::Key_Z), Ctrl, true, QByteArray("12\x1A"),
          QByteArray("12"), 0);
  BoxRows("Ctrl+Shift+Z after Ctrl+Z", QString("12"), int(Qt::Key_Z), Ctrl | int(Qt::ShiftModifier),
          false, QByteArray("12\x1A\x1A"), QByteArray("12"), 0);
  BoxRows("Ctrl+A", QString("12"), int(Qt::Key_A), Ctrl, false, QByteArray("12\x01"),
          QByteArray("12"), 2);
  BoxRows("Enter", QString("12"), int(Qt::Key_Return), 0, false, QByteArray("12\r"),
          QByteArray("12"), 0);
}

void TQtControlsTest::controlCharacterPassesOnKeyPressThenTheLineEdit() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, zeroed);
  QFETCH(QByteArray, keys);
  QFETCH(QByteArray, after);
  QFETCH(int, selLength);
  QWidget* Target = Widget(Box(box));
  QTest::keyClicks(Target, typed);
  const auto Modifiers = Qt::KeyboardModifiers(modifiers);
  // Redo needs something undone first.
  if (Modifiers & Qt::ShiftModifier) QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier);
  KeyRule = [zeroed](char& Key) {
    if (zeroed) Key = 0;
  };
  QTest::keyClick(Target, Qt::Key(key), Modifiers);
  QCOMPARE(Keys, keys);
  QCOMPARE(Bytes(Box(box).Text()), after);
  QCOMPARE(Box(box).SelLength(), selLength);
}

void TQtControlsTest::keyWithoutCharacterSkipsOnKeyPress_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");  // what the platform plugin attaches to the event
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<int>("caret");
  // On "123" with the caret after "1".
  BoxRows("Left", int(Qt::Key_Left), 0, QString(), QByteArray("123"), 0);
  BoxRows("Right", int(Qt::Key_Right), 0, QString(), QByteArray("123"), 2);
  BoxRows("Home", int(Qt::Key_Home), 0, QString(), QByteArray("123"), 0);
  BoxRows("End", int(Qt::Key_End), 0, QString(), QByteArray("123"), 3);
  BoxRows("Delete", int(Qt::Key_Delete), 0, QString(), QByteArray("13"), 1);
  BoxRows("Delete as X11 sends it", int(Qt::Key_Delete), 0, QString(QChar(0x7F)), QByteArray("13"),
          1);
  BoxRows("F2", int(Qt::Key_F2), 0, QString(), QByteArray("123"), 1);
  BoxRows("Ctrl+5", int(Qt::Key_5), int(Qt::ControlModifier), QString("5"), QByteArray("123"), 1);
}

void TQtControlsTest::keyWithoutCharacterSkipsOnKeyPress() {
  QFETCH(int, box);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(QByteArray, after);
  QFETCH(int, caret);
  Box(box).SetText("123");
  Box(box).SetSelStart(1);
  QTest::sendKeyEvent(QTest::Click, Widget(Box(box)), Qt::Key(key), text,
                      Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Keys, QByteArray());
  QCOMPARE(Bytes(Box(box).Text()), after);
  QCOMPARE(Box(box).SelStart(), caret);
}

void TQtControlsTest::inputMethodCommitIsTypedCharacterByCharacter_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("commit");
  QTest::addColumn<int>("replaceFrom");  // relative to the caret, which is at the end
  QTest::addColumn<int>("replaceLength");
  QTest::addColumn<QByteArray>("keys");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<QByteArrayList>("changes");
  // On "12"; the rule zeroes "x".
  BoxRows("one character", QString::fromUtf8("б"), 0, 0, QByteArray("\xE1"), QByteArray("12\xE1"),
          QByteArrayList{"12\xE1"});
  BoxRows("one zeroed character", QString("x"), 0, 0, QByteArray("x"), QByteArray("12"),
          QByteArrayList{});
  BoxRows("one character replacing the last", QString("5"), -1, 1, QByteArray("5"),
          QByteArray("15"), QByteArrayList{"1", "15"});
  // Several characters go through OnKeyPress one by one, each a change of its own.
  BoxRows("Cyrillic and digit", QString::fromUtf8("б1"), 0, 0,
          QByteArray("\xE1"
                     "1"),
          QByteArray("12\xE1"
                     "1"),
          QByteArrayList{"12\xE1",
                         "12\xE1"
                         "1"});
  BoxRows("several with one the rule zeroes", QString("3x4"), 0, 0, QByteArray("3x4"),
          QByteArray("1234"), QByteArrayList{"123", "1234"});
  BoxRows("several replacing the last", QString("56"), -1, 1, QByteArray("56"), QByteArray("156"),
          QByteArrayList{"1", "15", "156"});
}

void TQtControlsTest::inputMethodCommitIsTypedCharacterByCharacter() {
  QFETCH(int, box);
  QFETCH(QString, commit);
  QFETCH(int, replaceFrom);
  QFETCH(int, replaceLength);
  QFETCH(QByteArray, keys);
  QFETCH(QByteArray, after);
  QFETCH(QByteArrayList, changes);
  Box(box).SetText("12");
  Changes.clear();
  KeyRule = [](char& Key) {
    if (Key == 'x') Key = 0;
  };
  QInputMethodEvent Event;
  Event.setCommitString(commit, replaceFrom, replaceLength);
  QApplication::sendEvent(Widget(Box(box)), &Event);
  QCOMPARE(Keys, keys);
  QCOMPARE(Bytes(Box(box).Text()), after);
  QCOMPARE(Changes, changes);
}

void TQtControlsTest::boxHasNoLengthLimitOfItsOwn_data() {
  QTest::addColumn<int>("box");
  BoxRows("40000 characters");
}

void TQtControlsTest::boxHasNoLengthLimitOfItsOwn() {
  QFETCH(int, box);
  const std::string Long(40000, '1');
  Box(box).SetText(Long);
  QCOMPARE(Box(box).Text().size(), Long.size());
  QGuiApplication::clipboard()->setText(QString(40000, QChar('2')));
  QTest::keyClick(Widget(Box(box)), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Box(box).Text().size(), 2 * Long.size());
}

void TQtControlsTest::readOnlyBoxAndBoxWithoutHandlerTakeKeysDirectly() {
  QTest::keyClicks(Widget(*Form->ReadOnlyEdit), "12");
  QCOMPARE(Keys, QByteArray());
  QCOMPARE(Bytes(Form->ReadOnlyEdit->Text()), QByteArray());
  Form->Edit->OnKeyPress = nullptr;
  QTest::keyClicks(Widget(*Form->Edit), "1a");
  QCOMPARE(Keys, QByteArray());
  QCOMPARE(Bytes(Form->Edit->Text()), QByteArray("1a"));
  QCOMPARE(Changes, (QByteArrayList{"1", "1a"}));
}

void TQtControlsTest::enterInComboBoxAddsNoItem() {
  auto* Combo = qobject_cast<QComboBox*>(Widget(*Form->Combo));
  QTest::keyClicks(Combo, "0,5");
  QTest::keyClick(Combo, Qt::Key_Return);
  QCOMPARE(Combo->count(), 0);
  QCOMPARE(Bytes(Form->Combo->Text()), QByteArray("0,5"));
}

// Sends Units to the box of Kind by Route: a paste at the caret, a drop at the end of the
// text.
void TQtControlsTest::Deliver(int Route, int Kind, const QString& Units) {
  QLineEdit* Target = Line(Kind);
  QGuiApplication::clipboard()->setText(Units);
  switch (Route) {
    case CtrlV:
      QTest::keyClick(Widget(Box(Kind)), Qt::Key_V, Qt::ControlModifier);
      break;
    case ShiftInsert:
      QTest::keyClick(Widget(Box(Kind)), Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case ContextMenuPaste: {
      QContextMenuEvent Event(QContextMenuEvent::Mouse, EndOf(Target),
                              Target->mapToGlobal(EndOf(Target)));
      QApplication::sendEvent(Target, &Event);
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(Menu);
      // Paste picked by its accelerator key, as the user may: "P" in English, "С" in Russian.
      const QString Paste = Caption(TMenuEntry::Paste);
      TypeChars(Menu, Paste.at(Paste.indexOf('&') + 1).toLower());
      QVERIFY(!Menu->isVisible());
      break;
    }
    case DropFromOutside:
      QVERIFY(DropOn(Target, Units, EndOf(Target)));
      break;
  }
}

void TQtControlsTest::textInOnePieceReachesOnChangeBeforeTheLineEdit_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("route");
  BoxRows("Ctrl+V", int(CtrlV));
  BoxRows("Shift+Insert", int(ShiftInsert));
  BoxRows("context menu's Paste", int(ContextMenuPaste));
  BoxRows("drop from outside", int(DropFromOutside));
}

void TQtControlsTest::textInOnePieceReachesOnChangeBeforeTheLineEdit() {
  QFETCH(int, box);
  QFETCH(int, route);
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12");
  Changes.clear();
  LineTexts.clear();
  ChangeSenders.clear();
  struct {
    int SelStart = -1;
    int SelLength = -1;
    QByteArray SelText{"unread"};
  } Seen;
  ChangeRule = [&Seen](TCustomTextBox& Changed) {
    Seen = {Changed.SelStart(), Changed.SelLength(), Bytes(Changed.SelText())};
  };
  const QString Arriving = QString::fromUtf8("3б😀");
  Deliver(route, box, Arriving);
  if (QTest::currentTestFailed()) return;
  // One change that read the whole new text, the caret after what arrived, while the
  // line edit still held the old text.
  QCOMPARE(Changes, QByteArrayList{"123\xE1\x98\x98"});
  QCOMPARE(ChangeSenders.front(), &Subject);
  QCOMPARE(LineTexts, QStringList{"12"});
  QCOMPARE(Seen.SelStart, 6);
  QCOMPARE(Seen.SelLength, 0);
  QCOMPARE(Seen.SelText, QByteArray());
  // The handler left it: the line edit took it, characters outside the code page too,
  // as one step of the user's undo.
  QCOMPARE(Line(box)->text(), "12" + Arriving);
  QCOMPARE(Subject.SelStart(), 6);
  ChangeRule = nullptr;
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Line(box)->text(), QStringLiteral("12"));
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Line(box)->text(), "12" + Arriving);
  QCOMPARE(Changes.size(), 3);
}

void TQtControlsTest::middleClickPastesTheSelectionThroughTheBox_data() {
  QTest::addColumn<int>("box");
  BoxRows("at the end");
}

void TQtControlsTest::middleClickPastesTheSelectionThroughTheBox() {
  QFETCH(int, box);
  QClipboard* Clipboard = QGuiApplication::clipboard();
  if (!Clipboard->supportsSelection()) QSKIP("this platform has no selection to paste (X11 has)");
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12");
  Clipboard->setText(QString::fromUtf8("3б😀"), QClipboard::Selection);
  Changes.clear();
  LineTexts.clear();
  QTest::mouseClick(Line(box), Qt::MiddleButton, Qt::NoModifier, EndOf(Line(box)));
  // The change came while the line edit still held the old text, as for Ctrl+V.
  QCOMPARE(Changes, QByteArrayList{"123\xE1\x98\x98"});
  QCOMPARE(LineTexts, QStringList{"12"});
  QCOMPARE(Line(box)->text(), QString::fromUtf8("123б😀"));
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Line(box)->text(), QStringLiteral("12"));
}

void TQtControlsTest::setTextOverPendingTextRaisesChangeOnlyWhenItDiffers_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QByteArray>("written");
  QTest::addColumn<QByteArrayList>("changes");
  QTest::addColumn<QStringList>("lineSignals");  // the line edit's own textChanged
  // "3a" pasted at the end of "12": the handler writes over the pending "123a".
  BoxRows("another text", QByteArray("123"), QByteArrayList{"123a", "123"}, QStringList{"123"});
  BoxRows("the line edit's own text", QByteArray("12"), QByteArrayList{"123a", "12"},
          QStringList{});
  BoxRows("the pending text", QByteArray("123a"), QByteArrayList{"123a"}, QStringList{"123a"});
}

void TQtControlsTest::setTextOverPendingTextRaisesChangeOnlyWhenItDiffers() {
  QFETCH(int, box);
  QFETCH(QByteArray, written);
  QFETCH(QByteArrayList, changes);
  QFETCH(QStringList, lineSignals);
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12");
  Changes.clear();
  bool Written = false;
  ChangeRule = [&Written, &written](TCustomTextBox& Changed) {
    if (Written) return;
    Written = true;
    Changed.SetText(String(written));
  };
  QSignalSpy LineSignals(Line(box), &QLineEdit::textChanged);
  QGuiApplication::clipboard()->setText("3a");
  QTest::keyClick(Widget(Subject), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Changes, changes);
  QStringList Signalled;
  for (const QList<QVariant>& Arguments : LineSignals) Signalled << Arguments.at(0).toString();
  QCOMPARE(Signalled, lineSignals);
  QCOMPARE(Bytes(Subject.Text()), written);
  // As after any SetText: the caret at the end and nothing left to undo.
  QCOMPARE(Subject.SelStart(), written.size());
  QVERIFY(!Line(box)->isUndoAvailable());
}

// What a change handler does to the box while a paste is pending.
enum TPendingOperation { SelectFrom1, SelectAll, ReplaceSel, ClearUndo, TypeKey };

void TQtControlsTest::operationDuringPendingTextCommitsItFirst_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("operation");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("selLength");
  QTest::addColumn<QByteArrayList>("changes");
  QTest::addColumn<QByteArray>("undone");  // after one undo
  // "34" pasted at the end of "12": "1234" is pending.
  BoxRows("selection start, then length", int(SelectFrom1), QByteArray("1234"), 1, 2,
          QByteArrayList{"1234"}, QByteArray("12"));
  BoxRows("select all", int(SelectAll), QByteArray("1234"), 0, 4, QByteArrayList{"1234"},
          QByteArray("12"));
  BoxRows("undoable replace", int(ReplaceSel), QByteArray("12349"), 5, 0,
          QByteArrayList{"1234", "12349"}, QByteArray("1234"));
  BoxRows("clear undo", int(ClearUndo), QByteArray("1234"), 4, 0, QByteArrayList{"1234"},
          QByteArray("1234"));
  BoxRows("a key typed from an event loop of the handler's", int(TypeKey), QByteArray("12345"), 5,
          0, QByteArrayList{"1234", "12345"}, QByteArray("1234"));
}

void TQtControlsTest::operationDuringPendingTextCommitsItFirst() {
  QFETCH(int, box);
  QFETCH(int, operation);
  QFETCH(QByteArray, after);
  QFETCH(int, selStart);
  QFETCH(int, selLength);
  QFETCH(QByteArrayList, changes);
  QFETCH(QByteArray, undone);
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12");
  Changes.clear();
  bool Operated = false;
  ChangeRule = [&Operated, operation](TCustomTextBox& Changed) {
    if (Operated) return;
    Operated = true;
    switch (operation) {
      case SelectFrom1:
        Changed.SetSelStart(1);
        Changed.SetSelLength(2);
        break;
      case SelectAll:
        Changed.SelectAll();
        break;
      case ReplaceSel:
        Changed.ReplaceSelUndoable("9");
        break;
      case ClearUndo:
        Changed.ClearUndo();
        break;
      default:
        QTest::keyClick(LineOf(Changed), Qt::Key_5);
    }
  };
  QGuiApplication::clipboard()->setText("34");
  QTest::keyClick(Widget(Subject), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Changes, changes);
  QCOMPARE(Bytes(Subject.Text()), after);
  QCOMPARE(Subject.SelStart(), selStart);
  QCOMPARE(Subject.SelLength(), selLength);
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Bytes(Subject.Text()), undone);
}

void TQtControlsTest::committedPasteIsOneUndoStep_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("start");  // the selection the user makes before the paste
  QTest::addColumn<int>("length");
  QTest::addColumn<bool>("deleted");  // the selection deleted before the paste
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("typedAfter");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QStringList>("undone");  // after each undo in turn
  BoxRows("at the caret right after typing", QString("12"), 2, 0, false, QString("34"), QString(),
          QString("1234"), QStringList{"12", ""});
  BoxRows("over a selection", QString("123"), 1, 1, false, QString("45"), QString(),
          QString("1453"), QStringList{"123", ""});
  BoxRows("into a text just deleted", QString("12"), 0, 2, true, QString("34"), QString(),
          QString("34"), QStringList{"", "12"});
  BoxRows("typed right after it", QString("12"), 2, 0, false, QString("34"), QString("5"),
          QString("12345"), QStringList{"1234", "12", ""});
}

void TQtControlsTest::committedPasteIsOneUndoStep() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(bool, deleted);
  QFETCH(QString, pasted);
  QFETCH(QString, typedAfter);
  QFETCH(QString, after);
  QFETCH(QStringList, undone);
  QWidget* Target = Widget(Box(box));
  QTest::keyClicks(Target, typed);
  Line(box)->setSelection(start, length);
  if (deleted) QTest::keyClick(Target, Qt::Key_Delete);
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(Target, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(Target, typedAfter);
  QCOMPARE(Line(box)->text(), after);
  for (const QString& Undone : undone) {
    QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Line(box)->text(), Undone);
  }
  for (int Step = 0; Step < undone.size(); ++Step) {
    QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }
  QCOMPARE(Line(box)->text(), after);
}

void TQtControlsTest::dropFromOutsideGoesWhereItLands_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<bool>("atEnd");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<int>("caret");
  // "45" dropped on "123" with "2" selected: the selection stays in the text.
  BoxRows("in front", false, QByteArray("45123"), 2);
  BoxRows("at the end", true, QByteArray("12345"), 5);
}

void TQtControlsTest::dropFromOutsideGoesWhereItLands() {
  QFETCH(int, box);
  QFETCH(bool, atEnd);
  QFETCH(QByteArray, after);
  QFETCH(int, caret);
  TCustomTextBox& Subject = Box(box);
  Subject.SetText("123");
  Line(box)->setSelection(1, 1);
  Changes.clear();
  const QPoint At = atEnd ? EndOf(Line(box)) : QPoint(1, Line(box)->rect().center().y());
  QVERIFY(DropOn(Line(box), "45", At));
  QCOMPARE(Changes, QByteArrayList{after});
  QCOMPARE(LineTexts.back(), QStringLiteral("123"));
  QCOMPARE(Bytes(Subject.Text()), after);
  QCOMPARE(Subject.SelStart(), caret);
  QCOMPARE(Subject.SelLength(), 0);
  QTest::keyClick(Widget(Subject), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Bytes(Subject.Text()), QByteArray("123"));
}

void TQtControlsTest::readOnlyBoxTakesNoPasteAndNoDrop() {
  QLineEdit* ReadOnly = LineOf(*Form->ReadOnlyEdit);
  QGuiApplication::clipboard()->setText("45");
  QTest::keyClick(ReadOnly, Qt::Key_V, Qt::ControlModifier);
  QVERIFY(!DropOn(ReadOnly, "45", EndOf(ReadOnly)));
  QContextMenuEvent Click(QContextMenuEvent::Mouse, EndOf(ReadOnly),
                          ReadOnly->mapToGlobal(EndOf(ReadOnly)));
  QApplication::sendEvent(ReadOnly, &Click);
  auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(Menu);
  QCOMPARE(MenuEntries(*Menu),
           QStringList({"-" + Caption(TMenuEntry::Undo), "-" + Caption(TMenuEntry::Redo), "",
                        "-" + Caption(TMenuEntry::Cut), "-" + Caption(TMenuEntry::Copy),
                        "-" + Caption(TMenuEntry::Paste), "-" + Caption(TMenuEntry::Delete), "",
                        "-" + Caption(TMenuEntry::SelectAll)}));
  Menu->close();
  QCOMPARE(ReadOnly->text(), QString());
  QCOMPARE(Changes, QByteArrayList{});
}

void TQtControlsTest::contextMenuEntriesActOnTheBox_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("entry");  // the index of the entry chosen
  QTest::addColumn<QByteArray>("after");
  // On "12,5" typed, then the user's selection of "2,", the clipboard holding "7".
  BoxRows("undo", 0, QByteArray());
  BoxRows("cut", 3, QByteArray("15"));
  BoxRows("paste", 5, QByteArray("175"));
  BoxRows("delete", 6, QByteArray("15"));
}

void TQtControlsTest::contextMenuEntriesActOnTheBox() {
  QFETCH(int, box);
  QFETCH(int, entry);
  QFETCH(QByteArray, after);
  TCustomTextBox& Subject = Box(box);
  QTest::keyClicks(Widget(Subject), "12,5");
  Line(box)->setSelection(1, 2);
  QGuiApplication::clipboard()->setText("7");
  QMenu* Menu = OpenContextMenu(Line(box));
  QVERIFY(Menu);
  QCOMPARE(MenuEntries(*Menu),
           QStringList({"+" + Caption(TMenuEntry::Undo), "-" + Caption(TMenuEntry::Redo), "",
                        "+" + Caption(TMenuEntry::Cut), "+" + Caption(TMenuEntry::Copy),
                        "+" + Caption(TMenuEntry::Paste), "+" + Caption(TMenuEntry::Delete), "",
                        "+" + Caption(TMenuEntry::SelectAll)}));
  Changes.clear();
  Menu->actions().at(entry)->trigger();
  Menu->close();
  QCOMPARE(Bytes(Subject.Text()), after);
  QCOMPARE(Changes, QByteArrayList{after});
  // Whatever the entry did is one step of the box's own undo, which the menu offers next.
  Menu = OpenContextMenu(Line(box));
  QVERIFY(Menu);
  QCOMPARE(MenuEntries(*Menu).mid(0, 2),
           QStringList({(entry == 0 ? "-" : "+") + Caption(TMenuEntry::Undo),
                        (entry == 0 ? "+" : "-") + Caption(TMenuEntry::Redo)}));
  Menu->close();
}

void TQtControlsTest::pasteOutsideCodePageReadsAsNoCp1251Byte_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QByteArray>("text");
  BoxRows("emoji", QString::fromUtf8("1😀2"),
          QByteArray("1\x98\x98"
                     "2"));
  BoxRows("lone surrogate", QString("1") + QChar(0xDC00) + "2",
          QByteArray("1\x98"
                     "2"));
  BoxRows("a with diaeresis", QString::fromUtf8("1ä2"),
          QByteArray("1\x98"
                     "2"));
}

void TQtControlsTest::pasteOutsideCodePageReadsAsNoCp1251Byte() {
  QFETCH(int, box);
  QFETCH(QString, pasted);
  QFETCH(QByteArray, text);
  TCustomTextBox& Subject = Box(box);
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(Widget(Subject), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Changes, QByteArrayList{text});
  // Positions count code units on both sides.
  Subject.SetSelStart(1);
  Subject.SetSelLength(static_cast<int>(text.size()) - 2);
  QCOMPARE(Bytes(Subject.SelText()), text.mid(1, text.size() - 2));
  Subject.ReplaceSelUndoable("5");
  QCOMPARE(Bytes(Subject.Text()), QByteArray("152"));
}

// Form window and controls

void TQtControlsTest::formWindowFollowsTemplate() {
  QWidget* Window = Widget(Form->Window());
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), OffscreenDpi);
  QCOMPARE(Window->objectName(), QString("TestForm"));
  QCOMPARE(Window->windowTitle(), QString::fromUtf8("Проба"));
  QVERIFY(Window->isWindow());
  QVERIFY(!qobject_cast<QDialog*>(Window));
  // 400 x 359 at 60, 40 and 120 pixels per inch, on a screen of 96.
  const QSize Client(320, 287);
  QCOMPARE(Window->size(), Client);
  QCOMPARE(Window->minimumSize(), Client);
  QCOMPARE(Window->maximumSize(), Client);
  QCOMPARE(Window->pos(), QPoint(48, 32));
  const Qt::WindowFlags Flags = Window->windowFlags();
  QVERIFY(Flags & Qt::WindowTitleHint);
  QVERIFY(Flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(Flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(Window->font().pixelSize(), 10);
  // Whatever font stands in for the designed one draws Cyrillic itself.
  for (const QChar Letter : QString::fromUtf8("ЖжЁё№")) {
    QVERIFY2(QFontMetrics(Window->font()).inFont(Letter), qPrintable(QString(Letter)));
  }
}

void TQtControlsTest::escapeLeavesFormOpen() {
  QWidget* Window = Widget(Form->Window());
  QTest::keyClick(Widget(*Form->Edit), Qt::Key_Escape);
  QTest::keyClick(Window, Qt::Key_Escape);
  QVERIFY(Window->isVisible());
  QCOMPARE(Keys, QByteArray("\x1B"));
}

void TQtControlsTest::controlsFollowTemplate_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // on the screen of 96 pixels per inch
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("handPoint");
  QTest::addColumn<bool>("focus");
  QTest::newRow("Group") << "Group" << QRect(13, 13, 289, 192) << QString() << false << false;
  QTest::newRow("Edit") << "Edit" << QRect(13, 38, 122, 19) << QStringFromCp1251(EditRow.Hint)
                        << false << true;
  QTest::newRow("Combo") << "Combo" << QRect(154, 38, 122, 19) << QString() << false << true;
  QTest::newRow("ReadOnlyEdit") << "ReadOnlyEdit" << QRect(13, 77, 122, 19) << QString() << false
                                << true;
  QTest::newRow("Button") << "Button" << QRect(198, 243, 103, 26)
                          << QStringFromCp1251(ButtonRow.Hint) << true << true;
}

void TQtControlsTest::controlsFollowTemplate() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, hint);
  QFETCH(bool, handPoint);
  QFETCH(bool, focus);
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), OffscreenDpi);
  QWidget* Control = QtChild(*Form, name.toStdString());
  QVERIFY(Control);
  QCOMPARE(Control->geometry(), geometry);
  QCOMPARE(Control->toolTip(), hint);
  QCOMPARE(Control->cursor().shape() == Qt::PointingHandCursor, handPoint);
  QCOMPARE(bool(Control->focusPolicy() & Qt::TabFocus), focus);
  QVERIFY(Control->isVisible());
}

void TQtControlsTest::hintsShowOnlyWithShowHint() {
  TTestForm Hintless(Application->WidgetSet(), false);
  QCOMPARE(QtChild(*Form, "Edit")->toolTip(), QStringFromCp1251(EditRow.Hint));
  QCOMPARE(QtChild(Hintless, "Edit")->toolTip(), QString());
  QCOMPARE(QtChild(Hintless, "Button")->toolTip(), QString());
}

void TQtControlsTest::labelSizesItselfAndNamesItsFocusControl() {
  auto* Label = QtChild<QLabel>(*Form, "Label");
  QVERIFY(Label);
  QCOMPARE(Label->text(), QString::fromUtf8("Скорость, в долях С"));
  QCOMPARE(Label->pos(), QPoint(13, 19));
  QCOMPARE(Label->size(), Label->sizeHint());
  QCOMPARE(Label->buddy(), Widget(*Form->Edit));
  QCOMPARE(Label->focusPolicy(), Qt::NoFocus);
  auto* Group = QtChild<QGroupBox>(*Form, "Group");
  QCOMPARE(Group->title(), QString::fromUtf8("Группа полей"));
  QCOMPARE(Label->parentWidget(), Group);
}

void TQtControlsTest::tabOrderFollowsTabOrderWithinParents() {
  QWidget* Window = Widget(Form->Window());
  Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window));
  const std::vector<QWidget*> Order = {Widget(*Form->Button), Widget(*Form->Combo),
                                       Widget(*Form->Edit), Widget(*Form->ReadOnlyEdit)};
  QCOMPARE(QApplication::focusWidget(), Order[0]);
  for (std::size_t I = 1; I < Order.size(); ++I) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == Order[I], qPrintable(Order[I]->objectName()));
  }
  // A disabled control is passed over.
  Form->Edit->SetEnabled(false);
  Widget(*Form->Combo)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Widget(*Form->ReadOnlyEdit));
}

void TQtControlsTest::equalTabOrdersKeepTheOrderOfCreation() {
  // More controls than a sort does by insertion, so only a stable one keeps the order.
  constexpr int Count = 40;
  TForm Crowded(Application->WidgetSet(), FormRow(false));
  std::vector<std::unique_ptr<TEdit>> Edits;
  for (int I = 0; I < Count; ++I) {
    TControlTemplate Row = EditRow;
    Row.Name = "Edit" + std::to_string(I);
    Row.TabOrder = I % 2 == 0 ? 0 : 1;  // the even ones first, each half as made
    Edits.push_back(Application->WidgetSet().NewEdit(Crowded.Window(), Row));
  }
  Crowded.Show();
  QWidget* Window = QtWidget(Crowded.Window());
  Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window));
  QStringList Order;
  for (int I = 0; I < Count; ++I) {
    Order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QStringList Expected;
  for (int I = 0; I < Count; I += 2) Expected << QStringLiteral("Edit%1").arg(I);
  for (int I = 1; I < Count; I += 2) Expected << QStringLiteral("Edit%1").arg(I);
  QCOMPARE(Order, Expected);
  Edits.clear();
}

void TQtControlsTest::controlsHaveAccessibleNamesAndDescriptions() {
  const struct {
    const TObject& Control;
    const char* Name;
    const char* Description;
  } Rows[] = {
      // An edit box is named after its label; a hint describes, else the description.
      {*Form->Edit, "Скорость, в долях С", "Укажите скорость"},
      {*Form->Combo, "", "Выбор скорости"},
      {*Form->Button, "О программе", "Показывает справку"},
      {*Form->Group, "Группа полей", ""},
      {*Form->Label, "Скорость, в долях С", ""},
  };
  for (const auto& Row : Rows) {
    QWidget* Control = QtWidget(Row.Control);
    QCOMPARE(Control->accessibleName(), QString::fromUtf8(Row.Name));
    QCOMPARE(Control->accessibleDescription(), QString::fromUtf8(Row.Description));
  }
}

void TQtControlsTest::templateScaleIsTheScreensDensityOverTheTemplates() {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  QCOMPARE(Screen->logicalDotsPerInch(), OffscreenDpi);
  QCOMPARE(TemplateScale(Screen, 120), 0.8);
  QCOMPARE(TemplateScale(Screen, 96), 1.0);
  QCOMPARE(TemplateScale(Screen, 0), 1.0);
  QCOMPARE(TemplateScale(Screen, -120), 1.0);
  QCOMPARE(TemplateScale(nullptr, 120), 1.0);
  // A template of no density is laid out as designed.
  TFormTemplate Row = FormRow(false);
  Row.PixelsPerInch = 0;
  TForm Undesigned(Application->WidgetSet(), Row);
  QCOMPARE(QtWidget(Undesigned.Window())->size(), QSize(400, 359));
}

void TQtControlsTest::buttonClickRaisesOnClickUnlessDisabled() {
  auto* Button = qobject_cast<QPushButton*>(Widget(*Form->Button));
  QVERIFY(Button);
  QCOMPARE(Button->text(), QString::fromUtf8("О программе"));
  QVERIFY(!Button->isDefault());
  QVERIFY(!Button->autoDefault());
  QTest::mouseClick(Button, Qt::LeftButton);
  QCOMPARE(Clicks, std::vector<const TObject*>{Form->Button});
  // Enter in an edit box clicks nothing.
  QTest::keyClick(Widget(*Form->Edit), Qt::Key_Return);
  QCOMPARE(Clicks.size(), std::size_t(1));
  // Enter, keypad Enter and Space on the focused button click it; Ctrl+Enter does not.
  Button->setFocus();
  QTest::keyClick(Button, Qt::Key_Return);
  QTest::keyClick(Button, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(Button, Qt::Key_Space);
  QTest::keyClick(Button, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(Clicks.size(), std::size_t(4));
  Form->Button->SetEnabled(false);
  QVERIFY(!Form->Button->Enabled());
  QTest::mouseClick(Button, Qt::LeftButton);
  QTest::keyClick(Button, Qt::Key_Return);
  Form->Button->Click();
  QCOMPARE(Clicks.size(), std::size_t(4));
}

void TQtControlsTest::enabledIsTheControlsOwnFlag() {
  Form->Group->SetEnabled(false);
  QVERIFY(!Form->Group->Enabled());
  QVERIFY(Form->Edit->Enabled());
  QVERIFY(!Widget(*Form->Edit)->isEnabled());
  Form->Edit->SetEnabled(false);
  Form->Group->SetEnabled(true);
  QVERIFY(!Form->Edit->Enabled());
  QVERIFY(!Widget(*Form->Edit)->isEnabled());
}

void TQtControlsTest::controlAndWidgetDieInEitherOrder() {
  TWidgetSet& Widgets = Application->WidgetSet();
  TControlTemplate Row = EditRow;
  Row.Name = "Spare";
  // The control first: its widget goes with it.
  std::unique_ptr<TComboBox> Combo = Widgets.NewComboBox(Form->Window(), Row);
  QPointer<QWidget> ComboWidget = Widget(*Combo);
  QPointer<QLineEdit> ComboLine = qobject_cast<QComboBox*>(ComboWidget.data())->lineEdit();
  Combo.reset();
  QVERIFY(ComboWidget.isNull());
  QVERIFY(ComboLine.isNull());
  // The widget first: the control is left without one, and can still be destroyed.
  for (const bool AsCombo : {false, true}) {
    std::unique_ptr<TCustomTextBox> Box;
    if (AsCombo) {
      Box = Widgets.NewComboBox(Form->Window(), Row);
    } else {
      Box = Widgets.NewEdit(Form->Window(), Row);
    }
    delete Widget(*Box);
    QCOMPARE(Widget(*Box), nullptr);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Box->Text());
    Box.reset();
  }
  // A form whose window Qt took away still tears down.
  auto Orphan = std::make_unique<TTestForm>(Widgets, true);
  delete Widget(Orphan->Window());
  QCOMPARE(Widget(*Orphan->Edit), nullptr);
  Orphan.reset();
}

void TQtControlsTest::parentFromAnotherWidgetSetIsRefused() {
  TMemFormWindow Foreign(FormRow(true));
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                           Application->WidgetSet().NewEdit(Foreign, EditRow));
  QCOMPARE(QtWidget(Foreign), nullptr);
}

void TQtControlsTest::showInformationShowsEachLineBreakOnce_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("LF CR") << QByteArray("a\n\rb") << "a\nb";
  QTest::newRow("CR LF") << QByteArray("a\r\nb") << "a\nb";
  QTest::newRow("LF") << QByteArray("a\nb") << "a\nb";
  QTest::newRow("CR") << QByteArray("a\rb") << "a\nb";
  QTest::newRow("LF CR LF CR") << QByteArray("a\n\r\n\rb") << "a\n\nb";
  QTest::newRow("CR LF CR LF") << QByteArray("a\r\n\r\nb") << "a\n\nb";
  QTest::newRow("LF LF") << QByteArray("a\n\nb") << "a\n\nb";
  QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << "a\n\nb";
  QTest::newRow("LF CR CR LF") << QByteArray("a\n\r\r\nb") << "a\n\nb";
  QTest::newRow("break at the end") << QByteArray("a\n\r") << "a\n";
  QTest::newRow("Cyrillic and quotes")
      << QByteArray("\xD1\xE0\xE9\xF2 \"0,75\".") << QString::fromUtf8("Сайт \"0,75\".");
  QTest::newRow("markup stays text") << QByteArray("<b>1</b>") << "<b>1</b>";
}

void TQtControlsTest::showInformationShowsEachLineBreakOnce() {
  QFETCH(QByteArray, text);
  QFETCH(QString, shown);
  QWidget* Window = Widget(Form->Window());
  Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window));
  struct {
    bool Answered = false;
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    qsizetype Buttons = 0;
    QMessageBox::StandardButtons Standard;
    const QWidget* Parent = nullptr;
    bool Modal = false;
  } Seen;
  AnswerMessageBox([&Seen](const QMessageBox& Box) {
    Seen = {true,         Box.text(),           Box.textFormat(),      Box.windowTitle(),
            Box.icon(),   Box.buttons().size(), Box.standardButtons(), Box.parentWidget(),
            Box.isModal()};
  });
  Application->WidgetSet().ShowInformation(String(text));
  QVERIFY(Seen.Answered);
  QCOMPARE(Seen.Text, shown);
  QCOMPARE(Seen.Format, Qt::PlainText);
  QCOMPARE(Seen.Title, QString::fromUtf8("Информация"));
  QCOMPARE(Seen.Icon, QMessageBox::Information);
  QCOMPARE(Seen.Buttons, 1);
  QCOMPARE(Seen.Standard, QMessageBox::Ok);
  QCOMPARE(Seen.Parent, Window);
  QVERIFY(Seen.Modal);
}

// The application object

void TQtControlsTest::qtGetsOnlyTheProgramName() {
  QCOMPARE(QCoreApplication::arguments(), QStringList{"QtControlsTest"});
}

void TQtControlsTest::canStartNeedsADisplay_data() {
  QTest::addColumn<QByteArray>("platform");  // empty: unset
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("wayland");
  QTest::addColumn<bool>("canStart");
  QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << false;
  QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << true;
  QTest::newRow("Wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0") << true;
  QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray() << true;
}

void TQtControlsTest::canStartNeedsADisplay() {
  QFETCH(QByteArray, platform);
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, wayland);
  QFETCH(bool, canStart);
  const TEnvironmentGuard Guard({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
  const auto Set = [](const char* Name, const QByteArray& Value) {
    if (Value.isEmpty()) {
      qunsetenv(Name);
    } else {
      qputenv(Name, Value);
    }
  };
  Set("QT_QPA_PLATFORM", platform);
  Set("DISPLAY", display);
  Set("WAYLAND_DISPLAY", wayland);
  std::string Why;
  QCOMPARE(TQtApplication::CanStart(Why), canStart);
  if (canStart) {
    QVERIFY(Why.empty());
  } else {
    const QString Line = QString::fromStdString(Why);
    QVERIFY(Line.contains("DISPLAY"));
    QVERIFY(!Line.contains("xvfb", Qt::CaseInsensitive));
    QVERIFY(!Line.contains("offscreen"));
    QVERIFY(!Line.contains('\n'));
  }
}

void TQtControlsTest::localeDecSep_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<char>("sep");
  QTest::newRow("ru_RU") << "ru_RU" << ',';
  QTest::newRow("en_US") << "en_US" << '.';
  QTest::newRow("C") << "C" << '.';
  QTest::newRow("de_DE") << "de_DE" << ',';
  QTest::newRow("uk_UA") << "uk_UA" << ',';
  // Its separator U+066B has no byte in the code page.
  QTest::newRow("ar_EG") << "ar_EG" << '.';
}

void TQtControlsTest::localeDecSep() {
  QFETCH(QString, locale);
  QFETCH(char, sep);
  QCOMPARE(LocaleDecSep(QLocale(locale)), sep);
}

void TQtControlsTest::decSepFollowsTheLocaleAtEveryCall() {
  const TDefaultLocaleGuard Guard;
  QCOMPARE(DecSep(), LocaleDecSep(QLocale::system()));
  QLocale::setDefault(QLocale("ru_RU"));
  QCOMPARE(DecSep(), ',');
  QLocale::setDefault(QLocale("en_US"));
  QCOMPARE(DecSep(), '.');
  QLocale::setDefault(QLocale("de_DE"));
  QCOMPARE(DecSep(), ',');
}

void TQtControlsTest::endSignalCallsHandlerFromEventLoop_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGINT") << SIGINT;
}

void TQtControlsTest::endSignalCallsHandlerFromEventLoop() {
  QFETCH(int, signal);
  int Calls = 0;
  Application->OnEndSession([&Calls] { ++Calls; });
  QCOMPARE(raise(signal), 0);
  // Not inside the signal handler: the event loop makes the call.
  QCOMPARE(Calls, 0);
  QTRY_COMPARE(Calls, 1);
}

void TQtControlsTest::runEndsWithZeroWhenMainWindowCloses() {
  // The fixture's window would keep the application running.
  Form->Close();
  TTestForm Main(Application->WidgetSet(), true);
  bool ShownWhenRunning = false;
  QTimer::singleShot(0, qApp, [&] {
    ShownWhenRunning = Widget(Main.Window())->isVisible();
    Main.Close();
  });
  // If the loop failed to end, this makes the failure show instead of hanging.
  QTimer Stop;
  Stop.setSingleShot(true);
  QObject::connect(&Stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  Stop.start(60000);
  QCOMPARE(Application->Run(Main), 0);
  QVERIFY(ShownWhenRunning);
  QVERIFY(!Widget(Main.Window())->isVisible());
}

// Qt Test's main with this program's own application object in place of QApplication.
int main(int argc, char** argv) {
  TQtApplication App("QtControlsTest");
  Application = &App;
  TQtControlsTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "QtControlsTest.moc"
