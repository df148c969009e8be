// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/currency.h"

namespace span {

// The normative limit of a span: 70 m with one contact wire, 75 m with two.
struct SpanLimit {
    std::int64_t contactWires;
    std::int64_t metres;

    numeric::Currency span() const { return numeric::Currency::fromWhole(metres); }
};

// The limit for the text of "к-во проводов"; none for any other number or a
// text that is no number. Never throws.
std::optional<SpanLimit> spanLimitFor(std::string_view contactWires);

}  // namespace span
