#include "Unit1.h"

#include <exception>
#include <utility>

#include "app/Unit2.h"
#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
#include "platform/FormTemplates.h"
#include "platform/SysUtils.h"
#include "platform/Utf8.h"

TVexaForm* VexaForm = nullptr;

const std::string NewLine = "\n\r";
const std::string AboutInfo = Cp1251FromUtf8(
    "Эта программа помогает посчитать коэффициент замедления времени, увеличения массы, "
    "сжатия расстояний для субсветовых скоростей, а также сумму или разность двух "
    "субсветовых скоростей (результат выводится в левом верхнем поле).");
const std::string AboutPlanner = Cp1251FromUtf8(
    "Кнопка «Полёт…» открывает планировщик полёта к звёздам с постоянным ускорением: время "
    "на борту и на Земле, скорость, топливо, обратный путь; фазы разгона, полёта по инерции "
    "и торможения; когда сообщения доходят с Земли до корабля и обратно; что видит экипаж: "
    "сдвиг цвета и смещение звёзд; двигатели, энергию корабля на скорости и удар "
    "межзвёздного газа в его нос.");
const std::string AboutSpeeds = Cp1251FromUtf8(
    "Скорости должны указываться в виде дробного числа больше нуля, но меньше 1, например "
    "\"0,75\", \"0,3\".");
const std::string SiteAddress = KVARELON_SITE_ADDRESS;

std::string AboutText(const std::string& Site) {
  const std::string Paragraphs = NewLine + NewLine;
  std::string Text = AboutInfo + Paragraphs + AboutPlanner + Paragraphs + AboutSpeeds;
  if (!Site.empty()) Text += Paragraphs + Cp1251FromUtf8("Сайт программы: ") + Site + ".";
  return Text;
}

namespace {
// The "С" of the captions and of Edit1's hint is the Cyrillic Es.
constexpr const char* Edit1Hint =
    "Укажите в этом поле желаемую скорость в долях С (скорости света), например \"0,9\"";
constexpr const char* Edit2Hint =
    "Коэффициент замедления времени, увеличения массы, сжатия расстояний для указанной "
    "скорости";

constexpr Extended Unreadable = -1;

// A field's speed: its text with the separators unified, read as a number.
Extended ReadSpeed(const TEdit& Edit) {
  return StrToFloat(FixSep(Edit.Text()));
}

// Two speeds read in one protected block: when either fails, both are unreadable, also
// the first one when it had been read already.
std::pair<Extended, Extended> ReadSpeeds(const TEdit& First, const TEdit& Second) {
  try {
    const Extended A = ReadSpeed(First);
    return {A, ReadSpeed(Second)};
  } catch (const std::exception&) {
    return {Unreadable, Unreadable};
  }
}

bool IsSubLight(Extended Speed) {
  return Speed > 0 && Speed < 1;
}

// 1/sqrt(1 - x^2), each step rounded to extended.
Extended Factor(Extended X) {
  const Extended Q = X * X;
  const Extended D = 1 - Q;
  const Extended P = Power(D, Extended(1) / 2);
  return 1 / P;
}

// (a + b)/(ab + 1) or (a - b)/(1 - ab): denominator first, then numerator, then the
// quotient, each rounded to extended.
Extended Combined(Extended A, Extended B, bool Plus) {
  if (Plus) {
    const Extended Denominator = A * B + 1;
    const Extended Numerator = A + B;
    return Numerator / Denominator;
  }
  const Extended Denominator = 1 - A * B;
  const Extended Numerator = A - B;
  return Numerator / Denominator;
}
}  // namespace

TVexaForm::TVexaForm(TWidgetSet& WidgetSet)
    : TForm(WidgetSet, DialogForm("VexaForm", "Кварелон", 858, 149, 400, 359)) {
  TWidgetSet& W = Widgets();
  // Made in the template's order, which is also the tab order within each parent.
  GroupBox1 =
      Own(W.NewGroupBox(Window(), Captioned(At("GroupBox1", 16, 16, 361, 113, 0),
                                            "Определение релятивизма субсветовой скорости")));
  Label1 =
      Own(W.NewLabel(*GroupBox1, Captioned(At("Label1", 16, 24, 127, 16), "Скорость, в долях С")));
  Label2 = Own(W.NewLabel(*GroupBox1, Captioned(At("Label2", 192, 24, 80, 16), "Релятивизм")));
  Edit1 = Own(W.NewEdit(*GroupBox1, Hinted(At("Edit1", 16, 48, 153, 24, 0), Edit1Hint)));
  Edit2 = Own(W.NewEdit(*GroupBox1, ReadOnly(Hinted(At("Edit2", 192, 48, 153, 24, 1), Edit2Hint))));
  GroupBox2 = Own(W.NewGroupBox(Window(), Captioned(At("GroupBox2", 16, 152, 361, 129, 1),
                                                    "Сложение-вычитание субсветовых скоростей")));
  Label3 = Own(
      W.NewLabel(*GroupBox2, Captioned(At("Label3", 16, 24, 137, 16), "Скорость 1, в долях С")));
  Label4 = Own(
      W.NewLabel(*GroupBox2, Captioned(At("Label4", 192, 24, 137, 16), "Скорость 2, в долях С")));
  Edit3 = Own(W.NewEdit(*GroupBox2, At("Edit3", 16, 48, 153, 24, 0)));
  Edit4 = Own(W.NewEdit(*GroupBox2, At("Edit4", 192, 48, 153, 24, 1)));
  Button1 = Own(W.NewButton(
      *GroupBox2,
      Described(HandPoint(Captioned(At("Button1", 104, 88, 75, 25, 2), "Сложить")),
                "Записывает в левое верхнее поле релятивистскую сумму скоростей 1 и 2")));
  Button2 = Own(W.NewButton(
      *GroupBox2,
      Described(HandPoint(Captioned(At("Button2", 184, 88, 75, 25, 3), "Вычесть")),
                "Записывает в левое верхнее поле релятивистскую разность скоростей 1 и 2")));
  Button3 = Own(W.NewButton(
      Window(), Described(HandPoint(Captioned(At("Button3", 248, 304, 129, 33, 2), "О программе")),
                          "Показывает, что считает программа и как вводить скорости")));
  Button4 =
      Own(W.NewButton(Window(), Hinted(Captioned(At("Button4", 16, 312, 81, 25, 3), "Очистить"),
                                       "Очищает все поля")));
  Button5 =
      Own(W.NewButton(Window(), Hinted(Captioned(At("Button5", 112, 312, 120, 24, 4), "Полёт…"),
                                       "Время полёта, ускорение и скорость по коэффициенту")));
  Label1->SetFocusControl(Edit1);
  Label2->SetFocusControl(Edit2);
  Label3->SetFocusControl(Edit3);
  Label4->SetFocusControl(Edit4);
  WireEvents();
}

void TVexaForm::WireEvents() {
  for (TEdit* Speed : {Edit1, Edit3, Edit4}) {
    Speed->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Speed->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };
  }
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
  Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };
  Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };
  Button4->OnClick = [this](TObject* Sender) { Button4Click(Sender); };
  Button5->OnClick = [this](TObject* Sender) { Button5Click(Sender); };
}

TVexaForm::~TVexaForm() = default;

void TVexaForm::Start() {
  SetButtons();
}

void TVexaForm::SetButtons() {
  // An empty lower field is not read at all: it stands for no speed.
  const auto [A, B] = Edit3->Text().empty() || Edit4->Text().empty()
                          ? std::pair{Unreadable, Unreadable}
                          : ReadSpeeds(*Edit3, *Edit4);
  Button1->SetEnabled(IsSubLight(A) && IsSubLight(B));
  Button2->SetEnabled(Button1->Enabled());
}

void TVexaForm::Button3Click(TObject* /*Sender*/) {
  Widgets().ShowInformation(AboutText(SiteAddress));
}

void TVexaForm::Edit1Change(TObject* Sender) {
  NumFeildChange(Sender, NumMaxLen, NumDecimals, false);
  if (Sender != Edit1) SetButtons();
  SetRelativty();
}

void TVexaForm::Edit1KeyPress(TObject* Sender, char& Key) {
  NumFeildKeyPress(Sender, Key, NumMaxLen, NumDecimals, false);
}

void TVexaForm::SumU(bool Plus) {
  // No test for empty fields here: an empty text fails its reading.
  const auto [A, B] = ReadSpeeds(*Edit3, *Edit4);
  if (A < 0 || B < 0) return;
  Edit1->SetText(FloatToStr(Calculate(Combined, A, B, Plus)));
}

void TVexaForm::Button1Click(TObject* /*Sender*/) {
  SumU(true);
}

void TVexaForm::Button2Click(TObject* /*Sender*/) {
  SumU(false);
}

void TVexaForm::SetRelativty() {
  if (Edit1->Text().empty()) {
    Edit2->SetText("");
    return;
  }
  Extended X;
  try {
    X = ReadSpeed(*Edit1);
  } catch (const std::exception&) {
    X = Unreadable;
  }
  if (!IsSubLight(X)) {
    Edit2->SetText("-");
    return;
  }
  Edit2->SetText(FloatToStr(Calculate(Factor, X)));
}

void TVexaForm::Button4Click(TObject* /*Sender*/) {
  for (TEdit* Field : {Edit1, Edit2, Edit3, Edit4}) Field->SetText("");
}

void TVexaForm::WMEndSession(TMessage& Message) {
  Message.Result = 0;
  if (VexaForm) VexaForm->Close();
}

void TVexaForm::Button5Click(TObject* /*Sender*/) {
  if (!FlightForm) FlightForm = std::make_unique<TFlightForm>(Widgets());
  FlightForm->ShowBeside(*this);
}
