// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace batch {

// A text as one output line: each line break (CR LF, LF or CR) becomes one
// blank, and every other control character shows as an error line shows it.
QString oneLine(QString text);

}  // namespace batch
