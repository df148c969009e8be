// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "numeric/currency.h"

namespace feedback {

// The warning beside the recommendation for a recommended span above the normative limit,
// 70 m with one contact wire and 75 m with two; empty within it or for another number of
// wires (`wires` is the text of Form1.Combo3).
std::string limitWarning(numeric::Currency recommended, std::string_view wires);

}  // namespace feedback
