// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/map_reader.h"

namespace fields {

std::string MapReader::text(std::string_view control) const {
    auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
}

bool MapReader::selected(std::string_view control) const {
    return selectedOptions.contains(control);
}

void MapReader::apply(const Writes& writes) {
    for (const Write& w : writes) {
        if (w.property == Property::Text) {
            texts[w.control] = w.value;
        } else if (w.property == Property::Selected) {
            if (w.value == "1")
                selectedOptions.insert(w.control);
            else
                selectedOptions.erase(w.control);
        }
    }
}

}  // namespace fields
