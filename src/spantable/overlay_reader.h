#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "fields/fields.h"
#include "fields/map_reader.h"

namespace spantable {

// The forms as one row of the sweep sees them: the fields the row sets as the
// engineer would type or select them, and the results the earlier steps of
// the row wrote, over the forms themselves. A field the row neither sets nor
// wrote is read from the forms once and kept, since the forms do not change
// while a sweep runs.
class OverlayReader : public fields::Reader {
public:
    explicit OverlayReader(const fields::Reader& forms) : forms_(forms) {}

    // The text this row gives the control, in place of the forms'.
    void setText(std::string_view control, std::string_view text);
    // Whether an option button is selected in this row, in place of the forms'.
    void setSelected(std::string_view control, bool selected);
    // The texts a calculation wrote, as the form would show them.
    void apply(const fields::Writes& writes);

    std::string text(std::string_view control) const override;
    bool selected(std::string_view control) const override;

private:
    using Texts = std::unordered_map<std::string, std::string, fields::NameHash, std::equal_to<>>;

    const fields::Reader& forms_;
    Texts texts_;
    std::unordered_map<std::string, bool, fields::NameHash, std::equal_to<>> selections_;
    mutable Texts formTexts_;
    mutable std::unordered_map<std::string, bool, fields::NameHash, std::equal_to<>>
        formSelections_;
};

}  // namespace spantable
