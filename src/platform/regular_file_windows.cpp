// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileInfo>

#include "platform/regular_file.h"

namespace platform {

// Opening a pipe or a device here never waits for its other end; a device that
// opens all the same reads as a sequential device and is refused then.
std::optional<OpenFailure> openRegularFile(QFile& file) {
    const QFileInfo info(file.fileName());
    if (!info.exists()) return OpenFailure::NotFound;
    if (info.isDir()) return OpenFailure::Folder;
    if (!info.isFile()) return OpenFailure::NotRegular;
    if (!file.open(QIODevice::ReadOnly)) return OpenFailure::NotReadable;
    if (!file.isSequential()) return std::nullopt;
    file.close();
    return OpenFailure::NotRegular;
}

}  // namespace platform
