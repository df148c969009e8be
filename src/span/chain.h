// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "span/design.h"

// The four steps of the span calculation on values, in the order of
// evaluation and with the roundings of the forms' formulas. Each throws
// numeric::Failure (an arithmetic failure naming the step) at the first
// operation without a result.
namespace span {

PreliminaryResults preliminary(const Design& design);
// Takes the preliminary results as given, so that a value typed over one is used as it stands.
WithMessengerResults withMessenger(const Design& design, const PreliminaryResults& preliminary);
IceResults iceLoads(const Design& design);
// L, the positive root of L² + A·L − B = 0.
Currency clearanceSpan(Currency a, Currency b);

// The span the recommendation names: the clearance span unless the span with the messenger
// is smaller.
Currency recommendedSpan(Currency withMessenger, Currency clearance);

// The four steps in turn, each taking what the one before gave.
ChainResults runChain(const Design& design);

}  // namespace span
