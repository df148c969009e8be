// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/conversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "numeric/checked.h"
#include "numeric/failure.h"

namespace numeric {
namespace {

// A number text taken apart: value = ±0,digits × 10^point, with the leading
// zeros dropped from digits (so an empty digits is zero). The digits are kept
// in the caller's DigitBuffer.
struct Decimal {
    bool negative = false;
    std::string_view digits;
    std::int64_t point = 0;
};

// Beyond this an exponent cannot matter any more: no text is that long.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// "e", a sign and the digits of any int64: what TextToDouble writes after the digits.
constexpr std::size_t kExponentRoom = 2 + std::numeric_limits<std::int64_t>::digits10 + 1;

// Room for a text's digits (never more than its characters) and an exponent after
// them. Field texts are short, so the heap is only touched for long texts.
class DigitBuffer {
public:
    explicit DigitBuffer(std::string_view text) {
        if (const std::size_t size = text.size() + kExponentRoom; size > sizeof local_) {
            heap_ = std::make_unique_for_overwrite<char[]>(size);
        }
    }
    char* data() noexcept { return heap_ ? heap_.get() : local_; }

private:
    char local_[64];
    std::unique_ptr<char[]> heap_;
};

// Line breaks count as blanks too: a multi-line expression box ends its last
// number with one when the user presses Enter.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isZero(char c) { return c == '0'; }

bool isSign(char c) { return c == '+' || c == '-'; }

bool isSeparator(char c) { return c == ',' || c == '.'; }

bool isExponentMark(char c) { return c == 'E' || c == 'e'; }

// number = blanks* [+|-] digits* [(,|.) digits*] [(E|e) [+|-] digits+] blanks*,
// with at least one digit before the exponent.
std::optional<Decimal> parseDecimal(std::string_view text, DigitBuffer& buffer) {
    text = trimBlanks(text);
    const char* at = text.data();
    const char* const end = at + text.size();
    const auto nextIs = [&](bool (*accepts)(char)) { return at != end && accepts(*at); };

    Decimal number;
    if (nextIs(isSign)) number.negative = *at++ == '-';

    // Leading zeros are dropped; those of the fraction move the point instead.
    char* const digits = buffer.data();
    std::size_t digitCount = 0;
    const char* const whole = at;
    while (nextIs(isZero)) ++at;
    for (; nextIs(isDigit); ++at) digits[digitCount++] = *at;
    bool anyDigit = at != whole;
    number.point = static_cast<std::int64_t>(digitCount);
    if (nextIs(isSeparator)) {
        const char* const fraction = ++at;
        if (digitCount == 0) {
            for (; nextIs(isZero); ++at) --number.point;
        }
        for (; nextIs(isDigit); ++at) digits[digitCount++] = *at;
        anyDigit = anyDigit || at != fraction;
    }
    if (!anyDigit) return std::nullopt;
    number.digits = std::string_view(digits, digitCount);

    if (nextIs(isExponentMark)) {
        ++at;
        const bool negativeExponent = nextIs(isSign) && *at++ == '-';
        if (!nextIs(isDigit)) return std::nullopt;
        std::int64_t exponent = 0;
        for (; nextIs(isDigit); ++at) {
            exponent = std::min(exponent * 10 + (*at - '0'), kExponentLimit);
        }
        number.point += negativeExponent ? -exponent : exponent;
    }
    if (at != end) return std::nullopt;
    return number;
}

Decimal parseOrFail(std::string_view text, DigitBuffer& buffer) {
    const auto number = parseDecimal(text, buffer);
    if (!number) throw Failure::conversion(std::string(text));
    return *number;
}

// 10^0 to 10^19: every power of ten that fits a uint64.
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, std::numeric_limits<std::uint64_t>::digits10 + 1> powers{1};
    for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
    return powers;
}();

// The count of ten-thousandths in number, rounded half to even; nullopt beyond
// the Currency range.
std::optional<std::int64_t> tenThousandths(const Decimal& number) {
    constexpr int kMaxCountDigits = std::numeric_limits<std::uint64_t>::digits10;
    const std::string_view digits = number.digits;
    const std::int64_t countDigits = number.point + 4;
    if (digits.empty() || countDigits < 0) return 0;  // under a tenth of a ten-thousandth
    if (countDigits > kMaxCountDigits) return std::nullopt;

    // The digits before the cut, then a zero for each one the text does not have.
    const auto cut = static_cast<std::size_t>(countDigits);
    std::uint64_t magnitude = 0;
    for (const char digit : digits.substr(0, cut)) magnitude = magnitude * 10 + (digit - '0');
    if (cut > digits.size()) magnitude *= kPowersOfTen[cut - digits.size()];
    if (cut < digits.size()) {
        const char first = digits[cut];
        const bool aboveHalf = digits.find_first_not_of('0', cut + 1) != std::string_view::npos;
        if (first > '5' || (first == '5' && (aboveHalf || magnitude % 2 != 0))) ++magnitude;
    }
    const std::uint64_t limit =
        std::uint64_t{std::numeric_limits<std::int64_t>::max()} + (number.negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    return static_cast<std::int64_t>(number.negative ? 0 - magnitude : magnitude);
}

// The usual field text, [-] digits [(,|.) digits] with 1 to 14 whole digits and at most four
// decimals, read straight into ten-thousandths: nothing there can round or overflow.
// nullopt for any other text, which anyTenThousandths reads.
std::optional<std::int64_t> plainTenThousandths(std::string_view text) {
    constexpr std::size_t kMaxWholeDigits = 14;  // the count stays below 10^18
    constexpr std::size_t kDecimals = 4;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Unsigned, so that a text too long for the count wraps harmlessly before it is refused.
    std::uint64_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    const auto takeDigits = [&] {
        const char* const first = at;
        for (; at != end; ++at) {
            const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
            if (digit > 9) break;
            count = count * 10 + digit;
        }
        return static_cast<std::size_t>(at - first);
    };
    const std::size_t wholeDigits = takeDigits();
    std::size_t decimals = 0;
    if (at != end && isSeparator(*at)) {
        ++at;
        decimals = takeDigits();
    }
    if (at != end || wholeDigits == 0 || wholeDigits > kMaxWholeDigits || decimals > kDecimals) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(count * kPowersOfTen[kDecimals - decimals]);
    return negative ? -magnitude : magnitude;
}

// The ten-thousandths of any number text; nullopt for one that is no number. A number
// beyond the Currency range throws the range failure.
std::optional<std::int64_t> anyTenThousandths(std::string_view text) {
    DigitBuffer buffer(text);
    const auto number = parseDecimal(text, buffer);
    if (!number) return std::nullopt;
    const auto raw = tenThousandths(*number);
    if (!raw) throw Failure::outOfRange(std::string(text));
    return raw;
}

// A positive finite double rounded to 15 significant digits: value = d,ddd × 10^exponent,
// with the trailing zeros dropped from digits.
struct Rounded {
    std::string digits;
    int exponent = 0;
};

Rounded roundToFifteenDigits(double magnitude) {
    // The doubles next to the largest would round up to 1,79769313486232E+308, beyond the
    // double range, and not read back; they take the largest 15-digit value below instead.
    constexpr double kLargestWritten = 1.79769313486231e308;
    constexpr int kFractionDigits = 14;
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::min(magnitude, kLargestWritten),
                      std::chars_format::scientific, kFractionDigits);
    // d.dddddddddddddde±xx
    const std::string_view scientific(buffer, written.ptr - buffer);
    const auto e = scientific.find('e');
    Rounded rounded;
    rounded.digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, e - 2));
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    std::from_chars(scientific.data() + e + 2, written.ptr, rounded.exponent);
    if (scientific[e + 1] == '-') rounded.exponent = -rounded.exponent;
    return rounded;
}

// 1,5E+20  1E-05
std::string exponentForm(const Rounded& rounded) {
    std::string text = rounded.digits.substr(0, 1);
    if (rounded.digits.size() > 1) text += ',' + rounded.digits.substr(1);
    text += rounded.exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(rounded.exponent));
    if (exponentDigits.size() < 2) text += '0';
    return text + exponentDigits;
}

// 123456789012345  0,0001  2,5
std::string fixedForm(Rounded rounded) {
    std::string whole = "0";
    std::string fraction;
    if (rounded.exponent < 0) {
        fraction =
            std::string(static_cast<std::size_t>(-rounded.exponent - 1), '0') + rounded.digits;
    } else {
        const auto wholeDigits = static_cast<std::size_t>(rounded.exponent) + 1;
        if (rounded.digits.size() < wholeDigits) rounded.digits.resize(wholeDigits, '0');
        whole = rounded.digits.substr(0, wholeDigits);
        fraction = rounded.digits.substr(wholeDigits);
    }
    return fraction.empty() ? whole : whole + ',' + fraction;
}

}  // namespace

namespace {

// A text that is not plain, out of line: the plain text's reading then sets up none of the
// full grammar's frame.
[[gnu::noinline]] Currency anyTextToCurrency(std::string_view text) {
    const auto raw = anyTenThousandths(text);
    if (!raw) throw Failure::conversion(std::string(text));
    return Currency::fromRaw(*raw);
}

}  // namespace

Currency TextToCurrency(std::string_view text) {
    // Nearly every field text is plain; the full grammar reads the others.
    if (const auto raw = plainTenThousandths(text)) return Currency::fromRaw(*raw);
    return anyTextToCurrency(text);
}

double TextToDouble(std::string_view text) {
    DigitBuffer buffer(text);
    const Decimal number = parseOrFail(text, buffer);
    if (number.digits.empty()) return number.negative ? -0.0 : 0.0;
    // from_chars reads the point only and rounds correctly to the nearest double. It reads
    // the same value as the digits taken whole, times 10^(point − their count), written
    // right behind them; the sign goes on after, since rounding is symmetric.
    char* const first = buffer.data();
    char* exponent = first + number.digits.size();
    *exponent++ = 'e';
    const auto written =
        std::to_chars(exponent, exponent + kExponentRoom - 1,
                      number.point - static_cast<std::int64_t>(number.digits.size()));
    double magnitude = 0;
    if (std::from_chars(first, written.ptr, magnitude).ec == std::errc::result_out_of_range) {
        // 0,digits × 10^point is at least 1 for a positive point: an overflow, else an underflow.
        if (number.point > 0) throw Failure::arithmetic(ArithmeticError::Overflow, "чтение числа");
        return number.negative ? -0.0 : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

std::string CurrencyToText(Currency value) {
    // "00" to "99", for the four decimals two at a time.
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t n = 0; n < 100; ++n) {
            pairs[2 * n] = static_cast<char>('0' + n / 10);
            pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
        }
        return pairs;
    }();
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : raw;
    const auto scale = static_cast<std::uint64_t>(Currency::kScale);
    // "-", at most 15 whole digits, "," and four decimals
    char buffer[24];
    char* end = buffer;
    if (raw < 0) *end++ = '-';
    end = std::to_chars(end, std::end(buffer), magnitude / scale).ptr;
    if (const std::uint64_t fraction = magnitude % scale; fraction != 0) {
        *end++ = ',';
        std::memcpy(end, &kPairs[2 * (fraction / 100)], 2);
        std::memcpy(end + 2, &kPairs[2 * (fraction % 100)], 2);
        end += 4;
        while (end[-1] == '0') --end;
    }
    return std::string(buffer, end);
}

std::string DoubleToText(double value) {
    Finite(value, "запись числа");
    if (value == 0) return "0";
    const Rounded rounded = roundToFifteenDigits(std::abs(value));
    // The fixed form runs from 0,0001 to 999999999999999.
    const bool fixed = rounded.exponent >= -4 && rounded.exponent <= 14;
    return (value < 0 ? "-" : "") + (fixed ? fixedForm(rounded) : exponentForm(rounded));
}

std::string IntegerToText(std::int64_t value) { return std::to_string(value); }

namespace detail {

void ThrowDoubleToCurrency(double scaled) {
    constexpr const char* kOperation = "округление до четырёх знаков";
    if (std::isnan(scaled))
        throw Failure::arithmetic(ArithmeticError::InvalidOperation, kOperation);
    throw Failure::arithmetic(ArithmeticError::CurrencyRange, kOperation);
}

// The quotient is at least 2^39 here, so its whole part w has 40 to 50 bits, and the
// nearest double is a count of units of 2^-shift, shift = 53 − (bits of w), between 3
// and 13: n = w·2^shift + the fraction's share, rounded half to even from the remainder.
// n has 53 bits, exact in double. (Converting the stored integer first would round twice.)
double CurrencyToDoubleBeyond2To53(Currency value) noexcept {
    constexpr auto kScale = static_cast<std::uint64_t>(Currency::kScale);
    constexpr int kDoubleBits = std::numeric_limits<double>::digits;  // 53
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : raw;
    const std::uint64_t whole = magnitude / kScale;
    const std::uint64_t fraction = magnitude % kScale;
    const int shift = kDoubleBits - std::bit_width(whole);
    const std::uint64_t scaledFraction = fraction << shift;
    std::uint64_t units = (whole << shift) + scaledFraction / kScale;
    const std::uint64_t twiceRemainder = 2 * (scaledFraction % kScale);
    if (twiceRemainder > kScale || (twiceRemainder == kScale && units % 2 != 0)) ++units;
    const double quotient = std::ldexp(static_cast<double>(units), -shift);
    return raw < 0 ? -quotient : quotient;
}

}  // namespace detail

}  // namespace numeric
