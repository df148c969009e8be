// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QChartView;

namespace spantable {

// Shows the tooltip of the chart's point nearest the pointer while the pointer
// is within kReach pixels of it, of whichever line, and hides it when no point
// is that near. The texts are those drawChart keeps with each series.
class ChartTooltips : public QObject {
public:
    static constexpr int kReach = 6;

    explicit ChartTooltips(QChartView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerAt(const QPoint& at);

    QChartView& view_;
};

}  // namespace spantable
