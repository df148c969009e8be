// SPDX-License-Identifier: GPL-3.0-or-later
// The public operations and the evaluation of the postfix text.
#include "calculator/expression_evaluator.h"

#include <new>

#include "calculator/postfix_operations.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

// Stores an expression, has it converted at once, and computes its value from the resulting
// postfix text. Evaluate scans that text again on each call, so it can be repeated without a new
// conversion. Conversion and evaluation share one scanner, whose source, position and separator
// set are members, so each must set these before reading tokens. Values travel between elements on
// a fixed-size stack, and numeric failures are caught and returned as codes.
CExpressionEvaluator::CExpressionEvaluator() { SetSeparatorSet(Separators::None); }

std::string CExpressionEvaluator::Expression() const { return expressionText_; }

void CExpressionEvaluator::Expression(const std::string& text) {
    expressionText_ = text;
    // Must follow the assignment, because the conversion scans the stored text.
    ConvertToPostfix();
}

std::string CExpressionEvaluator::Postfix() const { return postfixText_; }

CExpressionEvaluator::Outcome CExpressionEvaluator::Evaluate() {
    using calculator::EvaluatorFailure;
    using calculator::FailureCode;
    using calculator::Procedure;
    if (conversionFailure_) return {0, conversionFailure_};

    std::string element;
    std::string_view operand;  // the element being read as a number
    try {
        SetSeparatorSet(Separators::None);
        // An earlier evaluation may have stopped early or left values below its result; they must
        // not become operands here.
        stackCount_ = 0;
        SetTokenString(postfixText_);
        while (GetNextToken(element, tokenSeparator_)) {
            double result = 0;
            if (const calculator::Operator* op = calculator::findOperator(element)) {
                double a = 0;
                double b = 0;
                // The right operand was pushed last and comes off first: "7 2 - " pops b = 2, then
                // a = 7, and gives 5.
                PopResult(b);  // a missing operand counts as 0
                PopResult(a);
                result = op->apply(a, b);
            } else if (element == calculator::kNegateGroup) {
                PopResult(result);
                result = -result;
            } else {
                // A lone "-" was already taken as the operator, so a leading minus here belongs to
                // the element, as in "-3" or "-sin", and is applied after the lookup.
                const bool negated = !element.empty() && element.front() == '-';
                const std::string_view name = std::string_view(element).substr(negated ? 1 : 0);
                if (const calculator::NamedFunction* function = calculator::findFunction(name)) {
                    PopResult(result);
                    result = function->apply(result);
                } else if (!calculator::findConstant(name, result)) {
                    // Recorded before the conversion so that the handler below knows which text
                    // was rejected.
                    operand = name;
                    result = numeric::TextToDouble(name);
                }
                if (negated) result = -result;
            }
            if (!PushResult(result)) {
                return {0, EvaluatorFailure{FailureCode::ResultStackFull, Procedure::PushResult}};
            }
        }
        double value = 0;
        PopResult(value);  // values below the top are ignored
        return {value, std::nullopt};
    } catch (const numeric::Failure& failure) {
        const FailureCode code = calculator::fromNumeric(failure);
        EvaluatorFailure evaluation{code, Procedure::Evaluate};
        if (code == FailureCode::NotANumber) {
            // The element without its sign of negation, taken over rather than copied: the
            // operand may be as long as the expression.
            const std::size_t sign = element.size() - operand.size();
            // The sign's length has to be taken before this move, which leaves the element
            // unspecified. For "-abc" it is 4 - 3 = 1, and erasing one character leaves "abc".
            evaluation.operand = std::move(element);
            evaluation.operand.erase(0, sign);
        }
        return {0, std::move(evaluation)};
    } catch (const std::bad_alloc&) {
        return {0, EvaluatorFailure{FailureCode::OutOfMemory, Procedure::Evaluate}};
    }
}

// False, storing nothing, with all slots in use.
bool CExpressionEvaluator::PushResult(double value) {
    if (stackCount_ == static_cast<std::int16_t>(kStackSlots)) return false;
    resultStack_[static_cast<std::size_t>(stackCount_)] = value;
    ++stackCount_;
    return true;
}

// An empty stack yields 0 and false. Evaluate ignores the flag, which is how an empty postfix text
// comes to have the value 0.
bool CExpressionEvaluator::PopResult(double& value) {
    if (stackCount_ == 0) {
        value = 0;
        return false;
    }
    // The count is also the index of the next free slot, so it drops before the read.
    --stackCount_;
    value = resultStack_[static_cast<std::size_t>(stackCount_)];
    return true;
}
