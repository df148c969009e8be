// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

namespace platform {

// Information for what the original forms say; Warning for a file that could not
// be saved, opened, exported or printed.
enum class MessageIcon { None, Information, Warning };

// The buttons a question offers, in the order they stand: the first is the
// default button, the last the one that Escape presses.
enum class Choice { SaveDontSaveCancel, YesNo };

enum class Answer { Save, DontSave, Cancel, Yes, No };

std::span<const Answer> answers(Choice choice);

// The caption of the button: "Сохранить", "Не сохранять", "Отмена", "Да", "Нет".
QString caption(Answer answer);

// A message box with one OK button, and a question with several. The desktop
// shows a modal box; tests and the batch tools record or print the message
// and take the answer from elsewhere.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString& title, const QString& text, MessageIcon icon) = 0;
    // The button pressed. Where no one can be asked the answer is the last
    // button ("Отмена", "Нет"), the one that changes nothing.
    virtual Answer ask(const QString& title, const QString& text, Choice choice);
};

// The real message box, modal over the active window.
class DesktopMessages : public Messages {
public:
    void show(const QString& title, const QString& text, MessageIcon icon) override;
    Answer ask(const QString& title, const QString& text, Choice choice) override;
};

}  // namespace platform
