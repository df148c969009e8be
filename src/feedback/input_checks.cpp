// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/input_checks.h"

#include <array>
#include <optional>

#include "fields/plausible_ranges.h"
#include "fields/reading.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"
#include "wording/calculations.h"
#include "wording/field_marks.h"

namespace feedback {

namespace {

namespace form1 = fields::form1;
using numeric::Currency;

// Shown by the design-data form, never typed into: Тв in per cent.
constexpr std::array<fields::ControlName, 1> kDisplayOnly{form1::kTensionPercent};

Currency boundValue(const fields::Bound& bound) { return numeric::TextToCurrency(bound.value); }

// An empty bound text means the range is open at that end; this is tested first because the bound
// is parsed as a number only after it.
bool withinLow(Currency value, const fields::Bound& low) {
    if (low.value.empty()) return true;
    return low.inclusive ? value >= boundValue(low) : value > boundValue(low);
}

bool withinHigh(Currency value, const fields::Bound& high) {
    if (high.value.empty()) return true;
    return high.inclusive ? value <= boundValue(high) : value < boundValue(high);
}

// raw() counts ten-thousandths: 3 is 30000 and leaves no remainder, 2,5 is 25000 and leaves 5000.
bool isWhole(Currency value) { return value.raw() % 10000 == 0; }

std::optional<Currency> numberIn(const fields::Reader& forms, fields::ControlName control) {
    try {
        return fields::readCurrency(forms, control);
    } catch (const numeric::Failure&) {
        return std::nullopt;
    }
}

Currency magnitude(Currency value) { return value < Currency() ? -value : value; }

// The wire must be able to swing further than it is pulled aside at the supports.
std::string deflectionWarning(Currency deflection, const fields::Reader& forms) {
    const std::optional<Currency> a1 = numberIn(forms, form1::kZigzag1);
    const std::optional<Currency> a2 = numberIn(forms, form1::kZigzag2);
    // A zigzag that is no number gives nothing to compare with here; inputWarning reports an
    // unreadable text at the zigzag's own field.
    if (!a1 || !a2) return {};
    try {
        // Strictly greater than both, signs ignored: with zigzags 0,3 and -0,3 a deflection of 0,5
        // passes and 0,3 is marked.
        if (deflection > magnitude(*a1) && deflection > magnitude(*a2)) return {};
    } catch (const numeric::Failure&) {
        return {};  // a zigzag at the very end of the range has no magnitude to compare
    }
    return wording::deflectionNotAboveZigzagText(deflection, *a1, *a2);
}

}  // namespace

bool isTyped(const fields::Field& field) {
    if (field.captionControl.empty()) return false;  // hidden, or the recommendation
    for (fields::ControlName control : kDisplayOnly) {
        if (control == field.control) return false;
    }
    return true;
}

// Checks for a readable number, then the range, then the zigzags, since each test needs the one
// before it; the first reason found is the only one returned.
std::string inputWarning(const fields::Field& field, const fields::Reader& forms) {
    if (!isTyped(field)) return {};
    const std::string text = forms.text(field.control);
    if (text.empty()) return {};
    Currency value;
    try {
        value = fields::currencyOf(text, field.control);
    } catch (const numeric::Failure& failure) {
        return wording::failureText(failure, forms);
    }
    const fields::PlausibleRange* range = fields::findRange(field.control);
    // Also ends the check for the allowed deflection, so the comparison with the zigzags below
    // runs only while that field has a range.
    if (range == nullptr) return {};
    // A range tied to an option counts only while that option is selected; an empty onlyWhile
    // means it applies whatever is selected.
    if (range->onlyWhile.empty() || forms.selected(range->onlyWhile)) {
        if (std::string warning = rangeWarning(field.control, value); !warning.empty())
            return warning;
    }
    if (field.control == form1::kAllowedDeflection) return deflectionWarning(value, forms);
    return {};
}

std::string rangeWarning(fields::ControlName control, Currency value) {
    const fields::PlausibleRange* range = fields::findRange(control);
    if (range == nullptr || (withinLow(value, range->low) && withinHigh(value, range->high) &&
                             (!range->wholeNumber || isWhole(value))))
        return {};
    // The unit is read without a null test, so a control given a plausible range must also have an
    // entry in kFields.
    return wording::implausibleText(*range, fields::findField(control)->unit);
}

}  // namespace feedback
