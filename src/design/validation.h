// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "fields/fields.h"

namespace design {

// The test behind "вычислить": the ten required design fields are not empty
// and, on a curve, the radius is neither "0" nor empty (whether the texts are
// numbers is left to the calculations). Returns what refuses the calculation form
// (fields::Missing::DesignValue), or nothing when it may open.
std::optional<fields::Notice> checkDesignData(const fields::Reader& form);

}  // namespace design
