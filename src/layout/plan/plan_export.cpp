// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_export.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

#include "layout/plan/painter_canvas.h"
#include "layout/plan/plan_drawing.h"
#include "layout/plan/plan_strips.h"
#include "layout/plan/svg_canvas.h"

namespace layout::plan {

namespace {

constexpr double kExportPixelsPerMetre = 2;
// On paper a strip is drawn at about a pixel a metre, which makes its texts
// about 7 pt on a landscape A4 page.
constexpr double kPagePixelsPerMetre = 1;
// Room around the SVG drawing's haul for the texts at its ends, in metres.
constexpr double kSvgMargin = 20;

}  // namespace

QByteArray svgOf(const PlanScene& scene) {
    const qreal left = (scene.start - kSvgMargin) * kExportPixelsPerMetre;
    const qreal right = (scene.end + kSvgMargin) * kExportPixelsPerMetre;
    SvgCanvas canvas(kExportPixelsPerMetre, QRectF(left, 0, right - left, kPlanHeight));
    PlanFrame frame;
    // x is the place itself, from the haul's start (which may lie before the origin) on.
    frame.firstMetre = scene.start;
    frame.pixelsPerMetre = kExportPixelsPerMetre;
    frame.left = scene.start * kExportPixelsPerMetre;
    frame.width = (scene.end - scene.start) * kExportPixelsPerMetre;
    frame.complete = true;
    drawPlan(canvas, scene, frame);
    return canvas.finish();
}

QImage stripsImage(const PlanScene& scene) {
    const int strips = stripCount(scene);
    const QSizeF strip = stripSize(kExportPixelsPerMetre);
    QImage image(static_cast<int>(strip.width()), static_cast<int>(strip.height() * strips),
                 QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterCanvas canvas(painter);
    for (int index = 0; index < strips; ++index) {
        const qreal top = index * strip.height();
        painter.setClipRect(QRectF(QPointF(0, top), strip));
        drawStrip(canvas, scene, index, kExportPixelsPerMetre, top);
    }
    return image;
}

void paintStrip(QPainter& painter, const PlanScene& scene, int index, const QRectF& area) {
    const QSizeF strip = stripSize(kPagePixelsPerMetre);
    const qreal scale = std::min(area.width() / strip.width(), area.height() / strip.height());
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), strip));
    PainterCanvas canvas(painter);
    drawStrip(canvas, scene, index, kPagePixelsPerMetre, 0);
    painter.restore();
}

QByteArray pngOf(const PlanScene& scene) {
    const QImage image = stripsImage(scene);
    QByteArray bytes;
    if (image.isNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) bytes.clear();
    return bytes;
}

}  // namespace layout::plan
