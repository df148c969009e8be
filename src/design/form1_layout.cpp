// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/form1_layout.h"

#include "fields/field_table.h"

namespace design {

using enum ControlKind;
using fields::captionOf;
using fields::initialTextOf;
using fields::ownNameOf;
namespace form1 = fields::form1;
using formkit::kNoTab;
using enum formkit::Look;
using enum formkit::Ink;

// clang-format off
constexpr std::array<ControlSpec, 85> kForm1Controls = {{
    // name                                         kind          container, left, top, width, height, tab, look, ink, caption
    {"Frame1",                                       Frame,        nullptr,    { 120,    0, 8655, 6855}, kNoTab, Plain,     Default, "Данные"},

    {"Frame2",                                       Frame,        "Frame1",   { 120,  240, 1695, 6495}, kNoTab, Plain,     Default, "Скорость ветра"},
    {ownNameOf(form1::kWindCoefficientCaption),      Label,        "Frame2",   {  90,  300, 1560,  390}, kNoTab, Plain,     Default, captionOf(form1::kWindCoefficient)},
    {ownNameOf(form1::kWindCoefficient),             ComboBox,     "Frame2",   { 120,  720, 1455,  315}, kNoTab, Plain,     Default, initialTextOf(form1::kWindCoefficient), "Незащищенные от ветра места"},
    {ownNameOf(form1::kWindRegionCaption),           Label,        "Frame2",   {  90, 1305, 1560,  240}, kNoTab, Plain,     Default, captionOf(form1::kWindRegion)},
    {ownNameOf(form1::kWindRegion),                  ComboBox,     "Frame2",   { 120, 1575, 1455,  315}, kNoTab, Plain,     Default, initialTextOf(form1::kWindRegion)},
    {ownNameOf(form1::kWindSpeedCaption),            Label,        "Frame2",   {  90, 2160, 1560,  240}, kNoTab, Plain,     Default, captionOf(form1::kWindSpeed)},
    {ownNameOf(form1::kWindSpeed),                   TextBox,      "Frame2",   { 120, 2430, 1455,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kWindSpeed)},
    {ownNameOf(form1::kAllowedDeflectionCaption),    Label,        "Frame2",   {  90, 2985, 1560,  240}, kNoTab, Plain,     Default, captionOf(form1::kAllowedDeflection)},
    {ownNameOf(form1::kAllowedDeflection),           TextBox,      "Frame2",   { 120, 3255, 1455,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kAllowedDeflection)},
    {"Label17",                                      Label,        "Frame2",   {  90, 3810, 1560,  240}, kNoTab, Plain,     Default, "коэф.к V ветра"},
    {"Option7",                                      Option,       "Frame2",   { 120, 4080,  720,  255}, kNoTab, Plain,     Default, "=1"},
    {"Option8",                                      Option,       "Frame2",   { 840, 4080,  720,  255}, kNoTab, Plain,     Default, "<1"},
    {"Frame11",                                      Frame,        "Frame2",   {   0, 4440, 1695, 2055}, kNoTab, Plain,     Default, ""},
    {"Option11",                                     Option,       "Frame11",  { 120,  240,  780,  255}, kNoTab, Plain,     Default, "комп"},
    {"Option12",                                     Option,       "Frame11",  { 900,  240,  720,  255}, kNoTab, Plain,     Default, "пол"},
    {ownNameOf(form1::kTensionShareCaption),         Label,        "Frame11",  { 120,  570, 1455,  240}, kNoTab, Plain,     Default, captionOf(form1::kTensionPercent)},
    {"List5",                                        ListBox,      "Frame11",  { 120,  840, 1455, 1095}, kNoTab, Plain,     Default, ""},
    {ownNameOf(form1::kTensionPercent),              TextBox,      "Frame11",  { 900,  870,  420,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kTensionPercent)},

    {"Frame3",                                       Frame,        "Frame1",   {1920,  240, 6495, 2055}, kNoTab, Plain,     Default, "Провода/Троса/Проволока"},
    {"Label7",                                       Label,        "Frame3",   { 120,  240,  720,  240}, kNoTab, Plain,     Default, "выбрать"},
    {"Label25",                                      Label,        "Frame3",   { 840,  240,  180,  240}, kNoTab, Plain,     Default, ""},
    {"Label22",                                      Label,        "Frame3",   {1020,  240,  720,  240}, kNoTab, Plain,     Default, ""},
    {"Label23",                                      Label,        "Frame3",   {1740,  240,  150,  240}, kNoTab, Plain,     Default, ""},
    {"Label24",                                      Label,        "Frame3",   {1890,  240,  900,  240}, kNoTab, Plain,     Default, ""},
    {ownNameOf(form1::kSizeCaption),                 Label,        "Frame3",   {2850,  240,  825,  240}, kNoTab, Plain,     Default, captionOf(form1::kContactHeight)},
    {ownNameOf(form1::kWeightCaption),               Label,        "Frame3",   {3720,  240,  825,  240}, kNoTab, Plain,     Default, captionOf(form1::kContactWeight)},
    {ownNameOf(form1::kTensionCaption),              Label,        "Frame3",   {4590,  240,  825,  240}, kNoTab, Plain,     Default, captionOf(form1::kContactTension)},
    {ownNameOf(form1::kWindTensionCaption),          Label,        "Frame3",   {5460,  240,  825,  240}, kNoTab, Plain,     Default, captionOf(form1::kTensionInWind)},
    {"List1",                                        ListBox,      "Frame3",   { 120,  480, 2520, 1455}, kNoTab, Plain,     Default, ""},
    {"Frame4",                                       Frame,        "Frame3",   {2760,  480, 3615,  615}, kNoTab, Plain,     Default, "контактные провода"},
    {ownNameOf(form1::kContactHeight),               TextBox,      "Frame4",   {  90,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kContactHeight)},
    {ownNameOf(form1::kContactWeight),               TextBox,      "Frame4",   { 960,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kContactWeight)},
    {ownNameOf(form1::kContactTension),              TextBox,      "Frame4",   {1830,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kContactTension)},
    {"Frame5",                                       Frame,        "Frame3",   {2760, 1200, 3615,  615}, kNoTab, Plain,     Default, "несущие троса"},
    {ownNameOf(form1::kMessengerDiameter),           TextBox,      "Frame5",   {  90,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kMessengerDiameter)},
    {ownNameOf(form1::kMessengerWeight),             TextBox,      "Frame5",   { 960,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kMessengerWeight)},
    {ownNameOf(form1::kMessengerTension),            TextBox,      "Frame5",   {1830,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kMessengerTension)},
    {ownNameOf(form1::kTensionInWind),               TextBox,      "Frame5",   {2700,  255,  825,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kTensionInWind)},

    {"Frame6",                                       Frame,        "Frame1",   {1920, 2280, 6495, 2775}, kNoTab, Plain,     Default, "Общие данные"},
    {ownNameOf(form1::kRadiusCaption),               Label,        "Frame6",   { 120,  270,  900,  240}, kNoTab, Plain,     Default, captionOf(form1::kRadius)},
    {ownNameOf(form1::kRadius),                      TextBox,      "Frame6",   { 120,  540,  900,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kRadius)},
    {"Option1",                                      Option,       "Frame6",   {1080,  300,  900,  255}, kNoTab, Plain,     Default, "прямая"},
    {"Option2",                                      Option,       "Frame6",   {1080,  630,  900,  255}, kNoTab, Plain,     Default, "кривая"},
    {ownNameOf(form1::kZigzagFrame),                 Frame,        "Frame6",   {2040,  240, 1575, 1095}, kNoTab, Plain,     Default, captionOf(form1::kZigzag1)},
    {ownNameOf(form1::kZigzag1),                     TextBox,      "Frame10",  { 120,  300,  630,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kZigzag1)},
    {ownNameOf(form1::kZigzag2),                     TextBox,      "Frame10",  { 810,  300,  630,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kZigzag2)},
    {"Option9",                                      Option,       "Frame10",  { 120,  690,  660,  255}, kNoTab, Plain,     Default, "разн"},
    {"Option10",                                     Option,       "Frame10",  { 810,  690,  660,  255}, kNoTab, Plain,     Default, "одн"},
    {ownNameOf(form1::kContactWiresCaption),         Label,        "Frame6",   {3720,  270, 1200,  240}, kNoTab, Plain,     Default, captionOf(form1::kContactWires)},
    {ownNameOf(form1::kContactWires),                ComboBox,     "Frame6",   {3720,  540, 1200,  315}, kNoTab, Plain,     Default, initialTextOf(form1::kContactWires)},
    {ownNameOf(form1::kStructuralHeightCaption),     Label,        "Frame6",   {5040,  270, 1335,  240}, kNoTab, Plain,     Default, captionOf(form1::kStructuralHeight)},
    {ownNameOf(form1::kStructuralHeight),            ComboBox,     "Frame6",   {5040,  540, 1200,  315}, kNoTab, Plain,     Default, initialTextOf(form1::kStructuralHeight)},
    {"Frame7",                                       Frame,        "Frame6",   { 120, 1320, 2655, 1335}, kNoTab, Plain,     Default, "Изоляторы"},
    {ownNameOf(form1::kInsulatorHeightCaption),      Label,        "Frame7",   { 120,  300,  480,  240}, kNoTab, Plain,     Default, captionOf(form1::kInsulatorHeight)},
    {ownNameOf(form1::kInsulatorHeight),             TextBox,      "Frame7",   { 600,  270, 1935,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kInsulatorHeight)},
    {"Label12",                                      Label,        "Frame7",   { 120,  630, 2400,  240}, kNoTab, Plain,     Default, "к-во изоляторов"},
    {"Option3",                                      Option,       "Frame7",   { 120,  930, 1080,  255}, kNoTab, Plain,     Default, "изол.конс"},
    {"Option4",                                      Option,       "Frame7",   {1230,  930,  420,  255}, kNoTab, Plain,     Default, "2"},
    {"Option5",                                      Option,       "Frame7",   {1680,  930,  420,  255}, kNoTab, Plain,     Default, "3"},
    {"Option6",                                      Option,       "Frame7",   {2130,  930,  420,  255}, kNoTab, Plain,     Default, "4"},
    {"Frame8",                                       Frame,        "Frame6",   {2880, 1320, 3135, 1335}, kNoTab, Plain,     Default, "Прогиб опор при V м/с"},
    {"List2",                                        ListBox,      "Frame8",   { 120,  270, 1455,  975}, kNoTab, Plain,     Default, ""},
    {ownNameOf(form1::kContactDeflectionCaption),    Label,        "Frame8",   {1680,  210, 1335,  240}, kNoTab, Plain,     Default, captionOf(form1::kContactDeflection)},
    {ownNameOf(form1::kContactDeflection),           TextBox,      "Frame8",   {1680,  450, 1335,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kContactDeflection)},
    {ownNameOf(form1::kMessengerDeflectionCaption),  Label,        "Frame8",   {1680,  735, 1335,  240}, kNoTab, Plain,     Default, captionOf(form1::kMessengerDeflection)},
    {ownNameOf(form1::kMessengerDeflection),         TextBox,      "Frame8",   {1680,  975, 1335,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kMessengerDeflection)},

    {"Frame9",                                       Frame,        "Frame1",   {1800, 5160, 6615, 1575}, kNoTab, Plain,     Default, ""},
    {"Label19",                                      Label,        "Frame9",   { 120,  150, 6375,  240}, kNoTab, Plain,     Default, "аэродинамический коэффицент лобового сопротивления"},
    {"List3",                                        ListBox,      "Frame9",   { 120,  420, 5160,  825}, kNoTab, Plain,     Default, ""},
    {"List4",                                        ListBox,      "Frame9",   { 120,  420, 5160,  825}, kNoTab, Plain,     Default, ""},
    {ownNameOf(form1::kContactDragCaption),          Label,        "Frame9",   {5310,  450,  360,  240}, kNoTab, Plain,     Default, captionOf(form1::kContactDrag)},
    {ownNameOf(form1::kContactDrag),                 TextBox,      "Frame9",   {5700,  420,  780,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kContactDrag)},
    {ownNameOf(form1::kMessengerDragCaption),        Label,        "Frame9",   {5310,  810,  360,  240}, kNoTab, Plain,     Default, captionOf(form1::kMessengerDrag)},
    {ownNameOf(form1::kMessengerDrag),               TextBox,      "Frame9",   {5700,  780,  780,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kMessengerDrag)},
    {"Option13",                                     Option,       "Frame9",   { 120, 1275, 1200,  255}, kNoTab, Plain,     Default, "к/провод"},
    {"Option14",                                     Option,       "Frame9",   {1440, 1275, 1200,  255}, kNoTab, Plain,     Default, "н/трос"},

    {ownNameOf(form1::kCalculatorButton),            Button,       nullptr,    { 120, 6930, 1575,  375}, kNoTab, Bold,      Default, "калькулятор"},
    {"Option15",                                     Option,       nullptr,    {1800, 6990,  975,  255}, kNoTab, Plain,     Default, "windows "},
    {"Option16",                                     Option,       nullptr,    {2820, 6990,  855,  255}, kNoTab, Plain,     Default, "Tarvik"},
    {ownNameOf(form1::kHelpButton),                  Button,       nullptr,    {4440, 6930,  855,  375}, kNoTab, LargeBold, Default, "?"},
    {ownNameOf(form1::kCalculateButton),             Button,       nullptr,    {5400, 6930, 1575,  375}, kNoTab, Bold,      Default, "вычислить"},
    {ownNameOf(form1::kExitButton),                  Button,       nullptr,    {7080, 6930, 1695,  375}, kNoTab, Bold,      Default, "выход"},

    // Stores between the catalogue handlers and the calculations, below the client area.
    {ownNameOf(form1::kTensionShare),                HiddenField,  nullptr,    { 120, 7500, 1095,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kTensionShare)},
    {ownNameOf(form1::kContactWidth),                HiddenField,  nullptr,    {1320, 7500, 1095,  285}, kNoTab, Plain,     Default, initialTextOf(form1::kContactWidth)},
}};
// clang-format on

}  // namespace design
