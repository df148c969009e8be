#include "batch/script_line.h"

#include <algorithm>
#include <array>

namespace batch {

namespace {

struct VerbSpelling {
    const char* word;
    Verb verb;
    bool hasArgument;  // the rest of the line after the control name
};

constexpr std::array verbs = {
    VerbSpelling{"set", Verb::Set, true},
    VerbSpelling{"pick", Verb::Pick, true},
    VerbSpelling{"select", Verb::Select, false},
    VerbSpelling{"click", Verb::Click, false},
    VerbSpelling{"dblclick", Verb::DoubleClick, false},
    VerbSpelling{"caret", Verb::Caret, false},
    VerbSpelling{"print", Verb::Print, false},
    VerbSpelling{"export", Verb::Export, false},
};

const VerbSpelling& spelling(const QString& word) {
    for (const VerbSpelling& known : verbs) {
        if (word == QLatin1String(known.word)) return known;
    }
    throw Refusal(QStringLiteral("unknown action \"%1\"").arg(word));
}

bool isDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

std::optional<Action> parseLine(const QString& line) {
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) return std::nullopt;

    const qsizetype verbEnd = line.indexOf(QLatin1Char(' '));
    const VerbSpelling& verb = spelling(line.left(verbEnd));
    const QString rest = verbEnd < 0 ? QString() : line.mid(verbEnd + 1);

    if (verb.verb == Verb::Caret) {
        if (!isDigits(rest)) throw Refusal(QStringLiteral("caret needs a position (0, 1, 2, ...)"));
        return Action{verb.verb, {}, rest};
    }
    if (verb.verb == Verb::Export) {
        if (rest.isEmpty()) throw Refusal(QStringLiteral("export needs a file name"));
        return Action{verb.verb, {}, rest};
    }

    const qsizetype nameEnd = verb.hasArgument ? rest.indexOf(QLatin1Char(' ')) : -1;
    Action action{verb.verb, rest.left(nameEnd), nameEnd < 0 ? QString() : rest.mid(nameEnd + 1)};
    if (action.control.isEmpty())
        throw Refusal(QStringLiteral("%1 needs a control name").arg(QLatin1String(verb.word)));
    return action;
}

}  // namespace batch
