// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "numeric/failure.h"

namespace numeric {
namespace {

// Infinity and NaN serve as operands that are already bad. The largest finite double is a valid
// operand, but adding it to itself leaves the range.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = std::numeric_limits<double>::max();

struct FailingCase {
    const char* name;
    // Held as a callable so that the exception is thrown inside the test's try block and not while
    // the table is being built.
    std::function<double()> operation;
    ArithmeticError error;
    const char* subject;
};

class CheckedFailure : public testing::TestWithParam<FailingCase> {};

// Runs one row of the table. A Failure must carry the arithmetic kind, the exact error and the
// name of the operation; an exception of another type is not caught here and fails the test
// through the framework.
TEST_P(CheckedFailure, ThrowsTheErrorNamingTheOperation) {
    const FailingCase& c = GetParam();
    try {
        const double result = c.operation();
        // Reached only when nothing was thrown. The value is printed to show what slipped through.
        ADD_FAILURE() << "no failure, result " << result;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Arithmetic);
        EXPECT_EQ(failure.error(), c.error);
        EXPECT_EQ(failure.subject(), c.subject);
    }
}

using E = ArithmeticError;

// Several rows fix which error wins. 0/0 is a division by zero, although IEEE arithmetic gives
// NaN. Infinity plus minus infinity, and the sine of infinity, also give NaN but must report
// Overflow, so infinite operands count before the result does. Power(NaN, 0) must fail although
// std::pow returns 1, so checking the result alone is not enough. A negative base fails only with
// a fractional exponent. The closing lambda turns the name of each row into the test name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckedFailure,
    testing::Values(
        FailingCase{"DivideByZero", [] { return Divide(1, 0); }, E::DivisionByZero, "деление"},
        FailingCase{"DivideZeroByZero", [] { return Divide(0, 0); }, E::DivisionByZero, "деление"},
        FailingCase{"DivideByNegativeZero", [] { return Divide(1, -0.0); }, E::DivisionByZero,
                    "деление"},
        FailingCase{"DivideOverflow", [] { return Divide(1e300, 1e-300); }, E::Overflow, "деление"},
        FailingCase{"DivideInfinity", [] { return Divide(kInfinity, 2); }, E::Overflow, "деление"},
        FailingCase{"DivideNan", [] { return Divide(kNan, 2); }, E::InvalidOperation, "деление"},
        FailingCase{"AddOverflow", [] { return Add(kLargest, kLargest); }, E::Overflow, "сложение"},
        FailingCase{"AddInfinities", [] { return Add(kInfinity, -kInfinity); }, E::Overflow,
                    "сложение"},
        FailingCase{"SubtractOverflow", [] { return Subtract(-kLargest, kLargest); }, E::Overflow,
                    "вычитание"},
        FailingCase{"MultiplyOverflow", [] { return Multiply(1e200, 1e200); }, E::Overflow,
                    "умножение"},
        FailingCase{"MultiplyNan", [] { return Multiply(kNan, 0); }, E::InvalidOperation,
                    "умножение"},
        FailingCase{"CubeRootOfNegative", [] { return Power(-8, 1.0 / 3.0); }, E::NegativeBase,
                    "возведение в степень"},
        FailingCase{"HalfPowerOfNegative", [] { return Power(-2, 0.5); }, E::NegativeBase,
                    "возведение в степень"},
        FailingCase{"ZeroToNegativePower", [] { return Power(0, -1); }, E::DivisionByZero,
                    "возведение в степень"},
        FailingCase{"NegativeZeroToNegativePower", [] { return Power(-0.0, -2); },
                    E::DivisionByZero, "возведение в степень"},
        FailingCase{"PowerOverflow", [] { return Power(10, 400); }, E::Overflow,
                    "возведение в степень"},
        FailingCase{"NegativePowerOverflow", [] { return Power(-10, 401); }, E::Overflow,
                    "возведение в степень"},
        FailingCase{"PowerOfNan", [] { return Power(kNan, 0); }, E::InvalidOperation,
                    "возведение в степень"},
        FailingCase{"RootOfNegative", [] { return SquareRoot(-1); }, E::NegativeBase,
                    "квадратный корень"},
        FailingCase{"LogarithmOfZero", [] { return Logarithm(0); }, E::NonPositiveLogarithm,
                    "логарифм"},
        FailingCase{"LogarithmOfNegativeZero", [] { return Logarithm(-0.0); },
                    E::NonPositiveLogarithm, "логарифм"},
        FailingCase{"LogarithmOfNegative", [] { return Logarithm(-1); }, E::NonPositiveLogarithm,
                    "логарифм"},
        FailingCase{"LogarithmOfInfinity", [] { return Logarithm(kInfinity); }, E::Overflow,
                    "логарифм"},
        FailingCase{"ExponentialOverflow", [] { return Exponential(710); }, E::Overflow,
                    "экспонента"},
        FailingCase{"SineOfInfinity", [] { return Sine(kInfinity); }, E::Overflow, "синус"},
        FailingCase{"CosineOfNan", [] { return Cosine(kNan); }, E::InvalidOperation, "косинус"},
        FailingCase{"TangentOfInfinity", [] { return Tangent(-kInfinity); }, E::Overflow,
                    "тангенс"},
        FailingCase{"ArctangentOfNan", [] { return Arctangent(kNan); }, E::InvalidOperation,
                    "арктангенс"},
        FailingCase{"FiniteOfNan", [] { return Finite(kNan, "проверка"); }, E::InvalidOperation,
                    "проверка"},
        FailingCase{"FiniteOfInfinity", [] { return Finite(-kInfinity, "проверка"); }, E::Overflow,
                    "проверка"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the valid side of the limits tested above. The comparisons are exact, without a
// tolerance, so a wrapper must return precisely what the plain operation gives and may not round.
TEST(CheckedResults, FiniteResultsPassUnchanged) {
    EXPECT_EQ(Add(0.1, 0.2), 0.1 + 0.2);
    EXPECT_EQ(Subtract(1, 0.25), 0.75);
    EXPECT_EQ(Multiply(-1.5, 2), -3);
    EXPECT_EQ(Divide(1, 4), 0.25);
    // A zero dividend is fine as long as the divisor is not zero. The quotient is -0.0, which
    // compares equal to 0.
    EXPECT_EQ(Divide(0, -5), 0);
    EXPECT_EQ(Power(-8, 3), -512);  // a whole exponent takes a negative base
    // A negative base also works with a negative whole exponent: 1 / (-2 * -2) = 0.25.
    EXPECT_EQ(Power(-2, -2), 0.25);
    // A zero base fails only with a negative exponent; with exponent 0 the result is 1, as in
    // std::pow.
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Power(0, 2), 0);
    EXPECT_EQ(Power(2, 0.5), std::pow(2.0, 0.5));
    EXPECT_EQ(SquareRoot(2.25), 1.5);
    // Zero is the lowest accepted operand here, whereas the logarithm already rejects it.
    EXPECT_EQ(SquareRoot(0), 0);
    EXPECT_EQ(Logarithm(1), 0);
    EXPECT_EQ(Exponential(0), 1);
    EXPECT_EQ(Exponential(-1000), 0);  // an underflow to zero is a finite result
    EXPECT_EQ(Sine(0), 0);
    EXPECT_EQ(Cosine(0), 1);
    EXPECT_EQ(Tangent(0), 0);
    EXPECT_EQ(Arctangent(1), std::atan(1.0));
    // The label passed to Finite becomes the subject of a failure, as the last rows of the table
    // show, and has no influence on the value returned.
    EXPECT_EQ(Finite(-2.5, "проверка"), -2.5);
}

}  // namespace
}  // namespace numeric
