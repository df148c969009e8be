// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <vector>

#include "pdfreport/report_document.h"
#include "pdfreport/table_pages.h"

class QPaintDevice;
class QPainter;

namespace pdfreport {

// A table painted as a document sets it: each column as wide as its widest
// word of the head or its widest cell, spread over the width, so that a head
// wraps between words and a cell keeps to one line; numbers to the right;
// every grid line drawn once; its rows cut into pages whole, the head on each.
class PaintedTable {
public:
    PaintedTable(const TextTable& table, QPaintDevice& device, qreal width);

    // The height of the head and the rows of `rows`.
    qreal height(const TablePage& rows) const;
    // The rows cut into pages: `firstRoom` and `pageRoom` count the head too.
    TablePages paginate(qreal firstRoom, qreal pageRoom) const;
    // Paints the head and the rows of `rows` from `top`.
    void paint(QPainter& painter, qreal top, const TablePage& rows) const;

private:
    qreal heightOf(const QStringList& cells, const QFont& font) const;
    qreal paintRow(QPainter& painter, const QStringList& cells, const QFont& font, qreal top) const;

    const TextTable& table_;
    QPaintDevice& device_;
    qreal padding_;
    QFont headerFont_;
    QFont cellFont_;
    std::vector<qreal> columnWidths_;
    qreal headerHeight_ = 0;
    std::vector<double> rowHeights_;
};

}  // namespace pdfreport
