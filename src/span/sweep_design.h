// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "numeric/failure.h"
#include "span/design.h"

namespace span {

// A design read once for a sweep that sets some of its fields itself (`given`,
// which are not read): the values of the fields that hold a number, the others
// left at zero, and for each step the first of its fields that holds none, in
// the order in which the step reads them, which is the failure its button
// reports before it computes anything. The results of earlier steps that a
// step reads are not among its fields here, and the check reads no other.
struct SweepDesign {
    Design design;
    std::optional<numeric::Failure> unreadableInPreliminary;
    std::optional<numeric::Failure> unreadableInWithMessenger;
    std::optional<numeric::Failure> unreadableInIceLoads;
};

SweepDesign readDesignForSweep(const fields::Reader& forms,
                               std::span<const fields::ControlName> given);

}  // namespace span
