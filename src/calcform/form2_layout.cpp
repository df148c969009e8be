// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/form2_layout.h"

#include "fields/field_table.h"

namespace calcform {

using enum ControlKind;
using fields::captionOf;
using fields::initialTextOf;
using fields::ownNameOf;
namespace form2 = fields::form2;
using formkit::kNoTab;
using enum formkit::Look;
using enum formkit::Ink;

// clang-format off
constexpr std::array<ControlSpec, 60> kForm2Controls = {{
    // name                               kind      container, left, top, width, height, tab, look, ink, caption
    {"Frame1",                             Frame,    nullptr,  { 120,    0, 8775, 1575}, 1,      Bold,      Default, "Предварительный расчет "},
    {"Label15",                            Label,    "Frame1", { 360,  240, 1455,  495}, 2,      Plain,     Default, captionOf(form2::kContactLoad)},
    {ownNameOf(form2::kContactLoad),       TextBox,  "Frame1", { 360,  720, 1095,  285}, 3,      Plain,     Default, initialTextOf(form2::kContactLoad)},
    {"Label20",                            Label,    "Frame1", {2040,  240, 1335,  375}, 4,      Plain,     Default, captionOf(form2::kSpanWithout)},
    {ownNameOf(form2::kSpanWithout),       TextBox,  "Frame1", {1920,  720, 1095,  285}, 5,      Plain,     Default, initialTextOf(form2::kSpanWithout)},
    {"Label25",                            Label,    "Frame1", {5280,  240, 1335,  375}, 6,      Plain,     Default, captionOf(form2::kWeightLoad)},
    {ownNameOf(form2::kWeightLoad),        TextBox,  "Frame1", {5400,  720, 1095,  285}, 7,      Plain,     Default, initialTextOf(form2::kWeightLoad)},
    {"Label27",                            Label,    "Frame1", {7320,  240,  735,  255}, 9,      Plain,     Default, captionOf(form2::kMeanHeight)},
    {ownNameOf(form2::kMeanHeight),        TextBox,  "Frame1", {7080,  720, 1095,  285}, 8,      Plain,     Default, initialTextOf(form2::kMeanHeight)},
    {"Label21",                            Label,    "Frame1", {3480,  240, 1455,  615}, 12,     Plain,     Default, captionOf(form2::kMessengerLoad)},
    {ownNameOf(form2::kMessengerLoad),     TextBox,  "Frame1", {3600,  720, 1095,  285}, 11,     Plain,     Default, initialTextOf(form2::kMessengerLoad)},
    {ownNameOf(form2::kPreliminaryButton), Button,   "Frame1", { 240, 1080, 1695,  375}, 10,     Bold,      Default, "вычислить"},

    {"Frame2",                             Frame,    nullptr,  { 120, 1560, 8775, 1695}, 13,     Bold,      Default, "Определение Tarvik, м"},
    {"Label26",                            Label,    "Frame2", { 360,  240, 1575,  615}, 20,     Plain,     Default, captionOf(form2::kResultingLoad)},
    {ownNameOf(form2::kResultingLoad),     TextBox,  "Frame2", { 360,  840, 1095,  285}, 15,     Plain,     Default, initialTextOf(form2::kResultingLoad)},
    {"Label28",                            Label,    "Frame2", {3480,  120, 1455,  615}, 19,     Plain,     Default, captionOf(form2::kEquivalentLoad)},
    {ownNameOf(form2::kEquivalentLoad),    TextBox,  "Frame2", {3600,  840, 1095,  285}, 16,     Plain,     Default, initialTextOf(form2::kEquivalentLoad)},
    {"Label29",                            Label,    "Frame2", {7320,  240,  735,  255}, 18,     Bold,      Red,     captionOf(form2::kSpanWith)},
    {ownNameOf(form2::kSpanWith),          TextBox,  "Frame2", {7080,  480, 1095,  285}, 14,     Plain,     Red,     initialTextOf(form2::kSpanWith)},
    {"Label1",                             Label,    "Frame2", {6840,  840, 1815,  255}, 22,     Bold,      Default, captionOf(form2::kSpanWithoutShown)},
    {ownNameOf(form2::kSpanWithoutShown),  TextBox,  "Frame2", {7080, 1080, 1095,  285}, 21,     Plain,     Default, initialTextOf(form2::kSpanWithoutShown)},
    {ownNameOf(form2::kWithMessengerButton), Button,   "Frame2", { 360, 1200, 1575,  375}, 17,     Bold,      Default, "вычислить "},

    {"Frame3",                             Frame,    nullptr,  { 120, 3240, 8775, 3135}, 23,     Bold,      Default, "Проверка по вертикальному габариту к/провода"},
    {"Frame4",                             Frame,    "Frame3", { 240,  240, 8415, 1095}, 24,     Bold,      Default, "Данные"},
    {"Label2",                             Label,    "Frame4", { 120,  240, 1335,  615}, 26,     Plain,     Default, captionOf(form2::kIceWall)},
    {ownNameOf(form2::kIceWall),           TextBox,  "Frame4", {1440,  360, 1095,  285}, 25,     Plain,     Default, initialTextOf(form2::kIceWall)},
    {"Label6",                             Label,    "Frame4", {3000,  240, 1455,  615}, 36,     Plain,     Default, captionOf(form2::kDropperDistance)},
    {ownNameOf(form2::kDropperDistance),   TextBox,  "Frame4", {4560,  360, 1095,  285}, 35,     Plain,     Default, initialTextOf(form2::kDropperDistance)},
    {"Label7",                             Label,    "Frame4", {6840,  120,  855,  255}, 38,     Plain,     Default, captionOf(form2::kAllowedRise)},
    {ownNameOf(form2::kAllowedRise),       TextBox,  "Frame4", {6840,  360, 1095,  285}, 44,     Plain,     Default, initialTextOf(form2::kAllowedRise)},
    {"Option1",                            Option,   "Frame4", {6240,  720,  975,  195}, 43,     Plain,     Default, "станция"},
    {"Option2",                            Option,   "Frame4", {7320,  720,  975,  255}, 37,     Plain,     Default, "перегон"},

    {"Frame5",                             Frame,    "Frame3", { 240, 1320, 8415, 1695}, 27,     Bold,      Default, "Проверить"},
    {"Label3",                             Label,    "Frame5", { 360,  240,  975,  615}, 31,     Plain,     Default, captionOf(form2::kMessengerIce)},
    {ownNameOf(form2::kMessengerIce),      TextBox,  "Frame5", { 240,  840, 1095,  285}, 28,     Plain,     Default, initialTextOf(form2::kMessengerIce)},
    {"Label4",                             Label,    "Frame5", {1920,  240,  975,  615}, 32,     Plain,     Default, captionOf(form2::kContactIce)},
    {ownNameOf(form2::kContactIce),        TextBox,  "Frame5", {1800,  840, 1095,  285}, 30,     Plain,     Default, initialTextOf(form2::kContactIce)},
    {"Label5",                             Label,    "Frame5", {3360,  240, 1335,  615}, 34,     Plain,     Default, captionOf(form2::kTotalIce)},
    {ownNameOf(form2::kTotalIce),          TextBox,  "Frame5", {3480,  840, 1095,  285}, 33,     Plain,     Default, initialTextOf(form2::kTotalIce)},
    {"Label8",                             Label,    "Frame5", {5520,  600,  615,  255}, 40,     Plain,     Default, captionOf(form2::kCoefficientA)},
    {ownNameOf(form2::kCoefficientA),      TextBox,  "Frame5", {5280,  840, 1095,  285}, 39,     Plain,     Default, initialTextOf(form2::kCoefficientA)},
    {"Label9",                             Label,    "Frame5", {7080,  600,  615,  255}, 41,     Plain,     Default, captionOf(form2::kCoefficientB)},
    {ownNameOf(form2::kCoefficientB),      TextBox,  "Frame5", {6840,  840, 1095,  285}, 42,     Plain,     Default, initialTextOf(form2::kCoefficientB)},
    {"Label10",                            Label,    "Frame5", {6000, 1200,  855,  255}, 47,     Bold,      Red,     captionOf(form2::kClearanceSpan)},
    {ownNameOf(form2::kClearanceSpan),     TextBox,  "Frame5", {6840, 1200, 1095,  285}, 45,     Plain,     Red,     initialTextOf(form2::kClearanceSpan)},
    {ownNameOf(form2::kRecommendation),    Label,    "Frame5", {4800,  120, 3495,  495}, 48,     Bold,      Red,     initialTextOf(form2::kRecommendation)},
    {ownNameOf(form2::kIceLoadsButton),    Button,   "Frame5", { 240, 1200, 1575,  375}, 29,     Bold,      Default, "вычислить"},
    {ownNameOf(form2::kCheckButton),       Button,   "Frame5", {4320, 1200, 1575,  375}, 46,     Bold,      Default, "проверка"},
    // Empty unless the recommended span exceeds the normative limit; between the two buttons.
    {ownNameOf(form2::kLimitWarning),      Label,    "Frame5", {1920, 1140, 2295,  540}, kNoTab, Plain,     Red,     ""},

    {"Frame6",                             Frame,    nullptr,  {3600, 6360, 2895,  735}, 53,     Plain,     Default, ""},
    {ownNameOf(form2::kReportButton),      Button,   "Frame6", { 120,  240, 1455,  375}, 54,     Bold,      Default, "отчет", "сохраняется в папке Tarvik"},
    {"Option3",                            Option,   "Frame6", {1680,  240,  255,  255}, 56,     Plain,     Default, ""},
    {"Image4",                             Image,    "Frame6", {1920,  240,  315,  300}, kNoTab, Plain,     Default, ""},
    {"Option4",                            Option,   "Frame6", {2280,  240,  255,  255}, 55,     Plain,     Default, ""},
    {"Image3",                             Image,    "Frame6", {2520,  240,  315,  300}, kNoTab, Plain,     Default, ""},

    {ownNameOf(form2::kCalculatorButton),  Button,   nullptr,  { 120, 6600, 1575,  375}, 51,     Bold,      Default, "калькулятор"},
    {"Option15",                           Option,   nullptr,  {1800, 6600,  975,  255}, 50,     Plain,     Default, "windows "},
    {"Option16",                           Option,   nullptr,  {2760, 6600,  735,  255}, 49,     Plain,     Default, "Tarvik"},
    {ownNameOf(form2::kHelpButton),        Button,   nullptr,  {7080, 6600,  855,  375}, 52,     LargeBold, Default, "?"},
    {ownNameOf(form2::kBackButton),        Button,   nullptr,  {8040, 6600,  855,  375}, 0,      Bold,      Default, "назад"},
}};
// clang-format on

}  // namespace calcform
