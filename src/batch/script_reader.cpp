// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/script_reader.h"

#include <QIODevice>
#include <QStringDecoder>

#include "batch/script_line.h"

namespace batch {

namespace {

// Cuts the bytes of a device into decoded script lines, counting each line that it returns or
// refuses.
[[noreturn]] void refuseLongLine() {
    throw Refusal(QStringLiteral("the line is longer than 1 MiB"));
}

// A CR left inside a line ended a line of a file written with CR alone: the
// whole file would otherwise read as one line and do something else in silence.
QString lineText(const QByteArray& bytes) {
    if (bytes.contains('\r'))
        throw Refusal(
            QStringLiteral("the line holds a CR without LF (lines end with LF or CR LF)"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) throw Refusal(QStringLiteral("the line is not UTF-8 text"));
    return text;
}

}  // namespace

std::optional<QString> ScriptReader::next() {
    bytes_.clear();
    char byte = 0;
    bool lineBreak = false;
    while (script_.getChar(&byte)) {
        lineBreak = byte == '\n';
        if (lineBreak) break;
        // One byte beyond the limit may still be the CR of a CRLF.
        if (bytes_.size() > kMaxLineBytes) {
            ++lineNumber_;
            refuseLongLine();
        }
        bytes_.append(byte);
    }
    if (!lineBreak && bytes_.isEmpty()) return std::nullopt;

    ++lineNumber_;
    if (bytes_.endsWith('\r')) bytes_.chop(1);
    if (bytes_.size() > kMaxLineBytes) refuseLongLine();
    if (lineNumber_ == 1 && bytes_.startsWith("\xEF\xBB\xBF")) bytes_.remove(0, 3);
    return lineText(bytes_);
}

}  // namespace batch
