// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/checked.h"
#include "span/chain.h"
#include "span/evaluation.h"

namespace span {

namespace {

using numeric::Add;
using numeric::Divide;
using numeric::DoubleToCurrency;
using numeric::Multiply;
using numeric::Power;

// Ice on the messenger: 10^-3×((bг×2,826)×(dн + bг)), unrounded.
double messengerIce(const Design& in) {
    // With bг = 10 and dн = 14: 28,26 × 24 × 10^-3 = 0,67824. The diameters are added as Currency,
    // the rest is multiplied in double.
    return computing("10^-3×bг×2,826×(dн + bг) (гололед на н/тр)", [&] {
        return Multiply(kThousandth, Multiply(Multiply(asDouble(in.iceWall), 2.826),
                                              asDouble(in.messengerDiameter + in.iceWall)));
    });
}

// Ice on one contact wire: half the wall on the mean diameter of the section, unrounded.
double contactIce(const Design& in) {
    // With bг = 10 and a section of 12 by 12: the wall is 5, the mean diameter 12, and the load 5
    // × 2,826 × 17 × 10^-3 = 0,24021.
    return computing("10^-3×(bг×0,5)×2,826×(bг×0,5 + dk) (гололед на к/пр)", [&] {
        const double wall = Multiply(asDouble(in.iceWall), 0.5);
        const double meanDiameter = Divide(asDouble(in.contactHeight + in.contactWidth), 2);
        return Multiply(kThousandth, Multiply(Multiply(wall, 2.826), Add(wall, meanDiameter)));
    });
}

}  // namespace

IceResults iceLoads(const Design& in) {
    const Currency& c = in.dropperDistance;
    const Currency& n = in.wires;
    const Currency& K = in.contactTension;
    const Currency& T = in.messengerTension;

    // Both loads stay unrounded doubles because their sum and the divisor of Q are built from
    // them. The rounded copies below go only into the results, so the shown total can differ in
    // its last digit from the sum of the shown parts.
    const double onMessenger = messengerIce(in);
    const double onContact = contactIce(in);
    const double total = computing("Gн + Gk (полная нагрузка от гололеда)",
                                   [&] { return Add(onMessenger, onContact); });
    const Currency messengerShown =
        computing("gн (гололед на н/тр)", [&] { return DoubleToCurrency(onMessenger); });
    const Currency contactShown =
        computing("gk (гололед на к/пр)", [&] { return DoubleToCurrency(onContact); });
    const Currency totalShown =
        computing("g (полная нагрузка от гололеда)", [&] { return DoubleToCurrency(total); });

    // The product stays in Currency until the division by T. For c = 10, n = 2, K = 1000 and T =
    // 2000 it is 80000, so A = 40.
    const Currency a = computing("A = 4·c·n·K/T (натяжение н/тр T)", [&] {
        return DoubleToCurrency(Divide(asDouble(((c * 4) * n) * K), asDouble(T)));
    });
    // Divides by the unrounded total. A zero bг makes both ice loads zero and with them this
    // divisor. For T = 2000, n·K = 2000, a rise of 0,5 and a total of 2, Q = 16000/2 = 8000.
    const double q = computing("8·(T + n·K)·h1доп/(Gн + Gk) (полная нагрузка от гололеда)", [&] {
        return Divide(asDouble(((T + n * K) * 8) * in.allowedRise), total);
    });
    // Unlike A, the product here is formed in double, starting from c². With the values used for A
    // the first term is 4 × 100 × 2 × 1000/2000 = 400, and Q = 8000 gives B = 8400.
    const Currency b = computing("B = 4·c^2·n·K/T + Q (натяжение н/тр T)", [&] {
        const double perTension =
            Divide(Multiply(asDouble(K), Multiply(asDouble(n), Multiply(4, Power(asDouble(c), 2)))),
                   asDouble(T));
        return DoubleToCurrency(Add(perTension, q));
    });

    return {
        .messengerIce = messengerShown,
        .contactIce = contactShown,
        .totalIce = totalShown,
        .a = a,
        .b = b,
    };
}

}  // namespace span
