// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "platform/messages.h"
#include "platform/shell.h"

namespace platform {

// What a program's forms need of the world around them, passed in at
// construction: the desktop's in the programs, recording or printing ones in
// the tests and the batch tools.
struct Services {
    Messages& messages;
    Shell& shell;
    // Ends the program at once ("выход"): no further event of any form runs.
    std::function<void()> exit;
    // Where the help files and Numrik are looked for.
    QString programFolder;
    // Where the report is written, asked at each report. The desktop program
    // falls back from a read-only program folder to the documents folder;
    // without it (the batch tools' --dir, the tests) the report goes into the
    // program folder and fails there if that cannot be written.
    std::function<QString()> reportFolder = {};
};

}  // namespace platform
