// The Qt widget set held to the window suites: the real windows on real line edits, push
// buttons and combo boxes, typed into with key events, pasted into from the real
// clipboard, clicked with the mouse.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "QtTestSupport.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"
#include "window/WindowSuites.h"

namespace {
std::string Utf8(const QString& Text) {
  return Text.toUtf8().toStdString();
}

class TQtWindowDriver final : public TDesktopDriver {
 public:
  explicit TQtWindowDriver(TQtApplication& Application) : FApplication(Application) {}
  ~TQtWindowDriver() override { QGuiApplication::clipboard()->clear(); }
  TWidgetSet& Widgets() override { return FApplication.WidgetSet(); }

  // The window activates itself on showing; this waits for that, and asks nothing of it.
  void Shown(TForm& Form) override {
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtWidget(Form.Window())));
  }

  void Type(TControl& Box, const std::string& Keys) override {
    Focus(Box);
    TypeChars(LineOf(Box), QString::fromStdString(Keys));
  }
  // To the control itself: the window may not be active again yet after a dialog closed.
  void Press(TControl& Control, TKey Key) override {
    Focus(Control);
    PressKey(FocusTarget(Control), Key);
  }
  void Paste(TControl& Box, const std::string& Text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
    Focus(Box);
    QTest::keyClick(LineOf(Box), Qt::Key_V, Qt::ControlModifier);
  }
  void PasteUnits(TControl& Box, const std::u16string& Units) override {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf16(Units.data(), qsizetype(Units.size())));
    Focus(Box);
    QTest::keyClick(LineOf(Box), Qt::Key_V, Qt::ControlModifier);
  }
  void Choose(TControl& List, int Index) override {
    QComboBox* Box = ComboOf(List);
    Box->setFocus();
    for (int Presses = 0; Box->currentIndex() != Index; ++Presses) {
      if (Presses > Box->count()) throw std::out_of_range("the list has no such item");
      PressKey(Box, Box->currentIndex() < Index ? TKey::Down : TKey::Up);
    }
  }
  void Click(TControl& Control) override { QTest::mouseClick(QtWidget(Control), Qt::LeftButton); }
  void ClickTab(TControl& Pages, int Index) override { ClickTabOf(Pages, Index); }

  // Polls for the modal box while Opening waits in it.
  TMessageSeen AnswerMessage(const std::function<void()>& Opening) override {
    TMessageSeen Seen;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, &Poll, [&Seen, &Poll] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!Box) return;
      Poll.stop();
      Seen = {Utf8(Box->text()), Utf8(Box->windowTitle()),
              Utf8(Box->button(QMessageBox::Ok)->text()), Box->icon() == QMessageBox::Information};
      Box->button(QMessageBox::Ok)->click();
    });
    Poll.start(10);
    Opening();
    return Seen;
  }

  std::string Text(const TControl& Control) override {
    const QWidget* Widget = QtWidget(Control);
    if (const QLineEdit* Line = LineOf(Control)) return Utf8(Line->text());
    if (Widget->isWindow()) return Utf8(Widget->windowTitle());
    if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget)) {
      return Utf8(Button->text());
    }
    if (const auto* Box = qobject_cast<const QComboBox*>(Widget)) return Utf8(Box->currentText());
    throw std::invalid_argument("no text to read on " + Utf8(Widget->objectName()));
  }
  std::string Hint(const TForm& /*Form*/, const TControl& Control) override {
    return Utf8(QtWidget(Control)->toolTip());
  }
  bool Enabled(const TControl& Control) override { return QtWidget(Control)->isEnabled(); }
  bool Visible(const TControl& Control) override { return QtWidget(Control)->isVisible(); }
  bool ReadOnly(const TControl& Box) override {
    if (const QLineEdit* Line = LineOf(Box)) return Line->isReadOnly();
    return !ComboOf(Box)->isEditable();
  }
  int Chosen(const TControl& List) override { return ComboOf(List)->currentIndex(); }
  int ShownPage(const TControl& Pages) override { return ShownPageOf(Pages); }
  std::string ClipboardText() override { return Utf8(QGuiApplication::clipboard()->text()); }
  std::string ClipboardLineBreak() override { return "\n"; }
  std::pair<int, int> Selection(const TControl& Box) override {
    const QLineEdit* Line = LineOf(Box);
    if (!Line->hasSelectedText()) return {Line->cursorPosition(), Line->cursorPosition()};
    return {Line->selectionStart(), Line->selectionEnd()};
  }
  bool CanUndo(const TControl& Box) override { return LineOf(Box)->isUndoAvailable(); }

  void Focus(TControl& Control) override { FocusTarget(Control)->setFocus(); }
  bool HasFocus(const TControl& Control) override { return HoldsFocus(Control); }
  void Press(TKey Key) override { PressFocusedKey(Key); }

  bool Active(const TForm& Form) override {
    return QApplication::activeWindow() == QtWidget(Form.Window());
  }
  void Activate(const TForm& Form) override {
    QWidget* Window = QtWidget(Form.Window());
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window));
  }
  void CloseWindow(const TForm& Form) override { QtWidget(Form.Window())->close(); }
  void MoveTo(const TForm& Form, int Left, int Top) override {
    QtWidget(Form.Window())->move(Left, Top);
  }
  TScreenRect Frame(const TForm& Form) override {
    return Screen(QtWidget(Form.Window())->frameGeometry());
  }
  TScreenRect WorkArea(const TForm& Form) override {
    return Screen(QtWidget(Form.Window())->screen()->availableGeometry());
  }
  TScreenRect Bounds(const TControl& Control) override {
    return Screen(QtWidget(Control)->geometry());
  }
  int PixelsPerInch(const TForm& Form) override {
    return qRound(QtWidget(Form.Window())->screen()->logicalDotsPerInch());
  }

  // A loop that failed to end fails the test instead of hanging it.
  int Run(TForm& Main, const std::function<void()>& Ending) override {
    QTimer::singleShot(0, qApp, Ending);
    QTimer Stop;
    Stop.setSingleShot(true);
    QObject::connect(&Stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    Stop.start(60000);
    return FApplication.Run(Main);
  }
  std::function<bool()> WindowExists(const TForm& Form) override {
    const QPointer<QWidget> Window = QtWidget(Form.Window());
    return [Window] { return !Window.isNull(); };
  }

 private:
  static TScreenRect Screen(const QRect& Place) {
    return {Place.left(), Place.top(), Place.width(), Place.height()};
  }
  static QComboBox* ComboOf(const TControl& List) {
    auto* Box = qobject_cast<QComboBox*>(QtWidget(List));
    if (!Box) throw std::invalid_argument("not a combo box");
    return Box;
  }

  TQtApplication& FApplication;
};

TQtApplication* Application = nullptr;

std::unique_ptr<TDesktopDriver> NewQtDriver() {
  return std::make_unique<TQtWindowDriver>(*Application);
}
}  // namespace

INSTANTIATE_WINDOW_SUITES(Qt, "Qt", NewQtDriver);

int main(int argc, char** argv) {
  TQtApplication App("WindowQtTest");
  Application = &App;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
