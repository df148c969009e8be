/*
 * Passes the failures the evaluator reports on to the platform's message service, converting both
 * strings from UTF-8.
 */
#include "calculator/window/message_reporter.h"

#include "platform/messages.h"

namespace calculator {

void MessageReporter::report(const std::string& title, const std::string& text) {
    messages_.show(QString::fromStdString(title), QString::fromStdString(text),
                   platform::MessageIcon::None);
}

}  // namespace calculator
