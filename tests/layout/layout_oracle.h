// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exhaustive search for the support layout of small hauls, written from the
// rules alone: every layout of the fewest spans is enumerated and the best
// taken by the ranking, compared as the rules state it. Slow on purpose.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "layout/layout.h"

namespace layout_oracle {

using layout::Currency;

class Oracle {
public:
    Oracle(const layout::Haul& haul, const std::vector<layout::PieceSpan>& spans)
        : haul_(haul), spans_(spans) {
        const Currency start = haul.pieces.front().start;
        const Currency end = haul.pieces.back().end;
        for (Currency place = start; place <= end; place = place + haul.rules.step)
            places_.push_back(place);
    }

    const std::vector<Currency>& grid() const { return places_; }

    // Whether a support may stand at a place of the grid.
    bool mayStand(Currency place) const {
        for (const layout::Zone& zone : haul_.zones) {
            // The zone's ends widened outward to the grid.
            Currency low = places_.front();
            Currency high = places_.back();
            for (Currency p : places_) {
                if (p <= zone.start) low = p;
                if (p >= zone.end && p < high) high = p;
            }
            if (place > low && place < high) return false;
        }
        return true;
    }

    // Whether a span from a to b may be part of a layout, alone.
    bool spanAllowed(Currency a, Currency b) const {
        const Currency length = b - a;
        for (std::size_t k = 0; k < haul_.pieces.size(); ++k) {
            const layout::Piece& piece = haul_.pieces[k];
            if (piece.start < b && piece.end > a && length > spans_[k].allowed) return false;
        }
        if (haul_.rules.minSpan && length < *haul_.rules.minSpan) return false;
        for (const layout::FixedSupport& fixed : haul_.fixed)
            if (fixed.place > a && fixed.place < b) return false;
        return mayStand(b);
    }

    bool neighbours(Currency s, Currency t) const {
        const std::int64_t difference = std::llabs(s.raw() - t.raw());
        return 100 * Currency::kScale * difference <=
               haul_.rules.maxDifferencePercent.raw() * std::max(s.raw(), t.raw());
    }

    // The farthest place a valid layout from the start reaches, over every
    // (place, last span) a valid prefix gets to.
    Currency farthest() const {
        std::set<std::pair<std::size_t, std::int64_t>> seen;
        std::vector<std::pair<std::size_t, std::int64_t>> open{{0, -1}};
        std::size_t farthest = 0;
        while (!open.empty()) {
            const auto [at, last] = open.back();
            open.pop_back();
            farthest = std::max(farthest, at);
            for (std::size_t next = at + 1; next < places_.size(); ++next) {
                const Currency span = places_[next] - places_[at];
                if (!spanAllowed(places_[at], places_[next])) continue;
                if (last >= 0 && !neighbours(Currency::fromRaw(last), span)) continue;
                if (seen.insert({next, span.raw()}).second) open.push_back({next, span.raw()});
            }
        }
        return places_[farthest];
    }

    // The best layout, or none.
    std::optional<std::vector<Currency>> best() const {
        if (farthest() != places_.back()) return std::nullopt;
        for (std::size_t spans = 1;; ++spans) {
            std::vector<std::vector<Currency>> layouts;
            std::vector<Currency> chosen{places_.front()};
            enumerate(0, spans, chosen, layouts);
            if (layouts.empty()) continue;
            return *std::min_element(layouts.begin(), layouts.end(),
                                     [&](auto& a, auto& b) { return rank(a) < rank(b); });
        }
    }

    // The ranking after the count: the largest neighbouring difference, the sum
    // of their squares, then the places themselves.
    static std::tuple<std::int64_t, std::int64_t, std::vector<Currency>> rank(
        const std::vector<Currency>& places) {
        std::int64_t largest = 0, squares = 0;
        for (std::size_t i = 2; i < places.size(); ++i) {
            const std::int64_t d = std::llabs((places[i] - places[i - 1]).raw() -
                                              (places[i - 1] - places[i - 2]).raw());
            largest = std::max(largest, d);
            squares += d * d;
        }
        return {largest, squares, places};
    }

private:
    void enumerate(std::size_t at, std::size_t spansLeft, std::vector<Currency>& chosen,
                   std::vector<std::vector<Currency>>& layouts) const {
        if (spansLeft == 0) {
            if (at + 1 == places_.size()) layouts.push_back(chosen);
            return;
        }
        for (std::size_t next = at + 1; next < places_.size(); ++next) {
            if (!spanAllowed(places_[at], places_[next])) continue;
            const Currency span = places_[next] - places_[at];
            if (chosen.size() >= 2 && !neighbours(chosen.back() - chosen[chosen.size() - 2], span))
                continue;
            chosen.push_back(places_[next]);
            enumerate(next, spansLeft - 1, chosen, layouts);
            chosen.pop_back();
        }
    }

    const layout::Haul& haul_;
    const std::vector<layout::PieceSpan>& spans_;
    std::vector<Currency> places_;
};

}  // namespace layout_oracle
