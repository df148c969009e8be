#include <algorithm>
#include <string>

#include "design/catalogues.h"
#include "design/outcomes.h"
#include "design/selection_handlers.h"

namespace design {

using fields::Outcome;
using fields::Reader;

namespace {

// The row of an option group whose option is selected, or nullptr.
template <typename Rows>
const typename Rows::value_type* selectedRow(const Reader& form, const Rows& rows) {
    const auto found =
        std::ranges::find_if(rows, [&form](const auto& row) { return form.selected(row.option); });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

Outcome onTrackProfileSelected(const Reader& form) {
    const TrackProfile* profile = selectedRow(form, kTrackProfiles);
    if (profile == nullptr) return {};
    fields::Writes radius;
    if (profile->curve) {
        radius = {fields::setEnabled("Form1.Text7", true), fields::setText("Form1.Text7", ""),
                  fields::setFocus("Form1.Text7")};
    } else {
        radius = {fields::setEnabled("Form1.Text7", false)};
    }
    Outcome outcome = writing(std::move(radius));
    outcome.writes.push_back(fields::setText("Form1.Text11", str(profile->zigzag1)));
    outcome.writes.push_back(fields::setText("Form1.Text12", str(profile->maxDeflection)));
    outcome.writes.push_back(fields::setText("Form1.Text16", str(profile->zigzag2)));
    if (!profile->curve) outcome.writes.push_back(fields::setText("Form1.Text7", "0"));
    return outcome;
}

Outcome onZigzagDirectionSelected(const Reader& form) {
    const ZigzagDirection* direction = selectedRow(form, kZigzagDirections);
    const TrackProfile* profile = selectedRow(form, kTrackProfiles);
    if (direction == nullptr || profile == nullptr) return {};
    const std::string_view zigzag = profile->curve ? direction->onCurve : direction->onStraight;
    return writing({fields::setText("Form1.Text16", str(zigzag))});
}

Outcome onSuspensionTypeSelected(const Reader& form) {
    const SuspensionType* type = selectedRow(form, kSuspensionTypes);
    if (type == nullptr) return {};
    return writing({
        fields::setText("Form1.Label6", str(type->tensionCaption)),
        fields::setText("Form1.Label20", str(type->windTensionCaption)),
        fields::setEnabled("Form1.Text14", type->semiCompensated),
        fields::setEnabled("Form1.List5", type->semiCompensated),
        fields::setEnabled("Form1.Text17", type->semiCompensated),
    });
}

Outcome onDragListSelected(const Reader& form) {
    const bool contactWire = form.selected("Form1.Option13");
    if (!contactWire && !form.selected("Form1.Option14")) return {};
    return writing({
        fields::setVisible("Form1.List3", contactWire),
        fields::setVisible("Form1.List4", !contactWire),
    });
}

Outcome onInsulatorsSelected(const Reader& form) {
    const InsulatorHeight* insulators = selectedRow(form, kInsulatorHeights);
    if (insulators == nullptr) return {};
    return writing({fields::setText("Form1.Text8", str(insulators->height))});
}

}  // namespace design
