// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "fields/fields.h"
#include "wording/calculations.h"

namespace support {

// What an outcome tells the user, worded as the window would word it over the same forms;
// nothing when it tells nothing.
inline std::optional<std::string> told(const fields::Outcome& outcome,
                                       const fields::Reader& forms) {
    if (!outcome.notice) return std::nullopt;
    return wording::noticeText(*outcome.notice, forms);
}

}  // namespace support
