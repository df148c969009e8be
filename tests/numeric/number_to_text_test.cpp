// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace numeric {
namespace {

// Fixes the text written for amounts, doubles and integers, with a decimal comma whatever the
// source type. Amounts are exact and come from raw ten-thousandths, while doubles are rounded to
// at most 15 significant digits and switch to an exponent when very small or very large. Each
// table pairs a value with its full text, and a last group checks that infinities and NaN throw a
// Failure rather than produce text.
struct CurrencyTextCase {
    const char* name;
    std::int64_t raw;
    const char* text;
};

class CurrencyToTextWrites : public testing::TestWithParam<CurrencyTextCase> {};

TEST_P(CurrencyToTextWrites, Text) {
    // The amount is built from its raw integer, so a wrong text points to the writing and not to a
    // parsed or rounded input.
    EXPECT_EQ(CurrencyToText(Currency::fromRaw(GetParam().raw)), GetParam().text);
}

// The fraction is padded to four places and then loses its trailing zeros: raw 10 is 0,0010 and
// becomes "0,001", while raw 20000 loses the comma too. The sign has to be written apart from the
// whole part, since -1 has the whole part 0 yet reads "-0,0001". At the minimum the magnitude is
// 2^63, which a signed 64-bit integer cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyToTextWrites,
    testing::Values(CurrencyTextCase{"Zero", 0, "0"}, CurrencyTextCase{"Whole", 20000, "2"},
                    CurrencyTextCase{"OneDecimal", 22000, "2,2"},
                    CurrencyTextCase{"TwoDecimals", 11500, "1,15"},
                    CurrencyTextCase{"TrailingZerosDropped", 18000, "1,8"},
                    CurrencyTextCase{"LeadingZeroKept", 5000, "0,5"},
                    CurrencyTextCase{"OneTenThousandth", 1, "0,0001"},
                    CurrencyTextCase{"MinusOneTenThousandth", -1, "-0,0001"},
                    CurrencyTextCase{"InnerZeros", 10, "0,001"},
                    CurrencyTextCase{"NegativeWhole", -250000, "-25"},
                    CurrencyTextCase{"NegativeFraction", -3000, "-0,3"},
                    CurrencyTextCase{"FourDecimals", 12345678, "1234,5678"},
                    CurrencyTextCase{"Maximum", std::numeric_limits<std::int64_t>::max(),
                                     "922337203685477,5807"},
                    CurrencyTextCase{"Minimum", std::numeric_limits<std::int64_t>::min(),
                                     "-922337203685477,5808"}),
    [](const auto& info) { return std::string(info.param.name); });

// The value is a double as the compiler reads or computes it, so it may already differ from the
// decimal it is written as; 0.1 + 0.7 is slightly below 0.8.
struct DoubleTextCase {
    const char* name;
    double value;
    const char* text;
};

class DoubleToTextWrites : public testing::TestWithParam<DoubleTextCase> {};

TEST_P(DoubleToTextWrites, Text) { EXPECT_EQ(DoubleToText(GetParam().value), GetParam().text); }

// Rounding to 15 digits comes first and the rounded value picks the notation: fixed from 0,0001 up
// to below 1E+15, an exponent outside. That is why the doubles just below 1e-4 and 1e15 are
// written like those limits themselves. An exponent has a sign and at least two digits, as in
// "1E-05", and grows to three when needed, as in "1E+100". Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleToTextWrites,
    testing::Values(
        DoubleTextCase{"Zero", 0.0, "0"}, DoubleTextCase{"NegativeZero", -0.0, "0"},
        DoubleTextCase{"Whole", 25.0, "25"}, DoubleTextCase{"Tenth", 0.1, "0,1"},
        DoubleTextCase{"TwoThirds", 2.0 / 3.0, "0,666666666666667"},
        DoubleTextCase{"OneThird", 1.0 / 3.0, "0,333333333333333"},
        // 0.1 + 0.2 = 0.30000000000000004: the 17th digit goes with the rounding
        DoubleTextCase{"BinaryResidue", 0.1 + 0.2, "0,3"},
        DoubleTextCase{"BinaryResidueBelow", 0.1 + 0.7, "0,8"},
        DoubleTextCase{"Negative", -2.5, "-2,5"},
        DoubleTextCase{"Pi", 3.14159265358979, "3,14159265358979"},
        DoubleTextCase{"PiInFull", 3.14159265358979323846, "3,14159265358979"},
        DoubleTextCase{"E", std::exp(1.0), "2,71828182845905"},
        DoubleTextCase{"SmallestFixed", 1e-4, "0,0001"},
        DoubleTextCase{"SmallFixedDigits", 1.2e-4, "0,00012"},
        // the double just below 0,0001 rounds to 0,0001 at 15 digits and stays fixed
        DoubleTextCase{"RoundsUpToFixed", std::nextafter(1e-4, 0.0), "0,0001"},
        DoubleTextCase{"HundredThousandth", 1e-5, "1E-05"},
        DoubleTextCase{"NegativeHundredThousandth", -1e-5, "-1E-05"},
        DoubleTextCase{"SmallMantissa", 1.23456789012346e-7, "1,23456789012346E-07"},
        DoubleTextCase{"SmallMantissaRounded", 1.2345678901234567e-7, "1,23456789012346E-07"},
        DoubleTextCase{"LargestFixed", 123456789012345.0, "123456789012345"},
        DoubleTextCase{"FifteenNines", 999999999999999.0, "999999999999999"},
        DoubleTextCase{"HundredTrillion", 1e14, "100000000000000"},
        DoubleTextCase{"Quadrillion", 1e15, "1E+15"},
        // 999999999999999,875 has 15 nines and more: it rounds to 1E+15
        DoubleTextCase{"RoundsUpToExponent", std::nextafter(1e15, 0.0), "1E+15"},
        DoubleTextCase{"SixteenDigits", 9999999999999999.0, "1E+16"},
        DoubleTextCase{"LargeMantissa", 1.5e20, "1,5E+20"},
        DoubleTextCase{"ThreeExponentDigits", 1e100, "1E+100"},
        DoubleTextCase{"NegativeThreeExponentDigits", 1e-100, "1E-100"},
        // 1,79769313486232E+308 would lie beyond the largest double and not read back
        DoubleTextCase{"Largest", std::numeric_limits<double>::max(), "1,79769313486231E+308"},
        DoubleTextCase{"LargestNegative", std::numeric_limits<double>::lowest(),
                       "-1,79769313486231E+308"},
        DoubleTextCase{"BelowLargest", 1.7976931348623e308, "1,7976931348623E+308"},
        DoubleTextCase{"Subnormal", std::numeric_limits<double>::denorm_min(),
                       "4,94065645841247E-324"},
        DoubleTextCase{"WholeAndFraction", 1234.5, "1234,5"},
        DoubleTextCase{"FifteenDigitsWithFraction", 12345.6789012345, "12345,6789012345"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleToTextFailure, InfinityAndNanAreArithmeticFailures) {
    // The expected error travels with the value because the two kinds of non-finite input are told
    // apart: an infinity of either sign is an overflow, a NaN an invalid operation.
    struct Case {
        double value;
        ArithmeticError error;
    };
    for (const Case& c :
         {Case{std::numeric_limits<double>::infinity(), ArithmeticError::Overflow},
          Case{-std::numeric_limits<double>::infinity(), ArithmeticError::Overflow},
          Case{std::numeric_limits<double>::quiet_NaN(), ArithmeticError::InvalidOperation}}) {
        try {
            // The returned text is dropped on purpose; what counts is that control does not come
            // back from this call.
            DoubleToText(c.value);
            // The value is streamed because the loop shares one test, and the message would not
            // otherwise tell which case had failed.
            ADD_FAILURE() << "no failure for " << c.value;
        } catch (const Failure& failure) {
            // The kind is checked before the error: writing a number out fails as arithmetic, not
            // as a conversion, though no arithmetic is done here.
            EXPECT_EQ(failure.kind(), FailureKind::Arithmetic);
            EXPECT_EQ(failure.error(), c.error);
        }
    }
}

TEST(IntegerToText, DigitsWithMinus) {
    EXPECT_EQ(IntegerToText(0), "0");
    // Together with the next line this covers the ends of the signed 16-bit range, whose negative
    // side reaches one further.
    EXPECT_EQ(IntegerToText(32767), "32767");
    EXPECT_EQ(IntegerToText(-32768), "-32768");
    // The digits 9223372036854775808 are one more than the largest std::int64_t, so a plain
    // negation before writing them would overflow.
    EXPECT_EQ(IntegerToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace numeric
