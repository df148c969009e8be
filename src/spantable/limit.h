// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "fields/fields.h"
#include "numeric/currency.h"

namespace spantable {

// The normative limit of a span by the design's number of contact wires
// (span::spanLimitFor); none for any other text of "к-во проводов".
std::optional<numeric::Currency> spanLimit(const fields::Reader& forms);

}  // namespace spantable
