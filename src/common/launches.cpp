// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/launches.h"

#include "platform/installed_layout.h"
#include "platform/shell.h"

namespace common {

void startCalculator(platform::Services& services, bool systemCalculator) {
    if (systemCalculator) {
        if (const auto calculator = platform::findSystemCalculator()) {
            services.shell.start(*calculator);
        }
        // Also reached when no system calculator was found: Numrik does not step in for it, and
        // the click then has no effect.
        return;
    }
    services.shell.start(platform::programFile(services.programFolder, QStringLiteral("Numrik")));
}

void openHelp(platform::Services& services) {
    // The shell opens the page rather than starting it as a program.
    services.shell.open(platform::helpFile(services.programFolder, QStringLiteral("Tarvik.html")));
}

}  // namespace common
