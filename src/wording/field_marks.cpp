// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/field_marks.h"

#include "numeric/conversions.h"

namespace wording {

std::string implausibleText(const fields::PlausibleRange& range, std::string_view unit) {
    std::string text = range.wholeNumber ? "целое число " : "";
    const std::string low(range.low.value);
    const std::string high(range.high.value);
    if (range.low.inclusive && range.high.inclusive)
        text += "от " + low + " до " + high;
    else
        text += (range.low.inclusive ? "не менее " : "больше ") + low + " и " +
                (range.high.inclusive ? "не более " : "меньше ") + high;
    if (!unit.empty()) text += " " + std::string(unit);
    return "Вне правдоподобного диапазона: " + text;
}

std::string deflectionNotAboveZigzagText(numeric::Currency deflection, numeric::Currency zigzag1,
                                         numeric::Currency zigzag2) {
    return "Допустимое отклонение не больше зигзага: bk доп = " +
           numeric::CurrencyToText(deflection) + ", a1 = " + numeric::CurrencyToText(zigzag1) +
           ", a2 = " + numeric::CurrencyToText(zigzag2) + " м";
}

}  // namespace wording
