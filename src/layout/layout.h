// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "numeric/currency.h"

// The support layout of a haul: the track plan, the zones where no support may
// stand, the supports that must stand at a place and the rules go in; the
// supports, their spans, zigzags and anchor sections come out. Plain data:
// the window shows a Layout, the plan draws it, the case keeps the texts the
// Haul was read from. Places are metres from the haul's origin, exactly
// (numeric::Currency, four decimals).
namespace layout {

using numeric::Currency;

// One piece of the track plan, from `start` to `end`: straight track, or a
// curve of `radius` metres (`radiusText` as typed, which is what the span
// table's row for it types into "R кривой, м").
struct Piece {
    Currency start;
    Currency end;
    std::optional<Currency> radius;  // none: straight track
    std::string radiusText;
    std::size_t line = 0;  // of Layout.Track, from 1
};

// A stretch where no support may stand; a support may stand at its ends.
struct Zone {
    Currency start;
    Currency end;
    std::string name;      // may be empty
    std::size_t line = 0;  // of Layout.Zones, from 1
};

// A support that must stand at `place`; `anchor` when its name holds the word
// "анкерная" in any case.
struct FixedSupport {
    Currency place;
    std::string name;
    bool anchor = false;
    std::size_t line = 0;  // of Layout.Fixed, from 1
};

struct Rules {
    Currency step;  // every support a whole number of steps from the start
    // Two neighbouring spans differ by at most this share of the longer, in %.
    Currency maxDifferencePercent;
    std::optional<Currency> minSpan;
    Currency maxSection;  // an anchor section is not longer
};

// The haul as read from the layout window's fields.
struct Haul {
    std::vector<Piece> pieces;  // in order, without gap or overlap
    std::vector<Zone> zones;
    std::vector<FixedSupport> fixed;
    Rules rules;
};

// The allowed span of each piece, in the order of Haul::pieces, capped at the
// limit and rounded down to the step, and the zigzags its span was computed with.
struct PieceSpan {
    Currency allowed;
    Currency zigzag1;
    Currency zigzag2;
};

enum class Anchoring {
    None,
    Anchor,  // "анкерная": a section's boundary
    Middle,  // "средняя": a section's mid-point anchor
};

// One support, in order along the haul.
struct Support {
    Currency place;
    std::size_t piece = 0;  // the piece it belongs to (the one that begins there on a boundary)
    std::optional<Currency> span;     // to the next support; none on the last
    std::optional<Currency> allowed;  // the allowed span of the span to the next support
    Currency zigzag;
    Anchoring anchoring = Anchoring::None;
    bool fixed = false;
    std::string note;  // the fixed support's name and the names of zones ending here, ", " between
};

// An anchor section between two supports (indices into Layout::supports).
struct Section {
    std::size_t first = 0;
    std::size_t last = 0;
    std::optional<std::size_t> middle;  // the mid-point anchor; none for a section of one span
    Currency length;
};

struct Summary {
    std::size_t supports = 0;
    std::size_t spans = 0;
    std::size_t sections = 0;
    Currency meanSpan;  // the haul's length over the spans, rounded half to even to one decimal
    std::size_t equalSpanSupports = 0;  // supports that equal spans within each piece would need
};

struct Layout {
    Haul haul;
    std::vector<PieceSpan> pieceSpans;
    std::vector<Support> supports;
    std::vector<Section> sections;
    Summary summary;
};

}  // namespace layout
