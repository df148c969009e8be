// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "layout/layout.h"

// What is built around the supports' places once the search has found them;
// none of it moves a support.
namespace layout {

// The layout of the supports at `places` (in order, the haul's start and end
// first and last): each support's piece (the one that begins there on a
// boundary), span, allowed span, zigzag, note and anchoring; the anchor
// sections; the summary. Never throws but std::bad_alloc.
Layout assemble(Haul haul, std::vector<PieceSpan> spans, const std::vector<Currency>& places);

// The allowed span of a span from `from` to `to`: the smallest allowed span of
// the pieces it shares more than a point with.
Currency allowedBetween(const Haul& haul, const std::vector<PieceSpan>& spans, Currency from,
                        Currency to);

// The anchor sections of supports at `places`, `boundary` marking those that
// must be a section's end (the first and last are always): the fewest sections
// of at most `maxSection`; of those, the one whose longest section is shortest;
// then the earliest boundaries. Each section of more than one span has its
// mid-point anchor at the inner support nearest its middle, the earlier on a
// tie. Expects every span not longer than `maxSection`.
std::vector<Section> anchorSections(const std::vector<Currency>& places,
                                    const std::vector<bool>& boundary, Currency maxSection);

// The supports that equal spans within each piece would need: each piece laid
// out alone with supports at its ends and the fewest equal spans its allowed
// span permits, ignoring zones, the grid and the difference rule.
std::size_t equalSpanSupports(const Haul& haul, const std::vector<PieceSpan>& spans);

}  // namespace layout
