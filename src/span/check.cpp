#include <string>

#include "numeric/checked.h"
#include "span/evaluation.h"
#include "span/span.h"

namespace span {

namespace {

using numeric::Add;
using numeric::CurrencyToText;
using numeric::DoubleToCurrency;
using numeric::Multiply;
using numeric::Power;
using numeric::SquareRoot;

// L, the positive root of L² + A·L − B = 0, from the coefficients as they stand in the fields.
Currency clearanceSpan(const fields::Reader& forms) {
    const Currency a = readCurrency(forms, form2::kCoefficientA);
    const Currency b = readCurrency(forms, form2::kCoefficientB);
    const Currency q = computing("A^2×0,25 (коэф A)", [&] {
        return DoubleToCurrency(Multiply(Power(asDouble(a), 2), 0.25));
    });
    const double root =
        computing("(A^2×0,25 + B)^0,5 (коэф A и B)", [&] { return SquareRoot(asDouble(q + b)); });
    return computing("L = −0,5×A + (A^2×0,25 + B)^0,5 (пролет по габариту)",
                     [&] { return DoubleToCurrency(Add(Multiply(asDouble(a), -0.5), root)); });
}

// Names the smaller span by its field's text; equal spans name the common value.
std::string recommendation(const std::string& withMessengerText, Currency withMessenger,
                           const std::string& clearanceText, Currency clearance) {
    const std::string& named = withMessenger < clearance ? withMessengerText : clearanceText;
    return "Выбрать " + named + "м но не более 75м при 2-х к/пр и 70м при 1-ом";
}

}  // namespace

fields::Outcome check(const fields::Reader& forms) {
    return reportingFailure(forms, [&]() -> fields::Outcome {
        const Currency clearance = clearanceSpan(forms);
        const std::string clearanceText = CurrencyToText(clearance);
        fields::Outcome outcome =
            succeeded({fields::setText(form2::kClearanceSpan, clearanceText)});
        try {
            const std::string withMessengerText = forms.text(form2::kSpanWith);
            const Currency withMessenger = currencyOf(withMessengerText, form2::kSpanWith);
            outcome.writes.push_back(fields::setText(
                form2::kRecommendation,
                recommendation(withMessengerText, withMessenger, clearanceText, clearance)));
        } catch (const numeric::Failure& failure) {
            outcome.message = failureText(failure, forms);
        }
        return outcome;
    });
}

}  // namespace span
