// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/track_profiles.h"

#include <algorithm>

#include "design/catalogues.h"
#include "fields/field_table.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace spantable {

namespace {

namespace form1 = fields::form1;

// Finds the three values that go with a track profile and tells whether the design-data form still
// holds them. The catalogue keeps them as text, so both sides go through TextToCurrency and are
// compared as numbers. A field whose text does not convert therefore counts as differing and
// raises no error.
bool holds(const fields::Reader& forms, fields::ControlName control, numeric::Currency value) {
    try {
        return numeric::TextToCurrency(forms.text(control)) == value;
    } catch (const numeric::Failure&) {
        return false;
    }
}

}  // namespace

ProfileValues profileValues(bool curve) {
    // The first entry with this curve flag is dereferenced directly, so kTrackProfiles must hold
    // one for true and one for false.
    const design::TrackProfile& profile =
        *std::ranges::find(design::kTrackProfiles, curve, &design::TrackProfile::curve);
    return {numeric::TextToCurrency(profile.zigzag1),
            numeric::TextToCurrency(profile.maxDeflection),
            numeric::TextToCurrency(profile.zigzag2)};
}

bool zigzagsDifferFromProfile(const fields::Reader& forms) {
    const ProfileValues profile = profileValues(forms.selected(form1::kCurve));
    return !holds(forms, form1::kZigzag1, profile.zigzag1) ||
           !holds(forms, form1::kAllowedDeflection, profile.allowedDeflection) ||
           !holds(forms, form1::kZigzag2, profile.zigzag2);
}

}  // namespace spantable
