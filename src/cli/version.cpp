// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

namespace cli {

std::string_view version() { return TARVIK_VERSION; }

}  // namespace cli
