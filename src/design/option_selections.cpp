// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>
#include <string>

#include "design/catalogues.h"
#include "design/option_displays.h"
#include "design/outcomes.h"
#include "design/selection_handlers.h"
#include "fields/field_table.h"

namespace design {

namespace form1 = fields::form1;

using fields::Outcome;
using fields::Reader;

namespace {

// The row of an option group whose option is selected, or nullptr.
template <typename Rows>
const typename Rows::value_type* selectedRow(const Reader& form, const Rows& rows) {
    // The first matching row wins. The result points into the table passed in, so it is valid only
    // as long as that table.
    const auto found =
        std::ranges::find_if(rows, [&form](const auto& row) { return form.selected(row.option); });
    return found == rows.end() ? nullptr : &*found;
}

fields::Write radiusEnabling(const TrackProfile& profile) {
    return fields::setEnabled(form1::kRadius, profile.curve);
}

// Shared by optionDisplays and the selection event, so both show the same state. One flag,
// semiCompensated, switches the three tension fields together; with no type selected there are no
// writes and the form keeps what it shows.
fields::Writes suspensionTypeDisplay(const Reader& form) {
    const SuspensionType* type = selectedRow(form, kSuspensionTypes);
    if (type == nullptr) return {};
    return {
        fields::setText(form1::kTensionCaption, str(type->tensionCaption)),
        fields::setText(form1::kWindTensionCaption, str(type->windTensionCaption)),
        fields::setEnabled(form1::kTensionInWind, type->semiCompensated),
        fields::setEnabled(form1::kTensionShareList, type->semiCompensated),
        fields::setEnabled(form1::kTensionPercent, type->semiCompensated),
    };
}

fields::Writes dragListDisplay(const Reader& form) {
    const bool contactWire = form.selected(form1::kContactDragShown);
    // Without this test, a form with neither option selected would be treated as if the messenger
    // list had been chosen. Both lists occupy the same rectangle in the layout, so one is hidden
    // whenever the other is shown.
    if (!contactWire && !form.selected(form1::kMessengerDragShown)) return {};
    return {
        fields::setVisible(form1::kContactDragList, contactWire),
        fields::setVisible(form1::kMessengerDragList, !contactWire),
    };
}

}  // namespace

fields::Writes optionDisplays(const Reader& form) {
    fields::Writes writes;
    // Takes just the enabling of the radius, not the full onTrackProfileSelected, which would
    // replace the radius, zigzag and deflection texts already in the form.
    if (const TrackProfile* profile = selectedRow(form, kTrackProfiles))
        writes.push_back(radiusEnabling(*profile));
    std::ranges::move(suspensionTypeDisplay(form), std::back_inserter(writes));
    std::ranges::move(dragListDisplay(form), std::back_inserter(writes));
    std::ranges::move(comboTips(form), std::back_inserter(writes));
    return writes;
}

Outcome onTrackProfileSelected(const Reader& form) {
    const TrackProfile* profile = selectedRow(form, kTrackProfiles);
    if (profile == nullptr) return {};
    fields::Writes radius;
    // On a curve the radius is enabled before it gets the focus, since a disabled Qt widget cannot
    // take it. Clearing the text makes checkDesignData refuse the form until a radius is entered.
    if (profile->curve) {
        radius = {radiusEnabling(*profile), fields::setText(form1::kRadius, ""),
                  fields::setFocus(form1::kRadius)};
    } else {
        radius = {radiusEnabling(*profile)};
    }
    Outcome outcome = writing(std::move(radius));
    outcome.writes.push_back(fields::setText(form1::kZigzag1, str(profile->zigzag1)));
    outcome.writes.push_back(
        fields::setText(form1::kAllowedDeflection, str(profile->maxDeflection)));
    outcome.writes.push_back(fields::setText(form1::kZigzag2, str(profile->zigzag2)));
    // The straight track's "0" is the same text that radiusSet counts as no radius, so switching
    // to a curve never passes the check with this leftover value.
    if (!profile->curve) outcome.writes.push_back(fields::setText(form1::kRadius, "0"));
    return outcome;
}

// The second zigzag depends on two option groups, so both need a selection. Selecting a track
// profile afterwards writes that profile's own zigzag2 over the value set here.
Outcome onZigzagDirectionSelected(const Reader& form) {
    const ZigzagDirection* direction = selectedRow(form, kZigzagDirections);
    const TrackProfile* profile = selectedRow(form, kTrackProfiles);
    if (direction == nullptr || profile == nullptr) return {};
    const std::string_view zigzag = profile->curve ? direction->onCurve : direction->onStraight;
    return writing({fields::setText(form1::kZigzag2, str(zigzag))});
}

Outcome onSuspensionTypeSelected(const Reader& form) {
    return writing(suspensionTypeDisplay(form));
}

Outcome onDragListSelected(const Reader& form) { return writing(dragListDisplay(form)); }

Outcome onInsulatorsSelected(const Reader& form) {
    const InsulatorHeight* insulators = selectedRow(form, kInsulatorHeights);
    if (insulators == nullptr) return {};
    return writing({fields::setText(form1::kInsulatorHeight, str(insulators->height))});
}

}  // namespace design
