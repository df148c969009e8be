// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <array>
#include <optional>

#include "layout/plan/plan_canvas.h"

class QPainter;

namespace layout::plan {

// The plan drawn through a painter: on the screen, into a picture or on the
// pages of a PDF document or a printer. Every stroke is a vector stroke, the
// hatching of zones too, so that a page holds no picture of the plan.
class PainterCanvas final : public PlanCanvas {
public:
    explicit PainterCanvas(QPainter& painter);

    void line(QPointF from, QPointF to, Ink ink) override;
    void rectangle(const QRectF& area, Ink ink) override;
    void polygon(const QPointF* points, int count, Ink ink) override;
    void text(QPointF at, Anchor anchor, const QString& text, Ink ink) override;
    qreal textWidth(const QString& text, Ink ink) override;

private:
    struct Tools {
        QPen pen;
        QBrush brush;
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };
    Tools& toolsOf(Ink ink);
    void hatch(const QRectF& area, const Tools& tools);

    QPainter& painter_;
    std::array<std::optional<Tools>, static_cast<std::size_t>(Ink::StripLabel) + 1> tools_;
};

}  // namespace layout::plan
