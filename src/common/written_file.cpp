// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/written_file.h"

#include <string>

#include "wording/message_box.h"

namespace common {

void openOrTell(platform::Services& services, wording::Output output, const QString& path,
                const std::optional<platform::OutputFailure>& failure) {
    if (failure) {
        const std::string text = wording::notWritten(output, path.toStdString(), *failure);
        // The text report's box is the original form's; the later outputs warn.
        if (output == wording::Output::Report)
            wording::tell(services.messages, text);
        else
            wording::warn(services.messages, text);
        return;
    }
    services.shell.open(path);
}

}  // namespace common
