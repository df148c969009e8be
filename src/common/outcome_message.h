// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"
#include "formkit/access.h"
#include "platform/messages.h"

namespace common {

// Applies the writes of a handler's or calculation's outcome in order, then shows its
// message, if any, the way both of Tarvik's forms do: in a box titled "сообщение" with
// the information icon.
void applyOutcome(const formkit::Forms& forms, const fields::Outcome& outcome,
                  platform::Messages& messages);

}  // namespace common
