#include "FirstFrame.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "BenchTools.h"

namespace {
// What a widget shows as its text: the title of a window or group box, the text of a
// label, button or line edit.
QString ShownText(const QWidget& Widget) {
  if (Widget.isWindow()) return Widget.windowTitle();
  if (const auto* Box = qobject_cast<const QGroupBox*>(&Widget)) return Box->title();
  if (const auto* Label = qobject_cast<const QLabel*>(&Widget)) return Label->text();
  if (const auto* Button = qobject_cast<const QPushButton*>(&Widget)) return Button->text();
  if (const auto* Line = qobject_cast<const QLineEdit*>(&Widget)) return Line->text();
  return {};
}

QString Describe(const QWidget& Widget) {
  const QRect Box = Widget.geometry();
  QString Line;
  QTextStream Out(&Line);
  Out << Widget.metaObject()->className() << ' ' << Widget.objectName() << ' ' << Box.x() << ','
      << Box.y() << ' ' << Box.width() << 'x' << Box.height() << " \"" << ShownText(Widget)
      << "\" font=" << Widget.font().toString() << " tip=\"" << Widget.toolTip()
      << "\" enabled=" << Widget.isEnabled() << " visible=" << Widget.isVisible()
      << " focus=" << Widget.focusPolicy() << " cursor=" << Widget.cursor().shape()
      << " flags=" << Widget.windowFlags().toInt();
  if (const auto* Edit = qobject_cast<const QLineEdit*>(&Widget)) {
    Out << " readonly=" << Edit->isReadOnly();
  }
  if (const auto* Button = qobject_cast<const QPushButton*>(&Widget)) {
    Out << " default=" << Button->autoDefault() << Button->isDefault();
  }
  if (Widget.isWindow()) {
    Out << " fixed=" << (Widget.minimumSize() == Widget.maximumSize());
  }
  return Line;
}

void PrintDescription(const QWidget& Window) {
  QString Lines = Describe(Window) + '\n';
  for (const QWidget* Child : Window.findChildren<QWidget*>()) Lines += Describe(*Child) + '\n';
  // The window's own focus widget, the one that has the focus or takes it when the window
  // is activated: on X11 the activation may arrive before or after the first frame.
  const QWidget* Focus = Window.focusWidget();
  Lines += "focus " + (Focus ? Focus->objectName() : QStringLiteral("none")) + '\n';
  std::fputs(Lines.toUtf8().constData(), stdout);
}

// Waits, from the application's event filter, for the first paint of any widget: the
// window it sits on is the first one painted, and the window itself may have nothing
// to paint.
class TFirstFrameProbe final : public QObject {
 public:
  explicit TFirstFrameProbe(bool Describe)
      : QObject(QCoreApplication::instance()), FDescribe(Describe) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() != QEvent::Paint || !Watched->isWidgetType()) return false;
    FWindow = static_cast<QWidget*>(Watched)->window();
    QCoreApplication::instance()->removeEventFilter(this);
    // The rest of the frame is painted and flushed inside the event being handled now;
    // a queued call runs once that is done.
    QMetaObject::invokeMethod(this, &TFirstFrameProbe::Report, Qt::QueuedConnection);
    return false;
  }

 private:
  void Report() {
    const int64_t FrameNs = MonotonicNs();
    const long PeakKiB = PeakRssKiB();
    if (FDescribe) {
      PrintDescription(*FWindow);
    } else {
      std::printf("frame_ns=%lld hwm_kib=%ld\n", static_cast<long long>(FrameNs), PeakKiB);
    }
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  QPointer<QWidget> FWindow;
  const bool FDescribe;
};
}  // namespace

void ReportFirstFrame(bool Describe) {
  QCoreApplication::instance()->installEventFilter(new TFirstFrameProbe(Describe));
}

bool DescribeAsked(int argc, char** argv) {
  return argc > 1 && std::strcmp(argv[1], "--describe") == 0;
}
