// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/lists.h"

#include "feedback/input_checks.h"
#include "fields/field_table.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace spantable {

namespace {

// Cuts the typed lists into entries, converts them to Currency and works out the marks their
// fields show. The entries are checked in typed order, and the first one refused replaces the
// whole result with a ListError. The marks come from the same parse, so a mark and a computation
// refuse a list for the same reason; only a radii text without entries is treated differently.
constexpr std::string_view kSeparators = " \t\r\n;";

// The pieces are views into `text` and hold only as long as its characters do. A run of separators
// gives no empty piece: "300;; 500" gives "300" and "500".
std::vector<std::string_view> entries(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = text.find_first_not_of(kSeparators);
    while (at != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kSeparators, at);
        found.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        // After the last entry `end` may be npos; a search started there finds nothing, which ends
        // the loop.
        at = text.find_first_not_of(kSeparators, end);
    }
    return found;
}

// The entry's value, or why it refuses the list.
std::variant<numeric::Currency, ListError> valueOf(std::string_view entry, ListName list) {
    numeric::Currency value;
    try {
        value = numeric::TextToCurrency(entry);
    } catch (const numeric::Failure& failure) {
        // The conversion throws for both faults, and only the failure itself tells them apart.
        return ListError{list, std::string(entry),
                         failure.outOfRange() ? ListFault::BeyondRange : ListFault::NotANumber};
    }
    if (value <= numeric::Currency())
        return ListError{list, std::string(entry), ListFault::NotAboveZero};
    return value;
}

// A refused list gets only its error, since no vector of entries exists to check for plausibility.
template <typename Entry>
ListMark markOf(const Parsed<Entry>& parsed) {
    ListMark mark;
    if (const auto* error = std::get_if<ListError>(&parsed)) {
        mark.refused = *error;
        return mark;
    }
    for (const Entry& entry : std::get<std::vector<Entry>>(parsed)) {
        std::string warning = warningOf(entry);
        if (warning.empty()) continue;
        // A later implausible entry overwrites this text, while `implausible` collects them all.
        mark.range = std::move(warning);
        mark.implausible.push_back(entry.typed);
    }
    return mark;
}

}  // namespace

Parsed<Radius> parseRadii(std::string_view text) {
    std::vector<Radius> radii;
    for (std::string_view entry : entries(text)) {
        // Tested before the conversion, which would refuse the word as no number.
        if (entry == kStraightWord) {
            radii.push_back({.straight = true, .typed = std::string(entry), .value = {}});
            continue;
        }
        const auto value = valueOf(entry, ListName::Radii);
        if (const auto* error = std::get_if<ListError>(&value)) return *error;
        radii.push_back({.straight = false,
                         .typed = std::string(entry),
                         .value = std::get<numeric::Currency>(value)});
    }
    // Also reached by a text of nothing but separators.
    if (radii.empty()) return ListError{ListName::Radii, {}};
    return radii;
}

Parsed<Speed> parseSpeeds(std::string_view text) {
    std::vector<Speed> speeds;
    for (std::string_view entry : entries(text)) {
        const auto value = valueOf(entry, ListName::Speeds);
        if (const auto* error = std::get_if<ListError>(&value)) return *error;
        speeds.push_back({std::string(entry), std::get<numeric::Currency>(value)});
    }
    return speeds;
}

std::string warningOf(const Radius& radius) {
    return radius.straight ? std::string()
                           : feedback::rangeWarning(fields::form1::kRadius, radius.value);
}

std::string warningOf(const Speed& speed) {
    return feedback::rangeWarning(fields::form1::kWindSpeed, speed.value);
}

ListMark radiiMark(std::string_view text) {
    // The parse would refuse a list without entries, but a field not yet filled in gets no mark.
    return entries(text).empty() ? ListMark{} : markOf(parseRadii(text));
}

ListMark speedsMark(std::string_view text) { return markOf(parseSpeeds(text)); }

}  // namespace spantable
