// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Whether the program folder is that of an installed package: its help pages
// lie in the system's help folder instead of beside the programs.
bool isInstalledProgramFolder(const QString& programFolder);

// A help page of our programs: in the installed help folder for an installed
// package, otherwise beside the programs (a build or an unpacked folder).
QString helpFile(const QString& programFolder, const QString& page);

}  // namespace platform
