#include "span/evaluation.h"

#include "fields/captions.h"
#include "span/captions.h"

namespace span {

namespace {

// Every fractional power in these calculations is a square root, so a negative base is
// said the way the user knows it.
std::string wording(numeric::ArithmeticError error) {
    if (error == numeric::ArithmeticError::NegativeBase) return "отрицательное значение под корнем";
    return numeric::describe(error);
}

}  // namespace

Currency readCurrency(const fields::Reader& forms, std::string_view control) {
    return currencyOf(forms.text(control), control);
}

Currency currencyOf(std::string_view text, std::string_view control) {
    try {
        return numeric::TextToCurrency(text);
    } catch (const numeric::Failure& failure) {
        throw failure.inField(std::string(control));
    }
}

std::string failureText(const numeric::Failure& failure) {
    if (failure.kind() == numeric::FailureKind::Arithmetic) {
        return "Ошибка вычисления: " + wording(failure.error()) + " при вычислении " +
               failure.subject();
    }
    return fields::noNumberMessage(findCaption(failure.subject()), failure.subject(),
                                   failure.text());
}

}  // namespace span
