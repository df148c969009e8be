// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "platform/messages.h"

namespace platform {

namespace {

// Keeps the buttons of each question and the caption of each answer in constant tables that are
// searched row by row. The order within a button list is behaviour and not only looks, since the
// default `ask` answers with the last entry.
struct ChoiceButtons {
    Choice choice;
    std::span<const Answer> answers;
};

// The spans in `choices` point into these arrays, which live as long as the program, so a returned
// span stays valid.
constexpr std::array saveDontSaveCancel = {Answer::Save, Answer::DontSave, Answer::Cancel};
constexpr std::array yesNo = {Answer::Yes, Answer::No};

constexpr std::array choices = {
    ChoiceButtons{Choice::SaveDontSaveCancel, saveDontSaveCancel},
    ChoiceButtons{Choice::YesNo, yesNo},
};

struct AnswerCaption {
    Answer answer;
    const char* caption;
};

constexpr std::array captions = {
    AnswerCaption{Answer::Save, "Сохранить"}, AnswerCaption{Answer::DontSave, "Не сохранять"},
    AnswerCaption{Answer::Cancel, "Отмена"},  AnswerCaption{Answer::Yes, "Да"},
    AnswerCaption{Answer::No, "Нет"},
};

}  // namespace

std::span<const Answer> answers(Choice choice) {
    for (const ChoiceButtons& buttons : choices) {
        if (buttons.choice == choice) return buttons.answers;
    }
    // A choice without a row gives an empty list, which `ask` could not take a last entry from; a
    // new choice therefore needs its row.
    return {};
}

QString caption(Answer answer) {
    for (const AnswerCaption& known : captions) {
        if (known.answer == answer) return QString::fromUtf8(known.caption);
    }
    return {};
}

Answer Messages::ask(const QString&, const QString&, Choice choice) {
    // Gives Cancel for SaveDontSaveCancel and No for YesNo.
    return answers(choice).back();
}

}  // namespace platform
