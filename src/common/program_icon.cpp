#include "common/program_icon.h"

namespace common {

QIcon programIcon() { return QIcon(QStringLiteral(":/common/tarvik.svg")); }

}  // namespace common
