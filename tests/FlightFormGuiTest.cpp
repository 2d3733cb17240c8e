// The flight window on Qt, opened from the real main window and driven with real key
// events and mouse clicks.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>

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

class FlightFormGuiTest : public TWindowTest {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { SetDecSepOverride(','); }

  void init() {
    OpenWindow();
    Click(Form->Button5);
    QVERIFY(Form->FlightForm);
    Flight = Form->FlightForm.get();
    QVERIFY(QTest::qWaitForWindowActive(FlightWindow()));
  }
  void cleanup() {
    Flight = nullptr;
    CloseWindow();
  }

  void opensActiveWithFocusInTheFactorAndOneG() {
    QCOMPARE(FlightWindow()->windowTitle(), QStringLiteral("Кварелон — полёт"));
    QCOMPARE(QApplication::activeWindow(), FlightWindow());
    QCOMPARE(QApplication::focusWidget(), Line(Flight->Edit1));
    QCOMPARE(Text(Flight->Edit8), QStringLiteral("1"));
    for (TEdit* Edit : {Flight->Edit2, Flight->Edit5, Flight->Edit6, Flight->Edit9, Flight->Edit10,
                        Flight->Edit11, Flight->Edit12}) {
      QVERIFY(Line(Edit)->isReadOnly());
      QCOMPARE(Text(Edit), QString());
    }
    // The main window is not blocked: it still takes keys.
    TypeInto(Form->Edit1, "0,5");
    QCOMPARE(Text(Form->Edit2), QStringLiteral("1,15470053837925"));
  }

  void tabRunsThroughTheGroupsResultsIncluded() {
    const QStringList Order = {"Edit1", "Edit2", "Edit3",  "Edit4",  "Edit5",  "Edit6", "Edit7",
                               "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit1"};
    QStringList Seen{QApplication::focusWidget()->objectName()};
    for (int I = 1; I < Order.size(); ++I) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->window(), FlightWindow());
      Seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(Seen, Order);
  }

  void everyInputFiltersAndCleans_data() {
    QTest::addColumn<int>("Input");
    for (int I = 0; I < 5; ++I) QTest::newRow(InputName(I)) << I;
  }
  void everyInputFiltersAndCleans() {
    QFETCH(int, Input);
    TEdit* Edit = Inputs()[Input];
    Line(Edit)->clear();
    long Beeps = BeepCount();
    TypeInto(Edit, "a-Ж1.5");
    QCOMPARE(Text(Edit), QStringLiteral("1,5"));
    QCOMPARE(BeepCount() - Beeps, 3L);
    Beeps = BeepCount();
    Line(Edit)->selectAll();
    Paste(Edit, "  -0.9abc");
    QCOMPARE(Text(Edit), QStringLiteral("0,9"));
    QCOMPARE(BeepCount() - Beeps, 1L);
    QVERIFY(!Line(Edit)->isUndoAvailable());
    Line(Edit)->selectAll();
    Paste(Edit, QString(30, '7'));
    QCOMPARE(Text(Edit), QString(21, '7'));
    // Junk of every kind, pasted over the caret, leaves a number text and sound results.
    Paste(Edit, QString::fromUtf8("\u202E😀ж-1") + QChar(0) + QChar(0xD800) + "..,3E-5\t" +
                    QString(100000, QChar(0xDE00)));
    const std::string Cleaned = Cp1251FromQString(Text(Edit));
    QVERIFY2(NumberTextFault(Cleaned, TFieldLimits{}).empty(), Cleaned.c_str());
    VerifyResults();
  }

  void resultsFollowEachTypedKey() {
    TypeInto(Flight->Edit4, "0,9");
    const QStringList Keys = {"4", ",", "3", "7"};
    const QStringList EarthTimes = {"4,44444444444444", "4,44444444444444", "4,77777777777778",
                                    "4,85555555555556"};
    Line(Flight->Edit3)->setFocus();
    for (int I = 0; I < Keys.size(); ++I) {
      TypeChars(Line(Flight->Edit3), Keys[I]);
      QCOMPARE(Text(Flight->Edit5), EarthTimes[I]);
    }
    QCOMPARE(Text(Flight->Edit6), QStringLiteral("2,11648759814142"));
    Press(Flight->Edit3, Qt::Key_Backspace);
    QCOMPARE(Text(Flight->Edit5), QStringLiteral("4,77777777777778"));
  }

  void resultsShowDashOrNothing_data() {
    QTest::addColumn<int>("First");
    QTest::addColumn<QString>("FirstKeys");
    QTest::addColumn<int>("Second");
    QTest::addColumn<QString>("SecondKeys");
    QTest::addColumn<int>("Result");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("factor below 1") << 0 << "0,5" << -1 << "" << 0 << "-";
    QTest::newRow("factor 1") << 0 << "1" << -1 << "" << 0 << "0";
    QTest::newRow("factor 2") << 0 << "2" << -1 << "" << 0 << "0,866025403784439";
    QTest::newRow("speed 1") << 1 << "4,37" << 2 << "1" << 1 << "-";
    QTest::newRow("speed 0") << 1 << "4,37" << 2 << "0" << 2 << "-";
    QTest::newRow("distance 0") << 1 << "0" << 2 << "0,9" << 1 << "-";
    QTest::newRow("no speed") << 1 << "4,37" << 2 << "" << 1 << "";
    QTest::newRow("no distance") << 3 << "" << 4 << "1" << 3 << "";
    QTest::newRow("acceleration 0") << 3 << "4,37" << 4 << "0" << 6 << "-";
    QTest::newRow("4,37 at 1 g, highest factor")
        << 3 << "4,37" << 4 << "1" << 6 << "3,25556517708461";
    QTest::newRow("huge distance at the least acceleration")
        << 3 << "999999999999999999999" << 4 << "0,0000000000000000001" << 3
        << "1,01919017027388E21";
    QTest::newRow("least distance at a huge acceleration")
        << 3 << "0,0000000000000000001" << 4 << "999999999999999999999" << 4
        << "9,02077870825562E-21";
  }
  void resultsShowDashOrNothing() {
    QFETCH(int, First);
    QFETCH(QString, FirstKeys);
    QFETCH(int, Second);
    QFETCH(QString, SecondKeys);
    QFETCH(int, Result);
    QFETCH(QString, Shown);
    Line(Inputs()[4])->clear();
    TypeInto(Inputs()[First], FirstKeys);
    if (Second >= 0) TypeInto(Inputs()[Second], SecondKeys);
    QCOMPARE(Text(Results()[Result]), Shown);
    VerifyResults();
  }

  void buttonSitsLastInTheBottomRow() {
    QPushButton* Button = Push(Form->Button5);
    QCOMPARE(Button->text(), QStringLiteral("Полёт…"));
    QCOMPARE(Button->toolTip(),
             QStringLiteral("Время полёта, ускорение и скорость по коэффициенту"));
    const double Scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120;
    QCOMPARE(Button->geometry(), QRect(qRound(112 * Scale), qRound(312 * Scale),
                                       qRound(120 * Scale), qRound(24 * Scale)));
    // Between Clear and About, overlapping neither.
    QVERIFY(Push(Form->Button4)->geometry().right() < Button->geometry().left());
    QVERIFY(Button->geometry().right() < Push(Form->Button3)->geometry().left());
    Line(Form->Edit1)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(QtWidget(Form->Window())));
    Push(Form->Button4)->setFocus();
    QTest::keyClick(Push(Form->Button4), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Button);
    QTest::keyClick(Button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Line(Form->Edit1));
  }

  void aSecondClickBringsTheOpenWindowBack() {
    TypeInto(Flight->Edit1, "2");
    QWidget* Main = QtWidget(Form->Window());
    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Main));
    Click(Form->Button5);
    QVERIFY(QTest::qWaitForWindowActive(FlightWindow()));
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
    const QRect Available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect Frame = FlightWindow()->frameGeometry();
    QVERIFY2(Available.contains(Frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(Frame.left())
                                                       .arg(Frame.top())
                                                       .arg(Frame.width())
                                                       .arg(Frame.height())));
  }

  void closingTheMainWindowEndsTheProgramWithIt() {
    const QPointer<QWidget> Window = FlightWindow();
    QTimer::singleShot(0, qApp, [this] { Form->Close(); });
    // If the loop failed to end, this makes the failure show instead of hanging.
    QTimer Stop;
    Stop.setSingleShot(true);
    QObject::connect(&Stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    Stop.start(60000);
    QCOMPARE(Application->Run(*Form), 0);
    Flight = nullptr;
    Form.reset();
    QVERIFY(Window.isNull());
  }

 private:
  QWidget* FlightWindow() const { return QtWidget(Flight->Window()); }
  std::vector<TEdit*> Inputs() const {
    return {Flight->Edit1, Flight->Edit3, Flight->Edit4, Flight->Edit7, Flight->Edit8};
  }
  std::vector<TEdit*> Results() const {
    return {Flight->Edit2,  Flight->Edit5,  Flight->Edit6, Flight->Edit9,
            Flight->Edit10, Flight->Edit11, Flight->Edit12};
  }
  // Whatever a group shows, no result is ever an infinity, NaN or a negative time.
  void VerifyResults() {
    static const QRegularExpression Sound("^(|-|[0-9]+(,[0-9]+)?(E-?[0-9]+)?)$");
    for (TEdit* Edit : Results()) {
      QVERIFY2(Sound.match(Text(Edit)).hasMatch(), qPrintable(Text(Edit)));
    }
  }
  static const char* InputName(int Input) {
    static const char* const Names[] = {"factor", "distance", "speed", "braked distance",
                                        "acceleration"};
    return Names[Input];
  }

  TFlightForm* Flight = nullptr;
};

// Qt Test's main with the program's own application object, whose Run the last test needs.
int main(int argc, char** argv) {
  TQtApplication App("FlightFormGuiTest");
  Application = &App;
  FlightFormGuiTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "FlightFormGuiTest.moc"
