// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/plan_section_pages.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "pdfreport/document_fonts.h"

namespace pdfreport {

namespace {

// Lays out one plan section as two runs of pages, each numbered from zero: upright table pages and
// landscape strip pages. The constructor measures the heading and cuts the table; the paint
// methods then draw one requested page from that cut. Cutting and painting take the heading's
// height from the same helper, so the first rows start where the cut assumed.
constexpr qreal kCaptionPoints = 12;
constexpr qreal kSummaryPoints = 10;
constexpr int kStripsPerPage = 3;
constexpr int kWrapped = Qt::TextWordWrap;

}  // namespace

// Keeps references to the section and the device, so both must outlive this object.
PlanSectionPages::PlanSectionPages(const PlanSection& section, QPaintDevice& device, QSizeF upright)
    : section_(section),
      device_(device),
      width_(upright.width()),
      captionFont_(documentFont(Face::Proportional, kCaptionPoints, true)),
      summaryFont_(documentFont(Face::Proportional, kSummaryPoints)),
      table_(section.table, device, upright.width()) {
    // Only the first page loses room to the caption and summary.
    tablePages_ = table_.paginate(upright.height() - headingHeight(), upright.height());
    if (tablePages_.pages.empty())
        tablePages_.pages.push_back({});  // the caption still has its page
}

int PlanSectionPages::stripPageCount() const noexcept {
    // Rounds up: 7 strips give (7 + 2) / 3 = 3 pages, and no strips give none.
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

void PlanSectionPages::paintTablePage(QPainter& painter, int page) const {
    painter.save();
    qreal top = 0;
    if (page == 0) {
        painter.setFont(captionFont_);
        const QFontMetricsF caption(captionFont_, &device_);
        painter.drawText(QPointF(0, caption.ascent()), section_.caption);
        painter.setFont(summaryFont_);
        painter.drawText(summaryArea(), Qt::AlignLeft | Qt::AlignTop | kWrapped, section_.summary);
        top = headingHeight();
    }
    // When the table starts on the next page, page 0 holds the heading alone and page 1 shows
    // pages[0].
    const int offset = tablePages_.startsOnNextPage ? 1 : 0;
    if (page < offset) {
        painter.restore();
        return;
    }
    const TablePage& rows = tablePages_.pages[static_cast<std::size_t>(page - offset)];
    // An empty range is the one added for a table without rows; its head is not painted either.
    if (rows.first == rows.end) {
        painter.restore();
        return;
    }
    table_.paint(painter, top, rows);
    painter.restore();
}

void PlanSectionPages::paintStripPage(QPainter& painter, int page, QSizeF body) const {
    const qreal height = body.height() / kStripsPerPage;
    for (int slot = 0; slot < kStripsPerPage; ++slot) {
        // Page 1 holds strips 3 to 5; slots past the last strip stay blank.
        const int index = page * kStripsPerPage + slot;
        if (index >= section_.strips) break;
        painter.save();
        section_.drawStrip(painter, index, QRectF(0, slot * height, body.width(), height));
        painter.restore();
    }
}

}  // namespace pdfreport
