// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/window/failure_message.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text/cut.h"

namespace calculator {
namespace {

// Words an evaluator failure for a message box. failureMessage looks up the failure's code and
// procedure in two constant tables; the first gives the number and description, the second the
// title. An operand, if there is one, is added last, cut to kEchoedCharacters. The tables hold
// UTF-8, which toQString converts on the way out.
struct CodeWording {
    FailureCode code;
    int number;
    std::string_view description;
};

// Keep FAILURES.md in step with this table.
// clang-format off
constexpr CodeWording kCodes[] = {
    {FailureCode::NotANumber,           1, "Операнд не является числом"},
    {FailureCode::DivisionByZero,       2, "Деление на ноль"},
    {FailureCode::Overflow,             3, "Переполнение"},
    {FailureCode::NonPositiveLogarithm, 4, "Логарифм неположительного числа"},
    {FailureCode::NegativeBase,         5, "Дробная степень отрицательного числа"},
    {FailureCode::InvalidOperation,     6, "Недопустимая операция"},
    {FailureCode::ResultStackFull,      7, "Стек результатов переполнен: более 201 значения"},
    {FailureCode::NestingTooDeep,       8, "Выражение вложено глубже 1000 уровней"},
    {FailureCode::OutOfMemory,          9, "Недостаточно памяти"},
};
// clang-format on

struct ProcedureName {
    Procedure procedure;
    std::string_view name;
};

// clang-format off
constexpr ProcedureName kProcedures[] = {
    {Procedure::ConvertToPostfix, "ConvertToPostfix"},
    {Procedure::ParseFactor,      "ParseFactor"},
    {Procedure::Evaluate,         "Evaluate"},
    {Procedure::PushResult,       "PushResult"},
};
// clang-format on

// A message echoes this many characters of an operand at most, then "…".
constexpr std::size_t kEchoedCharacters = 40;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString echoed(const std::string& operand) {
    return toQString(text::cut(operand, kEchoedCharacters));
}

}  // namespace

FailureMessage failureMessage(const EvaluatorFailure& failure) {
    // Each code and procedure that can arrive needs its row in the tables: the rows found are used
    // below without a test for the end.
    const auto code = std::ranges::find(kCodes, failure.code, &CodeWording::code);
    const auto procedure =
        std::ranges::find(kProcedures, failure.procedure, &ProcedureName::procedure);
    // The first arg fills %1 and the second %2, so DivisionByZero gives "Error: 2. Деление на
    // ноль".
    QString text =
        QStringLiteral("Error: %1. %2").arg(code->number).arg(toQString(code->description));
    // The operand gets a template of its own and is joined last, so a "%1" typed in it is never
    // taken for a placeholder.
    if (!failure.operand.empty()) text += QStringLiteral(": «%1»").arg(echoed(failure.operand));
    return {toQString(procedure->name), text};
}

}  // namespace calculator
