// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_scene.h"

#include <algorithm>

#include "layout/cells.h"
#include "numeric/conversions.h"

namespace layout::plan {

namespace {

// Flattens a layout into a scene of metres and finished texts, so that drawing needs no
// fixed-point arithmetic or lookups between supports. Pieces of track are merged into curve bands
// and zones are sorted, while supports keep their order because their index is also their row.
// Spans and sections refer to supports, so their ends are resolved to places here.
double metres(Currency value) { return numeric::CurrencyToDouble(value); }

std::string lengthText(Currency length) { return numeric::CurrencyToText(length) + " м"; }

std::vector<CurveBand> curvesOf(const std::vector<Piece>& pieces) {
    std::vector<CurveBand> curves;
    for (std::size_t first = 0; first < pieces.size();) {
        // Extends a run while the radius stays equal. Pieces with radii 850, 850, none, 850 give
        // two bands: the first covers two pieces, and the straight piece separates it from the
        // second.
        std::size_t last = first;
        while (last + 1 < pieces.size() && pieces[last + 1].radius == pieces[first].radius) ++last;
        if (pieces[first].radius) {
            const Currency length = pieces[last].end - pieces[first].start;
            curves.push_back({metres(pieces[first].start), metres(pieces[last].end),
                              trackText(pieces[first]) + ", " + lengthText(length)});
        }
        first = last + 1;
    }
    return curves;
}

std::vector<ZoneMark> zonesOf(const std::vector<Zone>& zones) {
    std::vector<ZoneMark> marks;
    for (const Zone& zone : zones)
        marks.push_back({metres(zone.start), metres(zone.end), zone.name});
    // Zones that start at the same place keep the order they have in the haul.
    std::ranges::stable_sort(marks, {}, &ZoneMark::start);
    return marks;
}

}  // namespace

PlanScene sceneOf(const Layout& layout) {
    PlanScene scene;
    if (layout.supports.empty()) return scene;
    // The ends come from the first and last supports, so the supports must be in order along the
    // haul.
    scene.start = metres(layout.supports.front().place);
    scene.end = metres(layout.supports.back().place);
    scene.curves = curvesOf(layout.haul.pieces);
    scene.zones = zonesOf(layout.haul.zones);
    for (std::size_t index = 0; index < layout.supports.size(); ++index) {
        const Support& support = layout.supports[index];
        scene.supports.push_back({metres(support.place), std::to_string(index + 1),
                                  metres(support.zigzag), support.fixed, support.anchoring});
        // The last support has no next one to end a span at, so it gets no mark even if it carries
        // a span.
        if (support.span && index + 1 < layout.supports.size())
            scene.spans.push_back({metres(support.place), metres(layout.supports[index + 1].place),
                                   numeric::CurrencyToText(*support.span)});
    }
    for (const Section& section : layout.sections) {
        if (section.last >= layout.supports.size()) continue;
        SectionBracket bracket{metres(layout.supports[section.first].place),
                               metres(layout.supports[section.last].place), std::nullopt,
                               lengthText(section.length)};
        // Without a usable middle index the bracket is still drawn, with its middle left empty.
        if (section.middle && *section.middle < layout.supports.size())
            bracket.middle = metres(layout.supports[*section.middle].place);
        scene.sections.push_back(std::move(bracket));
    }
    return scene;
}

}  // namespace layout::plan
