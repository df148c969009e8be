// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "batch/batch.h"
#include "formkit/access.h"

// A small program whose buttons ask questions and then show the answer as a
// message, so that a script's output shows what each question was answered.
class QuestionHost : public batch::Host {
public:
    explicit QuestionHost(platform::Services& services) : services_(services) {
        form1_.setObjectName("Form1");
        new QVBoxLayout(&form1_);
        button("Command1",
               [this] { ask("Сохранить изменения?", platform::Choice::SaveDontSaveCancel); });
        button("Command2", [this] { ask("Записать отчет?", platform::Choice::YesNo); });
        // Asks twice within one click, and the second question comes whatever the first answer
        // was. The line break inside its text lets the output show how such a question is printed.
        button("Command3", [this] {
            ask("Сохранить изменения?", platform::Choice::SaveDontSaveCancel);
            ask("Записать\nотчет?", platform::Choice::YesNo);
        });
        forms_.add(form1_);
        form1_.show();
    }

    formkit::Forms& forms() override { return forms_; }

private:
    // A template, so that each lambda is connected as it is. The window owns the button through
    // its Qt parent.
    template <typename Handler>
    void button(const QString& name, Handler handler) {
        auto* command = new QPushButton(&form1_);
        command->setObjectName(name);
        form1_.layout()->addWidget(command);
        QObject::connect(command, &QPushButton::clicked, handler);
    }

    // The answer is needed before the message can be built, so ask() has to return first.
    // Answering "Да" to Command2 thus yields the question followed by "message ответ: Да"; the
    // caption shown is that of the answer returned, not the words in the script.
    void ask(const QString& text, platform::Choice choice) {
        const platform::Answer answer = services_.messages.ask("сообщение", text, choice);
        services_.messages.show("ответ", platform::caption(answer),
                                platform::MessageIcon::Information);
    }

    platform::Services& services_;
    formkit::Forms forms_;
    QWidget form1_;
};
