// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "numeric/currency.h"

// The two lists the engineer types into the span table window: curve radii in
// metres ("прямая" for straight track) and wind speeds in m/s, blanks or ";"
// between the entries.
namespace spantable {

// One entry of the radii list. Straight track has no radius; a curve keeps the
// text as typed, which is what goes into "R кривой, м", and its value.
struct Radius {
    bool straight = false;
    std::string typed;
    numeric::Currency value;
};

// One wind speed, as typed and as a value.
struct Speed {
    std::string typed;
    numeric::Currency value;
};

// The word for straight track in the radii list.
inline constexpr std::string_view kStraightWord = "прямая";

// A list that could not be read: which list, and the entry that is no number
// (empty for a list of radii that holds none). wording/span_table.h words it.
enum class ListName { Radii, Speeds };

struct ListError {
    ListName list;
    std::string entry;
};

template <typename Entry>
using Parsed = std::variant<std::vector<Entry>, ListError>;

// An empty list of radii is an error; an empty list of speeds means the
// design's own wind speed.
Parsed<Radius> parseRadii(std::string_view text);
Parsed<Speed> parseSpeeds(std::string_view text);

}  // namespace spantable
