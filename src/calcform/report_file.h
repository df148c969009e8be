// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/output_failure.h"

namespace calcform {

// Writes `bytes` as the file `path`. The bytes go to a temporary file in the
// same folder, which replaces an older file of that name only once it is
// complete, so a failure leaves the older file as it was and no temporary
// file behind. A FIFO, a device or a socket of that name is refused and stays
// as it was. Returns why it failed.
std::optional<platform::OutputFailure> saveFile(const QString& path, const std::string& bytes);

}  // namespace calcform
