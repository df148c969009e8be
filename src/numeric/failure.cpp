// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/failure.h"

#include <string_view>
#include <utility>

namespace numeric {
namespace {

// Builds failure values and their Russian wording. The static factories choose the kind and the
// error and hand them to one private constructor, which stores the parts and then composes the
// message from them. A number beyond the Currency range is still a conversion failure, told apart
// only by its error, and that selects its wording. An empty subject is left out of the text.
bool isBlank(std::string_view text) {
    // An empty text also finds nothing and so counts as blank; a line break does not.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string conversionMessage(const std::string& field, const std::string& text, bool outOfRange) {
    if (outOfRange) {
        return field.empty()
                   ? "число \"" + text + "\" вне допустимого диапазона"
                   : "в поле «" + field + "» число вне допустимого диапазона: \"" + text + "\"";
    }
    if (field.empty()) {
        return isBlank(text) ? std::string("число не задано")
                             : "текст \"" + text + "\" не является числом";
    }
    return isBlank(text) ? "поле «" + field + "» не заполнено"
                         : "в поле «" + field + "» нет числа: \"" + text + "\"";
}

std::string arithmeticMessage(ArithmeticError error, const std::string& operation) {
    std::string message = std::string("ошибка вычисления: ") + describe(error);
    // CurrencyRange with "сложение" gives "ошибка вычисления: число вне допустимого диапазона
    // (сложение)".
    if (!operation.empty()) message += " (" + operation + ")";
    return message;
}

}  // namespace

Failure::Failure(FailureKind kind, ArithmeticError error, std::string subject, std::string text)
    : kind_(kind), error_(error), subject_(std::move(subject)), text_(std::move(text)) {
    // message() reads the members, so it must run after the initialiser list; what() then only
    // returns a pointer into what_, which lives as long as this object.
    what_ = message();
}

Failure Failure::conversion(std::string text, std::string field) {
    // The error is meaningless for a conversion; InvalidOperation is only a filler.
    return Failure(FailureKind::Conversion, ArithmeticError::InvalidOperation, std::move(field),
                   std::move(text));
}

Failure Failure::outOfRange(std::string text, std::string field) {
    // The kind stays Conversion so that inField can still name the field.
    return Failure(FailureKind::Conversion, ArithmeticError::CurrencyRange, std::move(field),
                   std::move(text));
}

Failure Failure::arithmetic(ArithmeticError error, std::string operation) {
    return Failure(FailureKind::Arithmetic, error, std::move(operation), {});
}

Failure Failure::inField(std::string field) const {
    if (kind_ != FailureKind::Conversion) return *this;
    // Constructing anew recomposes what_ with the field; passing error_ on keeps an out-of-range
    // failure out of range.
    return Failure(kind_, error_, std::move(field), text_);
}

std::string Failure::message() const {
    return kind_ == FailureKind::Conversion ? conversionMessage(subject_, text_, outOfRange())
                                            : arithmeticMessage(error_, subject_);
}

const char* describe(ArithmeticError error) noexcept {
    switch (error) {
        case ArithmeticError::DivisionByZero:
            return "деление на ноль";
        case ArithmeticError::NegativeBase:
            return "дробная степень отрицательного числа";
        case ArithmeticError::NonPositiveLogarithm:
            return "логарифм неположительного числа";
        case ArithmeticError::Overflow:
            return "переполнение";
        case ArithmeticError::InvalidOperation:
            return "недопустимая операция";
        case ArithmeticError::CurrencyRange:
            return "число вне допустимого диапазона";
    }
    // Reached only by a value outside the enumerators.
    return "неизвестная ошибка";
}

}  // namespace numeric
