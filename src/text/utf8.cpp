// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

namespace text::utf8 {

namespace {

// Reads, checks, measures and writes UTF-8 one code point at a time. decode does the strict work
// and isValid repeats it to the end of the text, while utf16Length only looks at byte classes and
// append is the reverse of decode. The functions share no state.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The text must not be empty, as its first byte is read unchecked. Bytes after the first character
// are ignored.
std::optional<CodePoint> decode(std::string_view text) noexcept {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The least value that needs this length: C0 80 would decode to 0, which is below 0x80, so the
    // overlong form is refused.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, length};
}

bool isValid(std::string_view text) noexcept {
    while (!text.empty()) {
        // The loop condition keeps decode's precondition; an empty text is valid.
        const std::optional<CodePoint> next = decode(text);
        if (!next) return false;
        text.remove_prefix(next->length);
    }
    return true;
}

// Meant for valid UTF-8, since nothing is checked. A one-byte letter, a two-byte letter and a
// four-byte character give 1 + 1 + 2 = 4.
std::size_t utf16Length(std::string_view text) noexcept {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!isContinuation(byte)) ++units;
        if (byte >= 0xF0) ++units;  // the lead byte of a character beyond U+FFFF
    }
    return units;
}

void append(std::string& out, char32_t codePoint) {
    const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        // U+044F becomes D1 8F: 0x11 goes into the lead byte and 0x0F into the continuation byte.
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace text::utf8
