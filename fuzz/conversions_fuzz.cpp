// SPDX-License-Identifier: GPL-3.0-or-later
// TextToCurrency and TextToDouble on any text: each either converts or throws
// the conversion failure (or, for a number beyond its range, the range
// failure), and what they return reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace {

template <typename Convert>
auto converted(Convert convert, std::string_view text) -> std::optional<decltype(convert(text))> {
    try {
        return convert(text);
    } catch (const numeric::Failure& failure) {
        const bool beyondRange = failure.kind() == numeric::FailureKind::Arithmetic &&
                                 (failure.error() == numeric::ArithmeticError::Overflow ||
                                  failure.error() == numeric::ArithmeticError::CurrencyRange);
        if (failure.kind() != numeric::FailureKind::Conversion && !beyondRange) std::abort();
        return std::nullopt;
    }
}

// The C library's reading of an accepted text, blanks trimmed and the comma
// made a point: an independent derivation of the nearest double.
double libraryReading(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string plain(text.substr(first, last - first + 1));
    for (char& c : plain) {
        if (c == ',') c = '.';
    }
    return std::strtod(plain.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<numeric::Currency> currency = converted(numeric::TextToCurrency, text);
    const std::optional<double> number = converted(numeric::TextToDouble, text);

    if (currency) {
        // Every Currency text is a number text, and the two readings agree to
        // the fifth decimal (the Currency rounding) and the double's precision.
        if (!number) std::abort();
        const double tolerance =
            0.00005 + 4 * std::abs(*number) * std::numeric_limits<double>::epsilon();
        if (std::abs(numeric::CurrencyToDouble(*currency) - *number) > tolerance) std::abort();
        if (numeric::TextToCurrency(numeric::CurrencyToText(*currency)) != *currency) std::abort();
    }
    if (number) {
        if (!std::isfinite(*number) || *number != libraryReading(text)) std::abort();
        const std::string written = numeric::DoubleToText(*number);
        if (numeric::DoubleToText(numeric::TextToDouble(written)) != written) std::abort();
    }
    return 0;
}
