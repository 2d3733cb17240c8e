// The calculator's window as a bare Qt 6 Widgets program: the same widget classes,
// geometry, texts, font and initial state, and nothing else: no key filter, no change
// handlers, no cleaner, no application object of our own. It is the baseline of the
// start-up benchmark; StartupBench compares both windows' descriptions before it
// trusts a ratio, so this copy of the layout cannot drift from the real one unseen.

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "FirstFrame.h"

namespace {
// The layout is designed at 120 pixels per inch and scaled to the screen.
double Scale() {
  return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120;
}

int Scaled(int Pixels) {
  return qRound(Pixels * Scale());
}

// Names, places and shows a child as designed; the tooltip is set on every control, as
// a window that shows hints does.
template <class TWidget>
TWidget* Child(QWidget* Parent, const char* Name, QRect Designed, const QString& Tip = {}) {
  auto* Widget = new TWidget(Parent);
  Widget->setObjectName(QString::fromLatin1(Name));
  Widget->setGeometry(Scaled(Designed.x()), Scaled(Designed.y()), Scaled(Designed.width()),
                      Scaled(Designed.height()));
  Widget->setToolTip(Tip);
  Widget->show();
  return Widget;
}

QGroupBox* Group(QWidget* Parent, const char* Name, QRect Designed, const QString& Title) {
  auto* Box = Child<QGroupBox>(Parent, Name, Designed);
  Box->setTitle(Title);
  return Box;
}

QLabel* Label(QWidget* Parent, const char* Name, QRect Designed, const QString& Text) {
  auto* Label = Child<QLabel>(Parent, Name, Designed);
  Label->setFocusPolicy(Qt::NoFocus);
  Label->setText(Text);
  Label->adjustSize();
  return Label;
}

QPushButton* Button(QWidget* Parent, const char* Name, QRect Designed, const QString& Text,
                    const QString& Tip = {}) {
  auto* Button = Child<QPushButton>(Parent, Name, Designed, Tip);
  Button->setText(Text);
  Button->setAutoDefault(false);
  Button->setDefault(false);
  return Button;
}

QPushButton* HandButton(QWidget* Parent, const char* Name, QRect Designed, const QString& Text) {
  auto* Pressable = Button(Parent, Name, Designed, Text);
  Pressable->setCursor(Qt::PointingHandCursor);
  return Pressable;
}
}  // namespace

int main(int argc, char** argv) {
  int QtArgc = 1;
  QApplication Application(QtArgc, argv);

  QWidget Window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
  Window.setObjectName(QStringLiteral("VexaForm"));
  Window.setWindowTitle(QStringLiteral("Кварелон"));
  QFont Font(QStringLiteral("MS Sans Serif"));
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(Scaled(13));
  Window.setFont(Font);
  Window.setFixedSize(Scaled(400), Scaled(359));
  Window.move(Scaled(858), Scaled(149));

  auto* Upper = Group(&Window, "GroupBox1", {16, 16, 361, 113},
                      QStringLiteral("Определение релятивизма субсветовой скорости"));
  Label(Upper, "Label1", {16, 24, 127, 16}, QStringLiteral("Скорость, в долях С"));
  Label(Upper, "Label2", {192, 24, 80, 16}, QStringLiteral("Релятивизм"));
  auto* Speed = Child<QLineEdit>(Upper, "Edit1", {16, 48, 153, 24},
                                 QStringLiteral("Укажите в этом поле желаемую скорость в долях С "
                                                "(скорости света), например \"0,9\""));
  Child<QLineEdit>(Upper, "Edit2", {192, 48, 153, 24},
                   QStringLiteral("Коэффициент замедления времени, увеличения массы, сжатия "
                                  "расстояний для указанной скорости"))
      ->setReadOnly(true);
  auto* Lower = Group(&Window, "GroupBox2", {16, 152, 361, 129},
                      QStringLiteral("Сложение-вычитание субсветовых скоростей"));
  Label(Lower, "Label3", {16, 24, 137, 16}, QStringLiteral("Скорость 1, в долях С"));
  Label(Lower, "Label4", {192, 24, 137, 16}, QStringLiteral("Скорость 2, в долях С"));
  Child<QLineEdit>(Lower, "Edit3", {16, 48, 153, 24});
  Child<QLineEdit>(Lower, "Edit4", {192, 48, 153, 24});
  // The two speeds start empty, so adding and subtracting start disabled.
  HandButton(Lower, "Button1", {104, 88, 75, 25}, QStringLiteral("Сложить"))->setEnabled(false);
  HandButton(Lower, "Button2", {184, 88, 75, 25}, QStringLiteral("Вычесть"))->setEnabled(false);
  HandButton(&Window, "Button3", {248, 304, 129, 33}, QStringLiteral("О программе"));
  Button(&Window, "Button4", {16, 312, 81, 25}, QStringLiteral("Очистить"),
         QStringLiteral("Очищает все поля"));
  Button(&Window, "Button5", {112, 312, 120, 24}, QStringLiteral("Полёт…"),
         QStringLiteral("Время полёта, ускорение и скорость по коэффициенту"));

  Speed->setFocus();
  ReportFirstFrame(DescribeAsked(argc, argv));
  Window.show();
  Window.activateWindow();
  return QApplication::exec();
}
