// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "support/recording_services.h"

namespace testing_services {

// Answers the questions in the order given and remembers what was asked; once
// the given answers are used up, every question takes `whenNoneLeft`.
class AnsweringMessages : public RecordingMessages {
public:
    explicit AnsweringMessages(platform::Answer whenNoneLeft) : whenNoneLeft_(whenNoneLeft) {}

    std::deque<platform::Answer> answers;
    QStringList questions;

    platform::Answer ask(const QString&, const QString& text, platform::Choice) override {
        questions << text;
        if (answers.empty()) return whenNoneLeft_;
        const platform::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    platform::Answer whenNoneLeft_;
};

}  // namespace testing_services
