// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/span_table_pages.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "pdfreport/document_fonts.h"

namespace pdfreport {

namespace {

constexpr qreal kCaptionPoints = 12;
// The gap between the caption or the table and what follows, in caption lines.
constexpr qreal kCaptionLines = 1.6;

}  // namespace

SpanTablePages::SpanTablePages(const ReportDocument& document, QPaintDevice& device, QSizeF body)
    : document_(document),
      device_(device),
      body_(body),
      captionFont_(documentFont(Face::Proportional, kCaptionPoints, true)) {
    if (document.table) {
        table_.emplace(*document.table, device, body.width());
        tablePages_ = table_->paginate(body.height() - captionHeight(), body.height());
    }
    if (document.chart.isNull()) return;
    const QSizeF drawn = document.chart.size;
    chartHeight_ = std::min(body.width() * drawn.height() / drawn.width(), body.height());
    const int last = tablePageCount() - 1;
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

qreal SpanTablePages::tableBottom(int page) const {
    const int offset = tablePages_.startsOnNextPage ? 1 : 0;
    qreal bottom = page == 0 ? captionHeight() : 0;
    if (page < offset) return bottom;
    return bottom + table_->height(tablePages_.pages[static_cast<std::size_t>(page - offset)]);
}

void SpanTablePages::paintChart(QPainter& painter, qreal top) const {
    painter.save();
    document_.chart.draw(painter, QRectF(0, top, body_.width(), chartHeight_));
    painter.restore();
}

void SpanTablePages::paintPage(QPainter& painter, int page) const {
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
    if (page == tablePageCount() - 1 && !chartOnItsOwnPage_ && chartHeight_ > 0)
        paintChart(painter, tableBottom(page) + captionHeight());
}

}  // namespace pdfreport
