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
    // The product of the stored integers through 128 bits, divided by 10 000,
    // rounded half to even.
    friend Currency operator*(Currency a, Currency b);
    // The product with a whole number, exact.
    friend Currency operator*(Currency a, std::int64_t whole);
    friend Currency operator*(std::int64_t whole, Currency a);

private:
    std::int64_t raw_ = 0;
};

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
