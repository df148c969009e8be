#include "fields/field_table.h"

#include <algorithm>
#include <array>

namespace fields {

namespace {

using enum Role;

constexpr std::string_view kWind = "окно данных, скорость ветра";
constexpr std::string_view kContactWires = "окно данных, контактные провода";
constexpr std::string_view kMessengers = "окно данных, несущие троса";
constexpr std::string_view kCommon = "окно данных, общие данные";
constexpr std::string_view kInsulators = "окно данных, изоляторы";
constexpr std::string_view kDeflection = "окно данных, прогиб опор при V м/с";
constexpr std::string_view kDrag =
    "окно данных, аэродинамический коэффицент лобового сопротивления";
constexpr std::string_view kPreliminary = "окно расчета, предварительный расчет";
constexpr std::string_view kWithMessenger = "окно расчета, определение Tarvik";
constexpr std::string_view kClearanceData = "окно расчета, проверка по габариту: данные";
constexpr std::string_view kClearanceCheck = "окно расчета, проверка по габариту: проверить";

namespace f1 = form1;
namespace f2 = form2;

// clang-format off
constexpr std::array<Field, 43> kFields{{
    // control                  role              initial   caption                                 caption control                unit      symbol       place
    {f1::kWindCoefficient,     DesignInput,      "1,15",   "Поправочный коэффициент ",             f1::kWindCoefficientCaption,   "",       "k",         kWind},
    {f1::kWindRegion,          DesignInput,      "1",      "Ветровой район",                       f1::kWindRegionCaption,        "",       "",          kWind},
    {f1::kWindSpeed,           DesignInput,      "25",     "Скорость ветра,м/с",                   f1::kWindSpeedCaption,         "м/с",    "V",         kWind},
    {f1::kAllowedDeflection,   DesignInput,      "0,5",    "bk доп, м",                            f1::kAllowedDeflectionCaption, "м",      "bk доп",    kWind},
    {f1::kTensionPercent,      DesignInput,      "",       "Тв в % при tmin",                      f1::kTensionShareCaption,      "%",      "",          kWind},
    {f1::kContactHeight,       DesignInput,      "",       "h, мм",                                f1::kSizeCaption,              "мм",     "dk",        kContactWires},
    {f1::kContactWeight,       DesignInput,      "",       "m, кгс/м",                             f1::kWeightCaption,            "кгс/м",  "gk",        kContactWires},
    {f1::kContactTension,      DesignInput,      "",       "К/Т, кгс",                             f1::kTensionCaption,           "кгс",    "K",         kContactWires,
     {}, f1::kSemiCompensated, "К/То, кгс"},
    {f1::kMessengerDiameter,   DesignInput,      "",       "h, мм",                                f1::kSizeCaption,              "мм",     "dн",        kMessengers},
    {f1::kMessengerWeight,     DesignInput,      "",       "m, кгс/м",                             f1::kWeightCaption,            "кгс/м",  "gн",        kMessengers},
    {f1::kMessengerTension,    DesignInput,      "",       "К/Т, кгс",                             f1::kTensionCaption,           "кгс",    "T",         kMessengers,
     {}, f1::kSemiCompensated, "К/То, кгс"},
    {f1::kTensionInWind,       DesignInput,      "0",      "",                                     f1::kWindTensionCaption,       "кгс/м",  "Тв",        kMessengers,
     {}, f1::kSemiCompensated, "Тв, кгс/м"},
    {f1::kRadius,              DesignInput,      "0",      "R кривой, м",                          f1::kRadiusCaption,            "м",      "R",         kCommon},
    {f1::kZigzag1,             DesignInput,      "0,3",    "зигзаг, м",                            f1::kZigzagFrame,              "м",      "a1",        kCommon,
     ": левое поле"},
    {f1::kZigzag2,             DesignInput,      "-0,3",   "зигзаг, м",                            f1::kZigzagFrame,              "м",      "a2",        kCommon,
     ": правое поле"},
    {f1::kContactWires,        DesignInput,      "1",      "к-во проводов",                        f1::kContactWiresCaption,      "",       "n",         kCommon},
    {f1::kStructuralHeight,    DesignInput,      "1,8",    "конст.высота, м",                      f1::kStructuralHeightCaption,  "м",      "ho",        kCommon},
    {f1::kInsulatorHeight,     DesignInput,      "0,16",   "hи, м",                                f1::kInsulatorHeightCaption,   "м",      "hиз",       kInsulators},
    {f1::kContactDeflection,   DesignInput,      "",       "к/провод, м",                          f1::kContactDeflectionCaption, "м",      "γк",        kDeflection},
    {f1::kMessengerDeflection, DesignInput,      "",       "н/трос, м",                            f1::kMessengerDeflectionCaption, "м",    "γн",        kDeflection},
    {f1::kContactDrag,         DesignInput,      "",       "к/пр",                                 f1::kContactDragCaption,       "",       "Cx к/пр",   kDrag},
    {f1::kMessengerDrag,       DesignInput,      "",       "н/тр",                                 f1::kMessengerDragCaption,     "",       "Cx н/тр",   kDrag},
    // Hidden stores between the catalogue handlers and the calculations.
    {f1::kTensionShare,        DesignInput,      "0",      "Тв в % при tmin",                      {},                            "",       "",          kWind},
    {f1::kContactWidth,        DesignInput,      "Text19", "ширина сечения к/пр (заполняется выбором провода из каталога)",
                                                                                                   {},                            "мм",     "",          kContactWires},

    {f2::kContactLoad,         Result,           "",       "ветровая нагрузка на к/пр, кгс/м",     "Form2.Label15",               "кгс/м",  "pk",        kPreliminary},
    {f2::kSpanWithout,         Result,           "",       "Tarvik без учета н/тр, м",             "Form2.Label20",               "м",      "l",         kPreliminary},
    {f2::kWeightLoad,          Result,           "",       "нагрузка от веса подвески, кгс/м",     "Form2.Label25",               "кгс/м",  "g",         kPreliminary},
    {f2::kMeanHeight,          Result,           "",       "e ср, м",                              "Form2.Label27",               "м",      "eср",       kPreliminary},
    {f2::kMessengerLoad,       Result,           "",       "ветровая нагрузка на н/трос, кгс/м",   "Form2.Label21",               "кгс/м",  "pн",        kPreliminary},
    {f2::kResultingLoad,       Result,           "",       "результирующая нагрузка на н/трос, кгс/м", "Form2.Label26",           "кгс/м",  "qн",        kWithMessenger},
    {f2::kEquivalentLoad,      Result,           "",       "эквивалентная нагрузка с н/тросом, кгс/м", "Form2.Label28",           "кгс/м",  "pe",        kWithMessenger},
    {f2::kSpanWith,            Result,           "",       "Tarvik, м",                            "Form2.Label29",               "м",      "Tarvik",    kWithMessenger,
     " (с учетом н/тр)"},
    {f2::kSpanWithoutShown,    Result,           "",       "Tarvik без учета н/тр",                "Form2.Label1",                "м",      "Tarvik1",   kWithMessenger},
    {f2::kIceWall,             CalculationInput, "20",     "расчетная величина стенки гололеда, мм", "Form2.Label2",              "мм",     "bг",        kClearanceData},
    {f2::kDropperDistance,     CalculationInput, "10",     "расстояние от оси опоры до простой струны, м", "Form2.Label6",        "м",      "c",         kClearanceData},
    {f2::kAllowedRise,         CalculationInput, "",       "h1 доп, м",                            "Form2.Label7",                "м",      "h1доп",     kClearanceData},
    {f2::kMessengerIce,        Result,           "",       "нагрузка от гололеда на н/тр, кгс/м",  "Form2.Label3",                "кгс/м",  "gн",        kClearanceCheck},
    {f2::kContactIce,          Result,           "",       "нагрузка от гололеда на к/пр, кгс/м",  "Form2.Label4",                "кгс/м",  "gk",        kClearanceCheck},
    {f2::kTotalIce,            Result,           "",       "полная нагрузка от гололеда, кгс/м",   "Form2.Label5",                "кгс/м",  "g",         kClearanceCheck},
    {f2::kCoefficientA,        Result,           "",       "коэф A",                               "Form2.Label8",                "",       "A",         kClearanceCheck},
    {f2::kCoefficientB,        Result,           "",       "коэф B",                               "Form2.Label9",                "",       "B",         kClearanceCheck},
    {f2::kClearanceSpan,       Result,           "",       "Tarvik, м",                            "Form2.Label10",               "м",      "Tarvik пр", kClearanceCheck},
    {f2::kRecommendation,      Result,           "",       "",                                     {},                            "м",      "",          kClearanceCheck},
}};
// clang-format on

}  // namespace

std::span<const Field> allFields() noexcept { return kFields; }

const Field* findField(ControlName control) noexcept {
    const auto found = std::ranges::find(kFields, control, &Field::control);
    return found == kFields.end() ? nullptr : &*found;
}

std::string captionNow(const Field& field, const Reader& forms) {
    const bool alternative =
        !field.alternativeOption.empty() && forms.selected(field.alternativeOption);
    std::string_view caption = alternative ? field.alternativeCaption : field.caption;
    if (caption.empty()) caption = field.alternativeCaption;
    caption = caption.substr(0, caption.find_last_not_of(' ') + 1);
    return std::string(caption) + std::string(field.qualifier);
}

}  // namespace fields
