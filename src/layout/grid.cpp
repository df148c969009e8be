// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/grid.h"

#include <algorithm>
#include <limits>

namespace layout::grid {

namespace {

// Turns a haul's lengths into whole grid steps counted from its start and tabulates what each
// position and span length permits. build marks the positions inside zones, lists the fixed
// supports and finds the longest span from each position, first by the pieces and then cut at the
// next fixed support. The window functions give, for each span length, the range of lengths its
// neighbour may have. Rounding takes the strict side: allowed spans go down, the shortest span
// goes up and zones widen outwards.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Flooring the negated value rounds up for either sign: 7 by 2 gives 4, and -7 by 2 gives -3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

std::int64_t stepsOf(Currency length, Currency step) { return length.raw() / step.raw(); }

std::int64_t lastOf(const Haul& haul) {
    return stepsOf(haul.pieces.back().end - haul.pieces.front().start, haul.rules.step);
}

int longestOf(const Haul& haul, const std::vector<PieceSpan>& spans) {
    // Starts at 1 so that the tables sized by it have a usable entry even when each allowed span
    // is under one step.
    std::int64_t longest = 1;
    for (const PieceSpan& span : spans)
        longest = std::max(longest, stepsOf(span.allowed, haul.rules.step));
    return static_cast<int>(longest);
}

// The longest span from each position that every piece it touches allows: the
// spans ending within piece k touch the pieces from the one the position
// starts into up to k, so the walk stops once the smallest allowed span so far
// cannot reach past piece k.
std::vector<std::int32_t> reachByPieces(const Haul& haul, const std::vector<PieceSpan>& spans,
                                        std::int64_t last) {
    const std::int64_t step = haul.rules.step.raw();
    const std::int64_t origin = haul.pieces.front().start.raw();
    const std::size_t pieces = haul.pieces.size();
    std::vector<std::int64_t> allowed(pieces);
    for (std::size_t k = 0; k < pieces; ++k)
        allowed[k] = stepsOf(spans[k].allowed, haul.rules.step);

    std::vector<std::int32_t> reach(static_cast<std::size_t>(last) + 1, 0);
    // Positions rise, so this only moves forward; with p < last the final piece still ends after
    // the position, which stops the loop below in time.
    std::size_t first = 0;
    for (std::int64_t p = 0; p < last; ++p) {
        const std::int64_t at = origin + p * step;
        while (haul.pieces[first].end.raw() <= at) ++first;
        std::int64_t smallest = std::numeric_limits<std::int64_t>::max();
        std::int64_t longest = 0;
        for (std::size_t k = first; k < pieces; ++k) {
            smallest = std::min(smallest, allowed[k]);
            const std::int64_t beforeStart = haul.pieces[k].start.raw() - at;
            const std::int64_t toEnd = haul.pieces[k].end.raw() - at;
            const std::int64_t candidate = std::min(smallest, floorDiv(toEnd, step));
            // A candidate that does not pass piece k's start never touches that piece, so the
            // earlier result stands. With step 1, from 0 over pieces 0-40 (allowed 70) and 40-100
            // (allowed 50), the candidates 40 and 50 give a reach of 50; were the second piece to
            // allow 30, the reach would stay 40.
            if (candidate * step > beforeStart) longest = std::max(longest, candidate);
            if (smallest * step <= toEnd) break;
        }
        reach[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(longest);
    }
    return reach;
}

bool allowedNeighbours(std::int64_t s, std::int64_t t, Currency percent) {
    constexpr std::int64_t kHundredPercent = 100 * Currency::kScale;
    // Multiplied out so that no division rounds at the limit. At 25 percent, 60 and 80 fit, since
    // 20 is exactly a quarter of 80; 59 and 80 do not.
    return kHundredPercent * std::abs(s - t) <= percent.raw() * std::max(s, t);
}

}  // namespace

std::uint64_t states(const Haul& haul, const std::vector<PieceSpan>& spans) {
    // Positions times span lengths, each widened to 64 bits before the product.
    return static_cast<std::uint64_t>(lastOf(haul) + 1) *
           static_cast<std::uint64_t>(longestOf(haul, spans));
}

WidenedZone widened(const Haul& haul, const Zone& zone) {
    const std::int64_t step = haul.rules.step.raw();
    const std::int64_t origin = haul.pieces.front().start.raw();
    return {floorDiv(zone.start.raw() - origin, step), ceilDiv(zone.end.raw() - origin, step)};
}

Grid build(const Haul& haul, const std::vector<PieceSpan>& spans) {
    Grid grid;
    grid.last = lastOf(haul);
    grid.longest = longestOf(haul, spans);
    if (const auto& minSpan = haul.rules.minSpan) {
        const std::int64_t shortest = ceilDiv(minSpan->raw(), haul.rules.step.raw());
        // longest + 1 is a length no span reaches, so a minimum above all the allowed spans rules
        // out each of them and the value still fits the int.
        grid.shortest = static_cast<int>(std::clamp<std::int64_t>(shortest, 1, grid.longest + 1));
    }
    const auto size = static_cast<std::size_t>(grid.last) + 1;

    // Each zone opens at its first inner position and closes at its end: a
    // running count of open zones, whatever the zones' lengths and overlaps.
    std::vector<std::int32_t> opened(size + 1, 0);
    for (const Zone& zone : haul.zones) {
        const WidenedZone ends = widened(haul, zone);
        // The ends themselves stay free. A zone from 12 to 18 adds one at 13 and takes it off at
        // 18, forbidding 13 to 17; with ends less than two steps apart there is no inner position.
        if (ends.last - ends.first < 2) continue;
        ++opened[static_cast<std::size_t>(ends.first + 1)];
        --opened[static_cast<std::size_t>(ends.last)];
    }
    grid.forbidden.assign(size, 0);
    std::int32_t open = 0;
    for (std::size_t p = 0; p < size; ++p) {
        open += opened[p];
        grid.forbidden[p] = open > 0 ? 1 : 0;
    }

    for (const FixedSupport& fixed : haul.fixed)
        grid.fixed.push_back(stepsOf(fixed.place - haul.pieces.front().start, haul.rules.step));

    grid.reachByPieces = reachByPieces(haul, spans, grid.last);
    // No span passes a fixed support: each position reaches the next one at most.
    std::vector<bool> isFixed(size, false);
    for (std::int64_t p : grid.fixed) isFixed[static_cast<std::size_t>(p)] = true;
    grid.reach = grid.reachByPieces;
    std::int64_t nextFixed = grid.last;
    for (std::int64_t p = grid.last - 1; p >= 0; --p) {
        // Tests p + 1 rather than p, so a fixed position is cut by the next fixed one and not by
        // itself. With 40 fixed, position 30 reaches at most 10 steps.
        if (isFixed[static_cast<std::size_t>(p + 1)]) nextFixed = p + 1;
        auto& reach = grid.reach[static_cast<std::size_t>(p)];
        reach = static_cast<std::int32_t>(std::min<std::int64_t>(reach, nextFixed - p));
    }
    return grid;
}

Window differenceWindow(int longest, Currency percent, std::optional<int> bound) {
    Window window;
    const auto size = static_cast<std::size_t>(longest) + 1;
    window.low.assign(size, 1);
    window.high.assign(size, longest);
    // Both limits only rise with s, so they carry over from one length to the next. At 25 percent
    // with a longest span of 70, s = 40 admits 30 to 53, and s = 60 admits 45 to 70.
    std::int64_t low = 1;
    std::int64_t high = 1;
    for (std::int64_t s = 1; s <= longest; ++s) {
        while (!allowedNeighbours(s, low, percent)) ++low;
        high = std::max(high, s);
        while (high < longest && allowedNeighbours(s, high + 1, percent)) ++high;
        std::int64_t from = low;
        std::int64_t to = high;
        // The bound narrows copies, leaving the running limits to the percent rule alone.
        if (bound) {
            from = std::max<std::int64_t>(from, s - *bound);
            to = std::min<std::int64_t>(to, s + *bound);
        }
        window.low[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(from);
        window.high[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(to);
    }
    return window;
}

Window anyNeighbour(int longest) {
    const auto size = static_cast<std::size_t>(longest) + 1;
    return {std::vector<std::int32_t>(size, 1), std::vector<std::int32_t>(size, longest)};
}

}  // namespace layout::grid
