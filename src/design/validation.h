// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "fields/fields.h"

namespace design {

inline constexpr const char* kIncompleteDataMessage = "не установленно одно из значений";

// The test behind "вычислить": the ten required design fields are not empty
// and, on a curve, the radius is neither "0" nor empty (whether the texts are
// numbers is left to the calculations). Returns the message that refuses the
// calculation form, or nothing when it may open.
std::optional<std::string> checkDesignData(const fields::Reader& form);

}  // namespace design
