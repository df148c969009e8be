// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout/layout.h"
#include "numeric/conversions.h"

// Layouts built by hand for the plan's tests: what the engine would answer,
// written out, so that the plan is tested without it.
namespace hand_built {

inline layout::Currency metres(const char* text) { return numeric::TextToCurrency(text); }

struct PieceRow {
    const char* start;
    const char* end;
    const char* radius;  // nullptr: straight track
};

struct SectionRow {
    std::size_t first;
    std::size_t last;
    std::optional<std::size_t> middle;
};

// A layout of the supports at `places`, the zigzags 0,3 and -0,3 by turns;
// each section's ends anchor supports and its middle a mid-point anchor.
inline layout::Layout layoutOf(const std::vector<PieceRow>& pieces,
                               const std::vector<std::string>& places,
                               std::vector<layout::Zone> zones,
                               const std::vector<SectionRow>& sections,
                               const std::vector<std::size_t>& fixed = {}) {
    layout::Layout result;
    for (const PieceRow& row : pieces) {
        layout::Piece piece{metres(row.start), metres(row.end), std::nullopt, {}};
        if (row.radius != nullptr) {
            piece.radius = metres(row.radius);
            piece.radiusText = row.radius;
        }
        result.haul.pieces.push_back(piece);
    }
    result.haul.zones = std::move(zones);
    for (const std::string& place : places) {
        layout::Support support;
        support.place = metres(place.c_str());
        support.zigzag = metres(result.supports.size() % 2 == 0 ? "0,3" : "-0,3");
        if (!result.supports.empty()) {
            result.supports.back().span = support.place - result.supports.back().place;
            result.supports.back().allowed = metres("70");
        }
        result.supports.push_back(support);
    }
    for (std::size_t index : fixed) result.supports[index].fixed = true;
    for (const SectionRow& row : sections) {
        result.supports[row.first].anchoring = layout::Anchoring::Anchor;
        result.supports[row.last].anchoring = layout::Anchoring::Anchor;
        if (row.middle) result.supports[*row.middle].anchoring = layout::Anchoring::Middle;
        result.sections.push_back(
            {row.first, row.last, row.middle,
             result.supports[row.last].place - result.supports[row.first].place});
    }
    result.summary.supports = result.supports.size();
    result.summary.spans = result.supports.size() - 1;
    result.summary.sections = result.sections.size();
    return result;
}

inline std::vector<std::string> everyFifty(int from, int to) {
    std::vector<std::string> places;
    for (int place = from; place <= to; place += 50) places.push_back(std::to_string(place));
    return places;
}

// A haul of 1 km: straight, two pieces of R 850 that make one curve of 550 m,
// then R 600; supports every 50 m, a bridge at 410–450 (the support at 450 at
// its end), a crossing without a name at 702–748, a fixed support at 150, two
// anchor sections of 550 m and 450 m.
inline layout::Layout kilometre() {
    return layoutOf({{"0", "300", nullptr},
                     {"300", "600", "850"},
                     {"600", "850", "850"},
                     {"850", "1000", "600"}},
                    everyFifty(0, 1000),
                    {{metres("410"), metres("450"), "мост"}, {metres("702"), metres("748"), ""}},
                    {{0, 11, 5}, {11, 20, 15}}, {3});
}

}  // namespace hand_built
