// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/piece_spans.h"

#include <algorithm>
#include <map>
#include <optional>

#include "fields/field_table.h"
#include "numeric/conversions.h"
#include "spantable/limit.h"
#include "spantable/lists.h"
#include "spantable/row_chain.h"

namespace layout {

namespace {

// The span table's row for a piece: the straight track's, or its radius typed as entered.
spantable::Radius radiusOf(const Piece& piece) {
    if (!piece.radius)
        return {.straight = true, .typed = std::string(spantable::kStraightWord), .value = {}};
    return {.straight = false, .typed = piece.radiusText, .value = *piece.radius};
}

Currency roundedDown(Currency value, Currency step) {
    return Currency::fromRaw(value.raw() - value.raw() % step.raw());
}

// A piece's allowed span, or the failure of its row.
using PieceOutcome = std::variant<PieceSpan, InputFailure>;

PieceOutcome computeRow(spantable::RowChain& row, const Piece& piece, Currency limit,
                        Currency step) {
    row.enterRadius(radiusOf(piece));
    const spantable::RowSpans spans = row.pressTheFourButtons();
    if (!spans.recommendedValue)
        return InputFailure{Input::Track, piece.line, Reason::SpanNotComputable, spans.recommended};
    const Currency allowed = roundedDown(std::min(*spans.recommendedValue, limit), step);
    if (allowed <= Currency())
        return InputFailure{Input::Step, 0, Reason::StepAboveAllowedSpan,
                            numeric::CurrencyToText(std::min(*spans.recommendedValue, limit))};
    return PieceSpan{allowed, row.zigzag1(), row.zigzag2()};
}

}  // namespace

PieceSpans allowedSpans(const fields::Reader& forms, const Haul& haul) {
    const std::optional<Currency> limit = spantable::spanLimit(forms);
    if (!limit) return WiresFailure{forms.text(fields::form1::kContactWires)};

    spantable::RowChain row(forms, false);
    // A haul has few radii and many pieces: each radius is computed once.
    std::map<std::optional<Currency>, PieceOutcome> byRadius;
    std::vector<PieceSpan> spans;
    spans.reserve(haul.pieces.size());
    for (const Piece& piece : haul.pieces) {
        auto found = byRadius.find(piece.radius);
        if (found == byRadius.end())
            found = byRadius.emplace(piece.radius, computeRow(row, piece, *limit, haul.rules.step))
                        .first;
        if (const auto* failure = std::get_if<InputFailure>(&found->second)) {
            InputFailure onThisLine = *failure;
            if (onThisLine.input == Input::Track) onThisLine.line = piece.line;
            return onThisLine;
        }
        spans.push_back(std::get<PieceSpan>(found->second));
    }
    const Currency longest = std::ranges::max(spans, {}, &PieceSpan::allowed).allowed;
    if (haul.rules.maxSection < longest)
        return InputFailure{Input::MaxSection, 0, Reason::SectionBelowSpan,
                            numeric::CurrencyToText(longest)};
    return spans;
}

}  // namespace layout
