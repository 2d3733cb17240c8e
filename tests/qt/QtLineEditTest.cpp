// The Qt boxes driven with real key events on real line edits and combo boxes: the key
// path through OnKeyPress, text that arrives in one piece (paste, drop, input method,
// middle click), the undo of what arrives, and the context menu.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "QtTestForm.h"
#include "platform/Cp1251.h"
#include "platform/qt/QtText.h"

namespace {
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

// The roads by which text reaches a box in one piece.
enum TRoute { CtrlV, ShiftInsert, ContextMenuPaste, DropFromOutside };

// What a change handler does to the box while a paste is pending.
enum TPendingOperation { SelectFrom1, SelectAll, ReplaceSel, ClearUndo, TypeKey };
}  // namespace

class TQtLineEditTest : public QObject, private TTestFormFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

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
  void readOnlyBoxAndBoxWithoutHandlerTakeKeysDirectly();
  void enterInComboBoxAddsNoItem();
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

 private:
  void Deliver(int Route, int Kind, const QString& Units);
};

void TQtLineEditTest::typedCharacterReachesOnKeyPressAsItsByte_data() {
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

void TQtLineEditTest::typedCharacterReachesOnKeyPressAsItsByte() {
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

void TQtLineEditTest::keyLeftByOnKeyPressIsInserted_data() {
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

void TQtLineEditTest::keyLeftByOnKeyPressIsInserted() {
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

void TQtLineEditTest::controlCharacterPassesOnKeyPressThenTheLineEdit_data() {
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

void TQtLineEditTest::controlCharacterPassesOnKeyPressThenTheLineEdit() {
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

void TQtLineEditTest::keyWithoutCharacterSkipsOnKeyPress_data() {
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

void TQtLineEditTest::keyWithoutCharacterSkipsOnKeyPress() {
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

void TQtLineEditTest::inputMethodCommitIsTypedCharacterByCharacter_data() {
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

void TQtLineEditTest::inputMethodCommitIsTypedCharacterByCharacter() {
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

void TQtLineEditTest::boxHasNoLengthLimitOfItsOwn_data() {
  QTest::addColumn<int>("box");
  BoxRows("40000 characters");
}

void TQtLineEditTest::boxHasNoLengthLimitOfItsOwn() {
  QFETCH(int, box);
  const std::string Long(40000, '1');
  Box(box).SetText(Long);
  QCOMPARE(Box(box).Text().size(), Long.size());
  QGuiApplication::clipboard()->setText(QString(40000, QChar('2')));
  QTest::keyClick(Widget(Box(box)), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Box(box).Text().size(), 2 * Long.size());
}

void TQtLineEditTest::readOnlyBoxAndBoxWithoutHandlerTakeKeysDirectly() {
  QTest::keyClicks(Widget(*Form->ReadOnlyEdit), "12");
  QCOMPARE(Keys, QByteArray());
  QCOMPARE(Bytes(Form->ReadOnlyEdit->Text()), QByteArray());
  Form->Edit->OnKeyPress = nullptr;
  QTest::keyClicks(Widget(*Form->Edit), "1a");
  QCOMPARE(Keys, QByteArray());
  QCOMPARE(Bytes(Form->Edit->Text()), QByteArray("1a"));
  QCOMPARE(Changes, (QByteArrayList{"1", "1a"}));
}

void TQtLineEditTest::enterInComboBoxAddsNoItem() {
  auto* Combo = qobject_cast<QComboBox*>(Widget(*Form->Combo));
  QTest::keyClicks(Combo, "0,5");
  QTest::keyClick(Combo, Qt::Key_Return);
  QCOMPARE(Combo->count(), 0);
  QCOMPARE(Bytes(Form->Combo->Text()), QByteArray("0,5"));
}

// Sends Units to the box of Kind by Route: a paste at the caret, a drop at the end of the
// text.
void TQtLineEditTest::Deliver(int Route, int Kind, const QString& Units) {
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

void TQtLineEditTest::textInOnePieceReachesOnChangeBeforeTheLineEdit_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("route");
  BoxRows("Ctrl+V", int(CtrlV));
  BoxRows("Shift+Insert", int(ShiftInsert));
  BoxRows("context menu's Paste", int(ContextMenuPaste));
  BoxRows("drop from outside", int(DropFromOutside));
}

void TQtLineEditTest::textInOnePieceReachesOnChangeBeforeTheLineEdit() {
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

void TQtLineEditTest::middleClickPastesTheSelectionThroughTheBox_data() {
  QTest::addColumn<int>("box");
  BoxRows("at the end");
}

void TQtLineEditTest::middleClickPastesTheSelectionThroughTheBox() {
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

void TQtLineEditTest::setTextOverPendingTextRaisesChangeOnlyWhenItDiffers_data() {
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

void TQtLineEditTest::setTextOverPendingTextRaisesChangeOnlyWhenItDiffers() {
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

void TQtLineEditTest::operationDuringPendingTextCommitsItFirst_data() {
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

void TQtLineEditTest::operationDuringPendingTextCommitsItFirst() {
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

void TQtLineEditTest::committedPasteIsOneUndoStep_data() {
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

void TQtLineEditTest::committedPasteIsOneUndoStep() {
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

void TQtLineEditTest::dropFromOutsideGoesWhereItLands_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<bool>("atEnd");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<int>("caret");
  // "45" dropped on "123" with "2" selected: the selection stays in the text.
  BoxRows("in front", false, QByteArray("45123"), 2);
  BoxRows("at the end", true, QByteArray("12345"), 5);
}

void TQtLineEditTest::dropFromOutsideGoesWhereItLands() {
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

void TQtLineEditTest::readOnlyBoxTakesNoPasteAndNoDrop() {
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

void TQtLineEditTest::contextMenuEntriesActOnTheBox_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("entry");  // the index of the entry chosen
  QTest::addColumn<QByteArray>("after");
  // On "12,5" typed, then the user's selection of "2,", the clipboard holding "7".
  BoxRows("undo", 0, QByteArray());
  BoxRows("cut", 3, QByteArray("15"));
  BoxRows("paste", 5, QByteArray("175"));
  BoxRows("delete", 6, QByteArray("15"));
}

void TQtLineEditTest::contextMenuEntriesActOnTheBox() {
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

void TQtLineEditTest::pasteOutsideCodePageReadsAsNoCp1251Byte_data() {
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

void TQtLineEditTest::pasteOutsideCodePageReadsAsNoCp1251Byte() {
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

int main(int argc, char** argv) {
  return RunQtTest<TQtLineEditTest>("QtLineEditTest", argc, argv);
}

#include "QtLineEditTest.moc"
