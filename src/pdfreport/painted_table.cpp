// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/painted_table.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "pdfreport/document_fonts.h"

namespace pdfreport {

namespace {

constexpr qreal kCellPoints = 8.5;
constexpr qreal kPaddingPoints = 2;
constexpr qreal kLineWidthPoints = 0.5;
constexpr int kWrapped = Qt::TextWordWrap;

qreal widestWord(const QString& text, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Numbers stand to the right of their cells, as a column of them is read.
bool isNumber(const QString& cell) {
    static const QRegularExpression number(QStringLiteral("^-?\\d+(,\\d+)?\\*?$"));
    return number.match(cell).hasMatch();
}

}  // namespace

PaintedTable::PaintedTable(const TextTable& table, QPaintDevice& device, qreal width)
    : table_(table),
      device_(device),
      padding_(kPaddingPoints * device.logicalDpiY() / 72.0),
      headerFont_(documentFont(Face::Proportional, kCellPoints, true)),
      cellFont_(documentFont(Face::Proportional, kCellPoints)) {
    const QFontMetricsF header(headerFont_, &device), cell(cellFont_, &device);
    // As narrow as its widest word or cell (`least`), as wide as its head on one line (`most`).
    std::vector<qreal> least, most;
    for (int column = 0; column < table.header.size(); ++column) {
        qreal cells = 0;
        for (const QStringList& row : table.rows)
            if (column < row.size()) cells = std::max(cells, cell.horizontalAdvance(row[column]));
        // A pixel more than the text, so that rounding never wraps a cell.
        const qreal room = 2 * padding_ + 1;
        least.push_back(std::max(cells, widestWord(table.header[column], header)) + room);
        most.push_back(std::max(cells, header.horizontalAdvance(table.header[column])) + room);
    }
    // Each column gets its least; what is left goes first to the heads that need least to
    // stand on one line, so that short heads do not wrap, and the rest in proportion.
    const qreal leastTotal = std::accumulate(least.begin(), least.end(), qreal{0});
    const qreal mostTotal = std::accumulate(most.begin(), most.end(), qreal{0});
    if (leastTotal >= width || mostTotal <= width) {
        const std::vector<qreal>& basis = leastTotal >= width ? least : most;
        const qreal total = leastTotal >= width ? leastTotal : mostTotal;
        for (const qreal natural : basis)
            columnWidths_.push_back(total > 0 ? natural * width / total : 0);
    } else {
        columnWidths_ = least;
        std::vector<std::size_t> byNeed(least.size());
        std::iota(byNeed.begin(), byNeed.end(), std::size_t{0});
        std::ranges::sort(byNeed, {}, [&](std::size_t c) { return most[c] - least[c]; });
        qreal left = width - leastTotal;
        for (std::size_t index = 0; index < byNeed.size(); ++index) {
            const std::size_t column = byNeed[index];
            const qreal need = most[column] - least[column];
            // An equal share of what is left for this column and the needier ones after it.
            const qreal share = std::min(need, left / static_cast<qreal>(byNeed.size() - index));
            columnWidths_[column] += share;
            left -= share;
        }
    }

    headerHeight_ = heightOf(table.header, headerFont_);
    for (const QStringList& row : table.rows) rowHeights_.push_back(heightOf(row, cellFont_));
}

TablePages PaintedTable::paginate(qreal firstRoom, qreal pageRoom) const {
    return paginateTable(rowHeights_, firstRoom - headerHeight_, pageRoom - headerHeight_);
}

qreal PaintedTable::height(const TablePage& rows) const {
    qreal height = headerHeight_;
    for (std::size_t row = rows.first; row < rows.end; ++row) height += rowHeights_[row];
    return height;
}

qreal PaintedTable::heightOf(const QStringList& cells, const QFont& font) const {
    const QFontMetricsF metrics(font, &device_);
    qreal height = metrics.height();
    for (int column = 0; column < cells.size() && column < static_cast<int>(columnWidths_.size());
         ++column) {
        const qreal width = columnWidths_[static_cast<std::size_t>(column)] - 2 * padding_;
        height = std::max(
            height,
            metrics.boundingRect(QRectF(0, 0, width, 1e6), kWrapped, cells[column]).height());
    }
    return height + 2 * padding_;
}

qreal PaintedTable::paintRow(QPainter& painter, const QStringList& cells, const QFont& font,
                             qreal top) const {
    const qreal height = heightOf(cells, font);
    painter.setFont(font);
    qreal left = 0;
    for (std::size_t column = 0; column < columnWidths_.size(); ++column) {
        const QString text =
            static_cast<int>(column) < cells.size() ? cells[static_cast<int>(column)] : QString();
        const QRectF box = QRectF(left, top, columnWidths_[column], height)
                               .adjusted(padding_, padding_, -padding_, -padding_);
        const int alignment = (isNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        painter.drawText(box, alignment | kWrapped, text);
        left += columnWidths_[column];
    }
    // The line under the row; the grid's vertical lines are drawn once for the page.
    painter.drawLine(QPointF(0, top + height), QPointF(left, top + height));
    return height;
}

void PaintedTable::paint(QPainter& painter, qreal top, const TablePage& rows) const {
    painter.save();
    painter.setPen(QPen(Qt::black, kLineWidthPoints * device_.logicalDpiY() / 72.0));
    const qreal tableTop = top;
    const qreal width = std::accumulate(columnWidths_.begin(), columnWidths_.end(), qreal{0});
    painter.drawLine(QPointF(0, top), QPointF(width, top));
    top += paintRow(painter, table_.header, headerFont_, top);
    for (std::size_t row = rows.first; row < rows.end; ++row)
        top += paintRow(painter, table_.rows[row], cellFont_, top);
    qreal left = 0;
    painter.drawLine(QPointF(left, tableTop), QPointF(left, top));
    for (const qreal column : columnWidths_) {
        left += column;
        painter.drawLine(QPointF(left, tableTop), QPointF(left, top));
    }
    painter.restore();
}

}  // namespace pdfreport
