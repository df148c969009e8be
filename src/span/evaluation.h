// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "fields/reading.h"
#include "numeric/conversions.h"
#include "numeric/currency.h"
#include "numeric/failure.h"

// What the four calculations share: reading a field as Currency, naming the
// step in which an arithmetic failure happens, and handing a failure on as the
// outcome's notice.
namespace span {

using numeric::Currency;
namespace form1 = fields::form1;
namespace form2 = fields::form2;

inline double asDouble(Currency value) noexcept { return numeric::CurrencyToDouble(value); }

// 10^-3 of the formulas: the double that Power(10, -3) gives, bit for bit (a test shows it),
// without the call.
inline constexpr double kThousandth = 1e-3;

using fields::currencyOf;
using fields::readCurrency;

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

// Appends the write of a result's text, built in its place: a Write built first and moved
// there would copy its short strings once more.
inline void writeText(fields::Writes& writes, const fields::Field& field, std::string text) {
    fields::Write& write = writes.emplace_back();
    write.control = field.control;
    write.property = fields::Property::Text;
    write.value = std::move(text);
    write.field = &field;
}

// Runs a calculation; its first failure becomes an Outcome without writes.
template <typename Calculation>
fields::Outcome reportingFailure(Calculation&& calculation) {
    try {
        return calculation();
    } catch (const numeric::Failure& failure) {
        return {{}, failure};
    }
}

}  // namespace span
