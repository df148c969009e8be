// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/lists.h"

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace spantable {

namespace {

constexpr std::string_view kSeparators = " \t\r\n;";

std::vector<std::string_view> entries(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = text.find_first_not_of(kSeparators);
    while (at != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kSeparators, at);
        found.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        at = text.find_first_not_of(kSeparators, end);
    }
    return found;
}

std::optional<numeric::Currency> number(std::string_view entry) {
    try {
        return numeric::TextToCurrency(entry);
    } catch (const numeric::Failure&) {
        return std::nullopt;
    }
}

}  // namespace

Parsed<Radius> parseRadii(std::string_view text) {
    std::vector<Radius> radii;
    for (std::string_view entry : entries(text)) {
        if (entry == kStraightWord) {
            radii.push_back({.straight = true, .typed = std::string(entry), .value = {}});
        } else if (const std::optional<numeric::Currency> value = number(entry)) {
            radii.push_back({.straight = false, .typed = std::string(entry), .value = *value});
        } else {
            return ListError{ListName::Radii, std::string(entry)};
        }
    }
    if (radii.empty()) return ListError{ListName::Radii, {}};
    return radii;
}

Parsed<Speed> parseSpeeds(std::string_view text) {
    std::vector<Speed> speeds;
    for (std::string_view entry : entries(text)) {
        const std::optional<numeric::Currency> value = number(entry);
        if (!value) return ListError{ListName::Speeds, std::string(entry)};
        speeds.push_back({std::string(entry), *value});
    }
    return speeds;
}

}  // namespace spantable
