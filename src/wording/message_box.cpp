// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/message_box.h"

namespace wording {

namespace {

// Shows messages and questions through the platform::Messages the caller passes in: UTF-8 text is
// converted to a QString first, then handed over with one shared title and either an icon or the
// choice of buttons.
QString fromUtf8(std::string_view text) {
    // The size is passed because a string_view need not end with a NUL.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString& title() {
    static const QString kTitle = QStringLiteral("сообщение");
    return kTitle;
}

}  // namespace

void tell(platform::Messages& messages, const QString& text) {
    messages.show(title(), text, platform::MessageIcon::Information);
}

void tell(platform::Messages& messages, std::string_view utf8) { tell(messages, fromUtf8(utf8)); }

void warn(platform::Messages& messages, std::string_view utf8) {
    messages.show(title(), fromUtf8(utf8), platform::MessageIcon::Warning);
}

platform::Answer ask(platform::Messages& messages, std::string_view question,
                     platform::Choice choice) {
    return messages.ask(title(), fromUtf8(question), choice);
}

}  // namespace wording
