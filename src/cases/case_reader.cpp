// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <map>
#include <optional>

#include "cases/case_format.h"
#include "cases/case_key.h"
#include "cases/quoted_text.h"
#include "text/utf8.h"

namespace cases {

namespace utf8 = text::utf8;

namespace {

// Turns the bytes of a case into its entries or the first failure. readCase checks the size, drops
// a byte order mark, has headerError judge the first line and hands each further line with its
// number to a Reader, which parses it, finds its field, checks the value and collects the entry;
// finish then adds the missing keys. The take and skip helpers cut what they consume from the view
// passed to them, so each goes on where the last one stopped.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void skipBlanks(std::string_view& rest) {
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
}

// On a mismatch `rest` stays as it was, so the caller can try another alternative.
bool takeWord(std::string_view& rest, std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

// Gives an empty view when `rest` does not start with a key character; parseEntry takes that as an
// unreadable line.
std::string_view takeKey(std::string_view& rest) {
    std::size_t length = 0;
    while (length < rest.size() && isKeyCharacter(rest[length])) ++length;
    const std::string_view key = rest.substr(0, length);
    rest.remove_prefix(length);
    return key;
}

// header = "Tarvik design case " version; a version is digits without a leading zero.
std::optional<ReadError> headerError(std::string_view line) {
    if (!takeWord(line, caseHeaderStem)) return ReadError::NotACase;
    // An empty version, "0", "01" and "1 " with a trailing blank all fail here and count as no
    // header.
    const bool isVersion =
        !line.empty() && line[0] != '0' &&
        std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isVersion) return ReadError::NotACase;
    // Any number beyond the versions this reader knows is of a later program.
    const bool known = line.size() <= 2 && std::stoi(std::string(line)) <= newestCaseVersion;
    // The length is tested before the conversion, so std::stoi sees two digits at most and cannot
    // overflow: "3", "10" and a number of thirty digits all end as NewerVersion.
    return known ? std::nullopt : std::optional(ReadError::NewerVersion);
}

// entry = key blank* "=" blank* (text | "row" blank+ text | "option" blank+ key) blank*
std::optional<Entry> parseEntry(std::string_view rest) {
    Entry entry;
    entry.key = takeKey(rest);
    if (entry.key.empty()) return std::nullopt;
    skipBlanks(rest);
    if (!takeWord(rest, "=")) return std::nullopt;
    skipBlanks(rest);
    // Tries the word on a copy and moves `rest` only when a blank follows the word. In `row"x"`
    // nothing is consumed, and takeQuoted then refuses the line because it starts with "r".
    const auto afterWord = [&rest](std::string_view word) {
        std::string_view probe = rest;
        if (!takeWord(probe, word) || probe.empty() || !isBlank(probe.front())) return false;
        skipBlanks(probe);
        rest = probe;
        return true;
    };
    if (afterWord("option")) {
        entry.kind = EntryKind::Option;
        entry.value = takeKey(rest);
        if (entry.value.empty()) return std::nullopt;
    } else {
        // Any other word also ends up here as a Text and fails for want of an opening quote.
        entry.kind = afterWord("row") ? EntryKind::Row : EntryKind::Text;
        std::optional<std::string> text = takeQuoted(rest);
        if (!text) return std::nullopt;
        entry.value = std::move(*text);
    }
    skipBlanks(rest);
    // Only blanks may follow the value: even a "#" comment after it makes the line unreadable.
    if (!rest.empty()) return std::nullopt;
    return entry;
}

bool holds(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Why the entry does not fit what its field's control takes, if it does not.
std::optional<ReadError> misfit(const Entry& entry, const Field& field) {
    if (entry.kind != field.kind) return ReadError::WrongKind;
    switch (entry.kind) {
        case EntryKind::Option:
            if (!holds(field.options, entry.value)) return ReadError::WrongKind;
            break;
        case EntryKind::Row:
            // The empty text means that no row is selected, so it passes without being among the
            // field's rows.
            if (!entry.value.empty() && !holds(field.rows, entry.value))
                return ReadError::NotInList;
            break;
        case EntryKind::Text:
            // A text box would cut a longer text without a word.
            if (utf8::utf16Length(entry.value) > field.maxLength) return ReadError::TooLong;
            break;
    }
    return std::nullopt;
}

bool isSkipped(std::string_view line) {
    skipBlanks(line);
    return line.empty() || line.front() == '#';
}

class Reader {
public:
    explicit Reader(const std::vector<Field>& fields) : fields_(fields), seen_(fields.size()) {
        for (std::size_t i = 0; i < fields.size(); ++i) index_.emplace(fields[i].key, i);
    }

    // Adds the entry of one line after the header, or names why it cannot.
    std::optional<ReadFailure> take(std::string_view line, int number) {
        const auto failure = [number](ReadError error, std::string key = {},
                                      std::string value = {}) {
            return ReadFailure{error, number, std::move(key), std::move(value)};
        };
        // This comes before the test for comments, so invalid bytes are refused in a comment line
        // too.
        if (!utf8::isValid(line)) return failure(ReadError::NotUtf8);
        if (isSkipped(line)) return std::nullopt;
        std::string_view rest = line;
        // parseEntry expects the key at the very start, so the indentation goes here.
        skipBlanks(rest);
        std::optional<Entry> entry = parseEntry(rest);
        if (!entry) return failure(ReadError::UnreadableLine);
        const auto known = index_.find(entry->key);
        if (known == index_.end()) return failure(ReadError::UnknownKey, entry->key);
        // Tested before the value, so a repeated key is reported as a duplicate even when its
        // second value would not fit.
        if (seen_[known->second]) return failure(ReadError::DuplicateKey, entry->key);
        if (const std::optional<ReadError> error = misfit(*entry, fields_[known->second])) {
            if (*error == ReadError::NotInList)
                return failure(*error, entry->key, std::move(entry->value));
            return failure(*error, entry->key);
        }
        seen_[known->second] = true;
        case_.entries.push_back(std::move(*entry));
        return std::nullopt;
    }

    // Moves the collected case out, hence callable only on a Reader given up with std::move.
    Case finish() && {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (!seen_[i] && !fields_[i].sinceVersion2) case_.missing.push_back(fields_[i].key);
        }
        return std::move(case_);
    }

private:
    const std::vector<Field>& fields_;
    // The keys are views of the strings in `fields_`, which is itself a reference: the caller's
    // vector must outlive the Reader and stay unchanged.
    std::map<std::string_view, std::size_t, std::less<>> index_;
    // Runs parallel to `fields_`: the position found in `index_` serves for both.
    std::vector<bool> seen_;
    Case case_;
};

// The next line of the text, without its LF or CR LF; the text loses it.
std::string_view takeLine(std::string_view& text) {
    // Without an LF, `end` is npos and the whole remainder is the line. From "a\r\nb" the line is
    // "a" and "b" remains.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace

ReadOutcome readCase(std::string_view bytes, const std::vector<Field>& fields) {
    if (bytes.size() > maxCaseSize) return ReadFailure{ReadError::TooLarge, 0, {}};
    // Must go before the header is compared, or the first line would not start with the stem.
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    if (const std::optional<ReadError> error = headerError(takeLine(bytes)))
        return ReadFailure{*error, 1, {}};
    Reader reader(fields);
    for (int number = 2; !bytes.empty(); ++number) {
        if (std::optional<ReadFailure> failure = reader.take(takeLine(bytes), number))
            return *std::move(failure);
    }
    return std::move(reader).finish();
}

// Piece by piece, so that a small case takes little memory; one byte over the
// limit is enough to know that a file is too large.
ReadOutcome readCase(std::istream& in, const std::vector<Field>& fields) {
    constexpr std::size_t piece = 64 * 1024;
    std::string bytes;
    while (in && bytes.size() <= maxCaseSize) {
        const std::size_t had = bytes.size();
        // After sixteen full pieces `had` equals maxCaseSize, so the last piece is a single byte,
        // the one that shows the file to be too large.
        bytes.resize(had + std::min(piece, maxCaseSize + 1 - had));
        in.read(bytes.data() + had, static_cast<std::streamsize>(bytes.size() - had));
        // Cuts the buffer back to what the stream delivered, or a short last piece would leave
        // zero bytes at the end.
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end inside a piece sets the eof and fail bits but not the bad bit, so it is not
    // taken for an error.
    if (in.bad()) return ReadFailure{ReadError::CannotRead, 0, {}};
    return readCase(bytes, fields);
}

}  // namespace cases
