// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "fields/field_table.h"
#include "fields/fields.h"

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

}  // namespace feedback
