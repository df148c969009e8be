// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/services.h"

namespace platform {

// The folder for Tarvik's report, its PDF and the span table's export: the
// program folder when it is the user's own, a build or an unpacked folder
// that the user owns and can write. Otherwise (an installed package, root's
// included, a folder of another owner, a read-only one) the folder "Tarvik"
// in the user's documents folder, created when needed. When that cannot be
// made either, the program folder, where writing then fails with a message
// naming it.
QString reportFolder(const QString& programFolder);

// The report folder that `services` ask for, or their program folder.
QString reportFolderOf(const Services& services);

}  // namespace platform
