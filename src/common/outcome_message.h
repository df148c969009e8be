// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"
#include "formkit/access.h"
#include "platform/messages.h"

namespace common {

// Applies the writes of a handler's or calculation's outcome in order, then tells its
// notice, if any, in Tarvik's message box. The notice is worded before the writes apply,
// with the captions the user read when the step ran.
void applyOutcome(const formkit::Forms& forms, const fields::Outcome& outcome,
                  platform::Messages& messages);

}  // namespace common
