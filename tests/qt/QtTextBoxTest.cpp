// The Qt boxes' text as the program reads and writes it: one code page byte per UTF-16
// unit, the selection, and a field's snapshot read from and written to the real box.

#include <QLineEdit>
#include <QtTest>

#include "QtTestForm.h"
#include "fields/MyOnFeild.h"
#include "platform/qt/QtText.h"

class TQtTextBoxTest : public QObject, private TTestFormFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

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
};

void TQtTextBoxTest::qtTextIsOneBytePerCodeUnit_data() {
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

void TQtTextBoxTest::qtTextIsOneBytePerCodeUnit() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, back);
  QCOMPARE(Bytes(Cp1251FromQString(text)), bytes);
  QCOMPARE(QStringFromCp1251(String(bytes)), back);
}

void TQtTextBoxTest::selectionReads_data() {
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

void TQtTextBoxTest::selectionReads() {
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

void TQtTextBoxTest::snapshotReadsAndWritesTheRealBox_data() {
  QTest::addColumn<int>("box");
  // A combo box keeps its change handler while it is written, so it sees the write.
  QTest::addColumn<int>("changesDuringWrite");
  QTest::newRow("edit") << int(EditBox) << 0;
  QTest::newRow("combo") << int(ComboBox) << 1;
}

void TQtTextBoxTest::snapshotReadsAndWritesTheRealBox() {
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

void TQtTextBoxTest::snapshotWriteWithoutUndoThenClearUndoLeavesNothingToUndo_data() {
  QTest::addColumn<int>("box");
  BoxRows("12a3 cleaned to 123");
}

void TQtTextBoxTest::snapshotWriteWithoutUndoThenClearUndoLeavesNothingToUndo() {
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

void TQtTextBoxTest::selectFeildBringsTheCaretIntoTheText_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("correctedStart");
  BoxRows("before the text", -3, 0);
  BoxRows("past the end", 10, 4);
}

void TQtTextBoxTest::selectFeildBringsTheCaretIntoTheText() {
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

int main(int argc, char** argv) {
  return RunQtTest<TQtTextBoxTest>("QtTextBoxTest", argc, argv);
}

#include "QtTextBoxTest.moc"
