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

TEST(CurrencyToDouble, DividesTheStoredInteger) {
    // A correctly rounded division gives the double nearest to raw / 10 000, i.e. the literal;
    // 3 × 0.0001 would give 0.00030000000000000003 instead.
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(3)), 0.0003);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(11500)), 1.15);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(-3000)), -0.3);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(0)), 0.0);
    EXPECT_EQ(CurrencyToDouble(Currency::fromRaw(std::numeric_limits<std::int64_t>::min())),
              -922337203685477.5808);
}

}  // namespace
}  // namespace numeric
