// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/document_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>

#include "pdfreport/document_fonts.h"
#include "pdfreport/plan_section_pages.h"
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

}  // namespace

void useA4(QPagedPaintDevice& device) { device.setPageLayout(a4(QPageLayout::Portrait)); }

std::optional<QString> paintDocument(const ReportDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return QStringLiteral("не удалось начать вывод страниц");
    const QSizeF upright = paintSize(QPageLayout::Portrait, device);
    const QFont foot = documentFont(Face::Proportional, kFootPoints);
    const qreal footHeight = QFontMetricsF(foot, &device).height() * 2;

    const std::unique_ptr<QTextDocument> text = textDocument(document, device, upright.width());
    text->setPageSize(QSizeF(upright.width(), upright.height() - footHeight));
    const qreal bodyHeight = text->pageSize().height();
    std::vector<Page> pages;
    for (int index = 0; index < text->pageCount(); ++index)
        pages.push_back({QPageLayout::Portrait, [&, index](QPainter& on, QSizeF) {
                             const QRectF body(0, index * bodyHeight, upright.width(), bodyHeight);
                             on.translate(0, -body.top());
                             on.setClipRect(body);
                             QAbstractTextDocumentLayout::PaintContext context;
                             // The layout skips the lines outside the context's clip. A line
                             // that the pagination pushed to the next page touches this
                             // page's edge; without a pixel's margin it would be drawn here as
                             // well, out of sight but in the text that readers copy and search.
                             context.clip = body.adjusted(0, 1, 0, -1);
                             text->documentLayout()->draw(&on, context);
                         }});

    std::optional<PlanSectionPages> plan;
    if (document.plan) {
        plan.emplace(*document.plan, device,
                     QSizeF(upright.width(), upright.height() - footHeight));
        for (int index = 0; index < plan->tablePageCount(); ++index)
            pages.push_back({QPageLayout::Portrait, [&, index](QPainter& on, QSizeF) {
                                 plan->paintTablePage(on, index);
                             }});
        for (int index = 0; index < plan->stripPageCount(); ++index)
            pages.push_back({QPageLayout::Landscape, [&, index](QPainter& on, QSizeF body) {
                                 plan->paintStripPage(on, index, body);
                             }});
    }

    const int count = static_cast<int>(pages.size());
    for (int index = 0; index < count; ++index) {
        const Page& page = pages[static_cast<std::size_t>(index)];
        painter.save();
        // A printer that cannot turn its pages refuses the new layout.
        if (index > 0 && page.orientation != pages[index - 1].orientation)
            device.setPageLayout(a4(page.orientation));
        if (index > 0 && !device.newPage()) {
            painter.restore();
            return QStringLiteral("не удалось начать новую страницу");
        }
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
    if (!painter.end()) return QStringLiteral("не удалось закончить вывод страниц");
    return std::nullopt;
}

}  // namespace pdfreport
