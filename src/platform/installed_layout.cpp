// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/installed_layout.h"

#include <QDir>
#include <QFileInfo>

#include "platform/shell.h"

namespace platform {

namespace {

// The installed help folder seen from the installed program folder, set by the
// install layout (packaging/layout.cmake); none where the help stays beside the programs.
QString installedHelpFolder(const QString& programFolder) {
#ifdef TARVIK_HELP_FROM_PROGRAM_FOLDER
    return QDir::cleanPath(programFolder + QStringLiteral("/" TARVIK_HELP_FROM_PROGRAM_FOLDER));
#else
    Q_UNUSED(programFolder);
    return {};
#endif
}

}  // namespace

bool isInstalledProgramFolder(const QString& programFolder) {
    const QString help = installedHelpFolder(programFolder);
    return !help.isEmpty() && QFileInfo(help).isDir();
}

QString helpFile(const QString& programFolder, const QString& page) {
    return inFolder(isInstalledProgramFolder(programFolder) ? installedHelpFolder(programFolder)
                                                            : programFolder,
                    page);
}

}  // namespace platform
