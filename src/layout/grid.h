// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "layout/layout.h"

// The haul on its step grid: what the search needs of the pieces, the zones,
// the fixed supports and the rules, as whole numbers of steps. Positions run
// from 0 (the haul's start) to `last` (its end); a span is 1 to `longest` steps.
namespace layout::grid {

struct Grid {
    std::int64_t last = 0;
    int longest = 0;   // the longest allowed span of any piece, in steps
    int shortest = 1;  // the minimum span, in steps (1 without one)
    // The longest span that may leave each position: allowed by every piece it
    // touches and not passing a fixed support (nor the end).
    std::vector<std::int32_t> reach;
    // The longest span from each position by the pieces alone.
    std::vector<std::int32_t> reachByPieces;
    // Positions inside a zone (1), others 0.
    std::vector<std::uint8_t> forbidden;
    // The fixed supports' positions, in the order of Haul::fixed.
    std::vector<std::int64_t> fixed;
};

// The number of (position, span) states of the haul's grid, without building it.
std::uint64_t states(const Haul& haul, const std::vector<PieceSpan>& spans);

// Expects a haul readHaul gave and spans allowedSpans gave for it.
Grid build(const Haul& haul, const std::vector<PieceSpan>& spans);

// The zone's widened ends, in steps: the zone forbids the positions strictly between.
struct WidenedZone {
    std::int64_t first;
    std::int64_t last;
};
WidenedZone widened(const Haul& haul, const Zone& zone);

// Neighbouring spans s and t (in steps) that the difference rule allows are
// those with t in [low[s], high[s]]: 100·|s − t| ≤ percent·max(s, t) holds on an
// interval of t, whose ends grow with s. With a bound on the difference in
// steps, the interval also lies within s ± bound.
struct Window {
    std::vector<std::int32_t> low;  // indexed by span, 1 to longest
    std::vector<std::int32_t> high;
};
Window differenceWindow(int longest, Currency percent, std::optional<int> bound = std::nullopt);
// Every neighbouring span allowed: the rule left out.
Window anyNeighbour(int longest);

}  // namespace layout::grid
