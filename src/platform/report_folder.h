// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The folder for Tarvik's report: the program folder when a file can be
// created in it (a portable folder); otherwise, as for an installed package,
// the folder "Tarvik" in the user's documents folder, created when needed.
// When that cannot be made either, the program folder, where writing the
// report then fails with a message naming it.
QString reportFolder(const QString& programFolder);

}  // namespace platform
