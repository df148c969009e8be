// SPDX-License-Identifier: GPL-3.0-or-later
#include "span/track_geometry.h"

#include "numeric/checked.h"
#include "span/evaluation.h"

namespace span {

using numeric::Divide;
using numeric::DoubleToCurrency;
using numeric::Power;
using numeric::SquareRoot;
using numeric::Subtract;

// With a1 = 0,3, a2 = −0,3, bk доп = 0,5 and γк = 0: m = 0, b = 0,5, r = 0,4 and s = 0,9. Opposite
// zigzags of equal size cancel in m, but a1 still counts in r.
Currency straightReach(Currency a1, Currency a2, Currency allowedDeflection,
                       Currency supportDeflection) {
    const Currency m = computing("m = (a1 + a2)/2 (зигзаги)",
                                 [&] { return DoubleToCurrency(Divide(asDouble(a1 + a2), 2)); });
    const Currency b =
        computing("b = bk доп − m − γк", [&] { return allowedDeflection - m - supportDeflection; });
    // The root exists only while b is at least as large as a1 in magnitude; when they are equal r
    // is 0 and s equals b.
    const Currency r = computing("r = (b^2 − a1^2)^0,5, где b = bk доп − m − γк", [&] {
        return DoubleToCurrency(
            SquareRoot(Subtract(Power(asDouble(b), 2), Power(asDouble(a1), 2))));
    });
    return computing("s = b + r", [&] { return b + r; });
}

Currency curveReach(Currency a1, Currency allowedDeflection, Currency supportDeflection) {
    return computing("w = bk доп − γк + a1",
                     [&] { return (allowedDeflection - supportDeflection) + a1; });
}

// Two wires at 1000 each give 4000, twice the tension n·K1 that the curve formulas use in K/R.
Currency doubledTension(Currency wires, Currency wireTension) {
    return computing("K2 = 2n·K1", [&] { return (wires * 2) * wireTension; });
}

}  // namespace span
