// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/chart_tooltips.h"

#include <QChart>
#include <QChartView>
#include <QMouseEvent>
#include <QToolTip>
#include <QXYSeries>

#include "spantable/window/span_chart.h"

namespace spantable {

// Follows the pointer over a chart view and shows the text of the nearest point. The object
// filters the events of the view's viewport, where a graphics view receives its mouse input; each
// move starts a new search, and leaving hides the tooltip. The view is its parent and deletes it,
// so view_ stays valid.
ChartTooltips::ChartTooltips(QChartView& view) : QObject(&view), view_(view) {
    // Without tracking, moves would arrive only while a mouse button is held.
    view.viewport()->setMouseTracking(true);
    view.viewport()->installEventFilter(this);
}

bool ChartTooltips::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        pointerAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::Leave)
        QToolTip::hideText();
    // False passes the event on, so the view still handles it.
    return false;
}

void ChartTooltips::pointerAt(const QPoint& at) {
    QChart& chart = *view_.chart();
    QString nearest;
    int nearestDistance = kReach + 1;
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QXYSeries*>(series);
        if (line == nullptr || !line->isVisible()) continue;
        const QStringList texts = line->property(kPointTexts).toStringList();
        for (int p = 0; p < line->count() && p < texts.size(); ++p) {
            // From axis values to chart, scene and then viewport pixels, the coordinates in which
            // `at` is given.
            const QPoint shown =
                view_.mapFromScene(chart.mapToScene(chart.mapToPosition(line->at(p), line)));
            // Horizontal and vertical offsets are added: a point 3 right and 4 down counts as 7
            // and is out of reach.
            const int distance = (shown - at).manhattanLength();
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = texts[p];
            }
        }
    }
    if (nearest.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(view_.viewport()->mapToGlobal(at), nearest, view_.viewport());
}

}  // namespace spantable
