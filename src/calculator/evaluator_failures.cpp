#include "calculator/evaluator_failures.h"

#include <algorithm>
#include <string_view>

#include "numeric/failure.h"

namespace calculator {
namespace {

struct FailureEntry {
    EvaluatorFailure failure;
    int number;
    std::string_view description;
};

// Keep FAILURES.md in step with this table.
// clang-format off
constexpr FailureEntry kFailures[] = {
    {EvaluatorFailure::NotANumber,           1, "Операнд не является числом"},
    {EvaluatorFailure::DivisionByZero,       2, "Деление на ноль"},
    {EvaluatorFailure::Overflow,             3, "Переполнение"},
    {EvaluatorFailure::NonPositiveLogarithm, 4, "Логарифм неположительного числа"},
    {EvaluatorFailure::NegativeBase,         5, "Дробная степень отрицательного числа"},
    {EvaluatorFailure::InvalidOperation,     6, "Недопустимая операция"},
    {EvaluatorFailure::ResultStackFull,      7, "Стек результатов переполнен: более 201 значения"},
    {EvaluatorFailure::NestingTooDeep,       8, "Выражение вложено глубже 1000 уровней"},
    {EvaluatorFailure::OutOfMemory,          9, "Недостаточно памяти"},
};
// clang-format on

}  // namespace

std::string failureText(EvaluatorFailure failure) {
    const auto entry = std::ranges::find(kFailures, failure, &FailureEntry::failure);
    return "Error: " + std::to_string(entry->number) + ". " + std::string(entry->description);
}

EvaluatorFailure fromNumeric(const numeric::Failure& failure) noexcept {
    if (failure.kind() == numeric::FailureKind::Conversion) return EvaluatorFailure::NotANumber;
    switch (failure.error()) {
        case numeric::ArithmeticError::DivisionByZero:
            return EvaluatorFailure::DivisionByZero;
        case numeric::ArithmeticError::NegativeBase:
            return EvaluatorFailure::NegativeBase;
        case numeric::ArithmeticError::NonPositiveLogarithm:
            return EvaluatorFailure::NonPositiveLogarithm;
        case numeric::ArithmeticError::InvalidOperation:
            return EvaluatorFailure::InvalidOperation;
        case numeric::ArithmeticError::Overflow:
        case numeric::ArithmeticError::CurrencyRange:
            return EvaluatorFailure::Overflow;
    }
    return EvaluatorFailure::InvalidOperation;
}

}  // namespace calculator
