// SPDX-License-Identifier: GPL-3.0-or-later
// render_icon SVG FOLDER SIZE...: draws the scalable program icon at each size,
// exactly as Qt's SVG icon engine would draw it, into FOLDER/SIZE: the bare
// pixels, premultiplied ARGB32 in the machine's order. The programs embed these
// pictures and show them as they are, without the SVG module, its icon plugin
// or a picture decoder at every start.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon SVG FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a drawing\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        QFile file(QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + QString::number(size));
        const auto pixels = reinterpret_cast<const char*>(picture.constBits());
        if (size <= 0 || !file.open(QIODevice::WriteOnly) ||
            file.write(pixels, picture.sizeInBytes()) != picture.sizeInBytes()) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
