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
        .dragContact = readCurrency(forms, "Form1.Text15"),
        .windSpeed = readCurrency(forms, "Form1.V"),
        .contactHeight = readCurrency(forms, "Form1.Text1"),
        .wireTension = readCurrency(forms, "Form1.Text3"),
        .zigzag1 = readCurrency(forms, "Form1.Text11"),
        .zigzag2 = readCurrency(forms, "Form1.Text16"),
        .allowedDeflection = readCurrency(forms, "Form1.Text12"),
        .contactDeflection = readCurrency(forms, "Form1.Text9"),
        .radius = readCurrency(forms, "Form1.Text7"),
        .wireWeight = readCurrency(forms, "Form1.Text2"),
        .messengerWeight = readCurrency(forms, "Form1.Text5"),
        .wires = readCurrency(forms, "Form1.Combo3"),
        .messengerTension = readCurrency(forms, "Form1.Text6"),
        .structuralHeight = readCurrency(forms, "Form1.Combo4"),
        .dragMessenger = readCurrency(forms, "Form1.Text13"),
        .messengerDiameter = readCurrency(forms, "Form1.Text4"),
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
    return reportingFailure([&]() -> fields::Outcome {
        const Inputs in = readInputs(forms);
        const bool reducedWind = forms.selected("Form1.Option8");
        const bool straight = forms.selected("Form1.Option1");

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
            fields::setText("Form2.Text13", CurrencyToText(contactLoadShown)),
            fields::setText("Form2.Text14", CurrencyToText(spanShown)),
            fields::setText("Form2.Text18", CurrencyToText(weightLoad)),
            fields::setText("Form2.Text19", CurrencyToText(meanHeight)),
            fields::setText("Form2.Text17", CurrencyToText(messengerLoad)),
            fields::setEnabled("Form2.Command3", true),
        });
    });
}

}  // namespace span
