// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spantable/table.h"

class QChart;

namespace spantable {

// Draws the table into the chart, replacing what it showed: the span against
// the curve radius, one line per span column (the recommended span boldest,
// one line per wind speed in a table by speeds), the limit dashed, straight
// track at the right end. Hovering a point shows its values in a tooltip.
void drawChart(QChart& chart, const Table& table);

}  // namespace spantable
