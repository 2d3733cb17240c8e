#include "EngineKinds.h"

namespace {
// Each speed is made of exact integers by one division, so that it has the same bits under
// every number type: a speed in m/s over c = 299,792,458 m/s, a specific impulse in seconds
// times g = 9.80665 m/s² over c.
constexpr Extended LightSpeed{299792458};
}  // namespace

constexpr std::array<TEngineKind, 4> EngineKinds = {{
    {"Идеальная фотонная ракета", 1,
     "Истекает свет, со скоростью c, быстрее которой не бывает: это предел любой ракеты; "
     "теорию фотонного двигателя изложил Э. Зенгер («Zur Mechanik der "
     "Photonen-Strahlantriebe», 1956)."},
    // 0.69 c for the charged pions of a beamed core behind an optimised magnetic nozzle.
    {"Аннигиляционная (пионная) ракета", Extended{69} / 100,
     "Заряженные пионы от аннигиляции протонов с антипротонами, направленные магнитным "
     "соплом, уходят со скоростью 0,69 c по расчёту Р. Кина и В.-М. Чжана (JBIS, 2012; "
     "arXiv:1205.2281)."},
    // 10,600 km/s, the first stage of the Daedalus probe.
    {"Термоядерная, как зонд «Дедал»", Extended{10600000} / LightSpeed,
     "Импульсный термоядерный двигатель первой ступени зонда «Дедал» Британского "
     "межпланетного общества выбрасывает плазму со скоростью 10 600 км/с (Project Daedalus, "
     "JBIS, 1978)."},
    // 452.3 s times 9.80665 m/s²: 4523 · 980665 / 10⁶ m/s.
    {"Химическая (водород и кислород)", Extended{4435547795LL} / (LightSpeed * 1000000),
     "Водородно-кислородный RS-25, маршевый двигатель «Спейс шаттла», даёт в пустоте "
     "удельный импульс 452,3 с, то есть 4,4 км/с (данные Aerojet Rocketdyne для RS-25D; "
     "двигатель летает с 1981 года)."},
}};
