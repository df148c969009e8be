// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/layout_in_report.h"

#include <memory>

#include "layout/cells.h"
#include "layout/plan/plan_export.h"
#include "layout/plan/plan_strips.h"
#include "layout/window/layout_window.h"
#include "layout/window/open_layout.h"

namespace tarvik {

// Turns a support layout into a report section: the summary and the table rows are copied into Qt
// strings at once, while the plan is drawn later, strip by strip, through a callback.
// addCurrentLayout takes the layout from the calculation form's layout window and puts the section
// into the document.
pdfreport::PlanSection layoutSection(const layout::Layout& layout) {
    pdfreport::PlanSection section;
    section.caption = QStringLiteral("Раскладка опор");
    section.summary = QString::fromStdString(layout::summaryText(layout.summary));
    for (const std::string_view column : layout::kSupportColumns)
        section.table.header << QString::fromUtf8(column.data(),
                                                  static_cast<qsizetype>(column.size()));
    for (std::size_t support = 0; support < layout.supports.size(); ++support) {
        QStringList cells;
        for (const std::string& cell : layout::supportCells(layout, support))
            cells << QString::fromStdString(cell);
        section.table.rows.push_back(std::move(cells));
    }
    // The copies of the section share one scene.
    auto scene = std::make_shared<const layout::plan::PlanScene>(layout::plan::sceneOf(layout));
    section.strips = layout::plan::stripCount(*scene);
    // The callback owns a share of the scene, so strips can still be painted after this function
    // has returned.
    section.drawStrip = [scene](QPainter& painter, int index, const QRectF& area) {
        layout::plan::paintStrip(painter, *scene, index, area);
    };
    return section;
}

void addCurrentLayout(pdfreport::ReportDocument& document, QWidget& calculationForm) {
    const layout::LayoutWindow* window = layout::layoutWindowOf(calculationForm);
    // The null test comes first because the others go through the pointer. On an early return
    // document.plan keeps what it had.
    if (window == nullptr || !window->layout() || window->isStale()) return;
    document.plan = layoutSection(*window->layout());
}

}  // namespace tarvik
