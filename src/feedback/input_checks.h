// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "numeric/currency.h"

// What a field's text says at once, while the user types: a text that is no number, or a
// number a design cannot have. Nothing here refuses a value; the marks only show it.
namespace feedback {

// Whether the user types into the field, so that its text is checked: every field of the
// table except the hidden ones, the display-only percentage and the recommendation.
bool isTyped(const fields::Field& field);

// The reason the field's text does not fit, empty when it does: the calculation's own words
// for a text that is no number (`Не число в поле «h, мм» (…): "abc"`), the plausible range
// for a number outside it, and for the allowed deflection zigzags that are not smaller. An
// empty text is not marked: "вычислить" says that a value is missing.
std::string inputWarning(const fields::Field& field, const fields::Reader& forms);

// The mark of a value outside the plausible range of the control ("Вне правдоподобного
// диапазона: от 100 до 10000 м"), empty within it and for a control without a range. The
// option the range holds under is not looked at: the caller knows whether it applies.
std::string rangeWarning(fields::ControlName control, numeric::Currency value);

}  // namespace feedback
