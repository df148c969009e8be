// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/document_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "pdfreport/document_fonts.h"
#include "pdfreport/text_document.h"

namespace pdfreport {

namespace {

constexpr QMarginsF kMarginsMillimetres(20, 15, 15, 15);
constexpr qreal kFootPoints = 8;

}  // namespace

void useA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     kMarginsMillimetres, QPageLayout::Millimeter));
}

std::optional<QString> paintDocument(const ReportDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return QStringLiteral("не удалось начать вывод страниц");
    const QRectF page(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const QFont foot = documentFont(Face::Proportional, kFootPoints);
    const qreal footHeight = QFontMetricsF(foot, &device).height() * 2;

    const std::unique_ptr<QTextDocument> text = textDocument(document, device, page.width());
    text->setPageSize(QSizeF(page.width(), page.height() - footHeight));
    const int pages = text->pageCount();
    const qreal bodyHeight = text->pageSize().height();

    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
            return QStringLiteral("не удалось начать новую страницу");
        painter.save();
        const QRectF body(0, index * bodyHeight, page.width(), bodyHeight);
        painter.translate(0, -body.top());
        painter.setClipRect(body);
        QAbstractTextDocumentLayout::PaintContext context;
        // The layout skips the lines outside the context's clip. A line that the pagination
        // pushed to the next page touches this page's edge; without a pixel's margin it would
        // be drawn here as well, out of sight but in the text that readers copy and search.
        context.clip = body.adjusted(0, 1, 0, -1);
        text->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(foot);
        const QRectF footArea(0, page.height() - footHeight, page.width(), footHeight);
        painter.drawText(footArea, Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Страница %1 из %2").arg(index + 1).arg(pages));
    }
    if (!painter.end()) return QStringLiteral("не удалось закончить вывод страниц");
    return std::nullopt;
}

}  // namespace pdfreport
