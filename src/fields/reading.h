// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "numeric/currency.h"

namespace fields {

// The field's text as Currency. Throws numeric::Failure (a conversion) naming the control.
numeric::Currency readCurrency(const Reader& forms, ControlName control);
// The same for a text already read from the control.
numeric::Currency currencyOf(std::string_view text, ControlName control);

}  // namespace fields
