#include "span/evaluation.h"

#include "fields/captions.h"

namespace span {

namespace {

// Every fractional power in these calculations is a square root, so a negative base is
// said the way the user knows it.
std::string wording(numeric::ArithmeticError error) {
    if (error == numeric::ArithmeticError::NegativeBase) return "отрицательное значение под корнем";
    return numeric::describe(error);
}

}  // namespace

std::string failureText(const numeric::Failure& failure, const fields::Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Arithmetic) {
        return "Ошибка вычисления: " + wording(failure.error()) + " при вычислении " +
               failure.subject();
    }
    return fields::noNumberMessage(failure.subject(), failure.text(), forms);
}

}  // namespace span
