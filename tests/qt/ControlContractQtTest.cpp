// The Qt widget set held to the contract, with real key events on real line edits and
// combo boxes.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

#include "QtTestSupport.h"
#include "contract/ControlContract.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtText.h"

namespace {
class TQtDriver final : public TContractDriver {
 public:
  explicit TQtDriver(TWidgetSet& Widgets) : FWidgets(Widgets) {}
  TWidgetSet& Widgets() override { return FWidgets; }

  void Shown(TForm& Form) override {
    QWidget* Window = QtWidget(Form.Window());
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window));
  }

  // The keyboard's own event for the character, Cyrillic ones included.
  void Type(TCustomTextBox& Box, char Key) override {
    QTest::sendKeyEvent(QTest::Click, LineOf(Box), Qt::Key_unknown, QString(QCharFromCp1251(Key)),
                        Qt::NoModifier);
  }
  void Press(TCustomTextBox& Box, TKey Key) override { PressKey(LineOf(Box), Key); }

  void Paste(TCustomTextBox& Box, const std::string& Text) override {
    QGuiApplication::clipboard()->setText(QStringFromCp1251(Text));
    QTest::keySequence(LineOf(Box), QKeySequence::Paste);
  }

  void Redo(TCustomTextBox& Box) override { QTest::keySequence(LineOf(Box), QKeySequence::Redo); }

  std::string Shown(const TCustomTextBox& Box) override {
    return Cp1251FromQString(LineOf(Box)->text());
  }

  void Step(TDropDownList& List, int Steps) override {
    QWidget* Box = QtWidget(List);
    Box->setFocus();
    for (int Step = 0; Step != Steps; Steps > 0 ? ++Step : --Step) {
      PressKey(Box, Steps > 0 ? TKey::Down : TKey::Up);
    }
  }

  void ClickTab(TPageControl& Pages, int Index) override { ClickTabOf(Pages, Index); }
  int ShownPage(const TPageControl& Pages) override { return ShownPageOf(Pages); }
  bool Visible(const TControl& Control) override { return QtWidget(Control)->isVisible(); }
  void Focus(TControl& Control) override { FocusTarget(Control)->setFocus(); }
  bool HasFocus(const TControl& Control) override { return HoldsFocus(Control); }
  void PressFocused(TKey Key) override { PressFocusedKey(Key); }

 private:
  TWidgetSet& FWidgets;
};

TQtApplication* Application = nullptr;

std::unique_ptr<TContractDriver> NewQtDriver() {
  return std::make_unique<TQtDriver>(Application->WidgetSet());
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Qt, ControlContract, testing::Values(TContractSubject{"Qt", NewQtDriver}));

int main(int argc, char** argv) {
  TQtApplication App("ControlContractQtTest");
  Application = &App;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
