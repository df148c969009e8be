#include "design/form1_layout.h"

namespace design {

using enum ControlKind;
using enum Look;

// clang-format off
constexpr std::array<ControlSpec, 85> kForm1Controls = {{
    // name        kind         container  left  top   width height  caption
    {"Frame1",     Frame,       nullptr,  {120,  0,    8655, 6855}, "Данные"},

    {"Frame2",     Frame,       "Frame1", {120,  240,  1695, 6495}, "Скорость ветра"},
    {"Label1",     Label,       "Frame2", {90,   300,  1560, 390},  "Поправочный коэффициент "},
    {"Combo1",     ComboBox,    "Frame2", {120,  720,  1455, 315},  "1,15", Plain,
                                                                    "Незащищенные от ветра места"},
    {"Label2",     Label,       "Frame2", {90,   1305, 1560, 240},  "Ветровой район"},
    {"Combo2",     ComboBox,    "Frame2", {120,  1575, 1455, 315},  "1"},
    {"Label3",     Label,       "Frame2", {90,   2160, 1560, 240},  "Скорость ветра,м/с"},
    {"V",          TextBox,     "Frame2", {120,  2430, 1455, 285},  "25"},
    {"Label16",    Label,       "Frame2", {90,   2985, 1560, 240},  "bk доп, м"},
    {"Text12",     TextBox,     "Frame2", {120,  3255, 1455, 285},  "0,5"},
    {"Label17",    Label,       "Frame2", {90,   3810, 1560, 240},  "коэф.к V ветра"},
    {"Option7",    Option,      "Frame2", {120,  4080, 720,  255},  "=1"},
    {"Option8",    Option,      "Frame2", {840,  4080, 720,  255},  "<1"},
    {"Frame11",    Frame,       "Frame2", {0,    4440, 1695, 2055}, ""},
    {"Option11",   Option,      "Frame11", {120, 240,  780,  255},  "комп"},
    {"Option12",   Option,      "Frame11", {900, 240,  720,  255},  "пол"},
    {"Label21",    Label,       "Frame11", {120, 570,  1455, 240},  "Тв в % при tmin"},
    {"List5",      ListBox,     "Frame11", {120, 840,  1455, 1095}, ""},
    {"Text17",     TextBox,     "Frame11", {900, 870,  420,  285},  ""},

    {"Frame3",     Frame,       "Frame1", {1920, 240,  6495, 2055}, "Провода/Троса/Проволока"},
    {"Label7",     Label,       "Frame3", {120,  240,  720,  240},  "выбрать"},
    {"Label25",    Label,       "Frame3", {840,  240,  180,  240},  ""},
    {"Label22",    Label,       "Frame3", {1020, 240,  720,  240},  ""},
    {"Label23",    Label,       "Frame3", {1740, 240,  150,  240},  ""},
    {"Label24",    Label,       "Frame3", {1890, 240,  900,  240},  ""},
    {"Label4",     Label,       "Frame3", {2850, 240,  825,  240},  "h, мм"},
    {"Label5",     Label,       "Frame3", {3720, 240,  825,  240},  "m, кгс/м"},
    {"Label6",     Label,       "Frame3", {4590, 240,  825,  240},  "К/Т, кгс"},
    {"Label20",    Label,       "Frame3", {5460, 240,  825,  240},  ""},
    {"List1",      ListBox,     "Frame3", {120,  480,  2520, 1455}, ""},
    {"Frame4",     Frame,       "Frame3", {2760, 480,  3615, 615},  "контактные провода"},
    {"Text1",      TextBox,     "Frame4", {90,   255,  825,  285},  ""},
    {"Text2",      TextBox,     "Frame4", {960,  255,  825,  285},  ""},
    {"Text3",      TextBox,     "Frame4", {1830, 255,  825,  285},  ""},
    {"Frame5",     Frame,       "Frame3", {2760, 1200, 3615, 615},  "несущие троса"},
    {"Text4",      TextBox,     "Frame5", {90,   255,  825,  285},  ""},
    {"Text5",      TextBox,     "Frame5", {960,  255,  825,  285},  ""},
    {"Text6",      TextBox,     "Frame5", {1830, 255,  825,  285},  ""},
    {"Text14",     TextBox,     "Frame5", {2700, 255,  825,  285},  "0"},

    {"Frame6",     Frame,       "Frame1", {1920, 2280, 6495, 2775}, "Общие данные"},
    {"Label8",     Label,       "Frame6", {120,  270,  900,  240},  "R кривой, м"},
    {"Text7",      TextBox,     "Frame6", {120,  540,  900,  285},  "0"},
    {"Option1",    Option,      "Frame6", {1080, 300,  900,  255},  "прямая"},
    {"Option2",    Option,      "Frame6", {1080, 630,  900,  255},  "кривая"},
    {"Frame10",    Frame,       "Frame6", {2040, 240,  1575, 1095}, "зигзаг, м"},
    {"Text11",     TextBox,     "Frame10", {120, 300,  630,  285},  "0,3"},
    {"Text16",     TextBox,     "Frame10", {810, 300,  630,  285},  "-0,3"},
    {"Option9",    Option,      "Frame10", {120, 690,  660,  255},  "разн"},
    {"Option10",   Option,      "Frame10", {810, 690,  660,  255},  "одн"},
    {"Label9",     Label,       "Frame6", {3720, 270,  1200, 240},  "к-во проводов"},
    {"Combo3",     ComboBox,    "Frame6", {3720, 540,  1200, 315},  "1"},
    {"Label10",    Label,       "Frame6", {5040, 270,  1335, 240},  "конст.высота, м"},
    {"Combo4",     ComboBox,    "Frame6", {5040, 540,  1200, 315},  "1,8"},
    {"Frame7",     Frame,       "Frame6", {120,  1320, 2655, 1335}, "Изоляторы"},
    {"Label11",    Label,       "Frame7", {120,  300,  480,  240},  "hи, м"},
    {"Text8",      TextBox,     "Frame7", {600,  270,  1935, 285},  "0,16"},
    {"Label12",    Label,       "Frame7", {120,  630,  2400, 240},  "к-во изоляторов"},
    {"Option3",    Option,      "Frame7", {120,  930,  1080, 255},  "изол.конс"},
    {"Option4",    Option,      "Frame7", {1230, 930,  420,  255},  "2"},
    {"Option5",    Option,      "Frame7", {1680, 930,  420,  255},  "3"},
    {"Option6",    Option,      "Frame7", {2130, 930,  420,  255},  "4"},
    {"Frame8",     Frame,       "Frame6", {2880, 1320, 3135, 1335}, "Прогиб опор при V м/с"},
    {"List2",      ListBox,     "Frame8", {120,  270,  1455, 975},  ""},
    {"Label13",    Label,       "Frame8", {1680, 210,  1335, 240},  "к/провод, м"},
    {"Text9",      TextBox,     "Frame8", {1680, 450,  1335, 285},  ""},
    {"Label14",    Label,       "Frame8", {1680, 735,  1335, 240},  "н/трос, м"},
    {"Text10",     TextBox,     "Frame8", {1680, 975,  1335, 285},  ""},

    {"Frame9",     Frame,       "Frame1", {1800, 5160, 6615, 1575}, ""},
    {"Label19",    Label,       "Frame9", {120,  150,  6375, 240},
                                "аэродинамический коэффицент лобового сопротивления"},
    {"List3",      ListBox,     "Frame9", {120,  420,  5160, 825},  ""},
    {"List4",      ListBox,     "Frame9", {120,  420,  5160, 825},  ""},
    {"Label15",    Label,       "Frame9", {5310, 450,  360,  240},  "к/пр"},
    {"Text15",     TextBox,     "Frame9", {5700, 420,  780,  285},  ""},
    {"Label18",    Label,       "Frame9", {5310, 810,  360,  240},  "н/тр"},
    {"Text13",     TextBox,     "Frame9", {5700, 780,  780,  285},  ""},
    {"Option13",   Option,      "Frame9", {120,  1275, 1200, 255},  "к/провод"},
    {"Option14",   Option,      "Frame9", {1440, 1275, 1200, 255},  "н/трос"},

    {"Command2",   Button,      nullptr,  {120,  6930, 1575, 375},  "калькулятор", Bold},
    {"Option15",   Option,      nullptr,  {1800, 6990, 975,  255},  "windows "},
    {"Option16",   Option,      nullptr,  {2820, 6990, 855,  255},  "Tarvik"},
    {"Command3",   Button,      nullptr,  {4440, 6930, 855,  375},  "?", LargeBold},
    {"Command4",   Button,      nullptr,  {5400, 6930, 1575, 375},  "вычислить", Bold},
    {"Command1",   Button,      nullptr,  {7080, 6930, 1695, 375},  "выход", Bold},

    // Stores between the catalogue handlers and the calculations, below the client area.
    {"Text18",     HiddenField, nullptr,  {120,  7500, 1095, 285},  "0"},
    {"Text19",     HiddenField, nullptr,  {1320, 7500, 1095, 285},  "Text19"},
}};
// clang-format on

}  // namespace design
