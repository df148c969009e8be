// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "layout/layout.h"

// The support layout of a haul, exactly.
//
// A layout puts every support a whole number of steps from the haul's start;
// the start, the end and every fixed support are supports; no support stands
// inside a zone (its ends widened outward to the step grid; a support may
// stand at them); every span is not longer than the allowed span of each piece
// it shares more than a point with, not shorter than the minimum span, and two
// neighbouring spans s and t differ by at most the difference share of the
// longer: 100·|s − t| ≤ percent·max(s, t).
//
// Of all layouts the answer is the one ranked first by, in turn:
//   1. the fewest supports;
//   2. the smallest largest difference between two neighbouring spans, in
//      metres (0 for a haul of one span);
//   3. the smallest sum of the squares of the differences between neighbouring spans;
//   4. the supports standing earliest: the lists of places compared place by
//      place from the start, the first smaller place winning.
// So the answer is unique, and the same on every machine.
//
// The spans are whole numbers of steps, so the search runs over the supports'
// step numbers p and the span s that arrives at each, in stages, each over the
// layouts the earlier ones left: the fewest supports (a count over (p, s)), the
// smallest largest difference (the smallest bound on it that keeps the fewest
// supports, by bisection), the smallest sum of squares over the layouts with
// both, then the earliest of those from the start. Nothing is left out that
// could be part of the best layout.
namespace layout {

// Why no layout exists: what stops the layouts that go farthest from the start.
enum class Obstacle {
    Zone,        // zones cover the grid from the farthest place on farther than `allowed`;
                 // `zone` is the one that carries the stretch farthest
    MinSpan,     // the minimum span keeps every layout from going farther
    Difference,  // the difference rule does
};

struct NoLayout {
    Currency reached;  // the farthest place a valid layout from the start reaches
    Obstacle obstacle = Obstacle::Zone;
    std::optional<std::size_t> zone;   // Obstacle::Zone: index into Haul::zones
    std::optional<std::size_t> fixed;  // the next fixed support (index into Haul::fixed),
                                       // when the rule keeps it, within reach, from being reached
    Currency allowed;  // the longest span the pieces allow from `reached` (up to the end at most)
    friend bool operator==(const NoLayout&, const NoLayout&) = default;
};

// The search was cancelled.
struct Cancelled {
    friend bool operator==(Cancelled, Cancelled) = default;
};

// The haul holds more (step, span) states than the search keeps in memory:
// a step too fine for the haul's length.
struct TooLarge {
    std::uint64_t states = 0;
    std::uint64_t limit = 0;
    friend bool operator==(TooLarge, TooLarge) = default;
};

// The search may run on any thread. `progress` is called from that thread
// with the share done, 0 to 1, now and then; the search stops soon after
// `cancel` turns true.
struct SearchControl {
    std::function<void(double share)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

using SearchOutcome = std::variant<Layout, NoLayout, Cancelled, TooLarge>;

// The layout of a haul read by readHaul, whose pieces' allowed spans
// allowedSpans gave: the supports, their anchor sections and the summary.
// Reads nothing else, never throws but std::bad_alloc.
SearchOutcome layOut(Haul haul, std::vector<PieceSpan> spans, const SearchControl& control = {});

// The supports' places alone, in order, or NoLayout / Cancelled / TooLarge:
// the search without what is built around it.
using Places = std::variant<std::vector<Currency>, NoLayout, Cancelled, TooLarge>;
Places searchPlaces(const Haul& haul, const std::vector<PieceSpan>& spans,
                    const SearchControl& control = {});

}  // namespace layout
