// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

// The outside launches that both of Tarvik's forms offer. Both hand a file to
// the shell and report nothing: a missing calculator or help file leaves no trace.
namespace common {

// "калькулятор": the system's calculator (nothing when the system has none)
// when `systemCalculator` ("windows "), else Numrik from the program folder ("Tarvik").
void startCalculator(platform::Services& services, bool systemCalculator);

// "?": Tarvik's help page, beside the programs or in the installed help folder.
void openHelp(platform::Services& services);

}  // namespace common
