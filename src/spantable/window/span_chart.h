// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spantable/table.h"

class QChart;

namespace spantable {

// Draws the table into the chart, replacing what it showed: the span against
// the curve radius, one line per span column (one per wind speed in a table by
// speeds), each in a colour of its own. A line drawn over earlier ones is
// thinner than they are or lets them through, so that a line hidden under
// another stays visible; the limit is dashed and has no markers. Straight track
// stands at the right end when the table holds it. Radii spanning more than a
// decade lie on a logarithmic axis, so that every point keeps apart.
//
// Each series keeps its points' tooltip texts, in the order of its points, in
// the property kPointTexts (a QStringList).
void drawChart(QChart& chart, const Table& table);

inline constexpr char kPointTexts[] = "pointTexts";

}  // namespace spantable
