#pragma once
// The form the tests of the Qt controls work on, a control of each kind, with handlers
// that record what reaches them; and Qt Test's main with this program's own application
// object in place of QApplication.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "platform/FormTemplates.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"

inline TQtApplication* Application = nullptr;

inline QByteArray Bytes(const std::string& Text) {
  return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::string String(const QByteArray& Bytes) {
  return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

inline TFormTemplate FormRow(bool ShowHint) {
  TFormTemplate Row = DialogForm("TestForm", "Проба", 60, 40, 400, 359);
  Row.ShowHint = ShowHint;
  return Row;
}

// Made in this order, so that the tab order (Button, Combo, Edit, ReadOnlyEdit) is not
// the order of creation.
inline const TControlTemplate GroupRow =
    Captioned(At("Group", 16, 16, 361, 240, 1), "Группа полей");
inline const TControlTemplate LabelRow =
    Captioned(At("Label", 16, 24, 127, 16), "Скорость, в долях С");
inline const TControlTemplate EditRow = Hinted(At("Edit", 16, 48, 153, 24, 1), "Укажите скорость");
inline const TControlTemplate ComboRow =
    Described(At("Combo", 192, 48, 153, 24, 0), "Выбор скорости");
inline const TControlTemplate ReadOnlyRow = ReadOnly(At("ReadOnlyEdit", 16, 96, 153, 24, 2));
inline const TControlTemplate ButtonRow =
    Described(HandPoint(Hinted(Captioned(At("Button", 248, 304, 129, 33, 0), "О программе"),
                               "Показывает справку")),
              "Не показывается");

class TTestForm : public TForm {
 public:
  TTestForm(TWidgetSet& WidgetSet, bool ShowHint) : TForm(WidgetSet, FormRow(ShowHint)) {
    Group = Own(Widgets().NewGroupBox(Window(), GroupRow));
    Label = Own(Widgets().NewLabel(*Group, LabelRow));
    Edit = Own(Widgets().NewEdit(*Group, EditRow));
    Combo = Own(Widgets().NewComboBox(*Group, ComboRow));
    ReadOnlyEdit = Own(Widgets().NewEdit(*Group, ReadOnlyRow));
    Button = Own(Widgets().NewButton(Window(), ButtonRow));
    Label->SetFocusControl(Edit);
  }

  TGroupBox* Group;
  TLabel* Label;
  TEdit* Edit;
  TComboBox* Combo;
  TEdit* ReadOnlyEdit;
  TButton* Button;
};

enum TBoxKind { EditBox, ComboBox };

// Adds one row for the edit box and one for the combo box, the box kind first.
template <class... TValues>
void BoxRows(const char* Case, const TValues&... Values) {
  ((QTest::newRow(qPrintable(QStringLiteral("edit: %1").arg(Case))) << int(EditBox))
   << ... << Values);
  ((QTest::newRow(qPrintable(QStringLiteral("combo: %1").arg(Case))) << int(ComboBox))
   << ... << Values);
}

// Makes the test form and wires its handlers before each case, and drops both after it.
class TTestFormFixture {
 protected:
  void Init();
  void Cleanup();

  TCustomTextBox& Box(int Kind) const;
  QWidget* Widget(const TObject& Control) const;
  QLineEdit* Line(int Kind) const;

  std::unique_ptr<TTestForm> Form;
  // What the boxes' handlers saw: each change's sender and text, each key's byte.
  std::vector<const TObject*> ChangeSenders;
  QByteArrayList Changes;
  // What the box's line edit itself held at each change.
  QStringList LineTexts;
  // Applied by every box's OnChange after recording the change.
  std::function<void(TCustomTextBox&)> ChangeRule;
  std::vector<const TObject*> KeySenders;
  QByteArray Keys;
  // Applied by every box's OnKeyPress after recording the key.
  std::function<void(char&)> KeyRule;
  std::vector<const TObject*> Clicks;
};

inline void TTestFormFixture::Init() {
  Form = std::make_unique<TTestForm>(Application->WidgetSet(), true);
  for (TCustomTextBox* Each :
       {static_cast<TCustomTextBox*>(Form->Edit), static_cast<TCustomTextBox*>(Form->Combo),
        static_cast<TCustomTextBox*>(Form->ReadOnlyEdit)}) {
    Each->OnChange = [this](TObject* Sender) {
      auto& Changed = dynamic_cast<TCustomTextBox&>(*Sender);
      ChangeSenders.push_back(Sender);
      Changes.append(Bytes(Changed.Text()));
      LineTexts.append(LineOf(Changed)->text());
      if (ChangeRule) ChangeRule(Changed);
    };
    Each->OnKeyPress = [this](TObject* Sender, char& Key) {
      KeySenders.push_back(Sender);
      Keys.append(Key);
      if (KeyRule) KeyRule(Key);
    };
  }
  Form->Button->OnClick = [this](TObject* Sender) { Clicks.push_back(Sender); };
  Form->Show();
  QVERIFY(QTest::qWaitForWindowExposed(Widget(Form->Window())));
}

inline void TTestFormFixture::Cleanup() {
  Form.reset();
  ChangeSenders.clear();
  Changes.clear();
  LineTexts.clear();
  ChangeRule = nullptr;
  KeySenders.clear();
  Keys.clear();
  KeyRule = nullptr;
  Clicks.clear();
  QGuiApplication::clipboard()->clear();
}

inline TCustomTextBox& TTestFormFixture::Box(int Kind) const {
  if (Kind == ComboBox) return *Form->Combo;
  return *Form->Edit;
}

inline QWidget* TTestFormFixture::Widget(const TObject& Control) const {
  return QtWidget(Control);
}

inline QLineEdit* TTestFormFixture::Line(int Kind) const {
  return LineOf(Box(Kind));
}

// Qt Test's main for TTest, with this program's own application object named Program.
template <class TTest>
int RunQtTest(const char* Program, int argc, char** argv) {
  TQtApplication App(Program);
  Application = &App;
  TTest Test;
  return QTest::qExec(&Test, argc, argv);
}
