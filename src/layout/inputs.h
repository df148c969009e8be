// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "layout/layout.h"

// Reading the layout window's fields into a Haul. The three lists hold one
// entry a line; blanks, tabs and ";" separate the words, a run of them counts
// as one, CR is a blank and a blank line is skipped (its number still counts).
//
//   Track line: PLACE PLACE ("прямая" | RADIUS)
//   Zones line: PLACE PLACE [NAME]   NAME the rest of the line, trimmed
//   Fixed line: PLACE [NAME]         "анкерная" as a whole word of NAME, any case: an anchor
//   PLACE:      NUMBER | "ПК" PICKETS "+" METRES   (12 pickets of 100 m, then METRES below 100)
//
// Numbers are read as the forms read them (numeric::TextToCurrency).
namespace layout {

// The fields the layout reads, in the order their errors are reported.
enum class Input { Track, Zones, Fixed, Step, MaxDifference, MinSpan, MaxSection };

struct InputField {
    Input input;
    std::string_view control;
    std::string_view initial;  // the text of a new case and of a case without layout values
};

// clang-format off
inline constexpr std::array<InputField, 7> kInputFields{{
    {Input::Track,         "Layout.Track",         ""},
    {Input::Zones,         "Layout.Zones",         ""},
    {Input::Fixed,         "Layout.Fixed",         ""},
    {Input::Step,          "Layout.Step",          "1"},
    {Input::MaxDifference, "Layout.MaxDifference", "25"},
    {Input::MinSpan,       "Layout.MinSpan",       ""},
    {Input::MaxSection,    "Layout.MaxSection",    "1600"},
}};
// clang-format on

constexpr const InputField& fieldOf(Input input) {
    return kInputFields[static_cast<std::size_t>(input)];
}

// The texts of the fields, as typed.
struct HaulTexts {
    std::string track;
    std::string zones;
    std::string fixed;
    std::string step{fieldOf(Input::Step).initial};
    std::string maxDifference{fieldOf(Input::MaxDifference).initial};
    std::string minSpan{fieldOf(Input::MinSpan).initial};
    std::string maxSection{fieldOf(Input::MaxSection).initial};
};

enum class Reason {
    MissingWord,        // the line has too few words (text: the line)
    ExtraWord,          // a track line has a word after the radius (text: that word)
    NotAPlace,          // a word that is neither a number nor a picket (text: the word)
    NotARadius,         // neither "прямая" nor a number (text: the word)
    RadiusNotPositive,  // text: the radius
    StartNotBeforeEnd,  // START >= END (text: the line)
    EmptyTrack,         // Layout.Track holds no piece (line 0)
    Gap,                // the piece starts after the previous one ends (text: its START)
    Overlap,            // the piece starts before the previous one ends (text: its START)
    LengthOffGrid,      // the haul's length is no whole number of steps (on the last piece's line)
    OutsideHaul,        // a place before the haul's start or after its end (text: the place)
    OffGrid,            // a fixed support not a whole number of steps from the start
    InsideZone,         // a fixed support inside a zone (text: the place; `other`: the zone's line)
    SecondAtPlace,      // a fixed support where an earlier line put one (`other`: that line)
    NotANumber,         // a rule's text (text: it)
    StepNotPositive,
    DifferenceOutOfRange,  // below 0 or above 100 %
    MinSpanNegative,
    SectionNotPositive,
    // Found with the allowed spans (allowedSpans):
    SpanNotComputable,     // a piece (on its Track line); text: the span table's cell
    StepAboveAllowedSpan,  // the allowed span of a piece rounds down to 0 (text: the allowed span)
    SectionBelowSpan,      // MaxSection below the longest allowed span (text: that span)
};

// The first input that cannot be used. `line` counts from 1 in a list and is
// 0 for a rule's field.
struct InputFailure {
    Input input = Input::Track;
    std::size_t line = 0;
    Reason reason = Reason::MissingWord;
    std::string text;
    std::size_t other = 0;  // another line involved, see Reason
    friend bool operator==(const InputFailure&, const InputFailure&) = default;
};

// The haul, or the first failure in the order Track, Zones, Fixed, Step,
// MaxDifference, MinSpan, MaxSection; within a list, the first line. Checks
// that need the step are skipped while the step is unusable (its own failure
// comes in its turn). Never throws.
std::variant<Haul, InputFailure> readHaul(const HaulTexts& texts);

// The pieces of Layout.Track alone, or the failure readHaul gives when Track
// fails: what the pieces' allowed spans can be computed from before the other
// lists are read. Never throws.
std::variant<std::vector<Piece>, InputFailure> readTrack(const HaulTexts& texts);

// A place read as the lists read it, or none (also beyond a million kilometres). Never throws.
std::optional<Currency> readPlace(std::string_view word);

}  // namespace layout
