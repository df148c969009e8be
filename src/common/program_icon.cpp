#include "common/program_icon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

namespace common {

QIcon programIcon() {
    // Every size drawn at build time (src/common/CMakeLists.txt). Each is read as
    // a PNG picture with the reader's guessing off: a file name would make QIcon
    // look for an icon plugin by its suffix, and a guessing reader loads every
    // image format plugin to ask which one reads PNG.
    QIcon icon;
    for (QDirIterator size(QStringLiteral(":/common/icon")); size.hasNext();) {
        QImageReader picture(size.next(), "png");
        picture.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(picture.read()));
    }
    return icon;
}

}  // namespace common
