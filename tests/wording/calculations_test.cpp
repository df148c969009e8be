// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/calculations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/map_reader.h"

namespace {

using numeric::ArithmeticError;
using numeric::Failure;

// Forty characters of Cyrillic, each two bytes of UTF-8, and a forty-first.
const std::string kForty = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяабвгдеж";
// In UTF-8 this is 82 bytes against the 80 of kForty. The rows that use the two strings expect
// kForty to come back whole and this one to come back as kForty followed by "…". A limit counted
// in bytes would fail both rows, since forty bytes hold only twenty of these letters.
const std::string kFortyOne = kForty + "з";

// One row of the table below. The rows fill it by position, so a field that is added or moved here
// has to be added or moved in every row as well.
struct WordingCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so
    // GoogleTest needs it to be unique among the rows and made of ASCII letters, digits and
    // underscores.
    const char* name;
    // Holds either a Failure or a fields::Missing value. The kind decides how many of the checks
    // in the test body apply to the row.
    fields::Notice notice;
    bool semiCompensated;  // "пол" selected, "комп" otherwise
    // For a Failure, noticeText and failureText must both give exactly this text, so one
    // expectation covers the two functions.
    std::string full;
    // Rows with a fields::Missing notice leave it empty, and there it is not compared with
    // anything.
    std::string brief;  // the cell of a table, for a failure
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of WordingCase. Without it a failing row would be reported as a dump of the struct's bytes
// instead of its name.
void PrintTo(const WordingCase& row, std::ostream* out) { *out << row.name; }

// Builds the form state a wording is looked up against, with just one option selected. The choice
// can change a field's caption: a failure in Form1.Text6 names the field «К/Т, кгс» with
// Form1.Option11 and «К/То, кгс» with Form1.Option12.
fields::MapReader formsWith(bool semiCompensated) {
    fields::MapReader forms;
    forms.selectedOptions = {semiCompensated ? "Form1.Option12" : "Form1.Option11"};
    return forms;
}

// Adds nothing to the base class. It gives TEST_P and the instantiation below a common suite name
// and fixes the parameter type.
class Wording : public testing::TestWithParam<WordingCase> {};

// Runs once for each row. The checks are EXPECT rather than ASSERT, so a wrong full text doesn't
// hide the result for the brief one.
TEST_P(Wording, GivesTheSpecifiedText) {
    const WordingCase& row = GetParam();
    const fields::MapReader forms = formsWith(row.semiCompensated);
    EXPECT_EQ(wording::noticeText(row.notice, forms), row.full);
    // std::get_if gives null when the notice holds the other alternative, so a fields::Missing row
    // ends after the noticeText check.
    if (const auto* failure = std::get_if<Failure>(&row.notice)) {
        EXPECT_EQ(wording::failureText(*failure, forms), row.full);
        // The brief text names the field or the arithmetic error and drops the rest. For "6x0" in
        // Form1.Text7 the full text goes on with the window, the group and the quoted input, while
        // the brief one stops after «R кривой, м».
        EXPECT_EQ(wording::shortFailureText(*failure, forms), row.brief);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Wording, testing::Values(
    WordingCase{"NoNumber", Failure::conversion("6x0", "Form1.Text7"), false,
                "Не число в поле «R кривой, м» (окно данных, общие данные): \"6x0\"",
                "Не число в поле «R кривой, м»"},
    WordingCase{"Empty", Failure::conversion("", "Form1.Text1"), false,
                "Поле «h, мм» (окно данных, контактные провода) не заполнено",
                "Поле «h, мм» не заполнено"},
    WordingCase{"BlankIsEmpty", Failure::conversion(" \t", "Form2.Text22"), false,
                "Поле «Tarvik, м (с учетом н/тр)» (окно расчета, определение Tarvik) не заполнено",
                "Поле «Tarvik, м (с учетом н/тр)» не заполнено"},
    WordingCase{"OutOfRange", Failure::outOfRange("1E+300", "Form1.Text6"), false,
                "Число вне допустимого диапазона в поле «К/Т, кгс» (окно данных, несущие троса): "
                "\"1E+300\"",
                "Число вне допустимого диапазона в поле «К/Т, кгс»"},
    WordingCase{"CaptionWithSemiCompensated", Failure::conversion("x", "Form1.Text6"), true,
                "Не число в поле «К/То, кгс» (окно данных, несущие троса): \"x\"",
                "Не число в поле «К/То, кгс»"},
    WordingCase{"EmptyCaptionTakesTheOtherOne", Failure::conversion("1,5,", "Form1.Text14"), false,
                "Не число в поле «Тв, кгс/м» (окно данных, несущие троса): \"1,5,\"",
                "Не число в поле «Тв, кгс/м»"},
    WordingCase{"QualifiedCaption", Failure::conversion("a", "Form1.Text16"), false,
                "Не число в поле «зигзаг, м: правое поле» (окно данных, общие данные): \"a\"",
                "Не число в поле «зигзаг, м: правое поле»"},
    WordingCase{"TrailingBlankOfCaptionDropped", Failure::conversion("k", "Form1.Combo1"), false,
                "Не число в поле «Поправочный коэффициент» (окно данных, скорость ветра): \"k\"",
                "Не число в поле «Поправочный коэффициент»"},
    WordingCase{"ControlWithoutEntry", Failure::conversion("x", "Form9.Text1"), false,
                "Не число в поле «Form9.Text1»: \"x\"",
                "Не число в поле «Form9.Text1»"},
    WordingCase{"FortyCharactersStay", Failure::conversion(kForty, "Form1.V"), false,
                ("Не число в поле «Скорость ветра,м/с» (окно данных, скорость ветра): \"" + kForty +
                 "\""),
                "Не число в поле «Скорость ветра,м/с»"},
    WordingCase{"FortyFirstCharacterCut", Failure::conversion(kFortyOne, "Form1.V"), false,
                ("Не число в поле «Скорость ветра,м/с» (окно данных, скорость ветра): \"" + kForty +
                 "…\""),
                "Не число в поле «Скорость ветра,м/с»"},
    WordingCase{"DivisionByZero",
                Failure::arithmetic(ArithmeticError::DivisionByZero, "K/R (радиус кривой)"), false,
                "Ошибка вычисления: деление на ноль при вычислении K/R (радиус кривой)",
                "деление на ноль"},
    WordingCase{"NegativeBaseIsARoot",
                Failure::arithmetic(ArithmeticError::NegativeBase, "(A^2×0,25 + B)^0,5 (коэф A и B)"),
                false,
                "Ошибка вычисления: отрицательное значение под корнем при вычислении "
                "(A^2×0,25 + B)^0,5 (коэф A и B)",
                "отрицательное значение под корнем"},
    WordingCase{"NonPositiveLogarithm",
                Failure::arithmetic(ArithmeticError::NonPositiveLogarithm, "логарифм"), false,
                "Ошибка вычисления: логарифм неположительного числа при вычислении логарифм",
                "логарифм неположительного числа"},
    WordingCase{"Overflow", Failure::arithmetic(ArithmeticError::Overflow, "умножение"), false,
                "Ошибка вычисления: переполнение при вычислении умножение",
                "переполнение"},
    WordingCase{"InvalidOperation",
                Failure::arithmetic(ArithmeticError::InvalidOperation, "сложение"), false,
                "Ошибка вычисления: недопустимая операция при вычислении сложение",
                "недопустимая операция"},
    WordingCase{"CurrencyRange",
                Failure::arithmetic(ArithmeticError::CurrencyRange, "l (пролет без учета н/тр)"),
                false,
                "Ошибка вычисления: число вне допустимого диапазона при вычислении "
                "l (пролет без учета н/тр)",
                "число вне допустимого диапазона"},
    WordingCase{"DesignValueMissing", fields::Missing::DesignValue, false,
                "не установленно одно из значений", ""},
    WordingCase{"PreliminaryResultsMissing", fields::Missing::PreliminaryResults, false,
                "не установленны значения", ""}),
    [](const testing::TestParamInfo<WordingCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
