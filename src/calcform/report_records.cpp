#include "calcform/report_records.h"

namespace calcform {

namespace {

constexpr Condition always{};
constexpr Condition selected(std::string_view option) { return {Test::Selected, option, {}}; }
constexpr Condition textIs(std::string_view control, std::string_view text) {
    return {Test::TextIs, control, text};
}
constexpr Condition textIsNot(std::string_view control, std::string_view text) {
    return {Test::TextIsNot, control, text};
}

constexpr Item text(std::string_view literal) { return {false, literal}; }
constexpr Item field(std::string_view control) { return {true, control}; }

constexpr std::string_view kCr = "\r";
constexpr std::string_view kCrLf = "\r\n";
// Record 64 leaves a gap of six empty lines before the check by the vertical clearance.
constexpr std::string_view kCrSixLf = "\r\n\n\n\n\n\n";

}  // namespace

// The literals mix Latin and Cyrillic letters ("Cx" in 34 and 45 is Latin, "Сх" in 30, 31, 37
// and 48 Cyrillic, "pе" in 61 a Latin p and a Cyrillic е): they are the report's own text.
// clang-format off
constexpr std::array<Record, kRecordCount> kReportRecords = {{
    {1, always, kCrLf, {text("Данные для расчета Tarvik")}},
    {2, selected("Form1.Option11"), kCr, {text("компенсированная подвеска")}},
    {3, selected("Form1.Option12"), kCr, {text("полукомпенсированная подвеска")}},
    {4, selected("Form1.Option1"), kCr, {text("профиль-прямая")}},
    {5, selected("Form1.Option2"), kCr,
     {text("профиль-кривая, радиус кривой, м, R"), text("="), field("Form1.Text7")}},
    {6, always, kCr,
     {field("Form1.Label25"), field("Form1.Label22"), field("Form1.Label23"),
      field("Form1.Label24")}},
    {7, always, kCr, {field("Form1.Label1"), text(" k="), field("Form1.Combo1")}},
    {8, always, kCr, {field("Form1.Label2"), text(" "), field("Form1.Combo2")}},
    {9, always, kCr, {field("Form1.Label3"), text(" V="), field("Form1.V")}},
    {10, always, kCr,
     {text("допускаемое ветровое отклонение"), text(" "), field("Form1.Label16"), text("="),
      field("Form1.Text12")}},
    {11, always, kCr,
     {text("к/пр,высота"), text(" "), field("Form1.Label4"), text("="), field("Form1.Text1")}},
    {12, always, kCr,
     {text("н/тр,высота"), text(" "), field("Form1.Label4"), text("="), field("Form1.Text4")}},
    {13, always, kCr,
     {text("к/пр,вес"), text(" "), field("Form1.Label5"), text("="), field("Form1.Text2")}},
    {14, always, kCr,
     {text("н/тр,вес"), text(" "), field("Form1.Label5"), text("="), field("Form1.Text5")}},
    {15, always, kCr, {text("к/пр,тяжение, кгс/м К"), text("="), field("Form1.Text3")}},
    {16, selected("Form1.Option11"), kCr,
     {text("н/тр,тяжение номинальное, кгс/м Т"), text("="), field("Form1.Text6")}},
    {17, selected("Form1.Option11"), kCr, {text("при компенсированной подвеске")}},
    {18, selected("Form1.Option12"), kCr,
     {text("н/тр,тяжение в режиме max ветра, кгс/м Тв"), text("="), field("Form1.Text14")}},
    {19, selected("Form1.Option12"), kCr, {text("при полукомпенсированной подвеске")}},
    {20, selected("Form1.Option12"), kCr,
     {text("н/тр,тяжение в режиме беспровесного положения, кгс/м То"), text("="),
      field("Form1.Text6")}},
    {21, selected("Form1.Option12"), kCr, {text("при полукомпенсированной подвеске")}},
    {22, always, kCr,
     {text("зигзаги, м"), text(" "), text("a1="), field("Form1.Text11"), text(" "), text("a2="),
      field("Form1.Text16")}},
    {23, selected("Form1.Option7"), kCr, {text("коэффицент к скорости ветра=1")}},
    {24, selected("Form1.Option8"), kCr, {text("коэффицент к скорости ветра<1")}},
    {25, always, kCr, {text("количество к/пр, n"), text("="), field("Form1.Combo3")}},
    {26, always, kCr, {text("конструктивная высота, м, ho"), text("="), field("Form1.Combo4")}},
    {27, always, kCr, {text("высота изоляторов , м, hиз"), text("="), field("Form1.Text8")}},
    {28, always, kCr,
     {text("прогиб опор при скорости ветра V="), field("Form1.V"), text("м/с,"),
      text("gama к/пр, м="), field("Form1.Text9")}},
    {29, always, kCr,
     {text("прогиб опор при скорости ветра V="), field("Form1.V"), text("м/с,"),
      text("gama н/тр, м="), field("Form1.Text10")}},
    {30, always, kCr,
     {text("аэродинамический коэффицент для к/пр, Сх"), text("="), field("Form1.Text15")}},
    {31, always, kCrLf,
     {text("аэродинамический коэффицент для н/тр, Сх"), text("="), field("Form1.Text13")}},
    {32, always, kCrLf, {text("Расчет Tarvik")}},
    {33, always, kCr, {text("ветровая нагрузка на к/пр, кгс/м")}},
    {34, always, kCr, {text("pk=Cx*B*dk*10^-3"), text("="), field("Form2.Text13")}},
    {35, always, kCr, {text("где В-расчетный ветровой напор при к=1 или к<1")}},
    {36, always, kCr, {text("dk-высота к/пр, мм")}},
    {37, always, kCrLf, {text("Сх-аэродинамический коэффицент к/пр")}},
    {38, always, kCr, {text("расчет Tarvik без учета н/тр, м")}},
    {39, textIs("Form1.Text7", "0"), kCr,
     {text("Tarvik=2*(K/(pk-pe)*(bk доп-(a1+-a2/2)-gamak+((bk доп-(a1+-a2/2)-gamak)^2-a1^2)^0.5))^0.5"),
      text("="), field("Form2.Text14")}},
    {40, textIsNot("Form1.Text7", "0"), kCr,
     {text("Tarvik=2*(2*K/(pk-pe+K/R)*(bk доп-gamak+a1))^0.5"), text("="), field("Form2.Text14")}},
    {41, always, kCrLf, {text("при pe=0")}},
    {42, always, kCr,
     {text("Чтобы учесть влияние несущего троса определим все велечины,необходимые")}},
    {43, always, kCrLf, {text("для расчета эквивалентной нагрузки pe")}},
    {44, always, kCr, {text("ветровая нагрузка на н/тр, кгс/м")}},
    {45, always, kCr, {text("pн=Cx*B*dн*10^-3"), text("="), field("Form2.Text17")}},
    {46, always, kCr, {text("где В-расчетный ветровой напор при к=1 или к<1")}},
    {47, always, kCr, {text("dн-высота н/тр, мм")}},
    {48, always, kCrLf, {text("Сх-аэродинамический коэффицент н/тр")}},
    {49, always, kCr, {text("нагрузка от веса подвески, кгс/м")}},
    {50, always, kCr, {text("g=gн+n*gk+0.1*n"), text("="), field("Form2.Text18")}},
    {51, always, kCrLf, {text("где n число к/пр="), field("Form1.Combo3")}},
    {52, always, kCr,
     {text("размер eср, м,при конструктивной высоте, м,ho="), field("Form1.Combo4")}},
    {53, always, kCr, {text("eср=ho-(0.115gl^2/To)"), text("="), field("Form2.Text19")}},
    {54, always, kCrLf, {text("где l=Tarvik без учета н/тр, м,="), field("Form2.Text14")}},
    {55, always, kCr, {text("результирующая нагрузка при ветре без гололеда на проводах")}},
    {56, always, kCrLf, {text("qн=(g^2+pн^2)^0.5"), text("="), field("Form2.Text21")}},
    {57, always, kCr, {text("расчет эквивалентной нагрузки pe, кгс/м")}},
    {58, always, kCrLf,
     {text("pe=(pk*T-pн*K-8*K*T(hиз*pн/qн+gamaн-gamak)/l^2)/T+K+(10.6*eср*K*T)/gk*l^2"), text("="),
      field("Form2.Text20")}},
    {59, always, kCr, {text("Максимально допустимые по ветровым отклонениям к/пр")}},
    {60, always, kCr, {text("длины пролетов с учетом влияния н/тр определяется по выше")}},
    {61, always, kCr, {text("приведенной формуле с подстановкой pе, м")}},
    {62, always, kCrLf, {text("Tarvik="), field("Form2.Text22")}},
    {63, always, kCr,
     {text("Tarvik1="), field("Form2.Text1"), text("  "), text("Tarvik="), field("Form2.Text22")}},
    {64, always, kCrSixLf,
     {text("при незначительных отличиях длин пролетов корректировка pe не нужна")}},
    {65, always, kCr, {text("Проверка полученной длины пролета по условиям соблюдения")}},
    {66, always, kCr, {text("вертикального габорита к/пр на перегоне/станции при гололеде")}},
    {67, always, kCrLf, {text("с расчетной толщиной стенки, мм, bг="), field("Form2.Text2")}},
    {68, always, kCr, {text("нагрузка от гололеда на н/тр, кгс/м")}},
    {69, always, kCr, {text("gн=0.9*Пи*bг*(dн+bг)="), field("Form2.Text3")}},
    {70, always, kCrLf, {text("Пи=3.14, dн-диаметр н/тр, мм="), field("Form1.Text4")}},
    {71, always, kCr, {text("нагрузка от гололеда на к/пр для среднего расчетного диаметра")}},
    {72, always, kCr,
     {text("провода, равного полусумме высоты и ширины его сечения, при толщине")}},
    {73, always, kCr, {text("стенки гололеда, равной 50%, принятой для н/тр")}},
    {74, always, kCrLf, {text("gk=0.9*Пи*bk*(dk+bk)="), field("Form2.Text4")}},
    {75, always, kCr, {text("полная нагрузка от гололеда на подвеску, кгс/м")}},
    {76, always, kCrLf, {text("g = gн + gk")}},
    {77, always, kCr,
     {text("Принимая расстояние от оси опоры до первой простой стуны, м с="),
      field("Form2.Text6")}},
    {78, always, kCrLf,
     {text("и значение дельта h1доп ="), field("Form2.Text7"),
      text("определим коэффиценты A и B")}},
    {79, always, kCrLf, {text("A=4*c*K/T ="), field("Form2.Text8")}},
    {80, always, kCrLf, {text("B=4*c^2*K/T+(8*(T+K)*h1доп)/g ="), field("Form2.Text9")}},
    {81, always, kCr, {text("максимально допускаемая длина пролета по условию соблюдения")}},
    {82, always, kCr, {text("вертикального габорита, м")}},
    {83, always, kCrLf, {text("Tarvik пр=-0.5*A + (0.25*A^2 + B)^0.5 ="), field("Form2.Text10")}},
    {84, always, kCrLf,
     {text("Tarvik пр="), field("Form2.Text10"), text(" "), text("Tarvik="),
      field("Form2.Text22")}},
    {85, always, kCrLf, {text("Итог:"), field("Form2.Label11")}},
}};
// clang-format on

}  // namespace calcform
