#pragma once

#include "calculator/expression_evaluator.h"

namespace platform {
class Messages;
}

namespace calculator {

// Shows each of the evaluator's failures in a message box with one OK button
// and no icon, titled with the procedure in which it happened.
class MessageReporter : public CExpressionEvaluator::Reporter {
public:
    explicit MessageReporter(platform::Messages& messages) : messages_(messages) {}
    void report(const std::string& title, const std::string& text) override;

private:
    platform::Messages& messages_;
};

}  // namespace calculator
