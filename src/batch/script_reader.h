// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace batch {

// Reads a script one line at a time, so that memory stays bounded by the
// longest line allowed. A trailing CR belongs to the line break of a CRLF
// file, and a byte order mark at the start to the file: neither is part of a
// line.
class ScriptReader {
public:
    static constexpr qsizetype kMaxLineBytes = qsizetype{1} << 20;

    explicit ScriptReader(QIODevice& script) : script_(script) {}

    // The next line, nothing at the end of the script. Throws Refusal for a
    // line longer than kMaxLineBytes, having read no further than just past
    // the limit, for a line that holds a CR of its own (a file with CR line
    // ends) and for one that is not UTF-8.
    std::optional<QString> next();
    // The number of the line last returned, counting from 1.
    int lineNumber() const { return lineNumber_; }

private:
    QIODevice& script_;
    QByteArray bytes_;
    int lineNumber_ = 0;
};

}  // namespace batch
