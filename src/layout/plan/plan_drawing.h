// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <cstddef>
#include <optional>

#include "layout/plan/plan_canvas.h"
#include "layout/plan/plan_scene.h"

namespace layout::plan {

// The plan's height in the drawing's pixels, from the curves' bands at its top
// to the axis' labels at its foot.
inline constexpr qreal kPlanHeight = 150;

// Which stretch of the haul is drawn where: `firstMetre` at x = `left`,
// `pixelsPerMetre` along the haul, `width` pixels across.
struct PlanFrame {
    double firstMetre = 0;
    double pixelsPerMetre = 1;
    qreal left = 0;
    qreal top = 0;
    qreal width = 0;
    // Every number, length and name even where they overlap, as a drawing
    // handed in must hold them; the screen leaves out what would overlap.
    bool complete = false;
    std::optional<std::size_t> selected;

    double lastMetre() const noexcept { return firstMetre + width / pixelsPerMetre; }
    qreal x(double metre) const noexcept { return left + (metre - firstMetre) * pixelsPerMetre; }
};

// Draws what of the scene lies in the frame, and nothing beyond it but the
// texts that stand out of its edges: the cost follows what is visible, not the
// haul's length.
void drawPlan(PlanCanvas& canvas, const PlanScene& scene, const PlanFrame& frame);

// The support whose mark is at `point`'s place (within a few pixels) and in
// the plan's height, if any.
std::optional<std::size_t> supportAt(const PlanScene& scene, const PlanFrame& frame, QPointF point);

}  // namespace layout::plan
