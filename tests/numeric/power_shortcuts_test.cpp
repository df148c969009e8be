// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/power_shortcuts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "numeric/checked.h"

namespace numeric {
namespace {

// The library's power with an exponent no compiler can see: with a visible 2 it would
// compute x·x instead.
double libraryPower(double x, double exponent) {
    volatile double hidden = exponent;
    return std::pow(x, hidden);
}

std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

// Operands as the calculations meet them and beyond: field values of four decimals, wide
// ranges of magnitudes, and any finite double at all.
struct Sample {
    const char* name;
    std::function<double(std::mt19937_64&)> draw;
    // Whether most squares of the sample are normal doubles, which the shortcut can know.
    bool squaresInRange = true;

    friend void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }
};

const Sample kSamples[] = {
    {"four decimals up to 10^4",
     [](std::mt19937_64& random) { return static_cast<double>(random() % 100'000'001) / 10'000; }},
    {"uniform up to 100",
     [](std::mt19937_64& random) { return std::uniform_real_distribution(0.0, 100.0)(random); }},
    {"2^-300 to 2^300",
     [](std::mt19937_64& random) {
         const double fraction = std::uniform_real_distribution(0.5, 1.0)(random);
         return std::ldexp(fraction, static_cast<int>(random() % 601) - 300);
     }},
    {"any finite double",
     [](std::mt19937_64& random) {
         double value = std::bit_cast<double>(random());
         return std::isfinite(value) ? value : 1.0;
     },
     false},
};

constexpr int kDraws = 500'000;

class PowerShortcut : public testing::TestWithParam<Sample> {};

// Where a shortcut answers, its answer is the power's bit for bit; the sample holds
// operands whose plain product or root is not the power's, so it would show a shortcut
// that answered there.
TEST_P(PowerShortcut, AnswersOnlyWithThePowersOwnResult) {
    std::mt19937_64 random(20261222);
    int squaresKnown = 0, rootsKnown = 0, productsOff = 0, rootsOff = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double x = GetParam().draw(random);
        const double square = libraryPower(x, 2);
        const double root = libraryPower(std::fabs(x), 0.5);
        productsOff += bitsOf(x * x) != bitsOf(square);
        rootsOff += bitsOf(std::sqrt(std::fabs(x))) != bitsOf(root);
        if (const std::optional<double> known = squareAsPower(x)) {
            ++squaresKnown;
            ASSERT_EQ(bitsOf(*known), bitsOf(square)) << std::hexfloat << x;
        }
        if (const std::optional<double> known = rootAsPower(std::fabs(x))) {
            ++rootsKnown;
            ASSERT_EQ(bitsOf(*known), bitsOf(root)) << std::hexfloat << std::fabs(x);
        }
        // The checked operations, shortcut or not, give the power's result.
        if (std::isfinite(square)) {
            ASSERT_EQ(bitsOf(Power(x, 2)), bitsOf(square)) << x;
        }
        ASSERT_EQ(bitsOf(SquareRoot(std::fabs(x))), bitsOf(root)) << std::fabs(x);
    }
    EXPECT_GT(productsOff + rootsOff, 0) << "no operand where the shortcut must decline";
    // Most roots, and most squares inside the normal range, are known beforehand.
    EXPECT_GT(rootsKnown, kDraws * 8 / 10);
    if (GetParam().squaresInRange) {
        EXPECT_GT(squaresKnown, kDraws * 8 / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Operands, PowerShortcut, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             return "Sample" + std::to_string(info.index);
                         });

// Beyond the normal range, and next to powers of two, the power function decides.
TEST(PowerShortcut, DeclinesOutsideTheNormalRange) {
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    for (const double x :
         {0.0, -0.0, kSmallest, 1e-200, kLargest, 1e200, kInfinity, kNan, 1.0, 0.5})
        EXPECT_EQ(squareAsPower(x), std::nullopt) << x;
    for (const double x : {0.0, -0.0, kSmallest, -4.0, kInfinity, kNan, 4.0, 0.25})
        EXPECT_EQ(rootAsPower(x), std::nullopt) << x;
    EXPECT_EQ(squareAsPower(-1.5), 2.25);
    EXPECT_EQ(rootAsPower(2.25), 1.5);
}

}  // namespace
}  // namespace numeric
