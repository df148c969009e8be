// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <map>

#include "platform/messages.h"

namespace platform {

namespace {

// One row of the table below, which roleOf() searches by answer.
struct AnswerRole {
    Answer answer;
    QMessageBox::ButtonRole role;
};

// The roles place the buttons as the desktop's own dialogs do.
constexpr std::array roles = {
    AnswerRole{Answer::Save, QMessageBox::AcceptRole},
    AnswerRole{Answer::DontSave, QMessageBox::DestructiveRole},
    AnswerRole{Answer::Cancel, QMessageBox::RejectRole},
    AnswerRole{Answer::Yes, QMessageBox::YesRole},
    AnswerRole{Answer::No, QMessageBox::NoRole},
};

// An answer without a row in the table falls back to ActionRole, so a new Answer needs a row of
// its own to be placed by its meaning.
QMessageBox::ButtonRole roleOf(Answer answer) {
    for (const AnswerRole& known : roles) {
        if (known.answer == answer) return known.role;
    }
    return QMessageBox::ActionRole;
}

}  // namespace

void DesktopMessages::show(const QString& title, const QString& text, MessageIcon icon) {
    constexpr std::array<std::pair<MessageIcon, QMessageBox::Icon>, 3> icons{{
        {MessageIcon::None, QMessageBox::NoIcon},
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Warning, QMessageBox::Warning},
    }};
    // The result of find() is dereferenced unchecked, which holds because each MessageIcon has a
    // row above; a new value must get one too.
    const QMessageBox::Icon boxIcon =
        std::ranges::find(icons, icon, &std::pair<MessageIcon, QMessageBox::Icon>::first)->second;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Answer DesktopMessages::ask(const QString& title, const QString& text, Choice choice) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // The box reports the pressed button as a pointer, and this map turns it back into an answer
    // without comparing captions.
    std::map<const QAbstractButton*, Answer> answerOf;
    const std::span<const Answer> offered = answers(choice);
    QPushButton* last = nullptr;
    for (const Answer answer : offered) {
        last = box.addButton(caption(answer), roleOf(answer));
        answerOf[last] = answer;
        if (answer == offered.front()) box.setDefaultButton(last);
    }
    // After the loop `last` is the button added last, so Escape on a Yes/No question presses
    // "Нет".
    box.setEscapeButton(last);
    box.exec();
    const auto pressed = answerOf.find(box.clickedButton());
    // A clicked button that is not in the map, or none at all, counts as the last answer offered,
    // the same as Escape.
    return pressed == answerOf.end() ? offered.back() : pressed->second;
}

}  // namespace platform
