#include "Unit2.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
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

constexpr const char* Constants =
    "Постоянные:\n"
    "юлианский год = 365,25 суток по 86 400 с\n"
    "световой год = С · юлианский год, С = 299 792 458 м/с\n"
    "астрономическая единица = 149 597 870 700 м\n"
    "парсек = 648 000/пи а. е.\n"
    "g = 9,80665 м/с за секунду\n";

// The three columns of group boxes, and within a group two columns of fields, each under
// its label.
constexpr int ColumnLeft[] = {16, 389, 941};
constexpr int NarrowGroup = 361;
constexpr int WideGroup = 540;
constexpr int FieldHeight = 24;
constexpr int LabelHeight = 16;
constexpr int GroupGap = 12;
constexpr int ListWidth = 153;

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

// A unit as its list offers it, as the copied text writes it after a number, and its size.
struct TUnit {
  const char* Name;
  const char* Symbol;
  const TUnitSize* Size;
};

constexpr TUnit DistanceUnits[] = {{"св. годах", "св. г.", &LightYear},
                                   {"парсеках", "пк", &Parsec},
                                   {"а. е.", "а. е.", &AstronomicalUnit},
                                   {"километрах", "км", &Kilometre}};
constexpr TUnit TimeUnits[] = {{"годах", "г.", &JulianYear}, {"сутках", "сут.", &Day}};

// A list of the units group, in the group's first row under its label, and its units.
struct TUnitList {
  TDropDownList* TFlightForm::*List;
  const char* ListName;
  TLabel* TFlightForm::*Label;
  const char* LabelName;
  int Left;
  int LabelWidth;
  const char* Caption;
  const char* Hint;
  std::span<const TUnit> Units;
};

constexpr TUnitList UnitLists[] = {
    {&TFlightForm::DropDownList1, "DropDownList1", &TFlightForm::Label35, "Label35", 16, 91,
     "Расстояния в", DistanceUnitHint, DistanceUnits},
    {&TFlightForm::DropDownList2, "DropDownList2", &TFlightForm::Label36, "Label36", 192, 56,
     "Время в", TimeUnitHint, TimeUnits},
};
// The measures of fields: a distance, a time, or neither.
constexpr const TUnitList* Distances = &UnitLists[0];
constexpr const TUnitList* Times = &UnitLists[1];
constexpr const TUnitList* Plain = nullptr;

const TUnit& ChosenUnit(const TFlightForm& Form, const TUnitList& Units) {
  return Units.Units[static_cast<std::size_t>(std::max((Form.*Units.List)->ItemIndex(), 0))];
}

enum class TRole { Input, Result };

// A field and its label, in Column (0 or 1) and Row of Group, and what it holds: numbers of
// its own, or distances or times in the unit its Measure's list chooses. A group's fields
// are made, and Tab runs through them, in the rows' order; the numbers of its inputs go to
// its calculation, and those it gives come to its results, in that order.
struct TField {
  const char* Name;
  TEdit* TFlightForm::*Edit;
  const char* LabelName;
  TLabel* TFlightForm::*Label;
  TGroupBox* TFlightForm::*Group;
  int Column;
  int Row;
  const char* Caption;
  const char* Hint;
  TRole Role;
  const TUnitList* Measure;
};

// The tables name the window's members through F.
using F = TFlightForm;
constexpr TRole Input = TRole::Input;
constexpr TRole Result = TRole::Result;

constexpr TField FieldRows[] = {
    {"Edit1", &F::Edit1, "Label1", &F::Label1, &F::GroupBox1, 0, 0, "Коэффициент", FactorHint,
     Input, Plain},
    {"Edit2", &F::Edit2, "Label2", &F::Label2, &F::GroupBox1, 1, 0, "Скорость, в долях С",
     FactorSpeedHint, Result, Plain},
    {"Edit13", &F::Edit13, "Label13", &F::Label13, &F::GroupBox1, 1, 1, "1 – v", ShortfallHint,
     Result, Plain},

    {"Edit3", &F::Edit3, "Label3", &F::Label3, &F::GroupBox2, 0, 0, "Расстояние", DistanceHint,
     Input, Distances},
    {"Edit4", &F::Edit4, "Label4", &F::Label4, &F::GroupBox2, 1, 0, "Скорость, в долях С",
     SpeedHint, Input, Plain},
    {"Edit5", &F::Edit5, "Label5", &F::Label5, &F::GroupBox2, 0, 1, "Время на Земле", EarthTimeHint,
     Result, Times},
    {"Edit6", &F::Edit6, "Label6", &F::Label6, &F::GroupBox2, 1, 1, "Время на борту", ShipTimeHint,
     Result, Times},

    {"Edit7", &F::Edit7, "Label7", &F::Label7, &F::GroupBox3, 0, 0, "Расстояние", DistanceHint,
     Input, Distances},
    {"Edit8", &F::Edit8, "Label8", &F::Label8, &F::GroupBox3, 1, 0, "Ускорение, в g",
     AccelerationHint, Input, Plain},
    {"Edit14", &F::Edit14, "Label14", &F::Label14, &F::GroupBox3, 0, 1,
     "Предельная скорость, в долях С", CapHint, Input, Plain},
    {"Edit15", &F::Edit15, "Label15", &F::Label15, &F::GroupBox3, 1, 1,
     "Скорость истечения, в долях С", ExhaustHint, Input, Plain},
    {"Edit9", &F::Edit9, "Label9", &F::Label9, &F::GroupBox3, 0, 2, "Время на Земле", EarthTimeHint,
     Result, Times},
    {"Edit10", &F::Edit10, "Label10", &F::Label10, &F::GroupBox3, 1, 2, "Время на борту",
     ShipTimeHint, Result, Times},
    {"Edit11", &F::Edit11, "Label11", &F::Label11, &F::GroupBox3, 0, 3, "Пиковая скорость",
     TopSpeedHint, Result, Plain},
    {"Edit16", &F::Edit16, "Label16", &F::Label16, &F::GroupBox3, 1, 3, "1 – v", ShortfallHint,
     Result, Plain},
    {"Edit12", &F::Edit12, "Label12", &F::Label12, &F::GroupBox3, 0, 4, "Пиковый коэффициент",
     TopFactorHint, Result, Plain},
    {"Edit17", &F::Edit17, "Label17", &F::Label17, &F::GroupBox3, 1, 4, "Путь по инерции",
     CoastHint, Result, Distances},
    {"Edit18", &F::Edit18, "Label18", &F::Label18, &F::GroupBox3, 0, 5, "Отношение масс",
     MassRatioHint, Result, Plain},
    {"Edit19", &F::Edit19, "Label19", &F::Label19, &F::GroupBox3, 1, 5, "Топливо на тонну груза, т",
     FuelHint, Result, Plain},

    {"Edit28", &F::Edit28, "Label28", &F::Label28, &F::GroupBox6, 0, 0, "Год отправления", YearHint,
     Input, Plain},
    {"Edit29", &F::Edit29, "Label29", &F::Label29, &F::GroupBox6, 1, 0, "Возраст при отправлении",
     AgeHint, Input, Plain},
    {"Edit30", &F::Edit30, "Label30", &F::Label30, &F::GroupBox6, 0, 1, "Стоянка у цели", StayHint,
     Input, Times},
    {"Edit31", &F::Edit31, "Label31", &F::Label31, &F::GroupBox6, 0, 2, "Год прибытия", ArrivalHint,
     Result, Plain},
    {"Edit32", &F::Edit32, "Label32", &F::Label32, &F::GroupBox6, 1, 2, "Год возвращения",
     ReturnYearHint, Result, Plain},
    {"Edit33", &F::Edit33, "Label33", &F::Label33, &F::GroupBox6, 0, 3,
     "Возраст экипажа по возвращении", CrewAgeHint, Result, Plain},
    {"Edit34", &F::Edit34, "Label34", &F::Label34, &F::GroupBox6, 1, 3,
     "Возраст оставшегося на Земле", EarthAgeHint, Result, Plain},

    {"Edit20", &F::Edit20, "Label20", &F::Label20, &F::GroupBox4, 0, 0, "Время на борту",
     BudgetTimeHint, Input, Times},
    {"Edit21", &F::Edit21, "Label21", &F::Label21, &F::GroupBox4, 1, 0, "Ускорение, в g",
     AccelerationHint, Input, Plain},
    {"Edit22", &F::Edit22, "Label22", &F::Label22, &F::GroupBox4, 0, 1, "Расстояние", ReachedHint,
     Result, Distances},
    {"Edit23", &F::Edit23, "Label23", &F::Label23, &F::GroupBox4, 1, 1, "Время на Земле",
     EarthTimeHint, Result, Times},

    {"Edit24", &F::Edit24, "Label24", &F::Label24, &F::GroupBox5, 0, 0, "Расстояние", DistanceHint,
     Input, Distances},
    {"Edit25", &F::Edit25, "Label25", &F::Label25, &F::GroupBox5, 1, 0, "Срок по часам Земли",
     DeadlineHint, Input, Times},
    {"Edit26", &F::Edit26, "Label26", &F::Label26, &F::GroupBox5, 0, 1, "Ускорение, в g",
     NeededHint, Result, Plain},
    {"Edit27", &F::Edit27, "Label27", &F::Label27, &F::GroupBox5, 1, 1, "Время на борту",
     ShipTimeHint, Result, Times},
};

// The fields of Group, in the table's order.
std::vector<TField> FieldsOf(TGroupBox* TFlightForm::*Group) {
  std::vector<TField> Fields;
  std::copy_if(std::begin(FieldRows), std::end(FieldRows), std::back_inserter(Fields),
               [Group](const TField& Field) { return Field.Group == Group; });
  return Fields;
}

// The rows of Group's fields: at least one, which the units group's lists fill.
int RowsOf(TGroupBox* TFlightForm::*Group) {
  int Rows = 1;
  for (const TField& Field : FieldsOf(Group)) Rows = std::max(Rows, Field.Row + 1);
  return Rows;
}

using TNumber = TFlightOutcome<Extended>;

TNumber Read(const TEdit& Edit) {
  if (Edit.Text().empty()) return {true, std::nullopt};
  try {
    return {false, StrToFloat(FixSep(Edit.Text()))};
  } catch (const EConvertError&) {
    return {};
  }
}

// Empty, "-" or the number.
std::string Shown(const TNumber& Number) {
  return Number.Empty ? "" : Number.Value ? FloatToStr(*Number.Value) : "-";
}

// Number converted by Conversion between the unit chosen for Field and light years or
// years; a plain number as it is.
TNumber Converted(TNumber Number, const TField& Field, const TFlightForm& Form,
                  std::optional<Extended> (*Conversion)(Extended, const TUnitSize&)) {
  if (Field.Measure && Number.Value) {
    Number.Value = Conversion(*Number.Value, *ChosenUnit(Form, *Field.Measure).Size);
  }
  return Number;
}

// Calc over the values of Inputs, unless one is empty or has none, the first such one
// deciding.
template <class TCalc, class... TInputs>
auto Computed(const TCalc& Calc, const TInputs&... Inputs) {
  using T = typename decltype(Calc(*Inputs.Value...))::value_type;
  for (const TNumber* Number : {&Inputs...}) {
    if (Number->Empty) return TFlightOutcome<T>{true, std::nullopt};
    if (!Number->Value) return TFlightOutcome<T>{};
  }
  return TFlightOutcome<T>{false, Calc(*Inputs.Value...)};
}

// Calc over Flight and the values of Inputs: empty while the flight is, else as Computed,
// with no value where the flight has none.
template <class TCalc, class... TInputs>
auto AfterFlight(const TFlightOutcome<TBrakedFlight>& Flight, const TCalc& Calc,
                 const TInputs&... Inputs) {
  using T = typename decltype(Calc(*Flight.Value, *Inputs.Value...))::value_type;
  if (Flight.Empty) return TFlightOutcome<T>{true, std::nullopt};
  return Computed(
      [&](auto... Values) -> std::optional<T> {
        if (!Flight.Value) return std::nullopt;
        return Calc(*Flight.Value, Values...);
      },
      Inputs...);
}

// The number Member of an outcome's value.
template <class T>
TNumber Of(const TFlightOutcome<T>& Outcome, Extended T::*Member) {
  if (!Outcome.Value) return {Outcome.Empty, std::nullopt};
  return {false, *Outcome.Value.*Member};
}
}  // namespace

// A group of fields at Column (0 to 2), under the group before it in that column, with
// rows enough for its fields. Calculation fills it; a group that Follows another takes
// what that one's calculation keeps, and so stands after it in the table and is
// recalculated after it. The units group has no calculation: it holds the two lists.
struct TFlightForm::TGroupRow {
  const char* Name;
  TGroupBox* TFlightForm::*Box;
  int Column;
  int Width;
  const char* Caption;
  TNumbers (TFlightForm::*Calculation)(const TNumbers& In);
  TGroupBox* TFlightForm::*Follows;
};

constexpr TFlightForm::TGroupRow TFlightForm::GroupRows[] = {
    {"GroupBox7", &F::GroupBox7, 0, NarrowGroup, "Единицы", nullptr, nullptr},
    {"GroupBox1", &F::GroupBox1, 0, NarrowGroup, "Скорость по коэффициенту", &F::FactorSpeed,
     nullptr},
    {"GroupBox2", &F::GroupBox2, 0, NarrowGroup, "Полёт с постоянной скоростью", &F::SteadyFlight,
     nullptr},
    {"GroupBox3", &F::GroupBox3, 1, WideGroup, "Полёт с ускорением и торможением", &F::BrakedFlight,
     nullptr},
    {"GroupBox6", &F::GroupBox6, 1, WideGroup, "Обратный путь", &F::ReturnFlight, &F::GroupBox3},
    {"GroupBox4", &F::GroupBox4, 2, NarrowGroup, "Дальность за время на борту", &F::BudgetFlight,
     nullptr},
    {"GroupBox5", &F::GroupBox5, 2, NarrowGroup, "Успеть к сроку", &F::DeadlineFlight, nullptr},
};

TFlightForm::TFlightForm(TWidgetSet& WidgetSet)
    : TForm(WidgetSet,
            ClosesOnEscape(DialogForm("FlightForm", "Кварелон — полёт", 442, 149, 1318, 660))) {
  // Made in the template's order, which is also the tab order within each parent: down
  // the first column, then the second, then the third, as the window reads; each group
  // under the last one of its column.
  int Tops[std::size(ColumnLeft)] = {16, 16, 16};
  for (int Tab = 0; const TGroupRow& Group : GroupRows) {
    int& Top = Tops[Group.Column];
    MakeGroup(Group, Tab++, Top);
    Top += GroupHeight(RowsOf(Group.Box)) + GroupGap;
  }
  Button1 = Own(Widgets().NewButton(
      Window(), Hinted(Captioned(At("Button1", ColumnLeft[2] + NarrowGroup - 120, 612, 120, 32,
                                    static_cast<int>(std::size(GroupRows))),
                                 "Копировать"),
                       CopyHint)));
  WireEvents();
  Edit8->SetText("1");
  Edit21->SetText("1");
}

void TFlightForm::MakeGroup(const TGroupRow& Group, int TabOrder, int Top) {
  TGroupBox* Box = Own(Widgets().NewGroupBox(
      Window(), Captioned(At(Group.Name, ColumnLeft[Group.Column], Top, Group.Width,
                             GroupHeight(RowsOf(Group.Box)), TabOrder),
                          Group.Caption)));
  this->*Group.Box = Box;
  if (Group.Box == &TFlightForm::GroupBox7) MakeUnitLists();
  for (int Tab = 0; const TField& Field : FieldsOf(Group.Box)) {
    const int Left = FieldLeft(Group.Width, Field.Column);
    TLabel* Label =
        Own(Widgets().NewLabel(*Box, Captioned(At(Field.LabelName, Left, LabelTop(Field.Row),
                                                  LabelWidth(Field.Caption), LabelHeight),
                                               Field.Caption)));
    const TControlTemplate Template = Hinted(
        At(Field.Name, Left, FieldTop(Field.Row), FieldWidth(Group.Width), FieldHeight, Tab++),
        Field.Hint);
    TEdit* Edit =
        Own(Widgets().NewEdit(*Box, Field.Role == Result ? ReadOnly(Template) : Template));
    Label->SetFocusControl(Edit);
    this->*Field.Label = Label;
    this->*Field.Edit = Edit;
  }
}

void TFlightForm::MakeUnitLists() {
  for (int Tab = 0; const TUnitList& Units : UnitLists) {
    TLabel* Label = Own(Widgets().NewLabel(
        *GroupBox7,
        Captioned(At(Units.LabelName, Units.Left, LabelTop(0), Units.LabelWidth, LabelHeight),
                  Units.Caption)));
    TDropDownList* List = Own(Widgets().NewDropDownList(
        *GroupBox7,
        Hinted(At(Units.ListName, Units.Left, FieldTop(0), ListWidth, FieldHeight, Tab++),
               Units.Hint)));
    std::vector<std::string> Items;
    for (const TUnit& Unit : Units.Units) Items.push_back(Cp1251FromUtf8(Unit.Name));
    List->SetItems(Items);
    List->SetItemIndex(0);
    Label->SetFocusControl(List);
    this->*Units.Label = Label;
    this->*Units.List = List;
  }
}

void TFlightForm::WireEvents() {
  for (const TField& Field : FieldRows) {
    if (Field.Role != Input) continue;
    TEdit* Edit = this->*Field.Edit;
    Edit->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Edit->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };
  }
  for (const TUnitList& Units : UnitLists) {
    (this->*Units.List)->OnChange = [this](TObject* Sender) { DropDownList1Change(Sender); };
  }
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
}

const TFlightForm::TGroupRow& TFlightForm::GroupOf(TGroupBox* TFlightForm::*Box) {
  return *std::find_if(std::begin(GroupRows), std::end(GroupRows),
                       [Box](const TGroupRow& Group) { return Group.Box == Box; });
}

bool TFlightForm::InUnits(const TGroupRow& Group) {
  for (const TField& Field : FieldsOf(Group.Box)) {
    if (Field.Measure) return true;
  }
  return Group.Follows && InUnits(GroupOf(Group.Follows));
}

void TFlightForm::Edit1Change(TObject* Sender) {
  NumFeildChange(Sender, NumMaxLen, NumDecimals, false);
  for (const TField& Field : FieldRows) {
    if (this->*Field.Edit == Sender) Recalculate(GroupOf(Field.Group));
  }
}

void TFlightForm::Edit1KeyPress(TObject* Sender, char& Key) {
  NumFeildKeyPress(Sender, Key, NumMaxLen, NumDecimals, false);
}

void TFlightForm::DropDownList1Change(TObject* /*Sender*/) {
  // The inputs keep their numbers, now read in the new units. The table has a group after
  // the one it follows, which each group here is shown after, once.
  for (const TGroupRow& Group : GroupRows) {
    if (InUnits(Group)) Show(Group);
  }
}

void TFlightForm::Button1Click(TObject* /*Sender*/) {
  Widgets().SetClipboardText(CopyText());
}

void TFlightForm::Recalculate(const TGroupRow& Group) {
  Show(Group);
  for (const TGroupRow& Follower : GroupRows) {
    if (Follower.Follows == Group.Box) Recalculate(Follower);
  }
}

void TFlightForm::Show(const TGroupRow& Group) {
  TNumbers In;
  for (const TField& Field : FieldsOf(Group.Box)) {
    if (Field.Role == Input) {
      In.push_back(Converted(Read(*(this->*Field.Edit)), Field, *this, ToBaseUnit));
    }
  }
  const TNumbers Out = (this->*Group.Calculation)(In);
  std::size_t Next = 0;
  for (const TField& Field : FieldsOf(Group.Box)) {
    if (Field.Role == Result) {
      (this->*Field.Edit)->SetText(Shown(Converted(Out.at(Next++), Field, *this, FromBaseUnit)));
    }
  }
}

// Factor: its speed and 1 - v.
TFlightForm::TNumbers TFlightForm::FactorSpeed(const TNumbers& In) {
  const auto Speed = Computed(CalcFactorSpeed, In[0]);
  return {Of(Speed, &TFactorSpeed::Speed), Of(Speed, &TFactorSpeed::Shortfall)};
}

// Distance and speed: the times on Earth and aboard.
TFlightForm::TNumbers TFlightForm::SteadyFlight(const TNumbers& In) {
  const auto Flight = Computed(CalcSteadyFlight, In[0], In[1]);
  return {Of(Flight, &TSteadyFlight::EarthTime), Of(Flight, &TSteadyFlight::ShipTime)};
}

// Distance, acceleration, speed cap and exhaust speed: the times, the top speed, 1 - v, the
// top factor and the coast; the mass ratio and the fuel, which also need an exhaust speed.
TFlightForm::TNumbers TFlightForm::BrakedFlight(const TNumbers& In) {
  const TNumber& Cap = In[2];
  FFlight = Computed(
      [&Cap](Extended Far, Extended Acceleration) -> std::optional<TBrakedFlight> {
        // The cap may be empty (none) but not unreadable.
        if (!Cap.Empty && !Cap.Value) return std::nullopt;
        return CalcBrakedFlight(Far, Acceleration, Cap.Value);
      },
      In[0], In[1]);
  const auto Fuel = AfterFlight(
      FFlight,
      [](const TBrakedFlight& Flight, Extended Exhaust) {
        return CalcFuel(Flight.TopRapidity, Exhaust);
      },
      In[3]);
  return {Of(FFlight, &TBrakedFlight::EarthTime),
          Of(FFlight, &TBrakedFlight::ShipTime),
          Of(FFlight, &TBrakedFlight::TopSpeed),
          Of(FFlight, &TBrakedFlight::TopShortfall),
          Of(FFlight, &TBrakedFlight::TopFactor),
          Of(FFlight, &TBrakedFlight::CoastDistance),
          Of(Fuel, &TFuel::MassRatio),
          Of(Fuel, &TFuel::FuelPerTonne)};
}

// Year of departure, age then and stay: the years of arrival and of return, the crew's age
// then and that of one who stayed.
TFlightForm::TNumbers TFlightForm::ReturnFlight(const TNumbers& In) {
  const auto Return = AfterFlight(FFlight, CalcReturnFlight, In[0], In[1], In[2]);
  return {Of(Return, &TReturnFlight::ArrivalYear), Of(Return, &TReturnFlight::ReturnYear),
          Of(Return, &TReturnFlight::CrewAge), Of(Return, &TReturnFlight::EarthAge)};
}

// Time aboard and acceleration: the distance reached and the time on Earth.
TFlightForm::TNumbers TFlightForm::BudgetFlight(const TNumbers& In) {
  const auto Flight = Computed(CalcBudgetFlight, In[0], In[1]);
  return {Of(Flight, &TBudgetFlight::Distance), Of(Flight, &TBudgetFlight::EarthTime)};
}

// Distance and deadline: the acceleration needed and the time aboard.
TFlightForm::TNumbers TFlightForm::DeadlineFlight(const TNumbers& In) {
  const auto Flight = Computed(CalcDeadlineFlight, In[0], In[1]);
  return {Of(Flight, &TDeadlineFlight::Acceleration), Of(Flight, &TDeadlineFlight::ShipTime)};
}

std::string TFlightForm::CopyText() const {
  std::string Text = Cp1251FromUtf8("Кварелон — полёт\n");
  Text += Cp1251FromUtf8(std::string("Расстояния в ") + ChosenUnit(*this, *Distances).Name +
                         ", время в " + ChosenUnit(*this, *Times).Name + "\n");
  for (const TGroupRow& Group : GroupRows) {
    if (FieldsOf(Group.Box).empty()) continue;
    Text += Cp1251FromUtf8(std::string("\n") + Group.Caption + "\n");
    for (const TField& Field : FieldsOf(Group.Box)) {
      const std::string Number = (this->*Field.Edit)->Text();
      Text += Cp1251FromUtf8(Field.Caption) + ':' + (Number.empty() ? "" : ' ' + Number);
      if (Field.Measure && !Number.empty() && Number != "-") {
        Text += Cp1251FromUtf8(std::string(" ") + ChosenUnit(*this, *Field.Measure).Symbol);
      }
      Text += '\n';
    }
  }
  return Text + '\n' + Cp1251FromUtf8(Constants);
}
