// SPDX-License-Identifier: GPL-3.0-or-later
// What is built around the supports' places: pieces, zigzags, notes, anchor
// sections and the summary, and the texts they are shown in.
#include "layout/assembly.h"

#include <gtest/gtest.h>

#include <random>

#include "layout/cells.h"
#include "layout/inputs.h"
#include "numeric/conversions.h"

namespace {

using layout::Currency;
using numeric::CurrencyToText;

// The texts use a decimal comma: "0,3" is three tenths of a metre.
Currency metres(std::string_view text) { return numeric::TextToCurrency(text); }

std::vector<Currency> placesOf(std::initializer_list<int> places) {
    std::vector<Currency> values;
    for (int place : places) values.push_back(Currency::fromWhole(place));
    return values;
}

// Straight track to 100 m, a curve of 600 m to 300 m; step 50 m.
layout::Layout smallLayout(std::string_view fixed, std::string_view zones) {
    // The track has two pieces, and the zones and fixed supports vary by test.
    layout::HaulTexts texts;
    texts.track = "0 100 прямая\n100 300 600";
    texts.zones = zones;
    texts.fixed = fixed;
    texts.step = "50";
    // std::get throws if readHaul() returned its other alternative, so a text that cannot be read
    // ends the test here.
    layout::Haul haul = std::get<layout::Haul>(layout::readHaul(texts));
    // One entry per piece of track, in order: the span length, then the two zigzags that its
    // supports take in turn.
    std::vector<layout::PieceSpan> spans{{Currency::fromWhole(70), metres("0,3"), metres("-0,3")},
                                         {Currency::fromWhole(60), metres("0,4"), metres("-0,4")}};
    // The places are handed in ready, 50 m apart, so the expected values do not depend on how
    // supports are placed.
    return layout::assemble(std::move(haul), std::move(spans),
                            placesOf({0, 50, 100, 150, 200, 250, 300}));
}

std::vector<std::string> column(const layout::Layout& layout, std::size_t index) {
    std::vector<std::string> cells;
    // Each support gives one row of cells, of which the one at index is kept; index must lie
    // within the row.
    for (std::size_t i = 0; i < layout.supports.size(); ++i)
        cells.push_back(layout::supportCells(layout, i)[index]);
    return cells;
}

using Cells = std::vector<std::string>;

TEST(Assembly, RowsOfTheSupports) {
    const layout::Layout layout =
        smallLayout("50 анкерная опора\n150 опора 5", "20 50 переезд\n160 200 мост\n210 240 \n");
    EXPECT_EQ(column(layout, 0), (Cells{"1", "2", "3", "4", "5", "6", "7"}));
    // A picket is 100 m: 150 m is picket 1 and 50 m more.
    EXPECT_EQ(column(layout, 1), (Cells{"ПК0+00,00", "ПК0+50,00", "ПК1+00,00", "ПК1+50,00",
                                        "ПК2+00,00", "ПК2+50,00", "ПК3+00,00"}));
    EXPECT_EQ(column(layout, 2), (Cells{"0", "50", "100", "150", "200", "250", "300"}));
    // The distance to the next support, so the last support has none.
    EXPECT_EQ(column(layout, 3), (Cells{"50", "50", "50", "50", "50", "50", ""}));
    // A support where a curve begins belongs to the curve.
    EXPECT_EQ(column(layout, 4),
              (Cells{"прямая", "прямая", "R 600", "R 600", "R 600", "R 600", "R 600"}));
    // The span from 50 to 100 ends where the curve begins, so it takes the straight track's.
    EXPECT_EQ(column(layout, 5), (Cells{"70", "70", "60", "60", "60", "60", ""}));
    // Each piece starts with a1.
    EXPECT_EQ(column(layout, 6), (Cells{"0,3", "-0,3", "0,4", "-0,4", "0,4", "-0,4", "0,4"}));
    // The fixed support's name, then the zones ending there; an empty name adds nothing.
    EXPECT_EQ(column(layout, 8),
              (Cells{"", "анкерная опора, переезд", "", "опора 5", "мост", "", ""}));
    EXPECT_TRUE(layout.supports[1].fixed);
    EXPECT_FALSE(layout.supports[2].fixed);
}

TEST(Assembly, AnchorSectionsAndTheirMiddles) {
    const layout::Layout layout = smallLayout("50 анкерная опора", "");
    ASSERT_EQ(layout.sections.size(), 2u);
    // first and last are indexes of supports. Neighbouring sections share the support between
    // them, here support 1 at 50 m.
    EXPECT_EQ(layout.sections[0].first, 0u);
    EXPECT_EQ(layout.sections[0].last, 1u);
    EXPECT_FALSE(layout.sections[0].middle);  // one span
    EXPECT_EQ(layout.sections[1].first, 1u);
    EXPECT_EQ(layout.sections[1].last, 6u);
    // The middle, 175 m, lies as near 150 as 200: the earlier.
    EXPECT_EQ(layout.sections[1].middle, 3u);
    // From 50 m to 300 m.
    EXPECT_EQ(CurrencyToText(layout.sections[1].length), "250");
    // Both ends of the haul are anchor supports without being named in the fixed texts; the
    // one-span section adds no middle.
    EXPECT_EQ(column(layout, 7),
              (Cells{"анкерная", "анкерная", "", "средняя", "", "", "анкерная"}));
}

TEST(Assembly, Summary) {
    const layout::Layout layout = smallLayout("", "");
    EXPECT_EQ(layout.summary.supports, 7u);
    EXPECT_EQ(layout.summary.spans, 6u);
    EXPECT_EQ(layout.summary.sections, 1u);
    // 300 m over six spans.
    EXPECT_EQ(CurrencyToText(layout.summary.meanSpan), "50");
    // 100 m at 70 m: two spans; 200 m at 60 m: four; one support more than spans.
    EXPECT_EQ(layout.summary.equalSpanSupports, 7u);
    EXPECT_EQ(layout::summaryText(layout.summary),
              "опор 7 (при равных пролетах по участкам — 7), пролетов 6, анкерных участков 1, "
              "средний пролет 50,0 м");
}

TEST(Cells, PicketsTracksAndMeans) {
    EXPECT_EQ(layout::picketText(metres("1205")), "ПК12+05,00");
    EXPECT_EQ(layout::picketText(metres("1234,5")), "ПК12+34,50");
    // A third decimal is kept when there is one, though two are the least shown.
    EXPECT_EQ(layout::picketText(metres("99,125")), "ПК0+99,125");
    // Pickets round down, not towards zero: -50 m lies 50 m past the start of picket -1, which is
    // at -100 m.
    EXPECT_EQ(layout::picketText(metres("-50")), "ПК-1+50,00");
    // The short form drops decimals that are zero but keeps two digits for whole metres, as in
    // "ПК12+05".
    EXPECT_EQ(layout::picketWord(metres("2100")), "ПК21+00");
    EXPECT_EQ(layout::picketWord(metres("2185,5")), "ПК21+85,5");
    EXPECT_EQ(layout::picketWord(metres("1205")), "ПК12+05");
    EXPECT_EQ(layout::picketWord(metres("-50")), "ПК-1+50");
    layout::Piece curve;
    curve.radius = metres("850,0");
    EXPECT_EQ(layout::trackText(curve), "R 850");
    // The members run supports, spans, sections, mean span, supports at equal spans; the text puts
    // the last of them, 92, second.
    layout::Summary summary{78, 77, 3, metres("62,2"), 92};
    EXPECT_EQ(layout::summaryText(summary),
              "опор 78 (при равных пролетах по участкам — 92), пролетов 77, анкерных участков 3, "
              "средний пролет 62,2 м");
}

TEST(Assembly, MeanSpanRoundsHalfToEvenToOneDecimal) {
    // 0,25 and 0,35 m over one span each: the tenths below and above.
    EXPECT_EQ(CurrencyToText(layout::assemble(std::get<layout::Haul>(layout::readHaul(
                                                  {"0 0,25 прямая", "", "", "0,25"})),
                                              {{metres("0,25"), {}, {}}}, {{}, metres("0,25")})
                                 .summary.meanSpan),
              "0,2");
    // Here the even tenth is the upper one, so 0,35 goes to 0,4. Together the two cases rule out
    // always rounding halves down or always up.
    EXPECT_EQ(CurrencyToText(layout::assemble(std::get<layout::Haul>(layout::readHaul(
                                                  {"0 0,35 прямая", "", "", "0,35"})),
                                              {{metres("0,35"), {}, {}}}, {{}, metres("0,35")})
                                 .summary.meanSpan),
              "0,4");
}

// The anchor sections against every choice of boundaries, ranked by the
// count, the longest section, then the boundaries' places.
TEST(AnchorSections, AreTheBestOfEveryDivision) {
    // The seed is fixed and the numbers are taken by remainder, not through a standard
    // distribution, whose results may differ between libraries. A failing round therefore comes
    // back on every run.
    std::mt19937 engine(5);
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(engine() % static_cast<unsigned>(high - low + 1));
    };
    for (int round = 0; round < 300; ++round) {
        const int count = between(2, 14);
        // The first support is at 0 and every span is at least 1 m, so the places strictly
        // increase.
        std::vector<Currency> places{Currency()};
        std::int64_t longest = 0;
        for (int i = 1; i < count; ++i) {
            const int span = between(1, 9);
            longest = std::max<std::int64_t>(longest, span);
            places.push_back(places.back() + Currency::fromWhole(span));
        }
        std::vector<bool> boundary(places.size(), false);
        // About one inner support in six is a forced boundary. The two ends stay false, since they
        // bound a section anyway.
        for (std::size_t i = 1; i + 1 < places.size(); ++i) boundary[i] = between(0, 5) == 0;
        // The limit is never below the longest span, so cutting at every support always fits and
        // each round has a best division.
        const Currency maxSection = Currency::fromWhole(between(static_cast<int>(longest), 30));

        using Rank = std::tuple<std::size_t, Currency, std::vector<Currency>>;
        // Tuples compare member by member: fewer ends win, then the shorter longest section, then
        // the earlier boundaries.
        std::optional<Rank> best;
        std::vector<std::size_t> bestEnds;
        const std::size_t inner = places.size() - 2;
        // Bit i - 1 of the mask stands for inner support i. With three inner supports and none
        // forced, mask 5 (binary 101) gives the ends 0, 1, 3, 4. At most 12 inner supports make
        // 4096 masks; with two places there are none, and the single mask 0 gives one section.
        for (std::uint32_t mask = 0; mask < (1U << inner); ++mask) {
            std::vector<std::size_t> ends{0};
            // A forced boundary is taken whatever its bit says, so several masks may give the same
            // division; that only repeats a rank.
            for (std::size_t i = 1; i <= inner; ++i)
                if (boundary[i] || (mask >> (i - 1) & 1U)) ends.push_back(i);
            ends.push_back(places.size() - 1);
            Currency longestSection;
            std::vector<Currency> at;
            for (std::size_t e = 1; e < ends.size(); ++e) {
                longestSection = std::max(longestSection, places[ends[e]] - places[ends[e - 1]]);
                at.push_back(places[ends[e]]);
            }
            if (longestSection > maxSection) continue;
            // The number of ends is one more than the number of sections, so it ranks divisions
            // just as the section count would.
            const Rank rank{ends.size(), longestSection, at};
            if (!best || rank < *best) {
                best = rank;
                bestEnds = ends;
            }
        }

        const std::vector<layout::Section> sections =
            layout::anchorSections(places, boundary, maxSection);
        // Rebuilds the list of ends from the sections, checking that each starts where the one
        // before it ended. Comparing with bestEnds then also checks that the last section reaches
        // the last support.
        std::vector<std::size_t> ends{0};
        for (const layout::Section& section : sections) {
            EXPECT_EQ(section.first, ends.back());
            ends.push_back(section.last);
        }
        EXPECT_EQ(ends, bestEnds) << "round " << round;
    }
}

}  // namespace
