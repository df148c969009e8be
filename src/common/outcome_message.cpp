// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/outcome_message.h"

#include <optional>
#include <string>

#include "wording/calculations.h"
#include "wording/message_box.h"

namespace common {

void applyOutcome(const formkit::Forms& forms, const fields::Outcome& outcome,
                  platform::Messages& messages) {
    // Held as finished text, because noticeText() reads the forms and the writes below may change
    // what it reads.
    std::optional<std::string> text;
    if (outcome.notice) text = wording::noticeText(*outcome.notice, forms);
    forms.apply(outcome.writes);
    // Told last, so the form already holds the new values.
    if (text) wording::tell(messages, *text);
}

}  // namespace common
