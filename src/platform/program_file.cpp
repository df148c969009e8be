#include "platform/shell.h"

namespace platform {

QString programFile(const QString& folder, const QString& program) {
#ifdef Q_OS_WIN
    return inFolder(folder, program + QStringLiteral(".exe"));
#else
    return inFolder(folder, program.toLower());
#endif
}

}  // namespace platform
