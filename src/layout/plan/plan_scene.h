// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/layout.h"

// What the plan of a haul shows, in metres along the haul and with its texts
// written out: the screen, the exports and the report draw this, never the
// layout itself, so that they show the same things under the same words.
namespace layout::plan {

// A curve: neighbouring pieces of one radius make one band.
struct CurveBand {
    double start = 0;
    double end = 0;
    std::string text;  // "R 850, 550 м"
};

struct ZoneMark {
    double start = 0;
    double end = 0;
    std::string name;
};

struct SupportMark {
    double place = 0;
    std::string number;  // as the grid's "№": the row's number from 1
    double zigzag = 0;   // signed, metres to one side of the track's axis
    bool fixed = false;
    Anchoring anchoring = Anchoring::None;
};

// The span from a support to the next one, with its length.
struct SpanMark {
    double start = 0;
    double end = 0;
    std::string length;  // "62,5"
};

// An anchor section as a bracket under the track.
struct SectionBracket {
    double start = 0;
    double end = 0;
    std::optional<double> middle;  // the mid-point anchor's place
    std::string length;            // "1540 м"
};

struct PlanScene {
    double start = 0;  // the haul's ends
    double end = 0;
    std::vector<CurveBand> curves;      // in order along the haul
    std::vector<ZoneMark> zones;        // by their starts
    std::vector<SupportMark> supports;  // in order, one a row of the grid
    std::vector<SpanMark> spans;        // spans[i] from supports[i] to supports[i + 1]
    std::vector<SectionBracket> sections;
};

// The scene of a layout; an empty scene for a layout without supports.
PlanScene sceneOf(const Layout& layout);

}  // namespace layout::plan
