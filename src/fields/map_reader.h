// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "fields/fields.h"

namespace fields {

// Hashes a std::string and a std::string_view alike, so that a lookup by a control's
// name builds no string. Not noexcept on purpose: libstdc++ then keeps each name's hash
// in its node, so a lookup compares hashes before names and never hashes a stored name.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// A Reader over plain maps, for tests and benchmarks of the logic without forms.
// A control that is not in the map reads as the empty text.
class MapReader : public Reader {
public:
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> texts;
    std::unordered_set<std::string, NameHash, std::equal_to<>> selectedOptions;

    std::string text(std::string_view control) const override;
    bool selected(std::string_view control) const override;

    // Applies text and Selected writes, as a form would (no option groups).
    void apply(const Writes& writes);
};

}  // namespace fields
