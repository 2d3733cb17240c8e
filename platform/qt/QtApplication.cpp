#include "QtApplication.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "QtText.h"
#include "platform/Cp1251.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"

namespace {
bool IsSet(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value && *Value;
}

// The write end of the signal pipe; the handler may touch nothing else.
int SignalWriteEnd = -1;

void NoteSignal(int /*Signal*/) {
  const int SavedErrno = errno;
  const char Byte = 1;
  // A full pipe already holds a wake-up, so a failed write loses nothing.
  if (write(SignalWriteEnd, &Byte, 1) < 0) {
  }
  errno = SavedErrno;
}

constexpr std::array<int, 3> EndSignals = {SIGTERM, SIGHUP, SIGINT};
}  // namespace

// Turns the end signals into a call on the GUI thread: the signal handler only writes
// a byte into a socket pair, whose read end wakes the event loop.
class TQtApplication::TEndSignals {
 public:
  explicit TEndSignals(const std::function<void()>& OnSignal) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, FEnds.data()) != 0) {
      throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    SignalWriteEnd = FEnds[1];
    FNotifier = std::make_unique<QSocketNotifier>(FEnds[0], QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(),
                     [this, OnSignal] {
                       Drain();
                       OnSignal();
                     });
    struct sigaction Action = {};
    Action.sa_handler = NoteSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (std::size_t I = 0; I < EndSignals.size(); ++I) {
      sigaction(EndSignals[I], &Action, &FSaved[I]);
    }
  }

  ~TEndSignals() {
    for (std::size_t I = 0; I < EndSignals.size(); ++I)
      sigaction(EndSignals[I], &FSaved[I], nullptr);
    SignalWriteEnd = -1;
    FNotifier.reset();
    close(FEnds[0]);
    close(FEnds[1]);
  }

  TEndSignals(const TEndSignals&) = delete;
  TEndSignals& operator=(const TEndSignals&) = delete;

 private:
  // Signals that came together are one end of the session.
  void Drain() const {
    char Bytes[64];
    while (read(FEnds[0], Bytes, sizeof Bytes) > 0) {
    }
  }

  std::array<int, 2> FEnds{};
  std::unique_ptr<QSocketNotifier> FNotifier;
  std::array<struct sigaction, EndSignals.size()> FSaved{};
};

bool TQtApplication::CanStart(std::string& Why) {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
  Why =
      "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset): run it "
      "under Xvfb with `xvfb-run -a build/Vexa`, or without a screen with "
      "QT_QPA_PLATFORM=offscreen.";
  return false;
}

TQtApplication::TQtApplication(const char* ProgramName)
    : FProgramName(ProgramName), FArgv{FProgramName.data(), nullptr} {
  FApplication = std::make_unique<QApplication>(FArgc, FArgv);
  QApplication::setQuitOnLastWindowClosed(true);
  SetBeepSound([] { QApplication::beep(); });
  SetDecSepSource([] { return LocaleDecSep(QLocale()); });
}

TQtApplication::~TQtApplication() {
  // Both reach into Qt, which is about to go.
  SetBeepSound({});
  SetDecSepSource({});
}

void TQtApplication::OnEndSession(std::function<void()> Handler) {
  FEndSession = std::move(Handler);
  // The routes are laid once; each calls whatever handler is set by then.
  if (FEndSignals) return;
  const auto Call = [this] {
    if (FEndSession) FEndSession();
  };
  FEndSignals = std::make_unique<TEndSignals>(Call);
#if QT_CONFIG(sessionmanager)
  QObject::connect(FApplication.get(), &QGuiApplication::commitDataRequest, FApplication.get(),
                   [Call](QSessionManager&) { Call(); });
#endif
}

int TQtApplication::Run(TForm& MainForm) {
  QWidget* Window = QtWidget(MainForm.Window());
  if (!Window) throw std::invalid_argument("the main form was not made with the Qt widget set");
  MainForm.Show();
  Window->activateWindow();
  return QApplication::exec();
}

char LocaleDecSep(const QLocale& Locale) {
  const QString Point = Locale.decimalPoint();
  return Cp1251Separator(std::u16string_view(reinterpret_cast<const char16_t*>(Point.utf16()),
                                             static_cast<std::size_t>(Point.size())));
}
