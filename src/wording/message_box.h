// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "platform/messages.h"

// The box in which Tarvik says everything: titled "сообщение", the text worded
// by the rest of this module.
namespace wording {

// With the information icon, as the original forms say everything.
void tell(platform::Messages& messages, const QString& text);
void tell(platform::Messages& messages, std::string_view utf8);

// With the warning icon: a file that could not be saved, opened, exported or printed.
void warn(platform::Messages& messages, std::string_view utf8);

// A question in the same box; the answer is the button pressed.
platform::Answer ask(platform::Messages& messages, std::string_view question,
                     platform::Choice choice);

}  // namespace wording
