// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/checked.h"
#include "span/chain.h"
#include "span/chain_steps.h"
#include "span/evaluation.h"
#include "span/track_geometry.h"

namespace span {

namespace {

using numeric::Add;
using numeric::Divide;
using numeric::DoubleToCurrency;
using numeric::Multiply;
using numeric::Power;
using numeric::SquareRoot;

// Velocity pressure B = Ve^2/16, kgf/m².
double velocityPressure(const Design& in) {
    const bool reducedWind = in.windCoefficient == WindCoefficient::BelowOne;
    // For V = 40 the reduced speed is 40 × (0,125 + 0,75) = 35. The formula keeps its division by
    // V, so a zero speed has no result in this branch, while the other branch accepts it.
    const double designSpeed = reducedWind
                                   ? computing("Ve = V×(5/V + 0,75) (скорость ветра при k<1)",
                                               [&] {
                                                   const double v = asDouble(in.windSpeed);
                                                   return Multiply(v, Add(Divide(5, v), 0.75));
                                               })
                                   : asDouble(in.windSpeed * 1);
    return computing("B = Ve^2/16 (ветровой напор)",
                     [&] { return Divide(Power(designSpeed, 2), 16); });
}

// Wind load Cx×B×d×10^-3 in the order written, unrounded.
double windLoad(double pressure, Currency drag, Currency diameter) {
    // The grouping is part of the result: regrouping floating-point products can change the last
    // bits, and a later rounding to Currency could then fall the other way. For a pressure of 25,
    // Cx 1,25 and a diameter of 12 the load is 0,375.
    return Multiply(Multiply(Multiply(pressure, asDouble(drag)), asDouble(diameter)), kThousandth);
}

// The span without the messenger's influence, unrounded; uses the unrounded wind load.
// On straight track the reach s is kept in `keptReach` when that is given.
double spanLength(const Design& in, Currency tension, double contactLoad, Currency* keptReach) {
    if (in.track == Track::Straight) {
        const Currency s =
            straightReach(in.zigzag1, in.zigzag2, in.allowedDeflection, in.contactDeflection);
        if (keptReach != nullptr) *keptReach = s;
        const double perLoad = computing("K/pk (ветровая нагрузка на к/пр)",
                                         [&] { return Divide(asDouble(tension), contactLoad); });
        // With K = 2000, pk = 0,5 and s = 0,9: 4000 × 0,9 = 3600, whose root is 60, so l = 120.
        return computing("l = 2×(K/pk×s)^0,5 (пролет без учета н/тр)",
                         [&] { return Multiply(2, SquareRoot(Multiply(perLoad, asDouble(s)))); });
    }
    // K2 already holds the factor 2 of the curve formula, so the 2 before the root is a separate
    // one. With K = 2000, R = 1000, pk = 0,5 and w = 1: 4000/2,5 = 1600, whose root is 40, so l =
    // 80.
    const Currency k2 = doubledTension(in.wires, in.contactTension);
    const Currency w = curveReach(in.zigzag1, in.allowedDeflection, in.contactDeflection);
    // K/R stays an unrounded double here, whereas the step with the messenger rounds it to
    // Currency. Sharing one helper between the two would change results.
    const double curvature = computing(
        "K/R (радиус кривой)", [&] { return Divide(asDouble(tension), asDouble(in.radius)); });
    return computing("l = 2×(K2/(K/R + pk)×w)^0,5 (пролет без учета н/тр)", [&] {
        return Multiply(2, SquareRoot(Multiply(Divide(asDouble(k2), Add(curvature, contactLoad)),
                                               asDouble(w))));
    });
}

}  // namespace

// Runs the step alone: the null pointer means that the reach is used for this span and then
// dropped.
PreliminaryResults preliminary(const Design& in) { return detail::preliminary(in, nullptr); }

PreliminaryResults detail::preliminary(const Design& in, Currency* keptReach) {
    // Only n×0,1 passes through double and is rounded before the sum. For gн = 0,6, n = 2 and gk =
    // 0,9 the load is 0,6 + 1,8 + 0,2 = 2,6.
    const Currency weightLoad = computing("g = gн + n·gk + n×0,1 (нагрузка от веса подвески)", [&] {
        return in.messengerWeight + in.wires * in.contactWeight +
               DoubleToCurrency(Multiply(asDouble(in.wires), 0.1));
    });
    // Both wind loads below start from this one unrounded pressure.
    const double pressure = velocityPressure(in);
    // Kept as a double for the span formula. The rounded copy made next is what the results carry
    // and what the step with the messenger later works from.
    const double contactLoad = computing("pk = Cx×B×dk×10^-3 (ветровая нагрузка на к/пр)", [&] {
        return windLoad(pressure, in.dragContact, in.contactHeight);
    });
    const Currency contactLoadShown =
        computing("pk (ветровая нагрузка на к/пр)", [&] { return DoubleToCurrency(contactLoad); });
    const Currency messengerLoad =
        computing("pн = Cx×B×dн×10^-3 (ветровая нагрузка на н/трос)", [&] {
            return DoubleToCurrency(windLoad(pressure, in.dragMessenger, in.messengerDiameter));
        });
    const Currency tension = computing("K = n·K1 (натяжение контактных проводов)",
                                       [&] { return in.wires * in.contactTension; });

    // The unrounded span also enters the mean height below, so replacing it there with spanShown
    // could change the last digit of eср.
    const double span = spanLength(in, tension, contactLoad, keptReach);
    const Currency spanShown =
        computing("l (пролет без учета н/тр)", [&] { return DoubleToCurrency(span); });
    // T here is messengerTension for either suspension; the choice of the tension in wind is made
    // only in the step with the messenger. With ho = 1,8, g = 2, l = 60 and T = 2000 the sag term
    // is 0,115 × 2 × 3600/2000 = 0,414 and eср = 1,386.
    const Currency meanHeight = computing("eср = ho − 0,115×g×l^2/T (натяжение н/тр T)", [&] {
        return in.structuralHeight -
               DoubleToCurrency(
                   Divide(Multiply(Multiply(asDouble(weightLoad), 0.115), Power(span, 2)),
                          asDouble(in.messengerTension)));
    });

    return {
        .contactLoad = contactLoadShown,
        .spanWithout = spanShown,
        .weightLoad = weightLoad,
        .meanHeight = meanHeight,
        .messengerLoad = messengerLoad,
    };
}

}  // namespace span
