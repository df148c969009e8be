// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/checked.h"
#include "span/chain.h"
#include "span/chain_steps.h"
#include "span/evaluation.h"

namespace span {

using numeric::Add;
using numeric::DoubleToCurrency;
using numeric::Multiply;
using numeric::Power;
using numeric::SquareRoot;

// Solves the quadratic by its root formula, rounding A²/4 to Currency before B is added and taking
// the square root in double. With A = 6 and B = 16: q = 9, the root of 25 is 5, and L = −3 + 5 =
// 2, which satisfies 4 + 12 − 16 = 0.
Currency clearanceSpan(Currency a, Currency b) {
    const Currency q = computing("A^2×0,25 (коэф A)", [&] {
        return DoubleToCurrency(Multiply(Power(asDouble(a), 2), 0.25));
    });
    const double root =
        computing("(A^2×0,25 + B)^0,5 (коэф A и B)", [&] { return SquareRoot(asDouble(q + b)); });
    return computing("L = −0,5×A + (A^2×0,25 + B)^0,5 (пролет по габариту)",
                     [&] { return DoubleToCurrency(Add(Multiply(asDouble(a), -0.5), root)); });
}

Currency recommendedSpan(Currency withMessenger, Currency clearance) {
    return withMessenger < clearance ? withMessenger : clearance;
}

ChainResults runChain(const Design& design) {
    ChainResults results;
    Currency straightReach;
    // Must run before the step with the messenger: on straight track this call fills
    // straightReach, which the next one reads without computing it again.
    results.preliminary = detail::preliminary(design, &straightReach);
    results.withMessenger = detail::withMessenger(design, results.preliminary, &straightReach);
    results.ice = iceLoads(design);
    results.clearanceSpan = clearanceSpan(results.ice.a, results.ice.b);
    results.recommended = recommendedSpan(results.withMessenger.spanWith, results.clearanceSpan);
    return results;
}

}  // namespace span
