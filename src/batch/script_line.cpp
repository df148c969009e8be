// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/script_line.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/cut.h"

namespace batch {

namespace {

// Parses one script line into an Action and prepares text for error lines. parseLine cuts off the
// first word, finds it in the verb table and lets the verb decide how the rest is read; what does
// not fit is thrown as a Refusal. Its reasons echo the script through echoed, which caps the
// length, while visible spells out control characters in a finished reason.
struct VerbSpelling {
    const char* word;
    Verb verb;
    bool hasArgument;  // the rest of the line after the control name
};

// The flag is also false for `caret`, `answer` and the path verbs, though they take the rest of
// the line: parseLine returns for them before it looks at the flag.
constexpr std::array verbs = {
    VerbSpelling{"set", Verb::Set, true},
    VerbSpelling{"pick", Verb::Pick, true},
    VerbSpelling{"select", Verb::Select, false},
    VerbSpelling{"click", Verb::Click, false},
    VerbSpelling{"dblclick", Verb::DoubleClick, false},
    VerbSpelling{"caret", Verb::Caret, false},
    VerbSpelling{"print", Verb::Print, false},
    VerbSpelling{"answer", Verb::Answer, false},
    VerbSpelling{"pdf", Verb::Pdf, false},
    VerbSpelling{"export", Verb::Export, false},
    VerbSpelling{"save", Verb::Save, false},
    VerbSpelling{"open", Verb::Open, false},
    VerbSpelling{"new", Verb::New, false},
};

// The actions whose argument is a file path: the rest of the line.
struct PathVerb {
    Verb verb;
    const char* refusal;
};

constexpr std::array pathVerbs = {
    PathVerb{Verb::Pdf, "pdf needs a file path"},
    PathVerb{Verb::Save, "save needs a file path"},
    PathVerb{Verb::Open, "open needs a file path"},
    PathVerb{Verb::Export, "export needs a file name"},
};

// The reference points into the constant table and so outlives the call. The whole word must
// match, case included: "Set" is unknown.
const VerbSpelling& spelling(const QString& word) {
    for (const VerbSpelling& known : verbs) {
        if (word == QLatin1String(known.word)) return known;
    }
    throw Refusal(QStringLiteral("unknown action \"%1\"").arg(echoed(word)));
}

// Compares with 0 to 9 because QChar::isDigit would also accept the digits of other scripts.
bool isDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

struct ControlSpelling {
    char16_t character;
    const char* shown;
};

constexpr std::array controlSpellings = {
    ControlSpelling{u'\t', "\\t"},
    ControlSpelling{u'\r', "\\r"},
    ControlSpelling{u'\n', "\\n"},
    ControlSpelling{u'\0', "\\0"},
};

QString shownControl(QChar character) {
    for (const ControlSpelling& spelling : controlSpellings) {
        if (character == spelling.character) return QLatin1String(spelling.shown);
    }
    // Two hex digits are enough, since Unicode's control characters end at U+009F; U+001B shows as
    // \x1b.
    return QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
}

}  // namespace

QString echoed(const QString& text) {
    return QString::fromStdString(
        text::cut(text.toStdString(), static_cast<std::size_t>(kEchoLength)));
}

QString echoedName(const QString& name) {
    // Tests the full name before it is cut, so a blank at the far end of a long name still brings
    // the marks.
    const bool blankAtEdge = !name.isEmpty() && (name.front().isSpace() || name.back().isSpace());
    return blankAtEdge ? QStringLiteral("«%1»").arg(echoed(name)) : echoed(name);
}

QString visible(const QString& reason) {
    QString shown;
    shown.reserve(reason.size());
    for (const QChar character : reason) {
        if (character.category() == QChar::Other_Control)
            shown += shownControl(character);
        else
            shown += character;
    }
    return shown;
}

std::optional<Action> parseLine(const QString& line) {
    // A "#" after a leading blank starts no comment: the word before that blank is empty and is
    // refused as an unknown action.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) return std::nullopt;

    const qsizetype verbEnd = line.indexOf(QLatin1Char(' '));
    // Without a blank verbEnd is -1, and left(-1) gives the whole line.
    const VerbSpelling& verb = spelling(line.left(verbEnd));
    const QString rest = verbEnd < 0 ? QString() : line.mid(verbEnd + 1);

    if (verb.verb == Verb::Caret) {
        if (!isDigits(rest)) throw Refusal(QStringLiteral("caret needs a position (0, 1, 2, ...)"));
        return Action{verb.verb, {}, rest};
    }
    if (verb.verb == Verb::Answer) {
        if (rest.isEmpty()) throw Refusal(QStringLiteral("answer needs a button's caption"));
        return Action{verb.verb, {}, rest};
    }
    for (const PathVerb& pathVerb : pathVerbs) {
        if (verb.verb != pathVerb.verb) continue;
        if (rest.isEmpty()) throw Refusal(QLatin1String(pathVerb.refusal));
        return Action{verb.verb, {}, rest};
    }
    if (verb.verb == Verb::New) {
        // Even one trailing blank after `new` is refused, as verbEnd is then 3.
        if (verbEnd >= 0) throw Refusal(QStringLiteral("new takes nothing after it"));
        return Action{verb.verb, {}, {}};
    }

    // Only `set` and `pick` split the rest: "set A  b" gives control "A" and text " b", the second
    // blank kept. For the others -1 keeps the rest whole, so a control name may hold blanks.
    const qsizetype nameEnd = verb.hasArgument ? rest.indexOf(QLatin1Char(' ')) : -1;
    Action action{verb.verb, rest.left(nameEnd), nameEnd < 0 ? QString() : rest.mid(nameEnd + 1)};
    // Also catches two blanks after `set` or `pick`, which leave an empty name before the second
    // one.
    if (action.control.isEmpty())
        throw Refusal(QStringLiteral("%1 needs a control name").arg(QLatin1String(verb.word)));
    return action;
}

}  // namespace batch
