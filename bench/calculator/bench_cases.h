// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// Typical expressions, each as Numrik writes it and as the reference parser reads it
// (decimal point, "_pi", "ln", parentheses where Numrik's "^" precedence would differ).
struct BenchCase {
    std::string_view name;
    std::string_view numrik;
    std::string_view reference;
    double value;
};

// Values by hand: sin(pi/6) + cos(pi/3) = 0,5 + 0,5; exp(1)·ln(10) = 2,718281828459045 ·
// 2,302585092994046 = 6,259075216766395; (3,75·4 − 3)/7 = 12/7; 12%5 + 8%2 = 2.
// clang-format off
inline constexpr std::array kBenchCases{
    BenchCase{"Sum",          "2+3*4",               "2+3*4",                 14},
    BenchCase{"Mixed",        "(1+2)*3-4/5",         "(1+2)*3-4/5",           8.2},
    BenchCase{"Trigonometry", "sin(pi/6)+cos(pi/3)", "sin(_pi/6)+cos(_pi/3)", 1},
    BenchCase{"Power",        "2^10-1000",           "2^10-1000",             24},
    BenchCase{"ExpLog",       "exp 1 * log(10)",     "exp(1)*ln(10)",         6.259075216766395},
    BenchCase{"Decimals",     "((1,5+2,25)*4-3)/7",  "((1.5+2.25)*4-3)/7",    12.0 / 7},
    BenchCase{"Remainder",    "12%5+7,6%2",          "12%5+7.6%2",            2},
};
// clang-format on

// Loose enough for the shortened constants of Numrik; it only guards against a wrong case.
inline constexpr double kAgreement = 1e-6;
