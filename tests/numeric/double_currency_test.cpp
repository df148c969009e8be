// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace numeric {
namespace {

struct StoreCase {
    const char* name;
    double value;
    std::int64_t raw;
};

class DoubleToCurrencyStores : public testing::TestWithParam<StoreCase> {};

TEST_P(DoubleToCurrencyStores, RoundsTheScaledDoubleHalfToEven) {
    EXPECT_EQ(DoubleToCurrency(GetParam().value).raw(), GetParam().raw);
}

// The products value × 10 000 in double, as Python prints them (repr(v * 10000)), decide:
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleToCurrencyStores,
    testing::Values(
        // 1.15 × 10000 = 11500.0
        StoreCase{"Exact", 1.15, 11500}, StoreCase{"Negative", -0.3, -3000},
        // 0.00005 is a little above 5e-5, yet the product rounds to exactly 0.5: tie to 0
        StoreCase{"HalfTenThousandth", 0.00005, 0},
        StoreCase{"NegativeHalfTenThousandth", -0.00005, 0},
        // 0.00025 × 10000 = 2.5: tie to the even 2
        StoreCase{"TieDownToEven", 0.00025, 2},
        // 0.00035 × 10000 = 3.5: tie to the even 4
        StoreCase{"TieUpToEven", 0.00035, 4},
        // 0.00015 × 10000 = 1.4999999999999998: below the tie, unlike the text "0,00015"
        StoreCase{"BelowTieInBinary", 0.00015, 1},
        // 6e-05 × 10000 = 0.6
        StoreCase{"SixHundredThousandths", 0.00006, 1},
        // 1.00005 × 10000 = 10000.500000000002
        StoreCase{"AboveTieInBinary", 1.00005, 10001},
        // -922337203685477.5808 is -2^63 / 10 000, whose product is -2^63 exactly
        StoreCase{"Minimum", -922337203685477.5808, std::numeric_limits<std::int64_t>::min()},
        StoreCase{"NegativeZero", -0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleToCurrencyRange, ValuesBeyondTheRangeAndNanFail) {
    struct Case {
        double value;
        ArithmeticError error;
    };
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // 922337203685477.5807 is read as the double 2^63 / 10 000: its product is 2^63, beyond.
    for (const Case& c :
         {Case{922337203685477.5807, ArithmeticError::CurrencyRange},
          Case{1e15, ArithmeticError::CurrencyRange}, Case{-1e15, ArithmeticError::CurrencyRange},
          Case{1e300, ArithmeticError::CurrencyRange},
          Case{kInfinity, ArithmeticError::CurrencyRange},
          Case{-kInfinity, ArithmeticError::CurrencyRange},
          Case{std::numeric_limits<double>::quiet_NaN(), ArithmeticError::InvalidOperation}}) {
        try {
            DoubleToCurrency(c.value);
            ADD_FAILURE() << "no failure for " << c.value;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::Arithmetic);
            EXPECT_EQ(failure.error(), c.error) << c.value;
        }
    }
}

struct QuotientCase {
    const char* name;
    std::int64_t raw;
    double quotient;  // the double nearest to raw / 10 000
};

constexpr std::int64_t kMinimum = std::numeric_limits<std::int64_t>::min();

class CurrencyToDoubleDivides : public testing::TestWithParam<QuotientCase> {};

TEST_P(CurrencyToDoubleDivides, NearestToTheExactQuotient) {
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(GetParam().raw)), GetParam().quotient);
}

// Derived with exact fractions by derive_currency_to_double.py. Up to 2^53 the old division
// was already exact and stays; beyond, converting the integer to double first rounded twice.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CurrencyToDoubleDivides, testing::Values<QuotientCase>(
    QuotientCase{"OneTenThousandth", 1LL, 0x1.a36e2eb1c432dp-14},
    QuotientCase{"ThreeTenThousandths", 3LL, 0x1.3a92a30553261p-12},
    QuotientCase{"OneFifteen", 11500LL, 0x1.2666666666666p+0},
    QuotientCase{"MinusPointThree", -3000LL, -0x1.3333333333333p-2},
    QuotientCase{"BelowTwoTo53", 9007199254740991LL, 0x1.a36e2eb1c432cp+39},
    QuotientCase{"TwoTo53", 9007199254740992LL, 0x1.a36e2eb1c432dp+39},
    QuotientCase{"AboveTwoTo53", 9007199254740993LL, 0x1.a36e2eb1c432dp+39},
    QuotientCase{"WeightOfTheIssue", 22228846450810118LL, 0x1.02c71ff46c818p+41},  // the old way: 0x1.02c71ff46c819p+41
    QuotientCase{"NegativeWeight", -22228846450810118LL, -0x1.02c71ff46c818p+41},  // the old way: -0x1.02c71ff46c819p+41
    QuotientCase{"ThirteenWholeDigits", 12345678901234567LL, 0x1.1f71fb04cb74fp+40},
    QuotientCase{"FifteenWholeDigits", 876543210987654321LL, 0x1.3ee272b04035cp+46},  // the old way: 0x1.3ee272b04035bp+46
    QuotientCase{"TieRoundsToEvenDown", 5629499534213120625LL, 0x1.0000000000000p+49},  // the old way: 0x1.0000000000001p+49
    QuotientCase{"TieRoundsToEvenUp", 5629499534213121875LL, 0x1.0000000000002p+49},
    QuotientCase{"JustAboveTie", 5629499534213120626LL, 0x1.0000000000001p+49},
    QuotientCase{"Largest", 9223372036854775807LL, 0x1.a36e2eb1c432dp+49},
    QuotientCase{"Smallest", kMinimum, -0x1.a36e2eb1c432dp+49}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CurrencyToDouble, DividesTheStoredInteger) {
    // A correctly rounded division gives the double nearest to raw / 10 000, i.e. the literal;
    // 3 × 0.0001 would give 0.00030000000000000003 instead.
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(3)), 0.0003);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(11500)), 1.15);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(-3000)), -0.3);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(0)), 0.0);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(kMinimum)), -922337203685477.5808);
}

}  // namespace
}  // namespace numeric
