// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/field_table.h"

namespace fields {

std::string captionNow(const Field& field, const Reader& forms) {
    const bool alternative =
        !field.alternativeOption.empty() && forms.selected(field.alternativeOption);
    std::string_view caption = alternative ? field.alternativeCaption : field.caption;
    if (caption.empty()) caption = field.alternativeCaption;
    // If the caption holds only blanks, npos + 1 wraps to 0 and the caption becomes empty, instead
    // of substr() being given a wrong length.
    caption = caption.substr(0, caption.find_last_not_of(' ') + 1);
    return std::string(caption) + std::string(field.qualifier);
}

}  // namespace fields
