#include "span/evaluation.h"

#include "span/captions.h"

namespace span {

namespace {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string fieldName(std::string_view control) {
    const FieldCaption* caption = findCaption(control);
    if (caption == nullptr) return "«" + std::string(control) + "»";
    return "«" + std::string(caption->caption) + "» (" + std::string(caption->place) + ")";
}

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
    if (isBlank(failure.text())) return "Поле " + fieldName(failure.subject()) + " не заполнено";
    return "Не число в поле " + fieldName(failure.subject()) + ": \"" + failure.text() + "\"";
}

}  // namespace span
