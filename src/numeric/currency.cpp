#include "numeric/currency.h"

#include "numeric/failure.h"

namespace numeric {
namespace {

__extension__ typedef __int128 Wide;

[[noreturn]] void outOfRange(const char* operation) {
    throw Failure::arithmetic(ArithmeticError::CurrencyRange, operation);
}

// The quotient of value / divisor (divisor > 0) rounded half to even.
Wide divideHalfEven(Wide value, Wide divisor) {
    Wide quotient = value / divisor;
    const Wide remainder = value % divisor;  // carries the sign of value
    const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) {
        quotient += value < 0 ? -1 : 1;
    }
    return quotient;
}

}  // namespace

Currency Currency::fromWhole(std::int64_t whole) {
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(whole, kScale, &raw)) outOfRange("запись целого числа");
    return fromRaw(raw);
}

Currency operator+(Currency a, Currency b) {
    std::int64_t raw = 0;
    if (__builtin_add_overflow(a.raw_, b.raw_, &raw)) outOfRange("сложение");
    return Currency::fromRaw(raw);
}

Currency operator-(Currency a, Currency b) {
    std::int64_t raw = 0;
    if (__builtin_sub_overflow(a.raw_, b.raw_, &raw)) outOfRange("вычитание");
    return Currency::fromRaw(raw);
}

Currency operator-(Currency a) {
    std::int64_t raw = 0;
    if (__builtin_sub_overflow(std::int64_t{0}, a.raw_, &raw)) outOfRange("смена знака");
    return Currency::fromRaw(raw);
}

Currency operator*(Currency a, Currency b) {
    const Wide product = divideHalfEven(Wide(a.raw_) * b.raw_, Currency::kScale);
    if (product < INT64_MIN || product > INT64_MAX) outOfRange("умножение");
    return Currency::fromRaw(static_cast<std::int64_t>(product));
}

Currency operator*(Currency a, std::int64_t whole) {
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(a.raw_, whole, &raw)) outOfRange("умножение");
    return Currency::fromRaw(raw);
}

Currency operator*(std::int64_t whole, Currency a) { return a * whole; }

}  // namespace numeric
