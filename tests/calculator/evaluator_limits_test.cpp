// The result stack, deep nesting and very long expressions: refused or evaluated, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "calculator/expression_evaluator.h"
#include "recording_reporter.h"

namespace {

using Messages = std::vector<RecordingReporter::Message>;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// n ones joined as 1+(1+(1+…)): all n wait on the stack before the first addition.
std::string nestedOnes(std::size_t n) {
    return repeated("1+(", n - 1) + "1" + repeated(")", n - 1);
}

class EvaluatorLimitsTest : public testing::Test {
protected:
    RecordingReporter reporter;
    CExpressionEvaluator evaluator{reporter};
};

TEST_F(EvaluatorLimitsTest, TwoHundredAndOneWaitingOperandsFit) {
    evaluator.Expression(nestedOnes(201));
    EXPECT_EQ(evaluator.Evaluate(), 201);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(EvaluatorLimitsTest, TwoHundredAndTwoWaitingOperandsOverflowTheResultStack) {
    evaluator.Expression(nestedOnes(202));
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_EQ(reporter.messages, (Messages{{"PushResult", failure_text::kResultStackFull}}));
}

TEST_F(EvaluatorLimitsTest, AFailureLeavesNoTraceInTheNextEvaluation) {
    for (const std::string& failing : {nestedOnes(202), std::string("1/0"), std::string("abc")}) {
        evaluator.Expression(failing);
        evaluator.Evaluate();
        evaluator.Expression("2+3");
        EXPECT_EQ(evaluator.Evaluate(), 5) << failing.substr(0, 10);
    }
    EXPECT_EQ(reporter.messages.size(), 3u);
}

TEST_F(EvaluatorLimitsTest, EvaluateRepeatsWithTheSameResult) {
    EXPECT_EQ(evaluator.Evaluate(), 0) << "no expression written yet";
    evaluator.Expression("7-2*3");
    EXPECT_EQ(evaluator.Evaluate(), 1);
    EXPECT_EQ(evaluator.Evaluate(), 1);
    EXPECT_TRUE(reporter.messages.empty());
}

struct Nesting {
    const char* name;
    std::string opening;  // repeated in front of the innermost operand
    std::string closing;  // repeated behind it
    std::size_t levels;   // nesting levels opened by one opening
};

void PrintTo(const Nesting& row, std::ostream* os) { *os << row.name; }

class NestingTest : public testing::TestWithParam<Nesting> {
protected:
    // The operand inside at least `levels` levels of nesting.
    std::string nested(std::size_t levels, const std::string& operand) const {
        const std::size_t count = (levels + GetParam().levels - 1) / GetParam().levels;
        return repeated(GetParam().opening, count) + operand + repeated(GetParam().closing, count);
    }

    RecordingReporter reporter;
    CExpressionEvaluator evaluator{reporter};
};

TEST_P(NestingTest, AThousandLevelsAreEvaluated) {
    evaluator.Expression(nested(CExpressionEvaluator::kMaxNesting, "0"));
    EXPECT_NE(evaluator.Postfix(), "");
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_P(NestingTest, DeeperNestingIsRefusedAndTheEvaluatorGoesOn) {
    for (const std::size_t levels : {CExpressionEvaluator::kMaxNesting + 1, 5000, 400000}) {
        reporter.messages.clear();
        evaluator.Expression(nested(levels, "1"));
        EXPECT_EQ(evaluator.Postfix(), "");
        EXPECT_EQ(evaluator.Evaluate(), 0);
        EXPECT_EQ(reporter.messages, (Messages{{"ParseFactor", failure_text::kNestingTooDeep}}))
            << levels;
    }
    evaluator.Expression("(2)");
    EXPECT_EQ(evaluator.Evaluate(), 2);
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

using namespace failure_text;

constexpr std::size_t kMegabyte = 1 << 20;

TEST_F(EvaluatorLimitsTest, AMegabyteLongSumIsEvaluated) {
    evaluator.Expression(repeated("1+", 500000) + "1");
    EXPECT_EQ(evaluator.Evaluate(), 500001);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(EvaluatorLimitsTest, AMegabyteOfTermsAfterTheFirstIsIgnored) {
    evaluator.Expression(repeated("1 ", kMegabyte / 2));
    EXPECT_EQ(evaluator.Postfix(), "1 ");
    EXPECT_EQ(evaluator.Evaluate(), 1);
}

struct LongFailure {
    const char* name;
    std::string piece;  // repeated to a megabyte
    Messages messages;
};

void PrintTo(const LongFailure& row, std::ostream* os) { *os << row.name; }

class LongFailureTest : public testing::TestWithParam<LongFailure> {};

TEST_P(LongFailureTest, AMegabyteExpressionIsRefusedWithOneMessage) {
    RecordingReporter reporter;
    CExpressionEvaluator evaluator(reporter);
    evaluator.Expression(repeated(GetParam().piece, kMegabyte / GetParam().piece.size()));
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_EQ(reporter.messages, GetParam().messages);
}

// clang-format off
const LongFailure kLongFailures[] = {
    {"DigitsBeyondTheDoubleRange", "1",    {{"Evaluate", kNotANumber}}},
    {"OpenParentheses",            "(",    {{"ParseFactor", kNestingTooDeep}}},
    {"FunctionNames",              "sin ", {{"ParseFactor", kNestingTooDeep}}},
    {"CloseParentheses",           ")",    {{"Evaluate", kNotANumber}}},
    {"Minuses",                    "-",    {{"Evaluate", kNotANumber}}},
    {"SumOfWords",                 "abc+", {{"Evaluate", kNotANumber}}},
    {"Quotients",                  "1/0/", {{"Evaluate", kDivisionByZero}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, LongFailureTest, testing::ValuesIn(kLongFailures),
                         [](const testing::TestParamInfo<LongFailure>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
