// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fields/fields.h"

namespace design {

// Catalogue texts become the texts of writes.
inline std::string str(std::string_view text) { return std::string(text); }

inline fields::Outcome writing(fields::Writes writes) { return {std::move(writes), std::nullopt}; }

inline fields::Outcome refusing(fields::Notice notice) { return {{}, std::move(notice)}; }

}  // namespace design
