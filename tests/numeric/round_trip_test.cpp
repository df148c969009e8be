// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numeric/conversions.h"

namespace numeric {
namespace {

// Sends numbers through text and back, and checks what survives. Amounts must return unchanged,
// since four decimals hold every raw value. Doubles lose what lies beyond 15 digits, so for them
// the text must be stable and the shift small, while numbers that start with at most 15 digits
// must return exactly. Fixed edge values come first in each generated list, followed by random
// ones from constant seeds.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// Passes of a loop, not values: rawValues adds two numbers per pass, so 40 000 random amounts
// follow its edge values.
constexpr int kRandomCount = 20000;

std::vector<std::int64_t> rawValues() {
    std::vector<std::int64_t> values = {0,      1,        -1,       9999,      -9999,    10000,
                                        -10000, 10001,    -10001,   5000,      -5000,    kMax,
                                        kMin,   kMax - 1, kMin + 1, kMax / 10, kMin / 10};
    // A constant seed makes a failure repeatable: the engine's sequence is fixed by the C++
    // standard, though the distributions may differ between standard libraries.
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<std::int64_t> anyRaw(kMin, kMax);
    // A uniform draw over 64 bits almost always gives amounts of many digits. This second range
    // stays within ±10 000 in whole units, where short texts and a whole part of zero turn up.
    std::uniform_int_distribution<std::int64_t> smallRaw(-100'000'000, 100'000'000);
    for (int i = 0; i < kRandomCount; ++i) {
        values.push_back(anyRaw(random));
        values.push_back(smallRaw(random));
    }
    return values;
}

TEST(CurrencyRoundTrip, TextReadsBackToTheSameValue) {
    for (const std::int64_t raw : rawValues()) {
        const std::string text = CurrencyToText(Currency::fromRaw(raw));
        ASSERT_EQ(TextToCurrency(text).raw(), raw) << text;
        // Without a comma a final zero belongs to the number: raw 100000 is "10". After a comma it
        // would be padding that should have been dropped.
        if (text.find(',') != std::string::npos) {
            ASSERT_NE(text.back(), '0') << text;
        }
    }
}

std::vector<double> doubleValues() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  1e-5,
                                  1e-4,
                                  1e14,
                                  1e15,
                                  std::nextafter(1e15, 0.0),
                                  std::nextafter(1e-4, 0.0),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 random(19700101);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < kRandomCount; ++i) {
        // Random bits taken as a double spread over the exponents, which a uniform real
        // distribution would not do. Bit patterns of infinities and NaN are skipped because
        // DoubleToText throws for them.
        const double fromBits = std::bit_cast<double>(random());
        if (std::isfinite(fromBits)) values.push_back(fromBits);
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    return values;
}

TEST(DoubleRoundTrip, TheFifteenDigitTextReadsBackToItself) {
    for (const double value : doubleValues()) {
        const std::string text = DoubleToText(value);
        const double read = TextToDouble(text);
        // The texts are compared, not the doubles: 0.1 + 0.2 is written "0,3" and read back as
        // 0.3, a different double with the same text.
        ASSERT_EQ(DoubleToText(read), text) << value;
        // Rounding to 15 significant digits moves the value by at most half a unit of the
        // 15th digit: 5E-15 of it.
        if (std::isnormal(value)) {
            // Zero and subnormal values are left out because the bound is relative, while
            // subnormals have a fixed spacing that can be coarse compared with the value.
            ASSERT_LE(std::abs(read - value), 5e-15 * std::abs(value)) << text;
        }
    }
}

TEST(DoubleRoundTrip, ValuesOfFifteenDigitsComeBackExactly) {
    std::mt19937_64 random(31415926);
    // These limits are the largest 15-digit integers. With exponents of at most 40 either way the
    // numbers stay below 1E+55, far inside the range of double.
    std::uniform_int_distribution<std::int64_t> mantissa(-999'999'999'999'999, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < kRandomCount; ++i) {
        const std::string written =
            std::to_string(mantissa(random)) + "E" + std::to_string(exponent(random));
        const double value = TextToDouble(written);
        // A double tells any two decimals of 15 digits apart in its normal range, so writing 15
        // digits recovers the decimal it was read from, and reading that gives the same double.
        ASSERT_EQ(TextToDouble(DoubleToText(value)), value) << written;
    }
}

}  // namespace
}  // namespace numeric
