// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_icon.h"

#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace common {

namespace {

QIcon iconDrawnIn(const QString& folder) {
    // Every size drawn at build time (src/common/CMakeLists.txt): square pictures of
    // bare premultiplied pixels. A picture shows the program's own bytes where they are
    // aligned for pixels, as the resource compiler lays them out, and a copy otherwise.
    // Added as pictures: a file name would make QIcon look for an icon plugin by its suffix.
    QIcon icon;
    for (QDirIterator size(folder); size.hasNext();) {
        const QResource pixels(size.next());
        const int side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4.0)));
        if (qsizetype{side} * side * 4 != pixels.size()) continue;
        constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
        if (reinterpret_cast<std::uintptr_t>(pixels.data()) % alignof(std::uint32_t) == 0) {
            icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), side, side, kFormat)));
            continue;
        }
        QImage copied(side, side, kFormat);
        std::memcpy(copied.bits(), pixels.data(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(copied)));
    }
    return icon;
}

}  // namespace

QIcon programIcon() { return iconDrawnIn(QStringLiteral(":/common/icons/tarvik")); }

QIcon numrikIcon() { return iconDrawnIn(QStringLiteral(":/common/icons/numrik")); }

}  // namespace common
