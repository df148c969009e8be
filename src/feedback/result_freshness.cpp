// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/result_freshness.h"

#include <algorithm>

namespace feedback {

void ResultFreshness::computed(span::Step step, const fields::Writes& writes,
                               const fields::Reader& forms) {
    for (const fields::Write& write : writes) {
        if (write.property != fields::Property::Text) continue;
        const span::Sources sources = span::sourcesOf(step, write.control);
        Computation computation{step, write.value, {}, {}};
        // The texts are copied as they stand at this call, so it must run before the user can
        // change a source. The names are kept as views and have to outlive the map.
        for (fields::ControlName field : sources.fields)
            computation.texts.emplace_back(field, forms.text(field));
        for (fields::ControlName option : sources.options)
            computation.options.emplace_back(option, forms.selected(option));
        // A repeated step replaces the earlier record, so the result is judged by its last
        // computation alone.
        computations_.insert_or_assign(write.control, std::move(computation));
    }
}

bool ResultFreshness::sourcesChanged(const Computation& computation,
                                     const fields::Reader& forms) const {
    // Texts are compared, not numbers: "1" changed to "1,0" counts as a change.
    const bool textChanged = std::ranges::any_of(computation.texts, [&](const auto& source) {
        return forms.text(source.first) != source.second;
    });
    const bool optionChanged = std::ranges::any_of(computation.options, [&](const auto& source) {
        return forms.selected(source.first) != source.second;
    });
    // An earlier result it was computed from that is stale itself makes it stale too.
    const bool earlierStale = std::ranges::any_of(computation.texts, [&](const auto& source) {
        // state calls back into sourcesChanged, so staleness travels down the chain of results; it
        // ends at inputs, which have no record, and needs sources that never form a circle.
        return computations_.contains(source.first) &&
               state(source.first, forms) == ResultState::Stale;
    });
    return textChanged || optionChanged || earlierStale;
}

ResultState ResultFreshness::state(fields::ControlName result, const fields::Reader& forms) const {
    const std::string text = forms.text(result);
    if (text.empty()) return ResultState::None;
    const auto computation = computations_.find(result);
    // Tested before the sources, so a typed-over result is not called stale; a text in a field no
    // step has written counts as typed too.
    if (computation == computations_.end() || computation->second.written != text)
        return ResultState::Typed;
    return sourcesChanged(computation->second, forms) ? ResultState::Stale : ResultState::Current;
}

std::optional<span::Step> ResultFreshness::stepOf(fields::ControlName result) const {
    const auto computation = computations_.find(result);
    if (computation == computations_.end()) return std::nullopt;
    return computation->second.step;
}

bool ResultFreshness::anyStale(const fields::Reader& forms) const {
    return std::ranges::any_of(computations_, [&](const auto& entry) {
        return state(entry.first, forms) == ResultState::Stale;
    });
}

}  // namespace feedback
