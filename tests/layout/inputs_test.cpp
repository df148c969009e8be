// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/inputs.h"

#include <gtest/gtest.h>

#include "numeric/conversions.h"

namespace {

using layout::Input;
using layout::InputFailure;
using layout::Reason;

// Checks how layout::readHaul turns the raw texts of a haul into a Haul or an InputFailure, and
// how layout::readPlace reads a single place. One test takes a valid haul apart field by field,
// another reads the initial rules, and a table of bad rows runs through one parameterized body
// that compares the parts of the failure. Amounts are compared as text through this helper, so an
// expectation reads like the decimal-comma input and a mismatch prints legibly.
std::string text(layout::Currency value) { return numeric::CurrencyToText(value); }

// Fills in the track alone, one straight piece from 0 to 1000, and leaves the other texts at their
// initial values, which the test of the initial rules depends on.
layout::HaulTexts straightHaul() {
    layout::HaulTexts texts;
    texts.track = "0 1000 прямая";
    return texts;
}

TEST(ReadHaul, SeparatorsPicketsNamesAndAnchors) {
    layout::HaulTexts texts;
    texts.track = "ПК0+00\t 1000,5;; 850\r\n\n  1000,5 ПК12+34,5 прямая\n";
    // The words after the two places make the name, without the trailing space and semicolon. The
    // second zone has no such words, and its name is empty rather than an error.
    texts.zones = "1100 1150  мост через реку ;\n200;250\n";
    // The word is matched in either case and anywhere in the name, and a hyphen ends it, as in
    // АНКЕРНАЯ-1. The places avoid both zones and lie on the grid, since either breach would fail
    // the whole haul.
    texts.fixed = "ПК5+00 опора Анкерная №3\n600 Анкерная\n700 неанкерная\n800 АНКЕРНАЯ-1\n";
    // The first piece is 1000,5 long, which is 2001 steps of 0,5. With the initial step of 1 it
    // would be off the grid.
    texts.step = "0,5";
    texts.maxDifference = "20";
    texts.minSpan = " 30 ";
    texts.maxSection = "1200";
    const auto read = layout::readHaul(texts);
    // The check must come before the std::get below, which throws on the wrong alternative. The
    // streamed reason is evaluated only when the check fails, so reading an InputFailure there is
    // valid.
    ASSERT_TRUE(std::holds_alternative<layout::Haul>(read))
        << static_cast<int>(std::get<InputFailure>(read).reason);
    const layout::Haul& haul = std::get<layout::Haul>(read);

    // The sizes are asserted, not merely expected, because the lines that follow index into the
    // lists.
    ASSERT_EQ(haul.pieces.size(), 2u);
    EXPECT_EQ(text(haul.pieces[0].start), "0");
    EXPECT_EQ(text(haul.pieces[0].end), "1000,5");
    EXPECT_EQ(text(*haul.pieces[0].radius), "850");
    EXPECT_EQ(haul.pieces[0].radiusText, "850");
    EXPECT_EQ(haul.pieces[0].line, 1u);
    EXPECT_EQ(text(haul.pieces[1].end), "1234,5");
    // Straight track is an absent radius, not a radius of zero.
    EXPECT_FALSE(haul.pieces[1].radius);
    EXPECT_EQ(haul.pieces[1].line, 3u);

    ASSERT_EQ(haul.zones.size(), 2u);
    EXPECT_EQ(haul.zones[0].name, "мост через реку");
    EXPECT_EQ(haul.zones[1].name, "");
    EXPECT_EQ(haul.zones[1].line, 2u);

    ASSERT_EQ(haul.fixed.size(), 4u);
    EXPECT_EQ(text(haul.fixed[0].place), "500");
    EXPECT_EQ(haul.fixed[0].name, "опора Анкерная №3");
    EXPECT_TRUE(haul.fixed[0].anchor);
    EXPECT_TRUE(haul.fixed[1].anchor);
    EXPECT_FALSE(haul.fixed[2].anchor);  // not the whole word
    EXPECT_TRUE(haul.fixed[3].anchor);

    EXPECT_EQ(text(haul.rules.step), "0,5");
    EXPECT_EQ(text(haul.rules.maxDifferencePercent), "20");
    EXPECT_EQ(text(*haul.rules.minSpan), "30");
    EXPECT_EQ(text(haul.rules.maxSection), "1200");
}

// Checks the initial texts and then reads them, so a changed default must still form valid rules.
TEST(ReadHaul, InitialRulesAreTheFieldsInitialTexts) {
    const layout::HaulTexts texts = straightHaul();
    EXPECT_EQ(texts.step, "1");
    EXPECT_EQ(texts.maxDifference, "25");
    EXPECT_EQ(texts.minSpan, "");
    EXPECT_EQ(texts.maxSection, "1600");
    const layout::Haul haul = std::get<layout::Haul>(layout::readHaul(texts));
    // An empty minimum span means no minimum. The other rules have no such reading: an empty
    // difference or section is NotANumber in the table below.
    EXPECT_FALSE(haul.rules.minSpan);
    // fieldOf is found through the namespace of its argument's type, so it needs no qualification.
    EXPECT_EQ(fieldOf(Input::MaxSection).control, "Layout.MaxSection");
}

// One row of the table: the texts to read and the failure they must give. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct BadInput {
    const char* name;
    const char* track;
    const char* zones;
    const char* fixed;
    const char* step;
    const char* difference;
    const char* minSpan;
    const char* section;
    InputFailure failure;
};

class BadInputs : public testing::TestWithParam<BadInput> {};

// Rows with two mistakes fix the order of the checks. A radius of x beats a step of abc, so the
// track comes before the rules. A support at 100,5 with a step of abc reports the step, as there
// is no grid to test the support against.
TEST_P(BadInputs, NameTheListTheLineAndTheReason) {
    const BadInput& row = GetParam();
    layout::HaulTexts texts;
    // Each text is overwritten, so no row leans on the initial values. That is why the rows spell
    // out 1, 25 and 1600 even where they test something else.
    texts.track = row.track;
    texts.zones = row.zones;
    texts.fixed = row.fixed;
    texts.step = row.step;
    texts.maxDifference = row.difference;
    texts.minSpan = row.minSpan;
    texts.maxSection = row.section;
    const auto read = layout::readHaul(texts);
    ASSERT_TRUE(std::holds_alternative<InputFailure>(read));
    const InputFailure& failure = std::get<InputFailure>(read);
    EXPECT_EQ(failure.input, row.failure.input);
    EXPECT_EQ(failure.line, row.failure.line);
    EXPECT_EQ(failure.reason, row.failure.reason);
    // The text is the offending word as typed, or the whole line when no single word is to blame,
    // as with 100 0 прямая.
    EXPECT_EQ(failure.text, row.failure.text);
    EXPECT_EQ(failure.other, row.failure.other);
}

// A valid track from 0 to 300 for the rows whose mistake lies in another list or a rule. Its end
// matters: the zone 250 to 310 is outside the haul because of 310.
constexpr const char* kTrack = "0 100 прямая\n100 300 600";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    testing::Values(
        BadInput{"EmptyTrack",          " \n\t\n",                   "", "", "1", "25", "", "1600", {Input::Track, 0, Reason::EmptyTrack, "", 0}},
        BadInput{"MissingRadius",       "0 100 прямая\n100 200",     "", "", "1", "25", "", "1600", {Input::Track, 2, Reason::MissingWord, "100 200", 0}},
        BadInput{"NoPlace",             "0 1оо прямая",              "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::NotAPlace, "1оо", 0}},
        BadInput{"PicketAbove100",      "ПК0+00 ПК1+100 прямая",     "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::NotAPlace, "ПК1+100", 0}},
        BadInput{"PicketNotWhole",      "ПК0+00 ПК1,5+10 прямая",    "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::NotAPlace, "ПК1,5+10", 0}},
        BadInput{"PicketWithoutPlus",   "ПК0 100 прямая",            "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::NotAPlace, "ПК0", 0}},
        BadInput{"FarPlace",            "0 2e9 прямая",              "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::NotAPlace, "2e9", 0}},
        BadInput{"NoRadius",            "0 100 Прямая",              "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::NotARadius, "Прямая", 0}},
        BadInput{"ZeroRadius",          "0 100 0",                   "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::RadiusNotPositive, "0", 0}},
        BadInput{"ExtraWord",           "0 100 прямая м",            "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::ExtraWord, "м", 0}},
        BadInput{"BackwardPiece",       "100 0 прямая",              "", "", "1", "25", "", "1600", {Input::Track, 1, Reason::StartNotBeforeEnd, "100 0 прямая", 0}},
        BadInput{"Gap",                 "0 100 прямая\n\n110 300 600", "", "", "1", "25", "", "1600", {Input::Track, 3, Reason::Gap, "110", 0}},
        BadInput{"Overlap",             "0 100 прямая\n90 300 600",  "", "", "1", "25", "", "1600", {Input::Track, 2, Reason::Overlap, "90", 0}},
        BadInput{"LengthOffGrid",       "0 100 прямая\n100 299,5 600", "", "", "1", "25", "", "1600", {Input::Track, 2, Reason::LengthOffGrid, "299,5", 0}},
        BadInput{"ZoneMissingEnd",      kTrack, "\n150",             "", "1", "25", "", "1600", {Input::Zones, 2, Reason::MissingWord, "150", 0}},
        BadInput{"ZoneBackward",        kTrack, "150 150 мост",      "", "1", "25", "", "1600", {Input::Zones, 1, Reason::StartNotBeforeEnd, "150 150 мост", 0}},
        BadInput{"ZoneOutsideHaul",     kTrack, "250 310 мост",      "", "1", "25", "", "1600", {Input::Zones, 1, Reason::OutsideHaul, "310", 0}},
        BadInput{"FixedOutsideHaul",    kTrack, "", "-1 опора",         "1", "25", "", "1600", {Input::Fixed, 1, Reason::OutsideHaul, "-1", 0}},
        BadInput{"FixedOffGrid",        kTrack, "", "100,5 опора",      "1", "25", "", "1600", {Input::Fixed, 1, Reason::OffGrid, "100,5", 0}},
        BadInput{"FixedInsideZone",     kTrack, "10 20 а\n150 160 б", "155 опора", "1", "25", "", "1600", {Input::Fixed, 1, Reason::InsideZone, "155", 2}},
        BadInput{"SecondFixedAtPlace",  kTrack, "", "100 а\n\nПК1+00 б", "1", "25", "", "1600", {Input::Fixed, 3, Reason::SecondAtPlace, "ПК1+00", 1}},
        BadInput{"TrackBeforeRules",    "0 100 x",  "", "",             "abc", "25", "", "1600", {Input::Track, 1, Reason::NotARadius, "x", 0}},
        BadInput{"StepNoNumber",        kTrack, "", "100,5 опора",      "abc", "25", "", "1600", {Input::Step, 0, Reason::NotANumber, "abc", 0}},
        BadInput{"StepZero",            kTrack, "", "",                 "0", "25", "", "1600", {Input::Step, 0, Reason::StepNotPositive, "0", 0}},
        BadInput{"DifferenceNoNumber",  kTrack, "", "",                 "1", "", "", "1600", {Input::MaxDifference, 0, Reason::NotANumber, "", 0}},
        BadInput{"DifferenceAbove100",  kTrack, "", "",                 "1", "100,01", "", "1600", {Input::MaxDifference, 0, Reason::DifferenceOutOfRange, "100,01", 0}},
        BadInput{"DifferenceNegative",  kTrack, "", "",                 "1", "-1", "", "1600", {Input::MaxDifference, 0, Reason::DifferenceOutOfRange, "-1", 0}},
        BadInput{"MinSpanNoNumber",     kTrack, "", "",                 "1", "25", "30м", "1600", {Input::MinSpan, 0, Reason::NotANumber, "30м", 0}},
        BadInput{"MinSpanNegative",     kTrack, "", "",                 "1", "25", "-5", "1600", {Input::MinSpan, 0, Reason::MinSpanNegative, "-5", 0}},
        BadInput{"SectionNoNumber",     kTrack, "", "",                 "1", "25", "", "", {Input::MaxSection, 0, Reason::NotANumber, "", 0}},
        BadInput{"SectionZero",         kTrack, "", "",                 "1", "25", "", "0", {Input::MaxSection, 0, Reason::SectionNotPositive, "0", 0}}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReadPlace, PicketsAndNumbers) {
    EXPECT_EQ(text(*layout::readPlace("ПК12+34,5")), "1234,5");
    EXPECT_EQ(text(*layout::readPlace("пк0+05")), "5");
    // The sign belongs to the picket number alone and the metres are still added: -1 * 100 + 50 =
    // -50.
    EXPECT_EQ(text(*layout::readPlace("ПК-1+50")), "-50");
    // A plain number may use a decimal point and an exponent. The form is not what rejects 2e9 in
    // the table above, but the size.
    EXPECT_EQ(text(*layout::readPlace("1.5e2")), "150");
    EXPECT_FALSE(layout::readPlace("ПК+10"));
    // The metres after the plus may not carry a sign of their own.
    EXPECT_FALSE(layout::readPlace("ПК1+-5"));
    EXPECT_FALSE(layout::readPlace(""));
}

}  // namespace
