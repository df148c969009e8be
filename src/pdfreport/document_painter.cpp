// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/document_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>

#include "pdfreport/document_fonts.h"
#include "pdfreport/plan_section_pages.h"
#include "pdfreport/span_table_pages.h"
#include "pdfreport/text_document.h"

namespace pdfreport {

namespace {

constexpr QMarginsF kMarginsMillimetres(20, 15, 15, 15);
constexpr qreal kFootPoints = 8;

QPageLayout a4(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, kMarginsMillimetres,
                       QPageLayout::Millimeter);
}

// One page of the document: which way it stands and what its body holds.
struct Page {
    QPageLayout::Orientation orientation;
    std::function<void(QPainter&, QSizeF body)> paintBody;
};

QSizeF paintSize(QPageLayout::Orientation orientation, const QPagedPaintDevice& device) {
    return a4(orientation).paintRectPixels(device.logicalDpiX()).size();
}

// Where the device could not turn its page the way `orientation` stands, turns
// the painter instead, so that the page is drawn across the paper; answers the
// size of the page as the painter sees it.
QSizeF turnTo(QPageLayout::Orientation orientation, QPagedPaintDevice& device, QPainter& painter) {
    const QSizeF paper = paintSize(device.pageLayout().orientation(), device);
    if (device.pageLayout().orientation() == orientation) return paper;
    painter.translate(paper.width(), 0);
    painter.rotate(90);
    return paper.transposed();
}

// The document set for a device, page by page, before anything is painted.
class DocumentPages {
public:
    DocumentPages(const ReportDocument& document, QPagedPaintDevice& device)
        : upright_(paintSize(QPageLayout::Portrait, device)),
          footHeight_(
              QFontMetricsF(documentFont(Face::Proportional, kFootPoints), &device).height() * 2),
          text_(textDocument(document, device, upright_.width())) {
        text_->setPageSize(QSizeF(upright_.width(), upright_.height() - footHeight_));
        for (int index = 0; index < text_->pageCount(); ++index)
            pages.push_back({QPageLayout::Portrait,
                             [this, index](QPainter& on, QSizeF) { paintTextPage(on, index); }});
        spanTable_.emplace(document, device,
                           QSizeF(upright_.width(), upright_.height() - footHeight_));
        for (int index = 0; index < spanTable_->pageCount(); ++index)
            pages.push_back({QPageLayout::Portrait, [this, index](QPainter& on, QSizeF) {
                                 spanTable_->paintPage(on, index);
                             }});
        if (document.plan) {
            plan_.emplace(*document.plan, device,
                          QSizeF(upright_.width(), upright_.height() - footHeight_));
            for (int index = 0; index < plan_->tablePageCount(); ++index)
                pages.push_back({QPageLayout::Portrait, [this, index](QPainter& on, QSizeF) {
                                     plan_->paintTablePage(on, index);
                                 }});
            for (int index = 0; index < plan_->stripPageCount(); ++index)
                pages.push_back({QPageLayout::Landscape, [this, index](QPainter& on, QSizeF body) {
                                     plan_->paintStripPage(on, index, body);
                                 }});
        }
    }
    DocumentPages(const DocumentPages&) = delete;
    DocumentPages& operator=(const DocumentPages&) = delete;

    qreal footHeight() const noexcept { return footHeight_; }

    std::vector<Page> pages;

private:
    void paintTextPage(QPainter& on, int index) const {
        const qreal bodyHeight = text_->pageSize().height();
        const QRectF body(0, index * bodyHeight, upright_.width(), bodyHeight);
        on.translate(0, -body.top());
        on.setClipRect(body);
        QAbstractTextDocumentLayout::PaintContext context;
        // The layout skips the lines outside the context's clip. A line that the pagination
        // pushed to the next page touches this page's edge; without a pixel's margin it would
        // be drawn here as well, out of sight but in the text that readers copy and search.
        context.clip = body.adjusted(0, 1, 0, -1);
        text_->documentLayout()->draw(&on, context);
    }

    QSizeF upright_;
    qreal footHeight_;
    std::unique_ptr<QTextDocument> text_;
    std::optional<SpanTablePages> spanTable_;
    std::optional<PlanSectionPages> plan_;
};

}  // namespace

void useA4(QPagedPaintDevice& device) { device.setPageLayout(a4(QPageLayout::Portrait)); }

int pageCount(const ReportDocument& document, QPagedPaintDevice& device) {
    return static_cast<int>(DocumentPages(document, device).pages.size());
}

std::optional<platform::OutputFailure> paintDocument(const ReportDocument& document,
                                                     QPagedPaintDevice& device,
                                                     const QPageRanges& chosen) {
    const DocumentPages set(document, device);
    const std::vector<Page>& pages = set.pages;
    const qreal footHeight = set.footHeight();
    QPainter painter;
    if (!painter.begin(&device)) return platform::OutputFailure::PagesNotBegun;
    const QFont foot = documentFont(Face::Proportional, kFootPoints);
    const int count = static_cast<int>(pages.size());
    const Page* previous = nullptr;
    for (int index = 0; index < count; ++index) {
        // The foot keeps the number of the page in the whole document.
        if (!chosen.isEmpty() && !chosen.contains(index + 1)) continue;
        const Page& page = pages[static_cast<std::size_t>(index)];
        painter.save();
        // A printer that cannot turn its pages refuses the new layout.
        if (previous != nullptr && page.orientation != previous->orientation)
            device.setPageLayout(a4(page.orientation));
        if (previous != nullptr && !device.newPage()) {
            painter.restore();
            return platform::OutputFailure::PageNotBegun;
        }
        previous = &page;
        const QSizeF size = turnTo(page.orientation, device, painter);
        painter.save();
        page.paintBody(painter, QSizeF(size.width(), size.height() - footHeight));
        painter.restore();

        painter.setFont(foot);
        const QRectF footArea(0, size.height() - footHeight, size.width(), footHeight);
        painter.drawText(footArea, Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Страница %1 из %2").arg(index + 1).arg(count));
        painter.restore();
    }
    if (!painter.end()) return platform::OutputFailure::PagesNotEnded;
    return std::nullopt;
}

}  // namespace pdfreport
