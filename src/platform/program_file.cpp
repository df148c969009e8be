// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native.h"
#include "platform/shell.h"

namespace platform {

// Builds a program's path from its folder and its file name in the system's spelling.
QString programFile(const QString& folder, const QString& program) {
    return inFolder(folder, native::programFileName(program));
}

}  // namespace platform
