#include "numeric/checked.h"
#include "span/evaluation.h"
#include "span/span.h"
#include "span/track_geometry.h"

namespace span {

namespace {

using numeric::Add;
using numeric::CurrencyToText;
using numeric::Divide;
using numeric::DoubleToCurrency;
using numeric::Multiply;
using numeric::Power;
using numeric::SquareRoot;

// In the order in which they are read.
struct Inputs {
    Currency dragContact;        // Cxк
    Currency windSpeed;          // V
    Currency contactHeight;      // dk
    Currency wireTension;        // K1
    Currency zigzag1;            // a1
    Currency zigzag2;            // a2, signed
    Currency allowedDeflection;  // bk доп
    Currency contactDeflection;  // γк
    Currency radius;             // R
    Currency wireWeight;         // gk
    Currency messengerWeight;    // gн
    Currency wires;              // n
    Currency messengerTension;   // T
    Currency structuralHeight;   // ho
    Currency dragMessenger;      // Cxн
    Currency messengerDiameter;  // dн
};

Inputs readInputs(const fields::Reader& forms) {
    // Braced initialisers run in order, so the first failing field is the first in the table.
    return {
        .dragContact = readCurrency(forms, form1::kContactDrag),
        .windSpeed = readCurrency(forms, form1::kWindSpeed),
        .contactHeight = readCurrency(forms, form1::kContactHeight),
        .wireTension = readCurrency(forms, form1::kContactTension),
        .zigzag1 = readCurrency(forms, form1::kZigzag1),
        .zigzag2 = readCurrency(forms, form1::kZigzag2),
        .allowedDeflection = readCurrency(forms, form1::kAllowedDeflection),
        .contactDeflection = readCurrency(forms, form1::kContactDeflection),
        .radius = readCurrency(forms, form1::kRadius),
        .wireWeight = readCurrency(forms, form1::kContactWeight),
        .messengerWeight = readCurrency(forms, form1::kMessengerWeight),
        .wires = readCurrency(forms, form1::kContactWires),
        .messengerTension = readCurrency(forms, form1::kMessengerTension),
        .structuralHeight = readCurrency(forms, form1::kStructuralHeight),
        .dragMessenger = readCurrency(forms, form1::kMessengerDrag),
        .messengerDiameter = readCurrency(forms, form1::kMessengerDiameter),
    };
}

// Velocity pressure B = Ve^2/16, kgf/m².
double velocityPressure(const Inputs& in, bool reducedWind) {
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
    return Multiply(Multiply(Multiply(pressure, asDouble(drag)), asDouble(diameter)),
                    Power(10, -3));
}

// The span without the messenger's influence, unrounded; uses the unrounded wind load.
double spanLength(const Inputs& in, bool straight, Currency tension, double contactLoad) {
    if (straight) {
        const Currency s =
            straightReach(in.zigzag1, in.zigzag2, in.allowedDeflection, in.contactDeflection);
        const double perLoad = computing("K/pk (ветровая нагрузка на к/пр)",
                                         [&] { return Divide(asDouble(tension), contactLoad); });
        return computing("l = 2×(K/pk×s)^0,5 (пролет без учета н/тр)",
                         [&] { return Multiply(2, SquareRoot(Multiply(perLoad, asDouble(s)))); });
    }
    const Currency k2 = doubledTension(in.wires, in.wireTension);
    const Currency w = curveReach(in.zigzag1, in.allowedDeflection, in.contactDeflection);
    const double curvature = computing(
        "K/R (радиус кривой)", [&] { return Divide(asDouble(tension), asDouble(in.radius)); });
    return computing("l = 2×(K2/(K/R + pk)×w)^0,5 (пролет без учета н/тр)", [&] {
        return Multiply(2, SquareRoot(Multiply(Divide(asDouble(k2), Add(curvature, contactLoad)),
                                               asDouble(w))));
    });
}

}  // namespace

fields::Outcome preliminary(const fields::Reader& forms) {
    return reportingFailure(forms, [&]() -> fields::Outcome {
        const Inputs in = readInputs(forms);
        const bool reducedWind = forms.selected(form1::kReducedWind);
        const bool straight = forms.selected(form1::kStraight);

        const Currency weightLoad =
            computing("g = gн + n·gk + n×0,1 (нагрузка от веса подвески)", [&] {
                return in.messengerWeight + in.wires * in.wireWeight +
                       DoubleToCurrency(Multiply(asDouble(in.wires), 0.1));
            });
        const double pressure = velocityPressure(in, reducedWind);
        const double contactLoad = computing("pk = Cx×B×dk×10^-3 (ветровая нагрузка на к/пр)", [&] {
            return windLoad(pressure, in.dragContact, in.contactHeight);
        });
        const Currency contactLoadShown = computing("pk (ветровая нагрузка на к/пр)",
                                                    [&] { return DoubleToCurrency(contactLoad); });
        const Currency messengerLoad =
            computing("pн = Cx×B×dн×10^-3 (ветровая нагрузка на н/трос)", [&] {
                return DoubleToCurrency(windLoad(pressure, in.dragMessenger, in.messengerDiameter));
            });
        const Currency tension = computing("K = n·K1 (натяжение контактных проводов)",
                                           [&] { return in.wires * in.wireTension; });

        const double span = spanLength(in, straight, tension, contactLoad);
        const Currency spanShown =
            computing("l (пролет без учета н/тр)", [&] { return DoubleToCurrency(span); });
        const Currency meanHeight = computing("eср = ho − 0,115×g×l^2/T (натяжение н/тр T)", [&] {
            return in.structuralHeight -
                   DoubleToCurrency(
                       Divide(Multiply(Multiply(asDouble(weightLoad), 0.115), Power(span, 2)),
                              asDouble(in.messengerTension)));
        });

        return succeeded({
            fields::setText(form2::kContactLoad, CurrencyToText(contactLoadShown)),
            fields::setText(form2::kSpanWithout, CurrencyToText(spanShown)),
            fields::setText(form2::kWeightLoad, CurrencyToText(weightLoad)),
            fields::setText(form2::kMeanHeight, CurrencyToText(meanHeight)),
            fields::setText(form2::kMessengerLoad, CurrencyToText(messengerLoad)),
            fields::setEnabled(form2::kWithMessengerButton, true),
        });
    });
}

}  // namespace span
