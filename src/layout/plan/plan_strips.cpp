// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_strips.h"

#include <algorithm>
#include <cmath>

#include "layout/cells.h"
#include "layout/plan/plan_drawing.h"
#include "numeric/conversions.h"

namespace layout::plan {

namespace {

// Room at each side for the texts that stand out of the strip's ends.
constexpr qreal kMargin = 30;
// A strip is stacked as a label line of 20, the plan, then a gap of 10. The baseline is measured
// from the strip's top, so it has to stay within the label line.
constexpr qreal kLabelHeight = 20;
constexpr qreal kLabelBaseline = 14;
constexpr qreal kGap = 10;

// Rounds down to a whole kilometre: a haul from 1250 m starts its strips at 1000 m, so the strips
// break at round places.
double firstKilometre(const PlanScene& scene) {
    return std::floor(scene.start / kStripMetres) * kStripMetres;
}

numeric::Currency placeOf(double metres) { return numeric::DoubleToCurrency(metres); }

}  // namespace

int stripCount(const PlanScene& scene) {
    if (scene.supports.empty()) return 0;
    const double first = firstKilometre(scene);
    // For a haul from 1250 to 3100 m this is ceil(2100 / 1000) = 3. The minimum of 1 covers a haul
    // whose start and end are the same whole kilometre, where the quotient is 0.
    return std::max(1, static_cast<int>(std::ceil((scene.end - first) / kStripMetres)));
}

QSizeF stripSize(double pixelsPerMetre) {
    return {kStripMetres * pixelsPerMetre + 2 * kMargin, kLabelHeight + kPlanHeight + kGap};
}

QString stripLabel(const PlanScene& scene, int index) {
    // On a haul from 1250 to 3100 m, strip 0 is labelled from 1250 to 2000 and strip 2 from 3000
    // to 3100.
    const double from = std::max(scene.start, firstKilometre(scene) + index * kStripMetres);
    const double to = std::min(scene.end, firstKilometre(scene) + (index + 1) * kStripMetres);
    return QStringLiteral("%1 – %2 (%3–%4 м)")
        .arg(QString::fromStdString(layout::picketText(placeOf(from))),
             QString::fromStdString(layout::picketText(placeOf(to))),
             QString::fromStdString(numeric::CurrencyToText(placeOf(from))),
             QString::fromStdString(numeric::CurrencyToText(placeOf(to))));
}

void drawStrip(PlanCanvas& canvas, const PlanScene& scene, int index, double pixelsPerMetre,
               qreal top) {
    canvas.text(QPointF(kMargin, top + kLabelBaseline), Anchor::Left, stripLabel(scene, index),
                Ink::StripLabel);
    PlanFrame frame;
    // The frame begins at the kilometre even where the haul begins later, so each strip has the
    // same width and scale.
    frame.firstMetre = firstKilometre(scene) + index * kStripMetres;
    frame.pixelsPerMetre = pixelsPerMetre;
    frame.left = kMargin;
    frame.top = top + kLabelHeight;
    frame.width = kStripMetres * pixelsPerMetre;
    frame.complete = true;
    drawPlan(canvas, scene, frame);
}

}  // namespace layout::plan
