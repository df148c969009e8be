// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/currency.h"

#include <cstdint>
#include <limits>

#include "numeric/failure.h"

#if !defined(__SIZEOF_INT128__) && defined(_MSC_VER) && defined(_M_X64)
#include <intrin.h>  // _umul128
#endif

namespace numeric {
namespace {

[[noreturn]] void outOfRange(const char* operation) {
    throw Failure::arithmetic(ArithmeticError::CurrencyRange, operation);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Overflow-checked int64 sums and differences in plain arithmetic (no compiler
// builtins, which not every compiler we build with has): true when the exact
// result does not fit, and then `result` is left alone.
bool addOverflows(std::int64_t a, std::int64_t b, std::int64_t& result) {
    if (b > 0 ? a > kMax - b : a < kMin - b) return true;
    result = a + b;
    return false;
}

bool subtractOverflows(std::int64_t a, std::int64_t b, std::int64_t& result) {
    if (b < 0 ? a > kMax + b : a < kMin + b) return true;
    result = a - b;
    return false;
}

// |value|, also for the smallest value, whose negation has no int64_t.
std::uint64_t magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

// The exact product through the wide product of the magnitudes.
bool multiplyOverflows(std::int64_t a, std::int64_t b, std::int64_t& result) {
    const bool negative = (a < 0) != (b < 0);
    const wide::Product product = wide::multiply(magnitude(a), magnitude(b));
    const std::uint64_t limit = negative ? magnitude(kMin) : static_cast<std::uint64_t>(kMax);
    if (product.high != 0 || product.low > limit) return true;
    result = static_cast<std::int64_t>(negative ? 0 - product.low : product.low);
    return false;
}

// q rounded half to even, given the remainder r of the division by 10 000.
wide::Product roundedHalfEven(wide::Product q, std::uint64_t remainder) {
    constexpr std::uint64_t divisor = Currency::kScale;
    const std::uint64_t twice = 2 * remainder;
    if (twice > divisor || (twice == divisor && (q.low & 1) != 0)) {
        if (++q.low == 0) ++q.high;
    }
    return q;
}

// value / 10 000 rounded half to even. A value below 2^64 (every product of
// the values a design has) divides at once; a larger one by long division in
// 32-bit digits: each remainder is below 10 000, so remainder·2^32 + next digit
// fits 64 bits.
wide::Product divideByScaleHalfEven(wide::Product value) {
    constexpr std::uint64_t divisor = Currency::kScale;
    if (value.high == 0) return {0, detail::dividedByScaleHalfEven(value.low)};
    constexpr std::uint64_t digitMask = 0xFFFF'FFFF;
    const std::uint64_t digits[] = {value.high >> 32, value.high & digitMask, value.low >> 32,
                                    value.low & digitMask};
    std::uint64_t quotient[4] = {};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t part = (remainder << 32) | digits[i];
        quotient[i] = part / divisor;
        remainder = part % divisor;
    }
    return roundedHalfEven({(quotient[0] << 32) | quotient[1], (quotient[2] << 32) | quotient[3]},
                           remainder);
}

}  // namespace

Currency Currency::fromWhole(std::int64_t whole) {
    std::int64_t raw = 0;
    if (multiplyOverflows(whole, kScale, raw)) outOfRange("запись целого числа");
    return fromRaw(raw);
}

Currency operator+(Currency a, Currency b) {
    std::int64_t raw = 0;
    if (addOverflows(a.raw_, b.raw_, raw)) outOfRange("сложение");
    return Currency::fromRaw(raw);
}

Currency operator-(Currency a, Currency b) {
    std::int64_t raw = 0;
    if (subtractOverflows(a.raw_, b.raw_, raw)) outOfRange("вычитание");
    return Currency::fromRaw(raw);
}

Currency operator-(Currency a) {
    std::int64_t raw = 0;
    if (subtractOverflows(std::int64_t{0}, a.raw_, raw)) outOfRange("смена знака");
    return Currency::fromRaw(raw);
}

Currency detail::multiplyWide(Currency a, Currency b) {
    // Rounding half to even is symmetric, so the magnitude is rounded and the
    // sign put back afterwards.
    const bool negative = (a.raw() < 0) != (b.raw() < 0);
    const wide::Product product =
        divideByScaleHalfEven(wide::multiply(magnitude(a.raw()), magnitude(b.raw())));
    const std::uint64_t limit = negative ? magnitude(kMin) : static_cast<std::uint64_t>(kMax);
    if (product.high != 0 || product.low > limit) outOfRange("умножение");
    return Currency::fromRaw(static_cast<std::int64_t>(negative ? 0 - product.low : product.low));
}

Currency operator*(Currency a, std::int64_t whole) {
    std::int64_t raw = 0;
    if (multiplyOverflows(a.raw_, whole, raw)) outOfRange("умножение");
    return Currency::fromRaw(raw);
}

Currency operator*(std::int64_t whole, Currency a) { return a * whole; }

namespace wide {

Product multiplyPortably(std::uint64_t a, std::uint64_t b) noexcept {
    constexpr std::uint64_t halfMask = 0xFFFF'FFFF;
    const std::uint64_t aLow = a & halfMask, aHigh = a >> 32;
    const std::uint64_t bLow = b & halfMask, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    // Bits 32 to 63 of the product: three numbers below 2^32 and their carry.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & halfMask) + (highLow & halfMask);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & halfMask)};
}

Product multiply(std::uint64_t a, std::uint64_t b) noexcept {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = Wide(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#elif defined(_MSC_VER) && defined(_M_X64)
    Product product;
    product.low = _umul128(a, b, &product.high);
    return product;
#else
    return multiplyPortably(a, b);
#endif
}

}  // namespace wide

}  // namespace numeric
