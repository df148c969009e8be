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

}  // namespace

Currency readCurrency(const fields::Reader& forms, std::string_view control) {
    const std::string text = forms.text(control);
    try {
        return numeric::TextToCurrency(text);
    } catch (const numeric::Failure& failure) {
        throw failure.inField(std::string(control));
    }
}

std::string failureText(const numeric::Failure& failure) {
    if (failure.kind() == numeric::FailureKind::Arithmetic) {
        return std::string("Ошибка вычисления: ") + numeric::describe(failure.error()) +
               " при вычислении " + failure.subject();
    }
    if (isBlank(failure.text())) return "Поле " + fieldName(failure.subject()) + " не заполнено";
    return "Не число в поле " + fieldName(failure.subject()) + ": \"" + failure.text() + "\"";
}

}  // namespace span
