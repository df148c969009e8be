// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/list_escapes.h"

#include <array>

namespace batch {

namespace {

// Converts a field's text to its one-line script form and back. Both directions search the same
// table of pairs, so an entry added there works for reading and writing alike.
struct Escape {
    char16_t character;
    char16_t letter;  // after the backslash
};

constexpr std::array kEscapes{
    Escape{u'\n', u'n'},
    Escape{u'\t', u't'},
    Escape{u'\\', u'\\'},
};

}  // namespace

QString unescapedList(const QString& line) {
    QString text;
    text.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const Escape* escape = nullptr;
        // A backslash that ends the line has no letter after it and stays as it is.
        if (line[i] == u'\\' && i + 1 < line.size()) {
            for (const Escape& known : kEscapes) {
                if (line[i + 1] == known.letter) escape = &known;
            }
        }
        if (escape == nullptr) {
            text += line[i];
            continue;
        }
        text += QChar(escape->character);
        // Skips the letter as well, so two backslashes and an n give one backslash and an n, not a
        // line break.
        ++i;
    }
    return text;
}

QString escapedList(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (const QChar character : text) {
        const Escape* escape = nullptr;
        for (const Escape& known : kEscapes) {
            if (character == known.character) escape = &known;
        }
        if (escape == nullptr) {
            line += character;
            continue;
        }
        line += QLatin1Char('\\');
        line += QChar(escape->letter);
    }
    return line;
}

}  // namespace batch
