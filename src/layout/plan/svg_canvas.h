// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFont>
#include <QXmlStreamWriter>
#include <memory>

#include "layout/plan/plan_canvas.h"

class QBuffer;

namespace layout::plan {

// The plan written as an SVG drawing whose user unit is `unitPixels` of the
// drawing's pixels, each group an element <g id="…"> of its own, so that other
// programs find the supports, curves and zones by their ids.
class SvgCanvas final : public PlanCanvas {
public:
    // `box` is the drawing's extent in its own pixels.
    SvgCanvas(qreal unitPixels, const QRectF& box);
    ~SvgCanvas() override;

    void line(QPointF from, QPointF to, Ink ink) override;
    void rectangle(const QRectF& area, Ink ink) override;
    void polygon(const QPointF* points, int count, Ink ink) override;
    void text(QPointF at, Anchor anchor, const QString& text, Ink ink) override;
    qreal textWidth(const QString& text, Ink ink) override;
    void beginGroup(const QString& id) override;
    void endGroup() override;

    // Closes the drawing and answers its bytes (UTF-8).
    QByteArray finish();

private:
    QString number(qreal pixels) const;
    void paint(Ink ink, bool closed);

    qreal unitPixels_;
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    QXmlStreamWriter xml_;
};

}  // namespace layout::plan
