// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "span/design.h"

// The first two steps of chain.h as runChain runs them. Both compute the straight track's
// reach s (track_geometry.h) from the same fields of the design: the preliminary step keeps
// it in `keptReach` when that is given, and the step with the messenger then takes it from
// there instead of computing it again. On a curve `keptReach` is neither set nor read.
namespace span::detail {

PreliminaryResults preliminary(const Design& design, Currency* keptReach);
WithMessengerResults withMessenger(const Design& design, const PreliminaryResults& preliminary,
                                   const Currency* keptReach);

}  // namespace span::detail
