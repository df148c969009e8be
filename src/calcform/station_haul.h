// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "fields/fields.h"

// The permissible height difference h1 доп (Form2.Text7) that the calculation
// form proposes for the location of the span and the number of contact wires.
namespace calcform {

enum class Location { Station, Haul };

// The text for `location` and the number of contact wires given as the text
// of Form1.Combo3 ("1" or "2"); empty for any other text.
std::string_view heightAllowance(Location location, std::string_view wireCount) noexcept;

// The event of "станция" (Form2.Option1) and "перегон" (Form2.Option2): writes
// the allowance into Form2.Text7, or nothing when Form1.Combo3 holds neither "1" nor "2".
fields::Writes onLocationSelected(Location location, const fields::Reader& forms);

}  // namespace calcform
