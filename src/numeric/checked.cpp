// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/checked.h"

#include <cmath>

#include "numeric/failure.h"

namespace numeric {
namespace {

[[noreturn]] void fail(ArithmeticError error, const char* operation) {
    throw Failure::arithmetic(error, operation);
}

// A function of one finite argument whose result must be finite too.
double unary(double (*function)(double), double x, const char* operation) {
    Finite(x, operation);
    return Finite(function(x), operation);
}

}  // namespace

void failNotFinite(double value, const char* operation) {
    fail(std::isnan(value) ? ArithmeticError::InvalidOperation : ArithmeticError::Overflow,
         operation);
}

void failDivisionByZero(const char* operation) { fail(ArithmeticError::DivisionByZero, operation); }

double detail::checkedPower(double a, double b, const char* operation) {
    Finite(a, operation);
    Finite(b, operation);
    if (a < 0 && std::trunc(b) != b) fail(ArithmeticError::NegativeBase, operation);
    if (a == 0 && b < 0) fail(ArithmeticError::DivisionByZero, operation);
    // The exponent goes through a volatile: a compiler that saw a 2 here would compute
    // a·a, which is not always the power's result (see power_shortcuts.h).
    const volatile double exponent = b;
    return Finite(std::pow(a, exponent), operation);
}

double Logarithm(double x) {
    constexpr const char* kOperation = "логарифм";
    Finite(x, kOperation);
    if (x <= 0) fail(ArithmeticError::NonPositiveLogarithm, kOperation);
    return std::log(x);
}

double Exponential(double x) {
    return unary([](double v) { return std::exp(v); }, x, "экспонента");
}
double Sine(double x) {
    return unary([](double v) { return std::sin(v); }, x, "синус");
}
double Cosine(double x) {
    return unary([](double v) { return std::cos(v); }, x, "косинус");
}
double Tangent(double x) {
    return unary([](double v) { return std::tan(v); }, x, "тангенс");
}
double Arctangent(double x) {
    return unary([](double v) { return std::atan(v); }, x, "арктангенс");
}

}  // namespace numeric
