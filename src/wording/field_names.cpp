// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/field_table.h"
#include "text/cut.h"
#include "wording/wording.h"

namespace wording {

namespace {

constexpr std::size_t kEchoedCharacters = 40;

// The caption at this moment, trailing blanks dropped, with its qualifier. A label that
// shows nothing at this moment leaves the caption the field has with its option the
// other way.
std::string captionNow(const fields::Field& field, const fields::Reader& forms) {
    const bool alternative =
        !field.alternativeOption.empty() && forms.selected(field.alternativeOption);
    std::string_view caption = alternative ? field.alternativeCaption : field.caption;
    if (caption.empty()) caption = field.alternativeCaption;
    caption = caption.substr(0, caption.find_last_not_of(' ') + 1);
    return std::string(caption) + std::string(field.qualifier);
}

}  // namespace

std::string echo(std::string_view text) { return text::cut(text, kEchoedCharacters); }

std::string fieldName(std::string_view control, const fields::Reader& forms, Detail detail) {
    const fields::Field* entry = fields::findField(control);
    if (entry == nullptr) return "«" + std::string(control) + "»";
    const std::string caption = "«" + captionNow(*entry, forms) + "»";
    return detail == Detail::Short ? caption : caption + " (" + std::string(entry->place) + ")";
}

}  // namespace wording
