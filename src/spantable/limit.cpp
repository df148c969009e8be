// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/limit.h"

#include "fields/field_table.h"
#include "span/span_limit.h"

namespace spantable {

// Reads the contact-wire text from the forms on each call and passes on only the metres of the
// matching limit.
std::optional<numeric::Currency> spanLimit(const fields::Reader& forms) {
    if (const auto limit = span::spanLimitFor(forms.text(fields::form1::kContactWires)))
        return limit->span();
    return std::nullopt;
}

}  // namespace spantable
