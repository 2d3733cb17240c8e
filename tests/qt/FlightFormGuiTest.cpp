// The flight window on Qt, opened from the real main window: what only Qt shows of it (its
// colours, how it opens whole on small screens). The user's work in it is in the window
// suites (window/FlightWindowSuite), which WindowQtTest runs.

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <string>

#include "FlightCases.h"
#include "WindowTestSupport.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"
#include "tests/support/TestHooks.h"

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

  // Read-only results look it: the window's colour behind the text, as Windows draws them.
  void readOnlyResultsLookIt() {
    for (const TFlightField Field : FlightResults) {
      const QLineEdit* Result = Line(Flight->*Field);
      QCOMPARE(Result->palette().color(QPalette::Base), Result->palette().color(QPalette::Window));
    }
    for (const TFlightField Field : FlightInputs) {
      const QLineEdit* Input = Line(Flight->*Field);
      QVERIFY(Input->palette().color(QPalette::Base) != Input->palette().color(QPalette::Window));
    }
  }

  // Run on the small screens too (the test's ...On-<screen> runs).
  void opensWholeOnTheScreen() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const QRect Available = Screen->availableGeometry();
    const QRect Frame = FlightWindow()->frameGeometry();
    const qreal Scale = Screen->devicePixelRatio();
    VerifyWhole(Frame, Available, Scale);
    VerifyWhole(QtWidget(Form->Window())->frameGeometry(), Available, Scale);
  }

 private:
  // Frame lies within Available in device pixels at Scale, on each axis where it fits; at
  // Available's edge where it is larger.
  static void VerifyWhole(const QRect& Frame, const QRect& Available, qreal Scale) {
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
  TFlightForm* Flight = nullptr;
};

// Qt Test's main with the program's own application object.
int main(int argc, char** argv) {
  TQtApplication App("FlightFormGuiTest");
  FlightFormGuiTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "FlightFormGuiTest.moc"
