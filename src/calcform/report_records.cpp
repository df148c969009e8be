// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/report_records.h"

#include "fields/field_table.h"

namespace calcform {

namespace form1 = fields::form1;
namespace form2 = fields::form2;

namespace {

// Supplies the report's wording as a constant table, where a row holds a condition, the pieces of
// its text and the control characters after it. The helpers here build those conditions and pieces
// at compile time. reportBytes() writes the rows in table order and does not look at their
// numbers, so moving a row moves its text. The table stores control names and literals, and the
// values are looked up when a report is made. A new row needs kRecordCount raised with it: too
// many rows fail to compile, while too few leave value-initialised rows at the end.
constexpr Condition always{};
// Holds if the option is selected when the report is made; the third member stays empty because
// this test does not read it. With kCompensated selected and kSemiCompensated not, records 2, 16
// and 17 are written while 3 and 18 to 21 are skipped. Each option is tested on its own, so with
// neither selected both groups are left out.
constexpr Condition selected(std::string_view option) { return {Test::Selected, option, {}}; }
// Holds if the control's text equals the given text character for character, with no trimming and
// no conversion to a number. Record 39 uses it to print the formula without R when the radius
// reads "0". A radius of "300" fails the test, and so would "0.0", "00" or an empty field,
// although some of these are zero as numbers.
constexpr Condition textIs(std::string_view control, std::string_view text) {
    return {Test::TextIs, control, text};
}
// The exact opposite of textIs. Records 39 and 40 test the same control against the same "0", so
// one of them, and only one, is written whatever the radius field holds. Keep the two conditions
// in step when changing either, or the report could show both formulas or none. Records 4 and 5
// follow the option buttons instead, so they are decided separately from this pair.
constexpr Condition textIsNot(std::string_view control, std::string_view text) {
    return {Test::TextIsNot, control, text};
}

// A piece copied into the report as it stands. Nothing is inserted between pieces, so spaces and
// "=" must be written out: record 22 with the values 0.3 and 0.4 gives "зигзаги, м a1=0.3 a2=0.4".
// The item keeps only a view, which suits string literals because they last as long as the
// program. The finished report is converted to Windows-1251, so keep new wording to characters
// that this code page has.
constexpr Item text(std::string_view literal) { return {false, literal}; }
// A piece replaced by the current text of the named control. Captions are fetched this way too:
// record 9 reads the caption kWindSpeedCaption, adds " V=" and then reads kWindSpeed. Both helpers
// take a string view, so the compiler does not notice a mix-up: a control name passed to text()
// would print the name itself.
constexpr Item field(std::string_view control) { return {true, control}; }

// Ends a record whose successor follows on the next line. recordText() adds its own "\r\n" after
// this, so record 2 ends in "\r\r\n": one line feed, and no empty line.
constexpr std::string_view kCr = "\r";
// Ends a record that closes a group. Together with the line end from recordText() it makes
// "\r\n\r\n", two line feeds, so record 1 is followed by one empty line before the next record
// that is written.
constexpr std::string_view kCrLf = "\r\n";
// Record 64 leaves a gap of six empty lines before the check by the vertical clearance.
constexpr std::string_view kCrSixLf = "\r\n\n\n\n\n\n";

}  // namespace

// The literals mix Latin and Cyrillic letters ("Cx" in 34 and 45 is Latin, "Сх" in 30, 31, 37
// and 48 Cyrillic, "pе" in 61 a Latin p and a Cyrillic е): they are the report's own text.
// clang-format off
constexpr std::array<Record, kRecordCount> kReportRecords = {{
    {1, always, kCrLf, {text("Данные для расчета Tarvik")}},
    {2, selected(form1::kCompensated), kCr, {text("компенсированная подвеска")}},
    {3, selected(form1::kSemiCompensated), kCr, {text("полукомпенсированная подвеска")}},
    {4, selected(form1::kStraight), kCr, {text("профиль-прямая")}},
    {5, selected(form1::kCurve), kCr,
     {text("профиль-кривая, радиус кривой, м, R"), text("="), field(form1::kRadius)}},
    {6, always, kCr,
     {field(form1::kWireCountShown), field(form1::kContactWireName), field(form1::kWirePlus),
      field(form1::kMessengerName)}},
    {7, always, kCr, {field(form1::kWindCoefficientCaption), text(" k="), field(form1::kWindCoefficient)}},
    {8, always, kCr, {field(form1::kWindRegionCaption), text(" "), field(form1::kWindRegion)}},
    {9, always, kCr, {field(form1::kWindSpeedCaption), text(" V="), field(form1::kWindSpeed)}},
    {10, always, kCr,
     {text("допускаемое ветровое отклонение"), text(" "), field(form1::kAllowedDeflectionCaption), text("="),
      field(form1::kAllowedDeflection)}},
    {11, always, kCr,
     {text("к/пр,высота"), text(" "), field(form1::kSizeCaption), text("="), field(form1::kContactHeight)}},
    {12, always, kCr,
     {text("н/тр,высота"), text(" "), field(form1::kSizeCaption), text("="), field(form1::kMessengerDiameter)}},
    {13, always, kCr,
     {text("к/пр,вес"), text(" "), field(form1::kWeightCaption), text("="), field(form1::kContactWeight)}},
    {14, always, kCr,
     {text("н/тр,вес"), text(" "), field(form1::kWeightCaption), text("="), field(form1::kMessengerWeight)}},
    {15, always, kCr, {text("к/пр,тяжение, кгс/м К"), text("="), field(form1::kContactTension)}},
    {16, selected(form1::kCompensated), kCr,
     {text("н/тр,тяжение номинальное, кгс/м Т"), text("="), field(form1::kMessengerTension)}},
    {17, selected(form1::kCompensated), kCr, {text("при компенсированной подвеске")}},
    {18, selected(form1::kSemiCompensated), kCr,
     {text("н/тр,тяжение в режиме max ветра, кгс/м Тв"), text("="), field(form1::kTensionInWind)}},
    {19, selected(form1::kSemiCompensated), kCr, {text("при полукомпенсированной подвеске")}},
    {20, selected(form1::kSemiCompensated), kCr,
     {text("н/тр,тяжение в режиме беспровесного положения, кгс/м То"), text("="),
      field(form1::kMessengerTension)}},
    {21, selected(form1::kSemiCompensated), kCr, {text("при полукомпенсированной подвеске")}},
    {22, always, kCr,
     {text("зигзаги, м"), text(" "), text("a1="), field(form1::kZigzag1), text(" "), text("a2="),
      field(form1::kZigzag2)}},
    {23, selected(form1::kFullWind), kCr, {text("коэффицент к скорости ветра=1")}},
    {24, selected(form1::kReducedWind), kCr, {text("коэффицент к скорости ветра<1")}},
    {25, always, kCr, {text("количество к/пр, n"), text("="), field(form1::kContactWires)}},
    {26, always, kCr, {text("конструктивная высота, м, ho"), text("="), field(form1::kStructuralHeight)}},
    {27, always, kCr, {text("высота изоляторов , м, hиз"), text("="), field(form1::kInsulatorHeight)}},
    {28, always, kCr,
     {text("прогиб опор при скорости ветра V="), field(form1::kWindSpeed), text("м/с,"),
      text("gama к/пр, м="), field(form1::kContactDeflection)}},
    {29, always, kCr,
     {text("прогиб опор при скорости ветра V="), field(form1::kWindSpeed), text("м/с,"),
      text("gama н/тр, м="), field(form1::kMessengerDeflection)}},
    {30, always, kCr,
     {text("аэродинамический коэффицент для к/пр, Сх"), text("="), field(form1::kContactDrag)}},
    {31, always, kCrLf,
     {text("аэродинамический коэффицент для н/тр, Сх"), text("="), field(form1::kMessengerDrag)}},
    {32, always, kCrLf, {text("Расчет Tarvik")}},
    {33, always, kCr, {text("ветровая нагрузка на к/пр, кгс/м")}},
    {34, always, kCr, {text("pk=Cx*B*dk*10^-3"), text("="), field(form2::kContactLoad)}},
    {35, always, kCr, {text("где В-расчетный ветровой напор при к=1 или к<1")}},
    {36, always, kCr, {text("dk-высота к/пр, мм")}},
    {37, always, kCrLf, {text("Сх-аэродинамический коэффицент к/пр")}},
    {38, always, kCr, {text("расчет Tarvik без учета н/тр, м")}},
    {39, textIs(form1::kRadius, "0"), kCr,
     {text("Tarvik=2*(K/(pk-pe)*(bk доп-(a1+-a2/2)-gamak+((bk доп-(a1+-a2/2)-gamak)^2-a1^2)^0.5))^0.5"),
      text("="), field(form2::kSpanWithout)}},
    {40, textIsNot(form1::kRadius, "0"), kCr,
     {text("Tarvik=2*(2*K/(pk-pe+K/R)*(bk доп-gamak+a1))^0.5"), text("="), field(form2::kSpanWithout)}},
    {41, always, kCrLf, {text("при pe=0")}},
    {42, always, kCr,
     {text("Чтобы учесть влияние несущего троса определим все велечины,необходимые")}},
    {43, always, kCrLf, {text("для расчета эквивалентной нагрузки pe")}},
    {44, always, kCr, {text("ветровая нагрузка на н/тр, кгс/м")}},
    {45, always, kCr, {text("pн=Cx*B*dн*10^-3"), text("="), field(form2::kMessengerLoad)}},
    {46, always, kCr, {text("где В-расчетный ветровой напор при к=1 или к<1")}},
    {47, always, kCr, {text("dн-высота н/тр, мм")}},
    {48, always, kCrLf, {text("Сх-аэродинамический коэффицент н/тр")}},
    {49, always, kCr, {text("нагрузка от веса подвески, кгс/м")}},
    {50, always, kCr, {text("g=gн+n*gk+0.1*n"), text("="), field(form2::kWeightLoad)}},
    {51, always, kCrLf, {text("где n число к/пр="), field(form1::kContactWires)}},
    {52, always, kCr,
     {text("размер eср, м,при конструктивной высоте, м,ho="), field(form1::kStructuralHeight)}},
    {53, always, kCr, {text("eср=ho-(0.115gl^2/To)"), text("="), field(form2::kMeanHeight)}},
    {54, always, kCrLf, {text("где l=Tarvik без учета н/тр, м,="), field(form2::kSpanWithout)}},
    {55, always, kCr, {text("результирующая нагрузка при ветре без гололеда на проводах")}},
    {56, always, kCrLf, {text("qн=(g^2+pн^2)^0.5"), text("="), field(form2::kResultingLoad)}},
    {57, always, kCr, {text("расчет эквивалентной нагрузки pe, кгс/м")}},
    {58, always, kCrLf,
     {text("pe=(pk*T-pн*K-8*K*T(hиз*pн/qн+gamaн-gamak)/l^2)/T+K+(10.6*eср*K*T)/gk*l^2"), text("="),
      field(form2::kEquivalentLoad)}},
    {59, always, kCr, {text("Максимально допустимые по ветровым отклонениям к/пр")}},
    {60, always, kCr, {text("длины пролетов с учетом влияния н/тр определяется по выше")}},
    {61, always, kCr, {text("приведенной формуле с подстановкой pе, м")}},
    {62, always, kCrLf, {text("Tarvik="), field(form2::kSpanWith)}},
    {63, always, kCr,
     {text("Tarvik1="), field(form2::kSpanWithoutShown), text("  "), text("Tarvik="), field(form2::kSpanWith)}},
    {64, always, kCrSixLf,
     {text("при незначительных отличиях длин пролетов корректировка pe не нужна")}},
    {65, always, kCr, {text("Проверка полученной длины пролета по условиям соблюдения")}},
    {66, always, kCr, {text("вертикального габорита к/пр на перегоне/станции при гололеде")}},
    {67, always, kCrLf, {text("с расчетной толщиной стенки, мм, bг="), field(form2::kIceWall)}},
    {68, always, kCr, {text("нагрузка от гололеда на н/тр, кгс/м")}},
    {69, always, kCr, {text("gн=0.9*Пи*bг*(dн+bг)="), field(form2::kMessengerIce)}},
    {70, always, kCrLf, {text("Пи=3.14, dн-диаметр н/тр, мм="), field(form1::kMessengerDiameter)}},
    {71, always, kCr, {text("нагрузка от гололеда на к/пр для среднего расчетного диаметра")}},
    {72, always, kCr,
     {text("провода, равного полусумме высоты и ширины его сечения, при толщине")}},
    {73, always, kCr, {text("стенки гололеда, равной 50%, принятой для н/тр")}},
    {74, always, kCrLf, {text("gk=0.9*Пи*bk*(dk+bk)="), field(form2::kContactIce)}},
    {75, always, kCr, {text("полная нагрузка от гололеда на подвеску, кгс/м")}},
    {76, always, kCrLf, {text("g = gн + gk")}},
    {77, always, kCr,
     {text("Принимая расстояние от оси опоры до первой простой стуны, м с="),
      field(form2::kDropperDistance)}},
    {78, always, kCrLf,
     {text("и значение дельта h1доп ="), field(form2::kAllowedRise),
      text("определим коэффиценты A и B")}},
    {79, always, kCrLf, {text("A=4*c*K/T ="), field(form2::kCoefficientA)}},
    {80, always, kCrLf, {text("B=4*c^2*K/T+(8*(T+K)*h1доп)/g ="), field(form2::kCoefficientB)}},
    {81, always, kCr, {text("максимально допускаемая длина пролета по условию соблюдения")}},
    {82, always, kCr, {text("вертикального габорита, м")}},
    {83, always, kCrLf, {text("Tarvik пр=-0.5*A + (0.25*A^2 + B)^0.5 ="), field(form2::kClearanceSpan)}},
    {84, always, kCrLf,
     {text("Tarvik пр="), field(form2::kClearanceSpan), text(" "), text("Tarvik="),
      field(form2::kSpanWith)}},
    {85, always, kCrLf, {text("Итог:"), field(form2::kRecommendation)}},
}};
// clang-format on

}  // namespace calcform
