// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/inputs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace layout {

namespace {

// The newline is absent because linesOf splits on it first; with CR here, a line ending in CR LF
// leaves no stray byte on its last word.
constexpr std::string_view kSeparators = " \t\r;";
// Compared byte for byte in readTrack, so only this lower-case spelling means straight track; any
// other word there is read as a radius.
constexpr std::string_view kStraightWord = "прямая";
constexpr std::string_view kAnchorWord = "анкерная";
// Only these two spellings count; a word starting with one capital and one small letter goes to
// the plain number reading instead.
constexpr std::array<std::string_view, 2> kPicketPrefixes{"ПК", "пк"};
constexpr std::int64_t kPicketRaw = 100 * Currency::kScale;
// Places farther than a million kilometres are no haul's; keeping them out
// keeps every difference of places within the range.
constexpr std::int64_t kFarthestPlaceRaw = std::int64_t{1'000'000'000} * Currency::kScale;

// Turns the conversion's exception into an empty result, so each caller can answer with the reason
// that fits its own field.
std::optional<Currency> number(std::string_view text) {
    try {
        return numeric::TextToCurrency(text);
    } catch (const numeric::Failure&) {
        return std::nullopt;
    }
}

// One non-blank line of a list: its number and the text after each word, so
// that a name can take the rest of the line.
struct Line {
    std::size_t number;
    std::string_view text;
};

std::vector<Line> linesOf(std::string_view list) {
    std::vector<Line> lines;
    std::size_t number = 0;
    std::size_t at = 0;
    while (at <= list.size()) {
        // Without a further newline find gives npos, which min turns into the list's size; `at`
        // then becomes size + 1 and the loop ends after the last line.
        const std::size_t end = std::min(list.find('\n', at), list.size());
        ++number;
        const std::string_view text = list.substr(at, end - at);
        if (text.find_first_not_of(kSeparators) != std::string_view::npos)
            lines.push_back({number, text});
        at = end + 1;
    }
    return lines;
}

// Takes the next word off the front of `rest`; empty when none is left.
std::string_view nextWord(std::string_view& rest) {
    const std::size_t start = std::min(rest.find_first_not_of(kSeparators), rest.size());
    const std::size_t end = std::min(rest.find_first_of(kSeparators, start), rest.size());
    const std::string_view word = rest.substr(start, end - start);
    // The separators after the word stay at the front of `rest`; the next call skips them, and a
    // name taken from `rest` needs trimming.
    rest.remove_prefix(end);
    return word;
}

// Strips separators, ";" included, from both ends only; those between words stay, so a name of
// several words keeps its own spacing.
std::string trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kSeparators);
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(kSeparators);
    return std::string(text.substr(start, end - start + 1));
}

// The Cyrillic capitals А–Я in lower case; other bytes as they are. Enough to
// compare a word with the anchor word in any case.
std::string lowerCyrillic(std::string_view word) {
    std::string lower(word);
    // Works on pairs of UTF-8 bytes, so the last byte is only ever looked at as the second of a
    // pair.
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
        const auto lead = static_cast<unsigned char>(lower[i]);
        const auto next = static_cast<unsigned char>(lower[i + 1]);
        if (lead != 0xD0) continue;
        // The lower-case letters straddle two lead bytes, hence two branches: А (D0 90) becomes D0
        // B0, while Р (D0 A0) becomes D1 80. The length in bytes stays the same, so the text can
        // be changed in place.
        if (next >= 0x90 && next <= 0x9F) {  // А–П to а–п
            lower[i + 1] = static_cast<char>(next + 0x20);
        } else if (next >= 0xA0 && next <= 0xAF) {  // Р–Я to р–я, in the next block
            lower[i] = static_cast<char>(0xD1);
            lower[i + 1] = static_cast<char>(next - 0x20);
        }
        // Skips the second byte of the pair just handled, so it is not taken for a lead byte.
        ++i;
    }
    return lower;
}

// A letter or digit of a word: ASCII letters and digits and the Cyrillic block
// (two bytes led by 0xD0 or 0xD1). Returns the length of the character, 0
// when the byte at `at` starts anything else.
std::size_t wordCharacterAt(std::string_view text, std::size_t at) {
    // `at` must be below the text's size. A lead byte with nothing after it counts as no word
    // character, so a length of 2 never runs past the end.
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
        (byte >= 'A' && byte <= 'Z'))
        return 1;
    if ((byte == 0xD0 || byte == 0xD1) && at + 1 < text.size()) return 2;
    return 0;
}

// Cuts the name into unbroken runs of letters and digits and compares each whole run. "опора
// Анкерная, 5" matches, but "неанкерная" and "анкерная2" do not, as their runs hold more than the
// word.
bool holdsAnchorWord(std::string_view name) {
    std::size_t at = 0;
    while (at < name.size()) {
        std::size_t end = at;
        while (end < name.size()) {
            const std::size_t length = wordCharacterAt(name, end);
            if (length == 0) break;
            end += length;
        }
        if (end > at && lowerCyrillic(name.substr(at, end - at)) == kAnchorWord) return true;
        // When no word character starts at `at`, `end` equals `at`; moving on by at least one byte
        // keeps the loop from standing still.
        at = std::max(end, at + 1);
    }
    return false;
}

// "ПК12+34" gives 12 · 100 + 34 = 1234 metres. The picket has to be one word: in "ПК 12+34" the
// first word is just "ПК", which has no "+" and gives none.
std::optional<Currency> picket(std::string_view word) {
    for (std::string_view prefix : kPicketPrefixes) {
        if (!word.starts_with(prefix)) continue;
        word.remove_prefix(prefix.size());
        const std::size_t plus = word.find('+');
        if (plus == std::string_view::npos) return std::nullopt;
        const std::optional<Currency> pickets = number(word.substr(0, plus));
        const std::optional<Currency> metres = number(word.substr(plus + 1));
        // The pickets must be a whole number; a fraction of one belongs in the metres.
        if (!pickets || !metres || pickets->raw() % Currency::kScale != 0) return std::nullopt;
        // Metres run from 0 up to but not including 100, since 100 would already be the next
        // picket.
        if (*metres < Currency() || metres->raw() >= kPicketRaw) return std::nullopt;
        // The word's length sets no bound on the pickets, so the arithmetic can leave Currency's
        // range; that too answers as no place.
        try {
            return *pickets * std::int64_t{100} + *metres;
        } catch (const numeric::Failure&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The step must not be zero, which callers ensure by testing `step_` first. The grid is counted
// from `start`, not from 0: with a start of 0.5 and a step of 1, 3.5 is on it and 3 is not.
bool onGrid(Currency place, Currency start, Currency step) {
    return (place.raw() - start.raw()) % step.raw() == 0;
}

// What the lists need of the rules before the rules' own turn: the step, when it is usable.
std::optional<Currency> usableStep(std::string_view text) {
    // An unreadable, zero or negative step gives none here without a failure; readRules reads the
    // same text again and reports it in its turn.
    const std::optional<Currency> step = number(text);
    if (step && *step > Currency()) return step;
    return std::nullopt;
}

// Fills one Haul step by step and stops at the first failure, so the order of the calls is the
// order in which errors are reported. The track must come first, because the later checks take the
// haul's ends from its pieces, and the zones must come before the fixed supports, which are tested
// against them. A reader serves one call of track() or read(): both move their result out of
// `haul_`.
class HaulReader {
public:
    explicit HaulReader(const HaulTexts& texts) : texts_(texts), step_(usableStep(texts.step)) {}

    // Runs the same readTrack as read(), step check included, so both give the same failure for
    // the same texts.
    std::variant<std::vector<Piece>, InputFailure> track() {
        if (auto failure = readTrack()) return *failure;
        return std::move(haul_.pieces);
    }

    std::variant<Haul, InputFailure> read() {
        if (auto failure = readTrack()) return *failure;
        if (auto failure = readZones()) return *failure;
        if (auto failure = readFixed()) return *failure;
        if (auto failure = readRules()) return *failure;
        return std::move(haul_);
    }

private:
    using Failed = std::optional<InputFailure>;

    // Copies the text, since the word is only a view into the field.
    static InputFailure failure(Input input, const Line& line, Reason reason, std::string_view text,
                                std::size_t other = 0) {
        return {input, line.number, reason, std::string(text), other};
    }

    // Reads a place word into `place`, or answers why it cannot.
    static Failed place(Input input, const Line& line, std::string_view word, Currency& place) {
        // An empty word means the line ran out, so the whole line is reported for want of a word
        // to show.
        if (word.empty()) return failure(input, line, Reason::MissingWord, trimmed(line.text));
        const std::optional<Currency> value = readPlace(word);
        if (!value) return failure(input, line, Reason::NotAPlace, word);
        place = *value;
        return std::nullopt;
    }

    // Both ends of the haul count as inside, so a zone or a fixed support may touch them.
    Failed insideHaul(Input input, const Line& line, Currency place, std::string_view word) const {
        if (place < haulStart() || place > haulEnd())
            return failure(input, line, Reason::OutsideHaul, word);
        return std::nullopt;
    }

    // Both ends need at least one piece; readTrack guarantees that by failing on an empty track.
    Currency haulStart() const { return haul_.pieces.front().start; }
    Currency haulEnd() const { return haul_.pieces.back().end; }

    Failed readTrack() {
        const std::vector<Line> lines = linesOf(texts_.track);
        for (const Line& line : lines) {
            std::string_view rest = line.text;
            Piece piece;
            piece.line = line.number;
            const std::string_view startWord = nextWord(rest);
            if (auto failed = place(Input::Track, line, startWord, piece.start)) return failed;
            if (auto failed = place(Input::Track, line, nextWord(rest), piece.end)) return failed;
            const std::string_view kind = nextWord(rest);
            if (kind.empty())
                return failure(Input::Track, line, Reason::MissingWord, trimmed(line.text));
            // `radius` stays none for straight track, which is how the rest of the layout tells it
            // from a curve.
            if (kind != kStraightWord) {
                const std::optional<Currency> radius = number(kind);
                if (!radius) return failure(Input::Track, line, Reason::NotARadius, kind);
                if (*radius <= Currency())
                    return failure(Input::Track, line, Reason::RadiusNotPositive, kind);
                piece.radius = radius;
                piece.radiusText = std::string(kind);
            }
            if (const std::string_view extra = nextWord(rest); !extra.empty())
                return failure(Input::Track, line, Reason::ExtraWord, extra);
            // Equal places are refused too, so every piece has a length above zero.
            if (piece.start >= piece.end)
                return failure(Input::Track, line, Reason::StartNotBeforeEnd, trimmed(line.text));
            if (!haul_.pieces.empty()) {
                const Currency previousEnd = haul_.pieces.back().end;
                // The comparison is exact, with no tolerance. After a piece ending at 500, a start
                // of 510 is a gap and 490 an overlap.
                if (piece.start != previousEnd) {
                    const Reason reason = piece.start > previousEnd ? Reason::Gap : Reason::Overlap;
                    return failure(Input::Track, line, reason, startWord);
                }
            }
            haul_.pieces.push_back(std::move(piece));
        }
        // Has to precede the step check, which uses the last line and the haul's ends.
        if (haul_.pieces.empty()) return InputFailure{Input::Track, 0, Reason::EmptyTrack, {}};
        // Only the total length must fit the grid; boundaries between pieces may fall off it. From
        // 0 to 100.5 with a step of 1 leaves 0.5 and fails.
        if (step_ && !onGrid(haulEnd(), haulStart(), *step_))
            return failure(Input::Track, lines.back(), Reason::LengthOffGrid,
                           numeric::CurrencyToText(haulEnd() - haulStart()));
        return std::nullopt;
    }

    Failed readZones() {
        for (const Line& line : linesOf(texts_.zones)) {
            std::string_view rest = line.text;
            Zone zone;
            zone.line = line.number;
            const std::string_view startWord = nextWord(rest);
            if (auto failed = place(Input::Zones, line, startWord, zone.start)) return failed;
            const std::string_view endWord = nextWord(rest);
            if (auto failed = place(Input::Zones, line, endWord, zone.end)) return failed;
            if (zone.start >= zone.end)
                return failure(Input::Zones, line, Reason::StartNotBeforeEnd, trimmed(line.text));
            // The ends are tested apart so that the failure shows the word that lies outside.
            if (auto failed = insideHaul(Input::Zones, line, zone.start, startWord)) return failed;
            if (auto failed = insideHaul(Input::Zones, line, zone.end, endWord)) return failed;
            zone.name = trimmed(rest);
            // Zones may overlap and come in any order; zoneReaches sorts its own copy, and the
            // haul keeps the order of the list.
            haul_.zones.push_back(std::move(zone));
        }
        return std::nullopt;
    }

    // The zones by their starts, each with the farthest end of it and the zones
    // starting before: a place lies inside a zone when a zone starting before
    // it ends after it. Sorting keeps a long list of fixed supports from taking
    // a pass over every zone each.
    struct ZoneReach {
        Currency start;
        Currency farthestEnd;
        std::size_t line;  // of the zone that ends farthest
    };

    std::vector<ZoneReach> zoneReaches() const {
        std::vector<ZoneReach> reaches;
        for (const Zone& zone : haul_.zones) reaches.push_back({zone.start, zone.end, zone.line});
        std::ranges::sort(reaches, {}, &ZoneReach::start);
        for (std::size_t i = 1; i < reaches.size(); ++i) {
            if (reaches[i - 1].farthestEnd > reaches[i].farthestEnd) {
                reaches[i].farthestEnd = reaches[i - 1].farthestEnd;
                reaches[i].line = reaches[i - 1].line;
            }
        }
        return reaches;
    }

    Failed readFixed() {
        const std::vector<ZoneReach> reaches = zoneReaches();
        std::map<Currency, std::size_t> linesByPlace;
        for (const Line& line : linesOf(texts_.fixed)) {
            std::string_view rest = line.text;
            FixedSupport fixed;
            fixed.line = line.number;
            const std::string_view word = nextWord(rest);
            if (auto failed = place(Input::Fixed, line, word, fixed.place)) return failed;
            if (auto failed = insideHaul(Input::Fixed, line, fixed.place, word)) return failed;
            if (step_ && !onGrid(fixed.place, haulStart(), *step_))
                return failure(Input::Fixed, line, Reason::OffGrid, word);
            // Finds the first zone starting at or after the place, so the one before it starts
            // strictly earlier and a support at a zone's very start passes.
            const auto startingBefore =
                std::ranges::lower_bound(reaches, fixed.place, {}, &ZoneReach::start);
            if (startingBefore != reaches.begin()) {
                const ZoneReach& farthest = *std::prev(startingBefore);
                if (farthest.farthestEnd > fixed.place)
                    return failure(Input::Fixed, line, Reason::InsideZone, word, farthest.line);
            }
            // Keyed by the value, not the typed text, so "ПК1+0" and "100" collide. emplace leaves
            // an existing entry alone, which keeps the earlier line for the message.
            const auto [earlier, first] = linesByPlace.emplace(fixed.place, line.number);
            if (!first)
                return failure(Input::Fixed, line, Reason::SecondAtPlace, word, earlier->second);
            fixed.name = trimmed(rest);
            fixed.anchor = holdsAnchorWord(fixed.name);
            haul_.fixed.push_back(std::move(fixed));
        }
        return std::nullopt;
    }

    static InputFailure ruleFailure(Input input, Reason reason, std::string_view text) {
        return {input, 0, reason, std::string(text), 0};
    }

    Failed readRules() {
        Rules& rules = haul_.rules;
        const auto read = [](Input input, const std::string& text,
                             Currency& value) -> std::optional<InputFailure> {
            const std::optional<Currency> read = number(text);
            if (!read) return ruleFailure(input, Reason::NotANumber, text);
            value = *read;
            return std::nullopt;
        };
        if (auto failed = read(Input::Step, texts_.step, rules.step)) return failed;
        if (rules.step <= Currency())
            return ruleFailure(Input::Step, Reason::StepNotPositive, texts_.step);
        if (auto failed =
                read(Input::MaxDifference, texts_.maxDifference, rules.maxDifferencePercent))
            return failed;
        // Both limits are allowed: 0 demands equal neighbouring spans and 100 leaves the
        // difference free.
        if (rules.maxDifferencePercent < Currency() ||
            rules.maxDifferencePercent > Currency::fromWhole(100))
            return ruleFailure(Input::MaxDifference, Reason::DifferenceOutOfRange,
                               texts_.maxDifference);
        // A blank field means no minimum and leaves `minSpan` none; a typed 0 is accepted and
        // stored as a value.
        if (texts_.minSpan.find_first_not_of(kSeparators) != std::string::npos) {
            Currency minSpan;
            if (auto failed = read(Input::MinSpan, texts_.minSpan, minSpan)) return failed;
            if (minSpan < Currency())
                return ruleFailure(Input::MinSpan, Reason::MinSpanNegative, texts_.minSpan);
            rules.minSpan = minSpan;
        }
        if (auto failed = read(Input::MaxSection, texts_.maxSection, rules.maxSection))
            return failed;
        if (rules.maxSection <= Currency())
            return ruleFailure(Input::MaxSection, Reason::SectionNotPositive, texts_.maxSection);
        return std::nullopt;
    }

    // Held by reference, so the texts must outlive the reader.
    const HaulTexts& texts_;
    // None while the step is unusable, which switches off the grid checks and keeps onGrid from
    // dividing by zero.
    const std::optional<Currency> step_;
    Haul haul_;
};

}  // namespace

// The prefix alone decides the reading: a word starting like a picket but malformed is not tried
// again as a number. The distance limit applies to both forms, and a place exactly on it passes.
std::optional<Currency> readPlace(std::string_view word) {
    const bool picketLike = std::ranges::any_of(
        kPicketPrefixes, [&](std::string_view prefix) { return word.starts_with(prefix); });
    const std::optional<Currency> value = picketLike ? picket(word) : number(word);
    if (!value || value->raw() > kFarthestPlaceRaw || value->raw() < -kFarthestPlaceRaw)
        return std::nullopt;
    return value;
}

// A fresh reader for each call, so nothing carries over from an earlier reading and a half-filled
// haul is dropped on failure.
std::variant<Haul, InputFailure> readHaul(const HaulTexts& texts) {
    return HaulReader(texts).read();
}

std::variant<std::vector<Piece>, InputFailure> readTrack(const HaulTexts& texts) {
    return HaulReader(texts).track();
}

}  // namespace layout
