// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/cells.h"

#include <cstdint>

#include "numeric/conversions.h"

namespace layout {

namespace {

// Writes a layout's places, tracks, anchoring and totals as display text. A place is split by
// floored division into whole pickets and the remaining metres, which are then padded; the two
// public picket forms differ only in the decimals they ask for. supportCells combines these texts
// into one row. The padding expects numbers with a decimal comma, or none when they are whole.
constexpr std::int64_t kPicketRaw = 100 * Currency::kScale;

constexpr std::string_view kStraight = "прямая";

// The floor of a / b for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Integer division truncates towards zero, so a negative quotient with a remainder is one too
    // high: -50 by 100 gives 0, and the floor is -1.
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The pickets, "+" and the metres with two digits before the comma and at
// least `decimals` after it.
std::string picketWith(Currency place, std::size_t decimals) {
    const std::int64_t pickets = floorDiv(place.raw(), kPicketRaw);
    // The floor keeps the metres from 0 up to below 100, even for a negative place: -50 is picket
    // -1 and 50 m.
    const Currency metres = Currency::fromRaw(place.raw() - pickets * kPicketRaw);
    std::string text = numeric::CurrencyToText(metres);
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        // With no comma and no decimals wanted, the subtraction in the loop below would wrap
        // around, so its test of `decimals` has to come first.
        comma = text.size();
        if (decimals > 0) text += ',';
    }
    while (decimals > 0 && text.size() - comma - 1 < decimals) text += '0';
    // Comes last because it shifts the comma. The place 1205 with two decimals goes from "5" to
    // "5,00" and then to "05,00".
    if (comma < 2) text.insert(0, 2 - comma, '0');
    return "ПК" + std::to_string(pickets) + "+" + text;
}

}  // namespace

std::string picketText(Currency place) { return picketWith(place, 2); }

std::string picketWord(Currency place) { return picketWith(place, 0); }

std::string trackText(const Piece& piece) {
    if (!piece.radius) return std::string(kStraight);
    return "R " + numeric::CurrencyToText(*piece.radius);
}

std::string_view anchoringText(Anchoring anchoring) {
    switch (anchoring) {
        case Anchoring::Anchor:
            return "анкерная";
        case Anchoring::Middle:
            return "средняя";
        case Anchoring::None:
            break;
    }
    return {};
}

std::vector<std::string> supportCells(const Layout& layout, std::size_t index) {
    const Support& support = layout.supports[index];
    // An unset value becomes an empty cell, so the row keeps its number of columns.
    const auto optionalText = [](const std::optional<Currency>& value) {
        return value ? numeric::CurrencyToText(*value) : std::string();
    };
    return {std::to_string(index + 1),
            picketText(support.place),
            numeric::CurrencyToText(support.place),
            optionalText(support.span),
            trackText(layout.haul.pieces[support.piece]),
            optionalText(support.allowed),
            numeric::CurrencyToText(support.zigzag),
            std::string(anchoringText(support.anchoring)),
            support.note};
}

std::string summaryText(const Summary& summary) {
    // The mean is kept to one decimal; the text shows that decimal even when it is 0.
    std::string mean = numeric::CurrencyToText(summary.meanSpan);
    if (mean.find(',') == std::string::npos) mean += ",0";
    return "опор " + std::to_string(summary.supports) + " (при равных пролетах по участкам — " +
           std::to_string(summary.equalSpanSupports) + "), пролетов " +
           std::to_string(summary.spans) + ", анкерных участков " +
           std::to_string(summary.sections) + ", средний пролет " + mean + " м";
}

}  // namespace layout
