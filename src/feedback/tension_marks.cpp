// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/tension_marks.h"

#include "wording/field_marks.h"

namespace feedback {

namespace form1 = fields::form1;

// Has to be read after the catalogue's handler has filled the two tension fields, or the texts of
// the previous messenger would be remembered.
MessengerPick messengerPicked(const fields::Reader& forms) {
    return {forms.selected(form1::kSemiCompensated), forms.text(form1::kTensionShareList),
            forms.text(form1::kMessengerTension), forms.text(form1::kTensionInWind)};
}

bool isMessengerPick(const fields::Reader& forms) {
    const std::string row = forms.text(form1::kWireList);
    // Without the empty test, no selected row and no named messenger would count as a match.
    return !row.empty() && row == forms.text(form1::kMessengerName);
}

std::string tensionWarning(fields::ControlName control, const std::optional<MessengerPick>& pick,
                           const fields::Reader& forms) {
    if (!pick) return {};
    const bool typeChanged = forms.selected(form1::kSemiCompensated) != pick->semiCompensated;
    const bool rowChanged = forms.text(form1::kTensionShareList) != pick->temperatureRow;
    const std::string text = forms.text(control);
    const std::string typeName =
        forms.text(pick->semiCompensated ? form1::kSemiCompensated : form1::kCompensated);
    // The messenger tension is judged by the suspension type alone; only Тв below also depends on
    // the temperature row.
    const bool tensionLeft =
        control == form1::kMessengerTension && typeChanged && text == pick->tension;
    const bool windTensionLeft = control == form1::kTensionInWind && (typeChanged || rowChanged) &&
                                 text == pick->tensionInWind;
    if (!tensionLeft && !windTensionLeft) return {};
    // The row is passed only for Тв, with an empty text for the tension that does not depend on
    // it.
    return wording::earlierPickTensionText(typeName,
                                           windTensionLeft ? pick->temperatureRow : std::string());
}

}  // namespace feedback
