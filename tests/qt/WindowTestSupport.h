#pragma once
// The real window for Qt tests: a fresh one for each test, shown and active, and the
// user's means of reaching its fields and buttons.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "QtTestSupport.h"
#include "app/Unit1.h"
#include "platform/qt/QtControls.h"

// Where a span of Size logical pixels from Start ends on the screen at Scale, in device
// pixels: start and size each rounded half up, as Qt rounds them.
inline int DeviceEnd(int Start, int Size, qreal Scale) {
  return qRound(Start * Scale) + qRound(Size * Scale);
}

class TWindowTest : public QObject {
 protected:
  // Makes, starts and shows a new window, as the program entry does, and waits until it
  // is the active one.
  void OpenWindow() {
    Widgets = std::make_unique<TQtWidgetSet>();
    Form = std::make_unique<TVexaForm>(*Widgets);
    VexaForm = Form.get();
    Form->Start();
    Form->Show();
    QWidget* Window = QtWidget(Form->Window());
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window));
  }

  void CloseWindow() {
    VexaForm = nullptr;
    Form.reset();
    Widgets.reset();
    QGuiApplication::clipboard()->clear();
  }

  QLineEdit* Line(TEdit* Edit) { return qobject_cast<QLineEdit*>(QtWidget(*Edit)); }
  QPushButton* Push(TButton* Button) { return qobject_cast<QPushButton*>(QtWidget(*Button)); }
  QString Text(TEdit* Edit) { return Line(Edit)->text(); }
  void Click(TButton* Button) { QTest::mouseClick(Push(Button), Qt::LeftButton); }
  void Press(TEdit* Edit, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(Line(Edit), Key, Modifiers);
  }

  void TypeInto(TEdit* Edit, const QString& Chars) {
    Line(Edit)->setFocus();
    TypeChars(Line(Edit), Chars);
  }
  // Puts Pasted on the real clipboard and pastes it with Ctrl+V.
  void Paste(TEdit* Edit, const QString& Pasted) {
    QGuiApplication::clipboard()->setText(Pasted);
    Line(Edit)->setFocus();
    Press(Edit, Qt::Key_V, Qt::ControlModifier);
  }

  std::unique_ptr<TQtWidgetSet> Widgets;
  std::unique_ptr<TVexaForm> Form;
};
