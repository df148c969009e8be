// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/calculations.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "wording/wording.h"

namespace wording {

namespace {

using numeric::ArithmeticError;

struct ErrorWording {
    ArithmeticError error;
    std::string_view text;
};

// Every fractional power in the calculations is a square root, so a negative base is
// said the way the user knows it.
// clang-format off
constexpr std::array kErrorWordings{
    ErrorWording{ArithmeticError::DivisionByZero,       "деление на ноль"},
    ErrorWording{ArithmeticError::NegativeBase,         "отрицательное значение под корнем"},
    ErrorWording{ArithmeticError::NonPositiveLogarithm, "логарифм неположительного числа"},
    ErrorWording{ArithmeticError::Overflow,             "переполнение"},
    ErrorWording{ArithmeticError::InvalidOperation,     "недопустимая операция"},
    ErrorWording{ArithmeticError::CurrencyRange,        "число вне допустимого диапазона"},
};

struct MissingWording {
    fields::Missing missing;
    std::string_view text;
};

// The spelling is the original program's.
constexpr std::array kMissingWordings{
    MissingWording{fields::Missing::DesignValue,        "не установленно одно из значений"},
    MissingWording{fields::Missing::PreliminaryResults, "не установленны значения"},
};
// clang-format on

std::string errorText(ArithmeticError error) {
    return std::string(std::ranges::find(kErrorWordings, error, &ErrorWording::error)->text);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string conversionText(const numeric::Failure& failure, const fields::Reader& forms,
                           Detail detail) {
    const std::string field = fieldName(failure.subject(), forms, detail);
    const std::string_view text = failure.text();
    if (isBlank(text)) return "Поле " + field + " не заполнено";
    const std::string quoted = detail == Detail::Short ? "" : ": \"" + echo(text) + "\"";
    if (failure.outOfRange()) return "Число вне допустимого диапазона в поле " + field + quoted;
    return "Не число в поле " + field + quoted;
}

}  // namespace

std::string failureText(const numeric::Failure& failure, const fields::Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Conversion)
        return conversionText(failure, forms, Detail::Full);
    return "Ошибка вычисления: " + errorText(failure.error()) + " при вычислении " +
           failure.subject();
}

std::string shortFailureText(const numeric::Failure& failure, const fields::Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Conversion)
        return conversionText(failure, forms, Detail::Short);
    return errorText(failure.error());
}

std::string noticeText(const fields::Notice& notice, const fields::Reader& forms) {
    if (const auto* failure = std::get_if<numeric::Failure>(&notice))
        return failureText(*failure, forms);
    const fields::Missing missing = std::get<fields::Missing>(notice);
    return std::string(
        std::ranges::find(kMissingWordings, missing, &MissingWording::missing)->text);
}

}  // namespace wording
