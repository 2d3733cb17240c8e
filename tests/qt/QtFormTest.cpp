// The Qt form window and its controls as their templates say: geometry at the screen's
// density, hints, tab order, accessible names, buttons, and the information box; a
// resizable form with anchored controls and a page that scrolls.

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "QtTestForm.h"
#include "platform/qt/QtText.h"
#include "tests/support/MemControls.h"

namespace {
// The logical density of Qt's offscreen screen, on which these tests run.
constexpr qreal OffscreenDpi = 96;

// Runs Inspect on the message box that is about to open, then presses its OK button.
// Inspect only records: the box must be answered whatever it finds.
void AnswerMessageBox(std::function<void(const QMessageBox&)> Inspect) {
  auto* Poll = new QTimer(qApp);
  QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Inspect] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box) return;
    Poll->deleteLater();
    Poll->stop();
    Inspect(*Box);
    Box->button(QMessageBox::Ok)->click();
  });
  Poll->start(10);
}
// A resizable form of 500 x 400 at 120 pixels per inch: a page control that stretches with
// it, over a page whose controls reach further down than the page shows once the form is
// small, a button that keeps to the bottom right corner of the form, as another does to
// that of the page, and a label, sized by its text, that keeps to the right side.
class TResizableForm : public TForm {
 public:
  explicit TResizableForm(TWidgetSet& WidgetSet)
      : TForm(WidgetSet, Resizable(DialogForm("Resizable", "Окно", 60, 40, 500, 400))) {
    Pages = Own(Widgets().NewPageControl(
        Window(), Anchored(At("Pages", 8, 8, 484, 344, 0), {true, true, true, true})));
    Page = Own(Widgets().NewTabSheet(*Pages, Captioned(At("Page", 0, 0, 0, 0), "Страница")));
    Near = Own(Widgets().NewEdit(*Page, At("Near", 16, 16, 153, 24, 0)));
    Far = Own(Widgets().NewEdit(*Page, At("Far", 16, 260, 153, 24, 1)));
    PageCorner = Own(Widgets().NewButton(
        *Page, Anchored(Captioned(At("PageCorner", 380, 260, 75, 25, 2), "Угол"), BottomRight)));
    Corner = Own(Widgets().NewButton(
        Window(), Anchored(Captioned(At("Corner", 417, 364, 75, 25, 1), "Закрыть"), BottomRight)));
    Note =
        Own(Widgets().NewLabel(Window(), Anchored(Captioned(At("Note", 300, 364, 100, 16), "Метка"),
                                                  {false, true, true, false})));
  }

  static constexpr TAnchors BottomRight{false, false, true, true};
  TPageControl* Pages;
  TTabSheet* Page;
  TEdit* Near;
  TEdit* Far;
  TButton* PageCorner;
  TButton* Corner;
  TLabel* Note;
};

// The distances of Control's right and bottom sides to those of its parent.
QSize DistanceToBottomRight(const QWidget& Control) {
  const QWidget& Parent = *Control.parentWidget();
  return {Parent.width() - Control.geometry().right() - 1,
          Parent.height() - Control.geometry().bottom() - 1};
}
}  // namespace

class TQtFormTest : public QObject, private TTestFormFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void formWindowFollowsTemplate();
  void escapeLeavesFormOpen();
  void controlsFollowTemplate_data();
  void controlsFollowTemplate();
  void hintsShowOnlyWithShowHint();
  void labelSizesItselfAndNamesItsFocusControl();
  void tabOrderFollowsTabOrderWithinParents();
  void equalTabOrdersKeepTheOrderOfCreation();
  void controlsHaveAccessibleNamesAndDescriptions();
  void templateScaleIsTheScreensDensityOverTheTemplates();
  void buttonClickRaisesOnClickUnlessDisabled();
  void enabledIsTheControlsOwnFlag();
  void controlAndWidgetDieInEitherOrder();
  void parentFromAnotherWidgetSetIsRefused();
  void showInformationShowsEachLineBreakOnce_data();
  void showInformationShowsEachLineBreakOnce();
  void resizedFormKeepsAnchoredControlsAndItsPageScrolls();
};

void TQtFormTest::formWindowFollowsTemplate() {
  QWidget* Window = Widget(Form->Window());
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), OffscreenDpi);
  QCOMPARE(Window->objectName(), QString("TestForm"));
  QCOMPARE(Window->windowTitle(), QString::fromUtf8("Проба"));
  QVERIFY(Window->isWindow());
  QVERIFY(!qobject_cast<QDialog*>(Window));
  // 400 x 359 at 60, 40 and 120 pixels per inch, on a screen of 96.
  const QSize Client(320, 287);
  QCOMPARE(Window->size(), Client);
  QCOMPARE(Window->minimumSize(), Client);
  QCOMPARE(Window->maximumSize(), Client);
  QCOMPARE(Window->pos(), QPoint(48, 32));
  const Qt::WindowFlags Flags = Window->windowFlags();
  QVERIFY(Flags & Qt::WindowTitleHint);
  QVERIFY(Flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(Flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(Window->font().pixelSize(), 10);
  // Whatever font stands in for the designed one draws Cyrillic itself.
  for (const QChar Letter : QString::fromUtf8("ЖжЁё№")) {
    QVERIFY2(QFontMetrics(Window->font()).inFont(Letter), qPrintable(QString(Letter)));
  }
}

void TQtFormTest::escapeLeavesFormOpen() {
  QWidget* Window = Widget(Form->Window());
  QTest::keyClick(Widget(*Form->Edit), Qt::Key_Escape);
  QTest::keyClick(Window, Qt::Key_Escape);
  QVERIFY(Window->isVisible());
  QCOMPARE(Keys, QByteArray("\x1B"));
}

void TQtFormTest::controlsFollowTemplate_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // on the screen of 96 pixels per inch
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("handPoint");
  QTest::addColumn<bool>("focus");
  QTest::newRow("Group") << "Group" << QRect(13, 13, 289, 192) << QString() << false << false;
  QTest::newRow("Edit") << "Edit" << QRect(13, 38, 122, 19) << QStringFromCp1251(EditRow.Hint)
                        << false << true;
  QTest::newRow("Combo") << "Combo" << QRect(154, 38, 122, 19) << QString() << false << true;
  QTest::newRow("ReadOnlyEdit") << "ReadOnlyEdit" << QRect(13, 77, 122, 19) << QString() << false
                                << true;
  QTest::newRow("Button") << "Button" << QRect(198, 243, 103, 26)
                          << QStringFromCp1251(ButtonRow.Hint) << true << true;
}

void TQtFormTest::controlsFollowTemplate() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, hint);
  QFETCH(bool, handPoint);
  QFETCH(bool, focus);
  QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), OffscreenDpi);
  QWidget* Control = QtChild(*Form, name.toStdString());
  QVERIFY(Control);
  QCOMPARE(Control->geometry(), geometry);
  QCOMPARE(Control->toolTip(), hint);
  QCOMPARE(Control->cursor().shape() == Qt::PointingHandCursor, handPoint);
  QCOMPARE(bool(Control->focusPolicy() & Qt::TabFocus), focus);
  QVERIFY(Control->isVisible());
}

void TQtFormTest::hintsShowOnlyWithShowHint() {
  TTestForm Hintless(Application->WidgetSet(), false);
  QCOMPARE(QtChild(*Form, "Edit")->toolTip(), QStringFromCp1251(EditRow.Hint));
  QCOMPARE(QtChild(Hintless, "Edit")->toolTip(), QString());
  QCOMPARE(QtChild(Hintless, "Button")->toolTip(), QString());
}

void TQtFormTest::labelSizesItselfAndNamesItsFocusControl() {
  auto* Label = QtChild<QLabel>(*Form, "Label");
  QVERIFY(Label);
  QCOMPARE(Label->text(), QString::fromUtf8("Скорость, в долях С"));
  QCOMPARE(Label->pos(), QPoint(13, 19));
  QCOMPARE(Label->size(), Label->sizeHint());
  QCOMPARE(Label->buddy(), Widget(*Form->Edit));
  QCOMPARE(Label->focusPolicy(), Qt::NoFocus);
  auto* Group = QtChild<QGroupBox>(*Form, "Group");
  QCOMPARE(Group->title(), QString::fromUtf8("Группа полей"));
  QCOMPARE(Label->parentWidget(), Group);
}

void TQtFormTest::tabOrderFollowsTabOrderWithinParents() {
  QWidget* Window = Widget(Form->Window());
  Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window));
  const std::vector<QWidget*> Order = {Widget(*Form->Button), Widget(*Form->Combo),
                                       Widget(*Form->Edit), Widget(*Form->ReadOnlyEdit)};
  QCOMPARE(QApplication::focusWidget(), Order[0]);
  for (std::size_t I = 1; I < Order.size(); ++I) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == Order[I], qPrintable(Order[I]->objectName()));
  }
  // A disabled control is passed over.
  Form->Edit->SetEnabled(false);
  Widget(*Form->Combo)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Widget(*Form->ReadOnlyEdit));
}

void TQtFormTest::equalTabOrdersKeepTheOrderOfCreation() {
  // More controls than a sort does by insertion, so only a stable one keeps the order.
  constexpr int Count = 40;
  TForm Crowded(Application->WidgetSet(), FormRow(false));
  std::vector<std::unique_ptr<TEdit>> Edits;
  for (int I = 0; I < Count; ++I) {
    TControlTemplate Row = EditRow;
    Row.Name = "Edit" + std::to_string(I);
    Row.TabOrder = I % 2 == 0 ? 0 : 1;  // the even ones first, each half as made
    Edits.push_back(Application->WidgetSet().NewEdit(Crowded.Window(), Row));
  }
  Crowded.Show();
  QWidget* Window = QtWidget(Crowded.Window());
  Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window));
  QStringList Order;
  for (int I = 0; I < Count; ++I) {
    Order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QStringList Expected;
  for (int I = 0; I < Count; I += 2) Expected << QStringLiteral("Edit%1").arg(I);
  for (int I = 1; I < Count; I += 2) Expected << QStringLiteral("Edit%1").arg(I);
  QCOMPARE(Order, Expected);
  Edits.clear();
}

void TQtFormTest::controlsHaveAccessibleNamesAndDescriptions() {
  const struct {
    const TObject& Control;
    const char* Name;
    const char* Description;
  } Rows[] = {
      // An edit box is named after its label; a hint describes, else the description.
      {*Form->Edit, "Скорость, в долях С", "Укажите скорость"},
      {*Form->Combo, "", "Выбор скорости"},
      {*Form->Button, "О программе", "Показывает справку"},
      {*Form->Group, "Группа полей", ""},
      {*Form->Label, "Скорость, в долях С", ""},
  };
  for (const auto& Row : Rows) {
    QWidget* Control = QtWidget(Row.Control);
    QCOMPARE(Control->accessibleName(), QString::fromUtf8(Row.Name));
    QCOMPARE(Control->accessibleDescription(), QString::fromUtf8(Row.Description));
  }
}

void TQtFormTest::templateScaleIsTheScreensDensityOverTheTemplates() {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  QCOMPARE(Screen->logicalDotsPerInch(), OffscreenDpi);
  QCOMPARE(TemplateScale(Screen, 120), 0.8);
  QCOMPARE(TemplateScale(Screen, 96), 1.0);
  QCOMPARE(TemplateScale(Screen, 0), 1.0);
  QCOMPARE(TemplateScale(Screen, -120), 1.0);
  QCOMPARE(TemplateScale(nullptr, 120), 1.0);
  // A template of no density is laid out as designed.
  TFormTemplate Row = FormRow(false);
  Row.PixelsPerInch = 0;
  TForm Undesigned(Application->WidgetSet(), Row);
  QCOMPARE(QtWidget(Undesigned.Window())->size(), QSize(400, 359));
}

void TQtFormTest::buttonClickRaisesOnClickUnlessDisabled() {
  auto* Button = qobject_cast<QPushButton*>(Widget(*Form->Button));
  QVERIFY(Button);
  QCOMPARE(Button->text(), QString::fromUtf8("О программе"));
  QVERIFY(!Button->isDefault());
  QVERIFY(!Button->autoDefault());
  QTest::mouseClick(Button, Qt::LeftButton);
  QCOMPARE(Clicks, std::vector<const TObject*>{Form->Button});
  // Enter in an edit box clicks nothing.
  QTest::keyClick(Widget(*Form->Edit), Qt::Key_Return);
  QCOMPARE(Clicks.size(), std::size_t(1));
  // Enter, keypad Enter and Space on the focused button click it; Ctrl+Enter does not.
  Button->setFocus();
  QTest::keyClick(Button, Qt::Key_Return);
  QTest::keyClick(Button, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(Button, Qt::Key_Space);
  QTest::keyClick(Button, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(Clicks.size(), std::size_t(4));
  Form->Button->SetEnabled(false);
  QVERIFY(!Form->Button->Enabled());
  QTest::mouseClick(Button, Qt::LeftButton);
  QTest::keyClick(Button, Qt::Key_Return);
  Form->Button->Click();
  QCOMPARE(Clicks.size(), std::size_t(4));
}

void TQtFormTest::enabledIsTheControlsOwnFlag() {
  Form->Group->SetEnabled(false);
  QVERIFY(!Form->Group->Enabled());
  QVERIFY(Form->Edit->Enabled());
  QVERIFY(!Widget(*Form->Edit)->isEnabled());
  Form->Edit->SetEnabled(false);
  Form->Group->SetEnabled(true);
  QVERIFY(!Form->Edit->Enabled());
  QVERIFY(!Widget(*Form->Edit)->isEnabled());
}

void TQtFormTest::controlAndWidgetDieInEitherOrder() {
  TWidgetSet& Widgets = Application->WidgetSet();
  TControlTemplate Row = EditRow;
  Row.Name = "Spare";
  // The control first: its widget goes with it.
  std::unique_ptr<TComboBox> Combo = Widgets.NewComboBox(Form->Window(), Row);
  QPointer<QWidget> ComboWidget = Widget(*Combo);
  QPointer<QLineEdit> ComboLine = qobject_cast<QComboBox*>(ComboWidget.data())->lineEdit();
  Combo.reset();
  QVERIFY(ComboWidget.isNull());
  QVERIFY(ComboLine.isNull());
  // The widget first: the control is left without one, and can still be destroyed.
  for (const bool AsCombo : {false, true}) {
    std::unique_ptr<TCustomTextBox> Box;
    if (AsCombo) {
      Box = Widgets.NewComboBox(Form->Window(), Row);
    } else {
      Box = Widgets.NewEdit(Form->Window(), Row);
    }
    delete Widget(*Box);
    QCOMPARE(Widget(*Box), nullptr);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Box->Text());
    Box.reset();
  }
  // A form whose window Qt took away still tears down.
  auto Orphan = std::make_unique<TTestForm>(Widgets, true);
  delete Widget(Orphan->Window());
  QCOMPARE(Widget(*Orphan->Edit), nullptr);
  Orphan.reset();
}

void TQtFormTest::parentFromAnotherWidgetSetIsRefused() {
  TMemFormWindow Foreign(FormRow(true));
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                           Application->WidgetSet().NewEdit(Foreign, EditRow));
  QCOMPARE(QtWidget(Foreign), nullptr);
}

void TQtFormTest::showInformationShowsEachLineBreakOnce_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("LF CR") << QByteArray("a\n\rb") << "a\nb";
  QTest::newRow("CR LF") << QByteArray("a\r\nb") << "a\nb";
  QTest::newRow("LF") << QByteArray("a\nb") << "a\nb";
  QTest::newRow("CR") << QByteArray("a\rb") << "a\nb";
  QTest::newRow("LF CR LF CR") << QByteArray("a\n\r\n\rb") << "a\n\nb";
  QTest::newRow("CR LF CR LF") << QByteArray("a\r\n\r\nb") << "a\n\nb";
  QTest::newRow("LF LF") << QByteArray("a\n\nb") << "a\n\nb";
  QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << "a\n\nb";
  QTest::newRow("LF CR CR LF") << QByteArray("a\n\r\r\nb") << "a\n\nb";
  QTest::newRow("break at the end") << QByteArray("a\n\r") << "a\n";
  QTest::newRow("Cyrillic and quotes")
      << QByteArray("\xD1\xE0\xE9\xF2 \"0,75\".") << QString::fromUtf8("Сайт \"0,75\".");
  QTest::newRow("markup stays text") << QByteArray("<b>1</b>") << "<b>1</b>";
}

void TQtFormTest::showInformationShowsEachLineBreakOnce() {
  QFETCH(QByteArray, text);
  QFETCH(QString, shown);
  QWidget* Window = Widget(Form->Window());
  Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window));
  struct {
    bool Answered = false;
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    qsizetype Buttons = 0;
    QMessageBox::StandardButtons Standard;
    const QWidget* Parent = nullptr;
    bool Modal = false;
  } Seen;
  AnswerMessageBox([&Seen](const QMessageBox& Box) {
    Seen = {true,         Box.text(),           Box.textFormat(),      Box.windowTitle(),
            Box.icon(),   Box.buttons().size(), Box.standardButtons(), Box.parentWidget(),
            Box.isModal()};
  });
  Application->WidgetSet().ShowInformation(String(text));
  QVERIFY(Seen.Answered);
  QCOMPARE(Seen.Text, shown);
  QCOMPARE(Seen.Format, Qt::PlainText);
  QCOMPARE(Seen.Title, QString::fromUtf8("Информация"));
  QCOMPARE(Seen.Icon, QMessageBox::Information);
  QCOMPARE(Seen.Buttons, 1);
  QCOMPARE(Seen.Standard, QMessageBox::Ok);
  QCOMPARE(Seen.Parent, Window);
  QVERIFY(Seen.Modal);
}

void TQtFormTest::resizedFormKeepsAnchoredControlsAndItsPageScrolls() {
  TResizableForm Resized(Application->WidgetSet());
  Resized.Show();
  QWidget* Window = Widget(Resized.Window());
  QVERIFY(QTest::qWaitForWindowExposed(Window));
  // Designed at 120 pixels per inch: 500 x 400, down to 400 x 300, at the screen's density.
  const double Scale = TemplateScale(Window->screen(), 120);
  const auto Scaled = [Scale](int Pixels) { return qRound(Pixels * Scale); };
  const QSize Client(Scaled(500), Scaled(400));
  QCOMPARE(Window->size(), Client);
  QCOMPARE(Window->minimumSize(), QSize(Scaled(400), Scaled(300)));
  QVERIFY(Window->maximumWidth() > Client.width() && Window->maximumHeight() > Client.height());
  QVERIFY(Window->windowFlags() & Qt::WindowMaximizeButtonHint);

  QWidget* Corner = Widget(*Resized.Corner);
  QWidget* PageCorner = Widget(*Resized.PageCorner);
  const auto* Area =
      qobject_cast<QScrollArea*>(Widget(*Resized.Page)->parentWidget()->parentWidget());
  QVERIFY(Area);
  const QSize CornerDistance = DistanceToBottomRight(*Corner);
  const QSize PageCornerDistance = DistanceToBottomRight(*PageCorner);
  const QPoint PageCornerFirst = PageCorner->pos();
  // Its template's place: the page shows more than its controls need, never less.
  const QRect PageCornerDesigned(Scaled(380), Scaled(260), Scaled(75), Scaled(25));
  QVERIFY(PageCornerFirst.x() >= PageCornerDesigned.x());
  QVERIFY(PageCornerFirst.y() >= PageCornerDesigned.y());
  const int PagesWidth = Widget(*Resized.Pages)->width();
  QWidget* Note = Widget(*Resized.Note);
  const QRect NoteFirst = Note->geometry();
  QVERIFY(NoteFirst.width() != Scaled(100));  // sized by its text, not by its template

  // Larger: the corners follow the sides, the page control stretches, nothing scrolls.
  Window->resize(Client + QSize(100, 80));
  QTRY_COMPARE(Window->size(), Client + QSize(100, 80));
  // The pages follow their page control as its layout comes round.
  QTRY_COMPARE(PageCorner->pos(), PageCornerFirst + QPoint(100, 80));
  QCOMPARE(DistanceToBottomRight(*PageCorner), PageCornerDistance);
  QCOMPARE(DistanceToBottomRight(*Corner), CornerDistance);
  QCOMPARE(Widget(*Resized.Pages)->width(), PagesWidth + 100);
  QCOMPARE(Note->geometry(), NoteFirst.translated(100, 0));
  QVERIFY(!Area->verticalScrollBar()->isVisible());

  // As small as it goes: the form's corner still follows; the page keeps its controls where
  // they were designed and scrolls instead.
  Window->resize(Window->minimumSize());
  QTRY_COMPARE(Window->size(), QSize(Scaled(400), Scaled(300)));
  QCOMPARE(DistanceToBottomRight(*Corner), CornerDistance);
  QTRY_VERIFY(Area->verticalScrollBar()->isVisible());
  QTRY_VERIFY(Area->horizontalScrollBar()->isVisible());
  QCOMPARE(PageCorner->geometry(), PageCornerDesigned);

  // Tab from the top of the page to the box below its bottom scrolls the box into view.
  QWidget* Far = Widget(*Resized.Far);
  const QRect Viewport = Area->viewport()->rect();
  QVERIFY(!Viewport.contains(QRect(Far->mapTo(Area->viewport(), QPoint()), Far->size())));
  Widget(*Resized.Near)->setFocus();
  PressKey(Widget(*Resized.Near), TKey::Tab);
  QCOMPARE(QApplication::focusWidget(), Far);
  QVERIFY(Area->verticalScrollBar()->value() > 0);
  QVERIFY(Viewport.contains(QRect(Far->mapTo(Area->viewport(), QPoint()), Far->size())));
}

int main(int argc, char** argv) {
  return RunQtTest<TQtFormTest>("QtFormTest", argc, argv);
}

#include "QtFormTest.moc"
