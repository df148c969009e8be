// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "numeric/failure.h"

namespace numeric {
namespace {

// Checks the arithmetic of Currency, a signed 64-bit count of ten-thousandths, on raw integers so
// that no text or double conversion can blur a result. A table drives the product of two amounts,
// which must divide the scale out again and round half to even. The range tests then take sums,
// differences, negation and products to the last value that fits and one step past it, where a
// Failure must be thrown instead of a wrapped number returned.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Shortens the tables: raw(11500) is the amount 1,15 and raw(10000) is 1, so a factor of 10000
// leaves a product unchanged.
Currency raw(std::int64_t tenThousandths) { return Currency::fromRaw(tenThousandths); }

struct ProductCase {
    const char* name;
    std::int64_t a;
    std::int64_t b;
    std::int64_t product;  // derived by hand: a·b / 10 000, ties to the even neighbour
};

class CurrencyProduct : public testing::TestWithParam<ProductCase> {};

TEST_P(CurrencyProduct, RoundsHalfToEvenThroughWideProduct) {
    const ProductCase& c = GetParam();
    EXPECT_EQ((raw(c.a) * raw(c.b)).raw(), c.product);
    // The swapped order must agree, since the operands may differ widely in size or sign, as with
    // kMin and 10000.
    EXPECT_EQ((raw(c.b) * raw(c.a)).raw(), c.product);
}

// The name of each case becomes the suffix of its test, so names must be unique within the table
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyProduct,
    testing::Values(
        // 1,15 · 1,15 = 1,3225 exactly
        ProductCase{"Exact", 11500, 11500, 13225},
        // 0,0001 · 0,5 = 0,00005: a tie, 0 is even
        ProductCase{"TieDownToEvenZero", 1, 5000, 0},
        // 0,0003 · 0,5 = 0,00015: a tie, 0,0002 is even
        ProductCase{"TieUpToEven", 3, 5000, 2},
        // 0,0005 · 0,5 = 0,00025: a tie, 0,0002 is even
        ProductCase{"TieDownToEven", 5, 5000, 2}, ProductCase{"NegativeTieToZero", -1, 5000, 0},
        ProductCase{"NegativeTieAwayToEven", -3, 5000, -2},
        ProductCase{"NegativeTieTowardEven", -5, 5000, -2},
        ProductCase{"BothNegativeTie", -3, -5000, 2},
        // 0,0001 · 0,5001 = 0,00005001: beyond the tie
        ProductCase{"JustAboveTie", 1, 5001, 1}, ProductCase{"JustBelowTie", 1, 4999, 0},
        // 10^8 · 10^6 = 10^14: the stored product 10^12 · 10^10 = 10^22 needs 128 bits
        ProductCase{"WideIntermediate", 1'000'000'000'000, 10'000'000'000,
                    1'000'000'000'000'000'000},
        ProductCase{"MaxTimesOne", kMax, 10000, kMax},
        ProductCase{"MinTimesOne", kMin, 10000, kMin},
        // (2^63 - 1) · 9999 = 9222449699651090329 · 10 000 + 4193: rounds down
        ProductCase{"MaxTimesNearlyOne", kMax, 9999, 9'222'449'699'651'090'329},
        ProductCase{"Zero", kMax, 0, 0},
        // Magnitudes below 2^32 (a 64-bit product) and at it (a wide one), about the edge:
        // (2^32 − 1)^2 = 18446744065119617025, /10 000 = 1844674406511961,7025: rounds up
        ProductCase{"LargestNarrow", 4'294'967'295, 4'294'967'295, 1'844'674'406'511'962},
        // (2^32 − 1) · 5000 = 21474836475000, /10 000 = 2147483647,5: a tie, up to even
        ProductCase{"NarrowTie", 4'294'967'295, 5000, 2'147'483'648},
        ProductCase{"NegativeNarrowTie", -4'294'967'295, 5000, -2'147'483'648},
        // (2^32 − 1) · 2^32 = 18446744069414584320, /10 000 = 1844674406941458,432: down
        ProductCase{"OneWide", 4'294'967'295, 4'294'967'296, 1'844'674'406'941'458},
        // 2^64, /10 000 = 1844674407370955,1616: down
        ProductCase{"SmallestWideBoth", 4'294'967'296, -4'294'967'296, -1'844'674'407'370'955}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes a callable rather than a value so that the operation runs inside the try block; a ready
// Currency argument would throw in the caller, before the handler exists.
void expectRangeFailure(const std::function<Currency()>& operation) {
    try {
        operation();
        // Reached when nothing was thrown. ADD_FAILURE records the failure without throwing, so
        // the handler below does not see it.
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Arithmetic);
        EXPECT_EQ(failure.error(), ArithmeticError::CurrencyRange);
        EXPECT_FALSE(failure.subject().empty());
    }
}

TEST(CurrencyRange, OperationsBeyondTheLimitsFailInsteadOfWrapping) {
    expectRangeFailure([] { return raw(kMax) + raw(1); });
    expectRangeFailure([] { return raw(kMin) + raw(-1); });
    expectRangeFailure([] { return raw(kMin) - raw(1); });
    expectRangeFailure([] { return raw(kMax) - raw(-1); });
    // Two's complement has no positive partner for the minimum: the negation is 2^63, one more
    // than kMax.
    expectRangeFailure([] { return -raw(kMin); });
    // 10001 stands for 1,0001, the smallest factor above one, and already carries kMax out of
    // range.
    expectRangeFailure([] { return raw(kMax) * raw(10001); });
    expectRangeFailure([] { return raw(kMin) * raw(-10000); });
    // 2^62 · 2 = 2^63 in raw units: just beyond
    expectRangeFailure([] { return raw(std::int64_t{1} << 62) * raw(20000); });
    expectRangeFailure([] { return raw(kMax) * 2; });
    expectRangeFailure([] { return raw(kMin) * -1; });
    expectRangeFailure([] { return -1 * raw(kMin); });
    // 922337203685478 · 10 000 = 9223372036854780000 exceeds kMax, 9223372036854775807; the whole
    // number one lower fits and is checked below.
    expectRangeFailure([] { return Currency::fromWhole(922'337'203'685'478); });
    expectRangeFailure([] { return Currency::fromWhole(-922'337'203'685'478); });
}

TEST(CurrencyRange, OperationsUpToTheLimitsAreExact) {
    EXPECT_EQ((raw(kMax - 1) + raw(1)).raw(), kMax);
    EXPECT_EQ((raw(kMin + 1) - raw(1)).raw(), kMin);
    // Operands of opposite sign cannot overflow, even at both limits: -2^63 + (2^63 - 1) = -1.
    EXPECT_EQ((raw(kMin) + raw(kMax)).raw(), -1);
    EXPECT_EQ((-raw(kMax)).raw(), kMin + 1);
    EXPECT_EQ((raw(kMin) * 1).raw(), kMin);
    // The range is asymmetric: -2^62 · 2 = -2^63 fits, while the same magnitude with a plus sign
    // fails.
    EXPECT_EQ((raw(-(std::int64_t{1} << 62)) * 2).raw(), kMin);
    EXPECT_EQ(Currency::fromWhole(922'337'203'685'477).raw(), 9'223'372'036'854'770'000);
    EXPECT_EQ(Currency::fromWhole(-922'337'203'685'477).raw(), -9'223'372'036'854'770'000);
}

TEST(CurrencyArithmetic, SumsDifferencesAndWholeProductsAreExact) {
    // 0,1 + 0,2 = 0,3 with no binary residue; 1,15 × 3 = 3,45; 25 − 0,0001 = 24,9999
    EXPECT_EQ(raw(1000) + raw(2000), raw(3000));
    // An integer factor carries no scale, so nothing is divided out or rounded: 11500 · 3 = 34500.
    // As Currency the same factor would be raw(30000).
    EXPECT_EQ(raw(11500) * 3, raw(34500));
    EXPECT_EQ(-2 * raw(11500), raw(-23000));
    EXPECT_EQ(raw(250000) - raw(1), raw(249999));
    EXPECT_EQ(-raw(3000), raw(-3000));
    EXPECT_LT(raw(-1), raw(0));
}

}  // namespace
}  // namespace numeric
