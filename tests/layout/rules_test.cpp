// SPDX-License-Identifier: GPL-3.0-or-later
// Every rule holds on the layouts of larger synthetic hauls on the typical
// design; the search reports progress and stops when cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "layout/inputs.h"
#include "layout/piece_spans.h"
#include "layout/search.h"
#include "numeric/conversions.h"
#include "support/synthetic_haul.h"
#include "support/typical_design.h"

namespace {

using layout::Currency;

// The spans run parallel to the haul's pieces: number k is the allowed span of piece k.
struct Prepared {
    layout::Haul haul;
    std::vector<layout::PieceSpan> spans;
};

// Stops a test whose input is not readable: std::get throws when the variant holds a failure
// instead of the haul or the spans.
Prepared prepare(const layout::HaulTexts& texts) {
    const fields::MapReader forms = typical_design::forms();
    layout::Haul haul = std::get<layout::Haul>(layout::readHaul(texts));
    // The spans are worked out while the haul is still whole; it is moved away in the return
    // below.
    auto spans = std::get<std::vector<layout::PieceSpan>>(layout::allowedSpans(forms, haul));
    return {std::move(haul), std::move(spans)};
}

// Rules are given as texts, the way they are read, with a decimal comma as in "0,5". An empty
// minSpan means that no minimum applies.
struct Variant {
    const char* name;
    std::int64_t metres;
    std::uint32_t seed;
    const char* step;
    const char* difference;
    const char* minSpan;
};

class Rules : public testing::TestWithParam<Variant> {};

// The grid place at or below (down) or at or above a place.
Currency toGrid(Currency place, Currency origin, Currency step, bool up) {
    // Works on raw integers, so nothing is lost to rounding. Integer division cuts towards zero,
    // which is downwards as long as the place is not before the origin. With origin 0 and step 2,
    // 95 gives 94 down and 96 up, while 96 gives 96 both ways.
    const std::int64_t offset = place.raw() - origin.raw();
    std::int64_t steps = offset / step.raw();
    if (up && steps * step.raw() < offset) ++steps;
    return origin + step * steps;
}

TEST_P(Rules, HoldOnEveryLayout) {
    layout::HaulTexts texts = synthetic_haul::haul(GetParam().metres, GetParam().seed);
    texts.step = GetParam().step;
    texts.maxDifference = GetParam().difference;
    texts.minSpan = GetParam().minSpan;
    Prepared prepared = prepare(texts);
    // A copy kept for the checks, as the haul itself is moved into the search on the next line.
    const layout::Haul haul = prepared.haul;
    const auto outcome = layout::layOut(std::move(prepared.haul), prepared.spans);
    ASSERT_TRUE(std::holds_alternative<layout::Layout>(outcome)) << outcome.index();
    const layout::Layout& layout = std::get<layout::Layout>(outcome);
    const std::vector<layout::Support>& supports = layout.supports;
    const layout::Rules& rules = haul.rules;
    const Currency origin = haul.pieces.front().start;

    ASSERT_GE(supports.size(), 2u);
    EXPECT_EQ(supports.front().place, origin);
    EXPECT_EQ(supports.back().place, haul.pieces.back().end);
    for (const layout::FixedSupport& fixed : haul.fixed) {
        EXPECT_TRUE(std::ranges::any_of(supports, [&](const auto& s) {
            return s.place == fixed.place;
        })) << numeric::CurrencyToText(fixed.place);
    }
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const Currency place = supports[i].place;
        SCOPED_TRACE(numeric::CurrencyToText(place));
        EXPECT_EQ((place.raw() - origin.raw()) % rules.step.raw(), 0);
        for (const layout::Zone& zone : haul.zones) {
            // The zone is widened to the grid and its edges are left out, so a support may stand
            // on them. With step 2, a zone from 95 to 165 forbids 96 to 164 and permits 94 and
            // 166.
            EXPECT_FALSE(place > toGrid(zone.start, origin, rules.step, false) &&
                         place < toGrid(zone.end, origin, rules.step, true));
        }
        const layout::Piece& piece = haul.pieces[supports[i].piece];
        // A piece holds its start but not its end, so a support on a boundary belongs to the piece
        // that begins there. The last support stands at the end of the last piece and is the one
        // exception.
        EXPECT_TRUE(piece.start <= place && (place < piece.end || i + 1 == supports.size()));
        // The last support starts no span, so the checks below do not apply to it.
        if (i + 1 == supports.size()) break;
        const Currency span = supports[i + 1].place - place;
        ASSERT_GT(span, Currency());
        EXPECT_EQ(supports[i].span, span);
        // A starting value for the minimum. A span may be no longer than the strictest piece it
        // crosses; the strict comparisons below leave out a piece that it merely touches at one
        // end.
        Currency allowed = Currency::fromWhole(1000);
        for (std::size_t k = 0; k < haul.pieces.size(); ++k) {
            if (haul.pieces[k].start < supports[i + 1].place && haul.pieces[k].end > place)
                allowed = std::min(allowed, layout.pieceSpans[k].allowed);
        }
        EXPECT_LE(span, allowed);
        EXPECT_EQ(supports[i].allowed, allowed);
        if (rules.minSpan) {
            EXPECT_GE(span, *rules.minSpan);
        }
        if (i > 0) {
            const Currency before = place - supports[i - 1].place;
            // The difference is a percentage of the longer of two neighbouring spans, multiplied
            // out to avoid division. At 25 %, 60 m beside 45 m passes, since 15 · 100 = 25 · 60 =
            // 1500; beside 44 m it gives 1600 and fails.
            EXPECT_LE(100 * Currency::kScale * std::llabs(span.raw() - before.raw()),
                      rules.maxDifferencePercent.raw() * std::max(span.raw(), before.raw()));
        }
    }

    // Sections: contiguous, not longer than the rule, the anchor supports among their ends,
    // and as few as sections taken each as long as it may be between anchor supports.
    ASSERT_FALSE(layout.sections.empty());
    EXPECT_EQ(layout.sections.front().first, 0u);
    EXPECT_EQ(layout.sections.back().last, supports.size() - 1);
    std::size_t fewest = 0;
    std::size_t from = 0;
    for (std::size_t i = 1; i < supports.size(); ++i) {
        const bool anchor = std::ranges::any_of(haul.fixed, [&](const auto& fixed) {
            return fixed.anchor && fixed.place == supports[i].place;
        });
        // A stretch ends at an anchor support or at the haul's end; other supports are passed
        // over.
        if (!anchor && i + 1 != supports.size()) continue;
        EXPECT_EQ(supports[i].anchoring, layout::Anchoring::Anchor);
        // Counts sections by taking each as long as the rule allows. If sections may be 1600 m and
        // supports stand 60 m apart, 26 spans make 1560 m, so a stretch of 53 spans, 3180 m, needs
        // three sections and not two. The inner loop's limit of i keeps a section from running
        // past the anchor.
        for (std::size_t at = from; at < i; ++fewest) {
            std::size_t next = at;
            while (next < i && supports[next + 1].place - supports[at].place <= rules.maxSection)
                ++next;
            at = next;
        }
        from = i;
    }
    EXPECT_EQ(layout.sections.size(), fewest);
    for (std::size_t s = 0; s < layout.sections.size(); ++s) {
        const layout::Section& section = layout.sections[s];
        if (s > 0) {
            // Neighbouring sections share the support where they meet, so none is skipped between
            // them.
            EXPECT_EQ(section.first, layout.sections[s - 1].last);
        }
        EXPECT_LE(section.length, rules.maxSection);
        // A middle exists exactly when the section has a support between its two ends, that is,
        // from two spans up.
        EXPECT_EQ(section.middle.has_value(), section.last - section.first >= 2);
    }
    EXPECT_EQ(layout.summary.supports, supports.size());
    EXPECT_EQ(layout.summary.sections, layout.sections.size());
}

// The lambda turns a variant's name into part of the test's name, so GoogleTest needs it unique
// and made of letters, digits or underscores. The half-metre step runs on a shorter haul: 5000 /
// 0.5 = 10000 steps, against 20000 for one metre over 20 km.
INSTANTIATE_TEST_SUITE_P(SyntheticHauls, Rules,
                         testing::Values(Variant{"TwentyKilometres", 20000, 1, "1", "25", ""},
                                         Variant{"AnotherSeed", 20000, 2, "1", "25", ""},
                                         Variant{"StepTwo", 20000, 3, "2", "25", ""},
                                         Variant{"TightDifference", 20000, 4, "1", "10", ""},
                                         Variant{"MinimumSpan", 20000, 5, "1", "25", "35"},
                                         Variant{"FineStep", 5000, 6, "0,5", "25", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Search, ReportsItsProgressAndStopsWhenCancelled) {
    const Prepared prepared = prepare(synthetic_haul::haul(20000));
    std::vector<double> shares;
    std::atomic<bool> cancel = false;
    // The control holds the address of the flag and a callback that refers to the vector, so both
    // must outlive the searches. The flag is still false, and the first run goes to its end.
    layout::SearchControl control{[&](double share) { shares.push_back(share); }, &cancel};
    ASSERT_TRUE(std::holds_alternative<layout::Layout>(
        layout::layOut(prepared.haul, prepared.spans, control)));
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_GE(shares.front(), 0.0);
    EXPECT_LE(shares.back(), 1.0);

    shares.clear();
    // Cancels from within the first report. The search must notice the flag before reporting
    // again, which is why exactly one share is expected.
    control.progress = [&](double share) {
        shares.push_back(share);
        cancel = true;
    };
    EXPECT_TRUE(std::holds_alternative<layout::Cancelled>(
        layout::layOut(prepared.haul, prepared.spans, control)));
    EXPECT_EQ(shares.size(), 1u);
}

TEST(Search, AStepTooFineForTheHaulIsRefusedBeforeAnyWork) {
    layout::HaulTexts texts = synthetic_haul::haul(100000);
    // 100 km in steps of 0.01 m is ten million grid places. The texts are still read without
    // failure; it is the search that refuses, giving the count of states and the limit it exceeds.
    texts.step = "0,01";
    const Prepared prepared = prepare(texts);
    const auto outcome = layout::layOut(prepared.haul, prepared.spans);
    ASSERT_TRUE(std::holds_alternative<layout::TooLarge>(outcome));
    EXPECT_GT(std::get<layout::TooLarge>(outcome).states,
              std::get<layout::TooLarge>(outcome).limit);
}

}  // namespace
