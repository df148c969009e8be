// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace pdfreport {

enum class Face { Proportional, Monospace };

// The document's fonts: DejaVu, or Liberation where DejaVu is missing; both
// cover Cyrillic and the set-up installs them.
QFont documentFont(Face face, qreal points, bool bold = false);

}  // namespace pdfreport
