// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>

class QPainter;

#include "layout/plan/plan_scene.h"

// The plan as files for other programs.
namespace layout::plan {

// The SVG drawing of the whole haul, one user unit a metre along it (and the
// same scale across): each support a <g id="support-N"> holding its mark and
// number, its mast's line standing at x = its place; each curve a
// <g id="curve-K"> holding its band and its text, each zone a <g id="zone-K">,
// each anchor section a <g id="section-K"> with its bracket and length.
QByteArray svgOf(const PlanScene& scene);

// The strips of one kilometre at 2 pixels a metre stacked top to bottom on one
// picture. A null image when the memory for it cannot be had.
QImage stripsImage(const PlanScene& scene);

// Draws strip `index` into `area` of a page (in the painter's coordinates),
// scaled to its width, with vector strokes only.
void paintStrip(QPainter& painter, const PlanScene& scene, int index, const QRectF& area);

// The picture as PNG; empty when it cannot be made.
QByteArray pngOf(const PlanScene& scene);

}  // namespace layout::plan
