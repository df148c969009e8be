// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/catalogues.h"

#include "fields/field_table.h"

namespace design {

namespace form1 = fields::form1;

namespace {
// Multiplies before dividing so that integer division does not drop the fraction: 115 becomes 115
// * kScale / 100, the raw form of 1,15.
constexpr numeric::Currency coefficient(std::int64_t hundredths) {
    return numeric::Currency::fromRaw(hundredths * numeric::Currency::kScale / 100);
}
}  // namespace

using enum WireKind;

// clang-format off
constexpr std::array<WireRow, 10> kWires = {{
    // name                  kind         size    weight   tension width
    {"Контактные провода",   Heading,     "",     "",      "",     ""},
    {"МФ-85",                ContactWire, "10,8", "0,755", "850",  "11,76"},
    {"МФ-100",               ContactWire, "11,8", "0,89",  "1000", "12,81"},
    {"МФ-150",               ContactWire, "14,5", "1,335", "1200", "15,5"},
    {"БрФ-100",              ContactWire, "11,8", "0,89",  "1300", "12,81"},
    {"Несущие троса",        Heading,     "",     "",      "",     ""},
    {"М-95",                 Messenger,   "12,6", "0,85",  "",     ""},
    {"М-120",                Messenger,   "14",   "1,058", "",     ""},
    {"ПБСМ1-70",             Messenger,   "11",   "0,598", "",     ""},
    {"ПБСМ1-95",             Messenger,   "12,5", "0,774", "",     ""},
}};

// Names repeat those of the Messenger rows in kWires, whose own tension column is empty because a
// messenger's tension depends on the suspension type. A messenger added there needs a row here.
// The maximum is a number, not a text, because onWirePicked multiplies it by the share.
constexpr std::array<MessengerTension, 4> kMessengerTensions = {{
    // name        комп    пол     Tmax
    {"М-95",      "1450", "1280", 1600},
    {"М-120",     "1800", "1600", 2000},
    {"ПБСМ1-70",  "1500", "1280", 1600},
    {"ПБСМ1-95",  "1800", "1600", 2000},
}};

// Each coefficient appears twice: as the text that onCoefficientPicked compares and as the number
// that onWindRegionPicked compares. Change both together. Region n is at index n - 1, so 1,15 with
// region 7 gives 50.
constexpr std::array<WindSpeedRow, 3> kWindSpeeds = {{
    // k                          region 1   2   3   4   5   6   7
    {"1,15", coefficient(115), {{        25, 29, 33, 37, 41, 45, 50}}},
    {"1,25", coefficient(125), {{        28, 31, 36, 40, 45, 49, 54}}},
    {"1,35", coefficient(135), {{        30, 34, 39, 43, 49, 53, 58}}},
}};

// The first item must remain region 1, because onCoefficientPicked writes it next to the speed
// from the first column of kWindSpeeds.
constexpr std::array<std::string_view, 7> kWindRegions = {"1", "2", "3", "4", "5", "6", "7 "};

// The texts must equal the coefficient texts of kWindSpeeds character for character. A coefficient
// missing from either table makes onCoefficientPicked write nothing.
constexpr std::array<TextTip, 3> kTerrainTips = {{
    {"1,15", "Незащищенные от ветра места"},
    {"1,25", "Насыпи высотой более 5м,поймы рек и овраги где возможны значительные ветры"},
    {"1,35", "Высокие насыпи,эстакады,мосты высотой более 25м"},
}};

// The first value goes to the contact wire's field and the second to the messenger's; in each row
// the messenger's is the larger.
constexpr std::array<SupportDeflection, 4> kSupportDeflections = {{
    // row         gamak    gamaн
    {"до 25м/с",  "0,01",  "0,015"},
    {"до 30м/с",  "0,015", "0,022"},
    {"до 35м/с",  "0,022", "0,03"},
    {"до 40м/с",  "0,03",  "0,04"},
}};

// A row's text is both what the lists show and the key for its value, and an empty value marks a
// description. "Cx=1,85" occurs twice and the search stops at the first, which works because both
// have the same value. Rows with the same text must therefore keep equal values.
constexpr std::array<DragRow, 26> kDragRows = {{
    {"Cx-аэродинамический коэффицент лобового сопротивления", ""},
    {"Для одиночных проводов и тросов D=20мм и более",         ""},
    {"Cx=1,10",                                                 "1,1"},
    {"То же менее D=20мм",                                      ""},
    {"Cx=1,20",                                                 "1,2"},
    {"Для одного из проводов цепных подвесок с учетом",         ""},
    {"зажимов и струн (кроме МФ-150)",                          ""},
    {"Cx=1,25",                                                 "1,25"},
    {"Для контактного провода МФ-150 (с учетом струн и",        ""},
    {"зажимов)",                                                ""},
    {"Cx=1,30",                                                 "1,3"},
    {"Для 2-х контактных проводов МФ-100 при расстоянии",       ""},
    {"между ними 40мм (кроме насыпей высотой более 5м)",        ""},
    {"Cx=1,55",                                                 "1,55"},
    {"То же при расстоянии 100мм",                              ""},
    {"Cx=1,85",                                                 "1,85"},
    {"Для 2-х контактных проводов МФ-100 при расстоянии",       ""},
    {"между ними 40мм (насыпь высотой более 5м)",               ""},
    {"Cx=1,85",                                                 "1,85"},
    {"То же при расстоянии 100мм",                              ""},
    {"Cx=2,15",                                                 "2,15"},
    {"Для плоских элементов конструкций",                       ""},
    {"Cx=1,40",                                                 "1,4"},
    {"Для цилиндрических и конусных элементов",                 ""},
    {"конструкций",                                             ""},
    {"Cx=0,70",                                                 "0,7"},
}};

// The dot after the temperatures of the second material keeps their texts distinct from those of
// the first, since rows are found by text alone: "-30" gives 75% and "-30." gives 80%. Percent and
// share are one quantity in two forms and must change together.
constexpr std::array<TensionFraction, 8> kTensionFractions = {{
    // row                  Text17  Text18
    {"медь",               "",     ""},
    {"-30",                "75%",  "0,75"},
    {"-40",                "70%",  "0,7"},
    {"-50",                "60%",  "0,6"},
    {"биметалл и сталь",   "",     ""},
    {"-30.",               "80%",  "0,8"},
    {"-40.",               "75%",  "0,75"},
    {"-50.",               "70%",  "0,7"},
}};

// Rows are keyed by the option's control name, not by its caption. From two insulators to four,
// each further one adds 0,17: 0,56, 0,73, 0,9.
constexpr std::array<InsulatorHeight, 4> kInsulatorHeights = {{
    {form1::kConsoleInsulator, "изол.конс", "0,16"},
    {form1::kTwoInsulators, "2",         "0,56"},
    {form1::kThreeInsulators, "3",         "0,73"},
    {form1::kFourInsulators, "4",         "0,9"},
}};

// The second zigzag here is the first with its sign reversed, for zigzags to different sides. It
// has to agree with the kZigzagsOpposite row of kZigzagDirections: -0,3 on the straight and -0,4
// on the curve.
constexpr std::array<TrackProfile, 2> kTrackProfiles = {{
    // option          caption   curve  a1     bk доп  a2
    {form1::kStraight, "прямая", false, "0,3", "0,5",  "-0,3"},
    {form1::kCurve, "кривая", true,  "0,4", "0,45", "-0,4"},
}};

// The sign carries the direction: negative for opposite sides, positive for the same side. The
// sizes are those of the first zigzag in kTrackProfiles, 0,3 and 0,4.
constexpr std::array<ZigzagDirection, 2> kZigzagDirections = {{
    // option          caption  straight  curve
    {form1::kZigzagsOpposite,  "разн", "-0,3",   "-0,4"},
    {form1::kZigzagsAlike, "одн",  "0,3",    "0,4"},
}};

// The picked text is copied unchanged into kWireCountShown, so these items also appear there.
constexpr std::array<std::string_view, 2> kContactWireCounts = {"1", "2"};

// Serves as both the drop-down items and the tooltip lookup. The load of Form1 sets the tooltip of
// the "1,8" row as a literal, so a change to that text is needed in both places.
constexpr std::array<TextTip, 4> kConstructiveHeights = {{
    {"1,6", "Иногда при одном контактном проводе"},
    {"1,8", "При одном контактном проводе"},
    {"2",   "При двух контактных проводах"},
    {"2,2", "Иногда при двух контактных проводах"},
}};

// Taking the captions from the table of fields keeps one wording for each field, whichever
// suspension type is selected. The array is constexpr, so both caption functions must be usable in
// constant expressions.
constexpr std::array<SuspensionType, 2> kSuspensionTypes = {{
    // option                caption  semi   Label6, Label20: the captions the table of fields gives
    {form1::kCompensated,     "комп",  false, fields::captionOf(form1::kMessengerTension),
                                              fields::captionOf(form1::kTensionInWind)},
    {form1::kSemiCompensated, "пол",   true,  fields::alternativeCaptionOf(form1::kMessengerTension),
                                              fields::alternativeCaptionOf(form1::kTensionInWind)},
}};
// clang-format on

}  // namespace design
