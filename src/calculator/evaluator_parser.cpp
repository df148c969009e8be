// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of the expression text to the postfix text.
#include <new>

#include "calculator/expression_evaluator.h"
#include "calculator/postfix_operations.h"

void CExpressionEvaluator::ConvertToPostfix() {
    postfixText_.clear();
    nesting_ = 0;
    conversionFailure_.reset();
    try {
        // Stage one: a work text with a space behind every token and every operator character.
        SetSeparatorSet(Separators::Operators);
        SetTokenString(expressionText_);
        std::string workText;
        workText.reserve(2 * expressionText_.size() + 1);
        std::string token;
        std::string separator;
        while (GetNextToken(token, separator)) {
            if (!token.empty()) workText.append(token).push_back(' ');
            if (!separator.empty()) workText.append(separator).push_back(' ');
        }

        // Stage two: the work text split at its spaces only, parsed into the postfix text.
        SetSeparatorSet(Separators::None);
        SetTokenString(workText);
        postfixText_.reserve(workText.size() + 8);
        ReadNextToken();
        ParseExpression();
        // Tokens behind the first complete expression are ignored.
    } catch (const std::bad_alloc&) {
        conversionFailure_ = {calculator::FailureCode::OutOfMemory,
                              calculator::Procedure::ConvertToPostfix};
    }
    if (conversionFailure_) postfixText_.clear();
    SetTokenString({});  // the work text is gone
}

void CExpressionEvaluator::ReadNextToken() { GetNextToken(currentToken_, tokenSeparator_); }

// <expression> = <term> {("+" | "-") <term>}
void CExpressionEvaluator::ParseExpression() {
    ParseTerm();
    while (!conversionFailure_) {
        const calculator::Operator* op = calculator::findOperator(currentToken_);
        if (op == nullptr || op->level != calculator::Level::Additive) return;
        ReadNextToken();
        ParseTerm();
        AppendElement(false, {&op->symbol, 1});
    }
}

// <term> = <factor> {("*" | "/" | "%" | "^") <factor>}
void CExpressionEvaluator::ParseTerm() {
    ParseFactor();
    while (!conversionFailure_) {
        const calculator::Operator* op = calculator::findOperator(currentToken_);
        if (op == nullptr || op->level != calculator::Level::Multiplicative) return;
        ReadNextToken();
        ParseFactor();
        AppendElement(false, {&op->symbol, 1});
    }
}

// <factor> = ["+" | "-"] ( "(" <expression> [")"] | <function> <factor> | <operand> )
// where an operand is any other token, the empty one at the end of the text included.
void CExpressionEvaluator::ParseFactor() {
    bool negated = false;
    if (currentToken_ == "+" || currentToken_ == "-") {
        negated = currentToken_ == "-";
        ReadNextToken();
    }

    const calculator::NamedFunction* function = nullptr;
    const bool group = currentToken_ == "(";
    if (!group) function = calculator::findFunction(currentToken_);
    if (!group && function == nullptr) {
        AppendElement(negated, currentToken_);
        ReadNextToken();
        return;
    }

    if (++nesting_ > kMaxNesting) {
        conversionFailure_ = {calculator::FailureCode::NestingTooDeep,
                              calculator::Procedure::ParseFactor};
        return;
    }
    ReadNextToken();
    if (group) {
        ParseExpression();
        if (currentToken_ == ")") ReadNextToken();  // a missing ")" is accepted
        if (negated) AppendElement(false, calculator::kNegateGroup);
    } else {
        ParseFactor();
        AppendElement(negated, function->name);
    }
    --nesting_;
}

void CExpressionEvaluator::AppendElement(bool negated, std::string_view element) {
    if (conversionFailure_) return;
    if (negated) postfixText_.push_back('-');
    postfixText_.append(element).push_back(' ');
}
