#pragma once

#include <map>
#include <set>
#include <string>

#include "fields/fields.h"

namespace fields {

// A Reader over plain maps, for tests and benchmarks of the logic without forms.
// A control that is not in the map reads as the empty text.
class MapReader : public Reader {
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> selectedOptions;

    std::string text(std::string_view control) const override;
    bool selected(std::string_view control) const override;

    // Applies text and Selected writes, as a form would (no option groups).
    void apply(const Writes& writes);
};

}  // namespace fields
