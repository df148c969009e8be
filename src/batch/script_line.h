#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace batch {

enum class Verb { Set, Pick, Select, Click, DoubleClick, Caret, Print, Export };

// One action of a script. `argument` is the text of `set`, the item of `pick`,
// the position of `caret` or the file of `export`; empty for the others.
struct Action {
    Verb verb;
    QString control;
    QString argument;
};

// Why a line cannot be done: a malformed line, or an action no user could do.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// line = verb " " control [" " argument] | "caret " digits | "export " path
// Nothing for a blank line (empty or only blanks) or a comment (starting with
// "#"); throws Refusal for a malformed line. The line has no line break.
std::optional<Action> parseLine(const QString& line);

}  // namespace batch
