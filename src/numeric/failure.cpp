// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/failure.h"

#include <array>
#include <string_view>
#include <utility>

namespace numeric {
namespace {

// clang-format off
constexpr std::array<std::string_view, 6> kErrorNames = {
    "division by zero",                 // DivisionByZero
    "fractional power of a negative",   // NegativeBase
    "logarithm of a non-positive",      // NonPositiveLogarithm
    "overflow",                         // Overflow
    "invalid operation",                // InvalidOperation
    "beyond the four-decimal range",    // CurrencyRange
};
// clang-format on

std::string developerText(FailureKind kind, ArithmeticError error, const std::string& subject,
                          const std::string& text) {
    // The enumerator's value is the index into kErrorNames, so the table has to keep the order of
    // ArithmeticError and gain an entry with each new enumerator: DivisionByZero, the first, reads
    // entry 0.
    if (kind == FailureKind::Arithmetic)
        return std::string(kErrorNames[static_cast<std::size_t>(error)]) + " in " + subject;
    const char* what =
        error == ArithmeticError::CurrencyRange ? "number beyond the range" : "no number";
    // An empty subject drops the " in " part: the text abc gives no number "abc", and with the
    // field F it gives no number "abc" in F.
    return std::string(what) + " \"" + text + "\"" + (subject.empty() ? "" : " in " + subject);
}

}  // namespace

Failure::Failure(FailureKind kind, ArithmeticError error, std::string subject, std::string text)
    : kind_(kind), error_(error), subject_(std::move(subject)), text_(std::move(text)) {
    // Composed from the members, because the parameters have been moved from by now. Storing the
    // string lets what() stay noexcept and return a pointer that lives as long as the failure.
    what_ = developerText(kind_, error_, subject_, text_);
}

Failure Failure::conversion(std::string text, std::string field) {
    // The error is meaningless for a conversion; InvalidOperation is only a filler.
    return Failure(FailureKind::Conversion, ArithmeticError::InvalidOperation, std::move(field),
                   std::move(text));
}

Failure Failure::outOfRange(std::string text, std::string field) {
    // Conversion together with CurrencyRange is the pair the query outOfRange() looks for; an
    // arithmetic failure with the same error answers false there.
    return Failure(FailureKind::Conversion, ArithmeticError::CurrencyRange, std::move(field),
                   std::move(text));
}

Failure Failure::arithmetic(ArithmeticError error, std::string operation) {
    return Failure(FailureKind::Arithmetic, error, std::move(operation), {});
}

Failure Failure::inField(std::string field) const {
    if (kind_ != FailureKind::Conversion) return *this;
    // Goes through the constructor again so that what_ is composed with the new field; a field
    // named earlier is replaced.
    return Failure(kind_, error_, std::move(field), text_);
}

}  // namespace numeric
