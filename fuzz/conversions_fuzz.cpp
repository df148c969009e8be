// TextToCurrency and TextToDouble on any text: each either converts or throws
// the conversion failure, and what they return reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace {

template <typename Convert>
auto converted(Convert convert, std::string_view text) -> std::optional<decltype(convert(text))> {
    try {
        return convert(text);
    } catch (const numeric::Failure& failure) {
        if (failure.kind() != numeric::FailureKind::Conversion) std::abort();
        return std::nullopt;
    }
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
        const double tolerance = 0.00005 + 4 * std::abs(*number) * std::numeric_limits<double>::epsilon();
        if (std::abs(numeric::CurrencyToDouble(*currency) - *number) > tolerance) std::abort();
        if (numeric::TextToCurrency(numeric::CurrencyToText(*currency)) != *currency) std::abort();
    }
    if (number) {
        if (!std::isfinite(*number)) std::abort();
        const std::string written = numeric::DoubleToText(*number);
        if (numeric::DoubleToText(numeric::TextToDouble(written)) != written) std::abort();
    }
    return 0;
}
