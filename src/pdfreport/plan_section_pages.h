// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "pdfreport/painted_table.h"
#include "pdfreport/report_document.h"
#include "pdfreport/table_pages.h"

class QPaintDevice;

namespace pdfreport {

// A plan section set for a device: its caption, summary and table on upright
// pages, then its strips three to a landscape page.
class PlanSectionPages {
public:
    // `upright` is the room for an upright page's body in device pixels.
    PlanSectionPages(const PlanSection& section, QPaintDevice& device, QSizeF upright);

    int tablePageCount() const noexcept {
        return static_cast<int>(tablePages_.pages.size()) + (tablePages_.startsOnNextPage ? 1 : 0);
    }
    int stripPageCount() const noexcept;

    void paintTablePage(QPainter& painter, int page) const;
    // Strips in `body`, the room of a landscape page's body.
    void paintStripPage(QPainter& painter, int page, QSizeF body) const;

private:
    QRectF summaryArea() const;
    qreal headingHeight() const;

    const PlanSection& section_;
    QPaintDevice& device_;
    qreal width_;
    QFont captionFont_;
    QFont summaryFont_;
    PaintedTable table_;
    TablePages tablePages_;
};

}  // namespace pdfreport
