// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/search.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "layout/assembly.h"
#include "layout/grid.h"

namespace layout {

namespace {

using grid::Grid;
using grid::Window;

// A state is a support at position p that the span s arrives at. The search
// keeps a value per state in rows by the span's start, p − s: the states that
// leave one position sit side by side, which is what the backward passes read.
constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max() / 2;
constexpr std::uint64_t kNoSum = std::numeric_limits<std::uint64_t>::max();

// The most states the search keeps: some 12 bytes each.
constexpr std::uint64_t kStateLimit = 40'000'000;

class Ticker {
public:
    Ticker(const SearchControl& control, std::int64_t last) : control_(control), last_(last) {}

    void plan(int passes) { passes_ = passes; }
    void passDone() { ++done_; }
    // False once the search is to stop; reports the share done now and then.
    bool at(std::int64_t position, bool backward) {
        if ((position & 4095) != 0) return true;
        if (control_.progress) {
            const double within =
                last_ == 0 ? 0.0
                           : static_cast<double>(backward ? last_ - position : position) /
                                 static_cast<double>(last_);
            control_.progress(std::min(1.0, (done_ + within) / passes_));
        }
        return !cancelled();
    }
    bool cancelled() const {
        return control_.cancel && control_.cancel->load(std::memory_order_relaxed);
    }

private:
    const SearchControl& control_;
    std::int64_t last_;
    int passes_ = 1;
    int done_ = 0;
};

// out[t] = the least of values[s] over s in window t, for t from `from` to `to`;
// both ends of the windows grow with t, so one sweep with a queue of candidates does.
void windowMinima(const std::int32_t* values, int longest, const Window& window, int from, int to,
                  std::int32_t* out, std::int32_t* queue) {
    int head = 0, tail = 0;
    int next = 1;
    for (int t = from; t <= to; ++t) {
        const int high = std::min(window.high[static_cast<std::size_t>(t)], longest);
        for (; next <= high; ++next) {
            while (tail > head && values[queue[tail - 1]] >= values[next]) --tail;
            queue[tail++] = next;
        }
        const int low = window.low[static_cast<std::size_t>(t)];
        while (tail > head && queue[head] < low) ++head;
        out[t] = tail > head ? values[queue[head]] : kNone;
    }
}

struct Reach {
    std::int32_t count = kNone;  // the fewest spans to the end, kNone when it is not reached
    std::int64_t farthest = 0;   // the farthest position a valid layout from the start reaches
};

// A bit per state, in rows by the span's start.
class StateBits {
public:
    StateBits(std::int64_t last, int longest)
        : longest_(longest), bits_((static_cast<std::size_t>(last) + 1) * longest / 64 + 1) {}
    void set(std::int64_t from, int span) {
        const std::size_t i = index(from, span);
        bits_[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    bool test(std::int64_t from, int span) const {
        const std::size_t i = index(from, span);
        return (bits_[i / 64] >> (i % 64)) & 1U;
    }

private:
    std::size_t index(std::int64_t from, int span) const {
        return static_cast<std::size_t>(from) * longest_ + static_cast<std::size_t>(span - 1);
    }
    std::size_t longest_;
    std::vector<std::uint64_t> bits_;
};

class Search {
public:
    Search(const Grid& grid, Ticker& ticker) : grid_(grid), ticker_(ticker) {}

    // The fewest spans from the start to each state, forward, keeping only the
    // last `longest` positions' rows. With `toEnd` (the fewest spans from each
    // state to the end) marks in `onBest` the states on a layout of `best` spans.
    std::optional<Reach> forward(const Window& window, int shortest,
                                 const std::vector<std::int32_t>* toEnd = nullptr,
                                 std::int32_t best = kNone, StateBits* onBest = nullptr) {
        const int longest = grid_.longest;
        const std::size_t width = static_cast<std::size_t>(longest) + 1;
        // A power of two of rows, so that a position's row is a mask away.
        const std::size_t rows = std::bit_ceil(width);
        std::vector<std::int32_t> ring(rows * width, kNone);
        std::vector<std::int32_t> least(width), queue(width);
        Reach reach;
        for (std::int64_t p = 0; p <= grid_.last; ++p) {
            if (!ticker_.at(p, false)) return std::nullopt;
            std::int32_t* row = &ring[(static_cast<std::size_t>(p) & (rows - 1)) * width];
            // Nothing arrives at a position inside a zone; what was written there is dropped.
            const bool arrived = p == 0 || (!grid_.forbidden[static_cast<std::size_t>(p)] &&
                                            *std::min_element(row + 1, row + width) < kNone);
            if (arrived) {
                reach.farthest = p;
                if (p == grid_.last) {
                    reach.count = *std::min_element(row + 1, row + width);
                    break;
                }
                const int from = shortest;
                const int to = grid_.reach[static_cast<std::size_t>(p)];
                if (from <= to) {
                    if (p == 0)
                        std::fill(least.begin() + from, least.begin() + to + 1, 0);
                    else
                        windowMinima(row, longest, window, from, to, least.data(), queue.data());
                    for (int t = from; t <= to; ++t) {
                        const std::size_t q = static_cast<std::size_t>(p + t) & (rows - 1);
                        ring[q * width + static_cast<std::size_t>(t)] =
                            std::min(least[t] + 1, kNone);
                    }
                    if (onBest) {
                        for (int t = from; t <= to; ++t) {
                            if (least[t] < kNone && least[t] + 1 + (*toEnd)[at(p, t)] == best &&
                                !grid_.forbidden[static_cast<std::size_t>(p + t)])
                                onBest->set(p, t);
                        }
                    }
                }
            }
            std::fill(row, row + width, kNone);
        }
        ticker_.passDone();
        return reach;
    }

    // The fewest spans from each state to the end, in `toEnd` (rows by the
    // span's start); answers the fewest from the start.
    std::optional<std::int32_t> backward(const Window& window, int shortest,
                                         std::vector<std::int32_t>& toEnd) {
        const int longest = grid_.longest;
        toEnd.assign((static_cast<std::size_t>(grid_.last) + 1) * longest, kNone);
        std::vector<std::int32_t> leaving(longest + 1, kNone), least(longest + 1),
            queue(longest + 1);
        std::int32_t fromStart = kNone;
        for (std::int64_t p = grid_.last; p >= 0; --p) {
            if (!ticker_.at(p, true)) return std::nullopt;
            const int arriving = static_cast<int>(std::min<std::int64_t>(longest, p));
            if (p == grid_.last) {
                for (int s = shortest; s <= arriving; ++s) toEnd[at(p - s, s)] = 0;
                continue;
            }
            if (!leavingRow(p, shortest, toEnd, leaving)) continue;
            if (p == 0) {
                fromStart = *std::min_element(leaving.begin() + 1, leaving.end()) + 1;
                break;
            }
            windowMinima(leaving.data(), longest, window, shortest, arriving, least.data(),
                         queue.data());
            for (int s = shortest; s <= arriving; ++s)
                if (least[s] < kNone) toEnd[at(p - s, s)] = least[s] + 1;
        }
        ticker_.passDone();
        return fromStart;
    }

    // The least sum of squared neighbouring differences from each state on a
    // layout of the fewest spans to the end, over the states `onBest` marks;
    // answers the least from the start.
    std::optional<std::uint64_t> squares(const Window& window, int shortest, std::int32_t best,
                                         const std::vector<std::int32_t>& toEnd,
                                         const StateBits& onBest,
                                         std::vector<std::uint64_t>& sums) {
        const int longest = grid_.longest;
        sums.assign(toEnd.size(), kNoSum);
        for (std::int64_t p = grid_.last; p > 0; --p) {
            if (!ticker_.at(p, true)) return std::nullopt;
            const int arriving = static_cast<int>(std::min<std::int64_t>(longest, p));
            for (int s = shortest; s <= arriving; ++s) {
                if (!onBest.test(p - s, s)) continue;
                std::uint64_t least = 0;
                if (p != grid_.last) {
                    least = kNoSum;
                    const std::int32_t spansAfter = toEnd[at(p - s, s)] - 1;
                    forEachNext(p, s, window, shortest, spansAfter, toEnd, [&](int t) {
                        least = std::min(least, squared(s - t) + sums[at(p, t)]);
                        return false;
                    });
                }
                sums[at(p - s, s)] = least;
            }
        }
        std::uint64_t fromStart = kNoSum;
        forEachFirst(shortest, best, toEnd, [&](int t) {
            fromStart = std::min(fromStart, sums[at(0, t)]);
            return false;
        });
        ticker_.passDone();
        return fromStart;
    }

    // The earliest layout of `best` spans and `sum`: from the start, each next
    // support the nearest that keeps both.
    std::vector<std::int64_t> earliest(const Window& window, int shortest, std::int32_t best,
                                       std::uint64_t sum, const std::vector<std::int32_t>& toEnd,
                                       const std::vector<std::uint64_t>& sums) const {
        std::vector<std::int64_t> places{0};
        int span = 0;
        forEachFirst(shortest, best, toEnd, [&](int t) {
            if (sums[at(0, t)] != sum) return false;
            span = t;
            return true;
        });
        std::int64_t p = 0;
        while (true) {
            p += span;
            places.push_back(p);
            if (p == grid_.last) break;
            const int s = span;
            const std::uint64_t target = sums[at(p - s, s)];
            forEachNext(p, s, window, shortest, toEnd[at(p - s, s)] - 1, toEnd, [&](int t) {
                if (squared(s - t) + sums[at(p, t)] != target) return false;
                span = t;
                return true;
            });
        }
        return places;
    }

private:
    static std::uint64_t squared(int d) {
        return static_cast<std::uint64_t>(d) * static_cast<std::uint64_t>(d);
    }

    std::size_t at(std::int64_t from, int span) const {
        return static_cast<std::size_t>(from) * static_cast<std::size_t>(grid_.longest) +
               static_cast<std::size_t>(span - 1);
    }

    bool valid(std::int64_t from, int span, int shortest) const {
        return span >= shortest && span <= grid_.reach[static_cast<std::size_t>(from)] &&
               !grid_.forbidden[static_cast<std::size_t>(from + span)];
    }

    // The values of the states leaving p (kNone where a span may not leave);
    // false when none has one.
    bool leavingRow(std::int64_t p, int shortest, const std::vector<std::int32_t>& toEnd,
                    std::vector<std::int32_t>& leaving) const {
        bool any = false;
        for (int t = 1; t <= grid_.longest; ++t) {
            const std::int32_t value = valid(p, t, shortest) ? toEnd[at(p, t)] : kNone;
            leaving[t] = value;
            any = any || value < kNone;
        }
        return any;
    }

    // Calls `visit` with each span t, shortest first, that may follow the
    // span s arriving at p on a layout with `spansAfter` more spans, until it answers true.
    template <typename Visit>
    void forEachNext(std::int64_t p, int s, const Window& window, int shortest,
                     std::int32_t spansAfter, const std::vector<std::int32_t>& toEnd,
                     Visit visit) const {
        const int from = std::max(window.low[static_cast<std::size_t>(s)], shortest);
        const int to = std::min(window.high[static_cast<std::size_t>(s)],
                                grid_.reach[static_cast<std::size_t>(p)]);
        for (int t = from; t <= to; ++t) {
            if (grid_.forbidden[static_cast<std::size_t>(p + t)]) continue;
            if (toEnd[at(p, t)] == spansAfter && visit(t)) return;
        }
    }

    // The same for the first span of a layout of `best` spans.
    template <typename Visit>
    void forEachFirst(int shortest, std::int32_t best, const std::vector<std::int32_t>& toEnd,
                      Visit visit) const {
        for (int t = shortest; t <= grid_.reach[0]; ++t) {
            if (grid_.forbidden[static_cast<std::size_t>(t)]) continue;
            if (toEnd[at(0, t)] == best - 1 && visit(t)) return;
        }
    }

    const Grid& grid_;
    Ticker& ticker_;
};

// The largest difference in steps that the difference rule lets two neighbours have.
int widestDifference(const Window& window, int longest) {
    int widest = 0;
    for (int s = 1; s <= longest; ++s) {
        widest = std::max(widest, s - window.low[static_cast<std::size_t>(s)]);
        widest = std::max(widest, window.high[static_cast<std::size_t>(s)] - s);
    }
    return widest;
}

// What stops the layouts that reach `farthest` and no farther, found by
// leaving rules out: where leaving both the difference rule and the minimum
// span out reaches no farther, a zone stops them.
std::optional<NoLayout> obstacle(const Haul& haul, const Grid& grid, Search& search,
                                 std::int64_t farthest) {
    const std::optional<Reach> withoutDifference =
        search.forward(grid::anyNeighbour(grid.longest), grid.shortest);
    if (!withoutDifference) return std::nullopt;
    const std::optional<Reach> withoutEither = search.forward(grid::anyNeighbour(grid.longest), 1);
    if (!withoutEither) return std::nullopt;

    const Currency step = haul.rules.step;
    NoLayout none;
    none.reached = haul.pieces.front().start + step * farthest;
    none.allowed = step * grid.reachByPieces[static_cast<std::size_t>(farthest)];
    if (withoutEither->farthest == farthest) {
        // The next position lies inside a zone; zones overlapping it carry the stretch on, and
        // the one that carries it farthest is named. By their first positions, each zone once.
        std::vector<std::pair<grid::WidenedZone, std::size_t>> zones;
        for (std::size_t z = 0; z < haul.zones.size(); ++z)
            zones.push_back({grid::widened(haul, haul.zones[z]), z});
        std::ranges::stable_sort(zones, {}, [](const auto& zone) { return zone.first.first; });
        std::int64_t covered = farthest + 1;
        for (const auto& [ends, z] : zones) {
            if (ends.first >= covered) break;
            if (ends.last > covered) {
                covered = ends.last;
                none.zone = z;
            }
        }
        none.obstacle = Obstacle::Zone;
        return none;
    }
    none.obstacle =
        withoutDifference->farthest == farthest ? Obstacle::MinSpan : Obstacle::Difference;
    // A fixed support within the longest span from there, which the rule keeps out of reach.
    for (std::size_t f = 0; f < grid.fixed.size(); ++f) {
        const std::int64_t at = grid.fixed[f];
        if (at > farthest &&
            at - farthest <= grid.reachByPieces[static_cast<std::size_t>(farthest)] &&
            (!none.fixed || at < grid.fixed[*none.fixed]))
            none.fixed = f;
    }
    return none;
}

}  // namespace

Places searchPlaces(const Haul& haul, const std::vector<PieceSpan>& spans,
                    const SearchControl& control) {
    const std::uint64_t states = grid::states(haul, spans);
    if (states > kStateLimit) return TooLarge{states, kStateLimit};
    const Grid grid = grid::build(haul, spans);
    Ticker ticker(control, grid.last);
    Search search(grid, ticker);

    const Window rule = grid::differenceWindow(grid.longest, haul.rules.maxDifferencePercent);
    const int widest = widestDifference(rule, grid.longest);
    // The passes: the fewest spans, the bisection of the largest difference, then
    // the fewest spans to the end, the states on the best layouts and the sums of squares.
    ticker.plan(1 + std::bit_width(static_cast<unsigned>(widest)) + 3);

    const std::optional<Reach> fewest = search.forward(rule, grid.shortest);
    if (!fewest) return Cancelled{};
    if (fewest->count >= kNone) {
        std::optional<NoLayout> none = obstacle(haul, grid, search, fewest->farthest);
        if (!none) return Cancelled{};
        return *none;
    }

    // The smallest bound on the difference that keeps the fewest spans.
    int low = 0, high = widest;
    while (low < high) {
        const int middle = (low + high) / 2;
        const std::optional<Reach> bounded = search.forward(
            grid::differenceWindow(grid.longest, haul.rules.maxDifferencePercent, middle),
            grid.shortest);
        if (!bounded) return Cancelled{};
        if (bounded->count == fewest->count)
            high = middle;
        else
            low = middle + 1;
    }
    const Window window =
        grid::differenceWindow(grid.longest, haul.rules.maxDifferencePercent, low);

    std::vector<std::int32_t> toEnd;
    const std::optional<std::int32_t> best = search.backward(window, grid.shortest, toEnd);
    if (!best) return Cancelled{};
    StateBits onBest(grid.last, grid.longest);
    if (!search.forward(window, grid.shortest, &toEnd, *best, &onBest)) return Cancelled{};
    std::vector<std::uint64_t> sums;
    const std::optional<std::uint64_t> sum =
        search.squares(window, grid.shortest, *best, toEnd, onBest, sums);
    if (!sum) return Cancelled{};

    std::vector<Currency> places;
    for (std::int64_t p : search.earliest(window, grid.shortest, *best, *sum, toEnd, sums))
        places.push_back(haul.pieces.front().start + haul.rules.step * p);
    return places;
}

SearchOutcome layOut(Haul haul, std::vector<PieceSpan> spans, const SearchControl& control) {
    Places places = searchPlaces(haul, spans, control);
    if (auto* none = std::get_if<NoLayout>(&places)) return *none;
    if (auto* cancelled = std::get_if<Cancelled>(&places)) return *cancelled;
    if (auto* tooLarge = std::get_if<TooLarge>(&places)) return *tooLarge;
    return assemble(std::move(haul), std::move(spans), std::get<std::vector<Currency>>(places));
}

}  // namespace layout
