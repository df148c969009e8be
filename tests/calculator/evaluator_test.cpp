// Postfix texts and values of single expressions, with and without failures.
#include <gtest/gtest.h>

#include <string>

#include "calculator/expression_evaluator.h"
#include "recording_reporter.h"

namespace {

struct Evaluation {
    const char* name;
    std::string expression;
    std::string postfix;
    double value;
};

void PrintTo(const Evaluation& row, std::ostream* os) { *os << row.name; }

class EvaluationTest : public testing::TestWithParam<Evaluation> {};

TEST_P(EvaluationTest, ConvertsAndEvaluatesWithoutFailure) {
    RecordingReporter reporter;
    CExpressionEvaluator evaluator(reporter);
    evaluator.Expression(GetParam().expression);
    EXPECT_EQ(evaluator.Expression(), GetParam().expression);
    EXPECT_EQ(evaluator.Postfix(), GetParam().postfix);
    EXPECT_DOUBLE_EQ(evaluator.Evaluate(), GetParam().value);
    EXPECT_TRUE(reporter.messages.empty());
}

// Values of the functions, worked out independently (Python's math module):
//   3 * sin(2) = 2.727892280477045      sin(6)  = -0.27941549819892586
//   sin(30)    = -0.9880316240928618    exp(1)  = 2.718281828459045 (not the constant 2,718282)
//   atan(1)    = 0.7853981633974483     log(10) = 2.302585092994046
// The 15-digit pi halved is still nearer to pi/2 than 1 - sin allows, so sin(pi/2) is exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Expressions, EvaluationTest,
    testing::Values(
        Evaluation{"ProductBeforeSum",      "2+3*4",          "2 3 4 * + ",          14},
        Evaluation{"Parentheses",           "(1+2)*3",        "1 2 + 3 * ",          9},
        Evaluation{"NegatedFunction",       "-Sin(PI/2)",     "pi 2 / -sin ",        -1},
        Evaluation{"LeftAssociativeMinus",  "1-2-3",          "1 2 - 3 - ",          -4},
        Evaluation{"PowerAtProductLevel",   "2*3^2",          "2 3 * 2 ^ ",          36},
        Evaluation{"PowerLeftAssociative",  "2^3^2",          "2 3 ^ 2 ^ ",          64},
        Evaluation{"SignBeforePower",       "-2^2",           "-2 2 ^ ",             4},
        Evaluation{"NegativeExponent",      "2^-1",           "2 -1 ^ ",             0.5},
        Evaluation{"SignAfterProduct",      "2*-3",           "2 -3 * ",             -6},
        Evaluation{"SignAfterMinus",        "2--3",           "2 -3 - ",             5},
        Evaluation{"NegatedProductGroup",   "-(2*3)",         "2 3 * -() ",          -6},
        Evaluation{"NegatedDifferenceGroup", "-(2-3)",        "2 3 - -() ",          1},
        Evaluation{"NegatedNegativeGroup",  "-(-2)",          "-2 -() ",             2},
        Evaluation{"NegatedNestedGroups",   "-(2+(3+4)+5)",   "2 3 4 + + 5 + -() ",  -14},
        Evaluation{"PlusSignIsNoOp",        "+(2)*+3",        "2 3 * ",              6},
        Evaluation{"NegatedPi",             "-pi",            "-pi ",                -3.14159265358979},
        Evaluation{"NegatedE",              "-E",             "-e ",                 -2.718282},
        Evaluation{"UpperCaseNames",        "SIN(PI/2)",      "pi 2 / sin ",         1},
        Evaluation{"FunctionTakesOneFactor", "sin 2*3",       "2 sin 3 * ",          2.727892280477045},
        Evaluation{"FunctionOfGroup",       "sin(2*3)",       "2 3 * sin ",          -0.27941549819892586},
        Evaluation{"SineOfThirtyRadians",   "sin 30",         "30 sin ",             -0.9880316240928618},
        Evaluation{"ExpIsFullPrecision",    "exp 1",          "1 exp ",              2.718281828459045},
        Evaluation{"Arctangent",            "Atn 1",          "1 atn ",              0.7853981633974483},
        Evaluation{"CosineAndTangent",      "cos 0+tan 0",    "0 cos 0 tan + ",      1},
        Evaluation{"NaturalLogarithm",      "log 10",         "10 log ",             2.302585092994046},
        Evaluation{"NestedFunctions",       "-exp log 2",     "2 log -exp ",         -2},
        Evaluation{"DecimalComma",          "1,5+2,25",       "1,5 2,25 + ",         3.75},
        Evaluation{"DecimalPoint",          "1.5*2",          "1.5 2 * ",            3},
        Evaluation{"ExponentWithoutSign",   "1e5",            "1e5 ",                100000},
        Evaluation{"Remainder",             "10%3",           "10 3 % ",             1},
        Evaluation{"RemainderRoundsDown",   "7,4%2",          "7,4 2 % ",            1},
        Evaluation{"RemainderRoundsUp",     "7,6%2",          "7,6 2 % ",            0},
        Evaluation{"RemainderTieToEvenDown", "2,5%3",         "2,5 3 % ",            2},
        Evaluation{"RemainderTieToEvenUp",  "3,5%3",          "3,5 3 % ",            1},
        Evaluation{"RemainderSignOfDividend", "-7%3",         "-7 3 % ",             -1},
        Evaluation{"RemainderDivisorSign",  "7%-3",           "7 -3 % ",             1},
        Evaluation{"RemainderOfMinimumByMinusOne", "-2147483648 % -1", "-2147483648 -1 % ", 0},
        Evaluation{"RemainderAtInt32Limits", "2147483647%2147483646", "2147483647 2147483646 % ", 1},
        Evaluation{"SecondOperandIgnored",  "2 3",            "2 ",                  2},
        Evaluation{"GroupAfterOperandIgnored", "2(3)",        "2 ",                  2},
        Evaluation{"MissingCloseAccepted",  "(2+3",           "2 3 + ",              5},
        Evaluation{"StrayCloseIgnored",     "2)+3",           "2 ",                  2},
        Evaluation{"BlanksAround",          "  2  +  3  ",    "2 3 + ",              5},
        Evaluation{"MissingRightOfPlus",    "2+",             "2  + ",               2},
        Evaluation{"MissingRightOfMinus",   "2-",             "2  - ",               -2},
        Evaluation{"MissingRightOfDivide",  "2/",             "2  / ",               0},
        Evaluation{"LoneMinus",             "-",              "- ",                  0},
        Evaluation{"LoneOperatorIsOperand", "*",              "* ",                  0},
        Evaluation{"FunctionWithoutArgument", "sin",          " sin ",               0}),
    [](const testing::TestParamInfo<Evaluation>& info) { return std::string(info.param.name); });

struct FailingEvaluation {
    const char* name;
    std::string expression;
    std::string postfix;
    std::string text;
};

void PrintTo(const FailingEvaluation& row, std::ostream* os) { *os << row.name; }

class FailingEvaluationTest : public testing::TestWithParam<FailingEvaluation> {};

TEST_P(FailingEvaluationTest, ReportsOnceFromEvaluateAndReturnsZero) {
    RecordingReporter reporter;
    CExpressionEvaluator evaluator(reporter);
    evaluator.Expression(GetParam().expression);
    EXPECT_EQ(evaluator.Postfix(), GetParam().postfix);
    EXPECT_TRUE(reporter.messages.empty()) << "the conversion itself never fails here";
    EXPECT_EQ(evaluator.Evaluate(), 0);
    EXPECT_EQ(reporter.messages,
              (std::vector<RecordingReporter::Message>{{"Evaluate", GetParam().text}}));
}

using namespace failure_text;

INSTANTIATE_TEST_SUITE_P(
    Expressions, FailingEvaluationTest,
    testing::Values(
        FailingEvaluation{"Empty",                 "",          " ",             kNotANumber},
        FailingEvaluation{"OnlyPlus",              "+",         " ",             kNotANumber},
        FailingEvaluation{"OnlyOpenParenthesis",   "(",         " ",             kNotANumber},
        FailingEvaluation{"OnlyBlanks",            "   ",       " ",             kNotANumber},
        FailingEvaluation{"Word",                  "abc",       "abc ",          kNotANumber},
        FailingEvaluation{"FunctionGluedToNumber", "sin30",     "sin30 ",        kNotANumber},
        FailingEvaluation{"DoubleMinus",           "--3",       "-- ",           kNotANumber},
        FailingEvaluation{"SignedExponentSplits",  "1e-5",      "1e 5 - ",       kNotANumber},
        FailingEvaluation{"CloseAsOperand",        ")",         ") ",            kNotANumber},
        FailingEvaluation{"NegatedEmptyGroup",     "-()",       ") -() ",        kNotANumber},
        FailingEvaluation{"CyrillicKeptAsTyped",   "2*Абв",     "2 Абв * ",      kNotANumber},
        FailingEvaluation{"UnknownAfterGoodPart",  "1+2*x1",    "1 2 x1 * + ",   kNotANumber},
        FailingEvaluation{"DivisionByZero",        "1/0",       "1 0 / ",        kDivisionByZero},
        FailingEvaluation{"RemainderByZero",       "5%0",       "5 0 % ",        kDivisionByZero},
        FailingEvaluation{"RemainderByRoundedZero", "5%0,4",    "5 0,4 % ",      kDivisionByZero},
        FailingEvaluation{"ZeroToNegativePower",   "0^-1",      "0 -1 ^ ",       kDivisionByZero},
        FailingEvaluation{"RemainderOperandTooBig", "3e9 % 2",  "3e9 2 % ",      kOverflow},
        FailingEvaluation{"RemainderRoundsOutOfRange", "2147483647,5%2", "2147483647,5 2 % ", kOverflow},
        FailingEvaluation{"ProductOverflow",       "1e308*10",  "1e308 10 * ",   kOverflow},
        FailingEvaluation{"PowerOverflow",         "10^400",    "10 400 ^ ",     kOverflow},
        FailingEvaluation{"ExponentialOverflow",   "exp 1000",  "1000 exp ",     kOverflow},
        FailingEvaluation{"LogarithmOfZero",       "log 0",     "0 log ",        kNonPositiveLogarithm},
        FailingEvaluation{"LogarithmOfNegative",   "log(-1)",   "-1 log ",       kNonPositiveLogarithm},
        FailingEvaluation{"RootOfNegative",        "(-8)^(1/3)", "-8 1 3 / ^ ",  kNegativeBase}),
    [](const testing::TestParamInfo<FailingEvaluation>& info) {
        return std::string(info.param.name);
    });

}  // namespace
