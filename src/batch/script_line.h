// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace batch {

enum class Verb {
    Set,
    Pick,
    Select,
    Click,
    DoubleClick,
    Caret,
    Print,
    Answer,
    Pdf,
    Save,
    Open,
    New,
    Export
};

// One action of a script. `argument` is the text of `set`, the item of `pick`,
// the position of `caret`, the button of `answer` or the file of `pdf`, `save`,
// `open` and `export`; empty for the others.
struct Action {
    Verb verb;
    QString control;
    QString argument;
};

// Why a line cannot be done: a malformed line, or an action no user could do.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    // The whole reason: what() would end at a NUL character.
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// A piece of the script line as a reason echoes it: at most kEchoLength
// characters, then "…".
inline constexpr qsizetype kEchoLength = 200;
QString echoed(const QString& text);
// A control name as a reason echoes it; in «» when it begins or ends with a
// blank, which would not show otherwise.
QString echoedName(const QString& name);
// A reason as its error line shows it: each control character as \t, \r, \0
// or \xNN.
QString visible(const QString& reason);

// line = verb " " control [" " argument] | "caret " digits | "answer " caption
//      | "pdf " path | "save " path | "open " path | "new" | "export " path
// Nothing for a blank line (empty or only blanks) or a comment (starting with
// "#"); throws Refusal for a malformed line. The line has no line break.
std::optional<Action> parseLine(const QString& line);

}  // namespace batch
