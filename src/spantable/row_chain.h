// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "fields/fields.h"
#include "numeric/currency.h"
#include "numeric/failure.h"
#include "span/sweep_design.h"
#include "spantable/cell.h"
#include "spantable/deflections.h"
#include "spantable/lists.h"
#include "spantable/track_profiles.h"

namespace spantable {

// The spans of one row, each a number's text or the reason why it is missing.
struct RowSpans {
    Cell withoutMessenger;
    Cell withMessenger;
    Cell clearance;
    Cell recommended;
    // The recommended span's value when it is a number.
    std::optional<numeric::Currency> recommendedValue;
};

// The design as both forms hold it, read once, which each row changes as the
// engineer would on the design-data form before pressing the calculation
// form's four buttons. Results pass from step to step as values: the forms pass
// them as texts, which CurrencyToText writes so that they read back exactly.
class RowChain {
public:
    // `bySpeed`: every row types its own wind speed and picks its row of
    // support deflections, so the design's are not read.
    RowChain(const fields::Reader& forms, bool bySpeed);

    // Selects the track profile, whose zigzags and bk доп then apply ("прямая"
    // leaves the radius "0"), and types the radius.
    void enterRadius(const Radius& radius);
    // Types the wind speed and picks its row of support deflections.
    void enterSpeed(const Speed& speed, const DeflectionChoice& deflections);
    // The four buttons in turn, each step taking what the earlier ones gave in
    // this row; a step fails on its own while the earlier ones keep their results.
    RowSpans pressTheFourButtons() const;
    // The zigzags a1 and a2 the row's track profile wrote, which its spans are computed with.
    numeric::Currency zigzag1() const noexcept { return read_.design.zigzag1; }
    numeric::Currency zigzag2() const noexcept { return read_.design.zigzag2; }

private:
    span::SweepDesign read_;
    ProfileValues straight_;
    ProfileValues curve_;
    // The ice loads and the check read no field that a row sets: one cell for every row.
    Cell clearance_;
    std::optional<numeric::Currency> clearanceValue_;
};

}  // namespace spantable
