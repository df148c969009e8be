// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/validation.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "fields/field_table.h"

namespace design {

namespace form1 = fields::form1;

namespace {

// Each of these starts with an empty initial text in kFields, so a fresh form is refused until all
// ten hold a text.
constexpr std::array<std::string_view, 10> kRequiredFields = {
    form1::kContactHeight,     form1::kContactWeight,       form1::kContactTension,
    form1::kMessengerDiameter, form1::kMessengerWeight,     form1::kMessengerTension,
    form1::kContactDeflection, form1::kMessengerDeflection, form1::kContactDrag,
    form1::kMessengerDrag,
};

// An empty radius would only fail later in the calculations, so it is refused here too.
bool radiusSet(const fields::Reader& form) {
    const std::string radius = form.text(form1::kRadius);
    // The test is on the text, and "0" is the radius field's initial text, so choosing a curve
    // without entering a radius is refused.
    return !radius.empty() && radius != "0";
}

}  // namespace

std::optional<fields::Notice> checkDesignData(const fields::Reader& form) {
    const bool complete = std::ranges::none_of(
        kRequiredFields, [&form](std::string_view field) { return form.text(field).empty(); });
    const bool straight = form.selected(form1::kStraight);
    const bool curve = form.selected(form1::kCurve);
    // On a straight the radius is not looked at; with neither option selected the form is refused
    // even when complete.
    if (complete && (straight || (curve && radiusSet(form)))) return std::nullopt;
    return fields::Missing::DesignValue;
}

}  // namespace design
