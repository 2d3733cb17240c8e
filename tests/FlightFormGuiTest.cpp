// The flight window on Qt, opened from the real main window and driven with real key
// events and mouse clicks.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <utility>

#include "FlightCases.h"
#include "WindowTestSupport.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/SysUtils.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtText.h"
#include "tests/support/FieldRules.h"
#include "tests/support/TestHooks.h"

namespace {
TQtApplication* Application = nullptr;
}  // namespace

// Each test starts with the flight window opened afresh from the main window by init and ends with
// cleanup closing the main window; Flight points at the form held by the main form's FlightForm,
// so it is valid only between the two.
class FlightFormGuiTest : public TWindowTest {
  Q_OBJECT

 private Q_SLOTS:
  // The expected texts use a comma as decimal separator, so the separator is fixed to ',' once,
  // before any test runs.
  void initTestCase() { SetDecSepOverride(','); }

  void init() {
    OpenWindow();
    // Button5 opens the flight window; the wait below makes sure later key events reach it and not
    // the main window.
    Click(Form->Button5);
    QVERIFY(Form->FlightForm);
    Flight = Form->FlightForm.get();
    QVERIFY(QTest::qWaitForWindowActive(FlightWindow()));
  }
  void cleanup() {
    // Flight points into the form that the main window holds, so it is cleared before that window
    // closes.
    Flight = nullptr;
    CloseWindow();
  }

  void opensActiveWithFocusInTheFactorAndOneG() {
    QCOMPARE(FlightWindow()->windowTitle(), QStringLiteral("Кварелон — полёт"));
    QCOMPARE(QApplication::activeWindow(), FlightWindow());
    // Focus starts on the first control of FlightTabOrder, the same list the Tab test walks.
    QCOMPARE(QApplication::focusWidget(), QtWidget(*FlightTabOrder[0](*Flight)));
    QCOMPARE(Text(Flight->Edit8), QStringLiteral("1"));
    for (const TFlightField Field : FlightResults) {
      // Every result field must be read-only and empty before any input is given.
      QLineEdit* Result = Line(Flight->*Field);
      QVERIFY(Result->isReadOnly());
      QCOMPARE(Result->text(), QString());
      // Read-only results look it: the window's colour behind the text, as Windows draws them.
      QCOMPARE(Result->palette().color(QPalette::Base), Result->palette().color(QPalette::Window));
    }
    // Inputs must keep a base colour distinct from the window colour, so they stay visibly
    // editable beside the results.
    for (const TFlightField Field : FlightInputs) {
      QLineEdit* Input = Line(Flight->*Field);
      QVERIFY(Input->palette().color(QPalette::Base) != Input->palette().color(QPalette::Window));
    }
    // The main window is not blocked: it still takes keys.
    TypeInto(Form->Edit1, "0,5");
    QCOMPARE(Text(Form->Edit2), QStringLiteral("1,15470053837925"));
  }

  // The arrow keys on the focused list choose the units; results follow.
  void unitListsChooseTheUnitsByKey() {
    Enter(Flight->Edit7, "1");
    Enter(Flight->Edit20, "1");
    auto* Distance = qobject_cast<QComboBox*>(QtWidget(*Flight->DropDownList1));
    auto* Time = qobject_cast<QComboBox*>(QtWidget(*Flight->DropDownList2));
    QVERIFY(Distance && !Distance->isEditable());
    QCOMPARE(Distance->currentText(), QStringLiteral("св. годах"));
    for (const TFlightUnitRow& Row : FlightUnitRows) {
      // Pairs each list with the index this row wants, so both lists are driven by the same key
      // loop.
      for (const auto& [Box, Index] : {std::pair{Distance, Row.Distance}, {Time, Row.Time}}) {
        Box->setFocus();
        // Steps one Up or Down press at a time toward the target index; for example, from index 0
        // to index 2 it sends two Down presses, and each press must update the results as a user
        // would see it.
        while (Box->currentIndex() != Index) {
          QTest::keyClick(Box, Box->currentIndex() < Index ? Qt::Key_Down : Qt::Key_Up);
        }
      }
      QCOMPARE(Text(Flight->Edit9), QString::fromStdString(Row.EarthTime));
      QCOMPARE(Text(Flight->Edit22), QString::fromStdString(Row.Reached));
    }
  }

  void copyPutsTheWholeWindowOnTheClipboard() {
    // Fills every input from FlightTrip in order before the copy, so the clipboard text covers a
    // full trip.
    for (const auto& [Field, Text] : FlightTrip) Enter(Flight->*Field, Text);
    Click(Flight->Button1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(FlightCopyText));
  }

  // Opened beside the main window, whole, wherever that has moved.
  void opensBesideTheMainWindow() {
    QWidget* Main = QtWidget(Form->Window());
    const QRect Available = QGuiApplication::primaryScreen()->availableGeometry();
    // Two placements: the screen's left edge, and flush with its right edge, where no room is left
    // on the right. For example, with Available.right() 1919 and a main frame 800 wide, Left is
    // 1120.
    for (const int Left : {0, Available.right() + 1 - Main->frameGeometry().width()}) {
      // Closing first makes the next click open and place the window anew against the moved main
      // window.
      FlightWindow()->close();
      Main->move(Left, 20);
      Click(Form->Button5);
      QVERIFY(QTest::qWaitForWindowActive(FlightWindow()));
      const QRect Beside = Main->frameGeometry();
      const QRect Frame = FlightWindow()->frameGeometry();
      VerifyWhole(Frame, Available, 1);
      // Only when the flight window fits in the width the main window leaves free must it touch
      // the main frame; otherwise being whole on screen is all that is checked.
      const bool Fits = Frame.width() <= Available.width() - Beside.width();
      // QRect::right() is left + width - 1, so frames that touch differ by exactly one pixel.
      if (Fits) QVERIFY(Frame.left() == Beside.right() + 1 || Frame.right() + 1 == Beside.left());
    }
  }

  void tabRunsThroughTheGroupsResultsIncluded() {
    QVERIFY(HasFocus(FlightTabOrder[0]));
    for (std::size_t I = 1; I < FlightTabOrder.size(); ++I) {
      // Tab goes to whichever widget holds focus, so each step follows the real focus chain rather
      // than a chosen widget.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(HasFocus(FlightTabOrder[I]), qPrintable(QStringLiteral("Tab number %1").arg(I)));
    }
  }

  void everyInputFiltersAndCleans_data() {
    QTest::addColumn<int>("Input");
    QTest::addColumn<int>("Row");
    for (std::size_t I = 0; I < FlightInputs.size(); ++I) {
      for (std::size_t R = 0; R < FlightInputRows.size(); ++R) {
        // One row per input and input case; the indexes travel as ints, and the row names count
        // inputs from 1.
        QTest::addRow("input %zu: %s", I + 1, FlightInputRows[R].Name) << int(I) << int(R);
      }
    }
  }
  void everyInputFiltersAndCleans() {
    QFETCH(int, Input);
    QFETCH(int, Row);
    TEdit* Edit = Flight->*FlightInputs[Input];
    const TFlightInputRow& Case = FlightInputRows[Row];
    // Cleared first so every case starts empty; the beep count is read only after this, so beeps
    // from clearing do not count.
    Enter(Edit, "");
    const long Beeps = BeepCount();
    // Typed cases go in key by key; the others are pasted, and a paste must leave nothing to undo.
    if (Case.Entry == TFlightEntry::Typed) {
      TypeInto(Edit, QString::fromStdString(Case.Text));
    } else {
      Enter(Edit, Case.Text);
      QVERIFY(!Line(Edit)->isUndoAvailable());
    }
    QCOMPARE(Text(Edit), QString::fromStdString(Case.Shown));
    QCOMPARE(BeepCount() - Beeps, Case.Beeps);
  }

  void junkPastedIntoAnyInputLeavesANumber_data() {
    QTest::addColumn<int>("Input");
    for (std::size_t I = 0; I < FlightInputs.size(); ++I) {
      QTest::addRow("input %zu", I + 1) << int(I);
    }
  }
  void junkPastedIntoAnyInputLeavesANumber() {
    QFETCH(int, Input);
    TEdit* Edit = Flight->*FlightInputs[Input];
    // A valid digit is typed first, so the junk lands on a field that already holds a number.
    TypeInto(Edit, "2");
    const std::u16string Junk = FlightJunk();
    Paste(Edit, QString::fromUtf16(Junk.data(), qsizetype(Junk.size())));
    // The shown text is checked as CP1251 bytes; an empty fault string from NumberTextFault under
    // default limits means a valid number.
    const std::string Cleaned = Cp1251FromQString(Text(Edit));
    QVERIFY2(NumberTextFault(Cleaned, TFieldLimits{}).empty(), Cleaned.c_str());
    VerifyResults();
  }

  void resultsFollowEachTypedKey() {
    // Edit4 is fixed, then keys go one at a time into Edit3; Edit5 is checked after each key, and
    // a "\b" row stands for Backspace.
    Enter(Flight->Edit4, "0,9");
    Line(Flight->Edit3)->setFocus();
    for (const TFlightKeyRow& Row : FlightKeyRows) {
      if (Row.Key == "\b") {
        Press(Flight->Edit3, Qt::Key_Backspace);
      } else {
        TypeChars(Line(Flight->Edit3), QString::fromStdString(Row.Key));
      }
      QCOMPARE(Text(Flight->Edit5), QString::fromStdString(Row.EarthTime));
    }
  }

  void eachGroupShowsItsResults() {
    for (const TFlightGroup& Group : FlightGroups) {
      for (const TFlightRow& Row : Group.Rows) {
        for (std::size_t I = 0; I < Group.Inputs.size(); ++I) {
          // Each row's inputs are entered in the group's order before any of its results are
          // compared.
          Enter(Flight->*Group.Inputs[I], Row.Inputs[I]);
        }
        for (std::size_t I = 0; I < Group.Results.size(); ++I) {
          QCOMPARE(Text(Flight->*Group.Results[I]), QString::fromStdString(Row.Results[I]));
        }
        VerifyResults();
      }
    }
  }

  void buttonSitsLastInTheBottomRow() {
    QPushButton* Button = Push(Form->Button5);
    QCOMPARE(Button->text(), QStringLiteral("Полёт…"));
    QCOMPARE(Button->toolTip(),
             QStringLiteral("Время полёта, ускорение и скорость по коэффициенту"));
    // The expected geometry is laid out for 120 logical dpi and scaled from there; at 96 dpi Scale
    // is 0.8, giving the rectangle 90, 250, 96, 19 after rounding.
    const double Scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120;
    QCOMPARE(Button->geometry(), QRect(qRound(112 * Scale), qRound(312 * Scale),
                                       qRound(120 * Scale), qRound(24 * Scale)));
    // Between Clear and About, overlapping neither.
    QVERIFY(Push(Form->Button4)->geometry().right() < Button->geometry().left());
    QVERIFY(Button->geometry().right() < Push(Form->Button3)->geometry().left());
    // The flight window is active after init, so the main window is activated first for Tab to run
    // through its own controls.
    Line(Form->Edit1)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(QtWidget(Form->Window())));
    Push(Form->Button4)->setFocus();
    QTest::keyClick(Push(Form->Button4), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Button);
    // Button5 is last in the main window's chain, so Tab from it wraps round to Edit1.
    QTest::keyClick(Button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Line(Form->Edit1));
  }

  void aSecondClickBringsTheOpenWindowBack() {
    // A typed value marks this window's state, so it can be recognised after the second click and
    // after reopening.
    TypeInto(Flight->Edit1, "2");
    QWidget* Main = QtWidget(Form->Window());
    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Main));
    Click(Form->Button5);
    QVERIFY(QTest::qWaitForWindowActive(FlightWindow()));
    // The second click reuses the open form instead of creating another.
    QCOMPARE(Form->FlightForm.get(), Flight);
    QCOMPARE(Text(Flight->Edit2), QStringLiteral("0,866025403784439"));
    // Closed and opened again, it is the same window as the user left it.
    FlightWindow()->close();
    QVERIFY(!FlightWindow()->isVisible());
    Click(Form->Button5);
    QVERIFY(QTest::qWaitForWindowActive(FlightWindow()));
    QCOMPARE(Text(Flight->Edit1), QStringLiteral("2"));
  }

  // Run on the small screens too (the test's ...On-<screen> runs).
  void opensWholeOnTheScreen() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const QRect Available = Screen->availableGeometry();
    const QRect Frame = FlightWindow()->frameGeometry();
    // Checked in device pixels, as small screens may scale.
    const qreal Scale = Screen->devicePixelRatio();
    VerifyWhole(Frame, Available, Scale);
    VerifyWhole(QtWidget(Form->Window())->frameGeometry(), Available, Scale);
  }

  void closingTheMainWindowEndsTheProgramWithIt() {
    const QPointer<QWidget> Window = FlightWindow();
    // A zero-delay timer fires only once Run's event loop is running, so the close happens inside
    // it.
    QTimer::singleShot(0, qApp, [this] { Form->Close(); });
    // If the loop failed to end, this makes the failure show instead of hanging.
    QTimer Stop;
    Stop.setSingleShot(true);
    QObject::connect(&Stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    // After 60 seconds the loop exits with code 1, which makes the comparison below fail.
    Stop.start(60000);
    QCOMPARE(Application->Run(*Form), 0);
    Flight = nullptr;
    // Flight is cleared before the form goes, since it points into it; the QPointer then shows the
    // flight window was destroyed with the main one.
    Form.reset();
    QVERIFY(Window.isNull());
  }

 private:
  // Frame lies within Available in device pixels at Scale, on each axis where it fits; at
  // Available's edge where it is larger.
  static void VerifyWhole(const QRect& Frame, const QRect& Available, qreal Scale) {
    // On an axis where the frame is larger than the room, it must start exactly at the edge;
    // otherwise it must start inside and end within (First + Room) * Scale, for example 1250 for
    // First 0, Room 1000 and Scale 1.25.
    const auto Whole = [Scale](int Start, int Size, int First, int Room) {
      if (Size > Room) return Start == First;
      return Start >= First && DeviceEnd(Start, Size, Scale) <= int((First + Room) * Scale);
    };
    QVERIFY2(Whole(Frame.left(), Frame.width(), Available.left(), Available.width()) &&
                 Whole(Frame.top(), Frame.height(), Available.top(), Available.height()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(Frame.left())
                            .arg(Frame.top())
                            .arg(Frame.width())
                            .arg(Frame.height())));
  }
  QWidget* FlightWindow() const { return QtWidget(Flight->Window()); }
  bool HasFocus(TFlightControl Control) {
    return QApplication::focusWidget() == QtWidget(*Control(*Flight));
  }
  // Puts Text over the whole of Edit's text as the user does: pasted, or deleted when empty.
  void Enter(TEdit* Edit, const std::string& Text) {
    // Selecting everything first makes the paste or the Delete replace the whole text.
    Line(Edit)->setFocus();
    Line(Edit)->selectAll();
    if (Text.empty()) {
      Press(Edit, Qt::Key_Delete);
    } else {
      Paste(Edit, QString::fromStdString(Text));
    }
  }
  // Whatever a group shows, no result is ever an infinity, NaN or a negative time.
  void VerifyResults() {
    for (const TFlightField Field : FlightResults) {
      QVERIFY2(IsSoundResult(Text(Flight->*Field).toStdString()), qPrintable(Text(Flight->*Field)));
    }
  }

  TFlightForm* Flight = nullptr;
};

// Qt Test's main with the program's own application object, whose Run the last test needs.
int main(int argc, char** argv) {
  // The program's application object is created before the test object and kept in Application for
  // the last test's Run.
  TQtApplication App("FlightFormGuiTest");
  Application = &App;
  FlightFormGuiTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "FlightFormGuiTest.moc"
