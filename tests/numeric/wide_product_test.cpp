// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "numeric/currency.h"

// Both paths of Currency's 128-bit product: the compiler's (here its 128-bit
// type) and the portable one that compilers without such a type take.
namespace numeric::wide {
namespace {

using Multiply = Product (*)(std::uint64_t, std::uint64_t) noexcept;

struct WideCase {
    const char* name;
    std::uint64_t a;
    std::uint64_t b;
    Product product;  // a·b computed in Python's unbounded integers
};

constexpr WideCase kCases[] = {
    {"Zero", 0x0, 0x3039, {0x0, 0x0}},
    {"One", 0x1, 0xFFFFFFFFFFFFFFFF, {0x0, 0xFFFFFFFFFFFFFFFF}},
    {"CarryIntoHighHalf", 0x100000000, 0x100000000, {0x1, 0x0}},
    {"LargestFactors", 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, {0xFFFFFFFFFFFFFFFE, 0x1}},
    {"LowHalvesCarryThroughMiddle",
     0xFFFFFFFF,
     0xFFFFFFFFFFFFFFFF,
     {0xFFFFFFFE, 0xFFFFFFFF00000001}},
    {"SmallestRawSquared", 0x8000000000000000, 0x8000000000000000, {0x4000000000000000, 0x0}},
    {"Mixed", 0x123456789ABCDEF0, 0xFEDCBA987654321, {0x121FA00AD77D742, 0x2236D88FE5618CF0}},
    {"CurrencyScale", 0x7FFFFFFFFFFFFFFF, 0x2710, {0x1387, 0xFFFFFFFFFFFFD8F0}},
};

struct Path {
    const char* name;
    Multiply multiply;
};

constexpr Path kPaths[] = {{"Compiler", &multiply}, {"Portable", &multiplyPortably}};

class WideProduct : public testing::TestWithParam<std::tuple<Path, WideCase>> {};

TEST_P(WideProduct, IsExactInBothOrders) {
    const auto& [path, c] = GetParam();
    EXPECT_EQ(path.multiply(c.a, c.b), c.product);
    EXPECT_EQ(path.multiply(c.b, c.a), c.product);
}

INSTANTIATE_TEST_SUITE_P(Table, WideProduct,
                         testing::Combine(testing::ValuesIn(kPaths), testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(WideProductPaths, AgreeOnPseudoRandomFactors) {
    std::mt19937_64 numbers(20260101);
    for (int i = 0; i < 20000; ++i) {
        // Shifted right by a varying amount, so that short factors occur as well.
        const std::uint64_t a = numbers() >> (i % 64);
        const std::uint64_t b = numbers() >> (i / 64 % 64);
        ASSERT_EQ(multiply(a, b), multiplyPortably(a, b)) << a << " * " << b;
    }
}

}  // namespace
}  // namespace numeric::wide
