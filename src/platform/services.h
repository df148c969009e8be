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
    // Where Numrik and the help files are looked for (helpFile, installed_layout.h).
    QString programFolder;
    // Where the report, its PDF and the span table's export go, asked each
    // time (reportFolderOf). The programs go to the documents folder from a
    // program folder that is not the user's own (report_folder.h); without it
    // (the batch tools' --dir, the tests) they go into the program folder and
    // fail there if that cannot be written.
    std::function<QString()> reportFolder = {};
};

}  // namespace platform
