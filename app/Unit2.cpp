#include "Unit2.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/FlightCalc.h"
#include "app/Unit1.h"
#include "fields/MyOnFeild.h"
#include "platform/FormTemplates.h"
#include "platform/SysUtils.h"

namespace {
// The "С" of the captions and hints is the Cyrillic Es.
constexpr const char* FactorHint =
    "Укажите коэффициент замедления времени, не меньше 1, например \"10\"";
constexpr const char* FactorSpeedHint =
    "Скорость в долях С (скорости света), при которой коэффициент равен указанному";
constexpr const char* DistanceHint = "Укажите расстояние в световых годах, например \"4,37\"";
constexpr const char* SpeedHint =
    "Укажите скорость полёта в долях С (скорости света), например \"0,9\"";
constexpr const char* EarthTimeHint = "Время полёта по часам Земли, в годах";
constexpr const char* ShipTimeHint = "Время полёта по часам корабля, в годах";
constexpr const char* AccelerationHint =
    "Укажите ускорение корабля в g (1 g = 9,80665 м/с за секунду): разгон до середины пути, "
    "затем такое же торможение";
constexpr const char* TopSpeedHint =
    "Скорость в середине пути, где разгон сменяется торможением, в долях С (скорости света)";
constexpr const char* TopFactorHint = "Коэффициент замедления времени в середине пути";

// The two columns and the rows of every group: a label above each field.
constexpr int LeftColumn = 16;
constexpr int RightColumn = 192;
constexpr int FieldWidth = 153;
constexpr int FieldHeight = 24;
constexpr int LabelHeight = 16;

int LabelTop(int Row) {
  return 24 + 56 * Row;
}

int FieldTop(int Row) {
  return 48 + 56 * Row;
}

TControlTemplate LabelAt(const char* Name, int Column, int Row, int Width, const char* Caption) {
  return Captioned(At(Name, Column, LabelTop(Row), Width, LabelHeight), Caption);
}

TControlTemplate FieldAt(const char* Name, int Column, int Row, int TabOrder, const char* Hint) {
  return Hinted(At(Name, Column, FieldTop(Row), FieldWidth, FieldHeight, TabOrder), Hint);
}

using TNumbers = std::vector<Extended>;
using TCalc = std::function<std::optional<TNumbers>(const TNumbers& Inputs)>;

// Shows in Results what Calc makes of the Inputs' numbers: empty texts while an input is
// empty, "-" in each while one is unreadable or Calc gives no value.
void ShowResults(std::initializer_list<const TEdit*> Inputs, std::initializer_list<TEdit*> Results,
                 const TCalc& Calc) {
  const bool Empty = std::any_of(Inputs.begin(), Inputs.end(),
                                 [](const TEdit* Input) { return Input->Text().empty(); });
  std::optional<TNumbers> Values;
  if (!Empty) {
    try {
      TNumbers Numbers;
      for (const TEdit* Input : Inputs) Numbers.push_back(StrToFloat(FixSep(Input->Text())));
      Values = Calc(Numbers);
    } catch (const EConvertError&) {
      // An input that is no number leaves no values: "-".
    }
  }
  for (std::size_t I = 0; TEdit * Result : Results) {
    Result->SetText(Empty ? "" : Values ? FloatToStr((*Values)[I++]) : "-");
  }
}
}  // namespace

TFlightForm::TFlightForm(TWidgetSet& WidgetSet)
    : TForm(WidgetSet, DialogForm("FlightForm", "Кварелон — полёт", 442, 149, 400, 476)) {
  TWidgetSet& W = Widgets();
  constexpr int L = LeftColumn;
  constexpr int R = RightColumn;
  // Made in the template's order, which is also the tab order within each parent.
  GroupBox1 = Own(W.NewGroupBox(
      Window(), Captioned(At("GroupBox1", 16, 16, 361, 84, 0), "Скорость по коэффициенту")));
  Label1 = Own(W.NewLabel(*GroupBox1, LabelAt("Label1", L, 0, 74, "Коэффициент")));
  Label2 = Own(W.NewLabel(*GroupBox1, LabelAt("Label2", R, 0, 127, "Скорость, в долях С")));
  Edit1 = Own(W.NewEdit(*GroupBox1, FieldAt("Edit1", L, 0, 0, FactorHint)));
  Edit2 = Own(W.NewEdit(*GroupBox1, ReadOnly(FieldAt("Edit2", R, 0, 1, FactorSpeedHint))));

  GroupBox2 = Own(W.NewGroupBox(
      Window(), Captioned(At("GroupBox2", 16, 112, 361, 140, 1), "Полёт с постоянной скоростью")));
  Label3 = Own(W.NewLabel(*GroupBox2, LabelAt("Label3", L, 0, 153, "Расстояние, в св. годах")));
  Label4 = Own(W.NewLabel(*GroupBox2, LabelAt("Label4", R, 0, 127, "Скорость, в долях С")));
  Edit3 = Own(W.NewEdit(*GroupBox2, FieldAt("Edit3", L, 0, 0, DistanceHint)));
  Edit4 = Own(W.NewEdit(*GroupBox2, FieldAt("Edit4", R, 0, 1, SpeedHint)));
  Label5 = Own(W.NewLabel(*GroupBox2, LabelAt("Label5", L, 1, 153, "Время на Земле, в годах")));
  Label6 = Own(W.NewLabel(*GroupBox2, LabelAt("Label6", R, 1, 153, "Время на борту, в годах")));
  Edit5 = Own(W.NewEdit(*GroupBox2, ReadOnly(FieldAt("Edit5", L, 1, 2, EarthTimeHint))));
  Edit6 = Own(W.NewEdit(*GroupBox2, ReadOnly(FieldAt("Edit6", R, 1, 3, ShipTimeHint))));

  GroupBox3 = Own(W.NewGroupBox(Window(), Captioned(At("GroupBox3", 16, 264, 361, 196, 2),
                                                    "Полёт с ускорением и торможением")));
  Label7 = Own(W.NewLabel(*GroupBox3, LabelAt("Label7", L, 0, 153, "Расстояние, в св. годах")));
  Label8 = Own(W.NewLabel(*GroupBox3, LabelAt("Label8", R, 0, 92, "Ускорение, в g")));
  Edit7 = Own(W.NewEdit(*GroupBox3, FieldAt("Edit7", L, 0, 0, DistanceHint)));
  Edit8 = Own(W.NewEdit(*GroupBox3, FieldAt("Edit8", R, 0, 1, AccelerationHint)));
  Label9 = Own(W.NewLabel(*GroupBox3, LabelAt("Label9", L, 1, 153, "Время на Земле, в годах")));
  Label10 = Own(W.NewLabel(*GroupBox3, LabelAt("Label10", R, 1, 153, "Время на борту, в годах")));
  Edit9 = Own(W.NewEdit(*GroupBox3, ReadOnly(FieldAt("Edit9", L, 1, 2, EarthTimeHint))));
  Edit10 = Own(W.NewEdit(*GroupBox3, ReadOnly(FieldAt("Edit10", R, 1, 3, ShipTimeHint))));
  Label11 = Own(W.NewLabel(*GroupBox3, LabelAt("Label11", L, 2, 108, "Пиковая скорость")));
  Label12 = Own(W.NewLabel(*GroupBox3, LabelAt("Label12", R, 2, 131, "Пиковый коэффициент")));
  Edit11 = Own(W.NewEdit(*GroupBox3, ReadOnly(FieldAt("Edit11", L, 2, 4, TopSpeedHint))));
  Edit12 = Own(W.NewEdit(*GroupBox3, ReadOnly(FieldAt("Edit12", R, 2, 5, TopFactorHint))));

  const std::initializer_list<std::pair<TLabel*, TEdit*>> Focus = {
      {Label1, Edit1}, {Label2, Edit2},   {Label3, Edit3},   {Label4, Edit4},
      {Label5, Edit5}, {Label6, Edit6},   {Label7, Edit7},   {Label8, Edit8},
      {Label9, Edit9}, {Label10, Edit10}, {Label11, Edit11}, {Label12, Edit12}};
  for (const auto& [Label, Edit] : Focus) Label->SetFocusControl(Edit);
  WireEvents();
  Edit8->SetText("1");
}

void TFlightForm::WireEvents() {
  for (TEdit* Input : {Edit1, Edit3, Edit4, Edit7, Edit8}) {
    Input->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Input->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };
  }
}

void TFlightForm::Edit1Change(TObject* Sender) {
  NumFeildChange(Sender, NumMaxLen, NumDecimals, false);
  if (Sender == Edit1) {
    SetFactorSpeed();
  } else if (Sender == Edit3 || Sender == Edit4) {
    SetSteadyFlight();
  } else {
    SetBrakedFlight();
  }
}

void TFlightForm::Edit1KeyPress(TObject* Sender, char& Key) {
  NumFeildKeyPress(Sender, Key, NumMaxLen, NumDecimals, false);
}

void TFlightForm::SetFactorSpeed() {
  ShowResults({Edit1}, {Edit2}, [](const TNumbers& In) -> std::optional<TNumbers> {
    const auto Speed = CalcFactorSpeed(In[0]);
    if (!Speed) return std::nullopt;
    return TNumbers{Speed->Speed};
  });
}

void TFlightForm::SetSteadyFlight() {
  ShowResults({Edit3, Edit4}, {Edit5, Edit6}, [](const TNumbers& In) -> std::optional<TNumbers> {
    const auto Flight = CalcSteadyFlight(In[0], In[1]);
    if (!Flight) return std::nullopt;
    return TNumbers{Flight->EarthTime, Flight->ShipTime};
  });
}

void TFlightForm::SetBrakedFlight() {
  ShowResults(
      {Edit7, Edit8}, {Edit9, Edit10, Edit11, Edit12},
      [](const TNumbers& In) -> std::optional<TNumbers> {
        const auto Flight = CalcBrakedFlight(In[0], In[1]);
        if (!Flight) return std::nullopt;
        return TNumbers{Flight->EarthTime, Flight->ShipTime, Flight->TopSpeed, Flight->TopFactor};
      });
}
