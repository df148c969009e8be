// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRgb>
#include <QtGlobal>

#include "layout/plan/plan_canvas.h"

namespace layout::plan {

// How an ink looks on every canvas: one table for the screen, the pictures,
// the pages and the SVG drawing.
struct Look {
    Ink ink;
    QRgb stroke;
    qreal width;  // in the drawing's pixels; 0: no stroke
    QRgb fill;
    bool filled;
    bool hatched;    // the fill is a diagonal hatching
    qreal fontSize;  // in the drawing's pixels; 0: no text
    bool bold;
};

// The zones' hatching: a diagonal every this many of the drawing's pixels.
inline constexpr qreal kHatchPitch = 6;

const Look& lookOf(Ink ink);

// The font of an ink's texts, sized in the drawing's pixels.
QFont fontOf(const Look& look);

}  // namespace layout::plan
