// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "fields/fields.h"
#include "layout/inputs.h"
#include "layout/layout.h"

namespace layout {

// The design's number of contact wires is neither 1 nor 2, so no span has a limit.
struct WiresFailure {
    std::string text;  // Form1.Combo3 as it holds it
    friend bool operator==(const WiresFailure&, const WiresFailure&) = default;
};

using PieceSpans = std::variant<std::vector<PieceSpan>, InputFailure, WiresFailure>;

// The allowed span of each piece, in the order of haul.pieces: the recommended
// span of its radius (or of straight track) on the design the forms hold,
// exactly as the span table's row for it at the design's own wind speed,
// never above the limit of the design's contact wires, rounded down to the
// step; with the zigzags a1, a2 of the track profile that row selected.
// Fails with the number of contact wires first, then on the first piece whose
// span the table cannot compute (Reason::SpanNotComputable, the cell's text),
// then on the first whose allowed span rounds down to 0
// (Reason::StepAboveAllowedSpan), then with Reason::SectionBelowSpan. Reads the forms, so call it
// on their thread.
PieceSpans allowedSpans(const fields::Reader& forms, const Haul& haul);

struct HaulWithSpans {
    Haul haul;
    std::vector<PieceSpan> spans;  // allowedSpans of the haul
};

// readHaul and allowedSpans in the order the engineer reads the failures:
// the first failure of the Track list (its lines, then the number of contact
// wires and a piece whose span the table cannot compute), then of Zones,
// Fixed and the rules (their texts, then a step longer than an allowed span
// and a section shorter than the longest). Reads the forms, so call it on
// their thread; never throws.
std::variant<HaulWithSpans, InputFailure, WiresFailure> readHaulWithSpans(
    const fields::Reader& forms, const HaulTexts& texts);

}  // namespace layout
