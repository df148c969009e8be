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
#include "wording/span_table.h"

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

// A piece's span capped at the limit, not yet rounded to the step, or the failure of its row.
using PieceOutcome = std::variant<PieceSpan, InputFailure>;

PieceOutcome computeRow(const fields::Reader& forms, spantable::RowChain& row, const Piece& piece,
                        Currency limit) {
    row.enterRadius(radiusOf(piece));
    const spantable::RowSpans spans = row.pressTheFourButtons();
    if (!spans.recommendedValue)
        return InputFailure{Input::Track, piece.line, Reason::SpanNotComputable,
                            wording::cellText(spans.recommended, forms)};
    return PieceSpan{std::min(*spans.recommendedValue, limit), row.zigzag1(), row.zigzag2()};
}

// The pieces' spans capped at the limit, or the number of contact wires, or
// the first piece whose span the table cannot compute.
PieceSpans cappedSpans(const fields::Reader& forms, const std::vector<Piece>& pieces) {
    const std::optional<Currency> limit = spantable::spanLimit(forms);
    if (!limit) return WiresFailure{forms.text(fields::form1::kContactWires)};

    spantable::RowChain row(forms, false);
    // A haul has few radii and many pieces: each radius is computed once.
    std::map<std::optional<Currency>, PieceOutcome> byRadius;
    std::vector<PieceSpan> spans;
    spans.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        auto found = byRadius.find(piece.radius);
        if (found == byRadius.end())
            found = byRadius.emplace(piece.radius, computeRow(forms, row, piece, *limit)).first;
        if (const auto* failure = std::get_if<InputFailure>(&found->second)) {
            InputFailure onThisLine = *failure;
            onThisLine.line = piece.line;
            return onThisLine;
        }
        spans.push_back(std::get<PieceSpan>(found->second));
    }
    return spans;
}

// The capped spans rounded down to the step, or the rule they break.
PieceSpans roundedToStep(std::vector<PieceSpan> spans, const Rules& rules) {
    for (PieceSpan& span : spans) {
        const Currency capped = span.allowed;
        span.allowed = roundedDown(capped, rules.step);
        if (span.allowed <= Currency())
            return InputFailure{Input::Step, 0, Reason::StepAboveAllowedSpan,
                                numeric::CurrencyToText(capped)};
    }
    const Currency longest = std::ranges::max(spans, {}, &PieceSpan::allowed).allowed;
    if (rules.maxSection < longest)
        return InputFailure{Input::MaxSection, 0, Reason::SectionBelowSpan,
                            numeric::CurrencyToText(longest)};
    return spans;
}

}  // namespace

PieceSpans allowedSpans(const fields::Reader& forms, const Haul& haul) {
    PieceSpans capped = cappedSpans(forms, haul.pieces);
    if (auto* spans = std::get_if<std::vector<PieceSpan>>(&capped))
        return roundedToStep(std::move(*spans), haul.rules);
    return capped;
}

std::variant<HaulWithSpans, InputFailure, WiresFailure> readHaulWithSpans(
    const fields::Reader& forms, const HaulTexts& texts) {
    std::variant<std::vector<Piece>, InputFailure> track = readTrack(texts);
    if (auto* failure = std::get_if<InputFailure>(&track)) return *failure;
    PieceSpans capped = cappedSpans(forms, std::get<std::vector<Piece>>(track));
    if (auto* failure = std::get_if<InputFailure>(&capped)) return *failure;
    if (auto* failure = std::get_if<WiresFailure>(&capped)) return *failure;
    std::variant<Haul, InputFailure> read = readHaul(texts);
    if (auto* failure = std::get_if<InputFailure>(&read)) return *failure;
    Haul& haul = std::get<Haul>(read);
    PieceSpans rounded =
        roundedToStep(std::move(std::get<std::vector<PieceSpan>>(capped)), haul.rules);
    if (auto* failure = std::get_if<InputFailure>(&rounded)) return *failure;
    return HaulWithSpans{std::move(haul), std::move(std::get<std::vector<PieceSpan>>(rounded))};
}

}  // namespace layout
