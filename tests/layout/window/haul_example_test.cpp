// SPDX-License-Identifier: GPL-3.0-or-later
// The layout that examples/haul-layout.expected holds, derived again from the
// inputs the script prints and the span table's recommended spans, by a
// search of its own: a dynamic programme over (support, span arriving at it)
// that ranks the layouts as the rules do, and the anchor sections chosen
// after it. Nothing of the program's code is used, so that a fault in the
// layout cannot make its own expectation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Cm = std::int64_t;  // centimetres: every place of the example is whole ones

// A file that does not open gives no lines at all, and printed() then reports the first name it is
// asked for as missing.
std::vector<std::string> lines(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> result;
    for (std::string line; std::getline(file, line);) result.push_back(line);
    return result;
}

// The value of `print NAME`, its escapes undone.
std::string printed(const std::vector<std::string>& output, const std::string& name) {
    // Takes the first line that begins with the name and "=". The "=" is part of the match, so a
    // longer name with the same beginning is passed over.
    for (const std::string& line : output) {
        if (!line.starts_with(name + "=")) continue;
        std::string text;
        for (std::size_t i = name.size() + 1; i < line.size(); ++i) {
            // One pass from left to right, in which an escape uses up both of its characters. An
            // escaped backslash followed by "n" therefore gives a backslash and an "n", not a line
            // end.
            if (line[i] == '\\' && i + 1 < line.size() &&
                (line[i + 1] == 'n' || line[i + 1] == 't' || line[i + 1] == '\\')) {
                text += line[i + 1] == 'n' ? '\n' : line[i + 1] == 't' ? '\t' : '\\';
                ++i;
            } else {
                text += line[i];
            }
        }
        return text;
    }
    // An ASSERT needs a void function, so the failure is only recorded here and the caller gets an
    // empty string.
    ADD_FAILURE() << "no " << name;
    return {};
}

// Collects every line of this name, where printed() stops at the first: a grid is printed as one
// line per row, its header included.
std::vector<std::vector<std::string>> rows(const std::vector<std::string>& output,
                                           const std::string& name) {
    std::vector<std::vector<std::string>> result;
    for (const std::string& line : output) {
        if (!line.starts_with(name + "=")) continue;
        std::vector<std::string> cells;
        // The added ";" keeps an empty last cell, which getline would drop: "a;b;" becomes "a;b;;"
        // and gives three cells, while "a;b" still gives two.
        std::stringstream cellsOf(line.substr(name.size() + 1) + ";");
        for (std::string cell; std::getline(cellsOf, cell, ';');) cells.push_back(cell);
        result.push_back(cells);
    }
    return result;
}

// "12,5" or "ПК12+34,5" in centimetres; the example writes no other places.
Cm centimetres(std::string word) {
    // stod reads a decimal point in the C locale, so the comma is changed first.
    std::ranges::replace(word, ',', '.');
    const std::string picket = "ПК";
    if (word.starts_with(picket)) {
        const std::size_t plus = word.find('+');
        // A picket is 100 m, or 10000 cm: "ПК12+34,5" gives 12 · 10000 + 3450 = 123450. The
        // product is rounded, not cut, because a decimal fraction times 100 can fall just under
        // the whole number.
        return std::stoll(word.substr(picket.size(), plus - picket.size())) * 10000 +
               std::llround(std::stod(word.substr(plus + 1)) * 100);
    }
    return std::llround(std::stod(word) * 100);
}

// Splits off the first count - 1 words and leaves the rest of the line whole, so a name may hold
// spaces. The line must have those count - 1 words; the last part may be missing and is then
// empty.
std::vector<std::string> words(const std::string& line, std::size_t count) {
    std::vector<std::string> result;
    std::size_t at = 0;
    while (result.size() + 1 < count) {
        at = line.find_first_not_of(" \t;", at);
        const std::size_t end = line.find_first_of(" \t;", at);
        result.push_back(line.substr(at, end - at));
        at = end;
    }
    const std::size_t rest = line.find_first_not_of(" \t;", at);
    result.push_back(rest == std::string::npos ? std::string() : line.substr(rest));
    return result;
}

std::vector<std::string> listLines(const std::string& text) {
    std::vector<std::string> result;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) result.push_back(line);
    return result;
}

// A stretch of track of one kind. SetUp() rounds `allowed` down to a multiple of the step, so it
// can be compared with spans on the grid.
struct Piece {
    Cm start, end;
    std::string track;  // "прямая" or "R 850"
    Cm allowed = 0;
};
// A stretch in which no support may stand; its two ends may hold one.
struct Zone {
    Cm start, end;
    std::string name;
};
// A place where a support must stand. With `anchor` set it also has to be a boundary between
// anchor sections.
struct Fixed {
    Cm place;
    std::string name;
    bool anchor;
};

// SetUp() reads the inputs and turns the haul into a grid of `steps` steps, bestLayout() picks the
// supports on that grid with ranks(), and the test compares them with the printed rows. Places are
// in centimetres, while the search counts spans in steps.
class HaulExample : public testing::Test {
protected:
    void SetUp() override {
        output = lines(HAUL_EXAMPLE);
        // The recommended span of each radius, capped at the limit.
        std::map<std::string, Cm> allowedOf;
        for (const auto& row : rows(output, "Table.Grid")) {
            if (row[0] == "R кривой, м") continue;
            allowedOf[row[0]] = std::min(centimetres(row[4]), centimetres(row[5]));
        }
        // The step has to be known before the track is read, because each piece's allowed span is
        // rounded to it.
        step = centimetres(printed(output, "Layout.Step"));
        percent = std::stoll(printed(output, "Layout.MaxDifference"));
        // The search here has no rule for a shortest span, so the example has to leave that input
        // empty.
        ASSERT_TRUE(printed(output, "Layout.MinSpan").empty());
        maxSection = centimetres(printed(output, "Layout.MaxSection"));
        for (const std::string& line : listLines(printed(output, "Layout.Track"))) {
            const auto w = words(line, 3);
            Piece piece{centimetres(w[0]), centimetres(w[1]),
                        w[2] == "прямая" ? w[2] : "R " + w[2]};
            // A span is a whole number of steps, so the limit is rounded down: 6250 cm at a step
            // of 100 cm allows 6200. The table is looked up by the bare word, not by the "R 850"
            // form kept in `track`.
            piece.allowed = allowedOf.at(w[2]) / step * step;
            pieces.push_back(piece);
        }
        for (const std::string& line : listLines(printed(output, "Layout.Zones"))) {
            const auto w = words(line, 3);
            zones.push_back({centimetres(w[0]), centimetres(w[1]), w[2]});
        }
        for (const std::string& line : listLines(printed(output, "Layout.Fixed"))) {
            // The name is padded with spaces so that the word is also found at its beginning or
            // end, but not inside a longer word.
            const auto w = words(line, 2);
            // The whole word, in any case the example writes it.
            const bool anchor = (" " + w[1] + " ").find(" анкерная ") != std::string::npos;
            fixed.push_back({centimetres(w[0]), w[1], anchor});
        }
        length = pieces.back().end - pieces.front().start;
        steps = length / step;
        // The last support stands at the end of the haul, which a grid counted from the start
        // reaches only if the length is a whole number of steps.
        ASSERT_EQ(steps * step, length);
        maxSteps = 0;
        // The longest span any piece allows, in steps. It sets the width of the rank table and is
        // the widest bound on a difference worth trying.
        for (const Piece& piece : pieces) maxSteps = std::max(maxSteps, piece.allowed / step);
    }

    Cm at(std::int64_t p) const { return pieces.front().start + p * step; }

    // The longest span from support p to support q allows: that of every piece
    // it shares more than a point with.
    bool allowed(std::int64_t p, std::int64_t q) const {
        // The comparison is strict, so a span that ends at 20000 is not held to the limit of a
        // piece that begins at 20000.
        for (const Piece& piece : pieces) {
            if (std::max(piece.start, at(p)) < std::min(piece.end, at(q)) &&
                at(q) - at(p) > piece.allowed)
                return false;
        }
        // A span may end at a fixed support but not pass over it, and this is what forces a
        // support to stand there.
        for (const Fixed& support : fixed) {
            if (at(p) < support.place && support.place < at(q)) return false;
        }
        for (const Zone& zone : zones) {
            // Its ends widened outward to the grid.
            const Cm from = (zone.start - at(0)) / step, to = (zone.end - at(0) + step - 1) / step;
            // Only the arriving end is tested, since p was itself the arriving end of the span
            // before. For a zone from 9950 to 18000 at a step of 100, counted from 0, `from` is 99
            // and `to` is 180: supports 100 to 179 are refused, 99 and 180 are not.
            if (from < q && q < to) return false;
        }
        return true;
    }

    // Whether spans of s and t steps may be neighbours. The percentage is taken of the longer one
    // and multiplied out to stay in whole numbers: at 25, spans of 60 and 45 pass (1500 <= 1500),
    // 60 and 44 do not (1600 > 1500).
    static bool near(std::int64_t s, std::int64_t t, std::int64_t percent, std::int64_t bound) {
        if (s == 0) return true;  // the first span
        const std::int64_t d = std::abs(s - t);
        return d <= bound && 100 * d <= percent * std::max(s, t);
    }

    // The rank of the best completion from each (support, span arriving):
    // supports first, then the sum of squared differences, within the bound
    // on a difference.
    static constexpr std::int64_t kSupport = std::int64_t{1} << 40;
    // Marks a state from which the end cannot be reached. It must be tested before anything is
    // added to it, as the sum would overflow.
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

    // Works backward from the end, so that every row p + t is complete when row p needs it. Column
    // 0 stands for "no span arrives" and is meant for the first support.
    std::vector<std::vector<std::int64_t>> ranks(std::int64_t bound) const {
        std::vector<std::vector<std::int64_t>> rank(steps + 1,
                                                    std::vector<std::int64_t>(maxSteps + 1, kNone));
        // At the end nothing is left to pay, whatever span arrives, so a rank counts the spans
        // still to come.
        std::ranges::fill(rank[steps], 0);
        for (std::int64_t p = steps - 1; p >= 0; --p) {
            for (std::int64_t t = 1; t <= maxSteps && p + t <= steps; ++t) {
                if (rank[p + t][t] == kNone || !allowed(p, p + t)) continue;
                for (std::int64_t s = 0; s <= maxSteps; ++s) {
                    if (!near(s, t, percent, bound)) continue;
                    const std::int64_t square = s == 0 ? 0 : (s - t) * (s - t);
                    // One number holds both criteria: two spans of 3 and 4 steps cost 2 · kSupport
                    // + 1. Comparing such numbers compares span counts first, as long as the
                    // squares add up to less than kSupport.
                    rank[p][s] = std::min(rank[p][s], kSupport + square + rank[p + t][t]);
                }
            }
        }
        return rank;
    }

    std::vector<Cm> bestLayout() const {
        // No two spans can differ by more than maxSteps, so this bound shuts nothing out, and the
        // quotient is the plain smallest number of spans.
        const std::int64_t fewest = ranks(maxSteps)[0][0] / kSupport;
        std::int64_t low = 0, high = maxSteps;  // the smallest bound keeping the fewest
        // A wider bound only admits more layouts, so once the fewest spans are possible they stay
        // possible for each larger bound. That makes halving valid.
        while (low < high) {
            const std::int64_t middle = (low + high) / 2;
            const std::int64_t rank = ranks(middle)[0][0];
            if (rank != kNone && rank / kSupport == fewest)
                high = middle;
            else
                low = middle + 1;
        }
        // The last bound tried may not have been `low`, so the table is made again for the walk.
        const auto rank = ranks(low);
        std::vector<Cm> places{at(0)};
        for (std::int64_t p = 0, s = 0; p < steps;) {
            for (std::int64_t t = 1;; ++t) {  // the earliest next support of a best layout
                const std::int64_t square = s == 0 ? 0 : (s - t) * (s - t);
                // A step belongs to a best layout exactly when it accounts for the whole rank of
                // the state it leaves. Trying t from 1 upward finds the earliest such support, and
                // a finite rank means that some t fits.
                if (p + t <= steps && rank[p + t][t] != kNone && allowed(p, p + t) &&
                    near(s, t, percent, low) && rank[p][s] == kSupport + square + rank[p + t][t]) {
                    p += t;
                    s = t;
                    places.push_back(at(p));
                    break;
                }
            }
        }
        return places;
    }

    std::vector<std::string> output;
    Cm step = 0, maxSection = 0, length = 0;
    std::int64_t percent = 0, steps = 0, maxSteps = 0;
    std::vector<Piece> pieces;
    std::vector<Zone> zones;
    std::vector<Fixed> fixed;
};

// The fewest sections of at most `limit` from support `from` to `to`, or none.
std::optional<std::size_t> fewestSections(const std::vector<Cm>& places, std::size_t from,
                                          std::size_t to, Cm limit) {
    std::size_t count = 0;
    // Going as far as the limit lets each section go gives the fewest sections, since stopping
    // sooner never helps the next one.
    while (from < to) {
        std::size_t next = from;
        while (next < to && places[next + 1] - places[from] <= limit) ++next;
        // A single span is already longer than the limit.
        if (next == from) return std::nullopt;
        from = next;
        ++count;
    }
    return count;
}

// Writes metres without needless zeros: 5800 is "58", 5850 is "58,5" and 5805 is "58,05".
std::string text(Cm centimetres) {
    std::string whole = std::to_string(centimetres / 100);
    const Cm part = centimetres % 100;
    if (part == 0) return whole;
    std::string decimals = (part < 10 ? "0" : "") + std::to_string(part);
    while (decimals.back() == '0') decimals.pop_back();
    return whole + "," + decimals;
}

// The reverse of centimetres(), with two digits on both sides of the comma: 29100 gives
// "ПК2+91,00" and 5 gives "ПК0+00,05".
std::string picket(Cm centimetres) {
    const Cm metres = centimetres % 10000;
    std::string rest = std::to_string(metres / 100) + "," + (metres % 100 < 10 ? "0" : "") +
                       std::to_string(metres % 100);
    if (metres < 1000) rest = "0" + rest;
    return "ПК" + std::to_string(centimetres / 10000) + "+" + rest;
}

TEST_F(HaulExample, HoldsTheLayoutTheRulesRankFirst) {
    const std::vector<Cm> places = bestLayout();
    const auto printedRows = rows(output, "Layout.Supports");
    // The rows are read by index further down, so a different count has to end the test here.
    ASSERT_EQ(printedRows.size(), places.size() + 1);  // the header first

    // The anchor sections: the fixed anchors and both ends always boundaries,
    // the fewest sections, the shortest longest one, the earliest boundaries.
    std::vector<std::size_t> anchors{0};
    // Both ends are left out of the loop because they are added on their own.
    for (std::size_t i = 1; i + 1 < places.size(); ++i) {
        for (const Fixed& support : fixed)
            if (support.anchor && support.place == places[i]) anchors.push_back(i);
    }
    anchors.push_back(places.size() - 1);
    std::vector<std::size_t> counts;
    Cm longest = 0;
    for (std::size_t a = 0; a + 1 < anchors.size(); ++a) {
        counts.push_back(*fewestSections(places, anchors[a], anchors[a + 1], maxSection));
        Cm low = 0, high = maxSection;
        // Finds the smallest limit that still needs no more sections than counts.back() in this
        // stretch between anchors.
        while (low < high) {
            const Cm middle = (low + high) / 2;
            const auto count = fewestSections(places, anchors[a], anchors[a + 1], middle);
            if (count && *count <= counts.back())
                high = middle;
            else
                low = middle + 1;
        }
        // The greatest of the stretches' limits then serves for all of them, as only the longest
        // section of the whole haul is ranked.
        longest = std::max(longest, low);
    }
    std::vector<std::size_t> boundaries;
    for (std::size_t a = 0; a + 1 < anchors.size(); ++a) {
        std::size_t from = anchors[a];
        boundaries.push_back(from);
        for (std::size_t left = counts[a]; left > 1; --left) {
            std::size_t next = from + 1;
            // The first support that will do as the next boundary: the section up to it is within
            // `longest`, the rest fits into at most left - 1 sections, and enough spans remain to
            // give each of those one.
            while (!(places[next] - places[from] <= longest &&
                     fewestSections(places, next, anchors[a + 1], longest).value_or(left) < left &&
                     anchors[a + 1] - next >= left - 1))
                ++next;
            boundaries.push_back(from = next);
        }
    }
    boundaries.push_back(places.size() - 1);
    std::vector<std::string> anchoring(places.size());
    for (std::size_t b = 0; b + 1 < boundaries.size(); ++b) {
        anchoring[boundaries[b]] = anchoring[boundaries[b + 1]] = "анкерная";
        const std::size_t first = boundaries[b], last = boundaries[b + 1];
        // A section of a single span has no support between its ends to be the middle one.
        if (last - first < 2) continue;
        std::size_t middle = first + 1;
        for (std::size_t i = first + 1; i < last; ++i) {
            // Both distances are doubled, which avoids halving the section's middle. The strict
            // comparison keeps the earlier support when two are equally near.
            if (std::abs(2 * places[i] - places[first] - places[last]) <
                std::abs(2 * places[middle] - places[first] - places[last]))
                middle = i;
        }
        anchoring[middle] = "средняя";
    }

    std::size_t pieceOf = 0;
    std::vector<std::string> zigzags;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& row = printedRows[i + 1];
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(row[0], std::to_string(i + 1));
        EXPECT_EQ(row[1], picket(places[i]));
        EXPECT_EQ(row[2], text(places[i]));
        // The support's piece: the one that begins there on a boundary.
        const std::size_t before = pieceOf;
        while (pieceOf + 1 < pieces.size() && pieces[pieceOf].end <= places[i]) ++pieceOf;
        EXPECT_EQ(row[4], pieces[pieceOf].track) << row[1];
        // a1 at the first support of each piece, then a2, a1…
        if (i == 0 || pieceOf != before) zigzags.clear();
        zigzags.push_back(row[6]);
        // The zigzag values themselves are not derived. Within a piece each must equal the one two
        // supports back, and the second must differ from the first.
        if (zigzags.size() > 2) {
            EXPECT_EQ(row[6], zigzags[zigzags.size() - 3]) << row[1];
        }
        if (zigzags.size() == 2) {
            EXPECT_NE(zigzags[0], zigzags[1]) << row[1];
        }
        EXPECT_EQ(row[7], anchoring[i]) << row[1];
        // The fixed support's name comes first, then the zones that end exactly at this support,
        // joined by commas.
        std::string note;
        for (const Fixed& support : fixed)
            if (support.place == places[i]) note = support.name;
        for (const Zone& zone : zones)
            if (zone.end == places[i]) note += (note.empty() ? "" : ", ") + zone.name;
        EXPECT_EQ(row[8], note) << row[1];
        // No span leaves the last support, so its span and allowed span are empty.
        if (i + 1 == places.size()) {
            EXPECT_EQ(row[3], "");
            EXPECT_EQ(row[5], "");
            continue;
        }
        EXPECT_EQ(row[3], text(places[i + 1] - places[i])) << row[1];
        // A span that lies on two pieces is held to the smaller of their limits.
        Cm allowedHere = std::numeric_limits<Cm>::max();
        for (const Piece& piece : pieces)
            if (std::max(piece.start, places[i]) < std::min(piece.end, places[i + 1]))
                allowedHere = std::min(allowedHere, piece.allowed);
        EXPECT_EQ(row[5], text(allowedHere)) << row[1];
    }

    // Equal spans within each piece, its ends supports: the fewest that fit.
    std::size_t equalSpans = 0;
    // Division rounded up, piece by piece: 29100 cm at 7000 allowed gives 36099 / 7000 = 5 spans.
    for (const Piece& piece : pieces)
        equalSpans +=
            static_cast<std::size_t>((piece.end - piece.start + piece.allowed - 1) / piece.allowed);
    const std::size_t spans = places.size() - 1;
    // For 29100 cm and 5 spans: 58200 + 50 = 58250, and divided by 100 that is 582 tenths, printed
    // as "58,2".
    const Cm tenthsOfMean = (length * 10 / static_cast<Cm>(spans) + 50) / 100;  // half up
    EXPECT_EQ(printed(output, "Layout.Summary"),
              "опор " + std::to_string(places.size()) + " (при равных пролетах по участкам — " +
                  std::to_string(equalSpans + 1) + "), пролетов " + std::to_string(spans) +
                  ", анкерных участков " + std::to_string(boundaries.size() - 1) +
                  ", средний пролет " + std::to_string(tenthsOfMean / 10) + "," +
                  std::to_string(tenthsOfMean % 10) + " м");
}

}  // namespace
