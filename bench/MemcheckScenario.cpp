// A short session with the real window, for tools/memcheck to run under valgrind: the
// program entry's objects, then typing (with a refused key), a paste of junk, add,
// subtract, Clear, the About message dismissed, and the window closed, all with real
// key and mouse events inside the event loop. Each step checks what the window shows,
// so a session that went wrong fails even where memcheck would see nothing.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <string>

#include "BenchTools.h"
#include "app/Unit1.h"
#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
#include "platform/Utf8.h"
#include "platform/WinApi.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtText.h"
#include "tests/support/TestHooks.h"

namespace {
class TScenario {
 public:
  explicit TScenario(TVexaForm& Form) : FForm(Form) {}

  // Runs every step; true when all of them showed what they should.
  bool Run() {
    TypeASpeed();
    PasteJunk();
    AddAndSubtract();
    Clear();
    About();
    return FFailures == 0;
  }

 private:
  void Check(bool Passed, const char* What) {
    if (Passed) return;
    std::fprintf(stderr, "MemcheckScenario: %s\n", What);
    ++FFailures;
  }

  QLineEdit& Line(TEdit* Edit) { return *qobject_cast<QLineEdit*>(QtWidget(*Edit)); }
  QPushButton& Push(TButton* Button) { return *qobject_cast<QPushButton*>(QtWidget(*Button)); }

  // Each character as a key press carrying it, then the release.
  void Type(TEdit* Edit, const QString& Chars) {
    Line(Edit).setFocus();
    for (const QChar Char : Chars) {
      QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(Char));
      QKeyEvent Release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(Char));
      QApplication::sendEvent(&Line(Edit), &Press);
      QApplication::sendEvent(&Line(Edit), &Release);
    }
  }

  void TypeASpeed() {
    const long Beeps = BeepCount();
    Type(FForm.Edit1, QStringLiteral("0x,9"));
    Check(BeepCount() == Beeps + 1, "the letter typed into Edit1 was not refused with a beep");
    Check(FForm.Edit1->Text() == FixSep("0,9"), "Edit1 does not hold the typed speed");
    Check(FForm.Edit2->Text() == FixSep("2,29415733870562"), "Edit2 does not show its factor");
  }

  void PasteJunk() {
    const std::string Junk = MixedJunk(4096, 7, TFigures::AtEnd);
    TFeildRec Cleaned;
    Cleaned.Text = Junk;
    Cleaned.SelStart = static_cast<int32_t>(Junk.size());
    CleanNumText(Cleaned, NumMaxLen, NumDecimals, false);
    QApplication::clipboard()->setText(QStringFromCp1251(Junk));
    Line(FForm.Edit3).setFocus();
    QTest::keyClick(&Line(FForm.Edit3), Qt::Key_V, Qt::ControlModifier);
    Check(FForm.Edit3->Text() == Cleaned.Text, "the paste into Edit3 was not cleaned");
    Type(FForm.Edit4, QStringLiteral("0,5"));
    Check(Push(FForm.Button1).isEnabled(), "two speeds did not enable adding");
  }

  void AddAndSubtract() {
    QTest::mouseClick(&Push(FForm.Button1), Qt::LeftButton);
    const std::string Sum = FForm.Edit1->Text();
    Check(!Sum.empty() && Sum != FixSep("0,9"), "adding wrote no new speed into Edit1");
    QTest::mouseClick(&Push(FForm.Button2), Qt::LeftButton);
    const std::string Difference = FForm.Edit1->Text();
    Check(!Difference.empty() && Difference != Sum, "subtracting wrote no new speed into Edit1");
    Check(!FForm.Edit2->Text().empty() && FForm.Edit2->Text() != "-",
          "Edit2 shows no factor for the combined speed");
  }

  void Clear() {
    QTest::mouseClick(&Push(FForm.Button4), Qt::LeftButton);
    for (TEdit* Edit : {FForm.Edit1, FForm.Edit2, FForm.Edit3, FForm.Edit4}) {
      Check(Edit->Text().empty(), "Clear left a field with text");
    }
  }

  // The message is modal: its OK button is clicked from the loop that runs it.
  void About() {
    bool Shown = false;
    QTimer Dismiss;
    QObject::connect(&Dismiss, &QTimer::timeout, &Dismiss, [&Shown, &Dismiss] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!Box) return;
      Shown = Box->text().contains(QString::fromStdString(Utf8FromCp1251(AboutPlanner)));
      Dismiss.stop();
      QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Dismiss.start(10);
    QTest::mouseClick(&Push(FForm.Button3), Qt::LeftButton);
    Check(Shown, "the About message did not tell of the flight window");
    Check(!QApplication::activeModalWidget(), "the About message stayed open");
  }

  TVexaForm& FForm;
  int FFailures = 0;
};
}  // namespace

int main(int /*argc*/, char** argv) {
  TQtApplication Application(argv[0]);
  TVexaForm Form(Application.WidgetSet());
  VexaForm = &Form;
  Application.OnEndSession([] {
    TMessage Message{WM_ENDSESSION, 1, 0, 0};
    VexaForm->WMEndSession(Message);
  });
  Form.Start();
  bool Passed = false;
  QTimer::singleShot(0, QApplication::instance(), [&Form, &Passed] {
    Passed = TScenario(Form).Run();
    Form.Close();
  });
  const int ExitCode = Application.Run(Form);
  VexaForm = nullptr;
  std::fprintf(stderr, "MemcheckScenario: %s\n", Passed ? "every step passed" : "FAILED");
  return Passed ? ExitCode : 1;
}
