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

}  // namespace numeric
