#pragma once

#include <string>

namespace numeric {
class Failure;
}

namespace calculator {

// Every kind of failure the evaluator reports, each with its own number (see FAILURES.md).
enum class EvaluatorFailure {
    NotANumber,
    DivisionByZero,
    Overflow,
    NonPositiveLogarithm,
    NegativeBase,
    InvalidOperation,
    ResultStackFull,
    NestingTooDeep,
    OutOfMemory,
};

// "Error: " + number + ". " + description, the text of the failure's message.
std::string failureText(EvaluatorFailure failure);

// The evaluator's kind of a failure thrown by the numeric module.
EvaluatorFailure fromNumeric(const numeric::Failure& failure) noexcept;

}  // namespace calculator
