#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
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

 protected:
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

  void Show() override {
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
    Widget().show();
    // The designed position, scaled, may leave part of the window off a small screen.
    const QRect Frame = Widget().frameGeometry();
    if (const QScreen* Screen = ScreenOf(Frame)) {
      MoveFrameTo(PlacedWhole(ScreenRect(Frame), ScreenRect(Screen->availableGeometry()),
                              Screen->devicePixelRatio()));
    }
    Widget().activateWindow();
  }

  void ShowBeside(const TFormWindow& Anchor) override {
    Show();
    const QWidget* Other = QtWidget(Anchor);
    if (!Other) return;
    const QRect Beside = Other->frameGeometry();
    if (const QScreen* Screen = ScreenOf(Beside)) {
      MoveFrameTo(PlacedBeside(ScreenRect(Beside), ScreenRect(Widget().frameGeometry()),
                               ScreenRect(Screen->availableGeometry()),
                               Screen->devicePixelRatio()));
    }
  }

  void Close() override { Widget().close(); }

 private:
  static TScreenRect ScreenRect(const QRect& Rect) {
    return {Rect.x(), Rect.y(), Rect.width(), Rect.height()};
  }
  // The screen that shows most of Frame: the one under its centre, else the first.
  static const QScreen* ScreenOf(const QRect& Frame) {
    const QScreen* Screen = QGuiApplication::screenAt(Frame.center());
    return Screen ? Screen : QGuiApplication::primaryScreen();
  }
  // Moves the window so that its frame's top left corner is at Corner.
  void MoveFrameTo(TScreenPoint Corner) {
    const QRect Frame = Widget().frameGeometry();
    Widget().move(Widget().pos() + QPoint(Corner.X, Corner.Y) - Frame.topLeft());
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
