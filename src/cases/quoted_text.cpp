// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/quoted_text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "text/utf8.h"

namespace cases {

namespace utf8 = text::utf8;

namespace {

// Writes and reads the quoted texts of a case, one decoded character at a time. appendQuoted and
// takeQuoted use the same table of short escapes, so a pair added there works in both directions;
// other characters that need escaping go through appendCodeEscape and come back through
// takeEscape. The writer throws on invalid UTF-8, whereas the reader returns nothing.
struct ShortEscape {
    char32_t character;
    char letter;  // after the backslash
};

constexpr std::array shortEscapes = {
    ShortEscape{U'"', '"'},  ShortEscape{U'\\', '\\'}, ShortEscape{U'\n', 'n'},
    ShortEscape{U'\r', 'r'}, ShortEscape{U'\t', 't'},
};

// Characters that would break the line, or hide in it, if written as they are.
bool needsCodeEscape(char32_t c) {
    // All of these lie below U+10000, so the four digits of appendCodeEscape suffice.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

void appendCodeEscape(std::string& out, char32_t c) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(c >> shift) & 0xF]);
}

std::optional<char32_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// The character of the escape after a backslash, taken from `rest`.
std::optional<char32_t> takeEscape(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    const char letter = rest[0];
    for (const ShortEscape& escape : shortEscapes) {
        if (escape.letter == letter) {
            rest.remove_prefix(1);
            return escape.character;
        }
    }
    // Five characters are the "u" and its four digits.
    if (letter != 'u' || rest.size() < 5) return std::nullopt;
    char32_t value = 0;
    for (std::size_t i = 1; i < 5; ++i) {
        const std::optional<char32_t> digit = hexDigit(rest[i]);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    // So a surrogate pair of two escapes is refused; a character beyond U+FFFF stands in the file
    // as itself.
    if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;  // no character of its own
    rest.remove_prefix(5);
    return value;
}

}  // namespace

void appendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    while (!text.empty()) {
        const std::optional<utf8::CodePoint> next = utf8::decode(text);
        if (!next) throw std::invalid_argument("a case text must be valid UTF-8");
        const char32_t c = next->value;
        const auto shortEscape =
            std::find_if(shortEscapes.begin(), shortEscapes.end(),
                         [c](const ShortEscape& e) { return e.character == c; });
        if (shortEscape != shortEscapes.end()) {
            out.push_back('\\');
            out.push_back(shortEscape->letter);
        } else if (needsCodeEscape(c)) {
            appendCodeEscape(out, c);
        } else {
            out.append(text.substr(0, next->length));
        }
        text.remove_prefix(next->length);
    }
    out.push_back('"');
}

std::optional<std::string> takeQuoted(std::string_view& rest) {
    if (rest.empty() || rest[0] != '"') return std::nullopt;
    // Works on a copy: `rest` moves only once the closing quote is found, so a failure leaves it
    // untouched.
    std::string_view inside = rest.substr(1);
    std::string text;
    while (!inside.empty()) {
        const std::optional<utf8::CodePoint> next = utf8::decode(inside);
        if (!next) return std::nullopt;
        const char32_t c = next->value;
        inside.remove_prefix(next->length);
        // Only an unescaped quote gets here, since takeEscape consumes the one after a backslash.
        if (c == U'"') {
            rest = inside;
            return text;
        }
        if (c == U'\\') {
            const std::optional<char32_t> escaped = takeEscape(inside);
            if (!escaped) return std::nullopt;
            utf8::append(text, *escaped);
        } else if (c < 0x20 || c == 0x7F) {
            // Narrower than needsCodeEscape: a raw U+2028 is accepted here, though the writer
            // would escape it.
            return std::nullopt;  // a raw control character: the writer never leaves one
        } else {
            utf8::append(text, c);
        }
    }
    return std::nullopt;  // no closing quote
}

}  // namespace cases
