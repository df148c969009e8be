// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/validation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fields/map_reader.h"
#include "wording/calculations.h"

namespace {

// Straight track with every required field filled.
fields::MapReader completeForm() {
    // The baseline for the cases below: each changes at most one field and the track option, so a
    // refusal can be traced to that one change.
    fields::MapReader form;
    for (const char* field :
         {"Form1.Text1", "Form1.Text2", "Form1.Text3", "Form1.Text4", "Form1.Text5", "Form1.Text6",
          "Form1.Text9", "Form1.Text10", "Form1.Text15", "Form1.Text13"}) {
        form.texts[field] = "1";
    }
    // Zero is harmless on a straight track, but it is what makes the curveRadiusZero case fail
    // without touching a field.
    form.texts["Form1.Text7"] = "0";
    form.texts["Form1.V"] = "25";
    form.selectedOptions = {"Form1.Option1"};
    return form;
}

struct ValidationCase {
    const char* name;
    const char* field;  // set to `text`, or nullptr
    const char* text;
    // Replaces the straight option by the curve one, for which the radius in Text7 is required.
    bool curve;
    bool passes;
};

class DesignDataCheck : public testing::TestWithParam<ValidationCase> {};

TEST_P(DesignDataCheck, RefusesIncompleteData) {
    const ValidationCase& c = GetParam();
    fields::MapReader form = completeForm();
    // The whole set is replaced, so Option1 and Option2 are never selected together.
    if (c.curve) form.selectedOptions = {"Form1.Option2"};
    if (c.field != nullptr) form.texts[c.field] = c.text;
    const std::optional<fields::Notice> refusal = design::checkDesignData(form);
    if (c.passes) {
        EXPECT_FALSE(refusal);
    } else {
        // ASSERT ends the test here when there is no refusal; the next line dereferences it.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(wording::noticeText(*refusal, form), "не установленно одно из значений");
    }
}

// The check asks whether a field is filled, not whether it holds a number: "abc" and the radius
// "R" pass, while an empty text or a radius of "0" on a curve is refused. An emptied speed passes
// too. The names become part of the test names, so they must be unique and contain letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, DesignDataCheck,
    testing::Values(ValidationCase{"straightComplete", nullptr, "", false, true},
                    ValidationCase{"straightIgnoresRadius", "Form1.Text7", "", false, true},
                    ValidationCase{"notANumberPasses", "Form1.Text3", "abc", false, true},
                    ValidationCase{"emptiedSpeedPasses", "Form1.V", "", false, true},
                    ValidationCase{"firstFieldEmpty", "Form1.Text1", "", false, false},
                    ValidationCase{"messengerTensionEmpty", "Form1.Text6", "", false, false},
                    ValidationCase{"lastFieldEmpty", "Form1.Text13", "", false, false},
                    ValidationCase{"curveRadiusZero", nullptr, "", true, false},
                    ValidationCase{"curveRadiusEmpty", "Form1.Text7", "", true, false},
                    ValidationCase{"curveRadiusSet", "Form1.Text7", "600", true, true},
                    ValidationCase{"curveRadiusNotANumber", "Form1.Text7", "R", true, true},
                    ValidationCase{"curveFieldEmpty", "Form1.Text9", "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
