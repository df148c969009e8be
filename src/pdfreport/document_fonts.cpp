// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/document_fonts.h"

#include <QStringList>

namespace pdfreport {

// Lists the families in order of preference, so Qt falls back to the second by itself, and sizes
// in points, independent of the device's resolution.
QFont documentFont(Face face, qreal points, bool bold) {
    QFont font;
    if (face == Face::Monospace)
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    else
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace pdfreport
