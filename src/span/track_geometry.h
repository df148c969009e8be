// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric/currency.h"

// The parts of the span formulas that depend only on the track's geometry and
// are the same with and without the messenger's influence.
namespace span {

// Straight track: s = b + r, where m = (a1 + a2)/2 rounded, b = bk доп − m − γк
// and r = (b² − a1²)^0,5 rounded.
numeric::Currency straightReach(numeric::Currency a1, numeric::Currency a2,
                                numeric::Currency allowedDeflection,
                                numeric::Currency supportDeflection);

// Curve: w = (bk доп − γк) + a1.
numeric::Currency curveReach(numeric::Currency a1, numeric::Currency allowedDeflection,
                             numeric::Currency supportDeflection);

// Curve: K2 = 2n·K1, n times 2 exactly, then the Currency product.
numeric::Currency doubledTension(numeric::Currency wires, numeric::Currency wireTension);

}  // namespace span
