// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/evaluator_failures.h"

#include "numeric/failure.h"

namespace calculator {

// Reduces a failure of the numeric module to one of the evaluator's codes. The kind is tested
// first, so a conversion failure becomes NotANumber without its arithmetic error being consulted.
FailureCode fromNumeric(const numeric::Failure& failure) noexcept {
    if (failure.kind() == numeric::FailureKind::Conversion) return FailureCode::NotANumber;
    switch (failure.error()) {
        case numeric::ArithmeticError::DivisionByZero:
            return FailureCode::DivisionByZero;
        case numeric::ArithmeticError::NegativeBase:
            return FailureCode::NegativeBase;
        case numeric::ArithmeticError::NonPositiveLogarithm:
            return FailureCode::NonPositiveLogarithm;
        case numeric::ArithmeticError::InvalidOperation:
            return FailureCode::InvalidOperation;
        case numeric::ArithmeticError::Overflow:
        // Shares the code of Overflow, so callers cannot tell the two apart.
        case numeric::ArithmeticError::CurrencyRange:
            return FailureCode::Overflow;
    }
    // Reached only by a value that no case above lists.
    return FailureCode::InvalidOperation;
}

}  // namespace calculator
