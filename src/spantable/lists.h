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
// between the entries. They are checked as the fields they stand for: a value a
// design cannot have refuses the list, an implausible one is computed and marked.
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

// A list that could not be read: which list, the entry that refused it
// (empty for a list of radii that holds none) and why. wording/span_table.h
// words it.
enum class ListName { Radii, Speeds };

enum class ListFault {
    NotANumber,
    BeyondRange,   // a number beyond the range of the fields' numbers
    NotAboveZero,  // a radius or speed no design can have
};

struct ListError {
    ListName list;
    std::string entry;
    ListFault fault = ListFault::NotANumber;
};

template <typename Entry>
using Parsed = std::variant<std::vector<Entry>, ListError>;

// Each answers the first entry that is no number, a number beyond the range of
// the fields' numbers, or a radius or speed not above 0. An empty list of radii
// is an error; an empty list of speeds means the design's own wind speed.
Parsed<Radius> parseRadii(std::string_view text);
Parsed<Speed> parseSpeeds(std::string_view text);

// The mark of a radius outside the plausible range of "R кривой, м", of a
// speed outside that of "Скорость ветра,м/с"; empty within it (and for straight track).
std::string warningOf(const Radius& radius);
std::string warningOf(const Speed& speed);

// What the mark of a list's field says while it holds a text, as the forms mark
// a field: the error that refuses it, or the entries outside their plausible
// range; nothing of either for a list read as it is, and for an empty text.
struct ListMark {
    std::optional<ListError> refused;
    std::vector<std::string> implausible;  // as typed
    std::string range;                     // the mark of their range
};

ListMark radiiMark(std::string_view text);
ListMark speedsMark(std::string_view text);

}  // namespace spantable
