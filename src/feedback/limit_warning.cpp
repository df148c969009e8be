// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/limit_warning.h"

#include <array>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace feedback {

namespace {

// Both numbers are whole units; limitWarning() multiplies them by 10000 to get raw currency
// values.
struct Limit {
    std::int64_t wires;
    std::int64_t metres;
    std::string_view wording;
};

constexpr std::array<Limit, 2> kLimits{{
    {1, 70, "при 1-ом к/пр"},
    {2, 75, "при 2-х к/пр"},
}};

}  // namespace

// The count must match exactly, so "1,5" or a text that is no number gives no warning. With one
// wire 70 passes and 70,0001 warns, because the limit itself is allowed.
std::string limitWarning(numeric::Currency recommended, std::string_view wires) {
    numeric::Currency count;
    try {
        count = numeric::TextToCurrency(wires);
    } catch (const numeric::Failure&) {
        return {};
    }
    for (const Limit& limit : kLimits) {
        if (count != numeric::Currency::fromRaw(limit.wires * 10000)) continue;
        if (recommended <= numeric::Currency::fromRaw(limit.metres * 10000)) return {};
        return "Пролет " + numeric::CurrencyToText(recommended) + "м больше нормы " +
               std::to_string(limit.metres) + "м " + std::string(limit.wording);
    }
    return {};
}

}  // namespace feedback
