/*
 * Answers form reads for one sweep row from two layers. Values set by the row or written by a
 * calculation come first, then values remembered from the forms, which are asked only when both
 * layers miss. Nothing here erases an entry, so a set value holds until it is set again.
 */
#include "spantable/overlay_reader.h"

namespace spantable {

namespace {

template <typename Map, typename Value>
void assign(Map& map, std::string_view key, Value&& value) {
    // The lookup works on the view, so a std::string key is built only for a control not yet in
    // the map.
    if (auto it = map.find(key); it != map.end())
        it->second = std::forward<Value>(value);
    else
        map.emplace(std::string(key), std::forward<Value>(value));
}

}  // namespace

void OverlayReader::setText(std::string_view control, std::string_view text) {
    if (auto it = texts_.find(control); it != texts_.end())
        it->second.assign(text);
    else
        texts_.emplace(std::string(control), std::string(text));
}

void OverlayReader::setSelected(std::string_view control, bool selected) {
    assign(selections_, control, selected);
}

void OverlayReader::apply(const fields::Writes& writes) {
    for (const fields::Write& write : writes) {
        // Writes to any other property are skipped; they leave both layers untouched.
        if (write.property == fields::Property::Text) setText(write.control, write.value);
    }
}

std::string OverlayReader::text(std::string_view control) const {
    if (auto it = texts_.find(control); it != texts_.end()) return it->second;
    if (auto it = formTexts_.find(control); it != formTexts_.end()) return it->second;
    return formTexts_.emplace(std::string(control), forms_.text(control)).first->second;
}

bool OverlayReader::selected(std::string_view control) const {
    if (auto it = selections_.find(control); it != selections_.end()) return it->second;
    if (auto it = formSelections_.find(control); it != formSelections_.end()) return it->second;
    return formSelections_.emplace(std::string(control), forms_.selected(control)).first->second;
}

}  // namespace spantable
