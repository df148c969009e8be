// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace numeric {
namespace {

// Covers reading a number from text as an amount and as a double, which share one syntax: blanks
// around, an optional sign, a comma or point, an optional exponent. Amounts are rounded half to
// even on the decimal digits themselves, doubles to the nearest binary value. Malformed text fails
// as a conversion for both. A number that is too large differs: for double it is an arithmetic
// overflow, for an amount a conversion failure marked as out of range.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Shared by the name generators of the tables; GoogleTest expects a std::string from them, and the
// cases hold character pointers.
std::string caseName(const char* name) { return name; }

// The expected value is the raw integer, so that the rounding of the fifth and later decimals can
// be stated exactly: "1,12345" is 11234,5 ten-thousandths and becomes 11234.
struct CurrencyCase {
    const char* name;
    const char* text;
    std::int64_t raw;  // ten-thousandths
};

class TextToCurrencyReads : public testing::TestWithParam<CurrencyCase> {};

TEST_P(TextToCurrencyReads, Value) {
    EXPECT_EQ(TextToCurrency(GetParam().text).raw(), GetParam().raw);
}

// Rounding looks at the whole tail, not just the fifth decimal: "0,000050001" is 0,50001 units and
// gives 1, while "0,00005" is a tie and gives 0. Exponents too long for any built-in integer are
// still accepted when the result is plain: a zero mantissa stays 0, and a hugely negative exponent
// rounds to 0. The range applies after rounding, so "922337203685477,58074999" comes down to the
// maximum and is valid.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToCurrencyReads,
    testing::Values(
        CurrencyCase{"Fraction", "0,3", 3000}, CurrencyCase{"NegativeFraction", "-0,3", -3000},
        CurrencyCase{"Whole", "25", 250000}, CurrencyCase{"BlanksAround", "  1,15  ", 11500},
        CurrencyCase{"TabsAround", "\t1,15\t", 11500}, CurrencyCase{"Point", "1.15", 11500},
        CurrencyCase{"LineBreaksAround", "\r\n1,15\r\n", 11500},
        CurrencyCase{"PlusSign", "+7", 70000}, CurrencyCase{"NegativeZero", "-0", 0},
        CurrencyCase{"TrailingSeparator", "5,", 50000},
        CurrencyCase{"LeadingSeparator", ",5", 5000}, CurrencyCase{"FourDecimals", "1,8510", 18510},
        // Five decimals and more: the remaining digits as a whole decide, ties go to even.
        CurrencyCase{"FifthDecimalDown", "1,12344", 11234},
        CurrencyCase{"FifthDecimalUp", "1,12346", 11235},
        CurrencyCase{"TieStaysEven", "1,12345", 11234},
        CurrencyCase{"TieUpToEven", "1,12355", 11236},
        CurrencyCase{"HalfTenThousandthToZero", "0,00005", 0},
        CurrencyCase{"ThreeHalvesToTwo", "0,00015", 2},
        CurrencyCase{"JustAboveHalf", "0,000050001", 1},
        CurrencyCase{"JustBelowHalf", "0,0000499999999", 0},
        CurrencyCase{"SixHundredThousandths", "0,00006", 1},
        CurrencyCase{"NegativeTieToZero", "-0,00005", 0},
        CurrencyCase{"NegativeTieToEven", "-0,00015", -2},
        CurrencyCase{"NegativeSixHundredThousandths", "-0,00006", -1},
        CurrencyCase{"LongTail", "0,12345000000000000000000000001", 1235},
        CurrencyCase{"ManyLeadingZeros", "0000000000000000000000000025", 250000},
        // An exponent moves the decimal point in the digits; nothing goes through a double.
        CurrencyCase{"ExponentNegative", "1E-05", 0}, CurrencyCase{"ExponentTie", "15E-5", 2},
        CurrencyCase{"ExponentSmall", "2e-4", 2},
        CurrencyCase{"ExponentPositive", "1,5E+3", 15'000'000},
        CurrencyCase{"ExponentUnsigned", "1,5e3", 15'000'000},
        CurrencyCase{"ExponentLarge", "1E+14", 1'000'000'000'000'000'000},
        CurrencyCase{"ExponentExact", "0,1000000000000001E+15", 1'000'000'000'000'001'000},
        CurrencyCase{"ZeroWithHugeExponent", "0E+999999999999999999999", 0},
        CurrencyCase{"TinyWithHugeExponent", "1E-999999999999999999999", 0},
        CurrencyCase{"Maximum", "922337203685477,5807", kMax},
        CurrencyCase{"MaximumRoundedDown", "922337203685477,58074999", kMax},
        CurrencyCase{"Minimum", "-922337203685477,5808", kMin},
        // 2^63 is even: the tie stays at the minimum
        CurrencyCase{"MinimumTie", "-922337203685477,58085", kMin}),
    [](const auto& info) { return caseName(info.param.name); });

// Expected values are written as literals because the compiler rounds the same decimal
// independently of the code under test.
struct DoubleCase {
    const char* name;
    const char* text;
    double value;  // the compiler's own reading of the same decimal literal
};

class TextToDoubleReads : public testing::TestWithParam<DoubleCase> {};

TEST_P(TextToDoubleReads, NearestDouble) {
    const double value = TextToDouble(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // Equality cannot tell -0.0 from 0.0, so the sign is checked apart; "-0" and "-1E-400" must
    // keep their minus.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// A result too small for a double becomes a zero with the sign of the text, and no failure, unlike
// a result too large. The late digit in "9007199254740993,000000000000001" shows that digits past
// double's own precision still count: without it the tie goes down to 2^53, with it up to 2^53 +
// 2.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToDoubleReads,
    testing::Values(
        DoubleCase{"Fraction", "0,3", 0.3}, DoubleCase{"NegativeFraction", "-0,3", -0.3},
        DoubleCase{"Whole", "25", 25.0}, DoubleCase{"BlanksAround", " 1,15 ", 1.15},
        DoubleCase{"LineBreakAfter", "3\n", 3.0},
        DoubleCase{"FiveDecimalsUnrounded", "1,12345", 1.12345}, DoubleCase{"Point", "2.5", 2.5},
        DoubleCase{"PlusSign", "+0,5", 0.5}, DoubleCase{"ExponentNegative", "1E-05", 1e-5},
        DoubleCase{"ExponentMantissaComma", "1,5E+20", 1.5e20},
        DoubleCase{"ExponentLowerCase", "2,5e-3", 2.5e-3},
        DoubleCase{"LongDigits", "0,1000000000000000055511151231257827", 0.1},
        // 2^53 + 1 lies halfway between two doubles: the even one, 2^53
        DoubleCase{"TieToEven", "9007199254740993", 9007199254740992.0},
        // a digit far behind the tie decides for the upper neighbour
        DoubleCase{"TieBrokenByLateDigit", "9007199254740993,000000000000001", 9007199254740994.0},
        DoubleCase{"Largest", "1,7976931348623157E308", std::numeric_limits<double>::max()},
        DoubleCase{"Subnormal", "4,9406564584124654E-324",
                   std::numeric_limits<double>::denorm_min()},
        DoubleCase{"UnderflowIsZero", "1E-400", 0.0},
        DoubleCase{"NegativeUnderflowIsNegativeZero", "-1E-400", -0.0},
        DoubleCase{"NegativeZero", "-0", -0.0}),
    [](const auto& info) { return caseName(info.param.name); });

struct BadText {
    const char* name;
    const char* text;
};

class NotANumber : public testing::TestWithParam<BadText> {};

// Runs the reader inside the try block and compares the text the failure carries with the input,
// for syntax errors and for amounts out of range alike.
void expectConversionFailure(const std::function<void()>& read, const std::string& text) {
    try {
        read();
        ADD_FAILURE() << "no failure for \"" << text << '"';
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Conversion);
        // The text must come back as it was given, blanks included: "   " is reported as three
        // blanks, not as an empty string.
        EXPECT_EQ(failure.text(), text);
        // The conversions know no field name, so the subject is empty until a caller adds one with
        // inField.
        EXPECT_TRUE(failure.subject().empty());
    }
}

TEST_P(NotANumber, FailsForCurrencyAndDouble) {
    const std::string text = GetParam().text;
    // The result is ignored inside the lambda, which adapts a function returning Currency to one
    // returning nothing. Capturing by reference is enough because the lambda runs before this call
    // ends.
    expectConversionFailure([&] { TextToCurrency(text); }, text);
    expectConversionFailure([&] { TextToDouble(text); }, text);
}

// Blanks are allowed around a number but not inside it, so "1 000" is no grouped thousand and "-
// 1" no negative one. The words "inf" and "nan" and the form "0x10", which std::strtod would take,
// are refused. The literal with the non-ASCII letter is split in two because a hexadecimal escape
// takes every hex digit that follows, and the 5 would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Table, NotANumber,
    testing::Values(
        BadText{"Empty", ""}, BadText{"Blank", "   "}, BadText{"LoneMinus", "-"},
        BadText{"LonePlus", "+"}, BadText{"LoneComma", ","}, BadText{"LonePoint", "."},
        BadText{"SignAndComma", "-,"}, BadText{"TwoCommas", "1,,2"}, BadText{"ThreeParts", "1,2,3"},
        BadText{"CommaAndPoint", "1.2,3"}, BadText{"Letters", "abc"},
        BadText{"TrailingLetter", "12a"}, BadText{"ExponentWithoutDigits", "1e"},
        BadText{"ExponentSignWithoutDigits", "1E+"}, BadText{"ExponentWithoutMantissa", "e5"},
        BadText{"SeparatorAndExponent", ",E5"}, BadText{"FractionalExponent", "1,5E2,5"},
        BadText{"BlankAfterSign", "- 1"}, BadText{"InnerBlank", "1 000"},
        BadText{"BlankBeforeComma", "1 ,5"}, BadText{"TwoSigns", "+-1"},
        BadText{"DoubleMinus", "--1"}, BadText{"TrailingSign", "1-"},
        BadText{"Hexadecimal", "0x10"}, BadText{"Infinity", "inf"}, BadText{"NotANumber", "nan"},
        BadText{"InnerLineBreak", "1\n2"},
        BadText{"CyrillicLetter",
                "1\xD0\x95"
                "5"}),
    [](const auto& info) { return caseName(info.param.name); });

// A number, but beyond the double range: as the arithmetic's own overflow.
TEST(TextToDoubleRange, NumbersBeyondTheDoubleRangeOverflow) {
    // "1,8E308" lies just above the largest double, about 1,7977E308. The last text needs digits
    // and exponent weighed together: its 1 stands at the 401st decimal, so the value is 10^-401 ·
    // 10^800 = 10^399, although it starts with hundreds of zeros.
    for (const std::string& text :
         {std::string("1,8E308"), std::string("-1e309"), std::string("1E999999999999999999"),
          std::string(400, '9'), "0," + std::string(400, '0') + "1E800"}) {
        try {
            TextToDouble(text);
            ADD_FAILURE() << "no failure for \"" << text << '"';
        } catch (const Failure& failure) {
            // The kind separates this from malformed text: the text was understood as a number,
            // and its size is what failed.
            EXPECT_EQ(failure.kind(), FailureKind::Arithmetic) << text;
            EXPECT_EQ(failure.error(), ArithmeticError::Overflow) << text;
        }
    }
}

TEST(TextToCurrencyRange, NumbersBeyondCurrencyFailAsConversions) {
    // The nearest cases are decided by rounding: "922337203685477,58075" is a tie between ...807
    // and ...808, goes to the even ...808 and so passes the maximum. "-922337203685477,58086"
    // rounds to ...809, one beyond the minimum.
    for (const char* text :
         {"922337203685477,5808", "922337203685477,58075", "-922337203685477,5809",
          "-922337203685477,58086", "1E+15", "99999999999999999999"}) {
        // Kind and text are the same as for malformed input, so outOfRange() is what tells the two
        // apart.
        expectConversionFailure([&] { TextToCurrency(text); }, text);
        try {
            // Converted a second time because the helper keeps the failure to itself; had nothing
            // been thrown, the helper's call above would already have reported it.
            TextToCurrency(text);
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.outOfRange()) << text;
        }
    }
    // A text that is no number is no number, not out of range.
    try {
        // The text begins like a valid 1E+1, and the stray letter makes it malformed, so the size
        // of what was read so far must not matter.
        TextToCurrency("1E+1x");
    } catch (const Failure& failure) {
        EXPECT_FALSE(failure.outOfRange());
    }
    // the same texts are ordinary doubles
    EXPECT_EQ(TextToDouble("1E+15"), 1e15);
}

}  // namespace
}  // namespace numeric
