// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/installed_layout.h"
#include "platform/native.h"

namespace platform {

namespace {

// Asks the file system itself: permission bits say nothing for root, and
// nothing about read-only mounts.
bool canCreateFilesIn(const QString& folder) {
    // Qt replaces the XXXXXX with a unique ending, so no existing file is touched, and removes the
    // probe when this object goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.tarvik-probe-XXXXXX"));
    return probe.open();
}

bool isUsersOwnFolder(const QString& folder) {
    // The probe comes last, so that no file is created in a folder already ruled out. On Windows,
    // where the ownership check is always true, it decides.
    return !isInstalledProgramFolder(folder) && native::isOwnedByUser(folder) &&
           canCreateFilesIn(folder);
}

}  // namespace

QString reportFolder(const QString& programFolder) {
    if (isUsersOwnFolder(programFolder)) return programFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).filePath(QStringLiteral("Tarvik"));
    // With an empty `documents` the path would be the relative "Tarvik", so this is tested before
    // mkpath(), which also succeeds for an existing folder.
    if (documents.isEmpty() || !QDir().mkpath(folder)) return programFolder;
    return QDir::toNativeSeparators(folder);
}

QString reportFolderOf(const Services& services) {
    return services.reportFolder ? services.reportFolder() : services.programFolder;
}

}  // namespace platform
