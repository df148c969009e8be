// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>

#include "numeric/power_shortcuts.h"

// Double arithmetic that never lets an infinity or a NaN out: each operation
// returns a finite double or throws Failure(Arithmetic) naming the operation
// ("деление", "логарифм", ...). An infinite argument throws Overflow and a NaN
// argument InvalidOperation, so a failure is reported where it first appears.
namespace numeric {

// Throws Overflow (infinite) or InvalidOperation (NaN) unless value is finite.
double Finite(double value, const char* operation);

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
// Throws DivisionByZero for b == 0, 0 / 0 included.
double Divide(double a, double b);
// a^b for any real b. Throws NegativeBase for a < 0 with a non-integer b,
// DivisionByZero for 0 to a negative power, Overflow beyond the double range.
double Power(double a, double b);
// x^0,5, as the calculations write square roots.
double SquareRoot(double x);
// Natural logarithm; throws NonPositiveLogarithm for x <= 0.
double Logarithm(double x);
double Exponential(double x);
// Sine, cosine, tangent and arctangent in radians.
double Sine(double x);
double Cosine(double x);
double Tangent(double x);
double Arctangent(double x);

// The span chain runs these a few hundred times per design, so the test for a
// finite value is inline and only the failure is a call.
[[noreturn]] void failNotFinite(double value, const char* operation);
[[noreturn]] void failDivisionByZero(const char* operation);

namespace detail {
// The power function with the checks above, naming `operation` in a failure.
double checkedPower(double a, double b, const char* operation);
}  // namespace detail

inline double Finite(double value, const char* operation) {
    if (!std::isfinite(value)) [[unlikely]]
        failNotFinite(value, operation);
    return value;
}

inline double Add(double a, double b) {
    constexpr const char* kOperation = "сложение";
    return Finite(Finite(a, kOperation) + Finite(b, kOperation), kOperation);
}

inline double Subtract(double a, double b) {
    constexpr const char* kOperation = "вычитание";
    return Finite(Finite(a, kOperation) - Finite(b, kOperation), kOperation);
}

inline double Multiply(double a, double b) {
    constexpr const char* kOperation = "умножение";
    return Finite(Finite(a, kOperation) * Finite(b, kOperation), kOperation);
}

inline double Divide(double a, double b) {
    constexpr const char* kOperation = "деление";
    Finite(a, kOperation);
    Finite(b, kOperation);
    if (b == 0) [[unlikely]]
        failDivisionByZero(kOperation);
    return Finite(a / b, kOperation);
}

// The calculations' powers are squares and square roots, most of them known without the
// power function; it is a call only for the rest.
inline double Power(double a, double b) {
    const std::optional<double> known =
        b == 2 ? squareAsPower(a) : (b == 0.5 ? rootAsPower(a) : std::nullopt);
    return known ? *known : detail::checkedPower(a, b, "возведение в степень");
}

inline double SquareRoot(double x) {
    const std::optional<double> known = rootAsPower(x);
    return known ? *known : detail::checkedPower(x, 0.5, "квадратный корень");
}

}  // namespace numeric
