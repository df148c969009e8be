// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/limit_warning.h"

#include "span/span_limit.h"
#include "wording/field_marks.h"

namespace feedback {

std::string limitWarning(numeric::Currency recommended, std::string_view wires) {
    const std::optional<span::SpanLimit> limit = span::spanLimitFor(wires);
    // A span exactly at the limit is accepted: with one contact wire 70 m gives no warning, while
    // 71 m gives the text naming the limit.
    if (!limit || recommended <= limit->span()) return {};
    return wording::spanAboveLimitText(recommended, limit->metres, limit->contactWires);
}

}  // namespace feedback
