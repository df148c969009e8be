// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/lists.h"

#include <gtest/gtest.h>

#include "fields/map_reader.h"
#include "numeric/conversions.h"
#include "spantable/deflections.h"
#include "spantable/track_profiles.h"
#include "wording/span_table.h"

namespace {

using spantable::ListError;
using spantable::Radius;
using spantable::Speed;

// Pins down how typed lists of radii and wind speeds are read, refused and marked, which
// deflection row a speed selects, and when a form's zigzags differ from the profile's. A parse
// gives either a vector of entries or a ListError, and std::get throws on the other one, so a
// wrong outcome fails the test. Errors and marks are compared as finished text from the wording
// functions. The tests share case structs but no state.
TEST(RadiiList, BlanksAndSemicolonsSeparateAndStraightHasNoRadius) {
    // Runs of separators give no empty entries: the text splits into прямая, 3000, 2500, 1200,5
    // and 300.
    const auto parsed = spantable::parseRadii("  прямая 3000;2500 ;; 1200,5\t300 ");
    const auto& radii = std::get<std::vector<Radius>>(parsed);
    ASSERT_EQ(radii.size(), 5u);
    EXPECT_TRUE(radii[0].straight);
    EXPECT_FALSE(radii[1].straight);
    EXPECT_EQ(radii[3].typed, "1200,5");
    EXPECT_EQ(numeric::CurrencyToText(radii[3].value), "1200,5");
    EXPECT_EQ(numeric::CurrencyToText(radii[4].value), "300");
}

struct BadList {
    const char* text;
    const char* message;
};

class BadRadii : public testing::TestWithParam<BadList> {};

TEST_P(BadRadii, NameTheTextThatIsNoNumber) {
    const auto parsed = spantable::parseRadii(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<ListError>(parsed));
    EXPECT_EQ(wording::listErrorText(std::get<ListError>(parsed)), GetParam().message);
}

// Прямая is refused for its capital letter, 300м for the unit after the number, and separators
// alone count as an empty list. In the long case ш takes two bytes in UTF-8, so the cut counts
// characters: ш and 39 digits stay.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadRadii,
    testing::Values(
        BadList{"3000 abc 500", "В списке радиусов не число: \"abc\""},
        BadList{"Прямая", "В списке радиусов не число: \"Прямая\""},
        BadList{"300м", "В списке радиусов не число: \"300м\""},
        // 45 characters: the first 40 are echoed, then "…"
        BadList{"500 ш123456789012345678901234567890123456789012345",
                "В списке радиусов не число: \"ш123456789012345678901234567890123456789…\""},
        BadList{" ; ", "Список радиусов пуст: введите радиусы кривых или «прямая»"}));

// A blank speed list is a valid, empty result, whereas a radius list of separators alone is an
// error. The word прямая is accepted among radii but is no number here.
TEST(SpeedsList, EmptyMeansTheDesignSpeed) {
    EXPECT_TRUE(std::get<std::vector<Speed>>(spantable::parseSpeeds("  ")).empty());
    const auto speeds = std::get<std::vector<Speed>>(spantable::parseSpeeds("25;30 32,5"));
    ASSERT_EQ(speeds.size(), 3u);
    EXPECT_EQ(speeds[2].typed, "32,5");
    EXPECT_EQ(wording::listErrorText(std::get<ListError>(spantable::parseSpeeds("25 прямая"))),
              "В списке скоростей ветра не число: \"прямая\"");
}

struct SpeedRow {
    const char* speed;
    const char* row;
    bool beyondTable;
};

class DeflectionRows : public testing::TestWithParam<SpeedRow> {};

TEST_P(DeflectionRows, UpToTheRowsSpeed) {
    const spantable::DeflectionChoice choice =
        spantable::deflectionFor(numeric::TextToCurrency(GetParam().speed));
    EXPECT_EQ(choice.row->row, GetParam().row);
    EXPECT_EQ(choice.beyondTable, GetParam().beyondTable);
}

// A row's bound is inclusive: 25 stays in "до 25м/с", 25,0001 moves on to "до 30м/с", and 36 rises
// to 40. Above 40 the last row is still given, but with beyondTable set, as for 40,5.
INSTANTIATE_TEST_SUITE_P(
    Speeds, DeflectionRows,
    testing::Values(SpeedRow{"0", "до 25м/с", false}, SpeedRow{"25", "до 25м/с", false},
                    SpeedRow{"25,0001", "до 30м/с", false}, SpeedRow{"30", "до 30м/с", false},
                    SpeedRow{"35", "до 35м/с", false}, SpeedRow{"36", "до 40м/с", false},
                    SpeedRow{"40", "до 40м/с", false}, SpeedRow{"40,5", "до 40м/с", true}));

std::string radiiMarkText(std::string_view text) {
    return wording::listMarkText(spantable::radiiMark(text));
}
std::string speedsMarkText(std::string_view text) {
    return wording::listMarkText(spantable::speedsMark(text));
}

// A radius or speed a design cannot have refuses its list, in the words of
// the marks at the fields; a number beyond the fields' range is said to be so.
class RefusedEntries : public testing::TestWithParam<BadList> {};

TEST_P(RefusedEntries, AreNamedWithWhy) {
    const std::string_view text = GetParam().text;
    // The prefix only picks the parser: "V 25 -3" reaches the speed functions as "25 -3", and a
    // text without it goes whole to the radius ones.
    const bool speeds = text.starts_with("V ");
    const std::string list(speeds ? text.substr(2) : text);
    const std::string message =
        wording::listErrorText(speeds ? std::get<ListError>(spantable::parseSpeeds(list))
                                      : std::get<ListError>(spantable::parseRadii(list)));
    EXPECT_EQ(message, GetParam().message);
    // The list's field is marked with the same words while it holds the text.
    EXPECT_EQ(
        wording::listMarkText(speeds ? spantable::speedsMark(list) : spantable::radiiMark(list)),
        message);
}

// Zero is refused along with negatives, and only the offending entry is quoted. 922337203685478 is
// one above the largest whole radius accepted, and gets the range message rather than the one for
// text that is no number.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedEntries,
    testing::Values(
        BadList{"прямая -500", "R кривой должен быть больше 0: \"-500\""},
        BadList{"300 0", "R кривой должен быть больше 0: \"0\""},
        BadList{"1e300", "В списке радиусов число вне допустимого диапазона: \"1e300\""},
        BadList{"922337203685478",
                "В списке радиусов число вне допустимого диапазона: \"922337203685478\""},
        BadList{"V 25 -3", "Скорость ветра должна быть больше 0: \"-3\""},
        BadList{"V 0", "Скорость ветра должна быть больше 0: \"0\""},
        BadList{"V 1e300", "В списке скоростей ветра число вне допустимого диапазона: \"1e300\""}));

TEST(ListMarks, ImplausibleEntriesAreComputedAndMarked) {
    // The largest radius the fields' numbers hold is still read.
    ASSERT_TRUE(
        std::holds_alternative<std::vector<Radius>>(spantable::parseRadii("922337203685477")));
    // One mark gathers the offenders: 50 and 20000 are named, while прямая and 500 are passed
    // over.
    EXPECT_EQ(radiiMarkText("прямая 50 500 20000"),
              "Вне правдоподобного диапазона: от 100 до 10000 м — \"50\", \"20000\"");
    EXPECT_EQ(radiiMarkText("прямая 100 10000"), "");
    EXPECT_EQ(radiiMarkText(""), "");
    EXPECT_EQ(speedsMarkText("25 60,0001"),
              "Вне правдоподобного диапазона: больше 0 и не более 60 м/с — \"60,0001\"");
    EXPECT_EQ(speedsMarkText(""), "");
    const auto radii = std::get<std::vector<Radius>>(spantable::parseRadii("прямая 99,9999 100"));
    // A single entry's warning gives the range without quoting the entry. Straight track has no
    // radius to judge, 99,9999 falls just short of 100, and 100 itself passes.
    EXPECT_EQ(spantable::warningOf(radii[0]), "");
    EXPECT_EQ(spantable::warningOf(radii[1]), "Вне правдоподобного диапазона: от 100 до 10000 м");
    EXPECT_EQ(spantable::warningOf(radii[2]), "");
}

struct DesignZigzags {
    // Becomes the test's name in the suite, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool curve;
    const char* a1;
    const char* bk;
    const char* a2;
    bool differ;
};

class ProfileZigzags : public testing::TestWithParam<DesignZigzags> {};

TEST_P(ProfileZigzags, DifferWhenTheFormHoldsOthers) {
    // A map of texts replaces the form, so no window is needed. Option2 means a curve, and Text11,
    // Text12 and Text16 hold a1, bk and a2.
    fields::MapReader form;
    form.selectedOptions = {GetParam().curve ? "Form1.Option2" : "Form1.Option1"};
    form.texts["Form1.Text11"] = GetParam().a1;
    form.texts["Form1.Text12"] = GetParam().bk;
    form.texts["Form1.Text16"] = GetParam().a2;
    // Values are compared as numbers with their sign: 0,30 and 0.5 match 0,3 and 0,5, but 0,3 does
    // not match -0,3. An empty field counts as a difference.
    EXPECT_EQ(spantable::zigzagsDifferFromProfile(form), GetParam().differ);
}

// The profiles write a1 0,3, bk доп 0,5, a2 -0,3 on straight track and 0,4,
// 0,45, -0,4 on a curve; "одн" writes a2 without its sign.
INSTANTIATE_TEST_SUITE_P(
    Forms, ProfileZigzags,
    testing::Values(
        DesignZigzags{"straight_as_its_profile", false, "0,3", "0,5", "-0,3", false},
        DesignZigzags{"curve_as_its_profile", true, "0,4", "0,45", "-0,4", false},
        DesignZigzags{"the_same_values_written_otherwise", false, "0,30", "0.5", "-0,3", false},
        DesignZigzags{"alike_zigzags_on_straight_track", false, "0,3", "0,5", "0,3", true},
        DesignZigzags{"a1_typed", true, "0,35", "0,45", "-0,4", true},
        DesignZigzags{"bk_typed", false, "0,3", "0,6", "-0,3", true},
        DesignZigzags{"the_straight_profile_on_a_curve", true, "0,3", "0,5", "-0,3", true},
        DesignZigzags{"no_number", false, "", "0,5", "-0,3", true}),
    [](const testing::TestParamInfo<DesignZigzags>& info) { return info.param.name; });

}  // namespace
