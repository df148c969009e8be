/*
 * Gives a form control's name the words a user sees beside it and the part of the window it stands
 * in. The texts sit in one constexpr table, each row holding a control name, a caption and a
 * group, and findCaption searches it from the top. The group is needed to tell fields apart: "h,
 * мм" is the caption of both Form1.Text1 and Form1.Text4, and only the contact wire and messenger
 * groups distinguish them. Nothing is allocated or changed at run time.
 */
#include "span/captions.h"

#include <algorithm>
#include <array>

namespace span {

namespace {

// The groups are named once and shared by their rows, so a rewording reaches all fields of a group
// together. Being views of string literals, they stay valid for the whole run.
constexpr std::string_view kWind = "окно данных, скорость ветра";
constexpr std::string_view kContactWires = "окно данных, контактные провода";
constexpr std::string_view kMessengers = "окно данных, несущие троса";
constexpr std::string_view kCommon = "окно данных, общие данные";
constexpr std::string_view kInsulators = "окно данных, изоляторы";
constexpr std::string_view kDeflection = "окно данных, прогиб опор при V м/с";
constexpr std::string_view kDrag =
    "окно данных, аэродинамический коэффицент лобового сопротивления";
// From here on the groups belong to the calculation window and are used by the Form2 rows; those
// above belong to the data window and the Form1 rows.
constexpr std::string_view kPreliminary = "окно расчета, предварительный расчет";
constexpr std::string_view kWithMessenger = "окно расчета, определение Tarvik";
constexpr std::string_view kClearanceData = "окно расчета, проверка по габариту: данные";
constexpr std::string_view kClearanceCheck = "окно расчета, проверка по габариту: проверить";

// clang-format off
constexpr std::array<FieldCaption, 31> kCaptions{{
    {"Form1.V",      "Скорость ветра,м/с",                             kWind},
    {"Form1.Text12", "bk доп, м",                                      kWind},
    {"Form1.Text1",  "h, мм",                                          kContactWires},
    {"Form1.Text2",  "m, кгс/м",                                       kContactWires},
    {"Form1.Text3",  "К/Т, кгс",                                       kContactWires},
    {"Form1.Text19", "ширина сечения к/пр (заполняется выбором провода из каталога)",
                                                                       kContactWires},
    {"Form1.Text4",  "h, мм",                                          kMessengers},
    {"Form1.Text5",  "m, кгс/м",                                       kMessengers},
    {"Form1.Text6",  "К/Т, кгс",                                       kMessengers},
    {"Form1.Text14", "Тв, кгс/м",                                      kMessengers},
    {"Form1.Text7",  "R кривой, м",                                    kCommon},
    {"Form1.Text11", "зигзаг, м: левое поле",                          kCommon},
    {"Form1.Text16", "зигзаг, м: правое поле",                         kCommon},
    {"Form1.Combo3", "к-во проводов",                                  kCommon},
    {"Form1.Combo4", "конст.высота, м",                                kCommon},
    {"Form1.Text8",  "hи, м",                                          kInsulators},
    {"Form1.Text9",  "к/провод, м",                                    kDeflection},
    {"Form1.Text10", "н/трос, м",                                      kDeflection},
    {"Form1.Text15", "к/пр",                                           kDrag},
    {"Form1.Text13", "н/тр",                                           kDrag},
    {"Form2.Text13", "ветровая нагрузка на к/пр, кгс/м",               kPreliminary},
    {"Form2.Text14", "Tarvik без учета н/тр, м",                       kPreliminary},
    {"Form2.Text17", "ветровая нагрузка на н/трос, кгс/м",             kPreliminary},
    {"Form2.Text18", "нагрузка от веса подвески, кгс/м",               kPreliminary},
    {"Form2.Text19", "e ср, м",                                        kPreliminary},
    {"Form2.Text22", "Tarvik, м (с учетом н/тр)",                      kWithMessenger},
    {"Form2.Text2",  "расчетная величина стенки гололеда, мм",         kClearanceData},
    {"Form2.Text6",  "расстояние от оси опоры до простой струны, м",   kClearanceData},
    {"Form2.Text7",  "h1 доп, м",                                      kClearanceData},
    {"Form2.Text8",  "коэф A",                                         kClearanceCheck},
    {"Form2.Text9",  "коэф B",                                         kClearanceCheck},
}};
// clang-format on

}  // namespace

// Compares whole names, case included: "Form1.Text1" passes over the earlier row "Form1.Text12"
// and finds the third. The pointer leads into the static table, so it stays valid and the caller
// must not delete it.
const FieldCaption* findCaption(std::string_view control) noexcept {
    const auto found = std::ranges::find(kCaptions, control, &FieldCaption::control);
    // A control without a row, such as "Form2.Text1", gives null, which callers have to test for
    // before using the caption.
    return found == kCaptions.end() ? nullptr : &*found;
}

}  // namespace span
