#include <string>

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

// The texts of the preliminary calculation's results, each read once. This step needs
// every one of them before it converts anything.
struct PreliminaryTexts {
    std::string contactLoad;    // Form2.Text13
    std::string spanWithout;    // Form2.Text14
    std::string weightLoad;     // Form2.Text18
    std::string meanHeight;     // Form2.Text19
    std::string messengerLoad;  // Form2.Text17

    bool complete() const {
        return !contactLoad.empty() && !spanWithout.empty() && !weightLoad.empty() &&
               !meanHeight.empty() && !messengerLoad.empty();
    }
};

PreliminaryTexts readPreliminaryTexts(const fields::Reader& forms) {
    return {
        .contactLoad = forms.text(form2::kContactLoad),
        .spanWithout = forms.text(form2::kSpanWithout),
        .weightLoad = forms.text(form2::kWeightLoad),
        .meanHeight = forms.text(form2::kMeanHeight),
        .messengerLoad = forms.text(form2::kMessengerLoad),
    };
}

// In the order in which they are read.
struct Inputs {
    Currency radius;               // R
    Currency zigzag1;              // a1
    Currency zigzag2;              // a2, signed
    Currency allowedDeflection;    // bk доп
    Currency contactLoad;          // pk
    Currency messengerTension;     // T or To as entered
    Currency tensionInWind;        // Tв
    Currency messengerLoad;        // pн
    Currency insulatorHeight;      // hиз
    Currency messengerDeflection;  // γн
    Currency contactDeflection;    // γк
    Currency spanWithout;          // l
    Currency meanHeight;           // eср
    Currency wireTension;          // K1
    Currency wireWeight;           // gk
    Currency weightLoad;           // g
    Currency wires;                // n
};

Inputs readInputs(const fields::Reader& forms, const PreliminaryTexts& results) {
    // Braced initialisers run in order, so the first failing field is the first in the table.
    return {
        .radius = readCurrency(forms, form1::kRadius),
        .zigzag1 = readCurrency(forms, form1::kZigzag1),
        .zigzag2 = readCurrency(forms, form1::kZigzag2),
        .allowedDeflection = readCurrency(forms, form1::kAllowedDeflection),
        .contactLoad = currencyOf(results.contactLoad, form2::kContactLoad),
        .messengerTension = readCurrency(forms, form1::kMessengerTension),
        .tensionInWind = readCurrency(forms, form1::kTensionInWind),
        .messengerLoad = currencyOf(results.messengerLoad, form2::kMessengerLoad),
        .insulatorHeight = readCurrency(forms, form1::kInsulatorHeight),
        .messengerDeflection = readCurrency(forms, form1::kMessengerDeflection),
        .contactDeflection = readCurrency(forms, form1::kContactDeflection),
        .spanWithout = currencyOf(results.spanWithout, form2::kSpanWithout),
        .meanHeight = currencyOf(results.meanHeight, form2::kMeanHeight),
        .wireTension = readCurrency(forms, form1::kContactTension),
        .wireWeight = readCurrency(forms, form1::kContactWeight),
        .weightLoad = currencyOf(results.weightLoad, form2::kWeightLoad),
        .wires = readCurrency(forms, form1::kContactWires),
    };
}

// pe = (pk·T − pн·K − 8·K·T·d/l²) / (T + K + 10,6·eср·K·T/(n·gk·l²)) with
// d = hиз·pн/qн + γн − γк, in the order and with the roundings of the form's formula.
Currency equivalentLoad(const Inputs& in, Currency tension, double resultingLoad) {
    const Currency& T = tension;
    const double spanSquared = computing("l^2 (пролет без учета н/тр)",
                                         [&] { return Power(asDouble(in.spanWithout), 2); });
    const Currency d =
        computing("d = hиз·pн/qн + γн − γк (результирующая нагрузка на н/трос)", [&] {
            return DoubleToCurrency(
                       Divide(asDouble(in.insulatorHeight * in.messengerLoad), resultingLoad)) +
                   in.messengerDeflection - in.contactDeflection;
        });
    const Currency e = computing("8·K·T·d/l^2 (пролет без учета н/тр l)", [&] {
        return DoubleToCurrency(
            Divide(asDouble((((in.wires * 8) * in.wireTension) * T) * d), spanSquared));
    });
    const Currency numerator = computing("pk·T − pн·K − 8·K·T·d/l^2", [&] {
        return in.contactLoad * T - (in.messengerLoad * in.wires) * in.wireTension - e;
    });
    const Currency f =
        computing("10,6·eср·K·T/(n·gk·l^2) (вес контактных проводов, пролет l)", [&] {
            const double product = Multiply(
                Multiply(Multiply(Multiply(asDouble(in.meanHeight), 10.6), asDouble(in.wires)),
                         asDouble(in.wireTension)),
                asDouble(T));
            return DoubleToCurrency(
                Divide(product, Multiply(spanSquared, asDouble(in.wires * in.wireWeight))));
        });
    return computing("pe = N/(T + K + F) (эквивалентная нагрузка)", [&] {
        const Currency denominator = (T + in.wires * in.wireTension) + f;
        return DoubleToCurrency(Divide(asDouble(numerator), asDouble(denominator)));
    });
}

Currency spanWith(const Inputs& in, bool straight, Currency load) {
    const Currency k = computing("K = n·K1 (натяжение контактных проводов)",
                                 [&] { return in.wires * in.wireTension; });
    if (straight) {
        const Currency s =
            straightReach(in.zigzag1, in.zigzag2, in.allowedDeflection, in.contactDeflection);
        const double perLoad = computing("K/(pk − pe) (ветровая и эквивалентная нагрузки)", [&] {
            return Divide(asDouble(k), asDouble(in.contactLoad - load));
        });
        return computing("2×(s×K/(pk − pe))^0,5 (пролет с учетом н/тр)", [&] {
            return DoubleToCurrency(Multiply(2, SquareRoot(Multiply(asDouble(s), perLoad))));
        });
    }
    const Currency k2 = doubledTension(in.wires, in.wireTension);
    const Currency w = curveReach(in.zigzag1, in.allowedDeflection, in.contactDeflection);
    const Currency curvature = computing("K/R (радиус кривой)", [&] {
        return DoubleToCurrency(Divide(asDouble(k), asDouble(in.radius)));
    });
    const double perLoad = computing("K2/(pk − pe + K/R) (нагрузки и радиус кривой)", [&] {
        return Divide(asDouble(k2), asDouble((in.contactLoad - load) + curvature));
    });
    return computing("2×(w×K2/(pk − pe + K/R))^0,5 (пролет с учетом н/тр)", [&] {
        return DoubleToCurrency(Multiply(2, SquareRoot(Multiply(asDouble(w), perLoad))));
    });
}

}  // namespace

fields::Outcome withMessenger(const fields::Reader& forms) {
    const PreliminaryTexts results = readPreliminaryTexts(forms);
    if (!results.complete()) return {{}, "не установленны значения"};
    return reportingFailure(forms, [&]() -> fields::Outcome {
        const Inputs in = readInputs(forms, results);
        const bool semiCompensated = forms.selected(form1::kSemiCompensated);
        const bool straight = forms.selected(form1::kStraight);

        const auto resultingLoad = [&](double first, double second) {
            return computing("qн = (g^2 + pн^2)^0,5 (результирующая нагрузка на н/трос)",
                             [&] { return SquareRoot(Add(Power(first, 2), Power(second, 2))); });
        };
        const double g = asDouble(in.weightLoad);
        const double pn = asDouble(in.messengerLoad);
        const Currency resultingShown = computing("qн (результирующая нагрузка на н/трос)", [&] {
            return DoubleToCurrency(resultingLoad(g, pn));
        });
        const Currency tension = semiCompensated ? in.tensionInWind : in.messengerTension;
        // The unrounded resulting load, summed pн² first as the formula writes it.
        const Currency load = equivalentLoad(in, tension, resultingLoad(pn, g));
        const Currency span = spanWith(in, straight, load);

        return succeeded({
            fields::setText(form2::kSpanWithoutShown, results.spanWithout),
            fields::setText(form2::kResultingLoad, CurrencyToText(resultingShown)),
            fields::setText(form2::kEquivalentLoad, CurrencyToText(load)),
            fields::setText(form2::kSpanWith, CurrencyToText(span)),
        });
    });
}

}  // namespace span
