#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "fields/fields.h"
#include "numeric/conversions.h"
#include "numeric/currency.h"
#include "numeric/failure.h"

// What the four calculations share: reading a field as Currency, naming the
// step in which an arithmetic failure happens, and turning a failure into the
// message the user sees.
namespace span {

using numeric::Currency;

inline double asDouble(Currency value) noexcept { return numeric::CurrencyToDouble(value); }

// The field's text as Currency. Throws Failure(Conversion) naming the control.
Currency readCurrency(const fields::Reader& forms, std::string_view control);
// The same for a text already read from the control.
Currency currencyOf(std::string_view text, std::string_view control);

// Runs one step of a formula. An arithmetic failure inside it is rethrown
// under `operation`, a short Russian description of the step.
template <typename Step>
auto computing(const char* operation, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const numeric::Failure& failure) {
        if (failure.kind() != numeric::FailureKind::Arithmetic) throw;
        throw numeric::Failure::arithmetic(failure.error(), operation);
    }
}

// The Russian message for the user: which field holds no number, by the
// caption beside it, or which step of the calculation failed and why.
std::string failureText(const numeric::Failure& failure);

// A calculation that reached its end: its writes and no message.
inline fields::Outcome succeeded(fields::Writes writes) {
    return {std::move(writes), std::nullopt};
}

// Runs a calculation; its first failure becomes an Outcome without writes.
template <typename Calculation>
fields::Outcome reportingFailure(Calculation&& calculation) {
    try {
        return calculation();
    } catch (const numeric::Failure& failure) {
        return {{}, failureText(failure)};
    }
}

}  // namespace span
