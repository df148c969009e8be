// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/option_displays.h"

#include <gtest/gtest.h>

#include "fields/map_reader.h"

namespace {

using fields::setEnabled;
using fields::setText;
using fields::setToolTip;
using fields::setVisible;

// Checks the writes that design::optionDisplays returns for a form given as plain data, with no
// widgets. A case lists the options that are on, the text in Combo1 and the writes that must
// result. The one test body turns a case into a MapReader, passes it on and compares the complete
// result.
struct DisplayCase {
    const char* name;
    std::vector<std::string> selected;
    const char* coefficient;
    fields::Writes expected;
};

class OptionDisplays : public testing::TestWithParam<DisplayCase> {};

// What the options show for their states, and no value: the radius, the zigzags, bk доп
// and the tensions keep what they hold.
TEST_P(OptionDisplays, FollowTheOptionsStates) {
    // Combo4 and Text7 hold the same text in both cases, so different results can come only from
    // the selected options and Combo1.
    fields::MapReader form;
    form.texts = {
        {"Form1.Combo1", GetParam().coefficient}, {"Form1.Combo4", "2,2"}, {"Form1.Text7", "850"}};
    form.selectedOptions = {GetParam().selected.begin(), GetParam().selected.end()};
    // Comparing whole results makes a surplus write fail as surely as a missing one, which is how
    // unchanged values are checked.
    EXPECT_EQ(design::optionDisplays(form), GetParam().expected);
}

// The coefficient decides whether Combo1 gets a tooltip: "1,35" expects one, giving ten writes,
// while "1,3" expects none, giving nine.
INSTANTIATE_TEST_SUITE_P(
    States, OptionDisplays,
    testing::Values(
        DisplayCase{"CurveSemiCompensatedMessengerList",
                    {"Form1.Option2", "Form1.Option12", "Form1.Option14"},
                    "1,35",
                    {setEnabled("Form1.Text7", true), setText("Form1.Label6", "К/То, кгс"),
                     setText("Form1.Label20", "Тв, кгс/м"), setEnabled("Form1.Text14", true),
                     setEnabled("Form1.List5", true), setEnabled("Form1.Text17", true),
                     setVisible("Form1.List3", false), setVisible("Form1.List4", true),
                     setToolTip("Form1.Combo1", "Высокие насыпи,эстакады,мосты высотой более 25м"),
                     setToolTip("Form1.Combo4", "Иногда при двух контактных проводах")}},
        DisplayCase{"StraightCompensatedContactListTypedCoefficient",
                    {"Form1.Option1", "Form1.Option11", "Form1.Option13"},
                    "1,3",
                    {setEnabled("Form1.Text7", false), setText("Form1.Label6", "К/Т, кгс"),
                     setText("Form1.Label20", ""), setEnabled("Form1.Text14", false),
                     setEnabled("Form1.List5", false), setEnabled("Form1.Text17", false),
                     setVisible("Form1.List3", true), setVisible("Form1.List4", false),
                     setToolTip("Form1.Combo4", "Иногда при двух контактных проводах")}}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

}  // namespace
