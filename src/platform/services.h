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
    // Where the report is written and the help files and Numrik are looked for.
    QString programFolder;
};

}  // namespace platform
