// SPDX-License-Identifier: GPL-3.0-or-later
// Postfix texts and values of single expressions, with and without failures.
#include <gtest/gtest.h>

#include <string>

#include "calculator/expression_evaluator.h"

namespace {

using calculator::EvaluatorFailure;
using calculator::FailureCode;
using calculator::Procedure;

// The rows fix a precedence of their own: the power shares the level of product and quotient and
// groups from the left, so 2*3^2 is (2*3)^2 = 36 and 2^3^2 is 8^2 = 64. A sign belongs to its
// operand before the power is taken, so -2^2 is (-2)^2 = 4.
struct Evaluation {
    const char* name;
    // Conversion stops without a failure where a complete part is not followed by an operator: 2
    // 3, 2(3) and 2)+3 all come out as 2. A missing closing parenthesis is accepted, so (2+3 gives
    // 5.
    std::string expression;
    // A blank follows each token. Negation is glued to a function name, as in -sin, and written as
    // -() for a group. So -(2+(3+4)+5) becomes 2 3 4 + + 5 + -(), worked out as 3 + 4 = 7, 2 + 7 =
    // 9, 9 + 5 = 14, negated to -14.
    std::string postfix;
    // With the right operand missing, the value is that of the one present standing on the right
    // of a 0: 2- gives 0 - 2 = -2 and 2/ gives 0 / 2 = 0.
    double value;
};

void PrintTo(const Evaluation& row, std::ostream* os) { *os << row.name; }

// The remainder rows work on operands rounded to whole numbers, ties going to the even one: 7,6%2
// is 8 % 2 = 0, 2,5%3 is 2 % 3 = 2 and 3,5%3 is 4 % 3 = 1. The sign follows the dividend.
// -2147483648 % -1 has a row because C++ leaves that operation undefined for 32-bit integers,
// while the evaluator must give 0.
class EvaluationTest : public testing::TestWithParam<Evaluation> {};

TEST_P(EvaluationTest, ConvertsAndEvaluatesWithoutFailure) {
    CExpressionEvaluator evaluator;
    evaluator.Expression(GetParam().expression);
    // The text comes back as it was typed, while Latin names in the postfix are in lower case:
    // SIN(PI/2) becomes pi 2 / sin.
    EXPECT_EQ(evaluator.Expression(), GetParam().expression);
    EXPECT_EQ(evaluator.Postfix(), GetParam().postfix);
    const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    // Allows a difference of a few last places, since math libraries may round functions such as
    // the arctangent differently.
    EXPECT_DOUBLE_EQ(outcome.value, GetParam().value);
    // Needed beside the value, since a failed evaluation also gives 0 and several rows here expect
    // 0.
    EXPECT_EQ(outcome.failure, std::nullopt);
}

// Values of the functions, worked out independently (Python's math module):
//   3 * sin(2) = 2.727892280477045      sin(6)  = -0.2794154981989259
//   sin(30)    = -0.9880316240928618    exp(1)  = 2.718281828459045 (not the constant 2,718282)
//   atan(1)    = 0.7853981633974483     log(10) = 2.302585092994046
// The 15-digit pi halved is still nearer to pi/2 than 1 - sin allows, so sin(pi/2) is exactly 1.
// clang-format off
const Evaluation kEvaluations[] = {
    {"ProductBeforeSum",             "2+3*4",            "2 3 4 * + ",         14},
    // Tabs and line breaks separate tokens as spaces do.
    {"LineBreakAfterOperand",        "2+3\n",            "2 3 + ",             5},
    {"LineBreakBeforeName",          "2*\npi",           "2 pi * ",            6.28318530717958},
    {"TabAndLineBreaksBetween",      "sin\t0\r\n+\n1",   "0 sin 1 + ",         1},
    {"LineBreakInsideANumber",       "12\n3",            "12 ",                12},
    {"Parentheses",                  "(1+2)*3",          "1 2 + 3 * ",         9},
    {"NegatedFunction",              "-Sin(PI/2)",       "pi 2 / -sin ",       -1},
    {"LeftAssociativeMinus",         "1-2-3",            "1 2 - 3 - ",         -4},
    {"PowerAtProductLevel",          "2*3^2",            "2 3 * 2 ^ ",         36},
    {"PowerLeftAssociative",         "2^3^2",            "2 3 ^ 2 ^ ",         64},
    {"SignBeforePower",              "-2^2",             "-2 2 ^ ",            4},
    {"NegativeExponent",             "2^-1",             "2 -1 ^ ",            0.5},
    {"SignAfterProduct",             "2*-3",             "2 -3 * ",            -6},
    {"SignAfterMinus",               "2--3",             "2 -3 - ",            5},
    {"NegatedProductGroup",          "-(2*3)",           "2 3 * -() ",         -6},
    {"NegatedDifferenceGroup",       "-(2-3)",           "2 3 - -() ",         1},
    {"NegatedNegativeGroup",         "-(-2)",            "-2 -() ",            2},
    {"NegatedNestedGroups",          "-(2+(3+4)+5)",     "2 3 4 + + 5 + -() ", -14},
    {"PlusSignIsNoOp",               "+(2)*+3",          "2 3 * ",             6},
    {"NegatedPi",                    "-pi",              "-pi ",               -3.14159265358979},
    {"NegatedE",                     "-E",               "-e ",                -2.718282},
    {"UpperCaseNames",               "SIN(PI/2)",        "pi 2 / sin ",        1},
    {"FunctionTakesOneFactor",       "sin 2*3",          "2 sin 3 * ",         2.727892280477045},
    {"FunctionOfGroup",              "sin(2*3)",         "2 3 * sin ",         -0.2794154981989259},
    {"SineOfThirtyRadians",          "sin 30",           "30 sin ",            -0.9880316240928618},
    {"ExpIsFullPrecision",           "exp 1",            "1 exp ",             2.718281828459045},
    {"Arctangent",                   "Atn 1",            "1 atn ",             0.7853981633974483},
    {"CosineAndTangent",             "cos 0+tan 0",      "0 cos 0 tan + ",     1},
    {"NaturalLogarithm",             "log 10",           "10 log ",            2.302585092994046},
    {"NestedFunctions",              "-exp log 2",       "2 log -exp ",        -2},
    {"DecimalComma",                 "1,5+2,25",         "1,5 2,25 + ",        3.75},
    {"DecimalPoint",                 "1.5*2",            "1.5 2 * ",           3},
    {"ExponentWithoutSign",          "1e5",              "1e5 ",               100000},
    {"Remainder",                    "10%3",             "10 3 % ",            1},
    {"RemainderRoundsDown",          "7,4%2",            "7,4 2 % ",           1},
    {"RemainderRoundsUp",            "7,6%2",            "7,6 2 % ",           0},
    {"RemainderTieToEvenDown",       "2,5%3",            "2,5 3 % ",           2},
    {"RemainderTieToEvenUp",         "3,5%3",            "3,5 3 % ",           1},
    {"RemainderSignOfDividend",      "-7%3",             "-7 3 % ",            -1},
    {"RemainderDivisorSign",         "7%-3",             "7 -3 % ",            1},
    {"RemainderOfMinimumByMinusOne", "-2147483648 % -1", "-2147483648 -1 % ",  0},
    {"RemainderOfInt32Maximum",      "2147483647%2",     "2147483647 2 % ",    1},
    {"SecondOperandIgnored",         "2 3",              "2 ",                 2},
    {"GroupAfterOperandIgnored",     "2(3)",             "2 ",                 2},
    {"MissingCloseAccepted",         "(2+3",             "2 3 + ",             5},
    {"StrayCloseIgnored",            "2)+3",             "2 ",                 2},
    {"BlanksAround",                 "  2  +  3  ",      "2 3 + ",             5},
    {"MissingRightOfPlus",           "2+",               "2  + ",              2},
    {"MissingRightOfMinus",          "2-",               "2  - ",              -2},
    {"MissingRightOfDivide",         "2/",               "2  / ",              0},
    {"LoneMinus",                    "-",                "- ",                 0},
    {"LoneOperatorIsOperand",        "*",                "* ",                 0},
    {"FunctionWithoutArgument",      "sin",              " sin ",              0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Expressions, EvaluationTest, testing::ValuesIn(kEvaluations),
                         [](const testing::TestParamInfo<Evaluation>& info) {
                             return std::string(info.param.name);
                         });

// These texts are converted and their postfix is kept; the failure comes up when Evaluate runs.
// Too deep nesting differs in that it leaves no postfix at all.
struct FailingEvaluation {
    const char* name;
    std::string expression;
    std::string postfix;
    FailureCode code;
    // The sign is not part of it: -abc names abc, and --3 names a single minus. It is empty for
    // failures other than NotANumber and for an expression without an operand.
    std::string operand;  // the operand that is no number
};

void PrintTo(const FailingEvaluation& row, std::ostream* os) { *os << row.name; }

class FailingEvaluationTest : public testing::TestWithParam<FailingEvaluation> {};

TEST_P(FailingEvaluationTest, FailsInEvaluateWithTheValueZero) {
    CExpressionEvaluator evaluator;
    evaluator.Expression(GetParam().expression);
    EXPECT_EQ(evaluator.Postfix(), GetParam().postfix);
    const CExpressionEvaluator::Outcome outcome = evaluator.Evaluate();
    EXPECT_EQ(outcome.value, 0);
    // Compares code, procedure and operand together. Evaluate is right for all rows of this table;
    // a full result stack and too deep nesting name other procedures.
    EXPECT_EQ(outcome.failure,
              (EvaluatorFailure{GetParam().code, Procedure::Evaluate, GetParam().operand}));
}

// A name must stand apart from what follows, so sin30 and PI2 are read as single operands that
// match nothing. A signed exponent splits: 1e-5 becomes 1e 5 -, and 1e is no number.
constexpr FailureCode kNotANumber = FailureCode::NotANumber;
// Covers more than the slash: 5%0,4 fails because 0,4 rounds to 0 before the remainder is taken,
// and 0^-1 because it means 1 / 0.
constexpr FailureCode kDivisionByZero = FailureCode::DivisionByZero;
// Two ranges apply. Literals and results must fit a double, so 1e309 and 1e308*10 fail. Operands
// of the remainder must fit a signed 32-bit integer once rounded: 2147483647 passes, but
// 2147483647,5 rounds to 2147483648 and fails.
constexpr FailureCode kOverflow = FailureCode::Overflow;
// Zero fails as negative numbers do, since the natural logarithm has no finite value there.
constexpr FailureCode kNonPositiveLogarithm = FailureCode::NonPositiveLogarithm;
// Here the exponent is a fraction: (-8)^(1/3) is refused although -2 is a real cube root, while a
// negative base with a whole exponent is evaluated, as in -2^2 = 4.
constexpr FailureCode kNegativeBase = FailureCode::NegativeBase;

// clang-format off
const FailingEvaluation kFailingEvaluations[] = {
    {"Empty",                     "",               " ",                 kNotANumber,           ""},
    {"OnlyPlus",                  "+",              " ",                 kNotANumber,           ""},
    {"OnlyOpenParenthesis",       "(",              " ",                 kNotANumber,           ""},
    {"OnlyBlanks",                "   ",            " ",                 kNotANumber,           ""},
    {"Word",                      "abc",            "abc ",              kNotANumber,           "abc"},
    {"FunctionGluedToNumber",     "sin30",          "sin30 ",            kNotANumber,           "sin30"},
    {"DoubleMinus",               "--3",            "-- ",               kNotANumber,           "-"},
    {"SignedExponentSplits",      "1e-5",           "1e 5 - ",           kNotANumber,           "1e"},
    {"CloseAsOperand",            ")",              ") ",                kNotANumber,           ")"},
    {"NegatedEmptyGroup",         "-()",            ") -() ",            kNotANumber,           ")"},
    {"CyrillicKeptAsTyped",       "2*Абв",          "2 Абв * ",          kNotANumber,           "Абв"},
    {"UnknownAfterGoodPart",      "1+2*x1",         "1 2 x1 * + ",       kNotANumber,           "x1"},
    {"NegatedWordWithoutSign",    "-abc",           "-abc ",             kNotANumber,           "abc"},
    {"NameGluedToDigit",          "2*PI2",          "2 pi2 * ",          kNotANumber,           "pi2"},
    {"DivisionByZero",            "1/0",            "1 0 / ",            kDivisionByZero,       ""},
    {"RemainderByZero",           "5%0",            "5 0 % ",            kDivisionByZero,       ""},
    {"RemainderByRoundedZero",    "5%0,4",          "5 0,4 % ",          kDivisionByZero,       ""},
    {"ZeroToNegativePower",       "0^-1",           "0 -1 ^ ",           kDivisionByZero,       ""},
    {"RemainderOperandTooBig",    "3e9 % 2",        "3e9 2 % ",          kOverflow,             ""},
    {"RemainderRoundsOutOfRange", "2147483647,5%2", "2147483647,5 2 % ", kOverflow,             ""},
    {"ProductOverflow",           "1e308*10",       "1e308 10 * ",       kOverflow,             ""},
    {"PowerOverflow",             "10^400",         "10 400 ^ ",         kOverflow,             ""},
    {"ExponentialOverflow",       "exp 1000",       "1000 exp ",         kOverflow,             ""},
    // A literal beyond the double range overflows as 10^309 does.
    {"LiteralBeyondTheRange",     "1e309",          "1e309 ",            kOverflow,             ""},
    {"NegatedLiteralBeyond",      "-1E309",         "-1e309 ",           kOverflow,             ""},
    {"FourHundredDigits",         std::string(400, '9'), std::string(400, '9') + " ",
                                                                         kOverflow,             ""},
    {"LogarithmOfZero",           "log 0",          "0 log ",            kNonPositiveLogarithm, ""},
    {"LogarithmOfNegative",       "log(-1)",        "-1 log ",           kNonPositiveLogarithm, ""},
    {"RootOfNegative",            "(-8)^(1/3)",     "-8 1 3 / ^ ",       kNegativeBase,         ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Expressions, FailingEvaluationTest, testing::ValuesIn(kFailingEvaluations),
                         [](const testing::TestParamInfo<FailingEvaluation>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
