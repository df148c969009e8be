// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>

#include "layout/plan/plan_canvas.h"
#include "layout/plan/plan_scene.h"

// The plan cut into strips of one kilometre, counted from the haul's origin,
// each with a line naming its places above it: the PNG picture stacks them,
// the report sets three to a page.
namespace layout::plan {

inline constexpr double kStripMetres = 1000;

// How many strips cover the haul (none for an empty scene).
int stripCount(const PlanScene& scene);

// A strip's extent in the drawing's pixels at that scale, margins included.
QSizeF stripSize(double pixelsPerMetre);

// "ПК10+00,00 – ПК20+00,00 (1000–2000 м)": the places the strip covers, cut to the haul.
QString stripLabel(const PlanScene& scene, int index);

// Draws strip `index` with its label, its top-left corner at (0, top).
void drawStrip(PlanCanvas& canvas, const PlanScene& scene, int index, double pixelsPerMetre,
               qreal top);

}  // namespace layout::plan
