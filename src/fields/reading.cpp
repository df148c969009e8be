// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/reading.h"

#include <string>

namespace fields {

// Reads a field's control through a Reader, as text or as Currency; every Currency read ends in
// currencyOf, which names the control when the conversion fails.
std::string Reader::text(const Field& field) const { return text(field.control); }

numeric::Currency Reader::currency(const Field& field) const {
    return readCurrency(*this, field.control);
}

numeric::Currency readCurrency(const Reader& forms, ControlName control) {
    return currencyOf(forms.text(control), control);
}

}  // namespace fields
