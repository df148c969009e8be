// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_icon.h"

#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cmath>
#include <cstring>

namespace common {

QIcon programIcon() {
    // Every size drawn at build time (src/common/CMakeLists.txt): square pictures of
    // bare premultiplied pixels, copied out of the program (the resource data need not
    // be aligned for pixels). Added as pictures: a file name would make QIcon look for
    // an icon plugin by its suffix.
    QIcon icon;
    for (QDirIterator size(QStringLiteral(":/common/icon")); size.hasNext();) {
        const QResource pixels(size.next());
        const int side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4.0)));
        QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
        if (picture.sizeInBytes() != pixels.size()) continue;
        std::memcpy(picture.bits(), pixels.data(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    }
    return icon;
}

}  // namespace common
