// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace numeric {
class Failure;
}

namespace calculator {

// Every kind of failure the evaluator meets. The evaluator only names them; Numrik's window
// words them (see FAILURES.md for the numbers and texts).
enum class FailureCode {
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

// The procedures in which a failure can happen; the message is titled with its name.
enum class Procedure { ConvertToPostfix, ParseFactor, Evaluate, PushResult };

struct EvaluatorFailure {
    FailureCode code;
    Procedure procedure;
    // For NotANumber the operand that is no number, lower-cased as read (empty for an empty
    // expression); empty for every other code.
    std::string operand = {};

    friend bool operator==(const EvaluatorFailure&, const EvaluatorFailure&) = default;
};

// The evaluator's code for a failure thrown by the numeric module.
FailureCode fromNumeric(const numeric::Failure& failure) noexcept;

}  // namespace calculator
