// The Qt application object: what it gives Qt, when it can start, the locale's decimal
// separator, the end signals, and the end of its loop.

#include <signal.h>

#include <QLocale>
#include <QTimer>
#include <QtTest>

#include "QtTestForm.h"
#include "platform/SysUtils.h"

namespace {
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

class TDefaultLocaleGuard {
 public:
  ~TDefaultLocaleGuard() { QLocale::setDefault(QLocale::system()); }
};
}  // namespace

class TQtApplicationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { Application->OnEndSession(nullptr); }

  void qtGetsOnlyTheProgramName();
  void canStartNeedsADisplay_data();
  void canStartNeedsADisplay();
  void localeDecSep_data();
  void localeDecSep();
  void decSepFollowsTheLocaleAtEveryCall();
  void endSignalCallsHandlerFromEventLoop_data();
  void endSignalCallsHandlerFromEventLoop();
  void runEndsWithZeroWhenMainWindowCloses();
};

void TQtApplicationTest::qtGetsOnlyTheProgramName() {
  QCOMPARE(QCoreApplication::arguments(), QStringList{"QtApplicationTest"});
}

void TQtApplicationTest::canStartNeedsADisplay_data() {
  QTest::addColumn<QByteArray>("platform");  // empty: unset
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("wayland");
  QTest::addColumn<bool>("canStart");
  QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << false;
  QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << true;
  QTest::newRow("Wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0") << true;
  QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray() << true;
}

void TQtApplicationTest::canStartNeedsADisplay() {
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

void TQtApplicationTest::localeDecSep_data() {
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

void TQtApplicationTest::localeDecSep() {
  QFETCH(QString, locale);
  QFETCH(char, sep);
  QCOMPARE(LocaleDecSep(QLocale(locale)), sep);
}

void TQtApplicationTest::decSepFollowsTheLocaleAtEveryCall() {
  const TDefaultLocaleGuard Guard;
  QCOMPARE(DecSep(), LocaleDecSep(QLocale::system()));
  QLocale::setDefault(QLocale("ru_RU"));
  QCOMPARE(DecSep(), ',');
  QLocale::setDefault(QLocale("en_US"));
  QCOMPARE(DecSep(), '.');
  QLocale::setDefault(QLocale("de_DE"));
  QCOMPARE(DecSep(), ',');
}

void TQtApplicationTest::endSignalCallsHandlerFromEventLoop_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGINT") << SIGINT;
}

void TQtApplicationTest::endSignalCallsHandlerFromEventLoop() {
  QFETCH(int, signal);
  int Calls = 0;
  Application->OnEndSession([&Calls] { ++Calls; });
  QCOMPARE(raise(signal), 0);
  // Not inside the signal handler: the event loop makes the call.
  QCOMPARE(Calls, 0);
  QTRY_COMPARE(Calls, 1);
}

void TQtApplicationTest::runEndsWithZeroWhenMainWindowCloses() {
  TTestForm Main(Application->WidgetSet(), true);
  bool ShownWhenRunning = false;
  QTimer::singleShot(0, qApp, [&] {
    ShownWhenRunning = QtWidget(Main.Window())->isVisible();
    Main.Close();
  });
  // If the loop failed to end, this makes the failure show instead of hanging.
  QTimer Stop;
  Stop.setSingleShot(true);
  QObject::connect(&Stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  Stop.start(60000);
  QCOMPARE(Application->Run(Main), 0);
  QVERIFY(ShownWhenRunning);
  QVERIFY(!QtWidget(Main.Window())->isVisible());
}

int main(int argc, char** argv) {
  return RunQtTest<TQtApplicationTest>("QtApplicationTest", argc, argv);
}

#include "QtApplicationTest.moc"
