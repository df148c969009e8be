// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

#include "numeric/failure.h"

namespace spantable {

// A number of contact wires for which no span limit is given.
struct NoSpanLimit {};

// A value of the span table: a number's text as CurrencyToText writes it,
// "прямая", "да" or empty; or why a value is missing, which the edge words.
using Cell = std::variant<std::string, numeric::Failure, NoSpanLimit>;

// The cell's text when it holds one, nullptr when it holds a reason.
inline const std::string* textOf(const Cell& cell) noexcept {
    return std::get_if<std::string>(&cell);
}

}  // namespace spantable
