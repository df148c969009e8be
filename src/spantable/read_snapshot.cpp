// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/read_snapshot.h"

#include <algorithm>

namespace spantable {

// Records what a computation reads from the forms and later asks the forms the same questions,
// comparing answer by answer. RecordingReader appends to its snapshot on every read; a snapshot
// with no reads holds for any forms.
bool ReadSnapshot::stillHolds(const fields::Reader& forms) const {
    return std::ranges::all_of(
               texts_,
               [&forms](const auto& read) { return forms.text(read.first) == read.second; }) &&
           std::ranges::all_of(selections_, [&forms](const auto& read) {
               return forms.selected(read.first) == read.second;
           });
}

std::vector<std::string> ReadSnapshot::controls() const {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        // Repeated reads are recorded as separate pairs, so the names have to be made unique here.
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    for (const auto& read : texts_) add(read.first);
    for (const auto& read : selections_) add(read.first);
    return names;
}

std::string RecordingReader::text(std::string_view control) const {
    std::string text = forms_.text(control);
    // Recorded even when the control was read before: if its text changed in between, the two
    // pairs contradict each other and stillHolds answers false.
    snapshot_.texts_.emplace_back(std::string(control), text);
    return text;
}

bool RecordingReader::selected(std::string_view control) const {
    const bool selected = forms_.selected(control);
    snapshot_.selections_.emplace_back(std::string(control), selected);
    return selected;
}

}  // namespace spantable
