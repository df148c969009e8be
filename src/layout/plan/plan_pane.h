// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "layout/layout.h"

class QTableWidget;

namespace layout::plan {

class PlanView;

// The plan beside a grid of supports, one row a support: "весь перегон"
// (`Fit`) above the view (`Plan`). Selecting a row marks its support on the
// plan and brings it into view; a click on a support selects its row; a
// support's tooltip is its row, caption by caption.
class PlanPane : public QWidget {
    Q_OBJECT
public:
    PlanPane(QTableWidget& grid, QWidget* parent = nullptr);

    // Draws the layout, whose supports are the grid's rows, the whole haul in view.
    void showLayout(const Layout& layout);
    PlanView& view() noexcept { return *view_; }

private:
    QString rowText(std::size_t row) const;

    QTableWidget& grid_;
    PlanView* view_ = nullptr;
};

}  // namespace layout::plan
