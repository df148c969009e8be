// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/row_chain.h"

#include <algorithm>
#include <array>
#include <span>

#include "design/catalogues.h"
#include "fields/field_table.h"
#include "numeric/conversions.h"
#include "span/chain.h"

namespace spantable {

namespace {

namespace form1 = fields::form1;
using numeric::Currency;
using numeric::CurrencyToText;
using numeric::TextToCurrency;

// The fields every row sets: the radius and what the track profile writes.
constexpr std::array<fields::ControlName, 4> kRowFields{form1::kRadius, form1::kZigzag1,
                                                        form1::kAllowedDeflection, form1::kZigzag2};
// With a list of speeds, also the speed and its support deflections.
constexpr std::array<fields::ControlName, 7> kRowFieldsBySpeed{
    form1::kRadius,    form1::kZigzag1,           form1::kAllowedDeflection,  form1::kZigzag2,
    form1::kWindSpeed, form1::kContactDeflection, form1::kMessengerDeflection};

}  // namespace

// The fields named as given are not read and stay zero in `read_`, so enterRadius, and with
// `bySpeed` also enterSpeed, must run before pressTheFourButtons. The clearance span is computed
// here once, because it uses nothing that a row changes.
RowChain::RowChain(const fields::Reader& forms, bool bySpeed)
    : read_(span::readDesignForSweep(
          forms, bySpeed ? std::span<const fields::ControlName>(kRowFieldsBySpeed)
                         : std::span<const fields::ControlName>(kRowFields))),
      straight_(profileValues(false)),
      curve_(profileValues(true)) {
    // The unreadable field is zero in the design, so computing would give a number from a value
    // nobody entered. `clearanceValue_` stays empty, which later tells the rows that there is no
    // clearance span.
    if (const auto& failure = read_.unreadableInIceLoads) {
        clearance_ = *failure;
        return;
    }
    try {
        const span::IceResults ice = span::iceLoads(read_.design);
        clearanceValue_ = span::clearanceSpan(ice.a, ice.b);
        clearance_ = CurrencyToText(*clearanceValue_);
    } catch (const numeric::Failure& failure) {
        clearance_ = failure;
    }
}

// Every field that depends on the track is assigned for both kinds, so nothing of the preceding
// row remains: a straight row after a curve gets radius zero.
void RowChain::enterRadius(const Radius& radius) {
    span::Design& design = read_.design;
    const ProfileValues& profile = radius.straight ? straight_ : curve_;
    design.track = radius.straight ? span::Track::Straight : span::Track::Curve;
    design.zigzag1 = profile.zigzag1;
    design.allowedDeflection = profile.allowedDeflection;
    design.zigzag2 = profile.zigzag2;
    design.radius = radius.straight ? Currency() : radius.value;
}

// Leaves the radius and the track profile alone, so one enterRadius serves a whole run of speeds.
void RowChain::enterSpeed(const Speed& speed, const DeflectionChoice& deflections) {
    span::Design& design = read_.design;
    design.windSpeed = speed.value;
    // The catalogue row holds its deflections as texts, hence the conversion.
    design.contactDeflection = TextToCurrency(deflections.row->atContactWire);
    design.messengerDeflection = TextToCurrency(deflections.row->atMessenger);
}

// Changes nothing in the chain, so it can run again after each new radius or speed. A failure is
// caught step by step and becomes the cell of that step, so one missing span does not stop the
// row.
RowSpans RowChain::pressTheFourButtons() const {
    const span::Design& design = read_.design;
    RowSpans spans;
    spans.clearance = clearance_;

    std::optional<span::PreliminaryResults> preliminary;
    // A field that holds no number is reported before any arithmetic, as the step's button would
    // do.
    if (const auto& failure = read_.unreadableInPreliminary) {
        spans.withoutMessenger = *failure;
    } else {
        try {
            preliminary = span::preliminary(design);
            spans.withoutMessenger = CurrencyToText(preliminary->spanWithout);
        } catch (const numeric::Failure& failure) {
            spans.withoutMessenger = failure;
        }
    }
    // Without the preliminary results the step with the messenger has nothing to start from.
    if (!preliminary) {
        spans.withMessenger = spans.withoutMessenger;
        // The recommendation takes over the same reason, so three cells of the row name the one
        // failure while the clearance cell keeps its own content.
        spans.recommended = spans.withMessenger;
        return spans;
    }

    std::optional<Currency> withMessenger;
    if (const auto& failure = read_.unreadableInWithMessenger) {
        spans.withMessenger = *failure;
    } else {
        try {
            withMessenger = span::withMessenger(design, *preliminary).spanWith;
            spans.withMessenger = CurrencyToText(*withMessenger);
        } catch (const numeric::Failure& failure) {
            spans.withMessenger = failure;
        }
    }
    // A missing span with the messenger is reported ahead of a missing clearance span. In both
    // cases `recommendedValue` stays empty, so the row is not compared with the limit.
    if (!withMessenger) {
        spans.recommended = spans.withMessenger;
    } else if (!clearanceValue_) {
        spans.recommended = clearance_;
    } else {
        // As the check's recommendation: the span with the messenger when it is the smaller,
        // the span by the clearance otherwise.
        const bool withIsSmaller = *withMessenger < *clearanceValue_;
        // With 60 against a clearance span of 65 the result is 60; with 65 against 65 the
        // clearance span is taken. The finished cell is copied, so the text matches the column it
        // came from.
        spans.recommended = withIsSmaller ? spans.withMessenger : clearance_;
        spans.recommendedValue = withIsSmaller ? *withMessenger : *clearanceValue_;
    }
    return spans;
}

}  // namespace spantable
