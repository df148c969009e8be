// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/field_marks.h"

#include <array>

#include "numeric/conversions.h"

namespace wording {

namespace {

// A count of contact wires and the phrase that ends the sentence about the span limit for that
// count.
struct WiresWords {
    std::int64_t wires;
    std::string_view words;
};

// A count without a row here adds no phrase, and the sentence then ends after the limit.
constexpr std::array kWiresWords{
    WiresWords{1, "при 1-ом к/пр"},
    WiresWords{2, "при 2-х к/пр"},
};

}  // namespace

// The bounds are already text and go into the message as written, with no number formatting of
// their own.
std::string implausibleText(const fields::PlausibleRange& range, std::string_view unit) {
    std::string text = range.wholeNumber ? "целое число " : "";
    const std::string low(range.low.value);
    const std::string high(range.high.value);
    // The short form "от 100 до 10000" is used only when both ends belong to the range. If either
    // end is excluded, each gets its own words: 0 excluded and 60 included give "больше 0 и не
    // более 60".
    if (range.low.inclusive && range.high.inclusive)
        text += "от " + low + " до " + high;
    else
        text += (range.low.inclusive ? "не менее " : "больше ") + low + " и " +
                (range.high.inclusive ? "не более " : "меньше ") + high;
    if (!unit.empty()) text += " " + std::string(unit);
    return "Вне правдоподобного диапазона: " + text;
}

// The comparison is the caller's; this only words its result. Both zigzags are shown whichever one
// the deflection fails to exceed, and the unit is said once, after the last value.
std::string deflectionNotAboveZigzagText(numeric::Currency deflection, numeric::Currency zigzag1,
                                         numeric::Currency zigzag2) {
    return "Допустимое отклонение не больше зигзага: bk доп = " +
           numeric::CurrencyToText(deflection) + ", a1 = " + numeric::CurrencyToText(zigzag1) +
           ", a2 = " + numeric::CurrencyToText(zigzag2) + " м";
}

std::string earlierPickTensionText(std::string_view suspension, std::string_view tminRow) {
    std::string choice = "подвеска «" + std::string(suspension) + "»";
    // An empty row leaves out the whole tmin part with its comma, so the brackets hold the
    // suspension alone.
    if (!tminRow.empty()) choice += ", tmin «" + std::string(tminRow) + "»";
    return "Тяжение из каталога для прежнего выбора (" + choice +
           "); выберите несущий трос снова, и оно заполнится для нынешнего";
}

std::string spanAboveLimitText(numeric::Currency recommended, std::int64_t limitMetres,
                               std::int64_t contactWires) {
    std::string text = "Пролет " + numeric::CurrencyToText(recommended) + "м больше нормы " +
                       std::to_string(limitMetres) + "м";
    // Exact match on the count: 2 adds " при 2-х к/пр", while 0 or 3 matches no row and leaves the
    // text as it is.
    for (const WiresWords& words : kWiresWords) {
        if (words.wires == contactWires) text += " " + std::string(words.words);
    }
    return text;
}

// The button's caption goes between the guillemets as given, so it must match what the form shows
// for the user to find it.
std::string staleResultText(std::string_view button) {
    return "Результат не пересчитан после изменения данных: нажмите «" + std::string(button) +
           "» снова";
}

}  // namespace wording
