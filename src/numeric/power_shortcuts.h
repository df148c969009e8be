// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

// x^2 and x^0,5 without the power function where its result is known beforehand.
// The product x·x and the root √x are rounded correctly; the power function only
// comes within about half a unit of the last place (ulp) of the exact value: 0,54 ulp
// at worst, as the C library of Debian 12 states for its pow. Where the exact value lies within
// 0,45 ulp of the double nearest to it, every other double is more than 0,55 ulp away, so the power
// function cannot return any but that one: there the product or the root is the power's result bit
// for bit. Elsewhere (about one call in ten, and outside the normal range) these give nullopt and
// the caller calls the power function. The distance is taken from the exact integer arithmetic of
// the significands, so that it depends on no fused multiply-add.
namespace numeric {
namespace power_detail {

inline constexpr int kFractionBits = 52;
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
inline constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << kFractionBits;
inline constexpr std::uint64_t kSignMask = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kNormalExponents = 0x7FE;  // biased exponents 1 to 0x7FE

// A positive normal double as an integer of 53 bits (`digits`) times 2^(biased − 1075).
// Neither zero, a subnormal, an infinity nor a NaN is one. Nor, for a result, is a power
// of two: next to it the gap below is half the gap above, which the distances below do
// not allow for.
struct Significand {
    std::uint64_t digits;
    std::uint64_t biased;

    explicit Significand(double value) noexcept
        : digits((std::bit_cast<std::uint64_t>(value) & kFractionMask) | kImplicitBit),
          biased((std::bit_cast<std::uint64_t>(value) & ~kSignMask) >> kFractionBits) {}

    bool normal() const noexcept { return biased - 1 < kNormalExponents; }
    bool normalBesidesPowersOfTwo() const noexcept { return normal() && digits != kImplicitBit; }
};

}  // namespace power_detail

// pow(x, 2) where x·x is known to be it.
inline std::optional<double> squareAsPower(double x) noexcept {
    using namespace power_detail;
    const double square = x * x;
    // A normal square has a normal operand; an infinite or NaN operand has no normal square.
    const Significand result(square);
    if (!result.normalBesidesPowersOfTwo()) return std::nullopt;
    const Significand operand(x);
    // The exact square is digits² · 2^(2·(biased − 1075)), 105 or 106 bits; the product
    // keeps its top 53 and drops the `dropped` bits below (52 or 53), which the low 64
    // bits of digits² (unsigned arithmetic wraps) hold whole.
    const std::uint64_t dropped = result.biased + 1075 - 2 * operand.biased;
    const std::uint64_t unit = std::uint64_t{1} << dropped;
    const std::uint64_t rest = (operand.digits * operand.digits) & (unit - 1);
    // rest / unit is where the exact square lies between two neighbouring doubles; within
    // 0,45 of either the product, rounded to the nearer, is at most 0,45 ulp away.
    const bool clear = 20 * rest <= 9 * unit || 20 * rest >= 11 * unit;
    return clear ? std::optional<double>(square) : std::nullopt;
}

// pow(x, 0,5) where √x is known to be it.
inline std::optional<double> rootAsPower(double x) noexcept {
    using namespace power_detail;
    if (!(x > 0)) return std::nullopt;
    const double root = std::sqrt(x);
    const Significand operand(x);
    const Significand result(root);
    if (!operand.normal() || !result.normalBesidesPowersOfTwo()) return std::nullopt;
    // In units of the root's ulp, x is X = digits · 2^shift (shift is 51 to 54) and the
    // root R; the exact root is R + d with X − R² = 2·R·d + d² and |d| ≤ 0,5, so that
    // difference stays below 2^53 and the low 64 bits of both sides (wrapping) give it.
    const std::uint64_t shift = operand.biased + 1075 - 2 * result.biased;
    const std::uint64_t rootDigits = result.digits;
    const auto difference =
        static_cast<std::int64_t>((operand.digits << shift) - rootDigits * rootDigits);
    const std::uint64_t magnitude =
        difference < 0 ? 0 - static_cast<std::uint64_t>(difference) : difference;
    // |d| = |X − R²| / (2R + d) ≤ |X − R²| / (2R − 0,5): below 0,45 for |X − R²| ≤ 0,9·R − 1.
    const bool clear = 10 * magnitude + 10 <= 9 * rootDigits;
    return clear ? std::optional<double>(root) : std::nullopt;
}

}  // namespace numeric
