// SPDX-License-Identifier: GPL-3.0-or-later
// The search against an exhaustive search of small hauls, over a table of
// hauls and over random ones.
#include "layout/search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "layout/inputs.h"
#include "layout_oracle.h"
#include "numeric/conversions.h"

namespace {

using layout::Currency;
using layout::Haul;
using layout::PieceSpan;

Currency metres(std::string_view text) { return numeric::TextToCurrency(text); }

// Joins the places into one string, so a mismatch prints two readable lists of places.
std::string texts(const std::vector<Currency>& places) {
    std::string text;
    for (Currency place : places) text += numeric::CurrencyToText(place) + ' ';
    return text;
}

// The fields are filled by position, so a row that sets a late one has to spell out those before
// it, as in "", "", "10", "25", "55" for a minimum span of 55 m.
struct SmallHaul {
    const char* name;
    const char* track;
    // Must have as many entries as the track has lines, since they are matched by index.
    std::vector<int> allowed;  // metres, a piece each
    const char* zones = "";
    const char* fixed = "";
    const char* step = "10";
    const char* difference = "25";
    const char* minSpan = "";
};

Haul haulOf(const SmallHaul& row) {
    layout::HaulTexts texts;
    texts.track = row.track;
    texts.zones = row.zones;
    texts.fixed = row.fixed;
    texts.step = row.step;
    texts.maxDifference = row.difference;
    texts.minSpan = row.minSpan;
    auto read = layout::readHaul(texts);
    // ADD_FAILURE records the reason and line but does not stop; the std::get after it then
    // throws, so the message is already in the log when the test ends.
    if (auto* failure = std::get_if<layout::InputFailure>(&read))
        ADD_FAILURE() << "unreadable haul, reason " << static_cast<int>(failure->reason) << " line "
                      << failure->line;
    return std::get<Haul>(read);
}

// Sets the allowed spans directly instead of deriving them from a design, so a row controls them
// exactly. The other two values are the same for each piece.
std::vector<PieceSpan> spansOf(const std::vector<int>& allowed) {
    std::vector<PieceSpan> spans;
    for (int span : allowed)
        spans.push_back({Currency::fromWhole(span), metres("0,3"), metres("-0,3")});
    return spans;
}

// The engine's places agree with the exhaustive search's, or both find none
// and the engine names the farthest place the exhaustive search reaches.
void expectAsExhaustive(const Haul& haul, const std::vector<PieceSpan>& spans) {
    const layout_oracle::Oracle oracle(haul, spans);
    // Empty when the exhaustive search finds no layout, which selects the second branch below. A
    // row of the table therefore need not say which outcome it expects.
    const std::optional<std::vector<Currency>> best = oracle.best();
    const layout::Places found = layout::searchPlaces(haul, spans);
    if (best) {
        // The kind of result is asserted before it is read, since std::get on the wrong
        // alternative would throw and hide the message.
        ASSERT_TRUE(std::holds_alternative<std::vector<Currency>>(found))
            << "index " << found.index();
        EXPECT_EQ(texts(std::get<std::vector<Currency>>(found)), texts(*best));
    } else {
        ASSERT_TRUE(std::holds_alternative<layout::NoLayout>(found));
        EXPECT_EQ(numeric::CurrencyToText(std::get<layout::NoLayout>(found).reached),
                  numeric::CurrencyToText(oracle.farthest()));
    }
}

class SmallHauls : public testing::TestWithParam<SmallHaul> {};

TEST_P(SmallHauls, TheBestLayoutIsTheExhaustiveSearchs) {
    expectAsExhaustive(haulOf(GetParam()), spansOf(GetParam().allowed));
}

// Some rows without "NoLayout" in their name have none either. In "Zone", 95 to 165 on a 10 m grid
// leaves 90 and 170 as the nearest places, 80 m apart where 70 is allowed. In
// "NoDifferenceAllowed", 0 % forces equal spans, and the longest that divides 300 m on the grid is
// 60 m.
INSTANTIATE_TEST_SUITE_P(
    Table, SmallHauls,
    testing::Values(
        SmallHaul{"StraightOnly", "0 300 прямая", {70}},
        SmallHaul{"StraightWholeSpans", "0 280 прямая", {70}},
        SmallHaul{"CurveInside", "0 120 прямая\n120 200 500\n200 330 прямая", {70, 40, 70}},
        SmallHaul{"CurveOffTheGrid", "0 125 прямая\n125 205 500\n205 330 прямая", {70, 40, 70}},
        SmallHaul{"SpanEndingWhereCurveBegins",
                  "0 140 прямая\n140 180 300\n180 300 прямая",
                  {70, 30, 70}},
        SmallHaul{"Zone", "0 300 прямая", {70}, "95 165 мост"},
        SmallHaul{"OverlappingZones", "0 300 прямая", {70}, "95 130 мост\n120 165 переезд"},
        SmallHaul{"FixedSupport", "0 300 прямая", {70}, "", "130 опора"},
        SmallHaul{"FixedAtZoneEnd", "0 300 прямая", {70}, "60 90 мост", "90 анкерная"},
        SmallHaul{"MinimumSpan", "0 300 прямая", {70}, "", "", "10", "25", "55"},
        SmallHaul{"TightDifference",
                  "0 120 прямая\n120 260 600\n260 400 прямая",
                  {70, 50, 70},
                  "",
                  "",
                  "10",
                  "5"},
        SmallHaul{"NoDifferenceAllowed", "0 300 прямая", {70}, "", "", "10", "0"},
        SmallHaul{"AnyDifference",
                  "0 120 прямая\n120 260 600\n260 400 прямая",
                  {70, 30, 70},
                  "",
                  "",
                  "10",
                  "100"},
        SmallHaul{"FineStep", "0 150 прямая\n150 190 400", {40, 25}, "", "", "5"},
        SmallHaul{"OneSpan", "0 60 прямая", {70}},
        // The fewest squares would take 35 35 35 35 30 10, whose largest difference is 20.
        SmallHaul{"LargestDifferenceBeforeSquares",
                  "0 171 500\n171 180 500",
                  {40, 10},
                  "0 6 зона",
                  "105 опора",
                  "5",
                  "100"},
        SmallHaul{"NoLayoutZoneTooWide", "0 300 прямая", {70}, "100 180 мост"},
        SmallHaul{"NoLayoutFixedTooClose",
                  "0 300 прямая",
                  {70},
                  "",
                  "100 опора\n120 опора",
                  "10",
                  "25",
                  "30"},
        SmallHaul{"NoLayoutDifference", "0 250 прямая", {70}, "", "70 опора", "10", "0", "20"}),
    [](const testing::TestParamInfo<SmallHaul>& info) { return std::string(info.param.name); });

// A haul that cannot be laid out, with the full answer expected. Comparing with the exhaustive
// search checks just the farthest place; here the obstacle is checked too.
struct Stopped {
    SmallHaul haul;
    layout::NoLayout none;
};

class NoLayouts : public testing::TestWithParam<Stopped> {};

TEST_P(NoLayouts, NameTheFarthestPlaceAndWhatStopsThere) {
    const layout::Places found =
        layout::searchPlaces(haulOf(GetParam().haul), spansOf(GetParam().haul.allowed));
    ASSERT_TRUE(std::holds_alternative<layout::NoLayout>(found));
    const layout::NoLayout& none = std::get<layout::NoLayout>(found);
    const layout::NoLayout& expected = GetParam().none;
    EXPECT_EQ(numeric::CurrencyToText(none.reached), numeric::CurrencyToText(expected.reached));
    EXPECT_EQ(none.obstacle, expected.obstacle);
    // The zone and the fixed support are given by index from 0, and are empty when they are not
    // what stops the search.
    EXPECT_EQ(none.zone, expected.zone);
    EXPECT_EQ(none.fixed, expected.fixed);
    EXPECT_EQ(numeric::CurrencyToText(none.allowed), numeric::CurrencyToText(expected.allowed));
}

using layout::Obstacle;
const Currency k70 = Currency::fromWhole(70);

// In "MinimumSpanAtTheEnd", 90 m needs two spans, but 50 + 40 breaks the 50 m minimum; 70 m is
// reached and the allowed span is the 20 m left to the end. In "Difference", the fixed support at
// 70 forces spans of 70 m, which reach 210 and leave 40. In "ZoneInCurve", 150 to 200 is 50 m
// where the curve allows 40.
INSTANTIATE_TEST_SUITE_P(
    Table, NoLayouts,
    testing::Values(
        // The zone's second line widens the first: together 95 m.
        Stopped{{"OverlappingZones", "0 300 прямая", {70}, "100 140 мост\n130 195 переезд"},
                {Currency::fromWhole(100), Obstacle::Zone, 1, std::nullopt, k70}},
        Stopped{
            {"ZoneInCurve", "0 100 прямая\n100 300 500", {70, 40}, "150 195 мост"},
            {Currency::fromWhole(150), Obstacle::Zone, 0, std::nullopt, Currency::fromWhole(40)}},
        Stopped{
            {"FixedTooClose", "0 300 прямая", {70}, "", "100 опора\n120 опора", "10", "25", "30"},
            {Currency::fromWhole(100), Obstacle::MinSpan, std::nullopt, 1, k70}},
        Stopped{{"MinimumSpanAtTheEnd", "0 90 прямая", {70}, "", "", "10", "100", "50"},
                {Currency::fromWhole(70), Obstacle::MinSpan, std::nullopt, std::nullopt,
                 Currency::fromWhole(20)}},
        Stopped{{"Difference", "0 250 прямая", {70}, "", "70 опора", "10", "0", "20"},
                {Currency::fromWhole(210), Obstacle::Difference, std::nullopt, std::nullopt,
                 Currency::fromWhole(40)}}),
    [](const testing::TestParamInfo<Stopped>& info) { return std::string(info.param.haul.name); });

// A random haul of 8 to 40 steps: one to four pieces with ends on whole
// metres, up to two zones and two fixed supports, random rules.
struct RandomHaul {
    // Kept beside the parsed haul so that a failure can print the input it came from.
    layout::HaulTexts texts;
    Haul haul;
    std::vector<PieceSpan> spans;
};

// Returns nothing when the drawn texts do not form a readable haul; the caller then draws again.
std::optional<RandomHaul> randomHaul(std::mt19937& engine) {
    const auto between = [&](int low, int high) {
        // Both bounds can be drawn. The C++ standard fixes the numbers mt19937 produces, and the
        // plain remainder adds nothing that depends on the library, so a seed gives the same hauls
        // everywhere.
        return low + static_cast<int>(engine() % static_cast<unsigned>(high - low + 1));
    };
    const int step = between(0, 1) == 0 ? 5 : 10;
    // A whole number of steps, so the haul's end is on the grid; the length is between 40 and 400
    // m.
    const int length = step * between(8, 40);
    layout::HaulTexts texts;
    texts.step = std::to_string(step);
    const int pieces = between(1, 4);
    std::vector<int> ends;
    // Inner ends fall on whole metres and so are often off the grid, which tries pieces that begin
    // between two possible supports.
    for (int k = 1; k < pieces; ++k) ends.push_back(between(1, length - 1));
    ends.push_back(length);
    std::sort(ends.begin(), ends.end());
    // Two equal ends would make an empty piece. Ends of 120, 120 and 300 become the pieces 0 to
    // 120 and 120 to 300, so there may be fewer pieces than were drawn.
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::vector<int> allowed;
    int at = 0;
    for (int end : ends) {
        texts.track += std::to_string(at) + ' ' + std::to_string(end) + " 500\n";
        // Drawn once for each remaining piece, which keeps the list as long as the track.
        allowed.push_back(step * between(1, 8));
        at = end;
    }
    for (int zones = between(0, 2); zones > 0; --zones) {
        // Starting at least a metre before the haul's end leaves room for a zone that is not empty
        // even after its end is cut to the length.
        const int start = between(0, length - 1);
        texts.zones += std::to_string(start) + ' ' +
                       std::to_string(std::min(length, start + between(1, 3 * step))) + " зона\n";
    }
    for (int fixed = between(0, 2); fixed > 0; --fixed)
        texts.fixed += std::to_string(step * between(0, length / step)) + " опора\n";
    static constexpr const char* kDifferences[] = {"0", "10", "25", "33,3", "50", "100"};
    texts.maxDifference = kDifferences[between(0, 5)];
    // About one haul in three gets a minimum span; the text stays empty for the rest.
    if (between(0, 2) == 0) texts.minSpan = std::to_string(between(1, 3 * step));
    auto read = layout::readHaul(texts);
    if (!std::holds_alternative<Haul>(read)) return std::nullopt;  // a fixed support in a zone
    return RandomHaul{texts, std::get<Haul>(std::move(read)), spansOf(allowed)};
}

TEST(RandomSmallHauls, TheBestLayoutIsTheExhaustiveSearchs) {
    std::mt19937 engine(2027);
    int compared = 0;
    // Counts hauls compared, not drawn, so refused draws do not reduce the number of comparisons.
    while (compared < 1200) {
        const std::optional<RandomHaul> random = randomHaul(engine);
        if (!random) continue;
        const layout::HaulTexts& texts = random->texts;
        std::string allowed;
        for (const PieceSpan& span : random->spans)
            allowed += numeric::CurrencyToText(span.allowed) + ' ';
        // Prints the whole input with a failure, enough to copy the haul into the table above as a
        // row of its own.
        SCOPED_TRACE("track \"" + texts.track + "\" allowed " + allowed + "zones \"" + texts.zones +
                     "\" fixed \"" + texts.fixed + "\" step " + texts.step + " difference " +
                     texts.maxDifference + " min \"" + texts.minSpan + "\"");
        expectAsExhaustive(random->haul, random->spans);
        // An ASSERT in the helper returns from the helper alone. Without this check the loop would
        // go on through the remaining hauls; EXPECT mismatches do let it continue.
        if (HasFatalFailure()) return;
        ++compared;
    }
}

}  // namespace
