// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "formkit/window_controls.h"
#include "layout/plan/plan_view.h"

namespace layout::plan {

// Ties a table of supports to the drawn plan, with the row index as the shared key in both
// directions. A change of the current cell goes to the view as a mark, and a click in the view
// comes back as a row selection. The scene is built afresh from each layout shown, while tooltip
// text is read from the table on demand.
PlanPane::PlanPane(QTableWidget& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    QPushButton* fit = formkit::boldButton("Fit", "весь перегон", this);
    QLabel* hint =
        formkit::plainCaption("колесо мыши, «+» и «−»: масштаб; перетаскивание: сдвиг", this);
    view_ = new PlanView(this);

    auto* tools = new QHBoxLayout;
    tools->addWidget(fit);
    tools->addWidget(hint, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tools);
    layout->addWidget(view_, 1);

    connect(fit, &QPushButton::clicked, view_, &PlanView::fit);
    connect(&grid_, &QTableWidget::currentCellChanged, view_, [this](int row) {
        // Qt reports row -1 when no cell is current; the last mark then stays.
        if (row >= 0) view_->showSupport(static_cast<std::size_t>(row));
    });
    connect(view_, &PlanView::supportClicked, &grid_, [this](std::size_t row) {
        const int at = static_cast<int>(row);
        if (at >= grid_.rowCount()) return;
        // This can raise currentCellChanged and so call showSupport() with the same row; that
        // emits no signal, so the exchange ends there.
        grid_.selectRow(at);
        if (const QTableWidgetItem* item = grid_.item(at, 0)) grid_.scrollToItem(item);
    });
}

void PlanPane::showLayout(const Layout& layout) {
    // The callback reads the grid when a tooltip is requested, so it shows the cells as they are
    // then.
    view_->setScene(sceneOf(layout), [this](std::size_t row) { return rowText(row); });
}

QString PlanPane::rowText(std::size_t row) const {
    QStringList lines;
    for (int column = 0; column < grid_.columnCount(); ++column) {
        const QTableWidgetItem* cell = grid_.item(static_cast<int>(row), column);
        const QTableWidgetItem* caption = grid_.horizontalHeaderItem(column);
        if (cell == nullptr || cell->text().isEmpty() || caption == nullptr) continue;
        lines << caption->text() + QStringLiteral(": ") + cell->text();
    }
    return lines.join(u'\n');
}

}  // namespace layout::plan
