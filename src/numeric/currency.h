// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>

namespace numeric {

// A fixed-point value with exactly four decimals: a signed 64-bit count of
// ten-thousandths. Sums and differences are exact; products round half to even
// to four decimals. Every operation that leaves the range throws
// Failure(Arithmetic, CurrencyRange); nothing wraps around.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() noexcept = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) noexcept {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    // A whole number, exactly (throws when out of range).
    static Currency fromWhole(std::int64_t whole);

    constexpr std::int64_t raw() const noexcept { return raw_; }

    friend constexpr auto operator<=>(Currency, Currency) noexcept = default;

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator-(Currency a);
    // The product with a whole number, exact.
    friend Currency operator*(Currency a, std::int64_t whole);
    friend Currency operator*(std::int64_t whole, Currency a);

private:
    std::int64_t raw_ = 0;
};

namespace detail {

// value / 10 000 rounded half to even, for a value below 2^64.
constexpr std::uint64_t dividedByScaleHalfEven(std::uint64_t value) noexcept {
    constexpr auto divisor = static_cast<std::uint64_t>(Currency::kScale);
    const std::uint64_t quotient = value / divisor;
    const std::uint64_t twice = 2 * (value % divisor);
    return twice > divisor || (twice == divisor && quotient % 2 != 0) ? quotient + 1 : quotient;
}

// The product of any two values, through 128 bits.
Currency multiplyWide(Currency a, Currency b);

}  // namespace detail

// The product of the stored integers, divided by 10 000, rounded half to even.
// Inline for magnitudes below 2^32, whose product fits 64 bits and whose
// quotient cannot leave the range: every product a design has.
inline Currency operator*(Currency a, Currency b) {
    constexpr std::uint64_t kHalfWidth = std::uint64_t{1} << 32;
    const std::int64_t x = a.raw(), y = b.raw();
    const std::uint64_t mx =
        x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    const std::uint64_t my =
        y < 0 ? 0 - static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(y);
    if (mx >= kHalfWidth || my >= kHalfWidth) return detail::multiplyWide(a, b);
    // Rounding half to even is symmetric, so the magnitude is rounded and the sign put back.
    const auto rounded = static_cast<std::int64_t>(detail::dividedByScaleHalfEven(mx * my));
    return Currency::fromRaw((x < 0) != (y < 0) ? -rounded : rounded);
}

// The exact product of two 64-bit magnitudes, in two 64-bit halves. Currency's
// product goes through it because one of the compilers we build with has no
// 128-bit integer type.
namespace wide {

struct Product {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend constexpr bool operator==(Product, Product) noexcept = default;
};

// Through the compiler's 128-bit type or multiplication intrinsic where it has
// one, otherwise through multiplyPortably.
Product multiply(std::uint64_t a, std::uint64_t b) noexcept;

// The same in 32-bit halves with plain 64-bit arithmetic, on every compiler.
Product multiplyPortably(std::uint64_t a, std::uint64_t b) noexcept;

}  // namespace wide

}  // namespace numeric
