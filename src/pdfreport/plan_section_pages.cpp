// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/plan_section_pages.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "pdfreport/document_fonts.h"

namespace pdfreport {

namespace {

constexpr qreal kCaptionPoints = 12;
constexpr qreal kSummaryPoints = 10;
constexpr qreal kCellPoints = 8.5;
constexpr qreal kPaddingPoints = 2;
constexpr qreal kLineWidthPoints = 0.5;
constexpr int kStripsPerPage = 3;
constexpr int kWrapped = Qt::TextWordWrap;

qreal widestWord(const QString& text, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Numbers stand to the right of their cells, as a column of them is read.
bool isNumber(const QString& cell) {
    static const QRegularExpression number(QStringLiteral("^-?\\d+(,\\d+)?$"));
    return number.match(cell).hasMatch();
}

}  // namespace

PlanSectionPages::PlanSectionPages(const PlanSection& section, QPaintDevice& device, QSizeF upright)
    : section_(section),
      device_(device),
      width_(upright.width()),
      padding_(kPaddingPoints * device.logicalDpiY() / 72.0),
      captionFont_(documentFont(Face::Proportional, kCaptionPoints, true)),
      summaryFont_(documentFont(Face::Proportional, kSummaryPoints)),
      headerFont_(documentFont(Face::Proportional, kCellPoints, true)),
      cellFont_(documentFont(Face::Proportional, kCellPoints)) {
    const TextTable& table = section.table;
    const QFontMetricsF header(headerFont_, &device), cell(cellFont_, &device);
    std::vector<qreal> natural(static_cast<std::size_t>(table.header.size()), 0);
    for (std::size_t column = 0; column < natural.size(); ++column) {
        const int at = static_cast<int>(column);
        natural[column] = widestWord(table.header[at], header);
        for (const QStringList& row : table.rows)
            if (at < row.size())
                natural[column] = std::max(natural[column], cell.horizontalAdvance(row[at]));
        natural[column] += 2 * padding_;
    }
    const qreal total = std::accumulate(natural.begin(), natural.end(), qreal{0});
    for (const qreal width : natural)
        columnWidths_.push_back(total > 0 ? width * upright.width() / total : 0);

    headerHeight_ = heightOf(table.header, headerFont_);
    std::vector<double> rowHeights;
    for (const QStringList& row : table.rows) rowHeights.push_back(heightOf(row, cellFont_));
    tablePages_ = paginateTable(rowHeights, upright.height() - headingHeight() - headerHeight_,
                                upright.height() - headerHeight_);
    if (tablePages_.pages.empty())
        tablePages_.pages.push_back({});  // the caption still has its page
}

int PlanSectionPages::stripPageCount() const noexcept {
    return (section_.strips + kStripsPerPage - 1) / kStripsPerPage;
}

// The summary under the caption, wrapped between words to the page's width.
QRectF PlanSectionPages::summaryArea() const {
    const QFontMetricsF summary(summaryFont_, &device_);
    const qreal height =
        summary.boundingRect(QRectF(0, 0, width_, 1e6), kWrapped, section_.summary).height();
    return {0, QFontMetricsF(captionFont_, &device_).height() * 1.6, width_, height};
}

qreal PlanSectionPages::headingHeight() const {
    return summaryArea().bottom() + QFontMetricsF(summaryFont_, &device_).height();
}

qreal PlanSectionPages::heightOf(const QStringList& cells, const QFont& font) const {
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

qreal PlanSectionPages::paintRow(QPainter& painter, const QStringList& cells, const QFont& font,
                                 qreal top) const {
    const qreal height = heightOf(cells, font);
    painter.setFont(font);
    qreal left = 0;
    for (std::size_t column = 0; column < columnWidths_.size(); ++column) {
        const QString text =
            static_cast<int>(column) < cells.size() ? cells[static_cast<int>(column)] : QString();
        const QRectF box = QRectF(left, top, columnWidths_[column], height)
                               .adjusted(padding_, padding_, -padding_, -padding_);
        const int alignment = (isNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.drawText(box, alignment | kWrapped, text);
        left += columnWidths_[column];
    }
    // The line under the row; the grid's vertical lines are drawn once for the page.
    painter.drawLine(QPointF(0, top + height), QPointF(left, top + height));
    return height;
}

void PlanSectionPages::paintTablePage(QPainter& painter, int page) const {
    painter.save();
    QPen pen(Qt::black, kLineWidthPoints * device_.logicalDpiY() / 72.0);
    painter.setPen(pen);
    qreal top = 0;
    if (page == 0) {
        painter.setFont(captionFont_);
        const QFontMetricsF caption(captionFont_, &device_);
        painter.drawText(QPointF(0, caption.ascent()), section_.caption);
        painter.setFont(summaryFont_);
        painter.drawText(summaryArea(), Qt::AlignLeft | Qt::AlignTop | kWrapped, section_.summary);
        top = headingHeight();
    }
    const int offset = tablePages_.startsOnNextPage ? 1 : 0;
    if (page < offset) {
        painter.restore();
        return;
    }
    const TablePage& rows = tablePages_.pages[static_cast<std::size_t>(page - offset)];
    if (rows.first == rows.end) {
        painter.restore();
        return;
    }
    const qreal tableTop = top;
    const qreal width = std::accumulate(columnWidths_.begin(), columnWidths_.end(), qreal{0});
    painter.drawLine(QPointF(0, top), QPointF(width, top));
    top += paintRow(painter, section_.table.header, headerFont_, top);
    for (std::size_t row = rows.first; row < rows.end; ++row)
        top += paintRow(painter, section_.table.rows[row], cellFont_, top);
    qreal left = 0;
    painter.drawLine(QPointF(left, tableTop), QPointF(left, top));
    for (const qreal column : columnWidths_) {
        left += column;
        painter.drawLine(QPointF(left, tableTop), QPointF(left, top));
    }
    painter.restore();
}

void PlanSectionPages::paintStripPage(QPainter& painter, int page, QSizeF body) const {
    const qreal height = body.height() / kStripsPerPage;
    for (int slot = 0; slot < kStripsPerPage; ++slot) {
        const int index = page * kStripsPerPage + slot;
        if (index >= section_.strips) break;
        painter.save();
        section_.drawStrip(painter, index, QRectF(0, slot * height, body.width(), height));
        painter.restore();
    }
}

}  // namespace pdfreport
