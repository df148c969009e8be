// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/calculations.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "wording/wording.h"

namespace wording {

namespace {

using numeric::ArithmeticError;

// Every fractional power in the calculations is a square root, so a negative base is
// said the way the user knows it.
// clang-format off
constexpr std::array<Words<ArithmeticError>, 6> kErrorWordings{{
    {ArithmeticError::DivisionByZero,       "деление на ноль"},
    {ArithmeticError::NegativeBase,         "отрицательное значение под корнем"},
    {ArithmeticError::NonPositiveLogarithm, "логарифм неположительного числа"},
    {ArithmeticError::Overflow,             "переполнение"},
    {ArithmeticError::InvalidOperation,     "недопустимая операция"},
    {ArithmeticError::CurrencyRange,        "число вне допустимого диапазона"},
}};

// The spelling is the original program's.
constexpr std::array<Words<fields::Missing>, 2> kMissingWordings{{
    {fields::Missing::DesignValue,        "не установленно одно из значений"},
    {fields::Missing::PreliminaryResults, "не установленны значения"},
}};
// clang-format on

std::string errorText(ArithmeticError error) { return std::string(wordsOf(kErrorWordings, error)); }

// Empty text counts as blank too: find_first_not_of returns npos both for an empty string and for
// one made only of these four characters.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The checks run in a fixed order: blank text first, then a number beyond the range, then anything
// else as not a number. For text "12a" in full detail the message ends with `: "12a"`, while the
// short form ends at the field's caption.
std::string conversionText(const numeric::Failure& failure, const fields::Reader& forms,
                           Detail detail) {
    const std::string field = fieldName(failure.subject(), forms, detail);
    const std::string_view text = failure.text();
    if (isBlank(text)) return "Поле " + field + " не заполнено";
    // Echoed only after the blank check, so the quotes never enclose nothing but blanks. The short
    // form, meant for a table cell, drops the text along with its colon.
    const std::string quoted = detail == Detail::Short ? "" : ": \"" + echo(text) + "\"";
    if (failure.outOfRange()) return "Число вне допустимого диапазона в поле " + field + quoted;
    return "Не число в поле " + field + quoted;
}

}  // namespace

// The subject of a failure has two meanings, told apart by its kind. For a conversion it is the
// name of a control, which fieldName turns into a caption; for a failed step it is already the
// words for what was being computed and is appended unchanged.
std::string failureText(const numeric::Failure& failure, const fields::Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Conversion)
        return conversionText(failure, forms, Detail::Full);
    return "Ошибка вычисления: " + errorText(failure.error()) + " при вычислении " +
           failure.subject();
}

// A failed step loses its subject here, so two different steps that both divide by zero read the
// same.
std::string shortFailureText(const numeric::Failure& failure, const fields::Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Conversion)
        return conversionText(failure, forms, Detail::Short);
    return errorText(failure.error());
}

// The failure is tried first; std::get then takes the other alternative and would throw if the
// notice held neither.
std::string noticeText(const fields::Notice& notice, const fields::Reader& forms) {
    if (const auto* failure = std::get_if<numeric::Failure>(&notice))
        return failureText(*failure, forms);
    return std::string(wordsOf(kMissingWordings, std::get<fields::Missing>(notice)));
}

}  // namespace wording
