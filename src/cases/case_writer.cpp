// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>
#include <string>

#include "cases/case_format.h"
#include "cases/case_key.h"
#include "cases/quoted_text.h"

namespace cases {

// Defines which characters make a key, a rule the reader shares, and writes entries as the text of
// a case. writeCase puts out the header and then one line for each entry in the given order; keys
// pass through checkedKey and texts through appendQuoted, both of which throw on a bad argument,
// so the caller never receives a partial text.
bool isKeyCharacter(char c) noexcept {
    // Explicit ASCII ranges do not depend on the locale, and they refuse every byte of a multibyte
    // UTF-8 character.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.';
}

bool isKey(std::string_view text) noexcept {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!isKeyCharacter(c)) return false;
    }
    return true;
}

namespace {

std::string_view checkedKey(std::string_view key) {
    if (!isKey(key)) throw std::invalid_argument("a case key must be a qualified control name");
    return key;
}

}  // namespace

std::string writeCase(const std::vector<Entry>& entries, int version) {
    if (version < 1 || version > newestCaseVersion)
        throw std::invalid_argument("no such version of a case");
    std::string out(caseHeaderStem);
    out += std::to_string(version);
    out.push_back('\n');
    for (const Entry& entry : entries) {
        out.append(checkedKey(entry.key));
        out.append(" = ");
        switch (entry.kind) {
            case EntryKind::Text:
                appendQuoted(out, entry.value);
                break;
            case EntryKind::Row:
                out.append("row ");
                appendQuoted(out, entry.value);
                break;
            case EntryKind::Option:
                out.append("option ");
                // The option stands without quotes, so it must be a key as well: a blank or a line
                // break in it would spoil the line.
                out.append(checkedKey(entry.value));
                break;
        }
        out.push_back('\n');
    }
    return out;
}

}  // namespace cases
