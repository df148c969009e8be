// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/span_table_pages.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "pdfreport/document_fonts.h"

namespace pdfreport {

namespace {

// Sets a table with its notes, and then a chart, as pages numbered from zero. The constructor cuts
// the table first, because the chart's place depends on where the last table page ends. Painting
// works out positions again with the same height helpers, so the text lands in the room reserved
// for it. Without a table a chart gets its own page; with neither there are no pages.
constexpr qreal kCaptionPoints = 12;
constexpr qreal kNotesPoints = 8.5;
// The gap between the caption or the table and what follows, in caption lines.
constexpr qreal kCaptionLines = 1.6;

}  // namespace

// The document and the device are held by reference and must outlive this object.
SpanTablePages::SpanTablePages(const ReportDocument& document, QPaintDevice& device, QSizeF body)
    : document_(document),
      device_(device),
      body_(body),
      captionFont_(documentFont(Face::Proportional, kCaptionPoints, true)),
      notesFont_(documentFont(Face::Proportional, kNotesPoints)) {
    if (document.table) {
        table_.emplace(*document.table, device, body.width());
        // Room for the notes under the rows on every page: the last is known only once cut.
        const qreal notes = notesHeight();
        tablePages_ =
            table_->paginate(body.height() - captionHeight() - notes, body.height() - notes);
    }
    // Leaves the chart's height at zero, which keeps the last table page from drawing one.
    if (document.chart.isNull()) return;
    const QSizeF drawn = document.chart.size;
    // A chart of size 200 by 100 on a body 500 wide becomes 250 high; the cap keeps it within one
    // page.
    chartHeight_ = std::min(body.width() * drawn.height() / drawn.width(), body.height());
    const int last = tablePageCount() - 1;
    // The caption's height serves here as the gap above the chart, and paintPage adds the same
    // gap.
    chartOnItsOwnPage_ =
        last < 0 || tableBottom(last) + captionHeight() + chartHeight_ > body.height();
}

int SpanTablePages::tablePageCount() const noexcept {
    if (!table_) return 0;
    return static_cast<int>(tablePages_.pages.size()) + (tablePages_.startsOnNextPage ? 1 : 0);
}

int SpanTablePages::pageCount() const noexcept {
    return tablePageCount() + (chartOnItsOwnPage_ ? 1 : 0);
}

qreal SpanTablePages::captionHeight() const {
    return QFontMetricsF(captionFont_, &device_).height() * kCaptionLines;
}

QRectF SpanTablePages::notesArea(qreal top) const {
    const QString notes = document_.table->notes.join(u'\n');
    const qreal height = notes.isEmpty() ? 0
                                         : QFontMetricsF(notesFont_, &device_)
                                               .boundingRect(QRectF(0, 0, body_.width(), 1e6),
                                                             Qt::TextWordWrap, notes)
                                               .height();
    // Empty notes give a zero height, by which notesHeight knows to add no gap.
    return {0, top, body_.width(), height};
}

// With a gap of half a line above.
qreal SpanTablePages::notesHeight() const {
    const qreal height = notesArea(0).height();
    return height > 0 ? height + QFontMetricsF(notesFont_, &device_).height() / 2 : 0;
}

qreal SpanTablePages::tableBottom(int page) const {
    // If the table starts on the next page, page 0 has only the caption and page 1 shows pages[0].
    const int offset = tablePages_.startsOnNextPage ? 1 : 0;
    qreal bottom = page == 0 ? captionHeight() : 0;
    if (page >= offset)
        bottom += table_->height(tablePages_.pages[static_cast<std::size_t>(page - offset)]);
    return page == tablePageCount() - 1 ? bottom + notesHeight() : bottom;
}

void SpanTablePages::paintChart(QPainter& painter, qreal top) const {
    painter.save();
    document_.chart.draw(painter, QRectF(0, top, body_.width(), chartHeight_));
    painter.restore();
}

void SpanTablePages::paintPage(QPainter& painter, int page) const {
    // Past the table pages only the chart remains; returning here also avoids reading a table that
    // may not exist.
    if (page >= tablePageCount()) {
        paintChart(painter, 0);
        return;
    }
    if (page == 0) {
        painter.setFont(captionFont_);
        painter.drawText(QPointF(0, QFontMetricsF(captionFont_, &device_).ascent()),
                         document_.table->caption);
    }
    const int offset = tablePages_.startsOnNextPage ? 1 : 0;
    if (page >= offset) {
        const TablePage& rows = tablePages_.pages[static_cast<std::size_t>(page - offset)];
        table_->paint(painter, page == 0 ? captionHeight() : 0, rows);
    }
    if (page != tablePageCount() - 1) return;
    if (notesHeight() > 0) {
        // The bottom already counts the notes and their gap. With rows ending at 400, a gap of 5
        // and notes 30 high, it is 435, so the notes start at 405.
        const QRectF notes = notesArea(tableBottom(page) - notesArea(0).height());
        painter.setFont(notesFont_);
        painter.drawText(notes, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         document_.table->notes.join(u'\n'));
    }
    if (!chartOnItsOwnPage_ && chartHeight_ > 0)
        paintChart(painter, tableBottom(page) + captionHeight());
}

}  // namespace pdfreport
