// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/map_reader.h"

#include <gtest/gtest.h>

#include "fields/field_table.h"
#include "numeric/failure.h"

namespace {

namespace form1 = fields::form1;
namespace form2 = fields::form2;

const fields::Field& radius = fields::fieldOf(form1::kRadius);

// A field's text is one place, whether it is reached by the field's entry or by its name.
TEST(MapReader, AFieldReadsTheSameTextByItsEntryAndByItsName) {
    fields::MapReader forms;
    forms.texts[form1::kRadius] = "600";
    EXPECT_EQ(forms.text(form1::kRadius), "600");
    EXPECT_EQ(forms.currency(radius), numeric::Currency::fromRaw(600'0000));

    forms.apply({fields::setText(form1::kRadius, "650")});
    EXPECT_EQ(forms.currency(radius), numeric::Currency::fromRaw(650'0000));

    fields::Write byEntry = fields::setText(form1::kRadius, "700");
    byEntry.field = &radius;
    forms.apply({byEntry});
    EXPECT_EQ(forms.text(form1::kRadius), "700");
}

TEST(MapReader, ControlsBeyondTheTableOfFieldsKeepTheirTexts) {
    fields::MapReader forms;
    forms.texts = {{form1::kStraight, "прям"}, {form2::kSpanWith, "79,1"}};
    forms.texts.set({{form1::kStraight, "прямая"}});
    EXPECT_EQ(forms.text(form1::kStraight), "прямая");
    EXPECT_EQ(forms.text(form2::kSpanWith), "79,1");
    EXPECT_EQ(forms.text("Form1.Nothing"), "");
    // Given anew: what the list does not name is empty again.
    forms.texts = {{form1::kStraight, "кр"}};
    EXPECT_EQ(forms.text(form2::kSpanWith), "");
}

// A text that is no number fails as reading it by name does, naming the control.
TEST(MapReader, ReadingAFieldThatIsNoNumberNamesIt) {
    fields::MapReader forms;
    forms.texts[form1::kRadius] = "шестьсот";
    try {
        forms.currency(radius);
        FAIL() << "no failure";
    } catch (const numeric::Failure& failure) {
        EXPECT_EQ(failure.subject(), std::string(form1::kRadius));
        EXPECT_EQ(failure.text(), "шестьсот");
    }
}

}  // namespace
