// SPDX-License-Identifier: GPL-3.0-or-later
#include "span/span_limit.h"

#include <array>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace span {

namespace {

// Finds the span limit for a typed number of contact wires by converting the text to Currency and
// comparing it with the rows below, so "2" gives 75 m.
constexpr std::array<SpanLimit, 2> kLimits{{{1, 70}, {2, 75}}};

}  // namespace

std::optional<SpanLimit> spanLimitFor(std::string_view contactWires) {
    try {
        const numeric::Currency count = numeric::TextToCurrency(contactWires);
        for (const SpanLimit& limit : kLimits) {
            if (count == numeric::Currency::fromWhole(limit.contactWires)) return limit;
        }
    } catch (const numeric::Failure&) {
    }
    // Reached by a number that matches no row, such as 3, and by a failed conversion.
    return std::nullopt;
}

}  // namespace span
