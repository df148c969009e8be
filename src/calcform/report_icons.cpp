// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/report_icons.h"

#include <QPainter>
#include <QPolygonF>

namespace calcform {

namespace {

// Paints the two report icons in code, each on a transparent pixmap of this size, so no image
// files are loaded. Later strokes cover earlier ones, which makes the drawing order part of each
// picture.
constexpr QSize kIconSize(21, 20);

QPixmap emptyIcon() {
    QPixmap pixmap(kIconSize);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap documentIcon() {
    QPixmap pixmap = emptyIcon();
    QPainter painter(&pixmap);
    const QRect square(1, 1, 18, 18);
    constexpr int kCell = 3;
    // 18 / 3 gives six rows and six columns, which fill the square exactly.
    for (int row = 0; row < square.height() / kCell; ++row) {
        for (int column = 0; column < square.width() / kCell; ++column) {
            const QColor blue = (row + column) % 2 ? QColor(0, 51, 170) : QColor(34, 102, 221);
            painter.fillRect(square.left() + column * kCell, square.top() + row * kCell, kCell,
                             kCell, blue);
        }
    }
    painter.setPen(QColor(0, 0, 102));
    // A one-pixel outline reaches one pixel past the given width and height, so shrinking by one
    // keeps it on pixels 1 to 18, the edge of the cells.
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    // Turned on only now, so the cells and border stay sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPolygonF letterW{{4.0, 5.0}, {7.0, 15.0}, {10.0, 8.0}, {13.0, 15.0}, {16.0, 5.0}};
    painter.drawPolyline(letterW);
    return pixmap;
}

QPixmap notepadIcon() {
    QPixmap pixmap = emptyIcon();
    QPainter painter(&pixmap);
    const QColor edge(64, 64, 64);
    // The pages under the cover, the lower one peeking out below and to the right.
    painter.setPen(edge);
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(5, 5, 13, 13);
    painter.setBrush(QColor(208, 208, 208));
    painter.drawRect(3, 4, 13, 13);
    painter.setPen(QColor(128, 128, 128));
    // Four lines, at y = 9, 11, 13 and 15, all below the cover, which ends at y = 6.
    for (int y = 9; y <= 15; y += 2) painter.drawLine(5, y, 14, y);
    // The cover over the top of the pages, with its binding.
    painter.setPen(edge);
    painter.setBrush(QColor(0, 255, 255));
    painter.drawRect(3, 1, 13, 5);
    painter.setPen(QColor(0, 128, 128));
    for (int x = 5; x <= 14; x += 3) painter.drawLine(x, 2, x, 5);
    return pixmap;
}

}  // namespace calcform
