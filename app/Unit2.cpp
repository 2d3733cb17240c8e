#include "Unit2.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

#include "app/EngineKinds.h"
#include "app/ShipCalc.h"
#include "fields/MyOnFeild.h"
#include "fields/NumberFields.h"
#include "platform/FormTemplates.h"
#include "platform/SysUtils.h"
#include "platform/Utf8.h"
#include "platform/WinApi.h"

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
    "Укажите скорость истечения струи двигателя в выбранных единицах, не больше С "
    "(С – идеальная фотонная ракета), или выберите двигатель";
constexpr const char* TopSpeedHint =
    "Наибольшая скорость полёта, в середине пути или у предела, в долях С (скорости света)";
constexpr const char* TopFactorHint = "Коэффициент замедления времени при наибольшей скорости";
constexpr const char* CoastHint = "Путь, пройденный по инерции на предельной скорости";
constexpr const char* MassRatioHint =
    "Начальная масса корабля к массе груза для полёта со страницы «Полёт» в одну сторону: "
    "разгон и торможение";
constexpr const char* FuelHint =
    "Тонн топлива на тонну груза для полёта в одну сторону: разгон и торможение";
constexpr const char* RoundTripRatioHint =
    "Начальная масса корабля к массе груза для полёта туда и обратно без дозаправки: "
    "два разгона и два торможения";
constexpr const char* RoundTripFuelHint =
    "Тонн топлива на тонну груза для полёта туда и обратно без дозаправки";
constexpr const char* ExhaustUnitHint =
    "Единица скорости истечения: доли С; километры в секунду; секунды удельного импульса "
    "(скорость истечения, делённая на g = 9,80665 м/с за секунду)";
constexpr const char* PhaseShipHint = "Сколько длится эта часть полёта по часам корабля";
constexpr const char* PhaseEarthHint = "Сколько длится эта часть полёта по часам Земли";
constexpr const char* PhaseDistanceHint = "Какой путь корабль проходит за эту часть полёта";
constexpr const char* EnginesOffHint =
    "Расстояние от Земли, на котором корабль достигает предела скорости и выключает двигатели";
constexpr const char* EnginesOnHint =
    "Расстояние от Земли, на котором двигатели включаются снова, чтобы тормозить";
constexpr const char* EarthSendHint =
    "Укажите, когда Земля отправляет сообщение: время после старта по часам Земли";
constexpr const char* ReceivedAboardHint =
    "Когда сообщение догоняет корабль, по часам корабля от старта; после прибытия корабль "
    "ждёт у цели";
constexpr const char* ReceivedEarthTimeHint =
    "Когда сообщение догоняет корабль, по часам Земли от старта";
constexpr const char* ReceivedWhereHint = "Расстояние корабля от Земли в этот миг";
constexpr const char* ShipSendHint =
    "Укажите, когда корабль отправляет сообщение: время после старта по часам корабля";
constexpr const char* EarthReceivesHint =
    "Когда Земля получает сообщение корабля, по часам Земли от старта";
constexpr const char* LatestNewsHint =
    "Самые свежие новости, которые экипаж может знать по прибытии: они отправлены с Земли "
    "в этот миг по часам Земли от старта";
constexpr const char* EarthHearsHint =
    "Когда Земля узнаёт о прибытии корабля, по часам Земли от старта";
constexpr const char* NewsYearHint =
    "Год земного календаря, когда отправлены последние новости; нужен год отправления на "
    "странице «Обратный путь»";
constexpr const char* HearsYearHint =
    "Год земного календаря, когда Земля узнаёт о прибытии; нужен год отправления на странице "
    "«Обратный путь»";
constexpr const char* HorizonHint =
    "Если бы корабль разгонялся без конца: сообщения, отправленные с Земли позже этого "
    "времени после старта, никогда его не догонят";
constexpr const char* MomentHint = "Укажите миг по часам Земли, время после старта";
constexpr const char* EarthClockSeenHint =
    "Во сколько раз быстрее своих идут часы Земли, какими их видит экипаж в этот миг "
    "(меньше 1 – медленнее)";
constexpr const char* ShipClockSeenHint =
    "Во сколько раз быстрее земных идут часы корабля, какими их видят с Земли в этот миг "
    "(меньше 1 – медленнее)";
constexpr const char* ViewSpeedHint =
    "Необязательно: скорость корабля в долях С; без неё – наибольшая скорость полёта со "
    "страницы «Полёт»";
constexpr const char* ViewSpeedUsedHint = "Скорость, при которой показан вид, в долях С";
constexpr const char* DopplerAheadHint =
    "Во сколько раз выше частота света звёзд прямо по курсу (и короче волна)";
constexpr const char* DopplerBehindHint =
    "Во сколько раз ниже частота света звёзд прямо позади (и длиннее волна)";
constexpr const char* ConeHint =
    "Вся передняя половина неба видна в конусе с таким углом к курсу, в градусах";
constexpr const char* RingHint =
    "Звёзды под таким углом к курсу, в градусах, видны своего обычного цвета: ближе к курсу "
    "свет синее, дальше – краснее";
constexpr const char* DistanceAboardHint =
    "Расстояние полёта со страницы «Полёт», каким его измеряют на корабле при этой скорости";
constexpr const char* WavelengthHint =
    "Укажите длину волны света звезды в нанометрах, например \"550\" (зелёный)";
constexpr const char* AheadWavelengthHint = "Длина волны света звезды прямо по курсу, в нанометрах";
constexpr const char* BehindWavelengthHint = "Длина волны света звезды прямо позади, в нанометрах";
constexpr const char* StarAngleHint =
    "Укажите угол между курсом и направлением на звезду в системе Земли, от 0 до 180 градусов";
constexpr const char* SeenAngleHint = "Под каким углом к курсу звезду видят с корабля, в градусах";
constexpr const char* MassHint = "Укажите массу в килограммах";
constexpr const char* EnergySpeedHint = "Укажите скорость в долях С, меньше 1";
constexpr const char* JoulesHint =
    "Кинетическая энергия, в джоулях: (коэффициент замедления – 1)·m·С^2";
constexpr const char* MegatonsHint = "Та же энергия в мегатоннах тротила: 1 Мт = 4,184·10^15 Дж";
constexpr const char* DensityHint =
    "Укажите плотность межзвёздного газа, протонов в кубическом сантиметре; рядом с Солнцем "
    "около 0,1";
constexpr const char* ProtonEnergyHint =
    "С какой энергией каждый протон газа ударяет в нос корабля, в мегаэлектронвольтах";
constexpr const char* GasPowerHint =
    "Мощность, которую газ приносит на квадратный метр носа корабля, в ваттах";
constexpr const char* NoCoastNote =
    "Полёта по инерции нет: корабль разворачивается в середине пути.";
// The engine list's first item: an exhaust speed of the user's own.
constexpr const char* OwnEngine = "свой";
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
    "Скопировать все страницы в буфер обмена текстом: данные, результаты, единицы и "
    "постоянные";

constexpr const char* Constants =
    "Постоянные:\n"
    "юлианский год = 365,25 суток по 86 400 с\n"
    "световой год = С · юлианский год, С = 299 792 458 м/с\n"
    "астрономическая единица = 149 597 870 700 м\n"
    "парсек = 648 000/пи а. е.\n"
    "g = 9,80665 м/с за секунду\n"
    "1 Мт тротила = 4,184·10^15 Дж\n"
    "энергия покоя протона = 938,27208816 МэВ (CODATA 2018)\n";

// The window: pages over its whole width, and below them the lists of units and the copy
// button. On a page the groups stand in two columns, and within a group two columns of
// fields, each under its label.
constexpr int ClientWidth = 976;
constexpr int ClientHeight = 592;
constexpr int PagesHeight = 528;
constexpr int BottomRowTop = 8 + PagesHeight + 8;
constexpr int NarrowGroup = 361;
constexpr int WideGroup = 540;
constexpr int FieldHeight = 24;
constexpr int LabelHeight = 16;
constexpr int GroupGap = 12;
constexpr int ListWidth = 153;
constexpr int ButtonWidth = 120;
constexpr TAnchors BottomLeft{.Left = true, .Top = false, .Right = false, .Bottom = true};
constexpr TAnchors BottomRight{.Left = false, .Top = false, .Right = true, .Bottom = true};
constexpr TAnchors AllSides{.Left = true, .Top = true, .Right = true, .Bottom = true};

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

// A unit as its list offers it, as a caption and the copied text write it after a number,
// and its size.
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
constexpr TUnitSize FractionOfLight{1, 1};
constexpr TUnit ExhaustUnits[] = {{"долях С", "С", &FractionOfLight},
                                  {"км/с", "км/с", &KilometrePerSecond},
                                  {"секундах удельного импульса", "с имп.", &SpecificImpulse}};

// A unit list, its label and its units. The lists of distances and times stand in the
// window's bottom row, their labels before them, at Place; a list in a group (Group) stands
// in column Place (0 or 1) of the group's first row, under its label.
struct TUnitList {
  TDropDownList* TFlightForm::*List;
  const char* ListName;
  TLabel* TFlightForm::*Label;
  const char* LabelName;
  TGroupBox* TFlightForm::*Group;
  int Place;
  const char* Caption;
  const char* Hint;
  std::span<const TUnit> Units;
};

// The tables name the window's members through F.
using F = TFlightForm;

constexpr TUnitList UnitLists[] = {
    {&F::DropDownList1, "DropDownList1", &F::Label35, "Label35", nullptr, 16, "Расстояния в",
     DistanceUnitHint, DistanceUnits},
    {&F::DropDownList2, "DropDownList2", &F::Label36, "Label36", nullptr, 284, "время в",
     TimeUnitHint, TimeUnits},
    {&F::DropDownList4, "DropDownList4", &F::Label85, "Label85", &F::GroupBox18, 1,
     "Скорость истечения в", ExhaustUnitHint, ExhaustUnits},
};
// The measures of fields: a distance, a time, an exhaust speed, or none.
constexpr const TUnitList* Distances = &UnitLists[0];
constexpr const TUnitList* Times = &UnitLists[1];
constexpr const TUnitList* Exhausts = &UnitLists[2];
constexpr const TUnitList* Plain = nullptr;

const TUnit& ChosenUnit(const TFlightForm& Form, const TUnitList& Units) {
  return Units.Units[static_cast<std::size_t>(std::max((Form.*Units.List)->ItemIndex(), 0))];
}

enum class TRole { Input, Result };

// A field and its label, in Column (0 or 1) and Row of Group, and what it holds: numbers of
// its own, or distances, times or exhaust speeds in the unit its Measure's list chooses,
// which its label names after its Caption. A group's fields are made, and Tab runs through
// them, in the rows' order; the numbers of its inputs go to its calculation, and those it
// gives come to its results, in that order.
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

    {"Edit20", &F::Edit20, "Label20", &F::Label20, &F::GroupBox4, 0, 0, "Время на борту",
     BudgetTimeHint, Input, Times},
    {"Edit21", &F::Edit21, "Label21", &F::Label21, &F::GroupBox4, 1, 0, "Ускорение, в g",
     AccelerationHint, Input, Plain},
    {"Edit22", &F::Edit22, "Label22", &F::Label22, &F::GroupBox4, 0, 1, "Расстояние", ReachedHint,
     Result, Distances},
    {"Edit23", &F::Edit23, "Label23", &F::Label23, &F::GroupBox4, 1, 1, "Время на Земле",
     EarthTimeHint, Result, Times},

    {"Edit7", &F::Edit7, "Label7", &F::Label7, &F::GroupBox3, 0, 0, "Расстояние", DistanceHint,
     Input, Distances},
    {"Edit8", &F::Edit8, "Label8", &F::Label8, &F::GroupBox3, 1, 0, "Ускорение, в g",
     AccelerationHint, Input, Plain},
    {"Edit14", &F::Edit14, "Label14", &F::Label14, &F::GroupBox3, 0, 1,
     "Предельная скорость, в долях С", CapHint, Input, Plain},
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

    {"Edit24", &F::Edit24, "Label24", &F::Label24, &F::GroupBox5, 0, 0, "Расстояние", DistanceHint,
     Input, Distances},
    {"Edit25", &F::Edit25, "Label25", &F::Label25, &F::GroupBox5, 1, 0, "Срок по часам Земли",
     DeadlineHint, Input, Times},
    {"Edit26", &F::Edit26, "Label26", &F::Label26, &F::GroupBox5, 0, 1, "Ускорение, в g",
     NeededHint, Result, Plain},
    {"Edit27", &F::Edit27, "Label27", &F::Label27, &F::GroupBox5, 1, 1, "Время на борту",
     ShipTimeHint, Result, Times},

    {"Edit37", &F::Edit37, "Label37", &F::Label37, &F::GroupBox8, 0, 0, "Время на борту",
     PhaseShipHint, Result, Times},
    {"Edit38", &F::Edit38, "Label38", &F::Label38, &F::GroupBox8, 1, 0, "Время на Земле",
     PhaseEarthHint, Result, Times},
    {"Edit39", &F::Edit39, "Label39", &F::Label39, &F::GroupBox8, 0, 1, "Путь", PhaseDistanceHint,
     Result, Distances},

    {"Edit40", &F::Edit40, "Label40", &F::Label40, &F::GroupBox9, 0, 0, "Время на борту",
     PhaseShipHint, Result, Times},
    {"Edit41", &F::Edit41, "Label41", &F::Label41, &F::GroupBox9, 1, 0, "Время на Земле",
     PhaseEarthHint, Result, Times},
    {"Edit42", &F::Edit42, "Label42", &F::Label42, &F::GroupBox9, 0, 1, "Путь", PhaseDistanceHint,
     Result, Distances},
    {"Edit43", &F::Edit43, "Label43", &F::Label43, &F::GroupBox9, 0, 2, "Выключение двигателей",
     EnginesOffHint, Result, Distances},
    {"Edit44", &F::Edit44, "Label44", &F::Label44, &F::GroupBox9, 1, 2, "Начало торможения",
     EnginesOnHint, Result, Distances},

    {"Edit45", &F::Edit45, "Label45", &F::Label45, &F::GroupBox10, 0, 0, "Время на борту",
     PhaseShipHint, Result, Times},
    {"Edit46", &F::Edit46, "Label46", &F::Label46, &F::GroupBox10, 1, 0, "Время на Земле",
     PhaseEarthHint, Result, Times},
    {"Edit47", &F::Edit47, "Label47", &F::Label47, &F::GroupBox10, 0, 1, "Путь", PhaseDistanceHint,
     Result, Distances},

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

    {"Edit48", &F::Edit48, "Label48", &F::Label48, &F::GroupBox11, 0, 0, "Отправка с Земли",
     EarthSendHint, Input, Times},
    {"Edit49", &F::Edit49, "Label49", &F::Label49, &F::GroupBox11, 1, 0, "Приём на борту",
     ReceivedAboardHint, Result, Times},
    {"Edit50", &F::Edit50, "Label50", &F::Label50, &F::GroupBox11, 0, 1, "Приём по часам Земли",
     ReceivedEarthTimeHint, Result, Times},
    {"Edit51", &F::Edit51, "Label51", &F::Label51, &F::GroupBox11, 1, 1, "Корабль на расстоянии",
     ReceivedWhereHint, Result, Distances},

    {"Edit52", &F::Edit52, "Label52", &F::Label52, &F::GroupBox12, 0, 0, "Отправка с корабля",
     ShipSendHint, Input, Times},
    {"Edit53", &F::Edit53, "Label53", &F::Label53, &F::GroupBox12, 1, 0, "Приём на Земле",
     EarthReceivesHint, Result, Times},

    {"Edit59", &F::Edit59, "Label59", &F::Label59, &F::GroupBox14, 0, 0, "Миг по часам Земли",
     MomentHint, Input, Times},
    {"Edit60", &F::Edit60, "Label60", &F::Label60, &F::GroupBox14, 0, 1, "Темп часов Земли",
     EarthClockSeenHint, Result, Plain},
    {"Edit61", &F::Edit61, "Label61", &F::Label61, &F::GroupBox14, 1, 1, "Темп часов корабля",
     ShipClockSeenHint, Result, Plain},

    {"Edit54", &F::Edit54, "Label54", &F::Label54, &F::GroupBox13, 0, 0,
     "Последние новости экипажа", LatestNewsHint, Result, Times},
    {"Edit55", &F::Edit55, "Label55", &F::Label55, &F::GroupBox13, 1, 0, "Земля узнаёт о прибытии",
     EarthHearsHint, Result, Times},
    {"Edit56", &F::Edit56, "Label56", &F::Label56, &F::GroupBox13, 0, 1, "Год последних новостей",
     NewsYearHint, Result, Plain},
    {"Edit57", &F::Edit57, "Label57", &F::Label57, &F::GroupBox13, 1, 1, "Год, когда Земля узнаёт",
     HearsYearHint, Result, Plain},
    {"Edit58", &F::Edit58, "Label58", &F::Label58, &F::GroupBox13, 0, 2, "Горизонт сообщений",
     HorizonHint, Result, Times},

    {"Edit62", &F::Edit62, "Label62", &F::Label62, &F::GroupBox15, 0, 0, "Скорость, в долях С",
     ViewSpeedHint, Input, Plain},
    {"Edit63", &F::Edit63, "Label63", &F::Label63, &F::GroupBox15, 1, 0, "Вид при скорости",
     ViewSpeedUsedHint, Result, Plain},
    {"Edit64", &F::Edit64, "Label64", &F::Label64, &F::GroupBox15, 0, 1, "Частота впереди, раз",
     DopplerAheadHint, Result, Plain},
    {"Edit65", &F::Edit65, "Label65", &F::Label65, &F::GroupBox15, 1, 1, "Частота позади, раз",
     DopplerBehindHint, Result, Plain},
    {"Edit66", &F::Edit66, "Label66", &F::Label66, &F::GroupBox15, 0, 2,
     "Передняя полусфера в конусе, °", ConeHint, Result, Plain},
    {"Edit67", &F::Edit67, "Label67", &F::Label67, &F::GroupBox15, 1, 2,
     "Кольцо неизменного цвета, °", RingHint, Result, Plain},
    {"Edit68", &F::Edit68, "Label68", &F::Label68, &F::GroupBox15, 0, 3,
     "Расстояние полёта на борту", DistanceAboardHint, Result, Distances},

    {"Edit69", &F::Edit69, "Label69", &F::Label69, &F::GroupBox16, 0, 0, "Длина волны, нм",
     WavelengthHint, Input, Plain},
    {"Edit70", &F::Edit70, "Label70", &F::Label70, &F::GroupBox16, 0, 1, "Впереди, нм",
     AheadWavelengthHint, Result, Plain},
    {"Edit71", &F::Edit71, "Label71", &F::Label71, &F::GroupBox16, 1, 1, "Позади, нм",
     BehindWavelengthHint, Result, Plain},

    {"Edit72", &F::Edit72, "Label72", &F::Label72, &F::GroupBox17, 0, 0, "Угол к курсу, °",
     StarAngleHint, Input, Plain},
    {"Edit73", &F::Edit73, "Label73", &F::Label73, &F::GroupBox17, 1, 0, "Виден под углом, °",
     SeenAngleHint, Result, Plain},

    {"Edit15", &F::Edit15, "Label15", &F::Label15, &F::GroupBox18, 0, 1, "Скорость истечения",
     ExhaustHint, Input, Exhausts},
    {"Edit18", &F::Edit18, "Label18", &F::Label18, &F::GroupBox18, 0, 2,
     "Отношение масс, в одну сторону", MassRatioHint, Result, Plain},
    {"Edit19", &F::Edit19, "Label19", &F::Label19, &F::GroupBox18, 1, 2,
     "Топливо на тонну, т, в одну сторону", FuelHint, Result, Plain},
    {"Edit74", &F::Edit74, "Label74", &F::Label74, &F::GroupBox18, 0, 3,
     "Отношение масс, туда и обратно", RoundTripRatioHint, Result, Plain},
    {"Edit75", &F::Edit75, "Label75", &F::Label75, &F::GroupBox18, 1, 3,
     "Топливо на тонну, т, туда и обратно", RoundTripFuelHint, Result, Plain},

    {"Edit76", &F::Edit76, "Label76", &F::Label76, &F::GroupBox19, 0, 0, "Масса, кг", MassHint,
     Input, Plain},
    {"Edit77", &F::Edit77, "Label77", &F::Label77, &F::GroupBox19, 1, 0, "Скорость, в долях С",
     EnergySpeedHint, Input, Plain},
    {"Edit78", &F::Edit78, "Label78", &F::Label78, &F::GroupBox19, 0, 1, "Энергия, Дж", JoulesHint,
     Result, Plain},
    {"Edit79", &F::Edit79, "Label79", &F::Label79, &F::GroupBox19, 1, 1, "Энергия, Мт тротила",
     MegatonsHint, Result, Plain},

    {"Edit80", &F::Edit80, "Label80", &F::Label80, &F::GroupBox20, 0, 0, "Скорость, в долях С",
     EnergySpeedHint, Input, Plain},
    {"Edit81", &F::Edit81, "Label81", &F::Label81, &F::GroupBox20, 1, 0, "Протонов в куб. см",
     DensityHint, Input, Plain},
    {"Edit82", &F::Edit82, "Label82", &F::Label82, &F::GroupBox20, 0, 1, "Энергия протона, МэВ",
     ProtonEnergyHint, Result, Plain},
    {"Edit83", &F::Edit83, "Label83", &F::Label83, &F::GroupBox20, 1, 1, "Мощность, Вт на кв. м",
     GasPowerHint, Result, Plain},
};

// The fields of Group, in the table's order.
std::vector<TField> FieldsOf(TGroupBox* TFlightForm::*Group) {
  std::vector<TField> Fields;
  std::copy_if(std::begin(FieldRows), std::end(FieldRows), std::back_inserter(Fields),
               [Group](const TField& Field) { return Field.Group == Group; });
  return Fields;
}

// The unit lists in Group.
std::vector<TUnitList> ListsOf(TGroupBox* TFlightForm::*Group) {
  std::vector<TUnitList> Lists;
  std::copy_if(std::begin(UnitLists), std::end(UnitLists), std::back_inserter(Lists),
               [Group](const TUnitList& List) { return List.Group == Group; });
  return Lists;
}

// The caption of Field's label: its own, and the symbol of the unit its measure chooses.
std::string LabelCaption(const TField& Field, const TFlightForm& Form) {
  if (!Field.Measure) return Field.Caption;
  return std::string(Field.Caption) + ", " + ChosenUnit(Form, *Field.Measure).Symbol;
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

// Number converted by Conversion between the unit chosen for Field and light years, years
// or fractions of c; a plain number as it is. A conversion past the number type's range
// leaves no value.
TNumber Converted(TNumber Number, const TField& Field, const TFlightForm& Form,
                  std::optional<Extended> (*Conversion)(Extended, const TUnitSize&)) {
  if (Field.Measure && Number.Value) {
    Number.Value = Conversion(*Number.Value, *ChosenUnit(Form, *Field.Measure).Size);
  }
  return Number;
}

// Value, in light years, years or fractions of c, as a field holds it in Unit; none where
// the unit cannot write it.
std::optional<std::string> FieldTextIn(Extended Value, const TUnit& Unit) {
  const std::optional<Extended> Converted = FromBaseUnit(Value, *Unit.Size);
  return Converted ? FieldText(*Converted) : std::nullopt;
}

// Calc over the values of Inputs, unless one is empty or has none, the first such one
// deciding.
template <class TCalc, class... TInputs>
auto Computed(const TCalc& Calc, const TInputs&... Inputs) {
  using T = typename decltype(Calc(*Inputs.Value...))::value_type;
  for (const TNumber* Number : std::initializer_list<const TNumber*>{&Inputs...}) {
    if (Number->Empty) return TFlightOutcome<T>{true, std::nullopt};
    if (!Number->Value) return TFlightOutcome<T>{};
  }
  return TFlightOutcome<T>{false, Calc(*Inputs.Value...)};
}

// Calc over the value of Kept (what a group keeps for those that follow it) and the values
// of Inputs: empty while Kept is, else as Computed, with no value where Kept has none.
template <class TKept, class TCalc, class... TInputs>
auto After(const TFlightOutcome<TKept>& Kept, const TCalc& Calc, const TInputs&... Inputs) {
  using T = typename decltype(Calc(*Kept.Value, *Inputs.Value...))::value_type;
  if (Kept.Empty) return TFlightOutcome<T>{true, std::nullopt};
  return Computed(
      [&](auto... Values) -> std::optional<T> {
        if (!Kept.Value) return std::nullopt;
        return Calc(*Kept.Value, Values...);
      },
      Inputs...);
}

// The number Member of an outcome's value.
template <class T>
TNumber Of(const TFlightOutcome<T>& Outcome, Extended T::*Member) {
  if (!Outcome.Value) return {Outcome.Empty, std::nullopt};
  return {false, *Outcome.Value.*Member};
}

// The number Member of phase Phase of an outcome's flight.
TNumber Of(const TFlightOutcome<TBrakedFlight>& Flight, TFlightPhase TBrakedFlight::*Phase,
           Extended TFlightPhase::*Member) {
  if (!Flight.Value) return {Flight.Empty, std::nullopt};
  return {false, *Flight.Value.*Phase.*Member};
}

// The engine list's hint: each kind with its source.
std::string EngineListHint() {
  std::string Hint = "Выберите двигатель, и его скорость истечения встанет в поле:";
  for (const TEngineKind& Kind : EngineKinds) {
    Hint += std::string("\n") + Kind.Name + " – " + Kind.Source;
  }
  return Hint;
}
}  // namespace

// A page of the window, with its tab's caption.
struct TFlightForm::TPageRow {
  const char* Name;
  TTabSheet* TFlightForm::*Sheet;
  const char* Caption;
};

constexpr TFlightForm::TPageRow TFlightForm::PageRows[] = {
    {"TabSheet1", &F::TabSheet1, "Полёт"},
    {"TabSheet2", &F::TabSheet2, "Фазы"},
    {"TabSheet3", &F::TabSheet3, "Обратный путь"},
    {"TabSheet4", &F::TabSheet4, "Связь"},
    {"TabSheet5", &F::TabSheet5, "Вид с корабля"},
    {"TabSheet6", &F::TabSheet6, "Двигатель и опасности"},
};

// A group of fields on Page at Column (0 or 1), under the group before it in that column of
// the page, with rows enough for its fields. Calculation fills it; a group that Follows
// another takes what that one's calculation keeps, and so stands after it in the table and
// is recalculated after it. A group with a Note has a label in a row under its fields,
// whose text NoteText gives after each calculation.
struct TFlightForm::TGroupRow {
  const char* Name;
  TGroupBox* TFlightForm::*Box;
  TTabSheet* TFlightForm::*Page;
  int Column;
  int Width;
  const char* Caption;
  TNumbers (TFlightForm::*Calculation)(const TNumbers& In);
  TGroupBox* TFlightForm::*Follows;
  TLabel* TFlightForm::*Note = nullptr;
  const char* NoteName = nullptr;
  std::string (TFlightForm::*NoteText)() const = nullptr;
};

constexpr TFlightForm::TGroupRow TFlightForm::GroupRows[] = {
    {"GroupBox1", &F::GroupBox1, &F::TabSheet1, 0, NarrowGroup, "Скорость по коэффициенту",
     &F::FactorSpeed, nullptr},
    {"GroupBox2", &F::GroupBox2, &F::TabSheet1, 0, NarrowGroup, "Полёт с постоянной скоростью",
     &F::SteadyFlight, nullptr},
    {"GroupBox4", &F::GroupBox4, &F::TabSheet1, 0, NarrowGroup, "Дальность за время на борту",
     &F::BudgetFlight, nullptr},
    {"GroupBox3", &F::GroupBox3, &F::TabSheet1, 1, WideGroup, "Полёт с ускорением и торможением",
     &F::BrakedFlight, nullptr},
    {"GroupBox5", &F::GroupBox5, &F::TabSheet1, 1, WideGroup, "Успеть к сроку", &F::DeadlineFlight,
     nullptr},
    {"GroupBox8", &F::GroupBox8, &F::TabSheet2, 0, NarrowGroup, "Разгон", &F::SpeedupPhase,
     &F::GroupBox3},
    {"GroupBox10", &F::GroupBox10, &F::TabSheet2, 0, NarrowGroup, "Торможение", &F::BrakingPhase,
     &F::GroupBox3},
    {"GroupBox9", &F::GroupBox9, &F::TabSheet2, 1, WideGroup, "Полёт по инерции", &F::CoastPhase,
     &F::GroupBox3, &F::Label86, "Label86", &F::CoastNote},
    {"GroupBox6", &F::GroupBox6, &F::TabSheet3, 0, WideGroup, "Обратный путь", &F::ReturnFlight,
     &F::GroupBox3},
    {"GroupBox12", &F::GroupBox12, &F::TabSheet4, 0, NarrowGroup, "Сообщение с корабля",
     &F::MessageToEarth, &F::GroupBox3},
    {"GroupBox14", &F::GroupBox14, &F::TabSheet4, 0, NarrowGroup, "Ход чужих часов", &F::ClockRates,
     &F::GroupBox3},
    {"GroupBox11", &F::GroupBox11, &F::TabSheet4, 1, WideGroup, "Сообщение с Земли",
     &F::MessageToShip, &F::GroupBox3},
    {"GroupBox13", &F::GroupBox13, &F::TabSheet4, 1, WideGroup, "Новости при прибытии",
     &F::ArrivalNews, &F::GroupBox6},
    {"GroupBox15", &F::GroupBox15, &F::TabSheet5, 0, WideGroup, "Небо с корабля", &F::ShipView,
     &F::GroupBox3},
    {"GroupBox16", &F::GroupBox16, &F::TabSheet5, 1, NarrowGroup, "Цвет звезды", &F::Wavelengths,
     &F::GroupBox15},
    {"GroupBox17", &F::GroupBox17, &F::TabSheet5, 1, NarrowGroup, "Место звезды", &F::Aberration,
     &F::GroupBox15},
    {"GroupBox18", &F::GroupBox18, &F::TabSheet6, 0, WideGroup, "Двигатель и топливо",
     &F::EngineFuel, &F::GroupBox3},
    {"GroupBox19", &F::GroupBox19, &F::TabSheet6, 1, NarrowGroup, "Энергия движения",
     &F::KineticEnergy, nullptr},
    {"GroupBox20", &F::GroupBox20, &F::TabSheet6, 1, NarrowGroup, "Межзвёздный газ у носа",
     &F::BowGas, nullptr},
};

// The rows of Group's fields and lists, and of its note.
int TFlightForm::RowsOf(TGroupBox* TFlightForm::*Group) {
  int Rows = ListsOf(Group).empty() ? 0 : 1;
  for (const TField& Field : FieldsOf(Group)) Rows = std::max(Rows, Field.Row + 1);
  return Rows + (GroupOf(Group).Note ? 1 : 0);
}

TFlightForm::TFlightForm(TWidgetSet& WidgetSet)
    : TForm(WidgetSet, Resizable(ClosesOnEscape(DialogForm("FlightForm", "Кварелон — полёт", 442,
                                                           149, ClientWidth, ClientHeight)))) {
  // The window's own controls first, in their tab order: the pages, the unit lists below
  // them, the button; then each page's groups.
  PageControl1 = Own(Widgets().NewPageControl(
      Window(), Anchored(At("PageControl1", 8, 8, ClientWidth - 16, PagesHeight, 0), AllSides)));
  for (const TPageRow& Page : PageRows) {
    this->*Page.Sheet = Own(
        Widgets().NewTabSheet(*PageControl1, Captioned(At(Page.Name, 0, 0, 0, 0), Page.Caption)));
  }
  for (std::size_t Row = 0, Tab = 1; Row < std::size(UnitLists); ++Row) {
    if (!UnitLists[Row].Group) MakeUnitList(Row, Window(), static_cast<int>(Tab++));
  }
  Button1 = Own(Widgets().NewButton(
      Window(), Anchored(Hinted(Captioned(At("Button1", ClientWidth - 16 - ButtonWidth,
                                             BottomRowTop - 4, ButtonWidth, 32, 3),
                                          "Копировать"),
                                CopyHint),
                         BottomRight)));
  for (const TPageRow& Page : PageRows) MakePage(Page);
  WireEvents();
  Edit8->SetText("1");
  Edit21->SetText("1");
}

// The groups of Page, down its first column, then its second beside the widest group of the
// first.
void TFlightForm::MakePage(const TPageRow& Page) {
  int Left[2] = {16, 16};
  for (const TGroupRow& Group : GroupRows) {
    if (Group.Page == Page.Sheet && Group.Column == 0) {
      Left[1] = std::max(Left[1], 16 + Group.Width + GroupGap);
    }
  }
  int Tops[2] = {16, 16};
  for (int Tab = 0; const TGroupRow& Group : GroupRows) {
    if (Group.Page != Page.Sheet) continue;
    int& Top = Tops[Group.Column];
    MakeGroup(Group, Left[Group.Column], Top, Tab++);
    Top += GroupHeight(RowsOf(Group.Box)) + GroupGap;
  }
}

void TFlightForm::MakeGroup(const TGroupRow& Group, int Left, int Top, int TabOrder) {
  TGroupBox* Box = Own(Widgets().NewGroupBox(
      *(this->*Group.Page),
      Captioned(At(Group.Name, Left, Top, Group.Width, GroupHeight(RowsOf(Group.Box)), TabOrder),
                Group.Caption)));
  this->*Group.Box = Box;
  int Tab = 0;
  if (Group.Box == &TFlightForm::GroupBox18) MakeEngineList(*Box, Tab++);
  for (std::size_t Row = 0; Row < std::size(UnitLists); ++Row) {
    if (UnitLists[Row].Group == Group.Box) MakeUnitList(Row, *Box, Tab++);
  }
  for (const TField& Field : FieldsOf(Group.Box)) {
    const int FieldX = FieldLeft(Group.Width, Field.Column);
    const std::string Caption = LabelCaption(Field, *this);
    TLabel* Label =
        Own(Widgets().NewLabel(*Box, Captioned(At(Field.LabelName, FieldX, LabelTop(Field.Row),
                                                  LabelWidth(Caption), LabelHeight),
                                               Caption.c_str())));
    const TControlTemplate Template = Hinted(
        At(Field.Name, FieldX, FieldTop(Field.Row), FieldWidth(Group.Width), FieldHeight, Tab++),
        Field.Hint);
    TEdit* Edit =
        Own(Widgets().NewEdit(*Box, Field.Role == Result ? ReadOnly(Template) : Template));
    Label->SetFocusControl(Edit);
    this->*Field.Label = Label;
    this->*Field.Edit = Edit;
  }
  if (Group.Note) {
    this->*Group.Note =
        Own(Widgets().NewLabel(*Box, At(Group.NoteName, 16, LabelTop(RowsOf(Group.Box) - 1),
                                        Group.Width - 32, LabelHeight)));
  }
}

// A list with its label: in the window's bottom row the label before the list, in a group
// above it in its column's first row.
TDropDownList* TFlightForm::MakeList(TWinControl& Parent, const char* ListName,
                                     const char* LabelName, const char* Caption, const char* Hint,
                                     TLabel*& Label, int Left, int Width, int TabOrder) {
  const bool InGroup = &Parent != &Window();
  const int ListLeft = InGroup ? Left : Left + LabelWidth(Caption) + 8;
  const int ListTop = InGroup ? FieldTop(0) : BottomRowTop;
  const TAnchors Anchors = InGroup ? TAnchors{} : BottomLeft;
  Label = Own(Widgets().NewLabel(
      Parent, Anchored(Captioned(At(LabelName, Left, InGroup ? LabelTop(0) : BottomRowTop + 4,
                                    LabelWidth(Caption), LabelHeight),
                                 Caption),
                       Anchors)));
  TDropDownList* List = Own(Widgets().NewDropDownList(
      Parent, Anchored(Hinted(At(ListName, ListLeft, ListTop, Width, FieldHeight, TabOrder), Hint),
                       Anchors)));
  Label->SetFocusControl(List);
  return List;
}

void TFlightForm::MakeUnitList(std::size_t Row, TWinControl& Parent, int TabOrder) {
  const TUnitList& Units = UnitLists[Row];
  const int Left = Units.Group ? FieldLeft(GroupOf(Units.Group).Width, Units.Place) : Units.Place;
  const int Width = Units.Group ? FieldWidth(GroupOf(Units.Group).Width) : ListWidth;
  TDropDownList* List = MakeList(Parent, Units.ListName, Units.LabelName, Units.Caption, Units.Hint,
                                 this->*Units.Label, Left, Width, TabOrder);
  std::vector<std::string> Items;
  for (const TUnit& Unit : Units.Units) Items.push_back(Cp1251FromUtf8(Unit.Name));
  List->SetItems(Items);
  List->SetItemIndex(0);
  this->*Units.List = List;
  FUnitChoices.resize(std::size(UnitLists));
}

void TFlightForm::MakeEngineList(TGroupBox& Box, int TabOrder) {
  const int Width = GroupOf(&TFlightForm::GroupBox18).Width;
  const std::string Hint = EngineListHint();
  DropDownList3 = MakeList(Box, "DropDownList3", "Label84", "Двигатель", Hint.c_str(), Label84,
                           FieldLeft(Width, 0), FieldWidth(Width), TabOrder);
  std::vector<std::string> Items = {Cp1251FromUtf8(OwnEngine)};
  for (const TEngineKind& Kind : EngineKinds) Items.push_back(Cp1251FromUtf8(Kind.Name));
  DropDownList3->SetItems(Items);
  DropDownList3->SetItemIndex(0);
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
  DropDownList3->OnChange = [this](TObject* Sender) { DropDownList3Change(Sender); };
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
  // An exhaust speed of one's own is no named engine's.
  if (Sender == Edit15) DropDownList3->SetItemIndex(0);
  if (FRewritingUnits) return;
  for (const TField& Field : FieldRows) {
    if (this->*Field.Edit != Sender) continue;
    if (Field.Measure) {
      const TNumber Typed = Converted(Read(*(this->*Field.Edit)), Field, *this, ToBaseUnit);
      if (Typed.Value) {
        FTyped[this->*Field.Edit] = {(this->*Field.Edit)->Text(),
                                     ChosenUnit(*this, *Field.Measure).Size, *Typed.Value};
      } else {
        FTyped.erase(this->*Field.Edit);
      }
    }
    Recalculate(GroupOf(Field.Group));
  }
}

void TFlightForm::Edit1KeyPress(TObject* Sender, char& Key) {
  NumFeildKeyPress(Sender, Key, NumMaxLen, NumDecimals, false);
}

void TFlightForm::DropDownList1Change(TObject* Sender) {
  const auto Changed =
      std::find_if(std::begin(UnitLists), std::end(UnitLists),
                   [this, Sender](const TUnitList& Units) { return this->*Units.List == Sender; });
  const TUnitList& Units = *Changed;
  int& Choice = FUnitChoices[static_cast<std::size_t>(Changed - std::begin(UnitLists))];
  const TUnit& To = ChosenUnit(*this, Units);
  // Every number typed in the list's measure, rewritten in the new unit from what the user
  // typed, and in the unit it was typed in as it was typed, so that choosing units back and
  // forth gives the typed text back; none is written unless all can be.
  std::vector<std::pair<TEdit*, std::string>> Rewritten;
  for (const TField& Field : FieldRows) {
    const auto Kept = FTyped.find(this->*Field.Edit);
    if (Field.Measure != &Units || Kept == FTyped.end()) continue;
    const TTyped& Typed = Kept->second;
    const auto Text = Typed.Unit == To.Size ? Typed.Text : FieldTextIn(Typed.Base, To);
    if (!Text) {
      (this->*Units.List)->SetItemIndex(Choice);
      MessageBeep(0);
      return;
    }
    Rewritten.emplace_back(this->*Field.Edit, *Text);
  }
  Choice = (this->*Units.List)->ItemIndex();
  const int Engine = DropDownList3->ItemIndex();
  FRewritingUnits = true;
  for (const auto& [Edit, Text] : Rewritten) Edit->SetText(Text);
  FRewritingUnits = false;
  DropDownList3->SetItemIndex(Engine);
  for (const TField& Field : FieldRows) {
    if (Field.Measure == &Units) {
      (this->*Field.Label)->SetCaption(Cp1251FromUtf8(LabelCaption(Field, *this)));
    }
  }
  // Each group is shown after the one it follows, once.
  for (const TGroupRow& Group : GroupRows) {
    if (InUnits(Group)) Show(Group);
  }
}

void TFlightForm::DropDownList3Change(TObject* /*Sender*/) {
  const int Chosen = DropDownList3->ItemIndex();
  if (Chosen <= 0) return;
  const TEngineKind& Kind = EngineKinds[static_cast<std::size_t>(Chosen - 1)];
  if (const auto Text = FieldTextIn(Kind.ExhaustSpeed, ChosenUnit(*this, *Exhausts))) {
    Edit15->SetText(*Text);
  }
  DropDownList3->SetItemIndex(Chosen);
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
  if (Group.Note) (this->*Group.Note)->SetCaption(Cp1251FromUtf8((this->*Group.NoteText)()));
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

// Distance, acceleration and speed cap: the times, the top speed, 1 - v, the top factor and
// the coast.
TFlightForm::TNumbers TFlightForm::BrakedFlight(const TNumbers& In) {
  const TNumber& Cap = In[2];
  FFlightDistance = In[0];
  FFlight = Computed(
      [&Cap](Extended Far, Extended Acceleration) -> std::optional<TBrakedFlight> {
        // The cap may be empty (none) but not unreadable.
        if (!Cap.Empty && !Cap.Value) return std::nullopt;
        return CalcBrakedFlight(Far, Acceleration, Cap.Value);
      },
      In[0], In[1]);
  return {Of(FFlight, &TBrakedFlight::EarthTime), Of(FFlight, &TBrakedFlight::ShipTime),
          Of(FFlight, &TBrakedFlight::TopSpeed),  Of(FFlight, &TBrakedFlight::TopShortfall),
          Of(FFlight, &TBrakedFlight::TopFactor), Of(FFlight, &TBrakedFlight::CoastDistance)};
}

// The speed-up's times and distance; the braking is its mirror.
TFlightForm::TNumbers TFlightForm::SpeedupPhase(const TNumbers& /*In*/) {
  return {Of(FFlight, &TBrakedFlight::Speedup, &TFlightPhase::ShipTime),
          Of(FFlight, &TBrakedFlight::Speedup, &TFlightPhase::EarthTime),
          Of(FFlight, &TBrakedFlight::Speedup, &TFlightPhase::Distance)};
}

TFlightForm::TNumbers TFlightForm::BrakingPhase(const TNumbers& In) {
  return SpeedupPhase(In);
}

// The coast's times and distance, and where the engines fall silent and start again; a
// flight without a coast has neither, which the group's note says.
TFlightForm::TNumbers TFlightForm::CoastPhase(const TNumbers& /*In*/) {
  const bool Coasts = FFlight.Value && FFlight.Value->CoastDistance > 0;
  // Without a flight, what the flight is (empty or none); with one that turns, empty.
  const TNumber None{FFlight.Value ? true : FFlight.Empty, std::nullopt};
  return {Of(FFlight, &TBrakedFlight::Coast, &TFlightPhase::ShipTime),
          Of(FFlight, &TBrakedFlight::Coast, &TFlightPhase::EarthTime),
          Of(FFlight, &TBrakedFlight::Coast, &TFlightPhase::Distance),
          Coasts ? Of(FFlight, &TBrakedFlight::Speedup, &TFlightPhase::Distance) : None,
          Coasts ? Of(FFlight, &TBrakedFlight::BrakingStart) : None};
}

std::string TFlightForm::CoastNote() const {
  return FFlight.Value && !(FFlight.Value->CoastDistance > 0) ? NoCoastNote : "";
}

// Year of departure, age then and stay: the years of arrival and of return, the crew's age
// then and that of one who stayed.
TFlightForm::TNumbers TFlightForm::ReturnFlight(const TNumbers& In) {
  FDepartureYear = In[0];
  const auto Return = After(FFlight, CalcReturnFlight, In[0], In[1], In[2]);
  return {Of(Return, &TReturnFlight::ArrivalYear), Of(Return, &TReturnFlight::ReturnYear),
          Of(Return, &TReturnFlight::CrewAge), Of(Return, &TReturnFlight::EarthAge)};
}

// The Earth time a message leaves Earth: when the ship has it by each clock, and where.
TFlightForm::TNumbers TFlightForm::MessageToShip(const TNumbers& In) {
  const auto Message = After(FFlight, CalcMessageToShip, In[0]);
  return {Of(Message, &TMessageToShip::ShipTime), Of(Message, &TMessageToShip::EarthTime),
          Of(Message, &TMessageToShip::Distance)};
}

// The ship time a message leaves the ship: when Earth has it.
TFlightForm::TNumbers TFlightForm::MessageToEarth(const TNumbers& In) {
  return {After(FFlight, CalcMessageToEarth, In[0])};
}

// An Earth time: how fast each side then sees the other's clock run.
TFlightForm::TNumbers TFlightForm::ClockRates(const TNumbers& In) {
  const auto Rates = After(FFlight, CalcClockRates, In[0]);
  return {Of(Rates, &TClockRates::EarthSeenAboard), Of(Rates, &TClockRates::ShipSeenOnEarth)};
}

// The news at arrival, by Earth's clock and, with a year of departure, its calendar.
TFlightForm::TNumbers TFlightForm::ArrivalNews(const TNumbers& /*In*/) {
  const auto News = After(FFlight, CalcArrivalNews);
  const auto Years = After(News, CalcNewsYears, FDepartureYear);
  return {Of(News, &TArrivalNews::LatestNews), Of(News, &TArrivalNews::EarthHears),
          Of(Years, &TNewsYears::LatestNews), Of(Years, &TNewsYears::EarthHears),
          Of(News, &TArrivalNews::Horizon)};
}

// A speed, or without one the flight's highest: the speed, the Doppler factors, the cone
// and the ring, and the flight's distance as measured aboard.
TFlightForm::TNumbers TFlightForm::ShipView(const TNumbers& In) {
  FViewRapidity =
      In[0].Empty ? Of(FFlight, &TBrakedFlight::TopRapidity) : Computed(CalcRapidity, In[0]);
  const auto View = After(FViewRapidity, CalcShipView);
  return {Of(View, &TShipView::Speed),
          Of(View, &TShipView::DopplerAhead),
          Of(View, &TShipView::DopplerBehind),
          Of(View, &TShipView::ForwardCone),
          Of(View, &TShipView::UnchangedRing),
          After(FViewRapidity, CalcDistanceAboard, FFlightDistance)};
}

// A wavelength: as seen ahead and behind.
TFlightForm::TNumbers TFlightForm::Wavelengths(const TNumbers& In) {
  const auto Seen = After(FViewRapidity, CalcWavelengths, In[0]);
  return {Of(Seen, &TWavelengths::Ahead), Of(Seen, &TWavelengths::Behind)};
}

// A star's angle from the course: where the crew sees it.
TFlightForm::TNumbers TFlightForm::Aberration(const TNumbers& In) {
  return {After(FViewRapidity, CalcAberration, In[0])};
}

// The exhaust speed: the mass ratio and the fuel of the flight, one way and there and back.
TFlightForm::TNumbers TFlightForm::EngineFuel(const TNumbers& In) {
  const auto OneWay = After(
      FFlight,
      [](const TBrakedFlight& Flight, Extended Exhaust) {
        return CalcFuel(Flight.TopRapidity, Exhaust);
      },
      In[0]);
  const auto RoundTrip = After(
      FFlight,
      [](const TBrakedFlight& Flight, Extended Exhaust) {
        return CalcRoundTripFuel(Flight.TopRapidity, Exhaust);
      },
      In[0]);
  return {Of(OneWay, &TFuel::MassRatio), Of(OneWay, &TFuel::FuelPerTonne),
          Of(RoundTrip, &TFuel::MassRatio), Of(RoundTrip, &TFuel::FuelPerTonne)};
}

// Mass and speed: the energy in joules and in megatons.
TFlightForm::TNumbers TFlightForm::KineticEnergy(const TNumbers& In) {
  const auto Energy = Computed(CalcKineticEnergy, In[0], In[1]);
  return {Of(Energy, &TKineticEnergy::Joules), Of(Energy, &TKineticEnergy::Megatons)};
}

// Speed and gas density: each proton's energy and the power on a square metre.
TFlightForm::TNumbers TFlightForm::BowGas(const TNumbers& In) {
  const auto Gas = Computed(CalcBowGas, In[0], In[1]);
  return {Of(Gas, &TBowGas::ProtonEnergy), Of(Gas, &TBowGas::Power)};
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
  for (const TPageRow& Page : PageRows) {
    Text += Cp1251FromUtf8(std::string("\n== ") + Page.Caption + " ==\n");
    for (const TGroupRow& Group : GroupRows) {
      if (Group.Page != Page.Sheet) continue;
      Text += Cp1251FromUtf8(std::string("\n") + Group.Caption + "\n");
      if (Group.Box == &TFlightForm::GroupBox18) {
        Text += Cp1251FromUtf8("Двигатель: ") +
                DropDownList3->Items().at(static_cast<std::size_t>(DropDownList3->ItemIndex())) +
                '\n';
      }
      for (const TField& Field : FieldsOf(Group.Box)) {
        const std::string Number = (this->*Field.Edit)->Text();
        Text += Cp1251FromUtf8(Field.Caption) + ':' + (Number.empty() ? "" : ' ' + Number);
        if (Field.Measure && !Number.empty() && Number != "-") {
          Text += ' ';
          Text += Cp1251FromUtf8(ChosenUnit(*this, *Field.Measure).Symbol);
        }
        Text += '\n';
      }
      if (Group.Note && !(this->*Group.NoteText)().empty()) {
        Text += Cp1251FromUtf8((this->*Group.NoteText)()) + '\n';
      }
    }
  }
  return Text + '\n' + Cp1251FromUtf8(Constants);
}
