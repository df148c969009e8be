/*
 * Loads the program's icon from an SVG in Qt's resources.
 */
#include "design/program_icon.h"

namespace design {

QIcon programIcon() { return QIcon(QStringLiteral(":/design/tarvik.svg")); }

}  // namespace design
