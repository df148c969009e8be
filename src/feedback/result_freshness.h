// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "span/span.h"

// Whether each result of the calculation form still matches the data it was computed from.
namespace feedback {

enum class ResultState {
    None,     // empty: nothing computed, or emptied
    Current,  // as its button wrote it, from the data as they are now
    Stale,    // a field, option or earlier result it was computed from differs now
    Typed,    // the user typed over it
};

class ResultFreshness {
public:
    // A step reached its end: the results it wrote (its writes of texts) are current, and
    // what they were computed from is remembered as it stands now.
    void computed(span::Step step, const fields::Writes& writes, const fields::Reader& forms);

    // Writing the same text again changes nothing: a result is stale while one of its
    // sources differs from what it was at the computation, or was stale itself then.
    ResultState state(fields::ControlName result, const fields::Reader& forms) const;

    // The step that wrote the result last; none for a result never computed.
    std::optional<span::Step> stepOf(fields::ControlName result) const;

    // Whether any result is stale, so that a report would print it beside newer data.
    bool anyStale(const fields::Reader& forms) const;

private:
    struct Computation {
        span::Step step;
        std::string written;
        std::vector<std::pair<fields::ControlName, std::string>> texts;
        std::vector<std::pair<fields::ControlName, bool>> options;
    };

    bool sourcesChanged(const Computation& computation, const fields::Reader& forms) const;

    std::map<std::string, Computation, std::less<>> computations_;
};

}  // namespace feedback
