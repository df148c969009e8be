// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "fields/fields.h"

// The one place where Tarvik's controls are named. A name carries its form
// ("Form1.Text7"); everything else in the program uses the constants below.
// Every control that holds a value of the design or a result has an entry in
// kFields: where it sits, the caption the user reads beside it, its unit,
// symbol, initial text and role.
namespace fields {

using ControlName = std::string_view;

// "Text7" of "Form1.Text7": the name the control carries inside its form.
constexpr std::string_view ownName(ControlName control) {
    // find gives 5 for "Form1.Text7", so the own name starts at 6. Without a dot npos + 1 wraps to
    // 0 and the whole name is returned. The view is a tail of its argument, so a literal's
    // terminating zero still follows it, which ownNameOf relies on.
    return control.substr(control.find('.') + 1);
}
// "Form1" of "Form1.Text7".
constexpr std::string_view formName(ControlName control) {
    // For "Form1.Text7" these are the first 5 characters; without a dot npos takes the whole name.
    // The view ends inside the literal, so data() alone would read on into ".Text7".
    // FieldFeedback::watch compares it with a form's object name.
    return control.substr(0, control.find('.'));
}

// The design-data form.
namespace form1 {
// Скорость ветра
inline constexpr ControlName kWindCoefficient = "Form1.Combo1";
inline constexpr ControlName kWindRegion = "Form1.Combo2";
inline constexpr ControlName kWindSpeed = "Form1.V";
// Checked against its range and then against both zigzags: the initial 0,5 exceeds the initial 0,3
// and -0,3 taken without sign, so the initial values bring no zigzag warning.
inline constexpr ControlName kAllowedDeflection = "Form1.Text12";
inline constexpr ControlName kFullWind = "Form1.Option7";     // "=1"
inline constexpr ControlName kReducedWind = "Form1.Option8";  // "<1"
inline constexpr ControlName kCompensated = "Form1.Option11";
// While selected, the captions of both wire tensions read "К/То, кгс" and that of Тв, blank
// otherwise, reads "Тв, кгс/м". It also decides whether the messenger tensions still belong to the
// current choice.
inline constexpr ControlName kSemiCompensated = "Form1.Option12";
// The text of this list is its temperature row, remembered at a messenger pick; choosing another
// row later marks a Тв that was left unchanged.
inline constexpr ControlName kTensionShareList = "Form1.List5";
// Has a caption control like the typed fields, so isTyped names it separately to keep it from
// being checked.
inline constexpr ControlName kTensionPercent = "Form1.Text17";
// Its entry has no caption control, which is what makes isTyped pass over it, though it still has
// a caption text and the initial text "0".
inline constexpr ControlName kTensionShare = "Form1.Text18";  // hidden
inline constexpr ControlName kWindCoefficientCaption = "Form1.Label1";
inline constexpr ControlName kWindRegionCaption = "Form1.Label2";
inline constexpr ControlName kWindSpeedCaption = "Form1.Label3";
inline constexpr ControlName kAllowedDeflectionCaption = "Form1.Label16";
inline constexpr ControlName kTensionShareCaption = "Form1.Label21";
// Провода/Троса/Проволока
inline constexpr ControlName kWireList = "Form1.List1";
// This label and the three after it have no entry in kFields; a design case keeps their texts
// through kCaseCaptions instead.
inline constexpr ControlName kWireCountShown = "Form1.Label25";
inline constexpr ControlName kContactWireName = "Form1.Label22";
inline constexpr ControlName kWirePlus = "Form1.Label23";
// isMessengerPick compares this label with the picked row of kWireList, so the label must show the
// row's text unchanged for a messenger to be recognised.
inline constexpr ControlName kMessengerName = "Form1.Label24";
// One caption, "h, мм", serves both kContactHeight and kMessengerDiameter, and so messages need
// the place of the field to tell the two apart.
inline constexpr ControlName kSizeCaption = "Form1.Label4";
inline constexpr ControlName kWeightCaption = "Form1.Label5";
inline constexpr ControlName kTensionCaption = "Form1.Label6";
// Blank under a compensated suspension: the table gives its field an empty caption, and only the
// alternative one has words.
inline constexpr ControlName kWindTensionCaption = "Form1.Label20";
inline constexpr ControlName kContactHeight = "Form1.Text1";
inline constexpr ControlName kContactWeight = "Form1.Text2";
inline constexpr ControlName kContactTension = "Form1.Text3";
// Filled by choosing a wire from the catalogue, as its caption says. Until then it holds the
// initial "Text19", which is not a number.
inline constexpr ControlName kContactWidth = "Form1.Text19";  // hidden
inline constexpr ControlName kMessengerDiameter = "Form1.Text4";
inline constexpr ControlName kMessengerWeight = "Form1.Text5";
// Filled by a messenger pick for the suspension type selected then. If the type changes and the
// text does not, tensionWarning marks it.
inline constexpr ControlName kMessengerTension = "Form1.Text6";
// Depends on the temperature row as well as the type, so a change of either marks it while the
// text is still the one from the pick.
inline constexpr ControlName kTensionInWind = "Form1.Text14";
// Общие данные
inline constexpr ControlName kRadius = "Form1.Text7";
inline constexpr ControlName kRadiusCaption = "Form1.Label8";
inline constexpr ControlName kStraight = "Form1.Option1";
inline constexpr ControlName kCurve = "Form1.Option2";
// A frame, not a label: its title "зигзаг, м" is the caption of both zigzag fields, which the
// qualifiers "левое поле" and "правое поле" separate in messages.
inline constexpr ControlName kZigzagFrame = "Form1.Frame10";
inline constexpr ControlName kZigzag1 = "Form1.Text11";
// Starts at "-0,3", opposite to the first field's "0,3"; deflectionWarning compares without sign,
// so both count as 0,3 there.
inline constexpr ControlName kZigzag2 = "Form1.Text16";
inline constexpr ControlName kZigzagsOpposite = "Form1.Option9";  // "разн"
inline constexpr ControlName kZigzagsAlike = "Form1.Option10";    // "одн"
// Its text goes to limitWarning as it stands, so the limit follows the number shown now and not
// the one of the last check.
inline constexpr ControlName kContactWires = "Form1.Combo3";
inline constexpr ControlName kContactWiresCaption = "Form1.Label9";
inline constexpr ControlName kStructuralHeight = "Form1.Combo4";
inline constexpr ControlName kStructuralHeightCaption = "Form1.Label10";
inline constexpr ControlName kInsulatorHeight = "Form1.Text8";
inline constexpr ControlName kInsulatorHeightCaption = "Form1.Label11";
inline constexpr ControlName kConsoleInsulator = "Form1.Option3";
inline constexpr ControlName kTwoInsulators = "Form1.Option4";
inline constexpr ControlName kThreeInsulators = "Form1.Option5";
// Last of the only group that fills all four places of an OptionGroup; a fifth option would need
// that array made longer.
inline constexpr ControlName kFourInsulators = "Form1.Option6";
inline constexpr ControlName kDeflectionList = "Form1.List2";
inline constexpr ControlName kContactDeflection = "Form1.Text9";
inline constexpr ControlName kContactDeflectionCaption = "Form1.Label13";
inline constexpr ControlName kMessengerDeflection = "Form1.Text10";
inline constexpr ControlName kMessengerDeflectionCaption = "Form1.Label14";
// аэродинамический коэффицент лобового сопротивления
inline constexpr ControlName kContactDragList = "Form1.List3";
inline constexpr ControlName kMessengerDragList = "Form1.List4";
inline constexpr ControlName kContactDrag = "Form1.Text15";
inline constexpr ControlName kContactDragCaption = "Form1.Label15";
inline constexpr ControlName kMessengerDrag = "Form1.Text13";
inline constexpr ControlName kMessengerDragCaption = "Form1.Label18";
inline constexpr ControlName kContactDragShown = "Form1.Option13";
inline constexpr ControlName kMessengerDragShown = "Form1.Option14";
// Buttons
inline constexpr ControlName kDesktopCalculator = "Form1.Option15";  // "windows "
inline constexpr ControlName kCalculateButton = "Form1.Command4";    // "вычислить"
inline constexpr ControlName kExitButton = "Form1.Command1";         // "выход"
inline constexpr ControlName kCalculatorButton = "Form1.Command2";   // "калькулятор"
inline constexpr ControlName kHelpButton = "Form1.Command3";         // "?"
}  // namespace form1

// The calculation form.
namespace form2 {
// Предварительный расчет
inline constexpr ControlName kContactLoad = "Form2.Text13";
inline constexpr ControlName kSpanWithout = "Form2.Text14";
inline constexpr ControlName kWeightLoad = "Form2.Text18";
inline constexpr ControlName kMeanHeight = "Form2.Text19";
inline constexpr ControlName kMessengerLoad = "Form2.Text17";
inline constexpr ControlName kPreliminaryButton = "Form2.Command2";
inline constexpr ControlName kWithMessengerButton = "Form2.Command3";
// Определение Tarvik
inline constexpr ControlName kResultingLoad = "Form2.Text21";
inline constexpr ControlName kEquivalentLoad = "Form2.Text20";
// FieldFeedback::computed reads this and kClearanceSpan back from the form to find the recommended
// span. Both captions are "Tarvik, м", hence the qualifier on this one.
inline constexpr ControlName kSpanWith = "Form2.Text22";
inline constexpr ControlName kSpanWithoutShown = "Form2.Text1";
// Проверка по вертикальному габариту к/провода: данные
inline constexpr ControlName kIceWall = "Form2.Text2";
inline constexpr ControlName kDropperDistance = "Form2.Text6";
// The one calculation input that starts empty; the ice wall and the dropper distance have "20" and
// "10".
inline constexpr ControlName kAllowedRise = "Form2.Text7";
// kCaseOptionGroups joins it with kHaul; they are the only options of this form that a design case
// keeps.
inline constexpr ControlName kStation = "Form2.Option1";
inline constexpr ControlName kHaul = "Form2.Option2";
// Проверить
inline constexpr ControlName kMessengerIce = "Form2.Text3";
inline constexpr ControlName kContactIce = "Form2.Text4";
inline constexpr ControlName kTotalIce = "Form2.Text5";
inline constexpr ControlName kCoefficientA = "Form2.Text8";
inline constexpr ControlName kCoefficientB = "Form2.Text9";
inline constexpr ControlName kClearanceSpan = "Form2.Text10";
inline constexpr ControlName kIceLoadsButton = "Form2.Command4";
// A label that is a result all the same: its entry has neither caption nor caption control, so
// isTyped passes over it, while refresh still gives it a freshness mark. A write to it is what
// makes FieldFeedback::computed work out the recommended span.
inline constexpr ControlName kRecommendation = "Form2.Label11";
inline constexpr ControlName kCheckButton = "Form2.Command5";
// Has no entry in kFields, so the loop over the fields in refresh does not reach it and its text
// is set separately.
inline constexpr ControlName kLimitWarning = "Form2.LimitWarning";  // beside the recommendation
// отчет, and the buttons
inline constexpr ControlName kReportAsDoc = "Form2.Option3";
inline constexpr ControlName kReportAsText = "Form2.Option4";
// The same constant name exists in form1 for another control, as with the help and calculator
// buttons; keep the namespace in front of it.
inline constexpr ControlName kDesktopCalculator = "Form2.Option15";  // "windows "
inline constexpr ControlName kBackButton = "Form2.Command1";         // "назад"
inline constexpr ControlName kReportButton = "Form2.Command6";       // "отчет"
inline constexpr ControlName kHelpButton = "Form2.Command7";         // "?"
inline constexpr ControlName kCalculatorButton = "Form2.Command8";   // "калькулятор"
}  // namespace form2

// The role decides what happens to a field's text: isCaseText keeps both kinds of input in a
// design case, while a result is left out, computed again and given a stale or typed mark. A new
// role would get neither treatment until those places name it.
enum class Role {
    DesignInput,       // a value of the design on the design-data form
    CalculationInput,  // a value the calculation form asks for
    Result,            // written by a calculation; a value typed over it is used as it stands
};

// The rows of kFields fill these members by position, so a member added or moved in the middle
// shifts the rows' values. The views own nothing; in the table they point to string literals,
// which live as long as the program.
struct Field {
    ControlName control;
    Role role;
    std::string_view initialText;
    // The caption as the user reads it beside the field, and the control that shows it
    // (a label or a frame; none for a hidden field).
    std::string_view caption;
    // Empty for kTensionShare, kContactWidth and kRecommendation, and that alone keeps isTyped
    // from checking their texts.
    ControlName captionControl;
    // Empty for a pure number such as a coefficient or a count. rangeWarning hands it to the
    // wording of the plausible range.
    std::string_view unit;
    // Not unique: "gk" stands both for the contact wire's weight and for its ice load, so a field
    // cannot be looked up by its symbol.
    std::string_view symbol;  // as the report's formulas write it
    // Where the field sits, as messages name it ("окно данных, контактные провода").
    std::string_view place;
    // Added to the caption in messages where one caption serves several fields.
    std::string_view qualifier = {};
    // While this option is selected the caption reads `alternativeCaption`.
    ControlName alternativeOption = {};
    // A row with an alternative but no qualifier needs {} in the qualifier's place, as
    // kContactTension has; without it the option's name would become the qualifier.
    std::string_view alternativeCaption = {};
};

// Where a field sits, as messages name it.
namespace places {
// Shared by the rows so that one place reads alike in the messages; fieldName puts it in brackets
// after the caption, except in the short form for table cells.
inline constexpr std::string_view kWind = "окно данных, скорость ветра";
inline constexpr std::string_view kContactWires = "окно данных, контактные провода";
inline constexpr std::string_view kMessengers = "окно данных, несущие троса";
inline constexpr std::string_view kCommon = "окно данных, общие данные";
inline constexpr std::string_view kInsulators = "окно данных, изоляторы";
inline constexpr std::string_view kDeflection = "окно данных, прогиб опор при V м/с";
inline constexpr std::string_view kDrag =
    "окно данных, аэродинамический коэффицент лобового сопротивления";
inline constexpr std::string_view kPreliminary = "окно расчета, предварительный расчет";
inline constexpr std::string_view kWithMessenger = "окно расчета, определение Tarvik";
inline constexpr std::string_view kClearanceData = "окно расчета, проверка по габариту: данные";
inline constexpr std::string_view kClearanceCheck = "окно расчета, проверка по габариту: проверить";
}  // namespace places

// Every value field of both forms, the design-data form's first.
// clang-format off
inline constexpr std::array<Field, 43> kFields{{
    // control                   role                    initial  caption                                          caption control                     unit      symbol       place
    {form1::kWindCoefficient,      Role::DesignInput,       "1,15",  "Поправочный коэффициент ",                      form1::kWindCoefficientCaption,      "",       "k",          places::kWind},
    {form1::kWindRegion,           Role::DesignInput,       "1",     "Ветровой район",                                form1::kWindRegionCaption,           "",       "",           places::kWind},
    {form1::kWindSpeed,            Role::DesignInput,       "25",    "Скорость ветра,м/с",                            form1::kWindSpeedCaption,            "м/с",    "V",          places::kWind},
    {form1::kAllowedDeflection,    Role::DesignInput,       "0,5",   "bk доп, м",                                     form1::kAllowedDeflectionCaption,    "м",      "bk доп",     places::kWind},
    {form1::kTensionPercent,       Role::DesignInput,       "",      "Тв в % при tmin",                               form1::kTensionShareCaption,         "%",      "",           places::kWind},
    {form1::kContactHeight,        Role::DesignInput,       "",      "h, мм",                                         form1::kSizeCaption,                 "мм",     "dk",         places::kContactWires},
    {form1::kContactWeight,        Role::DesignInput,       "",      "m, кгс/м",                                      form1::kWeightCaption,               "кгс/м",  "gk",         places::kContactWires},
    {form1::kContactTension,       Role::DesignInput,       "",      "К/Т, кгс",                                      form1::kTensionCaption,              "кгс",    "K",          places::kContactWires,
     {}, form1::kSemiCompensated, "К/То, кгс"},
    {form1::kMessengerDiameter,    Role::DesignInput,       "",      "h, мм",                                         form1::kSizeCaption,                 "мм",     "dн",         places::kMessengers},
    {form1::kMessengerWeight,      Role::DesignInput,       "",      "m, кгс/м",                                      form1::kWeightCaption,               "кгс/м",  "gн",         places::kMessengers},
    {form1::kMessengerTension,     Role::DesignInput,       "",      "К/Т, кгс",                                      form1::kTensionCaption,              "кгс",    "T",          places::kMessengers,
     {}, form1::kSemiCompensated, "К/То, кгс"},
    {form1::kTensionInWind,        Role::DesignInput,       "0",     "",                                              form1::kWindTensionCaption,          "кгс/м",  "Тв",         places::kMessengers,
     {}, form1::kSemiCompensated, "Тв, кгс/м"},
    {form1::kRadius,               Role::DesignInput,       "0",     "R кривой, м",                                   form1::kRadiusCaption,               "м",      "R",          places::kCommon},
    {form1::kZigzag1,              Role::DesignInput,       "0,3",   "зигзаг, м",                                     form1::kZigzagFrame,                 "м",      "a1",         places::kCommon,
     ": левое поле"},
    {form1::kZigzag2,              Role::DesignInput,       "-0,3",  "зигзаг, м",                                     form1::kZigzagFrame,                 "м",      "a2",         places::kCommon,
     ": правое поле"},
    {form1::kContactWires,         Role::DesignInput,       "1",     "к-во проводов",                                 form1::kContactWiresCaption,         "",       "n",          places::kCommon},
    {form1::kStructuralHeight,     Role::DesignInput,       "1,8",   "конст.высота, м",                               form1::kStructuralHeightCaption,     "м",      "ho",         places::kCommon},
    {form1::kInsulatorHeight,      Role::DesignInput,       "0,16",  "hи, м",                                         form1::kInsulatorHeightCaption,      "м",      "hиз",        places::kInsulators},
    {form1::kContactDeflection,    Role::DesignInput,       "",      "к/провод, м",                                   form1::kContactDeflectionCaption,    "м",      "γк",         places::kDeflection},
    {form1::kMessengerDeflection,  Role::DesignInput,       "",      "н/трос, м",                                     form1::kMessengerDeflectionCaption,  "м",      "γн",         places::kDeflection},
    {form1::kContactDrag,          Role::DesignInput,       "",      "к/пр",                                          form1::kContactDragCaption,          "",       "Cx к/пр",    places::kDrag},
    {form1::kMessengerDrag,        Role::DesignInput,       "",      "н/тр",                                          form1::kMessengerDragCaption,        "",       "Cx н/тр",    places::kDrag},
    // Hidden stores between the catalogue handlers and the calculations.
    {form1::kTensionShare,         Role::DesignInput,       "0",     "Тв в % при tmin",                               {},                                  "",       "",           places::kWind},
    {form1::kContactWidth,        Role::DesignInput,      "Text19", "ширина сечения к/пр (заполняется выбором провода из каталога)",
                                                                                                   {},                            "мм",     "",          places::kContactWires},

    {form2::kContactLoad,          Role::Result,            "",      "ветровая нагрузка на к/пр, кгс/м",              "Form2.Label15",                     "кгс/м",  "pk",         places::kPreliminary},
    {form2::kSpanWithout,          Role::Result,            "",      "Tarvik без учета н/тр, м",                      "Form2.Label20",                     "м",      "l",          places::kPreliminary},
    {form2::kWeightLoad,           Role::Result,            "",      "нагрузка от веса подвески, кгс/м",              "Form2.Label25",                     "кгс/м",  "g",          places::kPreliminary},
    {form2::kMeanHeight,           Role::Result,            "",      "e ср, м",                                       "Form2.Label27",                     "м",      "eср",        places::kPreliminary},
    {form2::kMessengerLoad,        Role::Result,            "",      "ветровая нагрузка на н/трос, кгс/м",            "Form2.Label21",                     "кгс/м",  "pн",         places::kPreliminary},
    {form2::kResultingLoad,        Role::Result,            "",      "результирующая нагрузка на н/трос, кгс/м",      "Form2.Label26",                     "кгс/м",  "qн",         places::kWithMessenger},
    {form2::kEquivalentLoad,       Role::Result,            "",      "эквивалентная нагрузка с н/тросом, кгс/м",      "Form2.Label28",                     "кгс/м",  "pe",         places::kWithMessenger},
    {form2::kSpanWith,             Role::Result,            "",      "Tarvik, м",                                     "Form2.Label29",                     "м",      "Tarvik",     places::kWithMessenger,
     " (с учетом н/тр)"},
    {form2::kSpanWithoutShown,     Role::Result,            "",      "Tarvik без учета н/тр",                         "Form2.Label1",                      "м",      "Tarvik1",    places::kWithMessenger},
    {form2::kIceWall,              Role::CalculationInput,  "20",    "расчетная величина стенки гололеда, мм",        "Form2.Label2",                      "мм",     "bг",         places::kClearanceData},
    {form2::kDropperDistance,      Role::CalculationInput,  "10",    "расстояние от оси опоры до простой струны, м",  "Form2.Label6",                      "м",      "c",          places::kClearanceData},
    {form2::kAllowedRise,          Role::CalculationInput,  "",      "h1 доп, м",                                     "Form2.Label7",                      "м",      "h1доп",      places::kClearanceData},
    {form2::kMessengerIce,         Role::Result,            "",      "нагрузка от гололеда на н/тр, кгс/м",           "Form2.Label3",                      "кгс/м",  "gн",         places::kClearanceCheck},
    {form2::kContactIce,           Role::Result,            "",      "нагрузка от гололеда на к/пр, кгс/м",           "Form2.Label4",                      "кгс/м",  "gk",         places::kClearanceCheck},
    {form2::kTotalIce,             Role::Result,            "",      "полная нагрузка от гололеда, кгс/м",            "Form2.Label5",                      "кгс/м",  "g",          places::kClearanceCheck},
    {form2::kCoefficientA,         Role::Result,            "",      "коэф A",                                        "Form2.Label8",                      "",       "A",          places::kClearanceCheck},
    {form2::kCoefficientB,         Role::Result,            "",      "коэф B",                                        "Form2.Label9",                      "",       "B",          places::kClearanceCheck},
    {form2::kClearanceSpan,        Role::Result,            "",      "Tarvik, м",                                     "Form2.Label10",                     "м",      "Tarvik пр",  places::kClearanceCheck},
    {form2::kRecommendation,       Role::Result,            "",      "",                                              {},                                  "м",      "",           places::kClearanceCheck},
}};
// clang-format on

inline std::span<const Field> allFields() noexcept { return kFields; }

// The entry of a control, nullptr for a control that holds no value.
constexpr const Field* findField(ControlName control) noexcept {
    // A linear search over the 43 rows. The control names in them are unique, so the first match
    // is the only one.
    for (const Field& field : kFields) {
        // Compares the characters, so a name built at run time matches too. The address points
        // into kFields and stays valid for the whole run.
        if (field.control == control) return &field;
    }
    // Captions, buttons and options end here, so a caller must test the result unless the control
    // is known to hold a value.
    return nullptr;
}

// The entry of a value field, found while compiling.
consteval const Field& fieldOf(ControlName control) { return *findField(control); }

// For the forms' tables of controls, which name a value field and its caption by the
// constants above: the control's name inside its form, its initial text, its caption.
constexpr const char* ownNameOf(ControlName control) { return ownName(control).data(); }
// For controls with an entry in kFields only: the result of findField is used without a test, and
// a call evaluated while compiling is rejected for a name not in the table.
constexpr const char* initialTextOf(ControlName control) {
    // The pointer is a complete C string because each initial text in the table is a literal; a
    // view cut out of a longer text would run on past its end.
    return findField(control)->initialText.data();
}
// Gives the ordinary caption even while the alternative one is on show; an empty caption, as Тв
// has, gives an empty string and not a null pointer.
constexpr const char* captionOf(ControlName control) { return findField(control)->caption.data(); }
// Returns a view and not a pointer: most fields leave this member at its default, whose data() is
// null. A caller can test it with empty().
constexpr std::string_view alternativeCaptionOf(ControlName control) {
    return findField(control)->alternativeCaption;
}

}  // namespace fields
