// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/postfix_operations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/checked.h"
#include "numeric/failure.h"

namespace calculator {
namespace {

// Keeps the operators, functions and constants in fixed tables and finds them by exact,
// case-sensitive name, relying on the scanner to have lower-cased the token. Operators and
// functions are returned as pointers into the tables, which live as long as the program and are
// not the caller's to free. An operator row serves both the parser, which groups by its level, and
// the evaluator, which calls its function. Remainder is computed here, on operands first rounded
// to 32-bit integers.
struct Constant {
    std::string_view name;
    double value;
};

// clang-format off
constexpr std::array kOperators{
    Operator{'+', Level::Additive,       numeric::Add},
    Operator{'-', Level::Additive,       numeric::Subtract},
    Operator{'*', Level::Multiplicative, numeric::Multiply},
    Operator{'/', Level::Multiplicative, numeric::Divide},
    Operator{'%', Level::Multiplicative, Remainder},
    Operator{'^', Level::Multiplicative, numeric::Power},
};
// clang-format on

// clang-format off
constexpr std::array kFunctions{
    NamedFunction{"sin", numeric::Sine},
    NamedFunction{"cos", numeric::Cosine},
    NamedFunction{"tan", numeric::Tangent},
    NamedFunction{"atn", numeric::Arctangent},
    NamedFunction{"exp", numeric::Exponential},
    NamedFunction{"log", numeric::Logarithm},
};
// clang-format on

// Deliberately short: pi to 15 significant digits and e to 7, as the calculator always had them.
// clang-format off
constexpr std::array kConstants{
    Constant{"pi", 3.14159265358979},
    Constant{"e",  2.718282},
};
// clang-format on

constexpr const char* kRemainder = "остаток от деления";

// Half to even, like every other rounding of the calculations.
std::int64_t roundToInt32(double value) {
    numeric::Finite(value, kRemainder);
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every finite double
    double rounded = floor;
    // On a tie the odd floor moves up and the even one stays: 2.5 gives 2, 3.5 gives 4, and -2.5,
    // whose floor is -3, gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded += 1.0;
    // Tested after rounding and before the cast: 2147483647.4 passes, while 2147483647.5 rounds up
    // to 2147483648 and fails.
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        throw numeric::Failure::arithmetic(numeric::ArithmeticError::Overflow, kRemainder);
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

const Operator* findOperator(std::string_view token) noexcept {
    // Also keeps token[0] from being read on the empty element that stands for a missing operand.
    if (token.size() != 1) return nullptr;
    const auto found = std::ranges::find(kOperators, token[0], &Operator::symbol);
    return found == kOperators.end() ? nullptr : &*found;
}

const NamedFunction* findFunction(std::string_view token) noexcept {
    const auto found = std::ranges::find(kFunctions, token, &NamedFunction::name);
    return found == kFunctions.end() ? nullptr : &*found;
}

// Leaves the value untouched when the name is unknown.
bool findConstant(std::string_view token, double& value) noexcept {
    const auto found = std::ranges::find(kConstants, token, &Constant::name);
    if (found == kConstants.end()) return false;
    value = found->value;
    return true;
}

// The result takes the sign of the dividend, so -7 % 3 is -1; 7.5 % 2 is 0 because 7.5 first
// becomes 8.
double Remainder(double a, double b) {
    const std::int64_t dividend = roundToInt32(a);
    const std::int64_t divisor = roundToInt32(b);
    // Tested on the rounded divisor, so 0.4 counts as zero too.
    if (divisor == 0) {
        throw numeric::Failure::arithmetic(numeric::ArithmeticError::DivisionByZero, kRemainder);
    }
    // 64 bits, so that -2147483648 % -1 is 0 rather than a trap.
    return static_cast<double>(dividend % divisor);
}

}  // namespace calculator
