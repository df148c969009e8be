// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The operators, functions and constants that expressions and postfix texts name. Every
// operation returns a finite double or throws numeric::Failure.
namespace calculator {

// The postfix element that negates the parenthesised group before it. No operand typed by the
// user can become this element: "(" is always a token of its own and always opens a group.
constexpr std::string_view kNegateGroup = "-()";

using BinaryOperation = double (*)(double, double);
using Function = double (*)(double);

// "+" and "-" are additive; "*", "/", "%" and "^" all bind at the level above.
enum class Level { Additive, Multiplicative };

struct Operator {
    char symbol;
    Level level;
    BinaryOperation apply;
};

struct NamedFunction {
    std::string_view name;
    Function apply;
};

// nullptr unless the token is exactly one operator character.
const Operator* findOperator(std::string_view token) noexcept;
// nullptr unless the token is one of the six function names.
const NamedFunction* findFunction(std::string_view token) noexcept;
// True, with value set, when the token names a constant.
bool findConstant(std::string_view token, double& value) noexcept;

// a % b on a and b rounded half to even to 32-bit integers: the remainder of the truncating
// division, with the sign of a. Throws Overflow for an operand outside the 32-bit range and
// DivisionByZero for b rounded to 0.
double Remainder(double a, double b);

}  // namespace calculator
