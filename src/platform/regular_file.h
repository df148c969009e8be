// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <optional>

#include "platform/open_failure.h"

// Files that the programs read are regular files: a FIFO, a device or a socket
// could make a read wait for ever or never end.
namespace platform {

// Opens the file named by `file` for reading when it is a regular file (a
// link counts as what it points to). Anything else is refused at once,
// without waiting for a FIFO's writer, and `file` stays closed. Nothing means
// `file` is open.
std::optional<OpenFailure> openRegularFile(QFile& file);

}  // namespace platform
