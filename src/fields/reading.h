// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "numeric/conversions.h"
#include "numeric/currency.h"
#include "numeric/failure.h"

namespace fields {

// The field's text as Currency. Throws numeric::Failure (a conversion) naming the control.
numeric::Currency readCurrency(const Reader& forms, ControlName control);
// The same for a text already read from the control. Inline: each design's reading makes
// some forty of these calls.
inline numeric::Currency currencyOf(std::string_view text, ControlName control) {
    try {
        return numeric::TextToCurrency(text);
    } catch (const numeric::Failure& failure) {
        throw failure.inField(std::string(control));
    }
}

}  // namespace fields
