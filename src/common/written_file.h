// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "platform/output_failure.h"
#include "platform/services.h"
#include "wording/file_writes.h"

namespace common {

// After an output was written as `path`: hands the file to the desktop to open, or,
// where writing failed, tells why in Tarvik's message box and opens nothing.
void openOrTell(platform::Services& services, wording::Output output, const QString& path,
                const std::optional<platform::OutputFailure>& failure);

}  // namespace common
