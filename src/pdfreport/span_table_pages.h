// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "pdfreport/painted_table.h"
#include "pdfreport/report_document.h"

class QPaintDevice;
class QPainter;

namespace pdfreport {

// The span table and its chart, after the report's lines on pages of their
// own: the caption and the table (its head on each of its pages) with its
// notes under its last rows, then the
// chart across the column, under the table's last rows where they leave room
// for it and on a page of its own otherwise.
class SpanTablePages {
public:
    // `body` is the room for a page's body in device pixels.
    SpanTablePages(const ReportDocument& document, QPaintDevice& device, QSizeF body);

    int pageCount() const noexcept;
    void paintPage(QPainter& painter, int page) const;

private:
    int tablePageCount() const noexcept;
    qreal captionHeight() const;
    // The notes set from `top`, and the room they take under the rows with the gap above.
    QRectF notesArea(qreal top) const;
    qreal notesHeight() const;
    // Where the rows of a table page end.
    qreal tableBottom(int page) const;
    void paintChart(QPainter& painter, qreal top) const;

    const ReportDocument& document_;
    QPaintDevice& device_;
    QSizeF body_;
    QFont captionFont_;
    QFont notesFont_;
    std::optional<PaintedTable> table_;
    TablePages tablePages_;
    qreal chartHeight_ = 0;
    bool chartOnItsOwnPage_ = false;
};

}  // namespace pdfreport
