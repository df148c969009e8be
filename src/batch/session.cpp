// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringList>
#include <ostream>
#include <utility>

#include "batch/batch.h"
#include "batch/printed_text.h"
#include "batch/script_line.h"

namespace batch {

QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return visible(text);
}

Session::Session(std::ostream& out, QString programFolder)
    : out_(out), services_{*this, *this, [this] { exit(); }, std::move(programFolder)} {}

void Session::show(const QString& title, const QString& text, platform::MessageIcon) {
    print(QStringLiteral("message ") + title + QStringLiteral(": ") + oneLine(text));
}

void Session::takeAnswersFrom(std::function<std::optional<QString>()> nextLine) {
    nextLine_ = std::move(nextLine);
}

void Session::throwIfUnanswered() {
    if (std::optional<QString> reason = std::exchange(unanswered_, std::nullopt))
        throw Refusal(*reason);
}

namespace {

// The button an answer line names; nothing for a line that is no answer.
// Throws Refusal for an answer line without a caption.
std::optional<QString> answeredButton(const std::optional<QString>& line) {
    if (!line) return std::nullopt;
    const std::optional<Action> action = parseLine(*line);
    if (!action || action->verb != Verb::Answer) return std::nullopt;
    return action->argument;
}

QString quotedCaptions(std::span<const platform::Answer> answers) {
    QStringList captions;
    for (const platform::Answer answer : answers)
        captions << QLatin1Char('"') + platform::caption(answer) + QLatin1Char('"');
    return captions.join(QStringLiteral(", "));
}

}  // namespace

// A question that cannot be answered is answered with its last button, which
// changes nothing; the runner then ends the script with the reason.
platform::Answer Session::ask(const QString& title, const QString& text, platform::Choice choice) {
    print(QStringLiteral("question ") + title + QStringLiteral(": ") + oneLine(text));
    const std::span<const platform::Answer> offered = platform::answers(choice);
    if (unanswered_) return offered.back();
    const QString question = QLatin1Char('"') + oneLine(text) + QLatin1Char('"');
    try {
        const std::optional<QString> button =
            answeredButton(nextLine_ ? nextLine_() : std::nullopt);
        if (!button) {
            unanswered_ = QStringLiteral("the question %1 needs \"answer BUTTON\" on the next line")
                              .arg(question);
            return offered.back();
        }
        for (const platform::Answer answer : offered) {
            if (platform::caption(answer) == *button) return answer;
        }
        unanswered_ = QStringLiteral("the question %1 has no button \"%2\" (it has %3)")
                          .arg(question, *button, quotedCaptions(offered));
    } catch (const Refusal& refusal) {
        unanswered_ = QString::fromStdString(refusal.what());
    }
    return offered.back();
}

void Session::open(const QString& path, platform::WindowState) {
    print(QStringLiteral("open ") + path);
}

void Session::exit() {
    print(QStringLiteral("exit"));
    exited_ = true;
}

// After the exit the program is gone: what its handler still does is not seen.
void Session::print(const QString& line) {
    if (!exited_) out_ << line.toStdString() << std::endl;
}

}  // namespace batch
