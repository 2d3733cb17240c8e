// The real window on Qt, in what only Qt has: assistive technology, the screens it opens
// on, the signals that end the program, a missing display, the keypad's Enter. The rest of
// what the user does in it is the window suites' (WindowQtTest).

#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <memory>

#include "WindowTestSupport.h"
#include "app/Unit1.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"
#include "platform/qt/QtControls.h"
#include "tests/support/TestHooks.h"

namespace {

// True once the process has a handler for Signal in place (Linux /proc).
bool CatchesSignal(qint64 Pid, int Signal) {
  QFile Status(QStringLiteral("/proc/%1/status").arg(Pid));
  if (!Status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& Line : Status.readAll().split('\n')) {
    if (Line.startsWith("SigCgt:")) {
      const qulonglong Mask = Line.mid(7).trimmed().toULongLong(nullptr, 16);
      return (Mask >> (Signal - 1)) & 1;
    }
  }
  return false;
}

QProcessEnvironment ProgramEnvironment() {
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert("QT_QPA_PLATFORM", "offscreen");
  return Environment;
}

}  // namespace

class VexaFormGuiTest : public TWindowTest {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { SetDecSepOverride(','); }

  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  // The keypad's Enter on a focused button clicks it, as Return does.
  void keypadEnterOnAFocusedButtonClicksIt() {
    TypeInto(Form->Edit3, "0,5");
    TypeInto(Form->Edit4, "0,5");
    Push(Form->Button2)->setFocus();
    QTest::keyClick(Push(Form->Button2), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Text(Form->Edit1), QStringLiteral("0"));
  }

  // Assistive technology finds every control by name: an edit box by its label's caption,
  // the others by their own; a hint, or else a short description, tells what it does.
  void everyControlHasAnAccessibleName() {
    const struct {
      TControl* Control;
      const char* Name;
      const char* Description;
    } Rows[] = {
        {Form->Edit1, "Скорость, в долях С",
         "Укажите в этом поле желаемую скорость в долях С (скорости света), например \"0,9\""},
        {Form->Edit2, "Релятивизм",
         "Коэффициент замедления времени, увеличения массы, сжатия расстояний для указанной "
         "скорости"},
        {Form->Edit3, "Скорость 1, в долях С", ""},
        {Form->Edit4, "Скорость 2, в долях С", ""},
        {Form->Button1, "Сложить",
         "Записывает в левое верхнее поле релятивистскую сумму скоростей 1 и 2"},
        {Form->Button2, "Вычесть",
         "Записывает в левое верхнее поле релятивистскую разность скоростей 1 и 2"},
        {Form->Button3, "О программе", "Показывает, что считает программа и как вводить скорости"},
        {Form->Button4, "Очистить", "Очищает все поля"},
        {Form->GroupBox1, "Определение релятивизма субсветовой скорости", ""},
        {Form->GroupBox2, "Сложение-вычитание субсветовых скоростей", ""},
    };
    for (const auto& Row : Rows) {
      const QWidget* Widget = QtWidget(*Row.Control);
      QCOMPARE(Widget->accessibleName(), QString::fromUtf8(Row.Name));
      QCOMPARE(Widget->accessibleDescription(), QString::fromUtf8(Row.Description));
    }
  }

  // The window opens whole on the screen: at its designed position, scaled, where that
  // fits, else moved just enough. Run on screens of several sizes and scales (see the
  // test's entries in CMakeLists.txt); the rows give the expected place on each.
  void opensWholeOnTheScreen() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const QRect Available = Screen->availableGeometry();
    // The designed place, 858, 149 at 120 pixels per inch, is 686, 119 at Qt's 96.
    const struct {
      QSize Screen;  // in Qt's device-independent pixels
      qreal Scale;   // device pixels per such pixel
      bool MovedLeft;
      bool MovedUp;
    } Rows[] = {
        {{1920, 1080}, 1, false, false},
        {{800, 800}, 1, true, false},  // Qt's default offscreen screen
        {{800, 600}, 1, true, false},
        {{683, 400}, 1.5, true, true},   // 1024 x 600 at 150 %
        {{911, 512}, 1.5, true, false},  // 1366 x 768 at 150 %
    };
    const auto Row = std::find_if(std::begin(Rows), std::end(Rows), [&](const auto& Each) {
      return Each.Screen == Available.size() && Each.Scale == Screen->devicePixelRatio();
    });
    QVERIFY2(Row != std::end(Rows),
             qPrintable(QStringLiteral("no row for a screen of %1 x %2 at %3")
                            .arg(Available.width())
                            .arg(Available.height())
                            .arg(Screen->devicePixelRatio())));
    const QRect Frame = QtWidget(Form->Window())->frameGeometry();
    QVERIFY(Available.contains(Frame));
    // Whole in device pixels too, and moved just enough: to the last place where it is,
    // and no further.
    const auto LastWhole = [&Row](int Size, int Room) {
      int Start = Room - Size;
      while (DeviceEnd(Start, Size, Row->Scale) > int(Room * Row->Scale)) --Start;
      return Start;
    };
    QVERIFY(DeviceEnd(Frame.left(), Frame.width(), Row->Scale) <=
            int((Available.right() + 1) * Row->Scale));
    QCOMPARE(Frame.left(), Row->MovedLeft ? LastWhole(Frame.width(), Available.width()) : 686);
    QCOMPARE(Frame.top(), Row->MovedUp ? LastWhole(Frame.height(), Available.height()) : 119);
  }

  void endsWithExitCodeZeroOnSignals_data() {
    QTest::addColumn<int>("Signal");
    QTest::newRow("SIGTERM") << int{SIGTERM};
    QTest::newRow("SIGHUP") << int{SIGHUP};
    QTest::newRow("SIGINT") << int{SIGINT};
  }
  void endsWithExitCodeZeroOnSignals() {
    QFETCH(int, Signal);
    QProcess Program;
    Program.setProcessEnvironment(ProgramEnvironment());
    Program.start(VEXA_PROGRAM, {});
    QVERIFY(Program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(Program.processId(), Signal), 30000);
    QCOMPARE(::kill(static_cast<pid_t>(Program.processId()), Signal), 0);
    QVERIFY(Program.waitForFinished(30000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 0);
  }

  // Without a display it can reach the program says so in one line, with advice the
  // user can follow, and ends with exit code 1.
  void withoutADisplaySaysSoInOneLine_data() {
    QTest::addColumn<QString>("Platform");
    QTest::addColumn<QString>("DisplayName");
    QTest::addColumn<QString>("Named");  // what the line must name
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "DISPLAY";
    QTest::newRow("a display with no server") << ""
                                              << ":77"
                                              << ":77";
    QTest::newRow("an unknown platform") << "nosuch"
                                         << ""
                                         << "nosuch";
  }
  void withoutADisplaySaysSoInOneLine() {
    QFETCH(QString, Platform);
    QFETCH(QString, DisplayName);
    QFETCH(QString, Named);
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      Environment.remove(Name);
    }
    if (!Platform.isEmpty()) Environment.insert("QT_QPA_PLATFORM", Platform);
    if (!DisplayName.isEmpty()) Environment.insert("DISPLAY", DisplayName);
    QProcess Program;
    Program.setProcessEnvironment(Environment);
    Program.start(VEXA_PROGRAM, {});
    QVERIFY(Program.waitForFinished(30000));
    const QString Said = QString::fromUtf8(Program.readAllStandardError());
    QCOMPARE(Said.count('\n'), 1);
    QVERIFY2(Said.endsWith('\n'), qPrintable(Said));
    QVERIFY2(Said.contains(Named), qPrintable(Said));
    // Only advice the user can follow: nothing installs xvfb-run, and the offscreen
    // platform shows nobody a window.
    QVERIFY2(!Said.contains("xvfb", Qt::CaseInsensitive), qPrintable(Said));
    QVERIFY2(!Said.contains("offscreen"), qPrintable(Said));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 1);
  }
};

QTEST_MAIN(VexaFormGuiTest)
#include "VexaFormGuiTest.moc"
