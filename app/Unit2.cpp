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
#include "platform/Utf8.h"

namespace {
// The "С" of the captions and hints is the Cyrillic Es.
constexpr const char* FactorHint =
    "Укажите коэффициент замедления времени, не меньше 1, например \"10\"";
constexpr const char* FactorSpeedHint =
    "Скорость в долях С (скорости света), при которой коэффициент равен указанному";
constexpr const char* ShortfallHint =
    "Сколько недостаёт скорости до скорости света, в долях С: 1 – v, все 15 цифр и у самой С";
constexpr const char* DistanceHint = "Укажите расстояние в выбранных единицах, например \"4,37\"";
constexpr const char* SpeedHint =
    "Укажите скорость полёта в долях С (скорости света), например \"0,9\"";
constexpr const char* EarthTimeHint = "Время полёта по часам Земли, в выбранных единицах";
constexpr const char* ShipTimeHint = "Время полёта по часам корабля, в выбранных единицах";
constexpr const char* AccelerationHint =
    "Укажите ускорение корабля в g (1 g = 9,80665 м/с за секунду): разгон, затем такое же "
    "торможение";
constexpr const char* CapHint =
    "Необязательно: скорость, выше которой корабль не разгоняется, в долях С; достигнув её, "
    "он летит по инерции, затем тормозит";
constexpr const char* ExhaustHint =
    "Необязательно: скорость истечения струи двигателя, в долях С, больше 0 и не больше 1 "
    "(1 – идеальная фотонная ракета)";
constexpr const char* TopSpeedHint =
    "Наибольшая скорость полёта, в середине пути или у предела, в долях С (скорости света)";
constexpr const char* TopFactorHint = "Коэффициент замедления времени при наибольшей скорости";
constexpr const char* CoastHint = "Путь, пройденный по инерции на предельной скорости";
constexpr const char* MassRatioHint =
    "Начальная масса корабля к массе груза, на разгон и торможение";
constexpr const char* FuelHint = "Тонн топлива на тонну груза, на разгон и торможение";
constexpr const char* BudgetTimeHint =
    "Укажите время полёта по часам корабля: половина на разгон, половина на торможение";
constexpr const char* ReachedHint = "Расстояние, которое корабль пролетит за это время";
constexpr const char* DeadlineHint =
    "Укажите срок по часам Земли, к которому корабль должен долететь; больше расстояния в "
    "световых годах";
constexpr const char* NeededHint =
    "Ускорение, при котором корабль успевает к сроку, с разворотом в середине пути";
constexpr const char* YearHint = "Укажите год отправления по земному календарю, например \"2100\"";
constexpr const char* AgeHint = "Укажите возраст экипажа при отправлении, в годах";
constexpr const char* StayHint = "Укажите время стоянки у цели";
constexpr const char* ArrivalHint =
    "Год прибытия к цели по земному календарю; туда и обратно – как полёт с ускорением";
constexpr const char* ReturnYearHint = "Год возвращения на Землю по земному календарю";
constexpr const char* CrewAgeHint = "Возраст экипажа по возвращении, в годах";
constexpr const char* EarthAgeHint =
    "Возраст по возвращении экипажа у того, кто был его ровесником и остался на Земле, в годах";
constexpr const char* DistanceUnitHint =
    "Единица расстояний: световой год = С · юлианский год, С = 299 792 458 м/с; "
    "астрономическая единица = 149 597 870 700 м; парсек = 648 000/пи а. е.";
constexpr const char* TimeUnitHint = "Единица времени: юлианский год = 365,25 суток";
constexpr const char* CopyHint =
    "Скопировать всё окно в буфер обмена текстом: данные, результаты, единицы и постоянные";

// The units as the lists offer them, and as the copied text writes them after a number.
const std::vector<const char*> DistanceUnits = {"св. годах", "парсеках", "а. е.", "километрах"};
const std::vector<const char*> DistanceSymbols = {"св. г.", "пк", "а. е.", "км"};
const std::vector<const char*> TimeUnits = {"годах", "сутках"};
const std::vector<const char*> TimeSymbols = {"г.", "сут."};

constexpr const char* Constants =
    "Постоянные:\n"
    "юлианский год = 365,25 суток по 86 400 с\n"
    "световой год = С · юлианский год, С = 299 792 458 м/с\n"
    "астрономическая единица = 149 597 870 700 м\n"
    "парсек = 648 000/пи а. е.\n"
    "g = 9,80665 м/с за секунду\n";

// The three columns of group boxes, and within a group two columns of fields, each under
// its label.
constexpr int FirstColumn = 16;
constexpr int SecondColumn = 389;
constexpr int ThirdColumn = 941;
constexpr int NarrowGroup = 361;
constexpr int WideGroup = 540;
constexpr int FieldHeight = 24;
constexpr int LabelHeight = 16;
constexpr int GroupGap = 12;

int LabelTop(int Row) {
  return 24 + 56 * Row;
}

int FieldTop(int Row) {
  return 48 + 56 * Row;
}

int GroupHeight(int Rows) {
  return 28 + 56 * Rows;
}

// A group's two field columns, 16 pixels in from its left side and from its middle; in a
// wide group the fields keep their width and the long captions above them the room.
int FieldWidth(int GroupWidth) {
  return std::min((GroupWidth - 3 * 16) / 2, 202);
}

int FieldLeft(int GroupWidth, int Column) {
  return Column == 0 ? 16 : GroupWidth / 2 + 8;
}

// A label as wide as its caption, at 6.9 pixels a character of the design font, its
// widest measured.
int LabelWidth(const std::string& Caption) {
  return static_cast<int>(Cp1251FromUtf8(Caption).size()) * 69 / 10 + 1;
}

using TNumbers = std::vector<Extended>;

// An input, or what a calculation made of its inputs: empty while an input it needs is
// empty, no value where one is unreadable or out of range.
template <class T>
struct TOutcome {
  bool Empty = false;
  std::optional<T> Value;
};

TOutcome<Extended> Read(const TEdit* Edit) {
  if (Edit->Text().empty()) return {true, std::nullopt};
  try {
    return {false, StrToFloat(FixSep(Edit->Text()))};
  } catch (const EConvertError&) {
    return {false, std::nullopt};
  }
}

// Calc over the values of Inputs, unless one is empty or has none.
template <class T>
TOutcome<T> Computed(std::initializer_list<TOutcome<Extended>> Inputs,
                     const std::function<std::optional<T>(const TNumbers&)>& Calc) {
  TNumbers Values;
  for (const TOutcome<Extended>& Input : Inputs) {
    if (Input.Empty) return {true, std::nullopt};
    if (!Input.Value) return {};
    Values.push_back(*Input.Value);
  }
  return {false, Calc(Values)};
}

// Shows Results: empty, "-" in each, or the numbers.
void ShowResults(const TOutcome<TNumbers>& Outcome, std::initializer_list<TEdit*> Results) {
  for (std::size_t I = 0; TEdit * Result : Results) {
    Result->SetText(Outcome.Empty ? "" : Outcome.Value ? FloatToStr((*Outcome.Value)[I++]) : "-");
  }
}

TDistanceUnit DistanceUnitOf(const TDropDownList* List) {
  return static_cast<TDistanceUnit>(std::max(List->ItemIndex(), 0));
}

TTimeUnit TimeUnitOf(const TDropDownList* List) {
  return static_cast<TTimeUnit>(std::max(List->ItemIndex(), 0));
}
}  // namespace

TFlightForm::TFlightForm(TWidgetSet& WidgetSet)
    : TForm(WidgetSet,
            ClosesOnEscape(DialogForm("FlightForm", "Кварелон — полёт", 442, 149, 1318, 660))) {
  TWidgetSet& W = Widgets();
  // Made in the template's order, which is also the tab order within each parent: down
  // the first column, then the second, then the third, as the window reads.
  GroupBox7 = NewGroup("GroupBox7", FirstColumn, 16, NarrowGroup, 1, 0, "Единицы");
  Label35 = Own(W.NewLabel(
      *GroupBox7, Captioned(At("Label35", 16, LabelTop(0), 91, LabelHeight), "Расстояния в")));
  DropDownList1 = Own(W.NewDropDownList(
      *GroupBox7,
      Hinted(At("DropDownList1", 16, FieldTop(0), 153, FieldHeight, 0), DistanceUnitHint)));
  Label36 = Own(W.NewLabel(*GroupBox7,
                           Captioned(At("Label36", 192, LabelTop(0), 56, LabelHeight), "Время в")));
  DropDownList2 = Own(W.NewDropDownList(
      *GroupBox7,
      Hinted(At("DropDownList2", 192, FieldTop(0), 153, FieldHeight, 1), TimeUnitHint)));

  GroupBox1 =
      NewGroup("GroupBox1", FirstColumn, 112, NarrowGroup, 2, 1, "Скорость по коэффициенту");
  Edit1 = NewField(Label1, "1", 0, 0, 0, "Коэффициент", FactorHint, false, TMeasure::Plain);
  Edit2 =
      NewField(Label2, "2", 1, 0, 1, "Скорость, в долях С", FactorSpeedHint, true, TMeasure::Plain);
  Edit13 = NewField(Label13, "13", 1, 1, 2, "1 – v", ShortfallHint, true, TMeasure::Plain);

  GroupBox2 =
      NewGroup("GroupBox2", FirstColumn, 264, NarrowGroup, 2, 2, "Полёт с постоянной скоростью");
  Edit3 = NewField(Label3, "3", 0, 0, 0, "Расстояние", DistanceHint, false, TMeasure::Distance);
  Edit4 = NewField(Label4, "4", 1, 0, 1, "Скорость, в долях С", SpeedHint, false, TMeasure::Plain);
  Edit5 = NewField(Label5, "5", 0, 1, 2, "Время на Земле", EarthTimeHint, true, TMeasure::Time);
  Edit6 = NewField(Label6, "6", 1, 1, 3, "Время на борту", ShipTimeHint, true, TMeasure::Time);

  GroupBox3 =
      NewGroup("GroupBox3", SecondColumn, 16, WideGroup, 6, 3, "Полёт с ускорением и торможением");
  Edit7 = NewField(Label7, "7", 0, 0, 0, "Расстояние", DistanceHint, false, TMeasure::Distance);
  Edit8 =
      NewField(Label8, "8", 1, 0, 1, "Ускорение, в g", AccelerationHint, false, TMeasure::Plain);
  Edit14 = NewField(Label14, "14", 0, 1, 2, "Предельная скорость, в долях С", CapHint, false,
                    TMeasure::Plain);
  Edit15 = NewField(Label15, "15", 1, 1, 3, "Скорость истечения, в долях С", ExhaustHint, false,
                    TMeasure::Plain);
  Edit9 = NewField(Label9, "9", 0, 2, 4, "Время на Земле", EarthTimeHint, true, TMeasure::Time);
  Edit10 = NewField(Label10, "10", 1, 2, 5, "Время на борту", ShipTimeHint, true, TMeasure::Time);
  Edit11 =
      NewField(Label11, "11", 0, 3, 6, "Пиковая скорость", TopSpeedHint, true, TMeasure::Plain);
  Edit16 = NewField(Label16, "16", 1, 3, 7, "1 – v", ShortfallHint, true, TMeasure::Plain);
  Edit12 =
      NewField(Label12, "12", 0, 4, 8, "Пиковый коэффициент", TopFactorHint, true, TMeasure::Plain);
  Edit17 = NewField(Label17, "17", 1, 4, 9, "Путь по инерции", CoastHint, true, TMeasure::Distance);
  Edit18 =
      NewField(Label18, "18", 0, 5, 10, "Отношение масс", MassRatioHint, true, TMeasure::Plain);
  Edit19 = NewField(Label19, "19", 1, 5, 11, "Топливо на тонну груза, т", FuelHint, true,
                    TMeasure::Plain);

  GroupBox6 = NewGroup("GroupBox6", SecondColumn, 16 + GroupHeight(6) + GroupGap, WideGroup, 4, 4,
                       "Обратный путь");
  Edit28 = NewField(Label28, "28", 0, 0, 0, "Год отправления", YearHint, false, TMeasure::Plain);
  Edit29 =
      NewField(Label29, "29", 1, 0, 1, "Возраст при отправлении", AgeHint, false, TMeasure::Plain);
  Edit30 = NewField(Label30, "30", 0, 1, 2, "Стоянка у цели", StayHint, false, TMeasure::Time);
  Edit31 = NewField(Label31, "31", 0, 2, 3, "Год прибытия", ArrivalHint, true, TMeasure::Plain);
  Edit32 =
      NewField(Label32, "32", 1, 2, 4, "Год возвращения", ReturnYearHint, true, TMeasure::Plain);
  Edit33 = NewField(Label33, "33", 0, 3, 5, "Возраст экипажа по возвращении", CrewAgeHint, true,
                    TMeasure::Plain);
  Edit34 = NewField(Label34, "34", 1, 3, 6, "Возраст оставшегося на Земле", EarthAgeHint, true,
                    TMeasure::Plain);

  GroupBox4 =
      NewGroup("GroupBox4", ThirdColumn, 16, NarrowGroup, 2, 5, "Дальность за время на борту");
  Edit20 =
      NewField(Label20, "20", 0, 0, 0, "Время на борту", BudgetTimeHint, false, TMeasure::Time);
  Edit21 =
      NewField(Label21, "21", 1, 0, 1, "Ускорение, в g", AccelerationHint, false, TMeasure::Plain);
  Edit22 = NewField(Label22, "22", 0, 1, 2, "Расстояние", ReachedHint, true, TMeasure::Distance);
  Edit23 = NewField(Label23, "23", 1, 1, 3, "Время на Земле", EarthTimeHint, true, TMeasure::Time);

  GroupBox5 = NewGroup("GroupBox5", ThirdColumn, 16 + GroupHeight(2) + GroupGap, NarrowGroup, 2, 6,
                       "Успеть к сроку");
  Edit24 = NewField(Label24, "24", 0, 0, 0, "Расстояние", DistanceHint, false, TMeasure::Distance);
  Edit25 =
      NewField(Label25, "25", 1, 0, 1, "Срок по часам Земли", DeadlineHint, false, TMeasure::Time);
  Edit26 = NewField(Label26, "26", 0, 1, 2, "Ускорение, в g", NeededHint, true, TMeasure::Plain);
  Edit27 = NewField(Label27, "27", 1, 1, 3, "Время на борту", ShipTimeHint, true, TMeasure::Time);

  Button1 = Own(W.NewButton(
      Window(), Hinted(Captioned(At("Button1", ThirdColumn + NarrowGroup - 120, 612, 120, 32, 7),
                                 "Копировать"),
                       CopyHint)));

  for (const auto& [List, Units] :
       {std::pair{DropDownList1, &DistanceUnits}, {DropDownList2, &TimeUnits}}) {
    std::vector<std::string> Items;
    for (const char* Unit : *Units) Items.push_back(Cp1251FromUtf8(Unit));
    List->SetItems(Items);
  }
  for (TDropDownList* List : {DropDownList1, DropDownList2}) List->SetItemIndex(0);
  Label35->SetFocusControl(DropDownList1);
  Label36->SetFocusControl(DropDownList2);
  WireEvents();
  Edit8->SetText("1");
  Edit21->SetText("1");
}

TGroupBox* TFlightForm::NewGroup(const char* Name, int Left, int Top, int Width, int Rows,
                                 int TabOrder, const char* Caption) {
  FGroup = Own(Widgets().NewGroupBox(
      Window(), Captioned(At(Name, Left, Top, Width, GroupHeight(Rows), TabOrder), Caption)));
  FGroupWidth = Width;
  FGroups.push_back({Cp1251FromUtf8(Caption), {}});
  return FGroup;
}

TEdit* TFlightForm::NewField(TLabel*& Label, const char* Number, int Column, int Row, int Tab,
                             const char* Caption, const char* Hint, bool Result, TMeasure Measure) {
  const int Left = FieldLeft(FGroupWidth, Column);
  const std::string Edit = std::string("Edit") + Number;
  const std::string LabelName = std::string("Label") + Number;
  Label = Own(Widgets().NewLabel(*FGroup, Captioned(At(LabelName.c_str(), Left, LabelTop(Row),
                                                       LabelWidth(Caption), LabelHeight),
                                                    Caption)));
  TControlTemplate Field = Hinted(
      At(Edit.c_str(), Left, FieldTop(Row), FieldWidth(FGroupWidth), FieldHeight, Tab), Hint);
  TEdit* Made = Own(Widgets().NewEdit(*FGroup, Result ? ReadOnly(Field) : Field));
  Label->SetFocusControl(Made);
  FGroups.back().Fields.push_back({Cp1251FromUtf8(Caption), Made, Measure});
  return Made;
}

void TFlightForm::WireEvents() {
  for (TEdit* Input : {Edit1, Edit3, Edit4, Edit7, Edit8, Edit14, Edit15, Edit28, Edit29, Edit30,
                       Edit20, Edit21, Edit24, Edit25}) {
    Input->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Input->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };
  }
  for (TDropDownList* List : {DropDownList1, DropDownList2}) {
    List->OnChange = [this](TObject* Sender) { DropDownList1Change(Sender); };
  }
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
}

void TFlightForm::Edit1Change(TObject* Sender) {
  NumFeildChange(Sender, NumMaxLen, NumDecimals, false);
  const auto Among = [Sender](std::initializer_list<const TEdit*> Inputs) {
    return std::find(Inputs.begin(), Inputs.end(), Sender) != Inputs.end();
  };
  if (Sender == Edit1) {
    SetFactorSpeed();
  } else if (Among({Edit3, Edit4})) {
    SetSteadyFlight();
  } else if (Among({Edit7, Edit8, Edit14, Edit15})) {
    SetBrakedFlight();
  } else if (Among({Edit28, Edit29, Edit30})) {
    SetReturnFlight();
  } else if (Among({Edit20, Edit21})) {
    SetBudgetFlight();
  } else {
    SetDeadlineFlight();
  }
}

void TFlightForm::Edit1KeyPress(TObject* Sender, char& Key) {
  NumFeildKeyPress(Sender, Key, NumMaxLen, NumDecimals, false);
}

void TFlightForm::DropDownList1Change(TObject* /*Sender*/) {
  // The inputs keep their numbers, now read in the new units.
  SetSteadyFlight();
  SetBrakedFlight();
  SetBudgetFlight();
  SetDeadlineFlight();
}

void TFlightForm::Button1Click(TObject* /*Sender*/) {
  Widgets().SetClipboardText(CopyText());
}

void TFlightForm::SetFactorSpeed() {
  ShowResults(Computed<TNumbers>({Read(Edit1)},
                                 [](const TNumbers& In) -> std::optional<TNumbers> {
                                   const auto Speed = CalcFactorSpeed(In[0]);
                                   if (!Speed) return std::nullopt;
                                   return TNumbers{Speed->Speed, Speed->Shortfall};
                                 }),
              {Edit2, Edit13});
}

void TFlightForm::SetSteadyFlight() {
  const TDistanceUnit Distance = DistanceUnitOf(DropDownList1);
  const TTimeUnit Time = TimeUnitOf(DropDownList2);
  ShowResults(
      Computed<TNumbers>(
          {Read(Edit3), Read(Edit4)},
          [=](const TNumbers& In) -> std::optional<TNumbers> {
            const auto Flight = CalcSteadyFlight(ToLightYears(In[0], Distance), In[1]);
            if (!Flight) return std::nullopt;
            return TNumbers{FromYears(Flight->EarthTime, Time), FromYears(Flight->ShipTime, Time)};
          }),
      {Edit5, Edit6});
}

namespace {
// The flight of the accelerating group: Distance and Acceleration, and the cap, which may
// be empty (none) but not unreadable.
TOutcome<TBrakedFlight> BrakedFlight(const TEdit* Distance, const TEdit* Acceleration,
                                     const TEdit* Cap, TDistanceUnit Unit) {
  const TOutcome<Extended> Capped = Read(Cap);
  return Computed<TBrakedFlight>({Read(Distance), Read(Acceleration)},
                                 [&](const TNumbers& In) -> std::optional<TBrakedFlight> {
                                   if (!Capped.Empty && !Capped.Value) return std::nullopt;
                                   return CalcBrakedFlight(ToLightYears(In[0], Unit), In[1],
                                                           Capped.Value);
                                 });
}
}  // namespace

void TFlightForm::SetBrakedFlight() {
  const TDistanceUnit Distance = DistanceUnitOf(DropDownList1);
  const TTimeUnit Time = TimeUnitOf(DropDownList2);
  const TOutcome<TBrakedFlight> Flight = BrakedFlight(Edit7, Edit8, Edit14, Distance);
  TOutcome<TNumbers> Shown{Flight.Empty, std::nullopt};
  if (Flight.Value) {
    const TBrakedFlight& F = *Flight.Value;
    Shown.Value = TNumbers{FromYears(F.EarthTime, Time),
                           FromYears(F.ShipTime, Time),
                           F.TopSpeed,
                           F.TopShortfall,
                           F.TopFactor,
                           FromLightYears(F.CoastDistance, Distance)};
  }
  ShowResults(Shown, {Edit9, Edit10, Edit11, Edit16, Edit12, Edit17});
  // The fuel needs the flight, and an exhaust speed of its own.
  const TOutcome<TNumbers> Fuel =
      Flight.Empty
          ? Shown
          : Computed<TNumbers>({Read(Edit15)}, [&](const TNumbers& In) -> std::optional<TNumbers> {
              if (!Flight.Value) return std::nullopt;
              const auto F = CalcFuel(Flight.Value->TopRapidity, In[0]);
              if (!F) return std::nullopt;
              return TNumbers{F->MassRatio, F->FuelPerTonne};
            });
  ShowResults(Fuel, {Edit18, Edit19});
  SetReturnFlight();
}

void TFlightForm::SetReturnFlight() {
  const TTimeUnit Time = TimeUnitOf(DropDownList2);
  const TOutcome<TBrakedFlight> Flight =
      BrakedFlight(Edit7, Edit8, Edit14, DistanceUnitOf(DropDownList1));
  TOutcome<TNumbers> Shown{Flight.Empty, std::nullopt};
  if (!Flight.Empty) {
    Shown = Computed<TNumbers>({Read(Edit28), Read(Edit29), Read(Edit30)},
                               [&](const TNumbers& In) -> std::optional<TNumbers> {
                                 if (!Flight.Value) return std::nullopt;
                                 const auto Return = CalcReturnFlight(*Flight.Value, In[0], In[1],
                                                                      ToYears(In[2], Time));
                                 if (!Return) return std::nullopt;
                                 return TNumbers{Return->ArrivalYear, Return->ReturnYear,
                                                 Return->CrewAge, Return->EarthAge};
                               });
  }
  ShowResults(Shown, {Edit31, Edit32, Edit33, Edit34});
}

void TFlightForm::SetBudgetFlight() {
  const TDistanceUnit Distance = DistanceUnitOf(DropDownList1);
  const TTimeUnit Time = TimeUnitOf(DropDownList2);
  ShowResults(Computed<TNumbers>({Read(Edit20), Read(Edit21)},
                                 [=](const TNumbers& In) -> std::optional<TNumbers> {
                                   const auto Flight =
                                       CalcBudgetFlight(ToYears(In[0], Time), In[1]);
                                   if (!Flight) return std::nullopt;
                                   return TNumbers{FromLightYears(Flight->Distance, Distance),
                                                   FromYears(Flight->EarthTime, Time)};
                                 }),
              {Edit22, Edit23});
}

void TFlightForm::SetDeadlineFlight() {
  const TDistanceUnit Distance = DistanceUnitOf(DropDownList1);
  const TTimeUnit Time = TimeUnitOf(DropDownList2);
  ShowResults(
      Computed<TNumbers>({Read(Edit24), Read(Edit25)},
                         [=](const TNumbers& In) -> std::optional<TNumbers> {
                           const auto Flight = CalcDeadlineFlight(ToLightYears(In[0], Distance),
                                                                  ToYears(In[1], Time));
                           if (!Flight) return std::nullopt;
                           return TNumbers{Flight->Acceleration, FromYears(Flight->ShipTime, Time)};
                         }),
      {Edit26, Edit27});
}

std::string TFlightForm::CopyText() const {
  const std::size_t Distance = static_cast<std::size_t>(DistanceUnitOf(DropDownList1));
  const std::size_t Time = static_cast<std::size_t>(TimeUnitOf(DropDownList2));
  std::string Text = Cp1251FromUtf8("Кварелон — полёт\n");
  Text += Cp1251FromUtf8(std::string("Расстояния в ") + DistanceUnits[Distance] + ", время в " +
                         TimeUnits[Time] + "\n");
  for (const TGroup& Group : FGroups) {
    if (Group.Fields.empty()) continue;
    Text += "\n" + Group.Caption + "\n";
    for (const TField& Field : Group.Fields) {
      const std::string Shown = Field.Edit->Text();
      Text += Field.Caption + ':' + (Shown.empty() ? "" : ' ' + Shown);
      const bool Number = !Shown.empty() && Shown != "-";
      if (Number && Field.Measure == TMeasure::Distance) {
        Text += ' ' + Cp1251FromUtf8(DistanceSymbols[Distance]);
      } else if (Number && Field.Measure == TMeasure::Time) {
        Text += ' ' + Cp1251FromUtf8(TimeSymbols[Time]);
      }
      Text += '\n';
    }
  }
  return Text + '\n' + Cp1251FromUtf8(Constants);
}
