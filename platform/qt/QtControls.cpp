#include "QtControls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "QtAnchors.h"
#include "QtControl.h"
#include "QtText.h"
#include "QtTextBox.h"

namespace {
using TQtGroupBox = TQtControl<TGroupBox, QGroupBox>;

class TQtLabel final : public TQtControl<TLabel, QLabel> {
 public:
  using TQtControl::TQtControl;
  // The control is also named after the label, as assistive technology reads it.
  void SetFocusControl(TControl* Control) override {
    QWidget* Buddy = Control ? QtWidget(*Control) : nullptr;
    Widget().setBuddy(Buddy);
    if (Buddy) Buddy->setAccessibleName(Widget().text());
  }
};

// A push button that Enter and keypad Enter click while it has the focus, as Space does,
// like the buttons of the platform the window was designed on.
class TQtPushButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Enter && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      Event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(Event);
  }
};

class TQtButton final : public TQtControl<TButton, QPushButton> {
 public:
  explicit TQtButton(QPushButton* Button) : TQtControl(Button) {
    Connect(Button, &QPushButton::clicked, [this] { Click(); });
  }
};

}  // namespace

QWidget* QtWidget(const TObject& Control) {
  const auto* Holder = dynamic_cast<const TQtWidgetHolder*>(&Control);
  return Holder ? Holder->HeldWidget() : nullptr;
}

std::unique_ptr<TGroupBox> TQtWidgetSet::NewGroupBox(TWinControl& Parent,
                                                     const TControlTemplate& Template) {
  auto* Box = NewPlaced<QGroupBox>(Parent, Template);
  Box->setTitle(QStringFromCp1251(Template.Caption));
  new TQtAnchorKeeper(*Box, Box->size());
  return std::make_unique<TQtGroupBox>(Box);
}

std::unique_ptr<TLabel> TQtWidgetSet::NewLabel(TWinControl& Parent,
                                               const TControlTemplate& Template) {
  auto* Label = NewPlaced<QLabel>(Parent, Template);
  Label->setText(QStringFromCp1251(Template.Caption));
  // Sized by its text, as the template's sizes were measured at design.
  Label->adjustSize();
  return std::make_unique<TQtLabel>(Label);
}

std::unique_ptr<TEdit> TQtWidgetSet::NewEdit(TWinControl& Parent,
                                             const TControlTemplate& Template) {
  auto* Line = NewPlaced<TQtLineEdit>(Parent, Template);
  Line->setReadOnly(Template.ReadOnly);
  // A read-only box looks read-only, as on the platform the window was designed on: the
  // window's own colour behind the text instead of an input field's.
  if (Template.ReadOnly) {
    QPalette Palette = Line->palette();
    Palette.setColor(QPalette::Base, Palette.color(QPalette::Window));
    Line->setPalette(Palette);
  }
  return NewQtEdit(Line);
}

std::unique_ptr<TComboBox> TQtWidgetSet::NewComboBox(TWinControl& Parent,
                                                     const TControlTemplate& Template) {
  auto* Combo = NewPlaced<QComboBox>(Parent, Template);
  auto* Line = new TQtLineEdit(Combo);
  Combo->setLineEdit(Line);
  Line->setReadOnly(Template.ReadOnly);
  // Enter leaves the list alone, as the original combo box does.
  Combo->setInsertPolicy(QComboBox::NoInsert);
  return NewQtComboBox(Combo, Line);
}

std::unique_ptr<TButton> TQtWidgetSet::NewButton(TWinControl& Parent,
                                                 const TControlTemplate& Template) {
  auto* Button = NewPlaced<TQtPushButton>(Parent, Template);
  Button->setText(QStringFromCp1251(Template.Caption));
  // Enter in an edit box must not click a button.
  Button->setAutoDefault(false);
  Button->setDefault(false);
  return std::make_unique<TQtButton>(Button);
}

void TQtWidgetSet::SetClipboardText(const std::string& Text) {
  QGuiApplication::clipboard()->setText(QStringFromCp1251(WithLfBreaks(Text)));
}

void TQtWidgetSet::ShowInformation(const std::string& Text) {
  QMessageBox Box(QMessageBox::Information, QStringLiteral("Информация"),
                  QStringFromCp1251(WithLfBreaks(Text)), QMessageBox::Ok,
                  QApplication::activeWindow());
  Box.setTextFormat(Qt::PlainText);
  Box.exec();
}
