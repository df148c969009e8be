// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/outcome_message.h"

namespace common {

void applyOutcome(const formkit::Forms& forms, const fields::Outcome& outcome,
                  platform::Messages& messages) {
    // The writes come first, so the controls already hold their new state when the message box
    // appears.
    forms.apply(outcome.writes);
    if (outcome.message)
        messages.show(QStringLiteral("сообщение"), QString::fromStdString(*outcome.message),
                      platform::MessageIcon::Information);
}

}  // namespace common
