// SPDX-License-Identifier: GPL-3.0-or-later
// The result stack, deep nesting and very long expressions: refused or evaluated, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "calculator/expression_evaluator.h"

namespace {

using calculator::EvaluatorFailure;
using calculator::FailureCode;
using calculator::Procedure;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// n ones joined as 1+(1+(1+…)): all n wait on the stack before the first addition.
std::string nestedOnes(std::size_t n) {
    // For n = 3 this gives 1+(1+(1)). n must be at least 1, because n - 1 is unsigned and would
    // wrap for 0.
    return repeated("1+(", n - 1) + "1" + repeated(")", n - 1);
}

class EvaluatorLimitsTest : public testing::Test {
protected:
    CExpressionEvaluator evaluator;
};

TEST_F(EvaluatorLimitsTest, TwoHundredAndOneWaitingOperandsFit) {
    // 201 operands need 200 pairs of parentheses, well inside the nesting limit, so it is the
    // result stack that is tested. In the postfix text the ones come first and the additions
    // follow.
    evaluator.Expression(nestedOnes(201));
    const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    EXPECT_EQ(outcome.value, 201);
    EXPECT_EQ(outcome.failure, std::nullopt);
}

TEST_F(EvaluatorLimitsTest, TwoHundredAndTwoWaitingOperandsOverflowTheResultStack) {
    evaluator.Expression(nestedOnes(202));
    const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    EXPECT_EQ(outcome.value, 0);
    // One operand more than fits: the push that finds no room is refused, and the failure names
    // PushResult instead of Evaluate.
    EXPECT_EQ(outcome.failure,
              (EvaluatorFailure{FailureCode::ResultStackFull, Procedure::PushResult}));
}

TEST_F(EvaluatorLimitsTest, AFailureLeavesNoTraceInTheNextEvaluation) {
    // The four texts fail in different ways: a full stack, a division by zero, a word and too deep
    // nesting. Operands left on the stack or a failure that was kept would spoil the 2+3 that
    // follows on the same object.
    for (const std::string& failing :
         {nestedOnes(202), std::string("1/0"), std::string("abc"), std::string(1001, '(')}) {
        evaluator.Expression(failing);
        EXPECT_NE(evaluator.Evaluate().failure, std::nullopt);
        evaluator.Expression("2+3");
        const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
        EXPECT_EQ(outcome.value, 5) << failing.substr(0, 10);
        EXPECT_EQ(outcome.failure, std::nullopt) << failing.substr(0, 10);
    }
}

TEST_F(EvaluatorLimitsTest, EvaluateRepeatsWithTheSameResult) {
    // An evaluator that was given no text yields 0 without a failure, unlike one given an empty
    // text, which fails with NotANumber.
    const CExpressionEvaluator::Outcome unwritten = evaluator.Evaluate();
    EXPECT_EQ(unwritten.value, 0) << "no expression written yet";
    EXPECT_EQ(unwritten.failure, std::nullopt);
    // Evaluate must not use up the converted expression; one text that succeeds and one that fails
    // show this for both outcomes.
    for (const char* expression : {"7-2*3", "1/0"}) {
        evaluator.Expression(expression);
        const CExpressionEvaluator::Outcome first = evaluator.Evaluate();
        const CExpressionEvaluator::Outcome second = evaluator.Evaluate();
        EXPECT_EQ(second.value, first.value) << expression;
        EXPECT_EQ(second.failure, first.failure) << expression;
    }
}

struct Nesting {
    const char* name;
    std::string opening;  // repeated in front of the innermost operand
    std::string closing;  // repeated behind it
    std::size_t levels;   // nesting levels opened by one opening
};

// GoogleTest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const Nesting& row, std::ostream* os) { *os << row.name; }

class NestingTest : public testing::TestWithParam<Nesting> {
protected:
    // The operand inside at least `levels` levels of nesting.
    std::string nested(std::size_t levels, const std::string& operand) const {
        // Rounds up, so that a kind opening two levels at once is not left short: 1001 levels of
        // sin( take (1001 + 1) / 2 = 501 openings, which make 1002 levels.
        const std::size_t count = (levels + GetParam().levels - 1) / GetParam().levels;
        return repeated(GetParam().opening, count) + operand + repeated(GetParam().closing, count);
    }

    CExpressionEvaluator evaluator;
};

TEST_P(NestingTest, AThousandLevelsAreEvaluated) {
    // Zero passes unchanged through sine, negation and parentheses, so the kinds share one
    // expected value.
    evaluator.Expression(nested(CExpressionEvaluator::kMaxNesting, "0"));
    // A refused expression also has the value 0, but its postfix is empty, so this check tells the
    // two apart.
    EXPECT_NE(evaluator.Postfix(), "");
    const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    EXPECT_EQ(outcome.value, 0);
    EXPECT_EQ(outcome.failure, std::nullopt);
}

TEST_P(NestingTest, DeeperNestingIsRefusedAndTheEvaluatorGoesOn) {
    // The depths run from the first one refused to one at which recursion without a limit could
    // exhaust the call stack.
    for (const std::size_t levels : {CExpressionEvaluator::kMaxNesting + 1, 5000, 400000}) {
        evaluator.Expression(nested(levels, "1"));
        // The refusal already shows after Expression, which leaves no postfix; Evaluate then
        // reports it under ParseFactor.
        EXPECT_EQ(evaluator.Postfix(), "");
        const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
        EXPECT_EQ(outcome.value, 0);
        EXPECT_EQ(outcome.failure,
                  (EvaluatorFailure{FailureCode::NestingTooDeep, Procedure::ParseFactor}))
            << levels;
    }
    evaluator.Expression("(2)");
    EXPECT_EQ(evaluator.Evaluate().value, 2);
}

// clang-format off
const Nesting kNestings[] = {
    {"Parentheses",         "(",    ")", 1},
    {"Functions",           "sin ", "",  1},
    {"NegatedGroups",       "-(",   ")", 1},
    {"FunctionsOfGroups",   "sin(", ")", 2},
    {"UnclosedParentheses", "(",    "",  1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, NestingTest, testing::ValuesIn(kNestings),
                         [](const testing::TestParamInfo<Nesting>& info) {
                             return std::string(info.param.name);
                         });

constexpr std::size_t kMegabyte = 1 << 20;

TEST_F(EvaluatorLimitsTest, AMegabyteLongSumIsEvaluated) {
    // Additions group from the left, so no more than two operands wait at once and the stack limit
    // of 201 is not met, in spite of 500001 operands.
    evaluator.Expression(repeated("1+", 500000) + "1");
    const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    EXPECT_EQ(outcome.value, 500001);
    EXPECT_EQ(outcome.failure, std::nullopt);
}

TEST_F(EvaluatorLimitsTest, AMegabyteOfTermsAfterTheFirstIsIgnored) {
    // This makes 524288 ones with blanks between them. An operand with no operator before it ends
    // the conversion, so the postfix holds the first one alone.
    evaluator.Expression(repeated("1 ", kMegabyte / 2));
    EXPECT_EQ(evaluator.Postfix(), "1 ");
    EXPECT_EQ(evaluator.Evaluate().value, 1);
}

struct LongFailure {
    const char* name;
    std::string piece;         // repeated to a megabyte
    EvaluatorFailure failure;  // an operand is checked by its first 40 bytes
};

void PrintTo(const LongFailure& row, std::ostream* os) { *os << row.name; }

class LongFailureTest : public testing::TestWithParam<LongFailure> {};

TEST_P(LongFailureTest, AMegabyteExpressionIsRefusedWithOneFailure) {
    CExpressionEvaluator evaluator;
    evaluator.Expression(repeated(GetParam().piece, kMegabyte / GetParam().piece.size()));
    CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    EXPECT_EQ(outcome.value, 0);
    // Ends the test when there is no failure, because the next lines dereference it.
    ASSERT_NE(outcome.failure, std::nullopt);
    // The minimum lets resize shrink but not grow; a fixed 40 would pad a short operand such as
    // abc with zero bytes and spoil the comparison.
    outcome.failure->operand.resize(std::min<std::size_t>(outcome.failure->operand.size(), 40));
    EXPECT_EQ(outcome.failure, GetParam().failure);
}

constexpr FailureCode kNotANumber = FailureCode::NotANumber;

// clang-format off
const LongFailure kLongFailures[] = {
    {"DigitsBeyondTheDoubleRange", "1",    {FailureCode::Overflow,       Procedure::Evaluate}},
    {"OpenParentheses",            "(",    {FailureCode::NestingTooDeep, Procedure::ParseFactor}},
    {"FunctionNames",              "sin ", {FailureCode::NestingTooDeep, Procedure::ParseFactor}},
    {"CloseParentheses",           ")",    {kNotANumber, Procedure::Evaluate, ")"}},
    {"Minuses",                    "-",    {kNotANumber, Procedure::Evaluate, "-"}},
    {"SumOfWords",                 "abc+", {kNotANumber, Procedure::Evaluate, "abc"}},
    {"Quotients",                  "1/0/", {FailureCode::DivisionByZero, Procedure::Evaluate}},
    {"OneLongWord",                "x",    {kNotANumber, Procedure::Evaluate, std::string(40, 'x')}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, LongFailureTest, testing::ValuesIn(kLongFailures),
                         [](const testing::TestParamInfo<LongFailure>& info) {
                             // Becomes part of the test's name, so the names in the table must be
                             // unique and free of blanks and hyphens.
                             return std::string(info.param.name);
                         });

}  // namespace
