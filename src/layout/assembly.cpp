// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/assembly.h"

#include <algorithm>
#include <limits>

#include "layout/grid.h"

namespace layout {

namespace {

// Builds a full layout around support places that are already chosen. One walk over the places
// gives each support its piece, zigzag and spans; then notes are added and anchored fixed supports
// become boundaries. anchorSections splits each stretch between boundaries, its sections set the
// anchoring of the supports, and the summary is counted from the result. The places must ascend,
// number at least two and contain every fixed support's place exactly, since those are found by
// binary search and the mean divides by the number of spans.
constexpr std::string_view kNoteSeparator = ", ";

// For a >= 0 and b > 0 only, as truncation already rounds a negative quotient up. 130 by 60 gives
// 2 with a remainder, hence 3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

// value / divisor rounded half to even, for value >= 0 and divisor > 0.
std::int64_t dividedHalfEven(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    const std::int64_t twice = 2 * (value % divisor);
    // A tie goes to the even quotient: 25 by 10 stays 2, while 35 by 10 becomes 4.
    return twice > divisor || (twice == divisor && quotient % 2 != 0) ? quotient + 1 : quotient;
}

void addNote(std::string& note, std::string_view name) {
    if (name.empty()) return;
    if (!note.empty()) note += kNoteSeparator;
    note += name;
}

// The fewest sections from each support to `last` of at most `limit`, by
// taking each section as long as it may be.
std::vector<std::size_t> fewestSections(const std::vector<Currency>& places, std::size_t first,
                                        std::size_t last, Currency limit) {
    std::vector<std::size_t> fewest(last + 1, 0);
    // As j moves left, the farthest support within the limit can only move left too, so one pass
    // is enough. For places 0, 50, 100, 150 and limit 100, the supports at 100 and 50 need one
    // section and the one at 0 needs two. The limit must be no shorter than any span, or
    // `farthest` would sink to j itself and the count would be wrong.
    std::size_t farthest = last;
    for (std::size_t j = last; j-- > first;) {
        while (places[farthest] - places[j] > limit) --farthest;
        fewest[j] = 1 + fewest[farthest];
    }
    return fewest;
}

// The smallest limit of a section that keeps `count` sections from `first` to `last`.
Currency shortestLimit(const std::vector<Currency>& places, std::size_t first, std::size_t last,
                       std::size_t count, Currency maxSection) {
    std::int64_t longestSpan = 0;
    for (std::size_t i = first; i < last; ++i)
        longestSpan = std::max(longestSpan, (places[i + 1] - places[i]).raw());
    // A longer limit never needs more sections, so the limits that give `count` are the upper part
    // of the range and can be bisected. No section is shorter than a span it holds, hence the
    // lower end. Places 0, 60, 120, 180 with at most 150 need two sections, and the search settles
    // on 120.
    std::int64_t low = longestSpan, high = maxSection.raw();
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (fewestSections(places, first, last, Currency::fromRaw(middle))[first] == count)
            high = middle;
        else
            low = middle + 1;
    }
    return Currency::fromRaw(low);
}

std::optional<std::size_t> middleOf(const std::vector<Currency>& places, std::size_t first,
                                    std::size_t last) {
    // A section of one span has no inner support to carry a middle anchor.
    if (last - first < 2) return std::nullopt;
    // Twice the distance from the middle, to stay in whole ten-thousandths.
    const std::int64_t twiceMiddle = places[first].raw() + places[last].raw();
    std::size_t nearest = first + 1;
    for (std::size_t k = first + 2; k < last; ++k) {
        if (std::abs(2 * places[k].raw() - twiceMiddle) <
            std::abs(2 * places[nearest].raw() - twiceMiddle))
            nearest = k;
    }
    return nearest;
}

}  // namespace

Currency allowedBetween(const Haul& haul, const std::vector<PieceSpan>& spans, Currency from,
                        Currency to) {
    Currency allowed = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    // The pieces follow each other: the first that ends after `from`, then on.
    const auto first = std::ranges::upper_bound(haul.pieces, from, {}, &Piece::end);
    for (auto piece = first; piece != haul.pieces.end() && piece->start < to; ++piece)
        allowed =
            std::min(allowed, spans[static_cast<std::size_t>(piece - haul.pieces.begin())].allowed);
    return allowed;
}

std::vector<Section> anchorSections(const std::vector<Currency>& places,
                                    const std::vector<bool>& boundary, Currency maxSection) {
    std::vector<std::size_t> ends{0};
    for (std::size_t i = 1; i < places.size(); ++i)
        if (boundary[i] || i + 1 == places.size()) ends.push_back(i);

    // The fewest sections between two boundaries does not depend on the others,
    // so the longest section is shortest with the limit the hardest stretch needs.
    Currency limit;
    std::vector<std::size_t> counts;
    for (std::size_t e = 1; e < ends.size(); ++e) {
        const std::size_t count =
            fewestSections(places, ends[e - 1], ends[e], maxSection)[ends[e - 1]];
        counts.push_back(count);
        // The largest of the stretches' own limits suits them all: a stretch that could do with
        // less keeps its count under a longer limit up to maxSection.
        limit = std::max(limit, shortestLimit(places, ends[e - 1], ends[e], count, maxSection));
    }

    std::vector<Section> sections;
    for (std::size_t e = 1; e < ends.size(); ++e) {
        const std::vector<std::size_t> fewest = fewestSections(places, ends[e - 1], ends[e], limit);
        std::size_t at = ends[e - 1];
        // Each boundary the earliest support from which the rest still takes the fewest sections.
        while (at != ends[e]) {
            // For places 0, 50, 100, 150 and limit 100, fewest[0] is 2 and the support at 50
            // already leaves one section, so the first section ends there, not at 100. The
            // farthest support within the limit also passes this test, so the earliest one never
            // makes the section too long.
            std::size_t next = at + 1;
            while (fewest[next] + 1 > fewest[at]) ++next;
            sections.push_back({at, next, middleOf(places, at, next), places[next] - places[at]});
            at = next;
        }
    }
    return sections;
}

std::size_t equalSpanSupports(const Haul& haul, const std::vector<PieceSpan>& spans) {
    // Starts with the haul's first support; each piece then adds one support per span, its end
    // being shared with the next piece. Pieces of 130 and 100 with allowed spans of 60 and 50 give
    // 1 + 3 + 2 = 6.
    std::size_t supports = 1;
    for (std::size_t k = 0; k < haul.pieces.size(); ++k) {
        const Currency length = haul.pieces[k].end - haul.pieces[k].start;
        supports += static_cast<std::size_t>(ceilDiv(length.raw(), spans[k].allowed.raw()));
    }
    return supports;
}

Layout assemble(Haul haul, std::vector<PieceSpan> spans, const std::vector<Currency>& places) {
    Layout layout;
    std::vector<Support>& supports = layout.supports;
    supports.resize(places.size());

    std::size_t piece = 0;
    std::size_t inPiece = 0;  // the supports of the piece before this one
    for (std::size_t i = 0; i < places.size(); ++i) {
        Support& support = supports[i];
        support.place = places[i];
        const std::size_t before = piece;
        while (piece + 1 < haul.pieces.size() && haul.pieces[piece].end <= places[i]) ++piece;
        // The zigzag alternation starts afresh with each piece, so its first support takes
        // zigzag1.
        if (piece != before) inPiece = 0;
        support.piece = piece;
        support.zigzag = inPiece % 2 == 0 ? spans[piece].zigzag1 : spans[piece].zigzag2;
        ++inPiece;
        // The last support begins no span, so its span and allowed span stay unset.
        if (i + 1 < places.size()) {
            support.span = places[i + 1] - places[i];
            support.allowed = allowedBetween(haul, spans, places[i], places[i + 1]);
        }
    }

    std::vector<bool> boundary(places.size(), false);
    boundary.front() = boundary.back() = true;
    const auto indexOf = [&](Currency place) {
        return static_cast<std::size_t>(std::ranges::lower_bound(places, place) - places.begin());
    };
    for (const FixedSupport& fixed : haul.fixed) {
        const std::size_t i = indexOf(fixed.place);
        supports[i].fixed = true;
        addNote(supports[i].note, fixed.name);
        if (fixed.anchor) boundary[i] = true;
    }
    const Currency origin = haul.pieces.front().start;
    for (const Zone& zone : haul.zones) {
        const Currency end = origin + haul.rules.step * grid::widened(haul, zone).last;
        const std::size_t i = indexOf(end);
        // The widened end may fall between two supports or past the last one; the zone is noted
        // only where a support stands exactly there.
        if (i < places.size() && places[i] == end) addNote(supports[i].note, zone.name);
    }

    layout.sections = anchorSections(places, boundary, haul.rules.maxSection);
    for (const Section& section : layout.sections) {
        // Neighbouring sections share a support, which is set twice to the same value. A middle
        // lies strictly inside its section, so it never replaces an anchor.
        supports[section.first].anchoring = Anchoring::Anchor;
        supports[section.last].anchoring = Anchoring::Anchor;
        if (section.middle) supports[*section.middle].anchoring = Anchoring::Middle;
    }

    Summary& summary = layout.summary;
    summary.supports = supports.size();
    summary.spans = supports.size() - 1;
    summary.sections = layout.sections.size();
    const std::int64_t length = (places.back() - places.front()).raw();
    // To one decimal: a thousand ten-thousandths.
    constexpr std::int64_t kTenth = Currency::kScale / 10;
    // Dividing by spans and tenths at once rounds a single time: 100 m over 3 spans is 1,000,000 /
    // 3,000, rounded to 333 tenths, or 33.3.
    summary.meanSpan = Currency::fromRaw(
        dividedHalfEven(length, static_cast<std::int64_t>(summary.spans) * kTenth) * kTenth);
    summary.equalSpanSupports = equalSpanSupports(haul, spans);

    // Moved only now, because everything above still reads both.
    layout.haul = std::move(haul);
    layout.pieceSpans = std::move(spans);
    return layout;
}

}  // namespace layout
