// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

// What the plan is drawn on: the screen, a picture or a page through QPainter,
// or an SVG drawing that keeps each support, curve and zone an element of its
// own. The drawing names what a stroke is (its ink); each canvas decides how
// that looks. Coordinates are the drawing's pixels.
namespace layout::plan {

enum class Ink {
    Axis,       // the axis line and the picket marks
    Kilometre,  // the kilometre marks
    AxisLabel,
    Track,
    Wire,  // the contact wire's zigzag
    CurveBand,
    CurveLabel,
    Zone,  // hatched
    ZoneLabel,
    Support,  // a mast and its bracket to the track
    FixedSupport,
    AnchorSupport,
    MiddleAnchor,
    SupportNumber,
    SpanLength,
    Section,  // an anchor section's bracket
    SectionLabel,
    Selected,  // the support the grid selected
    StripLabel,
};

enum class Anchor { Left, Centre, Right };

class PlanCanvas {
public:
    virtual ~PlanCanvas() = default;

    virtual void line(QPointF from, QPointF to, Ink ink) = 0;
    virtual void rectangle(const QRectF& area, Ink ink) = 0;
    // A closed figure of three or more points.
    virtual void polygon(const QPointF* points, int count, Ink ink) = 0;
    // A line of text whose baseline passes through `at`, placed by `anchor`.
    virtual void text(QPointF at, Anchor anchor, const QString& text, Ink ink) = 0;
    // The width the text takes in the drawing's pixels.
    virtual qreal textWidth(const QString& text, Ink ink) = 0;

    // The strokes between these make one named element where the canvas keeps
    // elements; the others ignore them.
    virtual void beginGroup(const QString& id) { static_cast<void>(id); }
    virtual void endGroup() {}
};

}  // namespace layout::plan
