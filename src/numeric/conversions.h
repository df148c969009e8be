// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/currency.h"

// The conversions between field texts and numbers. Field texts are UTF-8 and
// use the decimal comma; the readers also accept the point and an exponent
// part, so that every text DoubleToText writes reads back.
//
// Accepted number text: blanks* [+|-] digits* [(,|.) digits*] [(E|e) [+|-] digits+] blanks*
// with at least one digit before the exponent; blanks are spaces, tabs and line breaks.
// Anything else (an empty or blank text included) throws Failure(Conversion)
// carrying the text.
namespace numeric {

// Parses the decimal digits exactly (never through a double); a fifth and
// further decimals round half to even. Throws Conversion; a number beyond the
// Currency range throws it as Failure::outOfRange.
Currency TextToCurrency(std::string_view text);

// The double nearest to the text. Throws Conversion for a text that is no
// number, Arithmetic (Overflow) for a magnitude beyond the double range.
double TextToDouble(std::string_view text);

// "-" for negative values, integer digits (at least one), then "," and the
// fractional digits without trailing zeros when there are any: 1,15  25  -0,0001.
std::string CurrencyToText(Currency value);

// The shortest text of at most 15 significant digits that reads back to the
// value rounded to 15 digits: 0,1  0,666666666666667  -2,5. The exponent form
// (1E-05, 1,5E+20, 1,23456789012346E-07) is used when the decimal exponent of
// that rounded value is below -4 or above 14, i.e. for magnitudes under 0,0001
// and from 1E+15 up; 0,0001 and 123456789012345 stay in the fixed form.
// Never "-0": a negative zero is written 0. The few doubles next to the largest,
// whose rounding 1,79769313486232E+308 lies beyond the double range, are written
// 1,79769313486231E+308, so that every text written reads back.
// Throws Arithmetic (Overflow for an infinity, InvalidOperation for a NaN).
std::string DoubleToText(double value);

std::string IntegerToText(std::int64_t value);

// value × 10 000 in double, rounded half to even. Throws Arithmetic:
// CurrencyRange when that lies outside the range (infinities included),
// InvalidOperation for a NaN.
inline Currency DoubleToCurrency(double value);

// The double nearest to the stored integer divided by 10 000, the exact
// quotient rounded once, half to even (neither a multiplication by 0,0001 nor
// a conversion of a stored integer beyond 2^53 to double, which round first).
inline double CurrencyToDouble(Currency value) noexcept;

// The part of each conversion that a design's values never reach, out of line
// so that the common case above inlines.
namespace detail {
[[noreturn]] void ThrowDoubleToCurrency(double scaled);
double CurrencyToDoubleBeyond2To53(Currency value) noexcept;
}  // namespace detail

inline Currency DoubleToCurrency(double value) {
    const double scaled = value * static_cast<double>(Currency::kScale);
    // Both limits are powers of two and exact in double; every double below 2^63 at this
    // magnitude is an integer already, so the rounding below cannot reach 2^63. A NaN
    // fails the comparison too.
    constexpr double kLimit = 0x1p63;
    if (!(scaled >= -kLimit && scaled < kLimit)) detail::ThrowDoubleToCurrency(scaled);
    // nearbyint rounds half to even under the default rounding mode, which nothing changes.
    return Currency::fromRaw(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

inline double CurrencyToDouble(Currency value) noexcept {
    constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
    const std::int64_t raw = value.raw();
    // Up to 2^53 the integer is exact in double and the division rounds once, correctly.
    if (raw >= -kExactInDouble && raw <= kExactInDouble)
        return static_cast<double>(raw) / static_cast<double>(Currency::kScale);
    return detail::CurrencyToDoubleBeyond2To53(value);
}

}  // namespace numeric
