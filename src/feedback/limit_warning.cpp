// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/limit_warning.h"

#include <array>

#include "numeric/conversions.h"
#include "numeric/failure.h"
#include "wording/field_marks.h"

namespace feedback {

namespace {

struct Limit {
    std::int64_t wires;
    std::int64_t metres;
};

constexpr std::array<Limit, 2> kLimits{{
    {1, 70},
    {2, 75},
}};

}  // namespace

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
        return wording::spanAboveLimitText(recommended, limit.metres, limit.wires);
    }
    return {};
}

}  // namespace feedback
