#pragma once
// The user's hands on Qt widgets, as the tests of the Qt controls and of the real window
// use them.

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <stdexcept>
#include <utility>

#include "platform/qt/QtControls.h"
#include "tests/support/Keys.h"

// Types each character as the keyboard delivers it: a key press carrying the character's
// text, then the release. Works for Cyrillic characters too, which QTest::keyClicks
// cannot send.
inline void TypeChars(QWidget* Widget, const QString& Chars) {
  for (const QChar Char : Chars) {
    QKeyEvent Down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(Char));
    QKeyEvent Up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(Char));
    QApplication::sendEvent(Widget, &Down);
    QApplication::sendEvent(Widget, &Up);
  }
}

// The key code that makes Key on Qt, and the modifiers held with it.
inline std::pair<Qt::Key, Qt::KeyboardModifiers> QtKeyOf(TKey Key) {
  switch (Key) {
    case TKey::Backspace:
      return {Qt::Key_Backspace, Qt::NoModifier};
    case TKey::Enter:
      return {Qt::Key_Return, Qt::NoModifier};
    case TKey::Escape:
      return {Qt::Key_Escape, Qt::NoModifier};
    case TKey::Tab:
      return {Qt::Key_Tab, Qt::NoModifier};
    case TKey::ShiftTab:
      return {Qt::Key_Backtab, Qt::ShiftModifier};
    case TKey::Space:
      return {Qt::Key_Space, Qt::NoModifier};
    case TKey::Delete:
      return {Qt::Key_Delete, Qt::NoModifier};
    case TKey::Up:
      return {Qt::Key_Up, Qt::NoModifier};
    case TKey::Down:
      return {Qt::Key_Down, Qt::NoModifier};
    case TKey::CtrlA:
      return {Qt::Key_A, Qt::ControlModifier};
    case TKey::CtrlV:
      return {Qt::Key_V, Qt::ControlModifier};
    case TKey::CtrlY:
      return {Qt::Key_Y, Qt::ControlModifier};
    case TKey::CtrlZ:
      return {Qt::Key_Z, Qt::ControlModifier};
    case TKey::ShiftInsert:
      return {Qt::Key_Insert, Qt::ShiftModifier};
    case TKey::Left:
      return {Qt::Key_Left, Qt::NoModifier};
    case TKey::Right:
      return {Qt::Key_Right, Qt::NoModifier};
    case TKey::Home:
      return {Qt::Key_Home, Qt::NoModifier};
    case TKey::End:
      return {Qt::Key_End, Qt::NoModifier};
    case TKey::CtrlTab:
      return {Qt::Key_Tab, Qt::ControlModifier};
    // Qt names Shift+Tab Backtab, with Ctrl as with Shift alone.
    case TKey::CtrlShiftTab:
      return {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier};
    case TKey::CtrlPageDown:
      return {Qt::Key_PageDown, Qt::ControlModifier};
    case TKey::CtrlPageUp:
      return {Qt::Key_PageUp, Qt::ControlModifier};
  }
  throw std::invalid_argument("unknown key");
}

// Presses and releases Key on Widget, the modifiers held around it, as key events.
inline void PressKey(QWidget* Widget, TKey Key) {
  const auto [Code, Held] = QtKeyOf(Key);
  QTest::keyClick(Widget, Code, Held);
}

// Drags Dropped in from another program and drops it on Line at At: the enter, the move
// and the drop, as the platform delivers them. True when the drop was taken.
inline bool DropOn(QLineEdit* Line, const QString& Dropped, QPoint At) {
  QMimeData Data;
  Data.setText(Dropped);
  const Qt::DropActions Actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent Enter(At, Actions, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Line, &Enter);
  QDragMoveEvent Move(At, Actions, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Line, &Move);
  QDropEvent Release(At, Actions, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Line, &Release);
  return Release.isAccepted();
}

// A point inside Line right of its text, where a drop lands at the end.
inline QPoint EndOf(const QLineEdit* Line) {
  return {Line->rect().right() - 1, Line->rect().center().y()};
}

// The line edit that holds a box's text: the edit box itself, a combo box's edit part.
inline QLineEdit* LineOf(const TObject& Box) {
  QWidget* Held = QtWidget(Box);
  if (auto* Combo = qobject_cast<QComboBox*>(Held)) return Combo->lineEdit();
  return qobject_cast<QLineEdit*>(Held);
}

// The tab widget of a page control; throws std::invalid_argument for another control.
inline QTabWidget* TabsOf(const TObject& Pages) {
  auto* Tabs = qobject_cast<QTabWidget*>(QtWidget(Pages));
  if (!Tabs) throw std::invalid_argument("not a page control");
  return Tabs;
}

// The widget that takes a control's keys: a box's line edit, a page control's tab row,
// else the control's own widget.
inline QWidget* FocusTarget(const TObject& Control) {
  if (QLineEdit* Line = LineOf(Control)) return Line;
  if (auto* Tabs = qobject_cast<QTabWidget*>(QtWidget(Control))) return Tabs->tabBar();
  return QtWidget(Control);
}

// Whether Control holds the keyboard focus: its focus target, or the widget that target
// hands the focus to (an editable combo box keeps it for its line edit).
inline bool HoldsFocus(const TObject& Control) {
  const QWidget* Focused = QApplication::focusWidget();
  const QWidget* Target = FocusTarget(Control);
  return Focused && (Focused == Target || Focused == Target->focusProxy());
}

// A left click on the tab of page Index of Pages, in the middle of the tab.
inline void ClickTabOf(const TObject& Pages, int Index) {
  QTabBar* Bar = TabsOf(Pages)->tabBar();
  QTest::mouseClick(Bar, Qt::LeftButton, Qt::NoModifier, Bar->tabRect(Index).center());
}

// The page Pages' tab widget has on screen: the one page of it that is visible; -1 for none.
inline int ShownPageOf(const TObject& Pages) {
  const QTabWidget* Tabs = TabsOf(Pages);
  int Shown = -1;
  for (int Index = 0; Index < Tabs->count(); ++Index) {
    if (!Tabs->widget(Index)->isVisible()) continue;
    if (Shown >= 0) return -1;  // two pages at once show none of them as chosen
    Shown = Index;
  }
  if (Shown != Tabs->tabBar()->currentIndex()) return -1;
  return Shown;
}

// Presses Key on the widget that holds the focus.
inline void PressFocusedKey(TKey Key) {
  QWidget* Focused = QApplication::focusWidget();
  if (!Focused) throw std::logic_error("no widget has the focus");
  PressKey(Focused, Key);
}
