// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/selection_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "design/catalogues.h"
#include "fields/map_reader.h"
#include "support/told.h"

namespace {

using fields::Outcome;
using fields::Reader;

using Handler = Outcome (*)(const Reader&);

// The design-data form as the load leaves it.
fields::MapReader loadedForm() {
    // Numbers are texts with a decimal comma, as on the form. One option is selected in each group
    // that the tests switch: 1 of 1 and 2, 3 of 3 to 6, 9 of 9 and 10, 11 of 11 and 12, 13 of 13
    // and 14. The share in Text18 starts at "0".
    fields::MapReader form;
    form.texts = {{"Form1.Combo1", "1,15"}, {"Form1.Combo2", "1"},      {"Form1.V", "25"},
                  {"Form1.Text18", "0"},    {"Form1.Text19", "Text19"}, {"Form1.Text14", "0"},
                  {"Form1.Text7", "0"},     {"Form1.Text11", "0,3"},    {"Form1.Text16", "-0,3"}};
    form.selectedOptions = {"Form1.Option1", "Form1.Option3", "Form1.Option9", "Form1.Option11",
                            "Form1.Option13"};
    return form;
}

// Does what a group of radio buttons does on the real form, but runs no handler; the test calls
// that itself. The erase comes first, so that naming the same option twice leaves it selected, as
// the Option3 case of Insulators does.
void select(fields::MapReader& form, const std::string& option, const std::string& other) {
    form.selectedOptions.erase(other);
    form.selectedOptions.insert(option);
}

// Compares whole writes, whatever their place in the list. It serves for effects such as tooltips,
// enabling and focus, which the texts of the form do not show.
bool contains(const fields::Writes& writes, const fields::Write& write) {
    return std::ranges::find(writes, write) != writes.end();
}

// Runs a handler and applies its writes to the form; returns the outcome.
Outcome run(fields::MapReader& form, Handler handler) {
    // A handler gets the form as a const Reader and only returns the writes it wants. Applying
    // them here lets the next handler of a test see the result, as on the real form.
    Outcome outcome = handler(form);
    form.apply(outcome.writes);
    return outcome;
}

// ---- Form1.Combo1 and Form1.Combo2 ---------------------------------------

struct CoefficientCase {
    // The name becomes part of the test's name, so it may hold only letters, digits and
    // underscores. The same goes for the other case tables.
    const char* name;
    const char* coefficient;
    const char* speed;  // nullptr: nothing changes
    const char* tip;
};

// Picking a coefficient sets the region back to 1 and writes the speed for that region, whatever
// stood in both fields before.
class CoefficientPick : public testing::TestWithParam<CoefficientCase> {};

TEST_P(CoefficientPick, WritesRegionOneSpeedAndTooltip) {
    const CoefficientCase& c = GetParam();
    fields::MapReader form = loadedForm();
    form.texts["Form1.Combo1"] = c.coefficient;
    // Region 5 and speed 41 differ from what the handler writes, so a missing write shows up: for
    // 1,15 the speed must go from 41 to 25 and the region from 5 to 1.
    form.texts["Form1.Combo2"] = "5";
    form.texts["Form1.V"] = "41";
    const Outcome outcome = run(form, design::onCoefficientPicked);
    // A text that is not one of the listed coefficients leaves the form as it was, without any
    // write.
    if (c.speed == nullptr) {
        EXPECT_TRUE(outcome.writes.empty());
        EXPECT_EQ(form.text("Form1.V"), "41");
        return;
    }
    EXPECT_EQ(form.text("Form1.V"), c.speed);
    EXPECT_EQ(form.text("Form1.Combo2"), "1");
    EXPECT_TRUE(contains(outcome.writes, fields::setToolTip("Form1.Combo1", c.tip)));
    // nullopt means that the user is told nothing.
    EXPECT_EQ(support::told(outcome, form), std::nullopt);
}

// Coefficients are matched here as text: "1,250" and " 1,25" equal 1,25 as numbers and still match
// no row. The wind region handler below compares them as numbers.
INSTANTIATE_TEST_SUITE_P(
    Coefficients, CoefficientPick,
    testing::Values(
        CoefficientCase{"k115", "1,15", "25", "Незащищенные от ветра места"},
        CoefficientCase{"k125", "1,25", "28",
                        "Насыпи высотой более 5м,поймы рек и овраги где возможны значительные "
                        "ветры"},
        CoefficientCase{"k135", "1,35", "30", "Высокие насыпи,эстакады,мосты высотой более 25м"},
        CoefficientCase{"typedOther", "1,3", nullptr, ""},
        CoefficientCase{"trailingZeroIsAnotherText", "1,250", nullptr, ""},
        CoefficientCase{"blankIsAnotherText", " 1,25", nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Coefficient and region are the texts as typed, blanks included; speed is what Form1.V shows
// afterwards.
struct WindCase {
    const char* name;
    const char* coefficient;
    const char* region;
    const char* speed;
};

// Looks the speed up by coefficient and region. A pair of valid numbers without an entry gives 0
// and no message, unlike a text that is no number, which WindLookupFailure covers.
class WindLookup : public testing::TestWithParam<WindCase> {};

TEST_P(WindLookup, WritesTableSpeedOrZero) {
    const WindCase& c = GetParam();
    fields::MapReader form = loadedForm();
    form.texts["Form1.Combo1"] = c.coefficient;
    form.texts["Form1.Combo2"] = c.region;
    const Outcome outcome = run(form, design::onWindRegionPicked);
    EXPECT_EQ(support::told(outcome, form), std::nullopt);
    EXPECT_EQ(form.text("Form1.V"), c.speed);
}

// Both fields are read as numbers: "1,250" with region 3 finds the entry for 1,25 and gives 36,
// and blanks around a number do not count. Region 1,5 is not rounded to a neighbour but gives 0.
INSTANTIATE_TEST_SUITE_P(Regions, WindLookup,
                         testing::Values(WindCase{"k135Region7WithBlank", "1,35", "7 ", "58"},
                                         WindCase{"k115Region4", "1,15", "4", "37"},
                                         WindCase{"k125Region1", "1,25", "1", "28"},
                                         WindCase{"numbersCompareTrailingZero", "1,250", "3", "36"},
                                         WindCase{"numbersCompareBlanks", " 1,25 ", " 6", "49"},
                                         WindCase{"typedCoefficientNotInTable", "1,3", "2", "0"},
                                         WindCase{"regionNotInTable", "1,15", "8", "0"},
                                         WindCase{"fractionalRegion", "1,15", "1,5", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindFailureCase {
    const char* name;
    const char* coefficient;
    const char* region;
    const char* message;  // names the field by the caption the user sees
};

// A field that is empty or holds no number stops the lookup with a message, and the speed stays as
// it was.
class WindLookupFailure : public testing::TestWithParam<WindFailureCase> {};

TEST_P(WindLookupFailure, ReportsAndKeepsSpeed) {
    const WindFailureCase& c = GetParam();
    fields::MapReader form = loadedForm();
    form.texts["Form1.Combo1"] = c.coefficient;
    form.texts["Form1.Combo2"] = c.region;
    // Neither the 25 of the loaded form nor the 0 of a failed lookup, so the check at the end
    // proves that nothing was written.
    form.texts["Form1.V"] = "33";
    const Outcome outcome = run(form, design::onWindRegionPicked);
    // The failure has to come without any write, so that the form is not left half changed.
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_EQ(support::told(outcome, form), c.message);
    EXPECT_EQ(form.text("Form1.V"), "33");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typed, WindLookupFailure, testing::Values(
    WindFailureCase{"letterCoefficient", "abc", "3",
        "Не число в поле «Поправочный коэффициент» (окно данных, скорость ветра): \"abc\""},
    WindFailureCase{"emptyCoefficient", "", "3",
        "Поле «Поправочный коэффициент» (окно данных, скорость ветра) не заполнено"},
    WindFailureCase{"letterRegion", "1,15", "x",
        "Не число в поле «Ветровой район» (окно данных, скорость ветра): \"x\""},
    WindFailureCase{"blankRegion", "1,15", "  ",
        "Поле «Ветровой район» (окно данных, скорость ветра) не заполнено"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WindLookup, TypedCoefficientThenListPickRestoresSpeed) {
    // 1,3 is not in the table, so the speed drops to 0. The pick of 1,35 then writes 30, the speed
    // for region 1, and not that for the region 3 chosen before.
    fields::MapReader form = loadedForm();
    form.texts["Form1.Combo1"] = "1,3";
    form.texts["Form1.Combo2"] = "3";
    run(form, design::onWindRegionPicked);
    EXPECT_EQ(form.text("Form1.V"), "0");
    form.texts["Form1.Combo1"] = "1,35";
    run(form, design::onCoefficientPicked);
    EXPECT_EQ(form.text("Form1.V"), "30");
}

// ---- Form1.Combo3 and Form1.Combo4 ---------------------------------------

TEST(ContactWireCount, SummaryShowsComboText) {
    // The label takes over the text of the combo box unchanged.
    fields::MapReader form = loadedForm();
    form.texts["Form1.Combo3"] = "2";
    run(form, design::onContactWireCountPicked);
    EXPECT_EQ(form.text("Form1.Label25"), "2");
}

struct HeightCase {
    const char* name;
    const char* height;
    const char* tip;  // nullptr: no writes
};

// The tooltip depends on the text alone: "2" has one, while "2,0" is the same number but another
// text and gets none.
class ConstructiveHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(ConstructiveHeight, SetsTooltip) {
    const HeightCase& c = GetParam();
    fields::MapReader form = loadedForm();
    form.texts["Form1.Combo4"] = c.height;
    // The handler is called without run(), since the writes themselves are compared and nothing
    // reads the form afterwards.
    const Outcome outcome = design::onConstructiveHeightPicked(form);
    if (c.tip == nullptr) {
        EXPECT_TRUE(outcome.writes.empty());
    } else {
        // Comparing the whole list also shows that the tooltip is the only write.
        EXPECT_EQ(outcome.writes, fields::Writes{fields::setToolTip("Form1.Combo4", c.tip)});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ConstructiveHeight,
    testing::Values(HeightCase{"h16", "1,6", "Иногда при одном контактном проводе"},
                    HeightCase{"h18", "1,8", "При одном контактном проводе"},
                    HeightCase{"h2", "2", "При двух контактных проводах"},
                    HeightCase{"h22", "2,2", "Иногда при двух контактных проводах"},
                    HeightCase{"typed", "2,0", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Form1.List1 and Form1.List5 -----------------------------------------

struct WireCase {
    // The two tensions are what a wire pick leaves in Text6 and Text14, given the suspension
    // option and the share picked before it.
    const char* name;
    const char* suspensionOption;  // Form1.Option11 or Form1.Option12
    const char* tensionRow;        // picked in Form1.List5 first, or ""
    const char* wire;
    const char* tension;      // Form1.Text6 afterwards
    const char* windTension;  // Form1.Text14 afterwards
};

// Text6 gets the wire's tension for the selected suspension. Text14 gets the share times a tension
// of the wire with Option12 selected, and 0 with Option11.
class MessengerPick : public testing::TestWithParam<WireCase> {};

TEST_P(MessengerPick, WritesTensionBySuspensionType) {
    const WireCase& c = GetParam();
    fields::MapReader form = loadedForm();
    // Option11 and Option12 exclude each other, so whichever is not selected is passed as the one
    // to remove.
    select(
        form, c.suspensionOption,
        std::string(c.suspensionOption) == "Form1.Option11" ? "Form1.Option12" : "Form1.Option11");
    // The share has to be picked before the wire, because the wire's handler is the one that
    // multiplies by it. An empty row skips the step and leaves the share at the loaded "0".
    if (*c.tensionRow != '\0') {
        form.texts["Form1.List5"] = c.tensionRow;
        run(form, design::onTensionSharePicked);
    }
    form.texts["Form1.List1"] = c.wire;
    run(form, design::onWirePicked);
    EXPECT_EQ(form.text("Form1.Text6"), c.tension);
    EXPECT_EQ(form.text("Form1.Text14"), c.windTension);
    // The plus sign stands between the contact wire in Label22 and the messenger in Label24.
    EXPECT_EQ(form.text("Form1.Label23"), "+");
    EXPECT_EQ(form.text("Form1.Label24"), c.wire);
}

// The trailing dot tells apart rows with the same temperature: "-50" gives a share of 0,6 and
// "-50." one of 0,7. In the Option11 case a share of 0,7 has been picked as well, yet Text14 stays
// 0.
INSTANTIATE_TEST_SUITE_P(
    Messengers, MessengerPick,
    testing::Values(
        // 0,75 × 2000 = 1500
        WireCase{"m120SemiCopperMinus30", "Form1.Option12", "-30", "М-120", "1600", "1500"},
        // 0,7 × 1600 = 1120
        WireCase{"pbsm70SemiBimetalMinus50", "Form1.Option12", "-50.", "ПБСМ1-70", "1280", "1120"},
        WireCase{"pbsm70Compensated", "Form1.Option11", "-50.", "ПБСМ1-70", "1500", "0"},
        // the share starts at 0
        WireCase{"m95SemiWithoutShare", "Form1.Option12", "", "М-95", "1280", "0"},
        // 0,6 × 2000 = 1200
        WireCase{"pbsm95SemiCopperMinus50", "Form1.Option12", "-50", "ПБСМ1-95", "1600", "1200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WirePick, MessengerWritesSizeAndWeight) {
    // Option11 is selected on the loaded form, so Text6 becomes 1800 here; the same wire with
    // Option12 gives 1600 in the table above.
    fields::MapReader form = loadedForm();
    form.texts["Form1.List1"] = "М-120";
    run(form, design::onWirePicked);
    EXPECT_EQ(form.text("Form1.Text4"), "14");
    EXPECT_EQ(form.text("Form1.Text5"), "1,058");
    EXPECT_EQ(form.text("Form1.Text6"), "1800");
}

TEST(WirePick, ContactWireWritesItsDataAndResetsWindTension) {
    fields::MapReader form = loadedForm();
    // A value left from an earlier messenger, so that the reset to 0 at the end can be seen.
    form.texts["Form1.Text14"] = "1500";
    form.texts["Form1.List1"] = "МФ-100";
    run(form, design::onWirePicked);
    EXPECT_EQ(form.text("Form1.Text1"), "11,8");
    EXPECT_EQ(form.text("Form1.Text2"), "0,89");
    EXPECT_EQ(form.text("Form1.Text3"), "1000");
    // Replaces the text "Text19" that the field holds after the load.
    EXPECT_EQ(form.text("Form1.Text19"), "12,81");
    EXPECT_EQ(form.text("Form1.Label22"), "МФ-100");
    EXPECT_EQ(form.text("Form1.Label23"), "+");
    EXPECT_EQ(form.text("Form1.Text14"), "0");
}

TEST(WirePick, HeadingWritesOnlySignAndZeroWindTension) {
    fields::MapReader form = loadedForm();
    // Not 0, so that the handler's write has something to replace.
    form.texts["Form1.Text14"] = "1500";
    form.texts["Form1.List1"] = "Несущие троса";
    const Outcome outcome = design::onWirePicked(form);
    // A heading is a row of the list but no wire. Only the two writes that other picks make as
    // well remain, and the equality rules out any third.
    EXPECT_EQ(outcome.writes, (fields::Writes{fields::setText("Form1.Label23", "+"),
                                              fields::setText("Form1.Text14", "0")}));
}

// Only the Тв share pick writes the hidden share; should it hold no number
// all the same, the user is sent to the list it comes from.
TEST(WirePick, ShareThatIsNoNumberIsReportedByItsList) {
    fields::MapReader form = loadedForm();
    // The share is read even though Option11 is selected and the product is not needed, so the bad
    // text is reported here too.
    form.texts["Form1.Text18"] = "0,7x";
    form.texts["Form1.List1"] = "М-120";
    const Outcome outcome = run(form, design::onWirePicked);
    // The pick fails as a whole: not even the plus sign or the size of the wire is written.
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_EQ(support::told(outcome, form),
              "Не число в поле «Тв в % при tmin» (окно данных, скорость ветра): \"0,7x\"");
}

// The wires and their tensions are two tables joined by name. A messenger added to kWires needs a
// row of the same name in kMessengerTensions.
TEST(WirePick, EveryMessengerHasItsTensions) {
    for (const design::WireRow& wire : design::kWires) {
        if (wire.kind != design::WireKind::Messenger) continue;
        // EXPECT and not ASSERT, so that one run lists each name without a row.
        EXPECT_NE(std::ranges::find(design::kMessengerTensions, wire.name,
                                    &design::MessengerTension::name),
                  design::kMessengerTensions.end())
            << wire.name;
    }
}

// Picking a share writes only the share, as a percentage in Text17 and as a fraction in Text18.
// Text14 is worked out anew at the next wire pick.
TEST(TensionShare, NewShareWaitsForNextMessengerPick) {
    fields::MapReader form = loadedForm();
    select(form, "Form1.Option12", "Form1.Option11");
    form.texts["Form1.List5"] = "-30";
    run(form, design::onTensionSharePicked);
    EXPECT_EQ(form.text("Form1.Text17"), "75%");
    form.texts["Form1.List1"] = "М-120";
    run(form, design::onWirePicked);
    // ASSERT, because the rest of the test means something only if it starts from 1500 (0,75 ×
    // 2000).
    ASSERT_EQ(form.text("Form1.Text14"), "1500");

    form.texts["Form1.List5"] = "-30.";
    const Outcome outcome = run(form, design::onTensionSharePicked);
    EXPECT_EQ(form.text("Form1.Text17"), "80%");
    EXPECT_EQ(form.text("Form1.Text18"), "0,8");
    // A value of 1600 (0,8 × 2000) would mean that the share pick had recalculated the tension.
    EXPECT_EQ(form.text("Form1.Text14"), "1500");
    // Text17 and Text18, and nothing else.
    EXPECT_EQ(outcome.writes.size(), 2u);
}

TEST(TensionShare, HeadingChangesNothing) {
    fields::MapReader form = loadedForm();
    // This row of the list is a heading without a share, so the handler leaves the form alone.
    form.texts["Form1.List5"] = "биметалл и сталь";
    EXPECT_TRUE(design::onTensionSharePicked(form).writes.empty());
}

// ---- Form1.List2 to Form1.List4 ------------------------------------------

TEST(SupportDeflection, WritesBothDeflections) {
    // One row of the list supplies both values, so the two fields change together.
    fields::MapReader form = loadedForm();
    form.texts["Form1.List2"] = "до 35м/с";
    run(form, design::onSupportDeflectionPicked);
    EXPECT_EQ(form.text("Form1.Text9"), "0,022");
    EXPECT_EQ(form.text("Form1.Text10"), "0,03");
}

// The value is what the field gets, and it need not be spelled as in the row: "Cx=1,10" is written
// as "1,1".
struct DragCase {
    const char* name;
    const char* row;
    const char* value;  // nullptr: no writes
};

// The two lists hold the same kind of rows and differ only in the field they fill.
class DragPick : public testing::TestWithParam<DragCase> {};

TEST_P(DragPick, ContactWireListWritesText15MessengerListText13) {
    const DragCase& c = GetParam();
    fields::MapReader form = loadedForm();
    // Both lists get the same row, so a handler that read the right list but wrote to the other
    // field would still be noticed by the checks on Text15 and Text13.
    form.texts["Form1.List3"] = c.row;
    form.texts["Form1.List4"] = c.row;
    const Outcome contactWire = design::onContactWireDragPicked(form);
    const Outcome messenger = design::onMessengerDragPicked(form);
    // Titles, descriptions and an empty selection carry no coefficient and must not overwrite the
    // one already chosen.
    if (c.value == nullptr) {
        EXPECT_TRUE(contactWire.writes.empty());
        EXPECT_TRUE(messenger.writes.empty());
        return;
    }
    EXPECT_EQ(contactWire.writes, fields::Writes{fields::setText("Form1.Text15", c.value)});
    EXPECT_EQ(messenger.writes, fields::Writes{fields::setText("Form1.Text13", c.value)});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DragPick,
    testing::Values(DragCase{"cx110", "Cx=1,10", "1,1"}, DragCase{"cx185", "Cx=1,85", "1,85"},
                    DragCase{"cx070", "Cx=0,70", "0,7"},
                    DragCase{"title", "Cx-аэродинамический коэффицент лобового сопротивления",
                             nullptr},
                    DragCase{"description", "То же при расстоянии 100мм", nullptr},
                    DragCase{"nothingSelected", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The handlers know a row by its text alone and cannot tell these two apart. That does no harm
// only as long as both carry the same value.
TEST(DragPick, BothRowsOfSameTextCarryTheSameValue) {
    int rows = 0;
    for (const design::DragRow& row : design::kDragRows) {
        if (row.row != "Cx=1,85") continue;
        ++rows;
        EXPECT_EQ(row.value, "1,85");
    }
    // Makes sure that the loop compared something: if the text of the rows changed, it would pass
    // without a single check.
    EXPECT_EQ(rows, 2);
}

// ---- option groups -------------------------------------------------------

TEST(TrackProfile, CurveEmptiesRadiusAndFocusesIt) {
    // A curve needs a radius, so the loaded "0" is cleared and the field is enabled and given the
    // focus for typing.
    fields::MapReader form = loadedForm();
    select(form, "Form1.Option2", "Form1.Option1");
    const Outcome outcome = run(form, design::onTrackProfileSelected);
    EXPECT_EQ(form.text("Form1.Text7"), "");
    EXPECT_EQ(form.text("Form1.Text11"), "0,4");
    EXPECT_EQ(form.text("Form1.Text12"), "0,45");
    // The zigzag of Text11 with a minus sign: 0,4 becomes -0,4.
    EXPECT_EQ(form.text("Form1.Text16"), "-0,4");
    // Enabling and focus are no texts, so they are looked up among the writes.
    EXPECT_TRUE(contains(outcome.writes, fields::setEnabled("Form1.Text7", true)));
    EXPECT_TRUE(contains(outcome.writes, fields::setFocus("Form1.Text7")));
}

TEST(TrackProfile, StraightDisablesRadiusAndWritesZero) {
    fields::MapReader form = loadedForm();
    // A radius left from a curve; a straight track must turn it into 0.
    form.texts["Form1.Text7"] = "600";
    const Outcome outcome = run(form, design::onTrackProfileSelected);
    EXPECT_EQ(form.text("Form1.Text7"), "0");
    EXPECT_EQ(form.text("Form1.Text11"), "0,3");
    EXPECT_EQ(form.text("Form1.Text12"), "0,5");
    EXPECT_EQ(form.text("Form1.Text16"), "-0,3");
    EXPECT_TRUE(contains(outcome.writes, fields::setEnabled("Form1.Text7", false)));
}

// Text16 is written by two handlers and the last one run wins. The profile handler writes the
// negative value, whichever direction is selected, and the direction handler gives it the sign of
// the selected option.
TEST(ZigzagDirection, FollowsLastOfProfileAndDirection) {
    fields::MapReader form = loadedForm();
    select(form, "Form1.Option2", "Form1.Option1");
    run(form, design::onTrackProfileSelected);
    select(form, "Form1.Option10", "Form1.Option9");
    run(form, design::onZigzagDirectionSelected);
    // Option10 makes the value positive; its size is still the 0,4 of the curve.
    EXPECT_EQ(form.text("Form1.Text16"), "0,4");

    select(form, "Form1.Option1", "Form1.Option2");
    run(form, design::onTrackProfileSelected);
    // Back on a straight track the size is 0,3 and the sign is negative again, although Option10
    // is still selected, as the next line shows.
    EXPECT_EQ(form.text("Form1.Text16"), "-0,3");
    EXPECT_TRUE(form.selected("Form1.Option10"));

    // The selection has not changed; running the handler again is enough to turn -0,3 into 0,3.
    run(form, design::onZigzagDirectionSelected);
    EXPECT_EQ(form.text("Form1.Text16"), "0,3");
}

// The type of suspension governs which fields can be used and what their labels say. Tensions
// already on the form stay until the next wire pick.
TEST(SuspensionType, SwitchesCaptionsAndEnablingOnly) {
    fields::MapReader form = loadedForm();
    select(form, "Form1.Option12", "Form1.Option11");
    const Outcome semi = design::onSuspensionTypeSelected(form);
    for (const char* control : {"Form1.Text14", "Form1.List5", "Form1.Text17"}) {
        EXPECT_TRUE(contains(semi.writes, fields::setEnabled(control, true))) << control;
    }
    EXPECT_TRUE(contains(semi.writes, fields::setText("Form1.Label6", "К/То, кгс")));
    EXPECT_TRUE(contains(semi.writes, fields::setText("Form1.Label20", "Тв, кгс/м")));

    select(form, "Form1.Option11", "Form1.Option12");
    // Must undo what the other option did: the same three controls are disabled and both captions
    // change back.
    const Outcome compensated = design::onSuspensionTypeSelected(form);
    for (const char* control : {"Form1.Text14", "Form1.List5", "Form1.Text17"}) {
        EXPECT_TRUE(contains(compensated.writes, fields::setEnabled(control, false))) << control;
    }
    EXPECT_TRUE(contains(compensated.writes, fields::setText("Form1.Label6", "К/Т, кгс")));
    EXPECT_TRUE(contains(compensated.writes, fields::setText("Form1.Label20", "")));
    // Any write of a text has to go to a label. A new text for Text6 or Text14 would fail here,
    // while writes of other properties pass.
    for (const fields::Write& write : compensated.writes) {
        EXPECT_TRUE(write.property != fields::Property::Text ||
                    write.control.starts_with("Form1.Label"))
            << write.control;
    }
}

// Both lists are written each time, one shown and the other hidden, so the result does not depend
// on which was visible before.
TEST(DragListShown, OneListAtATime) {
    fields::MapReader form = loadedForm();
    EXPECT_EQ(design::onDragListSelected(form).writes,
              (fields::Writes{fields::setVisible("Form1.List3", true),
                              fields::setVisible("Form1.List4", false)}));
    select(form, "Form1.Option14", "Form1.Option13");
    EXPECT_EQ(design::onDragListSelected(form).writes,
              (fields::Writes{fields::setVisible("Form1.List3", false),
                              fields::setVisible("Form1.List4", true)}));
}

// The option serves twice: it is the control to select and, without its prefix, the name of the
// test.
struct InsulatorCase {
    const char* option;
    const char* height;
};

class Insulators : public testing::TestWithParam<InsulatorCase> {};

TEST_P(Insulators, WriteHeight) {
    fields::MapReader form = loadedForm();
    // For Option3 both arguments are the same, and select() leaves it selected.
    select(form, GetParam().option, "Form1.Option3");
    run(form, design::onInsulatorsSelected);
    EXPECT_EQ(form.text("Form1.Text8"), GetParam().height);
}

// substr(6) cuts off "Form1.", so "Form1.Option3" becomes "Option3"; a dot is not allowed in a
// test name.
INSTANTIATE_TEST_SUITE_P(Options, Insulators,
                         testing::Values(InsulatorCase{"Form1.Option3", "0,16"},
                                         InsulatorCase{"Form1.Option4", "0,56"},
                                         InsulatorCase{"Form1.Option5", "0,73"},
                                         InsulatorCase{"Form1.Option6", "0,9"}),
                         [](const auto& info) { return std::string(info.param.option).substr(6); });

}  // namespace
