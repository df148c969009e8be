// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "fields/fields.h"
#include "fields/texts_by_name.h"

namespace fields {

// A Reader over plain maps, for tests and benchmarks of the logic without forms.
// A control that is not in the map reads as the empty text.
class MapReader : public Reader {
public:
    TextsByName texts;
    std::unordered_set<std::string, NameHash, NameEqual> selectedOptions;

    std::string text(std::string_view control) const override;
    bool selected(std::string_view control) const override;

    // Applies text and Selected writes, as a form would (no option groups).
    void apply(const Writes& writes);
};

}  // namespace fields
