#include "design/form1_layout.h"

namespace design {

using enum ControlKind;
using formkit::kNoTab;
using enum formkit::Look;
using enum formkit::Ink;

// clang-format off
constexpr std::array<ControlSpec, 85> kForm1Controls = {{
    // name       kind         container   left   top width height  tab     look       ink      caption
    {"Frame1",    Frame,        nullptr,    { 120,    0, 8655, 6855}, kNoTab, Plain,     Default, "Данные"},

    {"Frame2",    Frame,        "Frame1",   { 120,  240, 1695, 6495}, kNoTab, Plain,     Default, "Скорость ветра"},
    {"Label1",    Label,        "Frame2",   {  90,  300, 1560,  390}, kNoTab, Plain,     Default, "Поправочный коэффициент "},
    {"Combo1",    ComboBox,     "Frame2",   { 120,  720, 1455,  315}, kNoTab, Plain,     Default, "1,15", "Незащищенные от ветра места"},
    {"Label2",    Label,        "Frame2",   {  90, 1305, 1560,  240}, kNoTab, Plain,     Default, "Ветровой район"},
    {"Combo2",    ComboBox,     "Frame2",   { 120, 1575, 1455,  315}, kNoTab, Plain,     Default, "1"},
    {"Label3",    Label,        "Frame2",   {  90, 2160, 1560,  240}, kNoTab, Plain,     Default, "Скорость ветра,м/с"},
    {"V",         TextBox,      "Frame2",   { 120, 2430, 1455,  285}, kNoTab, Plain,     Default, "25"},
    {"Label16",   Label,        "Frame2",   {  90, 2985, 1560,  240}, kNoTab, Plain,     Default, "bk доп, м"},
    {"Text12",    TextBox,      "Frame2",   { 120, 3255, 1455,  285}, kNoTab, Plain,     Default, "0,5"},
    {"Label17",   Label,        "Frame2",   {  90, 3810, 1560,  240}, kNoTab, Plain,     Default, "коэф.к V ветра"},
    {"Option7",   Option,       "Frame2",   { 120, 4080,  720,  255}, kNoTab, Plain,     Default, "=1"},
    {"Option8",   Option,       "Frame2",   { 840, 4080,  720,  255}, kNoTab, Plain,     Default, "<1"},
    {"Frame11",   Frame,        "Frame2",   {   0, 4440, 1695, 2055}, kNoTab, Plain,     Default, ""},
    {"Option11",  Option,       "Frame11",  { 120,  240,  780,  255}, kNoTab, Plain,     Default, "комп"},
    {"Option12",  Option,       "Frame11",  { 900,  240,  720,  255}, kNoTab, Plain,     Default, "пол"},
    {"Label21",   Label,        "Frame11",  { 120,  570, 1455,  240}, kNoTab, Plain,     Default, "Тв в % при tmin"},
    {"List5",     ListBox,      "Frame11",  { 120,  840, 1455, 1095}, kNoTab, Plain,     Default, ""},
    {"Text17",    TextBox,      "Frame11",  { 900,  870,  420,  285}, kNoTab, Plain,     Default, ""},

    {"Frame3",    Frame,        "Frame1",   {1920,  240, 6495, 2055}, kNoTab, Plain,     Default, "Провода/Троса/Проволока"},
    {"Label7",    Label,        "Frame3",   { 120,  240,  720,  240}, kNoTab, Plain,     Default, "выбрать"},
    {"Label25",   Label,        "Frame3",   { 840,  240,  180,  240}, kNoTab, Plain,     Default, ""},
    {"Label22",   Label,        "Frame3",   {1020,  240,  720,  240}, kNoTab, Plain,     Default, ""},
    {"Label23",   Label,        "Frame3",   {1740,  240,  150,  240}, kNoTab, Plain,     Default, ""},
    {"Label24",   Label,        "Frame3",   {1890,  240,  900,  240}, kNoTab, Plain,     Default, ""},
    {"Label4",    Label,        "Frame3",   {2850,  240,  825,  240}, kNoTab, Plain,     Default, "h, мм"},
    {"Label5",    Label,        "Frame3",   {3720,  240,  825,  240}, kNoTab, Plain,     Default, "m, кгс/м"},
    {"Label6",    Label,        "Frame3",   {4590,  240,  825,  240}, kNoTab, Plain,     Default, "К/Т, кгс"},
    {"Label20",   Label,        "Frame3",   {5460,  240,  825,  240}, kNoTab, Plain,     Default, ""},
    {"List1",     ListBox,      "Frame3",   { 120,  480, 2520, 1455}, kNoTab, Plain,     Default, ""},
    {"Frame4",    Frame,        "Frame3",   {2760,  480, 3615,  615}, kNoTab, Plain,     Default, "контактные провода"},
    {"Text1",     TextBox,      "Frame4",   {  90,  255,  825,  285}, kNoTab, Plain,     Default, ""},
    {"Text2",     TextBox,      "Frame4",   { 960,  255,  825,  285}, kNoTab, Plain,     Default, ""},
    {"Text3",     TextBox,      "Frame4",   {1830,  255,  825,  285}, kNoTab, Plain,     Default, ""},
    {"Frame5",    Frame,        "Frame3",   {2760, 1200, 3615,  615}, kNoTab, Plain,     Default, "несущие троса"},
    {"Text4",     TextBox,      "Frame5",   {  90,  255,  825,  285}, kNoTab, Plain,     Default, ""},
    {"Text5",     TextBox,      "Frame5",   { 960,  255,  825,  285}, kNoTab, Plain,     Default, ""},
    {"Text6",     TextBox,      "Frame5",   {1830,  255,  825,  285}, kNoTab, Plain,     Default, ""},
    {"Text14",    TextBox,      "Frame5",   {2700,  255,  825,  285}, kNoTab, Plain,     Default, "0"},

    {"Frame6",    Frame,        "Frame1",   {1920, 2280, 6495, 2775}, kNoTab, Plain,     Default, "Общие данные"},
    {"Label8",    Label,        "Frame6",   { 120,  270,  900,  240}, kNoTab, Plain,     Default, "R кривой, м"},
    {"Text7",     TextBox,      "Frame6",   { 120,  540,  900,  285}, kNoTab, Plain,     Default, "0"},
    {"Option1",   Option,       "Frame6",   {1080,  300,  900,  255}, kNoTab, Plain,     Default, "прямая"},
    {"Option2",   Option,       "Frame6",   {1080,  630,  900,  255}, kNoTab, Plain,     Default, "кривая"},
    {"Frame10",   Frame,        "Frame6",   {2040,  240, 1575, 1095}, kNoTab, Plain,     Default, "зигзаг, м"},
    {"Text11",    TextBox,      "Frame10",  { 120,  300,  630,  285}, kNoTab, Plain,     Default, "0,3"},
    {"Text16",    TextBox,      "Frame10",  { 810,  300,  630,  285}, kNoTab, Plain,     Default, "-0,3"},
    {"Option9",   Option,       "Frame10",  { 120,  690,  660,  255}, kNoTab, Plain,     Default, "разн"},
    {"Option10",  Option,       "Frame10",  { 810,  690,  660,  255}, kNoTab, Plain,     Default, "одн"},
    {"Label9",    Label,        "Frame6",   {3720,  270, 1200,  240}, kNoTab, Plain,     Default, "к-во проводов"},
    {"Combo3",    ComboBox,     "Frame6",   {3720,  540, 1200,  315}, kNoTab, Plain,     Default, "1"},
    {"Label10",   Label,        "Frame6",   {5040,  270, 1335,  240}, kNoTab, Plain,     Default, "конст.высота, м"},
    {"Combo4",    ComboBox,     "Frame6",   {5040,  540, 1200,  315}, kNoTab, Plain,     Default, "1,8"},
    {"Frame7",    Frame,        "Frame6",   { 120, 1320, 2655, 1335}, kNoTab, Plain,     Default, "Изоляторы"},
    {"Label11",   Label,        "Frame7",   { 120,  300,  480,  240}, kNoTab, Plain,     Default, "hи, м"},
    {"Text8",     TextBox,      "Frame7",   { 600,  270, 1935,  285}, kNoTab, Plain,     Default, "0,16"},
    {"Label12",   Label,        "Frame7",   { 120,  630, 2400,  240}, kNoTab, Plain,     Default, "к-во изоляторов"},
    {"Option3",   Option,       "Frame7",   { 120,  930, 1080,  255}, kNoTab, Plain,     Default, "изол.конс"},
    {"Option4",   Option,       "Frame7",   {1230,  930,  420,  255}, kNoTab, Plain,     Default, "2"},
    {"Option5",   Option,       "Frame7",   {1680,  930,  420,  255}, kNoTab, Plain,     Default, "3"},
    {"Option6",   Option,       "Frame7",   {2130,  930,  420,  255}, kNoTab, Plain,     Default, "4"},
    {"Frame8",    Frame,        "Frame6",   {2880, 1320, 3135, 1335}, kNoTab, Plain,     Default, "Прогиб опор при V м/с"},
    {"List2",     ListBox,      "Frame8",   { 120,  270, 1455,  975}, kNoTab, Plain,     Default, ""},
    {"Label13",   Label,        "Frame8",   {1680,  210, 1335,  240}, kNoTab, Plain,     Default, "к/провод, м"},
    {"Text9",     TextBox,      "Frame8",   {1680,  450, 1335,  285}, kNoTab, Plain,     Default, ""},
    {"Label14",   Label,        "Frame8",   {1680,  735, 1335,  240}, kNoTab, Plain,     Default, "н/трос, м"},
    {"Text10",    TextBox,      "Frame8",   {1680,  975, 1335,  285}, kNoTab, Plain,     Default, ""},

    {"Frame9",    Frame,        "Frame1",   {1800, 5160, 6615, 1575}, kNoTab, Plain,     Default, ""},
    {"Label19",   Label,        "Frame9",   { 120,  150, 6375,  240}, kNoTab, Plain,     Default, "аэродинамический коэффицент лобового сопротивления"},
    {"List3",     ListBox,      "Frame9",   { 120,  420, 5160,  825}, kNoTab, Plain,     Default, ""},
    {"List4",     ListBox,      "Frame9",   { 120,  420, 5160,  825}, kNoTab, Plain,     Default, ""},
    {"Label15",   Label,        "Frame9",   {5310,  450,  360,  240}, kNoTab, Plain,     Default, "к/пр"},
    {"Text15",    TextBox,      "Frame9",   {5700,  420,  780,  285}, kNoTab, Plain,     Default, ""},
    {"Label18",   Label,        "Frame9",   {5310,  810,  360,  240}, kNoTab, Plain,     Default, "н/тр"},
    {"Text13",    TextBox,      "Frame9",   {5700,  780,  780,  285}, kNoTab, Plain,     Default, ""},
    {"Option13",  Option,       "Frame9",   { 120, 1275, 1200,  255}, kNoTab, Plain,     Default, "к/провод"},
    {"Option14",  Option,       "Frame9",   {1440, 1275, 1200,  255}, kNoTab, Plain,     Default, "н/трос"},

    {"Command2",  Button,       nullptr,    { 120, 6930, 1575,  375}, kNoTab, Bold,      Default, "калькулятор"},
    {"Option15",  Option,       nullptr,    {1800, 6990,  975,  255}, kNoTab, Plain,     Default, "windows "},
    {"Option16",  Option,       nullptr,    {2820, 6990,  855,  255}, kNoTab, Plain,     Default, "Tarvik"},
    {"Command3",  Button,       nullptr,    {4440, 6930,  855,  375}, kNoTab, LargeBold, Default, "?"},
    {"Command4",  Button,       nullptr,    {5400, 6930, 1575,  375}, kNoTab, Bold,      Default, "вычислить"},
    {"Command1",  Button,       nullptr,    {7080, 6930, 1695,  375}, kNoTab, Bold,      Default, "выход"},

    // Stores between the catalogue handlers and the calculations, below the client area.
    {"Text18",    HiddenField,  nullptr,    { 120, 7500, 1095,  285}, kNoTab, Plain,     Default, "0"},
    {"Text19",    HiddenField,  nullptr,    {1320, 7500, 1095,  285}, kNoTab, Plain,     Default, "Text19"},
}};
// clang-format on

}  // namespace design
