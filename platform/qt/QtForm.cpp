#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "QtAnchors.h"
#include "QtControl.h"
#include "QtControls.h"
#include "QtText.h"
#include "platform/Placement.h"

namespace {
// The smallest client area a resizable form may be given, in pixels of its template: room
// for a row of tabs and a few fields, on the smallest screen the program is meant for.
constexpr int MinimumClientWidth = 400;
constexpr int MinimumClientHeight = 300;

// A dialog frame: a caption bar with a close button only, the size fixed; a resizable
// form's frame has its sizing border and the buttons that go with it.
Qt::WindowFlags FrameOf(const TFormTemplate& Template) {
  const Qt::WindowFlags Caption = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Template.Resizable) return Caption | Qt::WindowMinMaxButtonsHint;
  return Caption | Qt::MSWindowsFixedSizeDialogHint;
}

// The client area of a form: a top-level window (see FrameOf). A plain QWidget, not a
// QDialog, so Esc leaves it open unless its template closes it on Escape.
class TQtFormWidget final : public QWidget, public TQtFormFacts {
 public:
  explicit TQtFormWidget(const TFormTemplate& Template)
      : QWidget(nullptr, FrameOf(Template)),
        TQtFormFacts(TemplateScale(QGuiApplication::primaryScreen(), Template.PixelsPerInch),
                     Template.ShowHint),
        CloseOnEscape(Template.CloseOnEscape) {
    setObjectName(QStringFromCp1251(Template.Name));
    setWindowTitle(QStringFromCp1251(Template.Caption));
    QFont Font(QStringFromCp1251(Template.FontName));
    // Where the designed font is missing, a sans-serif one with Cyrillic stands in.
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(Scaled(Template.FontHeight));
    setFont(Font);
    const QSize Client(Scaled(Template.ClientWidth), Scaled(Template.ClientHeight));
    if (Template.Resizable) {
      resize(Client);
      setMinimumSize(
          Client.boundedTo(QSize(Scaled(MinimumClientWidth), Scaled(MinimumClientHeight))));
    } else {
      setFixedSize(Client);
    }
    new TQtAnchorKeeper(*this, Client);
    move(Scaled(Template.Left), Scaled(Template.Top));
    // Qt ends the loop when the last window that quits on close closes: the application
    // makes its main window the only one (TQtApplication::Run).
    setAttribute(Qt::WA_QuitOnClose, false);
  }

  const bool CloseOnEscape;
  // The window that was active when this one was shown: closing this one activates it
  // again, as a desktop's window manager would, also where there is none.
  QPointer<QWidget> CameFrom;
  // Called once, when a window manager has put its frame round the window shown.
  std::function<void()> WhenFramed;

 protected:
  // A window manager frames a window after it shows: moves it into the frame, activates it.
  bool event(QEvent* Event) override {
    const bool Framing = Event->type() == QEvent::Move || Event->type() == QEvent::WindowActivate;
    if (WhenFramed && Framing && frameGeometry() != geometry())
      std::exchange(WhenFramed, nullptr)();
    return QWidget::event(Event);
  }

  // Escape reaches the window when the focused control left it unused.
  void keyPressEvent(QKeyEvent* Event) override {
    if (CloseOnEscape && Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(Event);
  }
  void closeEvent(QCloseEvent* Event) override {
    if (CameFrom && CameFrom->isVisible() && isActiveWindow()) CameFrom->activateWindow();
    QWidget::closeEvent(Event);
  }
};

// Appends the controls on Parent: its children that carry a TabOrder, and those found
// below children that carry none (a page control's stack of pages, a page's scroll area).
void CollectControls(const QWidget& Parent, std::vector<QWidget*>& Controls) {
  for (QWidget* Child : Parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (Child->property(TabOrderProperty).isValid()) {
      Controls.push_back(Child);
    } else if (!Child->isWindow()) {
      CollectControls(*Child, Controls);
    }
  }
}

// Appends Parent's controls in tab order: its controls by TabOrder, each container's
// own controls in the container's place.
void CollectTabChain(const QWidget& Parent, std::vector<QWidget*>& Chain) {
  std::vector<QWidget*> Controls;
  CollectControls(Parent, Controls);
  std::stable_sort(Controls.begin(), Controls.end(), [](const QWidget* A, const QWidget* B) {
    return A->property(TabOrderProperty).toInt() < B->property(TabOrderProperty).toInt();
  });
  for (QWidget* Control : Controls) {
    if (Control->focusPolicy() & Qt::TabFocus) Chain.push_back(Control);
    CollectTabChain(*Control, Chain);
  }
}

class TQtFormWindow final : public TQtControl<TFormWindow, TQtFormWidget> {
 public:
  using TQtControl::TQtControl;

  void Show() override { Open(nullptr); }

  void ShowBeside(const TFormWindow& Anchor) override { Open(QtWidget(Anchor)); }

  void Close() override { Widget().close(); }

 private:
  // Shows the window as Show promises, placed beside Beside where one is given, else where it
  // stands, moved onto the screen.
  void Open(const QWidget* Beside) {
    std::vector<QWidget*> Chain;
    CollectTabChain(Widget(), Chain);
    for (std::size_t I = 1; I < Chain.size(); ++I) QWidget::setTabOrder(Chain[I - 1], Chain[I]);
    // The first control in tab order has the focus when the window first activates.
    if (!Widget().focusWidget()) {
      const auto First = std::find_if(Chain.begin(), Chain.end(),
                                      [](const QWidget* Control) { return Control->isEnabled(); });
      if (First != Chain.end()) (*First)->setFocus();
    }
    if (QWidget* Active = QApplication::activeWindow(); Active != &Widget()) {
      Widget().CameFrom = Active;
    }
    // A window already open comes back to the front, also from the task bar.
    if (Widget().isVisible()) {
      Widget().setWindowState(Widget().windowState() & ~Qt::WindowMinimized);
      Widget().raise();
    }
    // The frame where it stands: at the designed place before the window first shows.
    const QPoint From = Widget().frameGeometry().topLeft();
    const TFrameMargins Guessed = FrameMargins(Beside);
    Place(Beside, From, Guessed);
    Widget().show();
    // Placed again where the frame differs from the guess, once the frame is known: at once
    // on a platform that frames the window as it shows, else when the window manager has.
    const auto Refit = [this, Beside = QPointer<const QWidget>(Beside), From, Guessed] {
      if (const TFrameMargins Told = FrameMargins(nullptr); Told != Guessed) {
        Place(Beside, From, Told);
      }
    };
    Widget().WhenFramed = nullptr;
    if (FrameMargins(nullptr) != TFrameMargins{}) {
      Refit();
    } else {
      Widget().WhenFramed = Refit;
    }
    Widget().activateWindow();
  }

  // Sizes and places the window by its frame, which has Margins and stands at From: a
  // resizable window no larger than its frame allows on the screen, and the frame whole on the
  // screen where it fits, its title bar on it always. The designed position, scaled, may
  // leave part of the window off a small screen.
  void Place(const QWidget* Beside, QPoint From, const TFrameMargins& Margins) {
    const TScreenRect Anchor =
        ScreenRect(Beside ? Beside->frameGeometry() : Widget().frameGeometry());
    const QScreen* Screen = ScreenOf(Anchor);
    if (!Screen) return;
    const TScreenRect Available = ScreenRect(Screen->availableGeometry());
    const double Scale = Screen->devicePixelRatio();
    const bool Resizable = Widget().minimumSize() != Widget().maximumSize();
    const TScreenSize Size =
        OpeningSize({Widget().width(), Widget().height()}, Margins, Available, Scale, Resizable);
    const TScreenRect Frame = FrameAround(
        {From.x() + Margins.Left, From.y() + Margins.Top, Size.Width, Size.Height}, Margins);
    const TScreenPoint Corner = Beside ? PlacedBeside(Anchor, Frame, Available, Scale)
                                       : PlacedWhole(Frame, Available, Scale);
    // The client area's place: the window manager draws the frame around it.
    Widget().setGeometry(Corner.X + Margins.Left, Corner.Y + Margins.Top, Size.Width, Size.Height);
  }

  // The margins of the window's frame: its own once the window manager has framed it; before,
  // those of Other, a window of the same kind on the same desktop, where one is given.
  TFrameMargins FrameMargins(const QWidget* Other) const {
    const auto Of = [](const QWidget& Window) {
      return MarginsAround(ScreenRect(Window.geometry()), ScreenRect(Window.frameGeometry()));
    };
    const TFrameMargins Own = Of(Widget());
    return Own == TFrameMargins{} && Other ? Of(*Other) : Own;
  }

  static TScreenRect ScreenRect(const QRect& Rect) {
    return {Rect.x(), Rect.y(), Rect.width(), Rect.height()};
  }
  // The screen that shows most of Frame: the one under its centre, else the first.
  static const QScreen* ScreenOf(const TScreenRect& Frame) {
    const QScreen* Screen = QGuiApplication::screenAt(
        QPoint(Frame.Left + Frame.Width / 2, Frame.Top + Frame.Height / 2));
    return Screen ? Screen : QGuiApplication::primaryScreen();
  }
};

}  // namespace

double TemplateScale(const QScreen* Screen, int PixelsPerInch) {
  if (!Screen || PixelsPerInch <= 0 || Screen->logicalDotsPerInch() <= 0) return 1.0;
  return Screen->logicalDotsPerInch() / PixelsPerInch;
}

std::unique_ptr<TFormWindow> TQtWidgetSet::NewFormWindow(const TFormTemplate& Template) {
  return std::make_unique<TQtFormWindow>(new TQtFormWidget(Template));
}
