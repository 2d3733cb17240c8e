// The Qt widget set held to the window suites: the real window on real line edits and
// push buttons, typed into with key events, pasted into from the real clipboard, clicked
// with the mouse.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "QtTestSupport.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"
#include "window/MainWindowSuite.h"

namespace {
std::string Utf8(const QString& Text) {
  return Text.toUtf8().toStdString();
}

class TQtWindowDriver final : public TScreenDriver {
 public:
  explicit TQtWindowDriver(TWidgetSet& Widgets) : FWidgets(Widgets) {}
  ~TQtWindowDriver() override { QGuiApplication::clipboard()->clear(); }
  TWidgetSet& Widgets() override { return FWidgets; }

  void Shown(TForm& Form) override {
    QWidget* Window = QtWidget(Form.Window());
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window));
  }

  void Type(TControl& Box, const std::string& Keys) override {
    Focus(Box);
    TypeChars(LineOf(Box), QString::fromStdString(Keys));
  }
  // To the control itself: the window may not be active again yet after a dialog closed.
  void Press(TControl& Control, TKey Key) override {
    Focus(Control);
    PressOn(FocusTarget(Control), Key);
  }
  void Paste(TControl& Box, const std::string& Text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
    Focus(Box);
    QTest::keyClick(LineOf(Box), Qt::Key_V, Qt::ControlModifier);
  }
  void Click(TControl& Control) override { QTest::mouseClick(QtWidget(Control), Qt::LeftButton); }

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
    throw std::invalid_argument("no text to read on " + Utf8(Widget->objectName()));
  }
  bool Enabled(const TControl& Control) override { return QtWidget(Control)->isEnabled(); }
  bool Visible(const TControl& Control) override { return QtWidget(Control)->isVisible(); }
  bool ReadOnly(const TControl& Box) override { return LineOf(Box)->isReadOnly(); }
  std::pair<int, int> Selection(const TControl& Box) override {
    const QLineEdit* Line = LineOf(Box);
    if (!Line->hasSelectedText()) return {Line->cursorPosition(), Line->cursorPosition()};
    return {Line->selectionStart(), Line->selectionEnd()};
  }
  bool CanUndo(const TControl& Box) override { return LineOf(Box)->isUndoAvailable(); }

  void Focus(TControl& Control) override { FocusTarget(Control)->setFocus(); }
  bool HasFocus(const TControl& Control) override {
    return QApplication::focusWidget() == FocusTarget(Control);
  }
  void Press(TKey Key) override {
    QWidget* Focused = QApplication::focusWidget();
    if (!Focused) throw std::logic_error("no widget has the focus");
    PressOn(Focused, Key);
  }

 private:
  static void PressOn(QWidget* Focused, TKey Key) {
    switch (Key) {
      case TKey::Backspace:
        return QTest::keyClick(Focused, Qt::Key_Backspace);
      case TKey::Undo:
        return QTest::keyClick(Focused, Qt::Key_Z, Qt::ControlModifier);
      case TKey::Enter:
        return QTest::keyClick(Focused, Qt::Key_Return);
      case TKey::Tab:
        return QTest::keyClick(Focused, Qt::Key_Tab);
      case TKey::ShiftTab:
        return QTest::keyClick(Focused, Qt::Key_Backtab, Qt::ShiftModifier);
      case TKey::Space:
        return QTest::keyClick(Focused, Qt::Key_Space);
      case TKey::Delete:
        return QTest::keyClick(Focused, Qt::Key_Delete);
      case TKey::SelectAll:
        return QTest::keyClick(Focused, Qt::Key_A, Qt::ControlModifier);
    }
  }

  // The widget that takes a control's keys: a box's line edit, else the control's own.
  static QWidget* FocusTarget(const TControl& Control) {
    if (QLineEdit* Line = LineOf(Control)) return Line;
    return QtWidget(Control);
  }

  TWidgetSet& FWidgets;
};

TQtApplication* Application = nullptr;

std::unique_ptr<TScreenDriver> NewQtDriver() {
  return std::make_unique<TQtWindowDriver>(Application->WidgetSet());
}
std::unique_ptr<TWindowDriver> NewQtWindowDriver() {
  return NewQtDriver();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Qt, MainWindow, testing::Values(TWindowSubject{"Qt", NewQtWindowDriver}));
INSTANTIATE_TEST_SUITE_P(Qt, MainWindowOnScreen,
                         testing::Values(TScreenSubject{"Qt", NewQtDriver}));

int main(int argc, char** argv) {
  TQtApplication App("WindowQtTest");
  Application = &App;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
