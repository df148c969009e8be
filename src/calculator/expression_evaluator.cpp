// The public operations and the evaluation of the postfix text.
#include "calculator/expression_evaluator.h"

#include <new>

#include "calculator/evaluator_failures.h"
#include "calculator/postfix_operations.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

CExpressionEvaluator::CExpressionEvaluator(Reporter& reporter) : reporter_(reporter) {
    SetSeparatorSet(Separators::None);
}

std::string CExpressionEvaluator::Expression() const { return expressionText_; }

void CExpressionEvaluator::Expression(const std::string& text) {
    expressionText_ = text;
    ConvertToPostfix();
}

std::string CExpressionEvaluator::Postfix() const { return postfixText_; }

double CExpressionEvaluator::Evaluate() {
    try {
        SetSeparatorSet(Separators::None);
        stackCount_ = 0;
        SetTokenString(postfixText_);
        std::string element;
        while (GetNextToken(element, tokenSeparator_)) {
            double result = 0;
            if (const calculator::Operator* op = calculator::findOperator(element)) {
                double a = 0;
                double b = 0;
                PopResult(b);  // a missing operand counts as 0
                PopResult(a);
                result = op->apply(a, b);
            } else if (element == calculator::kNegateGroup) {
                PopResult(result);
                result = -result;
            } else {
                const bool negated = !element.empty() && element.front() == '-';
                const std::string_view name = std::string_view(element).substr(negated ? 1 : 0);
                if (const calculator::NamedFunction* function = calculator::findFunction(name)) {
                    PopResult(result);
                    result = function->apply(result);
                } else if (!calculator::findConstant(name, result)) {
                    result = numeric::TextToDouble(name);
                }
                if (negated) result = -result;
            }
            if (!PushResult(result)) return 0;
        }
        double value = 0;
        PopResult(value);  // values below the top are ignored
        return value;
    } catch (const numeric::Failure& failure) {
        reporter_.report("Evaluate", calculator::failureText(calculator::fromNumeric(failure)));
    } catch (const std::bad_alloc&) {
        reporter_.report("Evaluate",
                         calculator::failureText(calculator::EvaluatorFailure::OutOfMemory));
    }
    return 0;
}

bool CExpressionEvaluator::PushResult(double value) {
    if (stackCount_ == static_cast<std::int16_t>(kStackSlots)) {
        reporter_.report("PushResult",
                         calculator::failureText(calculator::EvaluatorFailure::ResultStackFull));
        return false;
    }
    resultStack_[static_cast<std::size_t>(stackCount_)] = value;
    ++stackCount_;
    return true;
}

bool CExpressionEvaluator::PopResult(double& value) {
    if (stackCount_ == 0) {
        value = 0;
        return false;
    }
    --stackCount_;
    value = resultStack_[static_cast<std::size_t>(stackCount_)];
    return true;
}
