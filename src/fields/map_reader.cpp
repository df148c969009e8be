// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/map_reader.h"

#include <algorithm>

#include "fields/reading.h"

namespace fields {

namespace {

// The entry of each control of the table of fields, by name.
const std::unordered_map<std::string_view, const Field*, NameHash, NameEqual>& fieldsByName() {
    // Built on the first call and kept for the rest of the run. The keys are views of the names in
    // kFields and the values point at its entries; emplace keeps the first entry if a name occurs
    // twice.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const Field*, NameHash, NameEqual> fields;
        for (const Field& field : kFields) fields.emplace(field.control, &field);
        return fields;
    }();
    return byName;
}

const Field* fieldNamed(std::string_view control) {
    const auto& byName = fieldsByName();
    const auto it = byName.find(control);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace

// Assigns from a fresh object, so a control missing from the entries loses its old text. Of two
// entries for one control the later wins.
ControlTexts& ControlTexts::operator=(std::initializer_list<Entry> entries) {
    *this = ControlTexts(entries);
    return *this;
}

std::string& ControlTexts::operator[](std::string_view control) {
    // Names in the table go to the array and never into others_, so access by name and by entry
    // reach the same string.
    if (const Field* field = fieldNamed(control)) return (*this)[*field];
    const auto it = others_.find(control);
    // A std::string is built only when a new name is inserted, with an empty text.
    return it != others_.end() ? it->second : others_[std::string(control)];
}

const std::string* ControlTexts::find(std::string_view control) const {
    // A field of the table yields a pointer even if its text was never set.
    if (const Field* field = fieldNamed(control)) return &(*this)[*field];
    const auto it = others_.find(control);
    return it == others_.end() ? nullptr : &it->second;
}

bool SelectedOptions::contains(std::string_view name) const {
    return std::ranges::any_of(
        names_, [name](const std::string& selected) { return NameEqual{}(selected, name); });
}

void SelectedOptions::insert(std::string_view name) {
    // Keeps each name once, so selecting an option twice changes nothing.
    if (!contains(name)) names_.emplace_back(name);
}

void SelectedOptions::erase(std::string_view name) { std::erase(names_, name); }

std::string MapReader::text(std::string_view control) const {
    const std::string* text = texts.find(control);
    return text ? *text : std::string();
}

bool MapReader::selected(std::string_view control) const {
    return selectedOptions.contains(control);
}

numeric::Currency MapReader::currency(const Field& field) const {
    return currencyOf(texts[field], field.control);
}

void MapReader::apply(const Writes& writes) {
    for (const Write& w : writes) {
        // Writes of other properties are dropped. A write's field entry, when set, decides the
        // place and its control name is not looked up.
        if (w.property == Property::Text) {
            (w.field ? texts[*w.field] : texts[w.control]) = w.value;
        } else if (w.property == Property::Selected) {
            if (w.value == "1")
                selectedOptions.insert(w.control);
            else
                selectedOptions.erase(w.control);
        }
    }
}

}  // namespace fields
