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

// pe = (pk·T − pн·K − 8·K·T·d/l²) / (T + K + 10,6·eср·K·T/(n·gk·l²)) with
// d = hиз·pн/qн + γн − γк, in the order and with the roundings of the form's formula.
Currency equivalentLoad(const Design& in, const PreliminaryResults& pre, Currency tension,
                        double resultingLoad) {
    // T is the tension the caller chose by the suspension, not necessarily in.messengerTension.
    const Currency& T = tension;
    const double spanSquared = computing("l^2 (пролет без учета н/тр)",
                                         [&] { return Power(asDouble(pre.spanWithout), 2); });
    // The product hиз·pн is a Currency and the quotient is rounded before the deflections are
    // applied, but the divisor is the unrounded qн. With hиз = 0,5, pн = 0,3, qн = 3 and equal
    // deflections, d = 0,15/3 = 0,05.
    const Currency d =
        computing("d = hиз·pн/qн + γн − γк (результирующая нагрузка на н/трос)", [&] {
            return DoubleToCurrency(
                       Divide(asDouble(in.insulatorHeight * pre.messengerLoad), resultingLoad)) +
                   in.messengerDeflection - in.contactDeflection;
        });
    // With n = 2, K1 = 1000, T = 2000, d = 0,05 and l = 60 this is 1600000/3600, about 444,44. A
    // zero span leaves no divisor, which is why the label points at l.
    const Currency e = computing("8·K·T·d/l^2 (пролет без учета н/тр l)", [&] {
        return DoubleToCurrency(
            Divide(asDouble((((in.wires * 8) * in.contactTension) * T) * d), spanSquared));
    });
    // This can be negative. With pk = 0,5, pн = 0,3 and the values above it is 1000 − 600 −
    // 444,44, about −44,44. Over a positive denominator pe is then negative too, pk − pe exceeds
    // pk, and the span comes out shorter.
    const Currency numerator = computing("pk·T − pн·K − 8·K·T·d/l^2", [&] {
        return pre.contactLoad * T - (pre.messengerLoad * in.wires) * in.contactTension - e;
    });
    // Computed in double from left to right and rounded once at the end; only n·gk is a Currency
    // product. The divisor is zero when the span, the number of wires or their weight is zero.
    const Currency f =
        computing("10,6·eср·K·T/(n·gk·l^2) (вес контактных проводов, пролет l)", [&] {
            const double product = Multiply(
                Multiply(Multiply(Multiply(asDouble(pre.meanHeight), 10.6), asDouble(in.wires)),
                         asDouble(in.contactTension)),
                asDouble(T));
            return DoubleToCurrency(
                Divide(product, Multiply(spanSquared, asDouble(in.wires * in.contactWeight))));
        });
    return computing("pe = N/(T + K + F) (эквивалентная нагрузка)", [&] {
        const Currency denominator = (T + in.wires * in.contactTension) + f;
        return DoubleToCurrency(Divide(asDouble(numerator), asDouble(denominator)));
    });
}

// Repeats the preliminary span formula with pk replaced by pk − pe. The contact load is the
// rounded one from the preliminary results, so even with pe = 0 the last digit may differ from the
// span without the messenger.
Currency spanWith(const Design& in, Currency contactLoad, Currency load,
                  const Currency* keptReach) {
    const Currency k = computing("K = n·K1 (натяжение контактных проводов)",
                                 [&] { return in.wires * in.contactTension; });
    if (in.track == Track::Straight) {
        // A kept reach is valid only if it came from the same zigzags and deflections; without one
        // it is computed from the design here.
        const Currency s =
            keptReach != nullptr
                ? *keptReach
                : straightReach(in.zigzag1, in.zigzag2, in.allowedDeflection, in.contactDeflection);
        // pk has to be greater than pe: equal loads make the divisor zero, and a larger pe turns
        // the quotient negative, which for a positive reach puts a negative value under the root.
        // With K = 2000, pk − pe = 0,5 and s = 0,9 the span is 120.
        const double perLoad = computing("K/(pk − pe) (ветровая и эквивалентная нагрузки)", [&] {
            return Divide(asDouble(k), asDouble(contactLoad - load));
        });
        return computing("2×(s×K/(pk − pe))^0,5 (пролет с учетом н/тр)", [&] {
            return DoubleToCurrency(Multiply(2, SquareRoot(Multiply(asDouble(s), perLoad))));
        });
    }
    const Currency k2 = doubledTension(in.wires, in.contactTension);
    const Currency w = curveReach(in.zigzag1, in.allowedDeflection, in.contactDeflection);
    // Rounded to Currency before it joins the load difference, unlike in the preliminary step, so
    // the divisor below is an exact Currency sum.
    const Currency curvature = computing("K/R (радиус кривой)", [&] {
        return DoubleToCurrency(Divide(asDouble(k), asDouble(in.radius)));
    });
    const double perLoad = computing("K2/(pk − pe + K/R) (нагрузки и радиус кривой)", [&] {
        return Divide(asDouble(k2), asDouble((contactLoad - load) + curvature));
    });
    return computing("2×(w×K2/(pk − pe + K/R))^0,5 (пролет с учетом н/тр)", [&] {
        return DoubleToCurrency(Multiply(2, SquareRoot(Multiply(asDouble(w), perLoad))));
    });
}

}  // namespace

WithMessengerResults withMessenger(const Design& in, const PreliminaryResults& pre) {
    return detail::withMessenger(in, pre, nullptr);
}

WithMessengerResults detail::withMessenger(const Design& in, const PreliminaryResults& pre,
                                           const Currency* keptReach) {
    constexpr const char* kResultingLoad =
        "qн = (g^2 + pн^2)^0,5 (результирующая нагрузка на н/трос)";
    const double g = asDouble(pre.weightLoad);
    const double pn = asDouble(pre.messengerLoad);
    // Set from inside the lambda below, which returns only the rounded value. The unrounded one
    // has to outlive it because equivalentLoad divides by it.
    double resultingLoad = 0;
    const Currency resultingShown = computing("qн (результирующая нагрузка на н/трос)", [&] {
        resultingLoad =
            computing(kResultingLoad, [&] { return SquareRoot(Add(Power(g, 2), Power(pn, 2))); });
        return DoubleToCurrency(resultingLoad);
    });
    // The tension in wind replaces T only on a semi-compensated suspension, and only the
    // equivalent load uses this choice: spanWith works from the tension of the contact wires.
    const Currency tension =
        in.suspension == Suspension::SemiCompensated ? in.tensionInWind : in.messengerTension;
    // The unrounded resulting load, which the formula sums pн² first: the very same double, as a
    // sum of two doubles does not depend on their order, so it is not computed again.
    const Currency load = equivalentLoad(in, pre, tension, resultingLoad);
    // The equivalent load has to be known before spanWith runs, since it is subtracted from the
    // contact load there.
    return {
        .resultingLoad = resultingShown,
        .equivalentLoad = load,
        .spanWith = spanWith(in, pre.contactLoad, load, keptReach),
    };
}

}  // namespace span
