// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fields/plausible_ranges.h"
#include "numeric/currency.h"

// The words of the marks beside the forms' fields while the engineer types.
namespace wording {

// A number outside its plausible range: "Вне правдоподобного диапазона: от 100 до 10000 м",
// "… больше 0 и не более 60 м/с", "… целое число от 1 до 2".
std::string implausibleText(const fields::PlausibleRange& range, std::string_view unit);

// An allowed deflection bk доп not above both zigzags a1 and a2, in metres.
std::string deflectionNotAboveZigzagText(numeric::Currency deflection, numeric::Currency zigzag1,
                                         numeric::Currency zigzag2);

// A catalogue tension left from the messenger picked under another suspension
// type (and, for Тв, another tmin row; empty when the row is not named).
std::string earlierPickTensionText(std::string_view suspension, std::string_view tminRow);

// A recommended span above the normative limit for one or two contact wires:
// "Пролет 80м больше нормы 70м при 1-ом к/пр".
std::string spanAboveLimitText(numeric::Currency recommended, std::int64_t limitMetres,
                               std::int64_t contactWires);

// A result computed before its data changed, and the button that computes it again.
std::string staleResultText(std::string_view button);

// A result field that holds what was typed into it rather than what was computed.
inline constexpr std::string_view kTypedResultText = "Значение введено вместо результата расчета";

}  // namespace wording
