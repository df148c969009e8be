// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/painter_canvas.h"

#include <QPainter>
#include <QStringList>
#include <cmath>

#include "layout/plan/plan_look.h"

namespace layout::plan {

// Draws the plan's primitives through a QPainter, turning each ink into a pen, brush and font. The
// drawing calls ask toolsOf for the ink's tools, which are built from lookOf and fontOf on first
// use and then kept as long as the canvas. A hatched rectangle gets its diagonals first and its
// outline over them.
PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {}

PainterCanvas::Tools& PainterCanvas::toolsOf(Ink ink) {
    std::optional<Tools>& tools = tools_[static_cast<std::size_t>(ink)];
    if (!tools) {
        const Look& look = lookOf(ink);
        QPen pen = look.width > 0 ? QPen(QColor(look.stroke), look.width) : QPen(Qt::NoPen);
        pen.setCapStyle(Qt::FlatCap);
        // Text inks have width 0 and would keep Qt::NoPen, with which drawText shows nothing; this
        // pen gives them their colour.
        if (look.fontSize > 0) pen = QPen(QColor(look.stroke));
        const QBrush brush =
            look.filled && !look.hatched ? QBrush(QColor(look.fill)) : QBrush(Qt::NoBrush);
        const QFont font = fontOf(look);
        // Metrics taken for the painter's device make measured widths match the text drawn on it.
        tools = Tools{pen, brush, font, QFontMetricsF(font, painter_.device())};
    }
    return *tools;
}

void PainterCanvas::line(QPointF from, QPointF to, Ink ink) {
    painter_.setPen(toolsOf(ink).pen);
    painter_.drawLine(from, to);
}

void PainterCanvas::rectangle(const QRectF& area, Ink ink) {
    const Tools& tools = toolsOf(ink);
    if (lookOf(ink).hatched) hatch(area, tools);
    painter_.setPen(tools.pen);
    painter_.setBrush(tools.brush);
    painter_.drawRect(area);
}

void PainterCanvas::hatch(const QRectF& area, const Tools& tools) {
    painter_.save();
    // Intersecting keeps a clip the caller has set, such as a strip's bounds.
    painter_.setClipRect(area, Qt::IntersectClip);
    QPen pen = tools.pen;
    pen.setWidthF(0.6);
    painter_.setPen(pen);
    // Diagonals at a fixed pitch from the drawing's origin, so that panning does not move them.
    const qreal first = std::floor((area.left() - area.height()) / kHatchPitch) * kHatchPitch;
    // A diagonal runs right by the area's height as it climbs, so the first starts that far left:
    // for left 100 and height 24, at 76 or just before.
    for (qreal at = first; at < area.right(); at += kHatchPitch)
        painter_.drawLine(QPointF(at, area.bottom()), QPointF(at + area.height(), area.top()));
    painter_.restore();
}

void PainterCanvas::polygon(const QPointF* points, int count, Ink ink) {
    const Tools& tools = toolsOf(ink);
    painter_.setPen(tools.pen);
    painter_.setBrush(tools.brush);
    painter_.drawPolygon(points, count);
}

void PainterCanvas::text(QPointF at, Anchor anchor, const QString& text, Ink ink) {
    const Tools& tools = toolsOf(ink);
    painter_.setPen(tools.pen);
    painter_.setFont(tools.font);
    const qreal width = tools.metrics->horizontalAdvance(text);
    // drawText takes the baseline's left end: a text 40 wide at x 100 starts at 100, 80 or 60 for
    // Left, Centre or Right.
    const qreal shift = anchor == Anchor::Left ? 0 : anchor == Anchor::Centre ? width / 2 : width;
    painter_.drawText(QPointF(at.x() - shift, at.y()), text);
}

qreal PainterCanvas::textWidth(const QString& text, Ink ink) {
    return toolsOf(ink).metrics->horizontalAdvance(text);
}

}  // namespace layout::plan
