#include "QtApplication.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QResource>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTranslator>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "QtText.h"
#include "platform/Border.h"
#include "platform/Cp1251.h"
#include "platform/SysUtils.h"
#include "platform/WinApi.h"

namespace {
bool IsSet(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value && *Value;
}

std::string Variable(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value ? Value : "";
}

// Why Qt found no display to open the window on, and what the user can do, in one line.
std::string NoDisplayAdvice() {
  const std::string Desktop =
      "start Кварелон from a graphical desktop session, or set DISPLAY to a running X "
      "server";
  if (IsSet("QT_QPA_PLATFORM")) {
    return "Кварелон cannot open its window on Qt's platform \"" + Variable("QT_QPA_PLATFORM") +
           "\" (QT_QPA_PLATFORM): unset QT_QPA_PLATFORM to use the desktop's own, or set it to "
           "xcb or wayland.";
  }
  if (IsSet("DISPLAY")) {
    return "Кварелон cannot open its window on the display \"" + Variable("DISPLAY") +
           "\" (DISPLAY): no X server answers there; " + Desktop + ".";
  }
  if (IsSet("WAYLAND_DISPLAY")) {
    return "Кварелон cannot open its window on the Wayland display \"" +
           Variable("WAYLAND_DISPLAY") + "\" (WAYLAND_DISPLAY); " + Desktop + ".";
  }
  return "Кварелон has no display to open its window on (DISPLAY and WAYLAND_DISPLAY are "
         "unset): " +
         Desktop + ".";
}

// Qt's messages while it starts: held back, and given to the usual handler once Qt has
// started. When Qt cannot start (no display it can reach, an unknown platform), its
// several lines and the abort that follows give way to one line and exit code 1.
class TStartupMessages {
 public:
  TStartupMessages() { Previous = qInstallMessageHandler(Hold); }
  ~TStartupMessages() {
    qInstallMessageHandler(Previous);
    for (const THeld& Message : Held) {
      const QMessageLogContext Context(nullptr, 0, nullptr, Message.Category.constData());
      qt_message_output(Message.Type, Context, Message.Text);
    }
    Held.clear();
  }
  TStartupMessages(const TStartupMessages&) = delete;
  TStartupMessages& operator=(const TStartupMessages&) = delete;

 private:
  struct THeld {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
  };

  static void Hold(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", NoDisplayAdvice().c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
    Held.push_back({Type, QByteArray(Context.category), Text});
  }

  static inline QtMessageHandler Previous = nullptr;
  static inline std::vector<THeld> Held;
};

// The write end of the signal pipe; the handler may touch nothing else.
volatile sig_atomic_t SignalWriteEnd = -1;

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
                       AtBorder("the end of the session", OnSignal);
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

void TQtApplication::LoadQtTranslations() {
  // Qt's own texts (context menus, the message box's button) in the system's language;
  // where Qt has no translation for it, or none is installed, they stay English.
  auto* Translator = new QTranslator(FApplication.get());
  if (Translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(Translator);
  } else {
    delete Translator;
  }
}

bool TQtApplication::CanStart(std::string& Why) {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
  Why = NoDisplayAdvice();
  return false;
}

TQtApplication::TQtApplication(const char* ProgramName)
    : FProgramName(ProgramName), FArgv{FProgramName.data(), nullptr} {
  {
    const TStartupMessages Messages;
    FApplication = std::make_unique<QApplication>(FArgc, FArgv);
  }
  QApplication::setQuitOnLastWindowClosed(true);
  LoadQtTranslations();
  SetBeepSound([] { QApplication::beep(); });
  SetDecSepSource([] { return LocaleDecSep(QLocale()); });
}

TQtApplication::~TQtApplication() {
  // Both reach into Qt, which is about to go.
  SetBeepSound({});
  SetDecSepSource({});
}

void TQtApplication::SetIdentity(const char* DesktopId, const char* IconFolder) {
  QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopId));
  // Raw pixels, not image files: an image reader loads every image plugin of Qt first, and
  // the icon theme's PNGs cost the xcb window far more than the whole start-up.
  QIcon Icon;
  const QDir Folder(QString::fromUtf8(IconFolder));
  for (const QString& Name : Folder.entryList({QStringLiteral("*.argb")}, QDir::Files)) {
    const QResource Pixels(Folder.filePath(Name));
    const qint64 Side = QFileInfo(Name).completeBaseName().toInt();
    if (Side <= 0 || Pixels.compressionAlgorithm() != QResource::NoCompression ||
        Pixels.size() != Side * Side * 4)
      continue;
    Icon.addPixmap(
        QPixmap::fromImage(QImage(Pixels.data(), static_cast<int>(Side), static_cast<int>(Side),
                                  QImage::Format_ARGB32_Premultiplied)));
  }
  QApplication::setWindowIcon(Icon);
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
  // The program keeps nothing to restore, and would refuse the -session argument a
  // restart passes: the session manager is asked not to start it again.
  QObject::connect(FApplication.get(), &QGuiApplication::commitDataRequest, FApplication.get(),
                   [Call](QSessionManager& Manager) {
                     Manager.setRestartHint(QSessionManager::RestartNever);
                     AtBorder("the end of the session", Call);
                   });
#endif
}

int TQtApplication::Run(TForm& MainForm) {
  QWidget* Window = QtWidget(MainForm.Window());
  if (!Window) throw std::invalid_argument("the main form was not made with the Qt widget set");
  // Closing the main window ends the loop, whatever other windows are open.
  Window->setAttribute(Qt::WA_QuitOnClose);
  MainForm.Show();
  Window->activateWindow();
  return QApplication::exec();
}

char LocaleDecSep(const QLocale& Locale) {
  const QString Point = Locale.decimalPoint();
  return Cp1251Separator(std::u16string_view(reinterpret_cast<const char16_t*>(Point.utf16()),
                                             static_cast<std::size_t>(Point.size())));
}
