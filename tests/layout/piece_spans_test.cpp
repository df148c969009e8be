// SPDX-License-Identifier: GPL-3.0-or-later
// The allowed span of each piece is the span table's recommended span for its
// radius on the same design, capped at the table's limit and rounded down to the step.
#include "layout/piece_spans.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "design/catalogues.h"
#include "numeric/conversions.h"
#include "spantable/table.h"
#include "support/typical_design.h"
#include "wording/span_table.h"

namespace {

using layout::Currency;
using numeric::CurrencyToText;
using numeric::TextToCurrency;

// The cell of a column of the span table's only row, as the grid shows it.
std::string cell(const fields::Reader& forms, const spantable::Table& table,
                 spantable::ColumnKind kind) {
    // The column is looked up by its kind, so the helper survives a change in the order of
    // columns. It relies on the table having that column and at least one row.
    const auto column = std::ranges::find(table.columns, kind, &spantable::Column::kind);
    return wording::cellText(
        table.rows.front()[static_cast<std::size_t>(column - table.columns.begin())], forms);
}

// What the span table gives for the radius, capped and rounded down to the step.
std::string fromTheTable(const fields::Reader& forms, const std::string& radius,
                         std::string_view step) {
    // std::get throws if no table comes back, which fails the calling test at once instead of
    // comparing against nothing.
    const auto table = std::get<spantable::Table>(spantable::computeTable(forms, radius, ""));
    // Both numbers are parsed back from the displayed cells, so they carry just the digits that
    // the table shows.
    const Currency recommended =
        TextToCurrency(cell(forms, table, spantable::ColumnKind::Recommended));
    const Currency limit = TextToCurrency(cell(forms, table, spantable::ColumnKind::Limit));
    // Capping comes first, then rounding, on raw integers so that the remainder is exact. A capped
    // span of 66,5 with a step of 7 leaves a remainder of 3,5 and gives 63.
    const std::int64_t capped = std::min(recommended, limit).raw();
    const std::int64_t stepRaw = TextToCurrency(step).raw();
    return CurrencyToText(Currency::fromRaw(capped - capped % stepRaw));
}

// Returns a reference to the first entry of the design's own table with this curve flag, and
// relies on there being one.
const design::TrackProfile& profile(bool curve) {
    return *std::ranges::find(design::kTrackProfiles, curve, &design::TrackProfile::curve);
}

// Lays pieces of 210 m end to end, one for each radius. The length suits the steps used here: it
// is 210 steps of 1, 30 of 7, 3 of 70 and 840 of 0,25. A new step must divide it too, or reading
// fails as off the grid and std::get throws.
layout::Haul haulOf(const std::vector<std::string>& radii, std::string_view step) {
    layout::HaulTexts texts;
    int at = 0;
    for (const std::string& radius : radii) {
        // For прямая and 300 this builds the lines "0 210 прямая" and "210 420 300", so the line
        // number of a piece is its index plus one.
        texts.track += std::to_string(at) + ' ' + std::to_string(at + 210) + ' ' + radius + '\n';
        at += 210;
    }
    texts.step = step;
    return std::get<layout::Haul>(layout::readHaul(texts));
}

// One design to try: the number of contact wires as typed in its field, and the step that spans
// are rounded to.
struct Design {
    const char* name;
    const char* wires;
    const char* step;
};

class PieceSpans : public testing::TestWithParam<Design> {};

// Compares each piece with a value derived separately through the span table, using the same forms
// for both sides.
TEST_P(PieceSpans, AreTheSpanTablesRecommendedSpansCappedAndRounded) {
    fields::MapReader forms = typical_design::forms();
    forms.texts["Form1.Combo3"] = GetParam().wires;
    // Straight track stands at both ends, so a result that depended on a piece's position or its
    // predecessor would show. The curves run from tight to wide, one with a fractional radius.
    const std::vector<std::string> radii{"прямая", "300", "450,5", "850", "1200", "3000", "прямая"};
    const layout::Haul haul = haulOf(radii, GetParam().step);
    const auto spans = layout::allowedSpans(forms, haul);
    // On failure the index tells which alternative came back instead of the spans.
    ASSERT_TRUE(std::holds_alternative<std::vector<layout::PieceSpan>>(spans)) << spans.index();
    const auto& allowed = std::get<std::vector<layout::PieceSpan>>(spans);
    ASSERT_EQ(allowed.size(), radii.size());
    for (std::size_t k = 0; k < radii.size(); ++k) {
        // Names the radius in a failure message, which would otherwise not say which turn of the
        // loop failed.
        SCOPED_TRACE(radii[k]);
        EXPECT_EQ(CurrencyToText(allowed[k].allowed),
                  fromTheTable(forms, radii[k], GetParam().step));
        // The zigzags depend only on whether the piece is curved, not on how large its radius is.
        const design::TrackProfile& expected = profile(radii[k] != "прямая");
        EXPECT_EQ(CurrencyToText(allowed[k].zigzag1), expected.zigzag1);
        EXPECT_EQ(CurrencyToText(allowed[k].zigzag2), expected.zigzag2);
    }
}

// Both numbers of wires are covered. The step of 7 makes the rounding coarse, taking off up to
// almost 7 m, while 0,25 must keep fractions of a metre.
INSTANTIATE_TEST_SUITE_P(Designs, PieceSpans,
                         testing::Values(Design{"OneWireStepOne", "1", "1"},
                                         Design{"TwoWiresStepOne", "2", "1"},
                                         Design{"OneWireStepSeven", "1", "7"},
                                         Design{"TwoWiresFineStep", "2", "0,25"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Straight track reaches the cap, so the result is the limit itself: 70 with one wire, 75 with
// two. The haul is read once and reused, because the wires belong to the design and not to the
// haul.
TEST(PieceSpans, TheLimitIsSeventyOrSeventyFiveMetres) {
    fields::MapReader forms = typical_design::forms();
    const layout::Haul haul = haulOf({"прямая"}, "1");
    forms.texts["Form1.Combo3"] = "1";
    EXPECT_EQ(CurrencyToText(std::get<0>(layout::allowedSpans(forms, haul)).front().allowed), "70");
    forms.texts["Form1.Combo3"] = "2";
    EXPECT_EQ(CurrencyToText(std::get<0>(layout::allowedSpans(forms, haul)).front().allowed), "75");
}

// The wires are not among the layout's inputs, so this failure has its own type and carries the
// text of the field instead of a list and a line.
TEST(PieceSpans, OtherNumbersOfContactWiresFail) {
    fields::MapReader forms = typical_design::forms();
    forms.texts["Form1.Combo3"] = "3";
    EXPECT_EQ(std::get<layout::WiresFailure>(layout::allowedSpans(forms, haulOf({"300"}, "1"))),
              layout::WiresFailure{"3"});
}

TEST(PieceSpans, APieceWhoseSpanCannotBeComputedFailsWithTheTablesCell) {
    fields::MapReader forms = typical_design::forms();
    forms.texts["Form1.Text3"] = "abc";  // the contact wire's tension
    // The table still computes from the broken tension, and the trouble shows only in its cell.
    // That cell's text is what the failure must repeat.
    const auto table = std::get<spantable::Table>(spantable::computeTable(forms, "300", ""));
    const auto spans = layout::allowedSpans(forms, haulOf({"300", "300"}, "1"));
    const auto& failure = std::get<layout::InputFailure>(spans);
    EXPECT_EQ(failure.input, layout::Input::Track);
    EXPECT_EQ(failure.line, 1u);
    EXPECT_EQ(failure.reason, layout::Reason::SpanNotComputable);
    EXPECT_EQ(failure.text, cell(forms, table, spantable::ColumnKind::Recommended));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(failure.text.empty());
}

// The straight piece allows 70 m, exactly one step, so the curve of radius 300 is the one that
// fails. The reported text is its span before rounding to the step, as rounding down to 70 would
// leave 0. The tiny step of 0,0001 reproduces that unrounded value.
TEST(PieceSpans, AStepLongerThanAnAllowedSpanFails) {
    const fields::MapReader forms = typical_design::forms();
    const auto spans = layout::allowedSpans(forms, haulOf({"прямая", "300"}, "70"));
    const auto& failure = std::get<layout::InputFailure>(spans);
    EXPECT_EQ(failure.input, layout::Input::Step);
    EXPECT_EQ(failure.reason, layout::Reason::StepAboveAllowedSpan);
    EXPECT_EQ(failure.text, fromTheTable(forms, "300", "0,0001"));
}

TEST(PieceSpans, ASectionShorterThanTheLongestAllowedSpanFails) {
    const fields::MapReader forms = typical_design::forms();
    // The longest span belongs to the second piece, so looking at the first alone would not be
    // enough.
    layout::Haul haul = haulOf({"300", "прямая"}, "1");
    // Set on the haul after reading, which leaves the pieces as they are and tests the comparison
    // with the spans alone.
    haul.rules.maxSection = Currency::fromWhole(69);
    const auto spans = layout::allowedSpans(forms, haul);
    const auto& failure = std::get<layout::InputFailure>(spans);
    EXPECT_EQ(failure.input, layout::Input::MaxSection);
    EXPECT_EQ(failure.reason, layout::Reason::SectionBelowSpan);
    EXPECT_EQ(failure.text, "70");
    haul.rules.maxSection = Currency::fromWhole(70);
    // A section equal to the longest span is allowed. Index 0 is the list of spans, the successful
    // result.
    EXPECT_EQ(layout::allowedSpans(forms, haul).index(), 0u);
}

// The failures of the design come in the order of the lists they belong to:
// a piece whose span cannot be computed is the Track's, before any other list's.
struct OrderCase {
    const char* name;
    const char* control;  // of the design, changed to `value`; none when empty
    const char* value;
    const char* track;
    const char* zones;
    const char* fixed;
    const char* step;
    const char* maxSection;
    bool wires;  // the number of contact wires fails
    // This and the two fields below are not compared when `wires` is set, so such a row holds
    // arbitrary values there.
    layout::Input input;
    std::size_t line;
    layout::Reason reason;
};

class FirstFailure : public testing::TestWithParam<OrderCase> {};

// Reading and span computation go through one call here, since the order between their failures is
// what is tested.
TEST_P(FirstFailure, FollowsTheOrderOfTheLists) {
    const OrderCase& order = GetParam();
    fields::MapReader forms = typical_design::forms();
    if (*order.control != '\0') forms.texts[order.control] = order.value;
    // The largest difference and the minimum span are not set, so they keep their initial, valid
    // texts.
    layout::HaulTexts texts;
    texts.track = order.track;
    texts.zones = order.zones;
    texts.fixed = order.fixed;
    texts.step = order.step;
    texts.maxSection = order.maxSection;
    const auto read = layout::readHaulWithSpans(forms, texts);
    // A wires failure has no input, line or reason, and the std::get below would throw on it.
    if (order.wires) {
        EXPECT_TRUE(std::holds_alternative<layout::WiresFailure>(read));
        return;
    }
    const auto& failure = std::get<layout::InputFailure>(read);
    EXPECT_EQ(failure.input, order.input);
    EXPECT_EQ(failure.line, order.line);
    EXPECT_EQ(failure.reason, order.reason);
}

using enum layout::Input;
using enum layout::Reason;
// A valid track ending at 420, so the support at 500 in the rows is a mistake outside the haul.
// Its length on each piece is 3 steps of 70, so that step passes the grid and can only fail
// against the span of radius 300. Even then an unreadable section is reported first: the texts of
// the rules are all read before the step is compared with the spans.
constexpr const char* kTwoPieces = "0 210 прямая\n210 420 300";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, FirstFailure, testing::Values(
    OrderCase{"TrackLineBeforeTheSpans",  "Form1.Text3",  "abc", "0 210 прямая\n210 420 x", "",      "",      "1",  "1600", false, Track,      2, NotARadius},
    OrderCase{"SpanBeforeZones",          "Form1.Text3",  "abc", kTwoPieces,               "x y",   "",      "1",  "1600", false, Track,      1, SpanNotComputable},
    OrderCase{"SpanBeforeFixed",          "Form1.Text3",  "abc", kTwoPieces,               "",      "500",   "1",  "1600", false, Track,      1, SpanNotComputable},
    OrderCase{"SpanBeforeRules",          "Form1.Text3",  "abc", kTwoPieces,               "",      "",      "0",  "x",    false, Track,      1, SpanNotComputable},
    OrderCase{"WiresBeforeZones",         "Form1.Combo3", "3",   kTwoPieces,               "x y",   "",      "1",  "1600", true,  Track,      0, MissingWord},
    OrderCase{"ZonesOnAGoodDesign",       "",             "",    kTwoPieces,               "x y",   "500",   "0",  "x",    false, Zones,      1, NotAPlace},
    OrderCase{"StepAboveTheSpanAfterTexts", "",           "",    kTwoPieces,               "",      "",      "70", "x",    false, MaxSection, 0, NotANumber},
    OrderCase{"SectionBelowTheSpanLast",  "",             "",    kTwoPieces,               "",      "",      "1",  "69",   false, MaxSection, 0, SectionBelowSpan}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
